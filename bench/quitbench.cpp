// How soon the application ends once its window closes while twenty camera RAW files without a
// preview are being developed for the strip, beside the same window closing with one small
// photo and nothing going on (the floor), in the same run. Each run starts the application's
// real window in a process of its own (the tests' quit helper, on the offscreen platform),
// imports the photos, lets the strip's developments get under way, closes the window and times
// until the process has ended.
//
//   quitbench [runs] [seconds of importing before the close]

#include "syntheticdng.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int RAW_FILES = 20;

bool waitForLine(QProcess &process, const QByteArray &prefix)
{
    for (;;) {
        while (process.canReadLine()) {
            if (process.readLine().startsWith(prefix))
                return true;
        }
        if (!process.waitForReadyRead(60000))
            return false;
    }
}

// Milliseconds from the close to the end of the process; negative when the run went wrong.
double closeAfterImporting(const QStringList &photos, double importingSeconds)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral(QUIT_HELPER), photos);
    if (!waitForLine(process, "primary") || !waitForLine(process, "imported"))
        return -1;
    QThread::msleep(static_cast<unsigned long>(importingSeconds * 1000));
    QElapsedTimer clock;
    clock.start();
    process.write("close\n");
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    const double importing = argc > 2 ? atof(argv[2]) : 1.0;
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.png"));
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    SyntheticDng dng;
    dng.width = 6000;
    dng.height = 4000;
    const QString raw = dir.filePath(QStringLiteral("raw.dng"));
    if (!picture.save(small) || !writeFile(raw, dng.build()))
        return 1;
    QStringList importing20 { small };
    for (int i = 0; i < RAW_FILES; ++i) {
        importing20.append(dir.filePath(QStringLiteral("raw-%1.dng").arg(i)));
        if (!QFile::link(raw, importing20.last()))
            return 1;
    }

    std::vector<double> idle, busy;
    for (int run = 0; run < runs; ++run) {
        const double floor = closeAfterImporting({ small }, importing);
        const double withRaws = closeAfterImporting(importing20, importing);
        if (floor < 0 || withRaws < 0) {
            std::fprintf(stderr, "quitbench: run %d went wrong\n", run + 1);
            return 1;
        }
        idle.push_back(floor);
        busy.push_back(withRaws);
        std::printf("run %d: idle window %.0f ms, twenty RAW files importing %.0f ms\n", run + 1,
                    floor, withRaws);
    }
    const double floor = median(idle), withRaws = median(busy);
    std::printf("median of %d: idle %.0f ms, importing %.0f ms (%.2f x the idle window; longest "
                "%.0f ms)\n",
                runs, floor, withRaws, withRaws / floor,
                *std::max_element(busy.begin(), busy.end()));
    return 0;
}
