// The AVX-512 row kernels of the colour table and the grain, sixteen pixels at a time. Built
// with AVX-512 F, BW, VL and VBMI and called only where the processor has all four. Masked loads
// and stores handle the last values of a row, so no other kernel finishes a row.

#include "filmtablekernels.h"

#include "filmcubeshuffles.h"
#include "filmgrain.h"
#include "filmprefetch.h"

#if defined(__AVX512F__) && defined(__AVX512BW__) && defined(__AVX512VL__) \
    && defined(__AVX512VBMI__)
#include <immintrin.h>

// GCC 12's own AVX-512 shift intrinsics start from an undefined register and then warn about it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace {

constexpr int LANES = 16;

using ByteIndex = FilmByteShuffle<64>;
using Shuffles = FilmCubeShuffles<64>;

struct alignas(64) WordIndex
{
    uint16_t at[32];
};

// Bytes 3p .. 3p + 2 of a row to the 32-bit lane p; the fourth byte is masked to zero.
constexpr ByteIndex spreadPixels()
{
    ByteIndex index {};
    for (int p = 0; p < LANES; ++p)
        for (int c = 0; c < 3; ++c)
            index.at[4 * p + c] = static_cast<unsigned char>(3 * p + c);
    return index;
}

// The inverse: byte c of lane p to row byte 3p + c.
constexpr ByteIndex compactPixels()
{
    ByteIndex index {};
    for (int p = 0; p < LANES; ++p)
        for (int c = 0; c < 3; ++c)
            index.at[3 * p + c] = static_cast<unsigned char>(4 * p + c);
    return index;
}

// The table kernel's sums hold pixel p's result in byte 2 of 32-bit lane p: blue and red in
// lanes of the first vector (red moved up to byte 3), green in the second. To row bytes.
constexpr ByteIndex sumsToRow()
{
    ByteIndex index {};
    for (int p = 0; p < LANES; ++p) {
        index.at[3 * p] = static_cast<unsigned char>(4 * p + 2);
        index.at[3 * p + 1] = static_cast<unsigned char>(64 + 4 * p + 2);
        index.at[3 * p + 2] = static_cast<unsigned char>(4 * p + 3);
    }
    return index;
}

// Noise samples (three per pixel) to four 16-bit lanes per pixel, for pixels
// 8 x half .. 8 x half + 7; the fourth lane is unused.
constexpr WordIndex spreadNoise(int half)
{
    WordIndex index {};
    for (int p = 0; p < 8; ++p)
        for (int c = 0; c < 3; ++c)
            index.at[4 * p + c] = static_cast<uint16_t>(3 * (8 * half + p) + c);
    return index;
}

constexpr ByteIndex SPREAD_PIXELS = spreadPixels();
constexpr ByteIndex COMPACT_PIXELS = compactPixels();
constexpr ByteIndex SUMS_TO_ROW = sumsToRow();
constexpr WordIndex SPREAD_NOISE_FIRST = spreadNoise(0);
constexpr WordIndex SPREAD_NOISE_SECOND = spreadNoise(1);

inline __m512i loadIndex(const ByteIndex &index)
{
    return _mm512_load_si512(index.at);
}

inline __m512i loadIndex(const WordIndex &index)
{
    return _mm512_load_si512(index.at);
}

// Mask of the row bytes of the first `pixels` pixels of a group (all sixteen: 48 bytes).
inline __mmask64 rowBytes(int pixels)
{
    return (__mmask64(1) << (3 * pixels)) - 1;
}

// Sixteen pixels (or the first `pixels` of them, the rest zero), one per 32-bit lane: blue,
// green, red, zero. `readable` bytes may be read from `source` on; a whole 64-byte load, where
// the row allows it, is cheaper than a masked one.
inline __m512i loadSixteen(const unsigned char *source, int pixels, int readable)
{
    const __m512i bytes = readable >= 64 ? _mm512_loadu_si512(source)
                                         : _mm512_maskz_loadu_epi8(rowBytes(pixels), source);
    return _mm512_maskz_permutexvar_epi8(0x7777777777777777ULL, loadIndex(SPREAD_PIXELS), bytes);
}

inline void storeSixteen(__m512i lanes, unsigned char *target, int pixels)
{
    _mm512_mask_storeu_epi8(target, rowBytes(pixels),
                            _mm512_permutexvar_epi8(loadIndex(COMPACT_PIXELS), lanes));
}

// The weights of a cube's corners for the eight pixels of one gather, one 64-bit lane each.
struct CubeWeights
{
    __m512i blue; // bytes (16 - fb, fb), four times
    __m512i greenRed; // 16 x (16 - fg, fg) x (16 - fr), then 16 x (16 - fg, fg) x fr
};

