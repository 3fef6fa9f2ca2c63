#ifndef TARGETCLONES_H
#define TARGETCLONES_H

// Marks a loop written in plain C++ that the compiler also builds for AVX2, the version being
// chosen when the program loads. Only for integer code, where every version gives the same
// bytes. The sanitizer builds go without: the choice runs before the sanitizer's runtime is
// ready. GCC only: clang 14 names the dispatcher so that a call from another file does not
// link.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) \
    && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define CLONES_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define CLONES_FOR_AVX2
#endif

#endif // TARGETCLONES_H
