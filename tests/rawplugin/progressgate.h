#ifndef PROGRESSGATE_H
#define PROGRESSGATE_H

#include <condition_variable>
#include <mutex>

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
    // The progress reports made, by any read, once the gate was open.
    int reportsAfterOpening() const;

private:
    void observe(int reportedStage, int iteration);

    const int stage;
    mutable std::mutex mutex;
    std::condition_variable changed;
    int held = 0;
    bool opened = false;
    int reportsAfter = 0;
};

#endif // PROGRESSGATE_H
