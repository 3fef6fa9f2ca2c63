#ifndef FILMTABLEKERNELS_H
#define FILMTABLEKERNELS_H

#include "filmconstants.h"

#include <cstdint>

// The fast run's row kernels of the colour table and of the grain. Every kernel gives the bytes
// of the reference lookup and overlay exactly; the dispatching ones use the widest instruction
// set that film_simd() allows.

// The combined colour table in the forms the kernels read.
struct FilmPackedTable
{
    // Per cell (named by its lowest node) and output channel, the outputs at the cell's
    // eight corners as bytes, blue varying fastest, then green, then red: one load fetches
    // everything a pixel of that cell needs of the channel.
    uint64_t cube[FILM_LUT_PLANE][3];
    // The table as it came: the portable kernel looks pixels up in it as the reference run does.
    unsigned char planes[FILM_LUT_BYTES];
};

void film_pack_table(const unsigned char *table, FilmPackedTable *packed);

// Applies the table to `width` pixels of `source`, writing them to `target` (which may be
// `source` itself).
void film_apply_packed_row(const FilmPackedTable *packed, const unsigned char *source,
                           unsigned char *target, int width);

// The portable kernel, and the AVX2 and AVX-512 kernels, which return false where the build
// lacks them (they must only be called where the processor has them); exposed so that tests
// can compare them.
void film_apply_packed_row_portable(const FilmPackedTable *packed, const unsigned char *source,
                                    unsigned char *target, int width);
bool film_apply_packed_row_avx2(const FilmPackedTable *packed, const unsigned char *source,
                                unsigned char *target, int width);
bool film_apply_packed_row_avx512(const FilmPackedTable *packed, const unsigned char *source,
                                  unsigned char *target, int width);

// Grain, then (with a table) colour, of `width` pixels: source plus noise through the gains of
// each pixel's own colour, clamped, then through the table, to target (may be source). The
// gains are a grain table with at least one byte of padding after it.
void film_grain_row(const unsigned char *paddedGains, const int16_t *noise,
                    const FilmPackedTable *table, const unsigned char *source,
                    unsigned char *target, int width);
void film_grain_row_portable(const unsigned char *paddedGains, const int16_t *noise,
                             const FilmPackedTable *table, const unsigned char *source,
                             unsigned char *target, int width);
bool film_grain_row_avx2(const unsigned char *paddedGains, const int16_t *noise,
                         const FilmPackedTable *table, const unsigned char *source,
                         unsigned char *target, int width);
bool film_grain_row_avx512(const unsigned char *paddedGains, const int16_t *noise,
                           const FilmPackedTable *table, const unsigned char *source,
                           unsigned char *target, int width);

#endif // FILMTABLEKERNELS_H
