/*
 * Builds a film data file as a byte vector filled with 128 and writes an identity colour table
 * into each of the FILM_COLOUR_TABLE_COUNT blocks. A test can then replace blocks or grain gains
 * before install hands the bytes to film_store_set.
 */
#include "syntheticstore.h"

#include "filmconstants.h"
#include "filmstore.h"

namespace {
constexpr int CONSTANT_GAIN = 128;
}

SyntheticStore::SyntheticStore() : bytes(FILM_STORE_BYTES, CONSTANT_GAIN)
{
    for (int block = 0; block < FILM_COLOUR_TABLE_COUNT; ++block)
        setColourBlock(block, identity);
}

void SyntheticStore::setColourBlock(int block, const ColourFunction &function)
{
    fillColourTable(colourBlock(block), function);
}

unsigned char *SyntheticStore::colourBlock(int block)
{
    // Blocks lie FILM_LUT_BYTES apart from the start, so block must be below
    // FILM_COLOUR_TABLE_COUNT.
    return bytes.data() + size_t(block) * FILM_LUT_BYTES;
}

void SyntheticStore::setGrainGains(int number, int blueGain, int greenGain, int redGain)
{
    // Grain tables are numbered from 1, and each cell holds blue, green and red in that order.
    unsigned char *table = bytes.data() + FILM_GRAIN_AREA_OFFSET
        + size_t(number - 1) * FILM_GRAIN_BYTES;
    for (int cell = 0; cell < FILM_GRAIN_CELLS; ++cell) {
        table[3 * cell] = static_cast<unsigned char>(blueGain);
        table[3 * cell + 1] = static_cast<unsigned char>(greenGain);
        table[3 * cell + 2] = static_cast<unsigned char>(redGain);
    }
}

void SyntheticStore::install() const
{
    film_store_set(bytes.data(), bytes.size());
}

void SyntheticStore::fillColourTable(unsigned char *table, const ColourFunction &function)
{
    // Node c stands for the value 16c capped at 255, so node 15 is 240 and node 16 is 255.
    auto nodeValue = [](int c) { return c * 16 > 255 ? 255 : c * 16; };
    for (int k = 0; k < FILM_LUT_NODES; ++k)
        for (int j = 0; j < FILM_LUT_NODES; ++j)
            for (int i = 0; i < FILM_LUT_NODES; ++i) {
                int out[3];
                function(nodeValue(i), nodeValue(j), nodeValue(k), out);
                // i (blue) varies fastest, then j, then k. Each output channel p has its own plane
                // of FILM_LUT_PLANE bytes.
                const int node = i + FILM_LUT_NODES * j + FILM_LUT_NODES * FILM_LUT_NODES * k;
                for (int p = 0; p < 3; ++p)
                    table[p * FILM_LUT_PLANE + node] = static_cast<unsigned char>(out[p]);
            }
}

void SyntheticStore::identity(int b, int g, int r, int out[3])
{
    out[0] = b;
    out[1] = g;
    out[2] = r;
}