inline CubeWeights cubeWeights(__m512i fractions, __m512i fractions16, const ByteIndex &blue,
                               const ByteIndex &green, const ByteIndex &red)
{
    const __m512i fb = _mm512_shuffle_epi8(fractions, loadIndex(blue));
    const __m512i fg16 = _mm512_shuffle_epi8(fractions16, loadIndex(green));
    const __m512i fr = _mm512_shuffle_epi8(fractions, loadIndex(red));
    // The lower corner's weight is one minus the upper one's: even bytes, and the green and
    // red values 0 and 2, and 0 and 1, of each lane.
    const __m512i greenPairs = _mm512_mask_sub_epi16(fg16, 0x55555555, _mm512_set1_epi16(256),
                                                     fg16);
    const __m512i redPairs = _mm512_mask_sub_epi16(fr, 0x33333333, _mm512_set1_epi16(16), fr);
    return { _mm512_mask_sub_epi8(fb, 0x5555555555555555ULL, _mm512_set1_epi8(16), fb),
             _mm512_mullo_epi16(greenPairs, redPairs) };
}

// One channel of the trilinear sum for the eight pixels of a gather: the byte multiply-add
// interpolates along blue, the 16-bit multiply-add along green and red; each 64-bit lane then
// holds two halves of its pixel's sum.
inline __m512i weighCubes(const long long *cubes, __m256i entries, const CubeWeights &weights)
{
    const __m512i corners = _mm512_i32gather_epi64(entries, cubes, 8);
    return _mm512_madd_epi16(_mm512_maddubs_epi16(corners, weights.blue), weights.greenRed);
}

// The halves of the two gathers' sums added, pixel p's in 32-bit lane p. Green and red carry
// sixteen times the plain code's weights, so the sum is 16 x 4096 times the result at most,
// below 2^24, and its byte 2 is the result exactly.
inline __m512i addHalves(__m512i first, __m512i second)
{
    const __m512 a = _mm512_castsi512_ps(first), b = _mm512_castsi512_ps(second);
    return _mm512_add_epi32(_mm512_castps_si512(_mm512_shuffle_ps(a, b, 0x88)),
                            _mm512_castps_si512(_mm512_shuffle_ps(a, b, 0xDD)));
}

// The table on sixteen pixels given as lanes of (blue, green, red, any); writes the first
// `pixels` of them as row bytes.
inline void tableSixteen(const FilmPackedTable *table, __m512i lanes, unsigned char *target,
                         int pixels)
{
    // Per byte of a lane: the cell along blue, green and red, and the fractions.
    const __m512i lowNibbles = _mm512_set1_epi32(0x000F0F0F);
    const __m512i cells = _mm512_and_si512(_mm512_srli_epi32(lanes, 4), lowNibbles);
    const __m512i fractions = _mm512_and_si512(lanes, lowNibbles);
    const __m512i fractions16 = _mm512_slli_epi16(fractions, 4);

    // Three 64-bit entries per cell: 3 b/16 + 51 g/16 as one 16-bit value and 51 r/16 as
    // another, then the first plus 17 times the second. Gathers of eight take each 128-bit
    // lane's pixels 0 and 1, then 2 and 3.
    const __m512i entries = _mm512_permutexvar_epi32(
        _mm512_setr_epi32(0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15),
        _mm512_madd_epi16(_mm512_maddubs_epi16(cells, _mm512_set1_epi32(0x00333303)),
                          _mm512_set1_epi32(0x00110001)));
    const __m256i firstEntries = _mm512_castsi512_si256(entries);
    const __m256i secondEntries = _mm512_extracti64x4_epi64(entries, 1);
    const CubeWeights first = cubeWeights(fractions, fractions16, Shuffles::blueFirst,
                                          Shuffles::greenFirst, Shuffles::redFirst);
    const CubeWeights second = cubeWeights(fractions, fractions16, Shuffles::blueSecond,
                                           Shuffles::greenSecond, Shuffles::redSecond);

    __m512i sums[3];
    for (int c = 0; c < 3; ++c) {
        const long long *cubes = reinterpret_cast<const long long *>(&table->cube[0][c]);
        sums[c] = addHalves(weighCubes(cubes, firstEntries, first),
                            weighCubes(cubes, secondEntries, second));
    }
    const __m512i blueRed = _mm512_mask_blend_epi8(0x8888888888888888ULL, sums[0],
                                                   _mm512_slli_epi32(sums[2], 8));
    _mm512_mask_storeu_epi8(target, rowBytes(pixels),
                            _mm512_permutex2var_epi8(blueRed, loadIndex(SUMS_TO_ROW), sums[1]));
}

// value + ((noise x gain) >> 8) on 16-bit lanes, as in the AVX2 kernel: bits 8..23 of the
// product from the high and low halves, clamped by the saturating add and the unsigned pack.
inline __m512i addGrain(__m512i value, __m512i noise, __m512i gain)
{
    const __m512i high = _mm512_mulhi_epi16(noise, gain);
    const __m512i low = _mm512_mullo_epi16(noise, gain);
    return _mm512_adds_epi16(
        value, _mm512_or_si512(_mm512_slli_epi16(high, 8), _mm512_srli_epi16(low, 8)));
}

