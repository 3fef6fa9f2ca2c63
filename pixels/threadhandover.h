#ifndef THREADHANDOVER_H
#define THREADHANDOVER_H

// Marks where an object passes from one thread to another through Qt: a runnable given to a
// QThreadPool, a queued signal, a pool drained with waitForDone(). Qt 5 orders these with its
// own futex-based mutexes, which the thread sanitizer cannot see in Debian's uninstrumented Qt,
// so without the marks it takes every such hand-over for a data race. Outside a thread-sanitizer
// build they are nothing.

#if defined(__SANITIZE_THREAD__)
#define TINTREEL_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TINTREEL_THREAD_SANITIZER 1
#endif
#endif

#ifdef TINTREEL_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

// Called by the thread that gives the object away, after its last write to it.
inline void handOver(const void *object)
{
#ifdef TINTREEL_THREAD_SANITIZER
    __tsan_release(const_cast<void *>(object));
#else
    (void)object;
#endif
}

// Called by the thread that receives the object, before its first use of it.
inline void takeOver(const void *object)
{
#ifdef TINTREEL_THREAD_SANITIZER
    __tsan_acquire(const_cast<void *>(object));
#else
    (void)object;
#endif
}

#endif // THREADHANDOVER_H
