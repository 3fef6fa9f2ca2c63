/*
 * Prepares the AVX-512 row pass: splits a row's 3 x width values into blocks and records, for each
 * value, where its four taps fall in the block's window of the crop row and their weights, paired
 * for film_zoom_row_avx512.
 */
#include "filmzoomkernels.h"

#include "filmgrain.h"

int film_zoom_block_count(int width)
{
    // Rounds up to whole blocks: width 10 gives 30 values, and (30 + 15) / 16 = 2 blocks, the
    // second holding 14 values.
    return (3 * width + FILM_ZOOM_BLOCK_VALUES - 1) / FILM_ZOOM_BLOCK_VALUES;
}

bool film_zoom_blocks(const FilmZoomTap *taps, int width, FilmZoomBlock *blocks)
{
    const int values = 3 * width;
    for (int b = 0; b < film_zoom_block_count(width); ++b) {
        FilmZoomBlock &block = blocks[b];
        block = FilmZoomBlock {};
        const int first = b * FILM_ZOOM_BLOCK_VALUES;
        // A block may begin mid-sample: value 16 is sample 5, channel 1. The window still starts
        // at channel 0 of that sample's first tap, and each place adds its channel.
        block.windowStart = 3 * taps[first / 3].tap[0];
        for (int i = 0; i < FILM_ZOOM_BLOCK_VALUES && first + i < values; ++i) {
            const FilmZoomTap &tap = taps[(first + i) / 3];
            const int channel = (first + i) % 3;
            int places[4];
            for (int k = 0; k < 4; ++k) {
                places[k] = 3 * tap.tap[k] + channel - block.windowStart;
                if (places[k] < 0 || places[k] >= FILM_ZOOM_WINDOW_VALUES)
                    return false;
            }
            block.place01[2 * i] = int16_t(places[0]);
            block.place01[2 * i + 1] = int16_t(places[1]);
            block.place23[2 * i] = int16_t(places[2]);
            block.place23[2 * i + 1] = int16_t(places[3]);
            block.weight01[2 * i] = int16_t(tap.weight[0]);
            block.weight01[2 * i + 1] = int16_t(tap.weight[1]);
            block.weight23[2 * i] = int16_t(tap.weight[2]);
            block.weight23[2 * i + 1] = int16_t(tap.weight[3]);
        }
    }
    return true;
}
