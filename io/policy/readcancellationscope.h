#ifndef READCANCELLATIONSCOPE_H
#define READCANCELLATIONSCOPE_H

#include <memory>
#include <utility>

class ReadCancellation;

// While it lives, the reads made on the thread that constructed it belong to its cancellation;
// a scope inside another restores the outer one when it ends. Must end on the thread that
// constructed it. The variable is inline so that the static libraries linked into one program
// share it: the thumbnail reader sets it, the RAW plug-in reads it.
class ReadCancellationScope
{
public:
    explicit ReadCancellationScope(std::shared_ptr<ReadCancellation> cancellation)
        : outer(std::exchange(threadCancellation, std::move(cancellation)))
    {
    }
    ~ReadCancellationScope() { threadCancellation = std::move(outer); }
    ReadCancellationScope(const ReadCancellationScope &) = delete;
    ReadCancellationScope &operator=(const ReadCancellationScope &) = delete;

    // The calling thread's cancellation; null outside every scope.
    static std::shared_ptr<ReadCancellation> current() { return threadCancellation; }

private:
    std::shared_ptr<ReadCancellation> outer;
    static inline thread_local std::shared_ptr<ReadCancellation> threadCancellation;
};

#endif // READCANCELLATIONSCOPE_H
