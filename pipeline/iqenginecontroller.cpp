#include "iqenginecontroller.h"

#include "imageconversion.h"
#include "iqbgrdata.h"
#include "iqengineoperation.h"
#include "applyparam.h"
#include "iqenginethread.h"
#include "iqfilmengine.h"
#include "poolthreads.h"
#include "threadhandover.h"

#include <QImage>
#include <QPointer>

#include <new>

IQEngineController::IQEngineController()
    : QObject(nullptr)
    , engine(nullptr)
    , sourceBGR(nullptr)
    , resultBGR(nullptr)
    , awaitingDelivery(false)
    , releasing(false)
    , pictureGeneration(0)
    , pendingOperations(0)
    , lastRun(0)
{
    pool.setMaxThreadCount(1);
    startPoolThreadsForGood(&pool);
}

IQEngineController::~IQEngineController()
{
    // Receivers may be halfway through their own destruction: nothing is reported from here.
    blockSignals(true);
    releasePicture();
}

void IQEngineController::releasePicture()
{
    // A run waiting for a delivery that will not come (the picture changes inside the
    // receiver, or nobody returns to the event loop) gives up at once.
    {
        std::lock_guard<std::mutex> locker(resultMutex);
        releasing = true;
        resultDelivered.notify_all();
    }
    pool.waitForDone();
    takeOver(this);
    {
        std::lock_guard<std::mutex> locker(resultMutex);
        releasing = false;
        awaitingDelivery = false;
    }
    delete sourceBGR;
    delete resultBGR;
    delete engine;
    sourcePicture = QImage();
    sourceBGR = nullptr;
    resultBGR = nullptr;
    engine = nullptr;
    ++pictureGeneration;
    if (pendingOperations > 0) {
        pendingOperations = 0;
        emit busyChanged(false);
    }
}

void IQEngineController::setImage(const QImage &picture)
{
    releasePicture();
    sourcePicture = picture;
}

IQFilmEngine *IQEngineController::ensureEngine()
{
    std::lock_guard<std::mutex> locker(engineMutex);
    if (!engine) {
        if (!sourceBGR && !sourcePicture.isNull()) {
            sourceBGR = bgrFromImage(sourcePicture);
            sourcePicture = QImage();
        }
        engine = new IQFilmEngine;
        // Without a picture (or its pixels) the engine stays unsourced and its runs fail.
        if (sourceBGR && sourceBGR->data)
            engine->setSource(sourceBGR->data, sourceBGR->width, sourceBGR->height,
                              sourceBGR->bytesPerLine, 0);
    }
    return engine;
}

void IQEngineController::startOperation(int operation)
{
    queueRun(operation, nullptr);
}

quint64 IQEngineController::startLook(const IQFilmEngineParam &look)
{
    return queueRun(Film, &look);
}

quint64 IQEngineController::queueRun(int operation, const IQFilmEngineParam *look)
{
    const quint64 run = ++lastRun;
    IQEngineThread *thread = new IQEngineThread(this, operation, look);
    // Results of a previous picture's runs may still be queued when setImage returns; they
    // belong to buffers that no longer exist and are dropped.
    const int generation = pictureGeneration;
    connect(thread, &IQEngineThread::threadFinished, this,
            [this, generation, run](int finishedOperation, int ret) {
                takeOver(this);
                if (generation != pictureGeneration)
                    return;
                const QPointer<IQEngineController> self(this);
                if (finishedOperation == Film)
                    deliverResult(run, ret);
                if (self && generation == pictureGeneration && --pendingOperations == 0)
                    emit busyChanged(false);
            });
    if (pendingOperations++ == 0)
        emit busyChanged(true);
    handOver(this);
    handOver(thread);
    pool.start(thread, 0);
    return run;
}

int IQEngineController::runOperation(int operation, const IQFilmEngineParam *look)
{
    if (operation != Film)
        return 0;
    try {
        return runFilm(look);
    } catch (const std::bad_alloc &) {
        return -2;
    } catch (...) {
        return -1;
    }
}

void IQEngineController::runStep(RunStep) { }

bool IQEngineController::claimResultBuffer()
{
    bool mustWait;
    {
        std::lock_guard<std::mutex> locker(resultMutex);
        mustWait = awaitingDelivery && !releasing;
    }
    if (mustWait)
        runStep(RunWaitingForDelivery);
    std::unique_lock<std::mutex> locker(resultMutex);
    resultDelivered.wait(locker, [this] { return !awaitingDelivery || releasing; });
    if (releasing)
        return false;
    awaitingDelivery = true;
    return true;
}

int IQEngineController::runFilm(const IQFilmEngineParam *look)
{
    runStep(RunStarting);
    if (!claimResultBuffer())
        return -1; // reported to nobody: the picture is gone
    // Until this run's result has been delivered, the result buffer is this thread's; the
    // buffers themselves live until the pool has been drained.
    runStep(RunWriting);
    IQFilmEngine *filmEngine = ensureEngine();
    if (!sourceBGR || !sourceBGR->data)
        return -1;
    // A look that cannot be set up in full would show as another one: the run fails instead.
    if (look) {
        const int applied = applyParam(*filmEngine, *look);
        if (applied != 0)
            return applied;
    }
    if (!resultBGR) {
        IQBGRData *clone = sourceBGR->clone();
        if (!clone->data) {
            delete clone;
            return -2;
        }
        resultBGR = clone;
    }
    const int ret = filmEngine->process(resultBGR->data, resultBGR->width, resultBGR->height,
                                        resultBGR->bytesPerLine);
    runStep(RunWritten);
    return ret;
}

void IQEngineController::asyncProcessResult(int operation, int ret)
{
    if (operation == Film)
        deliverResult(0, ret);
}

void IQEngineController::deliverResult(quint64 run, int ret)
{
    // The run's writes reached this thread with its queued signal. The receivers may replace
    // the picture or destroy this controller: afterwards nothing of either is touched.
    const QPointer<IQEngineController> self(this);
    const int generation = pictureGeneration;
    const IQBGRData *result = ret == 0 ? resultBGR : nullptr;
    auto stillHere = [&] { return self && generation == pictureGeneration; };
    if (run != 0)
        emit runFinished(run, result, ret);
    if (!stillHere())
        return;
    emit processBGRFinished(result, ret);
    if (!stillHere())
        return;
    std::lock_guard<std::mutex> locker(resultMutex);
    awaitingDelivery = false;
    resultDelivered.notify_all();
}
