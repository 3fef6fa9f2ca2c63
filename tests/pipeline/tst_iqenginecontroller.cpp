#include "imageconversion.h"
#include "iqbgrdata.h"
#include "iqenginecontroller.h"
#include "iqengineoperation.h"
#include "iqfilmengine.h"

#include <QImage>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace {

QImage testPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((x * 5) & 255, (y * 3) & 255, (x + y) & 255, 255));
    return image;
}

QByteArray pixels(const IQBGRData *bgr)
{
    return QByteArray(reinterpret_cast<const char *>(bgr->data), bgr->bytesPerLine * bgr->height);
}

// What an engine of its own gives for the picture with grain `grain` at intensity `intensity`.
QByteArray directResult(const QImage &picture, int grain, int intensity)
{
    std::unique_ptr<IQBGRData> bgr(bgrFromImage(picture));
    IQFilmEngine engine;
    engine.setSource(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine);
    engine.setGrainIntensity(intensity);
    engine.setGrain(grain);
    engine.process(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine);
    return pixels(bgr.get());
}

// Waits until `spy` has seen `count` signals in all.
bool waitForSignals(QSignalSpy &spy, int count)
{
    while (spy.size() < count) {
        if (!spy.wait())
            return false;
    }
    return true;
}

// A controller whose runs the test can hold at their start and follow step by step, so that
// an ordering between the worker and the interface thread is forced instead of hoped for.
class GatedController : public IQEngineController
{
public:
    using IQEngineController::RunStarting;
    using IQEngineController::RunStep;
    using IQEngineController::RunWaitingForDelivery;
    using IQEngineController::RunWritten;

    // A failed test must not leave a run held: the base's destructor waits for the runs.
    ~GatedController() override
    {
        holding = false;
        startPermits.release(1000);
    }

    // Each run waits at its start until the test lets it go.
    void holdRuns() { holding = true; }
    void letOneRunGo() { startPermits.release(); }

    // Waits until run `run` (1 for the first run of this controller) reaches `wanted` or
    // `alternative`, and tells which it reached.
    bool waitForStep(int run, RunStep wanted, RunStep alternative)
    {
        for (;;) {
            if (!stepsSeen.tryAcquire(1, 10000))
                return false;
            std::lock_guard<std::mutex> locker(stepsMutex);
            const Step step = steps.takeFirst();
            if (step.run == run && (step.step == wanted || step.step == alternative)) {
                lastStep = step.step;
                return true;
            }
        }
    }
    RunStep lastSeen() const { return lastStep; }

protected:
    void runStep(RunStep step) override
    {
        {
            std::lock_guard<std::mutex> locker(stepsMutex);
            if (step == RunStarting)
                ++runs;
            steps.append({ runs, step });
            stepsSeen.release();
        }
        if (step == RunStarting && holding)
            startPermits.acquire();
    }

private:
    std::atomic<bool> holding { false };
    QSemaphore startPermits;
    struct Step
    {
        int run;
        RunStep step;
    };
    std::mutex stepsMutex; // seen by the thread sanitizer, unlike a QMutex
    int runs = 0;
    QList<Step> steps;
    QSemaphore stepsSeen;
    RunStep lastStep = RunStarting;
};

} // namespace

class tst_IQEngineController : public QObject
{
    Q_OBJECT

private slots:
    void fiveRequestsGiveFiveResultsInOrder();
    void eachDeliveryShowsItsOwnRun();
    void deliveryIsNotOverwrittenByTheNextRun();
    void runWithoutSelectionReturnsTheSource();
    void otherOperationsReportNothing();
    void failedRunReportsNullAndStatus();
    void newPictureDrainsQueuedRunsAndDropsTheirResults();
    void receiverMayGiveANewPicture();
    void receiverMayDestroyTheController();
    void ensureEngineBuildsOneEngineForBothThreads();
    void destructionDrainsQueuedRuns();
    void stressOfRunsAndPicturesWhileClosing();
};

void tst_IQEngineController::fiveRequestsGiveFiveResultsInOrder()
{
    const QImage picture = testPicture(203, 61);
    IQEngineController controller;
    controller.setImage(picture);
    IQFilmEngine *engine = controller.ensureEngine();
    engine->setGrainIntensity(150);
    engine->setGrain(4);

    QVector<QByteArray> results;
    QVector<const IQBGRData *> buffers;
    connect(&controller, &IQEngineController::processBGRFinished,
            [&](const IQBGRData *bgr, int errorCode) {
                QCOMPARE(errorCode, 0);
                buffers.append(bgr);
                results.append(pixels(bgr));
            });
    QSignalSpy spy(&controller, &IQEngineController::processBGRFinished);
    for (int i = 0; i < 5; ++i)
        controller.startOperation(Film);
    QVERIFY(waitForSignals(spy, 5));
    const QByteArray expected = directResult(picture, 4, 150);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(buffers[i], buffers[0]);
        QVERIFY2(results[i] == expected, qPrintable(QString::number(i)));
    }
    QVERIFY(!spy.wait(100)); // and no sixth
}

