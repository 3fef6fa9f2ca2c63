/*
 * Reads that report the gate's stage at iteration zero block inside observe until open sets
 * opened; waitForHeld sleeps on the same condition variable until enough reads are held. The held
 * count, the set of held threads and the report count all sit under one mutex.
 */
#include "progressgate.h"

#include "rawcancellationlink.h"

#include <chrono>

namespace {

constexpr std::chrono::seconds HOLD_TIMEOUT(60);

} // namespace

ProgressGate::ProgressGate(int stage) : stage(stage)
{
    // Every progress report reaches observe on the reading thread, so a held read blocks that very
    // thread.
    RawCancellationLink::observeProgress(
        [this](int reportedStage, int iteration) { observe(reportedStage, iteration); });
}

ProgressGate::~ProgressGate()
{
    RawCancellationLink::observeProgress(nullptr);
}

bool ProgressGate::waitForHeld(int reads)
{
    std::unique_lock<std::mutex> lock(mutex);
    // Returns false when the timeout passes first; the predicate is rechecked on each wakeup.
    return changed.wait_for(lock, HOLD_TIMEOUT, [&] { return held >= reads; });
}

void ProgressGate::open()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        opened = true;
    }
    changed.notify_all();
}

int ProgressGate::heldReads() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return held;
}

int ProgressGate::reportsAfterOpening() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return reportsAfter;
}

void ProgressGate::observe(int reportedStage, int iteration)
{
    std::unique_lock<std::mutex> lock(mutex);
    if (opened) {
        if (heldThreads.count(std::this_thread::get_id()) != 0)
            ++reportsAfter;
        return;
    }
    if (reportedStage != stage || iteration != 0)
        return;
    ++held;
    heldThreads.insert(std::this_thread::get_id());
    // Wakes waitForHeld before blocking; the wait releases the mutex so that open and other reads
    // can run.
    changed.notify_all();
    changed.wait(lock, [this] { return opened; });
}
