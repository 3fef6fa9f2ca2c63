// Writes a film data file of the real layout whose colour tables are the identity and whose
// grain gains are constant, so that everything runs before real film looks exist.

#include "filmconstants.h"

#include <cstdio>
#include <vector>

namespace {

constexpr unsigned char PLACEHOLDER_GRAIN_GAIN = 128;

void writeIdentityTable(unsigned char *table)
{
    for (int k = 0; k < FILM_LUT_NODES; ++k)
        for (int j = 0; j < FILM_LUT_NODES; ++j)
            for (int i = 0; i < FILM_LUT_NODES; ++i) {
                const int node = i * FILM_LUT_STEP_BLUE + j * FILM_LUT_STEP_GREEN
                    + k * FILM_LUT_STEP_RED;
                const int coordinate[3] = { i, j, k };
                for (int p = 0; p < 3; ++p) {
                    const int value = 16 * coordinate[p];
                    table[p * FILM_LUT_PLANE + node]
                        = static_cast<unsigned char>(value > 255 ? 255 : value);
                }
            }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    std::vector<unsigned char> bytes(FILM_STORE_BYTES, PLACEHOLDER_GRAIN_GAIN);
    for (int block = 0; block < FILM_COLOUR_TABLE_COUNT; ++block)
        writeIdentityTable(bytes.data() + size_t(block) * FILM_LUT_BYTES);

    FILE *file = fopen(argv[1], "wb");
    if (!file) {
        perror(argv[1]);
        return 1;
    }
    const bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (fclose(file) != 0 || !written) {
        perror(argv[1]);
        return 1;
    }
    return 0;
}
