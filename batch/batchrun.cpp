/*
 * Runs the batch's photos on a thread pool. Each worker takes the next index from a shared atomic
 * counter and processes that photo. Each start and end is posted back as a queued call, so
 * `ended`, `outcomes` and the counts change only on the run's own thread. The last worker's queued
 * `workerDone` clears `running` and emits `finished`.
 */
#include "batchrun.h"

#include <QThread>

#include <algorithm>

BatchRun::BatchRun(const QVector<PhotoJob> &jobs, const PhotoJobSettings &settings, QObject *parent)
    : QObject(parent)
    , planned(jobs)
    , settings(settings)
    , ended(jobs.size(), false)
    , outcomes(jobs.size())
{
}

BatchRun::~BatchRun()
{
    stop();
    pool.waitForDone();
}

void BatchRun::start()
{
    if (running)
        return;
    // With 8 cores and 3 photos this gives 3 workers. With no photos it still gives 1, whose loop
    // ends at once, so `finished` is still emitted.
    const int workers = std::max(1, std::min(QThread::idealThreadCount(), int(planned.size())));
    // One photo per core when there are several; a single photo gets every core instead.
    engineThreads = workers > 1 ? 1 : 0;
    pool.setMaxThreadCount(workers);
    running = true;
    workersLeft = workers;
    for (int worker = 0; worker < workers; ++worker)
        pool.start([this] { work(); });
}

void BatchRun::stop()
{
    stopRequested.store(true);
}

void BatchRun::work()
{
    // `next++` hands each index to exactly one worker. Once a stop is raised, no new photo is
    // taken.
    for (int index = next++; index < planned.size() && !stopRequested.load(); index = next++) {
        QMetaObject::invokeMethod(
            this, [this, index] { reportStart(index); }, Qt::QueuedConnection);
        const PhotoJobOutcome outcome = processPhotoJob(planned.at(index), settings, engineThreads,
                                                        &stopRequested);
        QMetaObject::invokeMethod(
            this, [this, index, outcome] { reportEnd(index, outcome); }, Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(
        this, [this] { workerDone(); }, Qt::QueuedConnection);
}

void BatchRun::reportStart(int index)
{
    emit jobStarted(index, planned.at(index).input);
}

void BatchRun::reportEnd(int index, const PhotoJobOutcome &outcome)
{
    ended[index] = true;
    outcomes[index] = outcome;
    ++endedJobs;
    emit jobEnded(index);
}

void BatchRun::workerDone()
{
    if (--workersLeft > 0)
        return;
    running = false;
    emit finished();
}
