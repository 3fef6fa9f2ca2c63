#include "benchpicture.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

std::vector<unsigned char> makeBenchPicture()
{
    std::vector<unsigned char> bytes(size_t(BENCH_STRIDE) * BENCH_HEIGHT);
    for (int y = 0; y < BENCH_HEIGHT; ++y)
        for (int x = 0; x < BENCH_WIDTH; ++x) {
            unsigned char *px = bytes.data() + size_t(y) * BENCH_STRIDE + 3 * x;
            px[0] = static_cast<unsigned char>((x * 255) / BENCH_WIDTH);
            px[1] = static_cast<unsigned char>((y * 255) / BENCH_HEIGHT);
            px[2] = static_cast<unsigned char>((x * 7 + y * 13) & 0xFF);
        }
    return bytes;
}

double medianMilliseconds(int repetitions, const std::function<void()> &work)
{
    work();
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
