// How soon a RAW development stops once its read is cancelled, beside the time of the whole
// development in the same run (the floor):
// - the picture read (IQImageReadThread) of a RAW file developed in full, cancelled at fractions
//   of the floor into its work: the time from cancel() to the read delivering;
// - the photo strip when the window closes: twenty thumbnail readers of RAW files without a
//   preview in a pool of ten, two developing, all cancelled at once part of the way into the
//   developments: the time from cancel() until every reader has delivered its tile.
// Without a file, a generated 6000 x 4000 DNG without a preview is read; the strip always reads
// that one, since a file with a preview gives its thumbnail from the preview.
//
// Each figure is the median of `repetitions` runs; the longest run of each part follows.
//
//   rawcancelbench [repetitions] [RAW file]

#include "iqiconreadthread.h"
#include "iqimagereadthread.h"
#include "readcancellation.h"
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
#include <memory>
#include <thread>
#include <vector>

Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

constexpr int GENERATED_WIDTH = 6000;
constexpr int GENERATED_HEIGHT = 4000;
constexpr int STRIP_FILES = 20;
constexpr int STRIP_THREADS = 10;
constexpr double CANCEL_FRACTIONS[] = { 0.05, 0.2, 0.4, 0.6, 0.8, 0.9 };
constexpr double STRIP_CANCEL_FRACTIONS[] = { 0.1, 0.2, 0.3, 0.5, 0.8 };

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void sleepMilliseconds(double ms)
{
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

struct PictureRead
{
    bool delivered = false;
    bool picture = false;
    Clock::time_point end;
};

// One read as the window makes it, on a thread of its own; cancelled after `cancelAfterMs`
// when that is not negative. Returns the time from cancel() to the delivery, or from the start
// to the delivery when not cancelled; negative when the read delivered before the cancel.
double timePictureRead(const QString &path, double cancelAfterMs, bool *gotPicture)
{
    IQImageReadThread reader(path);
    auto cancellation = std::make_shared<ReadCancellation>();
    reader.setCancellation(cancellation);
    PictureRead result;
    QObject::connect(
        &reader, &IQImageReadThread::readFinished, &reader,
        [&result](const QImage &image) {
            result.end = Clock::now();
            result.delivered = true;
            result.picture = !image.isNull();
        },
        Qt::DirectConnection);
    const Clock::time_point start = Clock::now();
    std::thread reading([&reader] { reader.run(); });
    Clock::time_point cancelled = start;
    if (cancelAfterMs >= 0) {
        sleepMilliseconds(cancelAfterMs);
        cancelled = Clock::now();
        cancellation->cancel();
    }
    reading.join();
    *gotPicture = result.picture;
    if (!result.delivered)
        return -1;
    return millisecondsBetween(cancelled, result.end);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The strip's readers, all cancelled together after `cancelAfterMs`; the time from cancel()
// until every reader has delivered. `tiles` counts the deliveries, `pictures` those with a
// picture drawn.
double timeStripQuit(const QString &path, double cancelAfterMs, int *tiles, int *pictures)
{
    auto cancellation = std::make_shared<ReadCancellation>();
    std::atomic<int> delivered { 0 }, drawn { 0 };
    QThreadPool pool;
    pool.setMaxThreadCount(STRIP_THREADS);
    for (int i = 0; i < STRIP_FILES; ++i) {
        auto *reader = new IQIconReadThread(path, i);
        reader->setAutoDelete(true);
        reader->setCancellation(cancellation);
        QObject::connect(
            reader, &IQIconReadThread::readFinished, reader,
            [&delivered, &drawn](const QImage &tile, int) {
                ++delivered;
                // The empty tile is transparent throughout; a drawn one is opaque in its centre.
                if (qAlpha(tile.pixel(tile.width() / 2, tile.height() / 2)) != 0)
                    ++drawn;
            },
            Qt::DirectConnection);
        pool.start(reader);
    }
    sleepMilliseconds(cancelAfterMs);
    const Clock::time_point cancelled = Clock::now();
    cancellation->cancel();
    pool.waitForDone();
    const Clock::time_point done = Clock::now();
    *tiles = delivered;
    *pictures = drawn;
    return millisecondsBetween(cancelled, done);
}

// The median time of a whole picture read of `path`; negative when it gives no picture.
double developmentFloor(const QString &path, int repetitions)
{
    std::vector<double> whole;
    for (int i = 0; i < repetitions; ++i) {
        bool picture = false;
        whole.push_back(timePictureRead(path, -1, &picture));
        if (!picture)
            return -1;
    }
    return median(whole);
}

void report(const char *name, double ms, double floor)
{
    std::printf("%-58s %9.1f ms %7.3f x the development\n", name, ms, ms / floor);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    SyntheticDng dng;
    dng.width = GENERATED_WIDTH;
    dng.height = GENERATED_HEIGHT;
    const QString generated = dir.filePath(QStringLiteral("generated.dng"));
    if (!writeFile(generated, dng.build()))
        return 1;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : generated;

    const double floor = developmentFloor(path, repetitions);
    if (floor < 0) {
        std::fprintf(stderr, "%s does not develop\n", qPrintable(path));
        return 1;
    }
    std::printf("%s: whole development (picture read, median of %d) %.1f ms\n",
                qPrintable(path == generated ? QStringLiteral("generated 6000 x 4000 DNG") : path),
                repetitions, floor);

    double longest = 0;
    for (const double fraction : CANCEL_FRACTIONS) {
        std::vector<double> latencies;
        bool deliveredFirst = false;
        for (int i = 0; i < repetitions; ++i) {
            bool picture = false;
            const double latency = timePictureRead(path, fraction * floor, &picture);
            deliveredFirst = deliveredFirst || latency < 0 || picture;
            latencies.push_back(latency);
        }
        const QByteArray name = QStringLiteral("picture read cancelled at %1 of the development")
                                    .arg(fraction)
                                    .toLatin1();
        if (deliveredFirst) {
            std::printf("%-58s delivered before the cancel in a run\n", name.constData());
            continue;
        }
        report(name.constData(), median(latencies), floor);
        longest = std::max(longest, *std::max_element(latencies.begin(), latencies.end()));
    }
    report("longest of those runs", longest, floor);

    const double generatedFloor = path == generated ? floor
                                                    : developmentFloor(generated, repetitions);
    std::printf("generated 6000 x 4000 DNG: whole development %.1f ms\n", generatedFloor);
    double longestQuit = 0;
    for (const double fraction : STRIP_CANCEL_FRACTIONS) {
        std::vector<double> quits;
        for (int i = 0; i < repetitions; ++i) {
            int tiles = 0, pictures = 0;
            quits.push_back(timeStripQuit(generated, fraction * generatedFloor, &tiles, &pictures));
            if (tiles != STRIP_FILES || pictures != 0)
                std::printf("  %d tiles delivered, %d with a picture\n", tiles, pictures);
        }
        const QByteArray name = QStringLiteral("%1 thumbnails cancelled at %2 of a development")
                                    .arg(STRIP_FILES)
                                    .arg(fraction)
                                    .toLatin1();
        report(name.constData(), median(quits), generatedFloor);
        longestQuit = std::max(longestQuit, *std::max_element(quits.begin(), quits.end()));
    }
    report("longest of those runs", longestQuit, generatedFloor);
    return 0;
}
