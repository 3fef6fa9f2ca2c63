#include "filmlutfast.h"

#include "filmgrain.h"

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
    for (int n = 0; n < FILM_LUT_PLANE; ++n) {
        packed->node[n] = uint32_t(table[n]) | uint32_t(table[FILM_LUT_PLANE + n]) << 8
            | uint32_t(table[2 * FILM_LUT_PLANE + n]) << 16;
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
    const uint32_t *node = packed->node;
    for (int x = 0; x < width; ++x) {
        const int b = source[3 * x], g = source[3 * x + 1], r = source[3 * x + 2];
        const int fb = b & FILM_LUT_FRACTION_MASK, fg = g & FILM_LUT_FRACTION_MASK,
                  fr = r & FILM_LUT_FRACTION_MASK;
        const int base = (b >> FILM_LUT_CELL_SHIFT) * FILM_LUT_STEP_BLUE
            + (g >> FILM_LUT_CELL_SHIFT) * FILM_LUT_STEP_GREEN
            + (r >> FILM_LUT_CELL_SHIFT) * FILM_LUT_STEP_RED;
        const uint32_t *c = node + base;
        const uint32_t corner[8] = {
            c[0], c[FILM_LUT_STEP_BLUE],
            c[FILM_LUT_STEP_GREEN], c[FILM_LUT_STEP_GREEN + FILM_LUT_STEP_BLUE],
            c[FILM_LUT_STEP_RED], c[FILM_LUT_STEP_RED + FILM_LUT_STEP_BLUE],
            c[FILM_LUT_STEP_RED + FILM_LUT_STEP_GREEN],
            c[FILM_LUT_STEP_RED + FILM_LUT_STEP_GREEN + FILM_LUT_STEP_BLUE],
        };
        const int wb[2] = { FILM_LUT_WEIGHT_ONE - fb, fb };
        const int wg[2] = { FILM_LUT_WEIGHT_ONE - fg, fg };
        const int wr[2] = { FILM_LUT_WEIGHT_ONE - fr, fr };
        for (int p = 0; p < 3; ++p) {
            const int shift = 8 * p;
            int sum = 0;
            for (int k = 0; k < 8; ++k)
                sum += int((corner[k] >> shift) & 0xFF) * wb[k & 1] * wg[(k >> 1) & 1]
                    * wr[k >> 2];
            target[3 * x + p] = static_cast<unsigned char>(sum >> FILM_LUT_WEIGHT_SHIFT);
        }
    }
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
