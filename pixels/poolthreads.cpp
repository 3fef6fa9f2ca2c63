#include "poolthreads.h"

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

bool startPoolThreadsForGood(QThreadPool *pool)
{
    pool->setExpiryTimeout(-1);
    const int count = pool->maxThreadCount();
    // Each task holds its thread until all have started, so that every one gets a thread of its
    // own. A task whose thread could not be made never runs: the semaphores outlive this call.
    struct Gate
    {
        QSemaphore started;
        QSemaphore open;
    };
    const auto gate = std::make_shared<Gate>();
    for (int i = 0; i < count; ++i)
        pool->start([gate] {
            gate->started.release();
            gate->open.acquire();
        });
    const bool all = gate->started.tryAcquire(count, 10000);
    gate->open.release(count);
    return all;
}
