#ifndef FILMCONTEXT_H
#define FILMCONTEXT_H

#include "filmconstants.h"
#include "filmstate.h"

// The film context: a bottom-up copy of the source picture, the work buffer and the state
// block, and the run that applies the whole look. Results are 0, -1 when the state block is
// missing and cannot be created (or the geometry is unusable), -2 when a buffer cannot be
// allocated.

// Creates the state block, zero-filled with the default grain intensity and size, if missing.
FilmState *film_ensure_state(FilmContext *ctx);

// Picture-size factor of a picture whose longer side has `longerSide` pixels.
double film_size_factor(int longerSide, FilmSizeScale scale);

// Empties the context and stores a copy of the source, bottom-up unless keepOrder is non-zero.
// The grain size starts at the picture-size factor of the low scale.
int film_set_source(FilmContext *ctx, const unsigned char *pixels, int width, int height,
                    int stride, int keepOrder);

// Empties the context and takes the geometry of a picture that each run then changes in place:
// no copy is kept, a run reads its source from the destination it is given (in the row order
// film_set_source takes by default) and writes the result over it, the same bytes that a copy
// would have given. For one-shot callers that need the picture only once.
int film_set_source_in_place(FilmContext *ctx, int width, int height, int stride);

// Runs grain, tone table, composition and colour table on a fresh copy of the source, blends
// the look with the source for a strength below 100, and copies the result, in the source's row
// order, to `destination`, whose geometry must equal the source's. On failure the destination
// is not touched.
int film_process(FilmContext *ctx, unsigned char *destination, int width, int height, int stride);

// Frees everything the context holds and empties it; safe to call twice.
void film_release(FilmContext *ctx);

#endif // FILMCONTEXT_H
