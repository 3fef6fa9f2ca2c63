#ifndef BATCHRUN_H
#define BATCHRUN_H

#include "photojob.h"

#include <QObject>
#include <QThreadPool>
#include <QVector>

#include <atomic>

// A batch for the window: the photos through the command line's batch road on worker threads
// (one photo per core with the engine on one thread each, or every core for a single photo),
// each start and end reported on the thread that owns the run, in the order they happen. A
// stopped run takes no new photo, and a photo in progress ends before it writes, so only whole
// files are left. Destroying the run stops it and waits for its threads.
class BatchRun : public QObject
{
    Q_OBJECT

public:
    BatchRun(const QVector<PhotoJob> &jobs, const PhotoJobSettings &settings,
             QObject *parent = nullptr);
    ~BatchRun() override;

    void start();
    void stop();
    bool isRunning() const { return running; }
    bool wasStopped() const { return stopRequested.load(); }

    const QVector<PhotoJob> &jobs() const { return planned; }
    // The jobs that ended, with how; a job never begun (the run stopped first) has none.
    bool hasEnded(int index) const { return ended.at(index); }
    const PhotoJobOutcome &outcome(int index) const { return outcomes.at(index); }
    int endedCount() const { return endedJobs; }

signals:
    void jobStarted(int index, const QString &input);
    void jobEnded(int index);
    // Every job ended, or the run was stopped and its jobs in progress ended.
    void finished();

private:
    void work();
    void reportStart(int index);
    void reportEnd(int index, const PhotoJobOutcome &outcome);
    void workerDone();

    const QVector<PhotoJob> planned;
    const PhotoJobSettings settings;
    QThreadPool pool;
    // Read by the workers; the destructor waits for them before it goes.
    std::atomic<bool> stopRequested { false };
    std::atomic<int> next { 0 };
    int engineThreads = 0;
    int workersLeft = 0; // owner's thread only, as below
    bool running = false;
    QVector<bool> ended;
    QVector<PhotoJobOutcome> outcomes;
    int endedJobs = 0;
};

#endif // BATCHRUN_H
