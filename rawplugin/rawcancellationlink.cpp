#include "rawcancellationlink.h"

#include "readcancellation.h"

#include <libraw/libraw.h>

namespace {

RawCancellationLink::ProgressObserver &progressObserver()
{
    static RawCancellationLink::ProgressObserver observer;
    return observer;
}

// LibRaw throws its cancellation exception when the answer is not zero.
int answerProgress(void *link, LibRaw_progress stage, int iteration, int)
{
    const bool stop = static_cast<const RawCancellationLink *>(link)->cancelled();
    if (const RawCancellationLink::ProgressObserver &observer = progressObserver())
        observer(int(stage), iteration);
    return stop ? 1 : 0;
}

} // namespace

RawCancellationLink::RawCancellationLink(LibRaw *processor)
    : processor(processor), cancellation(ReadCancellationScope::current())
{
    // LibRaw leaves its flag set when it was raised outside a loop that checks it; no hook of
    // an earlier link can raise it any more, and this read's hook raises it again at once if
    // the read is already cancelled.
    processor->clearCancelFlag();
    processor->set_progress_handler(&answerProgress, this);
    if (cancellation)
        hook = cancellation->addHook([processor] { processor->setCancelFlag(); });
}

RawCancellationLink::~RawCancellationLink()
{
    if (cancellation)
        cancellation->removeHook(hook);
    processor->set_progress_handler(nullptr, nullptr);
}

bool RawCancellationLink::cancelled() const
{
    return cancellation && cancellation->isCancelled();
}

bool RawCancellationLink::currentReadCancelled()
{
    const std::shared_ptr<ReadCancellation> current = ReadCancellationScope::current();
    return current && current->isCancelled();
}

void RawCancellationLink::observeProgress(ProgressObserver observer)
{
    progressObserver() = std::move(observer);
}
