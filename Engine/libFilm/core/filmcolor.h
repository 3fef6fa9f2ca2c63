#ifndef FILMCOLOR_H
#define FILMCOLOR_H

#include "filmstate.h"

// Colour tables: selection out of the store, the tone table, composition into one table and
// its trilinear application. Selectors return 0, -1 without a state block, -2 when a table
// buffer cannot be allocated (the selection is then left as it was).

int film_select_film_type(FilmState *state, int type);
int film_select_profile(FilmState *state, int number);
int film_select_contrast(FilmState *state, int level);
int film_select_saturation(FilmState *state, int level);
int film_select_special(FilmState *state, int level);

// Trilinear lookup of the colour (b, g, r) in `table`; writes blue, green, red to out[0..2].
void film_lut_lookup(const unsigned char *table, int b, int g, int r, unsigned char out[3]);

// Fills the tone table for the selected contrast level; level 0 leaves it as it is.
void film_build_tone_table(FilmState *state);

// Rebuilds the combined table from the selections: profile, contrast, tone, saturation,
// special. Returns -2 when the combined table cannot be allocated.
int film_compose(FilmState *state);

// Applies a colour table to `height` rows of `width` BGR pixels in place. Row padding is
// not touched.
void film_apply_table(const unsigned char *table, unsigned char *pixels, int width, int height,
                      int stride);

#endif // FILMCOLOR_H
