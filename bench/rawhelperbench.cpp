// What running LibRaw in a helper process costs, beside LibRaw in the reading process (the
// floor), measured pair by pair in the same run:
// - the development of a 24-megapixel RAW file, read whole as the window reads a photo;
// - a strip of 50 RAW thumbnails read by the window's thumbnail readers in a pool of ten, from
//   the files' embedded previews.
// The two roads alternate in each pair, so that both see the same machine. A generated
// 6000 x 4000 DNG is developed (without a preview, as a camera's full read develops); the strip
// reads a real camera file when one is given, else a generated 24-megapixel DNG with a
// 1600 x 1067 preview.
//
//   rawhelperbench [pairs] [RAW file with a preview]

#include "imagebudget.h"
#include "iqiconreadthread.h"
#include "picturereader.h"
#include "rawiohandler.h"
#include "syntheticdng.h"
#include "testfiles.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtPlugin>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

constexpr int STRIP_FILES = 50;
constexpr int STRIP_THREADS = 10;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timeDevelopment(const QString &path)
{
    const Clock::time_point start = Clock::now();
    const PictureReadResult read = readPicture(path);
    const double ms = millisecondsSince(start);
    if (read.image.isNull()) {
        std::fprintf(stderr, "no picture from %s: %s\n", qPrintable(path), qPrintable(read.error));
        std::exit(1);
    }
    return ms;
}

double timeStrip(const QString &path)
{
    std::atomic<int> drawn { 0 };
    QThreadPool pool;
    pool.setMaxThreadCount(STRIP_THREADS);
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < STRIP_FILES; ++i) {
        auto *reader = new IQIconReadThread(path, i);
        reader->setAutoDelete(true);
        QObject::connect(
            reader, &IQIconReadThread::readFinished, reader,
            [&drawn](const QImage &tile, int) {
                if (qAlpha(tile.pixel(tile.width() / 2, tile.height() / 2)) != 0)
                    ++drawn;
            },
            Qt::DirectConnection);
        pool.start(reader);
    }
    pool.waitForDone();
    const double ms = millisecondsSince(start);
    if (drawn != STRIP_FILES) {
        std::fprintf(stderr, "%d of %d thumbnails drawn\n", int(drawn), STRIP_FILES);
        std::exit(1);
    }
    return ms;
}

struct Pairs
{
    std::vector<double> helper;
    std::vector<double> inProcess;
};

template <typename Timing>
Pairs timePairs(int pairs, const Timing &timing)
{
    Pairs times;
    // One run of each first: the helpers start, the files come into the page cache.
    RawIOHandler::setDecodingRoad(RawDecodingRoad::HelperProcess);
    timing();
    RawIOHandler::setDecodingRoad(RawDecodingRoad::ThisProcess);
    timing();
    for (int i = 0; i < pairs; ++i) {
        const bool helperFirst = i % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool helper = (turn == 0) == helperFirst;
            RawIOHandler::setDecodingRoad(helper ? RawDecodingRoad::HelperProcess
                                                 : RawDecodingRoad::ThisProcess);
            (helper ? times.helper : times.inProcess).push_back(timing());
        }
    }
    return times;
}

void report(const char *what, const Pairs &times)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < times.helper.size(); ++i)
        ratios.push_back(times.helper[i] / times.inProcess[i]);
    std::printf("%-34s helper %8.1f ms   in process %8.1f ms   ratio %.3f (pairs %.3f..%.3f)\n",
                what, median(times.helper), median(times.inProcess), median(ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QTemporaryDir dir;
    SyntheticDng sensor;
    sensor.width = 6000;
    sensor.height = 4000;
    const QString developed = dir.filePath(QStringLiteral("24mp.dng"));
    if (!writeFile(developed, sensor.build()))
        return 1;
    QString previewed = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (previewed.isEmpty()) {
        SyntheticDng withPreview = sensor;
        QImage preview(1600, 1067, QImage::Format_RGB32);
        preview.fill(qRgb(120, 90, 60));
        withPreview.preview = preview;
        previewed = dir.filePath(QStringLiteral("24mp-with-preview.dng"));
        if (!writeFile(previewed, withPreview.build()))
            return 1;
    }
    std::printf("%d pairs; medians, and the median of the pairs' ratios\n", pairs);
    report("24 MP development",
           timePairs(pairs, [&developed] { return timeDevelopment(developed); }));
    report("strip of 50 RAW thumbnails",
           timePairs(pairs, [&previewed] { return timeStrip(previewed); }));
    return 0;
}
