// Peak memory of the photo strip's thumbnails: every file named on the command line read at
// once, as the strip reads them (ten readers in a pool), and the process's peak resident memory
// above what it used before, with the time taken. Run with worst cases: pictures at the pixel
// budget in formats that decode in full before they are shrunk (PNG, interlaced PNG, TIFF).
//
//   thumbnailpeak FILE...

#include "iqiconreadthread.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThreadPool>
#include <QtPlugin>

#include <cstdio>

#include <sys/resource.h>

Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

qint64 peakResidentBytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: thumbnailpeak FILE...\n");
        return 2;
    }
    QThreadPool pool;
    pool.setMaxThreadCount(10);
    const qint64 before = peakResidentBytes();
    QElapsedTimer clock;
    clock.start();
    int tiles = 0;
    for (int i = 0; i < files.size(); ++i) {
        auto *reader = new IQIconReadThread(files.at(i), i);
        QObject::connect(
            reader, &IQIconReadThread::readFinished, reader,
            [&tiles](const QImage &, int) { ++tiles; }, Qt::DirectConnection);
        reader->setAutoDelete(true);
        pool.start(reader);
    }
    pool.waitForDone();
    const qint64 elapsed = clock.elapsed();
    const qint64 peak = peakResidentBytes() - before;
    std::printf("%d thumbnails in %lld ms; peak resident memory above the start: %.0f MB\n", tiles,
                elapsed, peak / 1e6);
    return tiles == files.size() ? 0 : 1;
}
