#include "rawhelpersandbox.h"

#include "rawhelperlimits.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <sched.h>
#include <seccomp.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TINTREEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TINTREEL_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef TINTREEL_ADDRESS_SANITIZER
// The leak checker at exit starts a tracing process, which the sandbox forbids: a program that
// enters it is not checked for leaks (the tests check the same code outside it).
extern "C" const char *__lsan_default_options()
{
    return "detect_leaks=0";
}
#endif

namespace {

struct FilterFreer
{
    void operator()(scmp_filter_ctx filter) const { seccomp_release(filter); }
};

// What LibRaw, the C and C++ runtimes, OpenMP and Qt's JPEG decoding and scaling need once the
// program is loaded: memory, threads and their synchronisation (Qt's scaling runs on a thread
// pool whose threads wake each other through event descriptors and pipes), time, the given
// descriptors, shared memory for the picture handed back, and the way out (an abort signals the
// process itself).
const int ALLOWED_CALLS[] = {
    SCMP_SYS(read),
    SCMP_SYS(write),
    SCMP_SYS(readv),
    SCMP_SYS(writev),
    SCMP_SYS(pread64),
    SCMP_SYS(lseek),
    SCMP_SYS(close),
    SCMP_SYS(fstat),
    SCMP_SYS(newfstatat),
    SCMP_SYS(fcntl),
    SCMP_SYS(recvmsg),
    SCMP_SYS(sendmsg),
    SCMP_SYS(mmap),
    SCMP_SYS(munmap),
    SCMP_SYS(mremap),
    SCMP_SYS(mprotect),
    SCMP_SYS(madvise),
    SCMP_SYS(brk),
    SCMP_SYS(memfd_create),
    SCMP_SYS(ftruncate),
    SCMP_SYS(futex),
    SCMP_SYS(sched_yield),
    SCMP_SYS(sched_getaffinity),
    SCMP_SYS(set_robust_list),
    SCMP_SYS(rseq),
    SCMP_SYS(exit),
    SCMP_SYS(exit_group),
    SCMP_SYS(rt_sigaction),
    SCMP_SYS(rt_sigprocmask),
    SCMP_SYS(rt_sigreturn),
    SCMP_SYS(sigaltstack),
    SCMP_SYS(restart_syscall),
    SCMP_SYS(getpid),
    SCMP_SYS(gettid),
    SCMP_SYS(getrusage),
    SCMP_SYS(clock_gettime),
    SCMP_SYS(clock_nanosleep),
    SCMP_SYS(nanosleep),
    SCMP_SYS(getrandom),
    SCMP_SYS(sysinfo),
    SCMP_SYS(eventfd2),
    SCMP_SYS(pipe2),
    SCMP_SYS(poll),
    SCMP_SYS(ppoll),
};

bool addRules(scmp_filter_ctx filter)
{
    for (const int call : ALLOWED_CALLS) {
        if (seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0) != 0)
            return false;
    }
    const auto self = scmp_datum_t(::getpid());
    // New threads only, not new processes; glibc falls back from clone3 to clone.
    return seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(clone), 1,
                            SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD))
        == 0
        && seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) == 0
        // Signals to its own threads only (abort, and OpenMP's threads).
        && seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(tgkill), 1, SCMP_A0(SCMP_CMP_EQ, self))
        == 0
        // Its own processor time limit, for each file.
        && seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(prlimit64), 2, SCMP_A0(SCMP_CMP_EQ, 0),
                            SCMP_A1(SCMP_CMP_EQ, RLIMIT_CPU))
        == 0
        // Files come as descriptors: opening one by name fails as a missing permission would.
        && seccomp_rule_add(filter, SCMP_ACT_ERRNO(EACCES), SCMP_SYS(openat), 0) == 0
        && seccomp_rule_add(filter, SCMP_ACT_ERRNO(EACCES), SCMP_SYS(open), 0) == 0;
}

QString limitAddressSpace()
{
#ifndef TINTREEL_ADDRESS_SANITIZER
    const rlimit limit { rlim_t(RAW_HELPER_ADDRESS_SPACE_BYTES),
                         rlim_t(RAW_HELPER_ADDRESS_SPACE_BYTES) };
    rlimit current {};
    // A lower limit inherited from the program that started it stays.
    if (::getrlimit(RLIMIT_AS, &current) == 0 && current.rlim_max != RLIM_INFINITY
        && current.rlim_max < limit.rlim_max)
        return QString();
    if (::setrlimit(RLIMIT_AS, &limit) != 0)
        return QStringLiteral("address space limit: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
#endif
    return QString();
}

} // namespace

QString RawHelperSandbox::enter()
{
    const QString limited = limitAddressSpace();
    if (!limited.isEmpty())
        return limited;
    const std::unique_ptr<void, FilterFreer> filter(seccomp_init(SCMP_ACT_ERRNO(EPERM)));
    if (!filter || !addRules(filter.get()))
        return QStringLiteral("the system call filter cannot be built");
    const int loaded = seccomp_load(filter.get());
    if (loaded != 0)
        return QStringLiteral("the system call filter cannot be loaded: %1")
            .arg(QString::fromLocal8Bit(std::strerror(-loaded)));
    return QString();
}

void RawHelperSandbox::allowProcessorTimeForOneFile()
{
    rusage used {};
    rlimit limit {};
    if (::getrusage(RUSAGE_SELF, &used) != 0 || ::getrlimit(RLIMIT_CPU, &limit) != 0)
        return;
    // Only the soft limit moves: a process may not raise its hard limit again.
    const rlim_t spent = rlim_t(used.ru_utime.tv_sec + used.ru_stime.tv_sec);
    limit.rlim_cur = spent + RAW_HELPER_CPU_SECONDS_PER_FILE;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_cur > limit.rlim_max)
        limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_CPU, &limit);
}
