// The window's batch beside tintreel-cli on the same photos and look: eight 24 MP JPEGs to JPEG,
// each timed as the median of several runs, the two taken in turn so that both see the same
// machine. The window's batch is its BatchRun (what File > Batch starts, without the dialog),
// with the longest time its thread kept an event waiting.

#include "batchrun.h"
#include "benchpicture.h"
#include "busywatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Number of copies of the bench picture written as inputs; each road processes all of them in
// every repetition.
constexpr int PHOTOS = 8;

// The window's settings, with the same values the tool gets as arguments in toolBatch (film 7,
// contrast 2, saturation 1, quality 92); changing one side without the other makes the byte
// comparison at the end of main fail.
PhotoJobSettings velvia()
{
    PhotoJobSettings settings;
    settings.look.profile = 7;
    settings.look.contrast = 2;
    settings.look.saturation = 1;
    settings.quality = 92;
    return settings;
}

// The longest block of the interface thread over every window batch.
double longestBlock = 0;

// One job per input, each named after its input's base name with ".jpg" in `folder`, which is the
// name main later compares. BatchRun runs on a local event loop until it signals finished; returns
// milliseconds, or -1 if any job's outcome carries an error.
double windowBatch(const QStringList &inputs, const QString &folder, BusyWatch &watch)
{
    QVector<PhotoJob> jobs;
    for (const QString &input : inputs)
        jobs.append({ input, QDir(folder).filePath(QFileInfo(input).completeBaseName() + ".jpg"),
                      QStringLiteral("jpg") });
    BatchRun run(jobs, velvia());
    QEventLoop loop;
    QObject::connect(&run, &BatchRun::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    // Events already pending are handled before the watch is reset and the clock starts, so an
    // earlier backlog is not counted against this batch.
    QCoreApplication::processEvents();
    watch.reset();
    clock.start();
    run.start();
    loop.exec();
    // Kept as the maximum over every repetition, not the last one.
    longestBlock = std::max(longestBlock, watch.longestMilliseconds());
    for (int i = 0; i < jobs.size(); ++i) {
        if (!run.outcome(i).error.isEmpty())
            return -1;
    }
    // Nanoseconds to milliseconds: 2,500,000,000 ns gives 2500 ms.
    return clock.nsecsElapsed() / 1e6;
}

// The tool runs as one process over every input, so its time includes process start-up; -1 if it
// does not finish or exits with a non-zero status.
double toolBatch(const QString &tool, const QStringList &inputs, const QString &folder)
{
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(tool,
                  QStringList { "--film", "7", "--contrast", "2", "--saturation", "1", "--format",
                                "jpg", "--quality", "92", "-o", folder }
                      + inputs);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // At least one repetition: a "0" or non-numeric argument gives atoi 0, raised to 1; five
    // without an argument.
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // The tool's path comes from the TINTREEL_CLI macro.
    const QString tool = QStringLiteral(TINTREEL_CLI);
    QTemporaryDir dir;
    const QImage picture = benchImage(makeBenchPicture());
    QStringList inputs;
    for (int i = 0; i < PHOTOS; ++i) {
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
        if (!picture.save(path, "JPEG", 92))
            return 1;
        inputs.append(path);
    }
    const QString fromWindow = dir.filePath(QStringLiteral("window"));
    const QString fromTool = dir.filePath(QStringLiteral("tool"));
    // Separate folders, so the two roads never overwrite each other and their files can be
    // compared by name.
    QDir().mkpath(fromWindow);
    QDir().mkpath(fromTool);
    std::vector<double> window, cli;
    BusyWatch watch;
    // The tool and the window alternate within each repetition, so both see the same state of the
    // machine.
    for (int i = 0; i < repetitions; ++i) {
        cli.push_back(toolBatch(tool, inputs, fromTool));
        window.push_back(windowBatch(inputs, fromWindow, watch));
        // Any failed run ends the benchmark with status 1 before medians are taken.
        if (cli.back() < 0 || window.back() < 0)
            return 1;
    }
    const double toolTime = median(cli);
    const double windowTime = median(window);
    std::printf("8 photos of 24 MP (6000 x 4000) JPEG to JPEG, Velvia 50, median of %d runs\n\n",
                repetitions);
    std::printf("%-52s %9.1f ms %7.2f x tintreel-cli\n", "tintreel-cli, one process", toolTime,
                1.0);
    std::printf("%-52s %9.1f ms %7.2f x tintreel-cli\n", "the window's batch (BatchRun)",
                windowTime, windowTime / toolTime);
    std::printf("%-52s %9.1f ms\n", "  longest block of its interface thread", longestBlock);
    // The same bytes on both roads.
    for (const QString &input : inputs) {
        // Each repetition overwrites the same names, so this compares the files of the last run.
        const QString name = QFileInfo(input).completeBaseName() + ".jpg";
        QFile a(QDir(fromWindow).filePath(name));
        QFile b(QDir(fromTool).filePath(name));
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)
            || a.readAll() != b.readAll()) {
            std::printf("the two roads wrote different bytes for %s\n", qPrintable(name));
            return 1;
        }
    }
    std::printf("both roads wrote the same bytes for every photo\n");
    return 0;
}
