#ifndef FILMSTRENGTH_H
#define FILMSTRENGTH_H

#include "filmstate.h"

// The look's strength: the finished look blended with the original picture, per byte, in
// integers. 100 leaves the look as it is (no blend is made), 0 gives the original back.

constexpr int FILM_STRENGTH_FULL = 100;
// The blend's weights are in 1/256: the film's weight, w, and the original's, 256 - w.
constexpr int FILM_STRENGTH_WEIGHT_SHIFT = 8;
constexpr int FILM_STRENGTH_WEIGHT_ONE = 1 << FILM_STRENGTH_WEIGHT_SHIFT;

// Records a strength of 0..100; -1 without a state block or for a strength out of range (the
// strength is then left as it was).
int film_set_strength(FilmState *state, int strength);

// Whether the run blends: a strength below 100.
int film_strength_blends(const FilmState *state);

// The film's weight in 1/256 for a strength in percent, rounded to the nearest.
int film_strength_weight(int strength);

// The first `bytes` bytes of `row` (the look) blended with `original`:
// row[i] = (row[i] * weight + original[i] * (256 - weight) + 128) >> 8.
void film_blend_row(unsigned char *row, const unsigned char *original, int bytes, int weight);

#endif // FILMSTRENGTH_H
