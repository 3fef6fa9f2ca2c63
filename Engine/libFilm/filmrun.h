#ifndef FILMRUN_H
#define FILMRUN_H

#include "filmlutfast.h"
#include "filmnoiseplan.h"
#include "filmstate.h"

// The fast film run: the same bytes as film_process, produced row by row in one pass. Each
// row of the source copy gets its grain row, goes through the packed colour table and lands
// straight in its flipped place in the destination; no whole noise field and no work buffer.
// The rows are split into bands that separate threads may run at once.

struct FilmRunBand
{
    FilmNoiseRows noiseRows;
    int16_t *noise; // one noise row
};

struct FilmRunPlan
{
    const FilmContext *ctx;
    unsigned char *destination;
    int hasGrain;
    FilmNoisePlan noise;
    unsigned char *gains; // the grain table, padded for the wide reads of the fast kernels
    int hasTable;
    FilmPackedTable *table;
    int bandCount;
    FilmRunBand *bands;
};

// Does the run's serial work: tone table, composition, every random draw and every
// allocation, so that the bands cannot fail. Returns 0; -1 without a source or for a
// destination of another geometry; -2 when memory is short (nothing is written then).
int film_run_prepare(FilmContext *ctx, unsigned char *destination, int width, int height,
                     int stride, int bandCount, FilmRunPlan *plan);

// Rows of band `band` (0..bandCount-1); bands touch disjoint rows of the destination.
void film_run_band(const FilmRunPlan *plan, int band);

// Rows begin..end-1 with the scratch buffers of band `band`: a thread that owns band's
// scratch may run any rows, in any order, as long as no two threads run the same row.
void film_run_rows(const FilmRunPlan *plan, int band, int begin, int end);

void film_run_release(FilmRunPlan *plan);

// The whole run on the calling thread, as one band.
int film_run(FilmContext *ctx, unsigned char *destination, int width, int height, int stride);

#endif // FILMRUN_H
