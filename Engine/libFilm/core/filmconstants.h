#ifndef FILMCONSTANTS_H
#define FILMCONSTANTS_H

#include <cstddef>

// Geometry of the film data file: 43 colour tables, then 23 grain response tables, no header.

// A colour table is a 17 x 17 x 17 lattice; node c stands for the input value 16 c.
constexpr int FILM_LUT_NODES = 17;
constexpr int FILM_LUT_PLANE = FILM_LUT_NODES * FILM_LUT_NODES * FILM_LUT_NODES; // 4913
constexpr int FILM_LUT_BYTES = 3 * FILM_LUT_PLANE; // 14739
// Node offsets of one step along each axis; blue varies fastest.
constexpr int FILM_LUT_STEP_BLUE = 1;
constexpr int FILM_LUT_STEP_GREEN = FILM_LUT_NODES;
constexpr int FILM_LUT_STEP_RED = FILM_LUT_NODES * FILM_LUT_NODES;
// 8-bit value v lies in cell v >> 4 with fraction v & 15, in sixteenths.
constexpr int FILM_LUT_CELL_SHIFT = 4;
constexpr int FILM_LUT_FRACTION_MASK = 15;
constexpr int FILM_LUT_WEIGHT_ONE = 16;
// Three axis weights in sixteenths multiply to a weight in 1/4096.
constexpr int FILM_LUT_WEIGHT_SHIFT = 12;

constexpr int FILM_GRAIN_CELLS = 4096;
constexpr int FILM_GRAIN_BYTES = 3 * FILM_GRAIN_CELLS; // 12288
// A grain gain g scales a noise sample n to (n * g) >> 8.
constexpr int FILM_GRAIN_GAIN_SHIFT = 8;

constexpr int FILM_PROFILE_COUNT = 28;
constexpr int FILM_CONTRAST_COUNT = 4;
constexpr int FILM_SATURATION_COUNT = 4;
constexpr int FILM_SPECIAL_COUNT = 7;
constexpr int FILM_GRAIN_COUNT = 23;
constexpr int FILM_COLOUR_TABLE_COUNT = FILM_PROFILE_COUNT + FILM_CONTRAST_COUNT
    + FILM_SATURATION_COUNT + FILM_SPECIAL_COUNT; // 43

// First block of each kind of colour table; kind number n (1-based) is block first + n - 1.
constexpr int FILM_PROFILE_FIRST_BLOCK = 0;
constexpr int FILM_CONTRAST_FIRST_BLOCK = 28;
constexpr int FILM_SATURATION_FIRST_BLOCK = 32;
constexpr int FILM_SPECIAL_FIRST_BLOCK = 36;

// A fresh state block's grain settings.
constexpr int FILM_DEFAULT_GRAIN_INTENSITY = 100;
constexpr double FILM_DEFAULT_GRAIN_SIZE = 1.0;

// Picture-size factors: 1.0 below `threshold` pixels on the longer side, then 0.1 more every
// `step` pixels, at most FILM_SIZE_FACTOR_MAX. The low scale is the grain size a picture starts
// with.
struct FilmSizeScale
{
    int threshold;
    int step;
};
constexpr FilmSizeScale FILM_SIZE_SCALE_LOW = { 1424, 64 };
constexpr FilmSizeScale FILM_SIZE_SCALE_HIGH = { 3200, 142 };
constexpr FilmSizeScale FILM_SIZE_SCALE_MID = { 1900, 86 };
constexpr double FILM_SIZE_FACTOR_MAX = 10.0;

constexpr size_t FILM_GRAIN_AREA_OFFSET = size_t(FILM_COLOUR_TABLE_COUNT)
    * FILM_LUT_BYTES; // 633777
constexpr size_t FILM_STORE_BYTES = FILM_GRAIN_AREA_OFFSET
    + size_t(FILM_GRAIN_COUNT) * FILM_GRAIN_BYTES; // 916401

#endif // FILMCONSTANTS_H
