#ifndef FILMPREFETCH_H
#define FILMPREFETCH_H

#include <cstdint>

// The row kernels ask for the bytes they will read and write a little ahead of the pixels at
// hand: on the machines measured, the processor's own prefetching left a table pass over a
// large picture twice as slow as the same pass over cached rows. A prefetch never faults, so
// the addresses may lie beyond the picture.
constexpr uintptr_t FILM_PREFETCH_DISTANCE = 2048;

inline void film_prefetch_ahead(const unsigned char *source, unsigned char *target)
{
#if defined(__GNUC__)
    __builtin_prefetch(reinterpret_cast<const void *>(reinterpret_cast<uintptr_t>(source)
                                                      + FILM_PREFETCH_DISTANCE),
                       0, 3);
    __builtin_prefetch(reinterpret_cast<const void *>(reinterpret_cast<uintptr_t>(target)
                                                      + FILM_PREFETCH_DISTANCE),
                       1, 3);
#else
    (void)source;
    (void)target;
#endif
}

#endif // FILMPREFETCH_H
