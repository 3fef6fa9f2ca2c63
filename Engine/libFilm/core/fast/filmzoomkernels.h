#ifndef FILMZOOMKERNELS_H
#define FILMZOOMKERNELS_H

#include <cstdint>

struct FilmZoomTap;

// The wide kernels of the noise zoom. Each returns false where the build lacks it and must only
// be called where the processor has its instruction set; the portable passes live with the
// noise plan.

// The row pass: samples 0..width-2 of `wide` from the crop row through their taps (the last
// sample is the caller's). The crop row must have one more 16-bit value after its last sample.
bool film_zoom_row_avx2(const FilmZoomTap *taps, const int16_t *crop, int16_t *wide, int width);

// The column pass: out = (sum of weight k x row k) >> 10 over `samples` samples of four rows.
bool film_combine_rows_avx2(const int16_t *const *taps, const int *weights, int samples,
                            int16_t *out);
bool film_combine_rows_avx512(const int16_t *const *taps, const int *weights, int samples,
                              int16_t *out);

// The row pass prepared once per run for the AVX-512 kernel. The row's values (three per
// sample) go in blocks of 16; all taps of a block lie in a window of 32 values of the crop row,
// starting at the block's first tap. For each value of a block: the places of its taps 0 and 1
// in the window and their weights, interleaved for a multiply-add, then the same for taps 2
// and 3.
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
// readable values after its last sample.
bool film_zoom_row_avx512(const FilmZoomBlock *blocks, const int16_t *crop, int16_t *wide,
                          int width);

#endif // FILMZOOMKERNELS_H
