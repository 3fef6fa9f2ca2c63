/*
 * Keeps helper processes for the reader threads under one mutex: take() lends an idle helper or
 * starts a new one while running is below most, and giveBack() keeps a usable helper idle or ends
 * it and frees its slot. running counts every started helper not yet ended, idle or lent.
 */
#include "rawhelperpool.h"

#include "rawhelperprocess.h"

#include <QThread>

#include <algorithm>

RawHelperPool &RawHelperPool::instance()
{
    static RawHelperPool pool;
    return pool;
}

RawHelperPool::RawHelperPool() : most(std::max(2, QThread::idealThreadCount())) { }

RawHelperPool::~RawHelperPool() = default;

std::unique_ptr<RawHelperProcess> RawHelperPool::take(const RawHelperProcess *preferred,
                                                      QString *failure)
{
    std::unique_lock<std::mutex> lock(mutex);
    freed.wait(lock, [this] { return !idle.empty() || running < most; });
    if (!idle.empty()) {
        auto chosen = std::find_if(idle.begin(), idle.end(), [preferred](const auto &helper) {
            return helper.get() == preferred;
        });
        // Without the preferred one, the most recently returned helper is taken, since giveBack()
        // pushes to the back.
        if (chosen == idle.end())
            chosen = idle.end() - 1;
        std::unique_ptr<RawHelperProcess> helper = std::move(*chosen);
        idle.erase(chosen);
        return helper;
    }
    // The slot is reserved before unlocking, so starting a program holds up no other reader; a
    // failed start hands the slot back below.
    ++running;
    lock.unlock();
    std::unique_ptr<RawHelperProcess> helper = RawHelperProcess::start(failure);
    if (!helper) {
        const std::lock_guard<std::mutex> relock(mutex);
        --running;
        freed.notify_one();
    }
    return helper;
}

void RawHelperPool::giveBack(std::unique_ptr<RawHelperProcess> helper)
{
    if (!helper)
        return;
    if (helper->isUsable()) {
        const std::lock_guard<std::mutex> lock(mutex);
        idle.push_back(std::move(helper));
        freed.notify_one();
        return;
    }
    // Reaped outside the lock: the helper may take a moment to end.
    helper.reset();
    const std::lock_guard<std::mutex> lock(mutex);
    --running;
    freed.notify_one();
}
