#ifndef FILMRUN_H
#define FILMRUN_H

#include "filmnoiseplan.h"
#include "filmstate.h"
#include "filmtablekernels.h"

// The fast film run: the same bytes as film_process, produced row by row in one pass. Each
// row of the source copy gets its grain row, goes through the packed colour table and lands
// straight in its flipped place in the destination; no whole noise field and no work buffer.
// Any rows may be run by any of several threads at once, each with a scratch of its own.

// What one thread writes while it runs rows.
struct FilmRunScratch
{
    FilmNoiseRows noiseRows;
    int16_t *noise; // one noise row
    unsigned char *original; // in place with a blend: the row as it was, before the look
};

struct FilmRunPlan
{
    const FilmContext *ctx;
    unsigned char *destination; // also the source of an in-place context
    int hasGrain;
    FilmNoisePlan noise;
    unsigned char *gains; // the grain table, padded for the wide reads of the fast kernels
    int hasTable;
    FilmPackedTable *table;
    int blends; // a strength below 100
    int blendWeight; // the look's weight in 1/256
    int scratchCount;
    FilmRunScratch *scratch;
};

// Does the run's serial work: tone table, composition, every random draw and every
// allocation (a scratch for each of `threadCount` threads), so that running rows cannot fail.
// Returns 0; -1 without a source or for a destination of another geometry; -2 when memory is
// short (nothing is written then).
int film_run_prepare(FilmContext *ctx, unsigned char *destination, int width, int height,
                     int stride, int threadCount, FilmRunPlan *plan);

// Rows begin..end-1 with scratch `scratch` (0..scratchCount-1): a thread that owns that scratch
// may run any rows, in any order, as long as no two threads run the same row.
void film_run_rows(const FilmRunPlan *plan, int scratch, int begin, int end);

// The picture's rows top..top+count-1 (counted from its top) of an in-place run, held at `rows`
// instead of in the destination: the first at `rows`, each a stride after the one above it. For
// a picture that passes through a smaller buffer a band at a time; the rules of film_run_rows
// apply.
void film_run_picture_rows(const FilmRunPlan *plan, int scratch, int top, int count,
                           unsigned char *rows);

void film_run_release(FilmRunPlan *plan);

#endif // FILMRUN_H
