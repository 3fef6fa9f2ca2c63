// A batch run on worker threads: the same files as one photo at a time, a failing photo that
// costs only itself, and a stop that leaves whole files only.

#include "batchrun.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// A picture that depends only on `seed`, so each job has different content while a rerun gives the
// same pixels.
QImage photo(int seed)
{
    QImage image(320, 200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * seed) & 255, (y * 3 + seed) & 255, (x + y) & 255));
    return image;
}

// The same settings are used for the batch run and for each photo done alone, so outputs can be
// compared byte for byte.
PhotoJobSettings velvia()
{
    PhotoJobSettings settings;
    settings.look.profile = 7;
    settings.look.contrast = 2;
    settings.look.strength = 80;
    settings.quality = 90;
    return settings;
}

// An unreadable file gives an empty array, the same as an empty file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_BatchRun : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyPhotoAsAloneAndFailuresCostOnlyThemselves();
    void aStoppedRunLeavesWholeFilesOnly();

private:
    QVector<PhotoJob> jobsFor(int count, const QString &format);

    std::unique_ptr<QTemporaryDir> dir;
};

void tst_BatchRun::init()
{
    // A new folder per test, with "out" for the run's files and "alone" for single-photo
    // references, so files of one test never meet the next.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("out")));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("alone")));
}

QVector<PhotoJob> tst_BatchRun::jobsFor(int count, const QString &format)
{
    QVector<PhotoJob> jobs;
    for (int i = 0; i < count; ++i) {
        const QString input = dir->filePath(QStringLiteral("photo%1.jpg").arg(i));
        // An existing input is kept; a failed save returns an empty list, which the size checks in
        // the tests then catch.
        if (!QFile::exists(input) && !photo(i + 1).save(input, "JPEG", 95))
            return {};
        // Each job is input path, output path in "out" and format, in that order.
        jobs.append(
            { input, dir->filePath(QStringLiteral("out/photo%1.%2").arg(i).arg(format)), format });
    }
    return jobs;
}

void tst_BatchRun::everyPhotoAsAloneAndFailuresCostOnlyThemselves()
{
    QVector<PhotoJob> jobs = jobsFor(6, QStringLiteral("jpg"));
    QCOMPARE(jobs.size(), 6);
    // The fourth is no picture.
    QFile text(jobs[3].input);
    QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
    text.write("not a picture");
    text.close();

    // The failing fourth photo is still among the six jobs started and ended.
    BatchRun run(jobs, velvia());
    QSignalSpy started(&run, &BatchRun::jobStarted);
    QSignalSpy finished(&run, &BatchRun::finished);
    run.start();
    QVERIFY(run.isRunning());
    QVERIFY(finished.wait(60000));
    QVERIFY(!run.isRunning() && !run.wasStopped());
    QCOMPARE(started.size(), 6);
    QCOMPARE(run.endedCount(), 6);
    for (int i = 0; i < jobs.size(); ++i) {
        // The failed photo ends with an error and leaves no output, while the other five must
        // still match their single-photo references.
        QVERIFY(run.hasEnded(i));
        if (i == 3) {
            QVERIFY(!run.outcome(i).error.isEmpty());
            QVERIFY(!QFile::exists(jobs[i].output));
            continue;
        }
        QVERIFY2(run.outcome(i).error.isEmpty(), qPrintable(run.outcome(i).error));
        // The bytes of the same photo done alone, on every core.
        PhotoJob alone = jobs[i];
        alone.output = dir->filePath(QStringLiteral("alone/photo%1.jpg").arg(i));
        // A thread count of 0 is the single-photo reference the batch output must equal.
        QVERIFY(processPhotoJob(alone, velvia(), 0).error.isEmpty());
        QCOMPARE(bytesOf(jobs[i].output), bytesOf(alone.output));
    }
}

// Stopped at once, the run takes no photo after those its threads began, and those end before
// they write: nothing is left in the folder but whole files.
void tst_BatchRun::aStoppedRunLeavesWholeFilesOnly()
{
    // Three jobs per thread, with at least two threads counted: with 8 threads that is 24 jobs,
    // far more than can be running when stop() comes.
    const int count = 3 * std::max(2, QThread::idealThreadCount());
    const QVector<PhotoJob> jobs = jobsFor(count, QStringLiteral("png"));
    QCOMPARE(jobs.size(), count);
    BatchRun run(jobs, velvia());
    QSignalSpy finished(&run, &BatchRun::finished);
    run.start();
    run.stop();
    QVERIFY(finished.wait(60000));
    QVERIFY(run.wasStopped());
    // At most one job per thread, the ones already begun, may have ended.
    QVERIFY(run.endedCount() <= QThread::idealThreadCount());
    QStringList expected;
    for (int i = 0; i < count; ++i) {
        // An output must exist exactly when its job ended without an error, so neither a stopped
        // job nor a failed one leaves a file behind.
        const bool written = run.hasEnded(i) && run.outcome(i).error.isEmpty();
        QCOMPARE(QFile::exists(jobs[i].output), written);
        if (written) {
            expected.append(QFileInfo(jobs[i].output).fileName());
            // A written file must decode at the full 320x200, so no output is cut short.
            QCOMPARE(QImage(jobs[i].output).size(), QSize(320, 200));
        }
    }
    // The folder must hold the written files and nothing more, no temporary or partial file.
    QCOMPARE(QDir(dir->filePath(QStringLiteral("out"))).entryList(QDir::Files), expected);
}

QTEST_GUILESS_MAIN(tst_BatchRun)
#include "tst_batchrun.moc"