void tst_IQEngineController::eachDeliveryShowsItsOwnRun()
{
    // The second run, with another look, is let go only after the first has finished and
    // before its result has been delivered: it must wait for that delivery instead of writing.
    const QImage picture = testPicture(120, 80);
    GatedController controller;
    controller.setImage(picture);
    controller.holdRuns();
    QVector<QByteArray> results;
    connect(&controller, &IQEngineController::processBGRFinished,
            [&](const IQBGRData *bgr, int) { results.append(pixels(bgr)); });
    QSignalSpy spy(&controller, &IQEngineController::processBGRFinished);
    IQFilmEngine *engine = controller.ensureEngine();
    engine->setGrain(9);
    engine->setGrainIntensity(0);
    controller.startOperation(Film);
    controller.startOperation(Film);

    controller.letOneRunGo();
    QVERIFY(controller.waitForStep(2, GatedController::RunStarting, GatedController::RunStarting));
    engine->setGrainIntensity(150); // the first run has returned; the second waits at its start
    controller.letOneRunGo();
    QVERIFY(controller.waitForStep(2, GatedController::RunWaitingForDelivery,
                                   GatedController::RunWritten));
    QCOMPARE(controller.lastSeen(), GatedController::RunWaitingForDelivery);

    QVERIFY(waitForSignals(spy, 2));
    QVERIFY(results[0] == directResult(picture, 9, 0));
    QVERIFY(results[1] == directResult(picture, 9, 150));
}

void tst_IQEngineController::deliveryIsNotOverwrittenByTheNextRun()
{
    // A different look is queued while the first result is still being copied; the receiver
    // holds on until the next run has either written or started to wait.
    const QImage picture = testPicture(160, 90);
    GatedController controller;
    controller.setImage(picture);
    controller.ensureEngine();
    QSignalSpy spy(&controller, &IQEngineController::processBGRFinished);
    bool first = true;
    bool nextRunWaited = false;
    QByteArray before, after;
    connect(&controller, &IQEngineController::processBGRFinished, [&](const IQBGRData *bgr, int) {
        if (!first)
            return;
        first = false;
        before = pixels(bgr);
        controller.ensureEngine()->setGrain(14);
        controller.startOperation(Film);
        nextRunWaited = controller.waitForStep(2, GatedController::RunWaitingForDelivery,
                                               GatedController::RunWritten)
            && controller.lastSeen() == GatedController::RunWaitingForDelivery;
        after = pixels(bgr);
    });
    controller.startOperation(Film);
    QVERIFY(waitForSignals(spy, 2));
    QVERIFY(nextRunWaited);
    QCOMPARE(after, before);
}

void tst_IQEngineController::runWithoutSelectionReturnsTheSource()
{
    const QImage picture = testPicture(37, 11);
    IQEngineController controller;
    controller.setImage(picture);
    QSignalSpy spy(&controller, &IQEngineController::processBGRFinished);
    // The run builds the engine itself when nobody asked for it before.
    controller.startOperation(Film);
    QVERIFY(spy.wait());
    const IQBGRData *result = spy.at(0).at(0).value<const IQBGRData *>();
    QVERIFY(result);
    std::unique_ptr<IQBGRData> source(bgrFromImage(picture));
    QCOMPARE(pixels(result), pixels(source.get()));
}

void tst_IQEngineController::otherOperationsReportNothing()
{
    // Runs end and report in order: had operation 7 reported, it would come first.
    IQEngineController controller;
    controller.setImage(testPicture(8, 8));
    QSignalSpy spy(&controller, &IQEngineController::processBGRFinished);
    controller.startOperation(7);
    controller.startOperation(Film);
    QVERIFY(spy.wait());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(1).toInt(), 0);
    QVERIFY(spy.at(0).at(0).value<const IQBGRData *>());
}

void tst_IQEngineController::failedRunReportsNullAndStatus()
{
    IQEngineController controller;
    controller.setImage(QImage()); // no pixels: the engine cannot take a source
    QSignalSpy spy(&controller, &IQEngineController::processBGRFinished);
    controller.startOperation(Film);
    QVERIFY(spy.wait());
    QCOMPARE(spy.at(0).at(0).value<const IQBGRData *>(), static_cast<const IQBGRData *>(nullptr));
    QCOMPARE(spy.at(0).at(1).toInt(), -1);
}

void tst_IQEngineController::newPictureDrainsQueuedRunsAndDropsTheirResults()
{
    IQEngineController controller;
    QSignalSpy spy(&controller, &IQEngineController::processBGRFinished);
    for (int round = 0; round < 20; ++round) {
        controller.setImage(testPicture(300, 200));
        controller.ensureEngine()->setGrain(1 + round % 23);
        for (int i = 0; i < 3; ++i)
            controller.startOperation(Film);
    }
    controller.setImage(testPicture(31, 7));
    // Results are delivered in the order they were posted: a stale one would come first.
    controller.startOperation(Film);
    QVERIFY(spy.wait());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).value<const IQBGRData *>()->width, 31);
}

