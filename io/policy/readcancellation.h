#ifndef READCANCELLATION_H
#define READCANCELLATION_H

#include "readcancellationscope.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

// Lets the owner of a picture read abandon it from any thread: the window that closes while
// thumbnails are read, the user who gives up waiting for a picture. Readers look at it between
// their steps; a decoder that spends seconds inside one call registers a hook for as long as
// that call runs, so that cancel() reaches into it at once. Shared through std::shared_ptr
// between the owner and the reads; readers deep in a decoding library, such as an image plug-in
// behind QImageReader, have no parameter to be handed it through and find their thread's with
// ReadCancellationScope::current().
class ReadCancellation
{
public:
    ReadCancellation() = default;
    ReadCancellation(const ReadCancellation &) = delete;
    ReadCancellation &operator=(const ReadCancellation &) = delete;

    // Any thread, any number of times; the hooks run once, on the thread of the first call.
    void cancel()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (cancelled.exchange(true))
            return;
        for (const auto &hook : hooks)
            hook.second();
    }

    bool isCancelled() const { return cancelled; }

    // The hook runs once if the read is cancelled while it is registered, and at once, on the
    // calling thread, if it already is. Hooks run under the cancellation's lock: they must be
    // short and must not call back into it. Returns the id for removeHook().
    int addHook(std::function<void()> hook)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const int id = nextHookId++;
        if (cancelled)
            hook();
        else
            hooks.emplace(id, std::move(hook));
        return id;
    }

    // When it returns, the hook is neither running nor going to run: what it reaches into may
    // be destroyed. An unknown id is ignored.
    void removeHook(int id)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        hooks.erase(id);
    }

private:
    std::mutex mutex;
    std::atomic<bool> cancelled { false };
    std::map<int, std::function<void()>> hooks;
    int nextHookId = 0;
};

#endif // READCANCELLATION_H
