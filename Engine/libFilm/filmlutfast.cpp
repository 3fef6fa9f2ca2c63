/*
 * Chooses and runs the row kernels for the colour table and for grain, and prepares the data they
 * read. film_pack_table must fill a FilmPackedTable before any row call reads it. The dispatchers
 * then try the widest kernel that film_simd allows, dropping one level whenever a wide kernel
 * reports that the build lacks it, down to the plain loops here. The processor check runs once per
 * process; film_set_simd can lower the choice, and the dispatchers read it on every row.
 * film_zoom_blocks turns per-sample zoom taps into the window-relative blocks that the AVX-512
 * zoom kernel reads.
 */
#include "filmlutfast.h"

#include "filmcolor.h"
#include "filmgrain.h"

#include <cstring>

#include <atomic>

namespace {

// Relaxed ordering is enough here because this value is a lone setting and no other data is
// published through it.
std::atomic<int> simdChoice { -1 }; // -1 not decided yet, else a FilmSimd

FilmSimd detectSimd()
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    // The runtime's checks include the operating system's saving of the wide registers.
    if (film_avx512_built() && __builtin_cpu_supports("avx512f")
        && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl")
        && __builtin_cpu_supports("avx512vbmi"))
        return FILM_SIMD_AVX512;
    if (__builtin_cpu_supports("avx2"))
        return FILM_SIMD_AVX2;
#endif
    return FILM_SIMD_PORTABLE;
}

} // namespace

void film_pack_table(const unsigned char *table, FilmPackedTable *packed)
{
    memcpy(packed->planes, table, FILM_LUT_BYTES);
    // i, j and k are the node's blue, green and red coordinates within one plane.
    for (int n = 0; n < FILM_LUT_PLANE; ++n) {
        // Nodes at the top of an axis start no cell; no lookup reads their cube.
        const int i = n % FILM_LUT_NODES, j = n / FILM_LUT_NODES % FILM_LUT_NODES,
                  k = n / FILM_LUT_STEP_RED;
        const bool startsCell
            = i < FILM_LUT_NODES - 1 && j < FILM_LUT_NODES - 1 && k < FILM_LUT_NODES - 1;
        for (int p = 0; p < 3; ++p) {
            const unsigned char *plane = table + p * FILM_LUT_PLANE;
            uint64_t corners = 0;
            // For a node that starts no cell this loop does not run, so its cubes stay zero.
            for (int corner = 0; startsCell && corner < 8; ++corner) {
                // The bits of the corner pick the steps: bit 0 for blue, bit 1 for green, bit 2
                // for red. Corner 5 (binary 101) is the node one step along blue and one along
                // red, and it lands in byte 5, bits 40 to 47.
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
    // This is the reference lookup on the unpacked planes, whose bytes the wide kernels reproduce.
    for (int x = 0; x < width; ++x)
        film_lut_lookup(packed->planes, source[3 * x], source[3 * x + 1], source[3 * x + 2],
                        target + 3 * x);
}

FilmSimd film_simd_available()
{
    // The check runs on the first call only; later calls return the stored result.
    static const FilmSimd available = detectSimd();
    return available;
}

FilmSimd film_simd()
{
    const int choice = simdChoice.load(std::memory_order_relaxed);
    // A negative value means film_set_simd has never been called.
    return choice < 0 ? film_simd_available() : FilmSimd(choice);
}

void film_set_simd(FilmSimd widest)
{
    // The enum runs narrowest first, so this clamps the request: asking for AVX-512 on an
    // AVX2-only processor stores AVX2.
    simdChoice.store(widest < film_simd_available() ? widest : film_simd_available(),
                     std::memory_order_relaxed);
}

const char *film_simd_name(FilmSimd simd)
{
    switch (simd) {
    case FILM_SIMD_AVX512:
        return "AVX-512";
    case FILM_SIMD_AVX2:
        return "AVX2";
    case FILM_SIMD_PORTABLE:
        break;
    }
    // Any value outside the enum also ends here.
    return "portable";
}

void film_apply_packed_row(const FilmPackedTable *packed, const unsigned char *source,
                           unsigned char *target, int width)
{
    const FilmSimd simd = film_simd();
    // A false return means the build lacks this kernel, so the next narrower one is tried.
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
    // The grain is written to target first, and the table then runs in place on target.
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

int film_zoom_block_count(int width)
{
    // This rounds up: a width of 10 gives 30 values and so 2 blocks, the second holding 14 values.
    return (3 * width + FILM_ZOOM_BLOCK_VALUES - 1) / FILM_ZOOM_BLOCK_VALUES;
}

bool film_zoom_blocks(const FilmZoomTap *taps, int width, FilmZoomBlock *blocks)
{
    const int values = 3 * width;
    for (int b = 0; b < film_zoom_block_count(width); ++b) {
        FilmZoomBlock &block = blocks[b];
        // Zeroing leaves the unused slots of a last, partial block with place 0 and weight 0.
        block = FilmZoomBlock {};
        const int first = b * FILM_ZOOM_BLOCK_VALUES;
        // The window starts at the first tap of the sample holding the block's first value, which
        // may be that sample's second or third channel. For example, block 1 starts at value 16,
        // which is sample 5, channel 1.
        block.windowStart = 3 * taps[first / 3].tap[0];
        for (int i = 0; i < FILM_ZOOM_BLOCK_VALUES && first + i < values; ++i) {
            const FilmZoomTap &tap = taps[(first + i) / 3];
            const int channel = (first + i) % 3;
            int places[4];
            for (int k = 0; k < 4; ++k) {
                places[k] = 3 * tap.tap[k] + channel - block.windowStart;
                // The first place outside the window ends the fill with false, leaving this block
                // only partly filled.
                if (places[k] < 0 || places[k] >= FILM_ZOOM_WINDOW_VALUES)
                    return false;
            }
            block.place01[2 * i] = int16_t(places[0]);
            block.place01[2 * i + 1] = int16_t(places[1]);
            block.place23[2 * i] = int16_t(places[2]);
            block.place23[2 * i + 1] = int16_t(places[3]);
            block.weight01[2 * i] = int16_t(tap.weight[0]);
            block.weight01[2 * i + 1] = int16_t(tap.weight[1]);
            block.weight23[2 * i] = int16_t(tap.weight[2]);
            block.weight23[2 * i + 1] = int16_t(tap.weight[3]);
        }
    }
    return true;
}