void tst_IQEngineController::receiverMayGiveANewPicture()
{
    // As when the user opens the next photo while a result arrives, with a run of the old
    // picture still waiting for this delivery: nothing waits for anything that cannot come.
    GatedController controller;
    controller.setImage(testPicture(64, 48));
    controller.ensureEngine()->setGrain(3);
    QSignalSpy spy(&controller, &IQEngineController::processBGRFinished);
    int widthOfSecond = 0;
    connect(&controller, &IQEngineController::processBGRFinished, [&](const IQBGRData *bgr, int) {
        if (spy.size() == 1) {
            QVERIFY(controller.waitForStep(2, GatedController::RunWaitingForDelivery,
                                           GatedController::RunWritten));
            controller.setImage(testPicture(23, 5));
            controller.startOperation(Film);
        } else if (bgr) {
            widthOfSecond = bgr->width;
        }
    });
    controller.startOperation(Film);
    controller.startOperation(Film);
    QVERIFY(waitForSignals(spy, 2));
    QCOMPARE(widthOfSecond, 23);
}

void tst_IQEngineController::receiverMayDestroyTheController()
{
    // As when the window closes from inside the result's receiver, with a run queued behind
    // it; the sanitizer build sees any use of the controller afterwards.
    auto *controller = new IQEngineController;
    controller->setImage(testPicture(50, 40));
    controller->ensureEngine()->setGrain(5);
    QSignalSpy spy(controller, &IQEngineController::processBGRFinished);
    QSignalSpy destroyed(controller, &QObject::destroyed);
    connect(controller, &IQEngineController::processBGRFinished, controller,
            [&controller](const IQBGRData *, int) {
                delete controller;
                controller = nullptr;
            });
    controller->startOperation(Film);
    controller->startOperation(Film);
    QVERIFY(spy.wait());
    QCOMPARE(destroyed.size(), 1);
    QCOMPARE(spy.size(), 1);
}

void tst_IQEngineController::ensureEngineBuildsOneEngineForBothThreads()
{
    for (int round = 0; round < 50; ++round) {
        IQEngineController controller;
        controller.setImage(testPicture(16, 16));
        std::atomic<IQFilmEngine *> fromWorker { nullptr };
        std::thread worker([&] { fromWorker = controller.ensureEngine(); });
        IQFilmEngine *fromInterface = controller.ensureEngine();
        worker.join();
        QCOMPARE(fromWorker.load(), fromInterface);
    }
}

void tst_IQEngineController::destructionDrainsQueuedRuns()
{
    // As when the window closes during a run: the buffers and the engine go only after the
    // queued runs have finished with them (the sanitizer build sees any use after free).
    int delivered = 0;
    {
        IQEngineController controller;
        controller.setImage(testPicture(400, 300));
        controller.ensureEngine()->setGrain(12);
        connect(&controller, &IQEngineController::processBGRFinished,
                [&delivered](const IQBGRData *, int) { ++delivered; });
        for (int i = 0; i < 4; ++i)
            controller.startOperation(Film);
    }
    QCoreApplication::processEvents();
    QCOMPARE(delivered, 0);
}

// Runs queued three at a time, the picture replaced under them fifty times, deliveries taken
// now and then, and the controller destroyed with runs still queued, twenty times over: every
// result delivered has the size of the picture shown at that moment, and the last picture still
// gets its run (the sanitizer builds see any use after free or race on the buffers).
void tst_IQEngineController::stressOfRunsAndPicturesWhileClosing()
{
    for (int round = 0; round < 20; ++round) {
        IQEngineController controller;
        QSize shown;
        int delivered = 0;
        int ofAnotherPicture = 0;
        connect(&controller, &IQEngineController::processBGRFinished,
                [&](const IQBGRData *result, int) {
                    if (!result)
                        return;
                    ++delivered;
                    if (QSize(result->width, result->height) != shown)
                        ++ofAnotherPicture;
                });
        for (int i = 0; i < 50; ++i) {
            shown = QSize(64 + (i + round) % 5 * 8, 48 + i % 3 * 4);
            controller.setImage(testPicture(shown.width(), shown.height()));
            controller.ensureEngine()->setGrain((i + round) % 24);
            for (int run = 0; run < 3; ++run)
                controller.startOperation(Film);
            if (i % 7 == 0)
                QCoreApplication::processEvents();
        }
        QCOMPARE(ofAnotherPicture, 0);
        if (round % 2 == 0)
            continue; // destroyed with its runs still queued
        const int before = delivered;
        controller.startOperation(Film);
        QTRY_VERIFY_WITH_TIMEOUT(delivered > before, 20000);
        QCOMPARE(ofAnotherPicture, 0);
    }
}

QTEST_GUILESS_MAIN(tst_IQEngineController)
#include "tst_iqenginecontroller.moc"
