#ifndef IQENGINECONTROLLER_H
#define IQENGINECONTROLLER_H

#include "iqbgrdata.h"
#include "iqfilmengineparam.h"

#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>

class IQFilmEngine;

// Owns the picture being edited (source and result buffers) and its film engine, and runs
// engine operations one after another on a private worker thread. Every request gives one
// complete run and one result, in order; nothing is merged or cancelled.
//
// Thread rules: the public operations run on the interface thread; runOperation() runs on
// the worker. The pool is drained before buffers or the engine are released; the engine is
// created once even when both threads ask for it; and a run does not write the result buffer
// until the previous result has been delivered, so every processBGRFinished shows its own
// run's picture and is never overwritten while the receiver copies it. No lock is held while
// the result is emitted: the receiver may open a dialog, give a new picture or destroy the
// controller.
class IQEngineController : public QObject
{
    Q_OBJECT

public:
    IQEngineController();
    ~IQEngineController() override;

    // Makes a 32-bit ARGB picture current; discards the engine and the previous result.
    void setImage(const QImage &picture);

    // The engine of the current picture, built and given the source on first use.
    IQFilmEngine *ensureEngine();

    // Queues one operation; returns at once.
    void startOperation(int operation);
    // Queues one film run that first brings the engine to `look` (applyParam), so that the run
    // shows that look whatever the engine was set to before. Returns the run's number, which
    // runFinished reports with its result.
    quint64 startLook(const IQFilmEngineParam &look);

    bool isBusy() const { return pendingOperations > 0; }

    // Runs one operation on the calling thread (the worker), with the look to bring the engine
    // to first when there is one; returns the engine's status.
    int runOperation(int operation, const IQFilmEngineParam *look = nullptr);

public slots:
    void asyncProcessResult(int operation, int ret);

signals:
    // The buffer is lent: valid until the next setImage or the controller's destruction,
    // and unchanged while the receiver handles the signal. Null when the run failed.
    void processBGRFinished(const IQBGRData *bgrData, int errorCode);
    // The same result, with the number of the run (startLook) that made it; emitted first. Runs
    // of a picture that has been replaced report nothing.
    void runFinished(quint64 run, const IQBGRData *bgrData, int errorCode);
    // True when a first operation is queued while none was, false when the last queued one has
    // reported (or the picture changes).
    void busyChanged(bool busy);

protected:
    // The steps of a film run, reported to runStep() on the worker with no lock held. The
    // application ignores them; tests use them to hold a run or to see where it stands.
    enum RunStep {
        RunStarting, // before anything: the previous run has returned
        RunWaitingForDelivery, // the previous result is still being delivered
        RunWriting, // the result buffer now belongs to this run
        RunWritten, // the engine has returned
    };
    virtual void runStep(RunStep step);

private:
    void releasePicture();
    quint64 queueRun(int operation, const IQFilmEngineParam *look);
    int runFilm(const IQFilmEngineParam *look);
    bool claimResultBuffer();
    void deliverResult(quint64 run, int ret);

    IQFilmEngine *engine;
    // The picture as given; it becomes sourceBGR when the engine is first wanted, so that
    // showing a photo never waits for the engine's copy of it.
    QImage sourcePicture;
    IQBGRData *sourceBGR;
    IQBGRData *resultBGR;
    QThreadPool pool;

    // Standard mutexes rather than Qt's: the thread sanitizer sees them in an uninstrumented Qt.
    std::mutex engineMutex;
    // Guards the two flags; the result buffer itself passes between the threads through them.
    std::mutex resultMutex;
    std::condition_variable resultDelivered;
    bool awaitingDelivery; // a run has the result buffer until its result has been delivered
    bool releasing; // the picture is being replaced: queued runs write nothing
    int pictureGeneration; // interface thread only
    int pendingOperations; // interface thread only
    quint64 lastRun; // interface thread only
};

// Results travel as lent buffer pointers in signals.
Q_DECLARE_METATYPE(const IQBGRData *)

#endif // IQENGINECONTROLLER_H
