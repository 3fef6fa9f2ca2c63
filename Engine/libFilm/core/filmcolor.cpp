/*
 * Manages a state block's colour tables. Each selector records a level and copies the matching
 * block out of the store into that kind's slot. film_compose then folds the filled slots into one
 * combined table: profile, then contrast and the tone table, then saturation and special. Each
 * step looks up every node of the table built so far in the next table, so the result applies both
 * in turn. film_apply_table runs pixels through the combined table by trilinear lookup, and
 * film_build_tone_table must run before film_compose for the tone map to be current.
 */
#include "filmcolor.h"

#include "filmconstants.h"
#include "filmstore.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

int ensureTableBuffer(FilmTableSlot *slot, size_t bytes)
{
    // The buffer is allocated once and then reused, so a new selection overwrites the old table in
    // place; `bytes` matters only on that first call.
    if (!slot->bytes) {
        slot->bytes = static_cast<unsigned char *>(calloc(1, bytes));
        if (!slot->bytes)
            return -2;
    }
    return 0;
}

// Records `level` and copies colour block firstBlock + level - 1 when 1 <= level <= count.
int selectColourTable(FilmState *state, FilmTableSlot *slot, int *recordedLevel, int level,
                      int firstBlock, int count)
{
    if (!state)
        return -1;
    // Allocation is checked before the level is recorded, so a failure keeps the previous level.
    if (ensureTableBuffer(slot, FILM_LUT_BYTES) != 0)
        return -2;
    *recordedLevel = level;
    // The slot counts as unfilled until a copy succeeds. Level 0, a level out of range or a block
    // the store cannot give still records the level but leaves nothing to compose.
    slot->filled = 0;
    if (level >= 1 && level <= count) {
        const unsigned char *block = film_store_colour_block(firstBlock + level - 1);
        if (block) {
            memcpy(slot->bytes, block, FILM_LUT_BYTES);
            slot->filled = 1;
        }
    }
    return 0;
}

double toneExponent(int contrastLevel)
{
    // Levels 1 to 3 pick their own exponent; level 4 and any other value take 1.8.
    switch (contrastLevel) {
    case 1:
        return 0.5555555555555556;
    case 2:
        return 0.7142857142857143;
    case 3:
        return 1.4;
    default:
        return 1.8;
    }
}

// Replaces `accumulated` by the table that applies it first and `next` second. When the
// private copy cannot be allocated the stage is skipped and `accumulated` stays as it was.
void composeOne(unsigned char *accumulated, const unsigned char *next)
{
    unsigned char *copy = static_cast<unsigned char *>(malloc(FILM_LUT_BYTES));
    if (!copy)
        return;
    memcpy(copy, accumulated, FILM_LUT_BYTES);
    // Node n holds a colour whose blue, green and red sit in the three planes at n; looking that
    // colour up in `next` gives the node's new colour.
    for (int n = 0; n < FILM_LUT_PLANE; ++n) {
        unsigned char out[3];
        film_lut_lookup(next, copy[n], copy[FILM_LUT_PLANE + n], copy[2 * FILM_LUT_PLANE + n], out);
        accumulated[n] = out[0];
        accumulated[FILM_LUT_PLANE + n] = out[1];
        accumulated[2 * FILM_LUT_PLANE + n] = out[2];
    }
    free(copy);
}

void mapThroughToneTable(unsigned char *table, const unsigned char tone[256])
{
    // Every byte of all three planes goes through the same 256-entry curve, so the tone acts per
    // channel on the table's outputs.
    for (int e = 0; e < FILM_LUT_BYTES; ++e)
        table[e] = tone[table[e]];
}

// Composes `slot` into the combined table, or starts the combined table with it.
void composeOrStart(FilmState *state, const FilmTableSlot &slot)
{
    if (!slot.filled)
        return;
    // The first filled slot is copied as it is; composing into the combined buffer while it is not
    // valid would start from stale contents.
    if (state->combinedValid) {
        composeOne(state->combinedTable, slot.bytes);
    } else {
        memcpy(state->combinedTable, slot.bytes, FILM_LUT_BYTES);
        state->combinedValid = 1;
    }
}

} // namespace

int film_select_film_type(FilmState *state, int type)
{
    if (!state)
        return -1;
    state->filmType = type;
    return 0;
}

int film_select_profile(FilmState *state, int number)
{
    // A member address may not be formed from a null state, even to be checked later.
    if (!state)
        return -1;
    return selectColourTable(state, &state->profileTable, &state->profile, number,
                             FILM_PROFILE_FIRST_BLOCK, FILM_PROFILE_COUNT);
}

int film_select_contrast(FilmState *state, int level)
{
    if (!state)
        return -1;
    return selectColourTable(state, &state->contrastTable, &state->contrast, level,
                             FILM_CONTRAST_FIRST_BLOCK, FILM_CONTRAST_COUNT);
}

int film_select_saturation(FilmState *state, int level)
{
    if (!state)
        return -1;
    return selectColourTable(state, &state->saturationTable, &state->saturation, level,
                             FILM_SATURATION_FIRST_BLOCK, FILM_SATURATION_COUNT);
}

