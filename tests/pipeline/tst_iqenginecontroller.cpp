#include "imageconversion.h"
#include "iqbgrdata.h"
#include "iqenginecontroller.h"
#include "iqengineoperation.h"
#include "iqfilmengine.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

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

} // namespace

class tst_IQEngineController : public QObject
{
    Q_OBJECT

private slots:
    void fiveRequestsGiveFiveResultsInOrder();
    void eachDeliveryShowsItsOwnRun();
    void runWithoutSelectionReturnsTheSource();
    void otherOperationsReportNothing();
    void failedRunReportsNullAndStatus();
    void deliveryIsNotOverwrittenByTheNextRun();
    void newPictureDrainsQueuedRunsAndDropsTheirResults();
    void ensureEngineBuildsOneEngineForBothThreads();
    void destructionDrainsQueuedRuns();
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
    for (int i = 0; i < 5; ++i)
        controller.startOperation(Film);
    QTRY_COMPARE(results.size(), 5);
    const QByteArray expected = directResult(picture, 4, 150);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(buffers[i], buffers[0]);
        QVERIFY2(results[i] == expected, qPrintable(QString::number(i)));
    }
    QTest::qWait(20);
    QCOMPARE(results.size(), 5);
}

void tst_IQEngineController::eachDeliveryShowsItsOwnRun()
{
    const QImage picture = testPicture(120, 80);
    IQEngineController controller;
    controller.setImage(picture);
    QVector<QByteArray> results;
    connect(&controller, &IQEngineController::processBGRFinished,
            [&](const IQBGRData *bgr, int) { results.append(pixels(bgr)); });
    IQFilmEngine *engine = controller.ensureEngine();
    engine->setGrain(9);
    engine->setGrainIntensity(0);
    controller.startOperation(Film);
    // The first run finishes while the interface thread is busy; the second, with another
    // look, must not write the result buffer before the first result has been delivered.
    QThread::msleep(100);
    engine->setGrainIntensity(150);
    controller.startOperation(Film);
    QThread::msleep(100);
    QTRY_COMPARE(results.size(), 2);
    QVERIFY(results[0] == directResult(picture, 9, 0));
    QVERIFY(results[1] == directResult(picture, 9, 150));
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
    IQEngineController controller;
    controller.setImage(testPicture(8, 8));
    QSignalSpy spy(&controller, &IQEngineController::processBGRFinished);
    controller.startOperation(7);
    controller.startOperation(Film);
    QVERIFY(spy.wait());
    QTest::qWait(20);
    QCOMPARE(spy.size(), 1);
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

void tst_IQEngineController::deliveryIsNotOverwrittenByTheNextRun()
{
    const QImage picture = testPicture(160, 90);
    IQEngineController controller;
    controller.setImage(picture);
    controller.ensureEngine();
    bool first = true;
    QByteArray before, after;
    int delivered = 0;
    connect(&controller, &IQEngineController::processBGRFinished,
            [&](const IQBGRData *bgr, int) {
                ++delivered;
                if (!first)
                    return;
                first = false;
                // A different look is queued while this result is still being copied: its run
                // must wait until the receiver is done.
                before = pixels(bgr);
                controller.ensureEngine()->setGrain(14);
                controller.startOperation(Film);
                QThread::msleep(150);
                after = pixels(bgr);
            });
    controller.startOperation(Film);
    QTRY_COMPARE(delivered, 2);
    QCOMPARE(after, before);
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
    const QImage last = testPicture(31, 7);
    controller.setImage(last);
    QCoreApplication::processEvents();
    QTest::qWait(50);
    // Only runs of the current picture report; the old buffers are gone.
    QCOMPARE(spy.size(), 0);
    controller.startOperation(Film);
    QVERIFY(spy.wait());
    QCOMPARE(spy.at(0).at(0).value<const IQBGRData *>()->width, 31);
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

QTEST_GUILESS_MAIN(tst_IQEngineController)
#include "tst_iqenginecontroller.moc"
