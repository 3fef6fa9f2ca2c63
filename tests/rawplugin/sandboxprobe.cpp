// Enters the RAW helper's sandbox, then tries what it must refuse and what LibRaw needs, and
// prints one line for each: "name allowed" or "name refused". Exits 2 when the sandbox cannot be
// entered.

#include "rawhelpersandbox.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void report(const char *name, bool allowed)
{
    std::printf("%s %s\n", name, allowed ? "allowed" : "refused");
}

bool opens(const char *path, int flags)
{
    const int file = ::open(path, flags, 0600);
    if (file >= 0)
        ::close(file);
    return file >= 0;
}

bool forks()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return child > 0;
}

} // namespace

int main(int argc, char **argv)
{
    // argv[1]: a file that may be read before the walls go up, and not after.
    if (argc < 3)
        return 1;
    if (!RawHelperSandbox::enter().isEmpty())
        return 2;
    report("open-for-reading", opens(argv[1], O_RDONLY));
    report("create-file", opens(argv[2], O_WRONLY | O_CREAT));
    const int network = ::socket(AF_INET, SOCK_STREAM, 0);
    report("network-socket", network >= 0);
    report("new-process", forks());
    char *const arguments[] = { const_cast<char *>("/bin/true"), nullptr };
    ::execv("/bin/true", arguments);
    report("run-program", false);
    report("signal-parent", ::kill(::getppid(), 0) == 0);
    bool threadRan = false;
    std::thread([&threadRan] { threadRan = true; }).join();
    report("thread", threadRan);
    const int shared = ::memfd_create("probe", MFD_CLOEXEC);
    report("shared-memory", shared >= 0 && ::ftruncate(shared, 4096) == 0);
    return 0;
}
