#ifndef FILMSTATE_H
#define FILMSTATE_H

// One selected table copied out of the store. `filled` is 1 only when the bytes hold a table
// copied for the current selection, so a selection whose copy could not be made (empty store,
// number out of range) is never applied.
struct FilmTableSlot
{
    unsigned char *bytes;
    int filled;
};

// Selections and tables of one film context. Created zero-filled on first need; every buffer
// is owned by the block and freed by film_release.
struct FilmState
{
    unsigned char *source; // height x stride bytes, rows bottom-up
    int width;
    int height;
    int stride;

    int filmType;
    int profile;
    int grain;
    int contrast;
    int saturation;
    int special;
    int grainIntensity;
    double grainSize;
    int strength; // percent of the look over the original; 100 without a blend

    FilmTableSlot profileTable;
    FilmTableSlot grainTable;
    FilmTableSlot contrastTable;
    FilmTableSlot saturationTable;
    FilmTableSlot specialTable;

    int combinedValid;
    unsigned char *combinedTable;
    unsigned char toneTable[256];
};

struct FilmContext
{
    unsigned char *output; // work buffer of height x stride bytes, reused by every run
    int width;
    int height;
    int stride;
    FilmState *state;
    // No source copy: each run takes its source from the destination it writes, in place.
    int inPlace;
};

#endif // FILMSTATE_H
