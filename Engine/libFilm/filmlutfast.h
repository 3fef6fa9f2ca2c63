#ifndef FILMLUTFAST_H
#define FILMLUTFAST_H

#include "filmconstants.h"

#include <cstdint>

// The combined colour table in the forms the fast row kernels read; the kernels give the bytes
// of the trilinear lookup exactly.
struct FilmPackedTable
{
    // Per cell (named by its lowest node) and output channel, the outputs at the cell's
    // eight corners as bytes, blue varying fastest, then green, then red: one load fetches
    // everything a pixel of that cell needs of the channel.
    uint64_t cube[FILM_LUT_PLANE][3];
    // The table as it came: the plain kernel looks pixels up in it as the reference run does.
    unsigned char planes[FILM_LUT_BYTES];
};

void film_pack_table(const unsigned char *table, FilmPackedTable *packed);

// Applies the table to `width` pixels of `source`, writing them to `target` (which may be
// `source` itself). Chooses the widest instruction set the processor has.
void film_apply_packed_row(const FilmPackedTable *packed, const unsigned char *source,
                           unsigned char *target, int width);

// The plain C++ kernel, and the AVX2 and AVX-512 kernels, which return false where the build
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

struct FilmZoomTap;

// The noise zoom along a row: samples 0..width-2 of `wide` from the crop row through their
// taps (the last sample is the caller's). The crop row must have one more 16-bit value after
// its last sample. False when the AVX2 build or processor is missing.
bool film_zoom_row_avx2(const FilmZoomTap *taps, const int16_t *crop, int16_t *wide, int width);

// The column pass of the noise zoom: out = (sum of weight k x row k) >> 10 over `samples`
// samples of four rows. False when the build lacks the kernel.
bool film_combine_rows_avx2(const int16_t *const *taps, const int *weights, int samples,
                            int16_t *out);
bool film_combine_rows_avx512(const int16_t *const *taps, const int *weights, int samples,
                              int16_t *out);

// The noise zoom along a row, prepared once per run for the AVX-512 kernel. The row's values
// (three per sample) go in blocks of 16; all taps of a block lie in a window of 32 values of
// the crop row, starting at the block's first tap. For each value of a block: the places of
// its taps 0 and 1 in the window and their weights, interleaved for a multiply-add, then the
// same for taps 2 and 3.
constexpr int FILM_ZOOM_BLOCK_VALUES = 16;
constexpr int FILM_ZOOM_WINDOW_VALUES = 32;

struct FilmZoomBlock
{
    int16_t place01[2 * FILM_ZOOM_BLOCK_VALUES];
    int16_t place23[2 * FILM_ZOOM_BLOCK_VALUES];
    int16_t weight01[2 * FILM_ZOOM_BLOCK_VALUES];
    int16_t weight23[2 * FILM_ZOOM_BLOCK_VALUES];
    int windowStart; // the window's first value in the crop row
};

int film_zoom_block_count(int width);
// Fills the blocks of a row of `width` samples. Returns false when some block's taps do not
// fit one window (a zoom below 1), in which case the kernel cannot be used.
bool film_zoom_blocks(const FilmZoomTap *taps, int width, FilmZoomBlock *blocks);
// All 3 x width values of `wide` from the crop row, which must have FILM_ZOOM_WINDOW_VALUES
// readable values after its last sample. False when the build lacks the kernel.
bool film_zoom_row_avx512(const FilmZoomBlock *blocks, const int16_t *crop, int16_t *wide,
                          int width);

// Loops written in plain C++ that the compiler also builds for AVX2, the version being chosen
// when the program loads. They are integer code: every version gives the same bytes. The
// sanitizer builds go without: the choice runs before the sanitizer's runtime is ready.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__) \
    && !defined(__SANITIZE_THREAD__)
#define FILM_CLONES_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define FILM_CLONES_FOR_AVX2
#endif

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

// The instruction sets of the kernels, narrowest first.
enum FilmSimd
{
    FILM_SIMD_PORTABLE,
    FILM_SIMD_AVX2,
    FILM_SIMD_AVX512, // with BW, VL and VBMI
};

// The widest set that both this build and the processor have.
FilmSimd film_simd_available();
// The set the kernels use: the widest available unless lowered (tests compare them all).
FilmSimd film_simd();
void film_set_simd(FilmSimd widest);
const char *film_simd_name(FilmSimd simd); // "AVX-512", "AVX2", "portable"
bool film_avx512_built();

#endif // FILMLUTFAST_H