// The grain of sixteen pixels given as lanes of (blue, green, red, zero), with the noise of the
// first `pixels`; the result in the same layout, its fourth bytes undefined.
inline __m512i grainSixteen(const unsigned char *paddedGains, const int16_t *noise, __m512i lanes,
                            int pixels)
{
    // Three gains per cell (R >> 4) x 256 + (G >> 4) x 16 + (B >> 4): 3 B/16 + 48 G/16 and
    // 48 R/16 as 16-bit values, then the first plus 16 times the second.
    const __m512i cells = _mm512_and_si512(_mm512_srli_epi32(lanes, 4),
                                           _mm512_set1_epi32(0x000F0F0F));
    const __m512i entries = _mm512_madd_epi16(
        _mm512_maddubs_epi16(cells, _mm512_set1_epi32(0x00303003)), _mm512_set1_epi32(0x00100001));
    // The three gains of each pixel's cell and one byte more (the table is padded for it).
    const __m512i gains = _mm512_i32gather_epi32(entries, paddedGains, 1);

    const int samples = 3 * pixels;
    const __mmask32 early = samples >= 32 ? ~__mmask32(0) : (__mmask32(1) << samples) - 1;
    const __mmask32 late = samples <= 32 ? 0 : (__mmask32(1) << (samples - 32)) - 1;
    const __m512i noiseEarly = _mm512_maskz_loadu_epi16(early, noise);
    const __m512i noiseLate = _mm512_maskz_loadu_epi16(late, noise + 32);

    const __m512i first = addGrain(
        _mm512_cvtepu8_epi16(_mm512_castsi512_si256(lanes)),
        _mm512_permutex2var_epi16(noiseEarly, loadIndex(SPREAD_NOISE_FIRST), noiseLate),
        _mm512_cvtepu8_epi16(_mm512_castsi512_si256(gains)));
    const __m512i second = addGrain(
        _mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(lanes, 1)),
        _mm512_permutex2var_epi16(noiseEarly, loadIndex(SPREAD_NOISE_SECOND), noiseLate),
        _mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(gains, 1)));
    // The pack interleaves the halves per 128 bits; the 64-bit permutation restores the order.
    return _mm512_permutexvar_epi64(_mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7),
                                    _mm512_packus_epi16(first, second));
}

// Grain, then the table, on a chunk of pixels at a time: the grain's gathers for the whole chunk
// go before the table's. Done group by group, each group's table lookups waited for its grain
// gathers, and the processor could not overlap enough groups to hide both (on a real photo the
// whole run took a fifth longer).
constexpr int CHUNK_GROUPS = 16;

void grainThenTable(const unsigned char *paddedGains, const int16_t *noise,
                    const FilmPackedTable *table, const unsigned char *source,
                    unsigned char *target, int width)
{
    __m512i grained[CHUNK_GROUPS];
    for (int chunk = 0; chunk < width; chunk += CHUNK_GROUPS * LANES) {
        const int end = width - chunk < CHUNK_GROUPS * LANES ? width : chunk + CHUNK_GROUPS * LANES;
        int group = 0;
        for (int x = chunk; x < end; x += LANES, ++group) {
            const int pixels = width - x < LANES ? width - x : LANES;
            film_prefetch_ahead(source + 3 * x, target + 3 * x);
            grained[group] = grainSixteen(paddedGains, noise + 3 * x,
                                          loadSixteen(source + 3 * x, pixels, 3 * (width - x)),
                                          pixels);
        }
        group = 0;
        for (int x = chunk; x < end; x += LANES, ++group) {
            const int pixels = width - x < LANES ? width - x : LANES;
            tableSixteen(table, grained[group], target + 3 * x, pixels);
        }
    }
}

} // namespace

bool film_apply_packed_row_avx512(const FilmPackedTable *packed, const unsigned char *source,
                                  unsigned char *target, int width)
{
    for (int x = 0; x < width; x += LANES) {
        const int pixels = width - x < LANES ? width - x : LANES;
        film_prefetch_ahead(source + 3 * x, target + 3 * x);
        tableSixteen(packed, loadSixteen(source + 3 * x, pixels, 3 * (width - x)), target + 3 * x,
                     pixels);
    }
    return true;
}

bool film_grain_row_avx512(const unsigned char *paddedGains, const int16_t *noise,
                           const FilmPackedTable *table, const unsigned char *source,
                           unsigned char *target, int width)
{
    if (table) {
        grainThenTable(paddedGains, noise, table, source, target, width);
        return true;
    }
    for (int x = 0; x < width; x += LANES) {
        const int pixels = width - x < LANES ? width - x : LANES;
        film_prefetch_ahead(source + 3 * x, target + 3 * x);
        storeSixteen(grainSixteen(paddedGains, noise + 3 * x,
                                  loadSixteen(source + 3 * x, pixels, 3 * (width - x)), pixels),
                     target + 3 * x, pixels);
    }
    return true;
}

#else

bool film_apply_packed_row_avx512(const FilmPackedTable *, const unsigned char *, unsigned char *,
                                  int)
{
    return false;
}

bool film_grain_row_avx512(const unsigned char *, const int16_t *, const FilmPackedTable *,
                           const unsigned char *, unsigned char *, int)
{
    return false;
}

#endif
