#ifndef FILMNOISEPLAN_H
#define FILMNOISEPLAN_H

#include "filmgrain.h"
#include "filmzoomkernels.h"

#include <cstddef>
#include <cstdint>

// The noise of one run, row by row, without the whole field in memory. All random draws of
// the run (the pool, the tiling steps, the zoom crop) are made up front, in the order of the
// whole-field path, so any row can then be produced by any thread and the rows equal the
// whole field's rows byte for byte.
struct FilmNoisePlan
{
    int width;
    int height;
    int16_t *pool; // FILM_NOISE_POOL_SAMPLES samples of three channels
    size_t *copyStarts; // where each pool copy starts in the tiled field, ascending
    int copyCount;
    int zoom; // 0 none, 1 linear, 2 cubic
    int cropWidth;
    int cropHeight;
    int cropX;
    int cropY;
    FilmZoomTap *rowTaps; // per output column
    FilmZoomTap *columnTaps; // per output row
    FilmZoomBlock *rowBlocks; // the row taps for the AVX-512 kernel, or null
};

// Draws everything for grain `number` on a width x height picture. Returns 0, or -2 when a
// buffer cannot be allocated (the plan is then empty).
int film_noise_plan_create(FilmNoisePlan *plan, int width, int height, int number, int intensity,
                           double size);
void film_noise_plan_release(FilmNoisePlan *plan);

// What one thread needs to produce rows: the zoomed rows of the crop it has made, kept while
// later output rows still read them.
struct FilmNoiseRows
{
    int slotCount;
    int *cropRow; // crop row held by each slot, -1 for none
    int16_t *wide; // slots x width x 3
    int16_t *crop; // one crop row, cropWidth x 3
};

int film_noise_rows_create(FilmNoiseRows *rows, const FilmNoisePlan *plan);
void film_noise_rows_release(FilmNoiseRows *rows);

// Writes noise row y (width x 3 samples) of the planned field.
void film_noise_row(const FilmNoisePlan *plan, FilmNoiseRows *rows, int y, int16_t *out);

#endif // FILMNOISEPLAN_H
