#ifndef PROGRESSGATE_H
#define PROGRESSGATE_H

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

// Holds every RAW read that reports a LibRaw progress stage (its first iteration) until the gate
// is opened, so that a test can act while LibRaw is known to be inside a development. Observes
// the RAW plug-in's progress reports from construction to destruction; both must happen while
// no read runs. A test opens the gate on every path before it waits for its reads.
class ProgressGate
{
public:
    explicit ProgressGate(int stage);
    ~ProgressGate();
    ProgressGate(const ProgressGate &) = delete;
    ProgressGate &operator=(const ProgressGate &) = delete;

    // Whether `reads` reads are held within a generous time, which only keeps a broken read from
    // hanging the test.
    bool waitForHeld(int reads);
    // Lets the held reads and every later one go on.
    void open();

    // How many reads were held.
    int heldReads() const;
    // The progress reports the held reads made once the gate was open. Reads that were not held
    // are left out: one that opens its file while the gate opens reports the opening's stages,
    // however promptly it stops after them.
    int reportsAfterOpening() const;

private:
    void observe(int reportedStage, int iteration);

    const int stage;
    mutable std::mutex mutex;
    std::condition_variable changed;
    int held = 0;
    bool opened = false;
    int reportsAfter = 0;
    std::set<std::thread::id> heldThreads;
};

#endif // PROGRESSGATE_H
