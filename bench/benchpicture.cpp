/*
 * Builds the benchmarks' synthetic 6000 x 4000 picture, both as packed three-byte rows and as a
 * 32-bit QImage, and times work by wall clock. Timed work gets one warm-up run and then the median
 * of several runs. The memcpy floor goes through the same median timing, so every ratio shares one
 * method.
 */
#include "benchpicture.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>

std::vector<unsigned char> makeBenchPicture()
{
    std::vector<unsigned char> bytes(size_t(BENCH_STRIDE) * BENCH_HEIGHT);
    for (int y = 0; y < BENCH_HEIGHT; ++y)
        for (int x = 0; x < BENCH_WIDTH; ++x) {
            unsigned char *px = bytes.data() + size_t(y) * BENCH_STRIDE + 3 * x;
            // The first byte rises with x, the second with y, and the third mixes both and wraps
            // every 256: x = 3000 gives (3000 * 255) / 6000 = 127.
            px[0] = static_cast<unsigned char>((x * 255) / BENCH_WIDTH);
            px[1] = static_cast<unsigned char>((y * 255) / BENCH_HEIGHT);
            px[2] = static_cast<unsigned char>((x * 7 + y * 13) & 0xFF);
        }
    return bytes;
}

double milliseconds(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Needs at least one value; with an even count this is the upper middle, e.g. the third
    // smallest of four.
    return values[values.size() / 2];
}

double medianMilliseconds(int repetitions, const std::function<void()> &work)
{
    // Untimed warm-up, so that first-touch page faults on the buffers stay out of the figures.
    work();
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i)
        times.push_back(milliseconds(work));
    return median(times);
}

double medianCopyMilliseconds(int repetitions, const std::vector<unsigned char> &picture,
                              std::vector<unsigned char> &out)
{
    out.resize(picture.size());
    return medianMilliseconds(repetitions,
                              [&] { memcpy(out.data(), picture.data(), picture.size()); });
}

QImage benchImage(const std::vector<unsigned char> &picture)
{
    QImage image(BENCH_WIDTH, BENCH_HEIGHT, QImage::Format_ARGB32);
    for (int y = 0; y < BENCH_HEIGHT; ++y) {
        const unsigned char *px = picture.data() + size_t(y) * BENCH_STRIDE;
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < BENCH_WIDTH; ++x)
            line[x] = qRgb(px[3 * x + 2], px[3 * x + 1], px[3 * x]);
    }
    return image;
}
