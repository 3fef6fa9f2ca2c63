/*
 * Packs the combined colour table for the row kernels and dispatches them. film_pack_table keeps
 * the three planes and adds, for each node, the eight corner values of its cell in each plane, one
 * per byte of a 64-bit word. Row application and grain rows try AVX-512, then AVX2, then a
 * portable loop, each narrower path taken when the wider one is not allowed or returns false.
 */
#include "filmtablekernels.h"

#include "filmcolor.h"
#include "filmgrain.h"
#include "filmsimd.h"

#include <cstring>

void film_pack_table(const unsigned char *table, FilmPackedTable *packed)
{
    memcpy(packed->planes, table, FILM_LUT_BYTES);
    // Node n splits into i along blue, j along green and k along red.
    for (int n = 0; n < FILM_LUT_PLANE; ++n) {
        // Nodes at the top of an axis start no cell; no lookup reads their cube.
        const int i = n % FILM_LUT_NODES, j = n / FILM_LUT_NODES % FILM_LUT_NODES,
                  k = n / FILM_LUT_STEP_RED;
        const bool startsCell = i < FILM_LUT_NODES - 1 && j < FILM_LUT_NODES - 1
            && k < FILM_LUT_NODES - 1;
        for (int p = 0; p < 3; ++p) {
            const unsigned char *plane = table + p * FILM_LUT_PLANE;
            uint64_t corners = 0;
            for (int corner = 0; startsCell && corner < 8; ++corner) {
                // Corner bits pick the neighbour: bit 0 one step along blue, bit 1 along green,
                // bit 2 along red, so corner 5 is the blue and red step.
                const int node = n + (corner & 1) * FILM_LUT_STEP_BLUE
                    + (corner >> 1 & 1) * FILM_LUT_STEP_GREEN + (corner >> 2) * FILM_LUT_STEP_RED;
                // Corner c fills byte c: corner 5's value goes to bits 40..47.
                corners |= uint64_t(plane[node]) << (8 * corner);
            }
            packed->cube[n][p] = corners;
        }
    }
}

void film_apply_packed_row_portable(const FilmPackedTable *packed, const unsigned char *source,
                                    unsigned char *target, int width)
{
    for (int x = 0; x < width; ++x)
        film_lut_lookup(packed->planes, source[3 * x], source[3 * x + 1], source[3 * x + 2],
                        target + 3 * x);
}

void film_apply_packed_row(const FilmPackedTable *packed, const unsigned char *source,
                           unsigned char *target, int width)
{
    const FilmSimd simd = film_simd();
    if (simd >= FILM_SIMD_AVX512 && film_apply_packed_row_avx512(packed, source, target, width))
        return;
    if (simd >= FILM_SIMD_AVX2 && film_apply_packed_row_avx2(packed, source, target, width))
        return;
    film_apply_packed_row_portable(packed, source, target, width);
}

void film_grain_row_portable(const unsigned char *paddedGains, const int16_t *noise,
                             const FilmPackedTable *table, const unsigned char *source,
                             unsigned char *target, int width)
{
    // Grain is overlaid first, then the table is applied to the grained row in place in the
    // target.
    film_overlay_noise_row(source, target, width, noise, paddedGains);
    if (table)
        film_apply_packed_row_portable(table, target, target, width);
}

void film_grain_row(const unsigned char *paddedGains, const int16_t *noise,
                    const FilmPackedTable *table, const unsigned char *source,
                    unsigned char *target, int width)
{
    const FilmSimd simd = film_simd();
    if (simd >= FILM_SIMD_AVX512
        && film_grain_row_avx512(paddedGains, noise, table, source, target, width))
        return;
    if (simd >= FILM_SIMD_AVX2
        && film_grain_row_avx2(paddedGains, noise, table, source, target, width))
        return;
    film_grain_row_portable(paddedGains, noise, table, source, target, width);
}
