#include "filmlutfast.h"

#include "filmcolor.h"
#include "filmgrain.h"

#include <cstring>

#include <atomic>

namespace {

std::atomic<int> simdChoice { -1 }; // -1 not decided yet, 0 off, 1 on

bool processorHasAvx2()
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

} // namespace

void film_pack_table(const unsigned char *table, FilmPackedTable *packed)
{
    memcpy(packed->planes, table, FILM_LUT_BYTES);
    for (int n = 0; n < FILM_LUT_PLANE; ++n) {
        // Nodes at the top of an axis start no cell; no lookup reads their cube.
        const int i = n % FILM_LUT_NODES, j = n / FILM_LUT_NODES % FILM_LUT_NODES,
                  k = n / FILM_LUT_STEP_RED;
        const bool startsCell
            = i < FILM_LUT_NODES - 1 && j < FILM_LUT_NODES - 1 && k < FILM_LUT_NODES - 1;
        for (int p = 0; p < 3; ++p) {
            const unsigned char *plane = table + p * FILM_LUT_PLANE;
            uint64_t corners = 0;
            for (int corner = 0; startsCell && corner < 8; ++corner) {
                const int node = n + (corner & 1) * FILM_LUT_STEP_BLUE
                    + (corner >> 1 & 1) * FILM_LUT_STEP_GREEN + (corner >> 2) * FILM_LUT_STEP_RED;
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

bool film_simd_enabled()
{
    int choice = simdChoice.load(std::memory_order_relaxed);
    if (choice < 0) {
        choice = processorHasAvx2() ? 1 : 0;
        simdChoice.store(choice, std::memory_order_relaxed);
    }
    return choice == 1;
}

void film_set_simd_enabled(bool enabled)
{
    simdChoice.store(enabled && processorHasAvx2() ? 1 : 0, std::memory_order_relaxed);
}

void film_apply_packed_row(const FilmPackedTable *packed, const unsigned char *source,
                           unsigned char *target, int width)
{
    if (film_simd_enabled() && film_apply_packed_row_avx2(packed, source, target, width))
        return;
    film_apply_packed_row_portable(packed, source, target, width);
}

void film_grain_row_portable(const unsigned char *paddedGains, const int16_t *noise,
                             const FilmPackedTable *table, const unsigned char *source,
                             unsigned char *target, int width)
{
    film_overlay_noise_row(source, target, width, noise, paddedGains);
    if (table)
        film_apply_packed_row_portable(table, target, target, width);
}

void film_grain_row(const unsigned char *paddedGains, const int16_t *noise,
                    const FilmPackedTable *table, const unsigned char *source,
                    unsigned char *target, int width)
{
    if (film_simd_enabled()
        && film_grain_row_avx2(paddedGains, noise, table, source, target, width))
        return;
    film_grain_row_portable(paddedGains, noise, table, source, target, width);
}
