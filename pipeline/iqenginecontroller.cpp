#include "iqenginecontroller.h"

#include "imageconversion.h"
#include "iqbgrdata.h"
#include "iqengineoperation.h"
#include "iqenginethread.h"
#include "iqfilmengine.h"

#include <QImage>

#include <new>

IQEngineController::IQEngineController()
    : QObject(nullptr)
    , engine(nullptr)
    , sourceBGR(nullptr)
    , resultBGR(nullptr)
    , awaitingDelivery(false)
    , releasing(false)
    , delivery(nullptr)
    , pictureGeneration(0)
{
    pool.setMaxThreadCount(1);
}

IQEngineController::~IQEngineController()
{
    releasePicture();
}

void IQEngineController::releasePicture()
{
    // A receiver that changes the picture while a result is being delivered must not wait
    // for a worker that waits for that delivery.
    if (delivery) {
        delivery->unlock();
        delivery = nullptr;
    }
    {
        QMutexLocker locker(&resultMutex);
        releasing = true;
        resultDelivered.wakeAll();
    }
    pool.waitForDone();
    QMutexLocker locker(&resultMutex);
    releasing = false;
    awaitingDelivery = false;
    delete sourceBGR;
    delete resultBGR;
    delete engine;
    sourceBGR = nullptr;
    resultBGR = nullptr;
    engine = nullptr;
    ++pictureGeneration;
}

void IQEngineController::setImage(const QImage &picture)
{
    releasePicture();
    sourceBGR = bgrFromImage(picture);
}

IQFilmEngine *IQEngineController::ensureEngine()
{
    QMutexLocker locker(&engineMutex);
    if (!engine) {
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
    IQEngineThread *thread = new IQEngineThread(this, operation);
    // Results of a previous picture's runs may still be queued when setImage returns; they
    // belong to buffers that no longer exist and are dropped.
    const int generation = pictureGeneration;
    connect(thread, &IQEngineThread::threadFinished, this,
            [this, generation](int finishedOperation, int ret) {
                if (generation == pictureGeneration)
                    asyncProcessResult(finishedOperation, ret);
            });
    pool.start(thread, 0);
}

int IQEngineController::runOperation(int operation)
{
    if (operation != Film)
        return 0;
    try {
        return runFilm();
    } catch (const std::bad_alloc &) {
        return -2;
    } catch (...) {
        return -1;
    }
}

int IQEngineController::runFilm()
{
    QMutexLocker locker(&resultMutex);
    while (awaitingDelivery && !releasing)
        resultDelivered.wait(&resultMutex);
    if (releasing)
        return -1; // reported to nobody: the picture is gone
    awaitingDelivery = true;
    if (!sourceBGR || !sourceBGR->data)
        return -1;
    if (!resultBGR) {
        IQBGRData *clone = sourceBGR->clone();
        if (!clone->data) {
            delete clone;
            return -2;
        }
        resultBGR = clone;
    }
    return ensureEngine()->process(resultBGR->data, resultBGR->width, resultBGR->height,
                                   resultBGR->bytesPerLine);
}

void IQEngineController::asyncProcessResult(int operation, int ret)
{
    if (operation != Film)
        return;
    QMutexLocker locker(&resultMutex);
    delivery = &locker;
    emit processBGRFinished(ret == 0 ? resultBGR : nullptr, ret);
    if (delivery) { // not released by a new picture inside the receiver
        delivery = nullptr;
        awaitingDelivery = false;
        resultDelivered.wakeAll();
    }
}
