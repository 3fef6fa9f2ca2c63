/*
 * Decides which instruction set the fast kernels use. Detection runs once and gives the widest set
 * both build and processor have; a process-wide choice, readable from any thread, can lower it,
 * and film_simd() reports that choice or, when none is set, what is available.
 */
#include "filmsimd.h"

#include <atomic>

namespace {

std::atomic<int> simdChoice { -1 }; // -1 not decided yet, else a FilmSimd

FilmSimd detectSimd()
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    // The runtime's checks include the operating system's saving of the wide registers.
#if defined(FILM_AVX512_KERNELS_BUILT)
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
        && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi"))
        return FILM_SIMD_AVX512;
#endif
    if (__builtin_cpu_supports("avx2"))
        return FILM_SIMD_AVX2;
#endif
    return FILM_SIMD_PORTABLE;
}

} // namespace

FilmSimd film_simd_available()
{
    // The static local is set once, on the first call, even when several threads call at once.
    static const FilmSimd available = detectSimd();
    return available;
}

FilmSimd film_simd()
{
    const int choice = simdChoice.load(std::memory_order_relaxed);
    return choice < 0 ? film_simd_available() : FilmSimd(choice);
}

void film_set_simd(FilmSimd widest)
{
    // The request is clamped to what is available: asking for AVX-512 on a processor with only
    // AVX2 stores AVX2.
    simdChoice.store(widest < film_simd_available() ? widest : film_simd_available(),
                     std::memory_order_relaxed);
}

const char *film_simd_name(FilmSimd simd)
{
    switch (simd) {
    case FILM_SIMD_AVX512:
        return "AVX-512";
    case FILM_SIMD_AVX2:
        return "AVX2";
    case FILM_SIMD_PORTABLE:
        break;
    }
    return "portable";
}
