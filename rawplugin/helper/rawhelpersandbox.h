#ifndef RAWHELPERSANDBOX_H
#define RAWHELPERSANDBOX_H

#include <QString>

// The walls around LibRaw in the helper process. Entered once, after everything the helper
// loads from disk is loaded, and for good:
// - address space held to RAW_HELPER_ADDRESS_SPACE_BYTES (not under the address sanitizer,
//   which reserves terabytes of it for its own bookkeeping);
// - a seccomp filter that lets the process compute, use memory, run LibRaw's threads, talk over
//   the socket it was given and hand pictures back in shared memory, and nothing else: opening
//   any file fails, and so does every call the filter does not name (new processes, programs,
//   sockets, signals to other processes among them). The list is in rawhelpersandbox.cpp.
class RawHelperSandbox
{
public:
    // Empty when the walls stand, else why they do not: the helper then serves nothing.
    static QString enter();
    // Gives the next file its processor time: past it the kernel ends the helper (SIGXCPU).
    static void allowProcessorTimeForOneFile();
};

#endif // RAWHELPERSANDBOX_H
