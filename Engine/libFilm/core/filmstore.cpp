/*
 * Holds the process's one heap copy of the film data file. film_store_set replaces it with a fresh
 * copy of exactly FILM_STORE_BYTES and film_store_clear frees it. The block accessors return
 * pointers into it at fixed offsets, so those pointers last only until the next set or clear.
 */
#include "filmstore.h"

#include "filmconstants.h"

#include <cstdlib>
#include <cstring>

namespace {
unsigned char *storeBase = nullptr;
}

int film_store_set(const unsigned char *bytes, size_t size)
{
    if (size != FILM_STORE_BYTES || !bytes)
        return -1;
    unsigned char *copy = static_cast<unsigned char *>(malloc(FILM_STORE_BYTES));
    // On failure the old copy is dropped too, leaving the store empty rather than holding a file
    // the caller meant to replace.
    if (!copy) {
        film_store_clear();
        return -2;
    }
    memcpy(copy, bytes, FILM_STORE_BYTES);
    // The old copy is freed only after the new one is complete.
    free(storeBase);
    storeBase = copy;
    return 0;
}

const unsigned char *film_store_base()
{
    return storeBase;
}

void film_store_clear()
{
    free(storeBase);
    storeBase = nullptr;
}

const unsigned char *film_store_colour_block(int block)
{
    if (!storeBase)
        return nullptr;
    return storeBase + size_t(block) * FILM_LUT_BYTES;
}

const unsigned char *film_store_grain_table(int number)
{
    if (!storeBase)
        return nullptr;
    // Grain tables sit back to back after the colour blocks; grain 1 starts at
    // FILM_GRAIN_AREA_OFFSET.
    return storeBase + FILM_GRAIN_AREA_OFFSET + size_t(number - 1) * FILM_GRAIN_BYTES;
}
