#ifndef RAWCANCELLATIONLINK_H
#define RAWCANCELLATIONLINK_H

#include <functional>
#include <memory>

class LibRaw;
class ReadCancellation;

// Ties a LibRaw processor to the calling thread's read cancellation while the processor works
// for a read, for as long as the link lives. LibRaw stops in two ways: its progress reports,
// made between stages, are answered with "stop"; and, since one stage can take a second,
// cancel() also raises LibRaw's cancel flag, which the sensor decoding checks as it goes.
// (LibRaw 0.20's development does not check the flag: there the next progress report stops it,
// and the step before its first report, a few hundred milliseconds for 24 megapixels, runs to
// its end.) Either way the LibRaw call returns LIBRAW_CANCELLED_BY_CALLBACK after LibRaw has
// recycled the processor, so the processor must be opened again before it can serve another
// read.
//
// The link must end before the processor is destroyed: until it ends, cancel() may set the
// processor's flag from another thread.
class RawCancellationLink
{
public:
    explicit RawCancellationLink(LibRaw *processor);
    ~RawCancellationLink();
    RawCancellationLink(const RawCancellationLink &) = delete;
    RawCancellationLink &operator=(const RawCancellationLink &) = delete;

    // Whether the read has been cancelled, before the link or since.
    bool cancelled() const;
    // Whether the calling thread's read has been cancelled; false outside a cancellable read.
    static bool currentReadCancelled();

    // For tests: called on the reading thread with each progress report LibRaw makes (its stage
    // and iteration), after the link has decided its answer and before LibRaw goes on. Lets a
    // test cancel from another thread while LibRaw is known to be inside a stage. Set only while
    // no read runs.
    using ProgressObserver = std::function<void(int stage, int iteration)>;
    static void observeProgress(ProgressObserver observer);

private:
    LibRaw *processor;
    std::shared_ptr<ReadCancellation> cancellation;
    int hook = -1;
};

#endif // RAWCANCELLATIONLINK_H