int film_select_special(FilmState *state, int level)
{
    if (!state)
        return -1;
    return selectColourTable(state, &state->specialTable, &state->special, level,
                             FILM_SPECIAL_FIRST_BLOCK, FILM_SPECIAL_COUNT);
}

void film_lut_lookup(const unsigned char *table, int b, int g, int r, unsigned char out[3])
{
    const int fb = b & FILM_LUT_FRACTION_MASK;
    const int fg = g & FILM_LUT_FRACTION_MASK;
    const int fr = r & FILM_LUT_FRACTION_MASK;
    // Example: b = 200 is cell 12 with fraction 8, so blue weighs nodes 12 and 13 by 8/16 each.
    // Input 255 is cell 15 with fraction 15, whose upper node 16 is the last of 17, so no input
    // leaves the lattice.
    const int base = (b >> FILM_LUT_CELL_SHIFT) * FILM_LUT_STEP_BLUE
        + (g >> FILM_LUT_CELL_SHIFT) * FILM_LUT_STEP_GREEN
        + (r >> FILM_LUT_CELL_SHIFT) * FILM_LUT_STEP_RED;

    // Axis weights in sixteenths: lower corner 16 - f, upper corner f.
    const int wb[2] = { FILM_LUT_WEIGHT_ONE - fb, fb };
    const int wg[2] = { FILM_LUT_WEIGHT_ONE - fg, fg };
    const int wr[2] = { FILM_LUT_WEIGHT_ONE - fr, fr };

    int corner[8];
    int weight[8];
    int c = 0;
    for (int kr = 0; kr < 2; ++kr) {
        for (int kg = 0; kg < 2; ++kg) {
            for (int kb = 0; kb < 2; ++kb) {
                corner[c] = base + kb * FILM_LUT_STEP_BLUE + kg * FILM_LUT_STEP_GREEN
                    + kr * FILM_LUT_STEP_RED;
                // The eight weights sum to 16 x 16 x 16 = 4096. With all fractions 0 the lower
                // corner alone weighs 4096 and the result is that node exactly.
                weight[c] = wb[kb] * wg[kg] * wr[kr];
                ++c;
            }
        }
    }

    for (int p = 0; p < 3; ++p) {
        const unsigned char *plane = table + p * FILM_LUT_PLANE;
        int sum = 0;
        for (int k = 0; k < 8; ++k)
            sum += plane[corner[k]] * weight[k];
        // The sum is at most 255 x 4096, so the shift gives 0..255.
        out[p] = static_cast<unsigned char>(sum >> FILM_LUT_WEIGHT_SHIFT);
    }
}

void film_build_tone_table(FilmState *state)
{
    if (state->contrast == 0)
        return;
    const double exponent = toneExponent(state->contrast);
    // The slope makes the linear part meet the power curve at 0.018: slope x 0.018 equals 0.018 to
    // the exponent.
    const double slope = pow(0.018, exponent) / 0.018;
    // Entry 255 - i holds the curve mirrored through white; entry 0 (i = 255) is never written.
    for (int i = 0; i <= 254; ++i) {
        const double x = i / 255.0;
        const double y = x <= 0.018 ? slope * x : pow(x, exponent);
        int v = static_cast<int>(y * 255 + 0.5);
        if (v > 255)
            v = 255;
        // Example: i = 0 gives y = 0 and v = 0, so entry 255 holds 255.
        state->toneTable[255 - i] = static_cast<unsigned char>(255 - v);
    }
}

int film_compose(FilmState *state)
{
    // The combined buffer is kept across calls, and the valid flag is cleared so that every call
    // rebuilds it from the current selections.
    if (!state->combinedTable) {
        state->combinedTable = static_cast<unsigned char *>(malloc(FILM_LUT_BYTES));
        if (!state->combinedTable)
            return -2;
    }
    state->combinedValid = 0;

    // A selected profile needs a filled slot. Without one, contrast is taken up by the else branch
    // instead.
    if (state->profile != 0 && state->profileTable.filled) {
        composeOrStart(state, state->profileTable);
        if (state->contrast != 0 && state->contrastTable.filled) {
            composeOne(state->combinedTable, state->contrastTable.bytes);
            // The tone map follows only when both numbers are positive.
            if (state->profile > 0 && state->contrast > 0)
                mapThroughToneTable(state->combinedTable, state->toneTable);
        }
    } else if (state->contrast != 0) {
        composeOrStart(state, state->contrastTable);
    }
    if (state->saturation != 0)
        composeOrStart(state, state->saturationTable);
    if (state->special != 0)
        composeOrStart(state, state->specialTable);
    return 0;
}

void film_apply_table(const unsigned char *table, unsigned char *pixels, int width, int height,
                      int stride)
{
    for (int y = 0; y < height; ++y) {
        unsigned char *row = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            unsigned char *px = row + 3 * x;
            // Passing px as both colour and output works because the three components are passed
            // by value before out is written.
            film_lut_lookup(table, px[0], px[1], px[2], px);
        }
    }
}
