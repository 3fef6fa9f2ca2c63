// The AVX2 row kernel of the colour table, eight pixels at a time. Built with -mavx2 and
// called only when the processor has AVX2.

#include "filmlutfast.h"

#include "filmgrain.h"

#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>

namespace {

// The trilinear sum of one channel for eight pixels: per pixel one 64-bit load of its cell's
// eight corners, eight 16-bit weights, two multiply-adds and a horizontal sum.
inline __m256i weighCubes(const FilmPackedTable *table, int channel, __m128i firstCells,
                          __m128i secondCells, const __m256i weights[4])
{
    const long long *cubes = reinterpret_cast<const long long *>(&table->cube[0][channel]);
    // Pixels 0, 1, 4, 5 and 2, 3, 6, 7: unpacking the bytes then gives one pixel per 128-bit
    // half, in the halves' order of the weights.
    const __m256i first = _mm256_i32gather_epi64(cubes, firstCells, 8);
    const __m256i second = _mm256_i32gather_epi64(cubes, secondCells, 8);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i sums[4] = {
        _mm256_madd_epi16(_mm256_unpacklo_epi8(first, zero), weights[0]), // pixels 0 | 4
        _mm256_madd_epi16(_mm256_unpackhi_epi8(first, zero), weights[1]), // pixels 1 | 5
        _mm256_madd_epi16(_mm256_unpacklo_epi8(second, zero), weights[2]), // pixels 2 | 6
        _mm256_madd_epi16(_mm256_unpackhi_epi8(second, zero), weights[3]), // pixels 3 | 7
    };
    // Four partial sums per pixel, added up into pixels 0..3 | 4..7.
    return _mm256_hadd_epi32(_mm256_hadd_epi32(sums[0], sums[1]),
                             _mm256_hadd_epi32(sums[2], sums[3]));
}

inline __m256i pairedWeights(__m256i blue, __m256i other)
{
    // (16 - fb, fb) times one green-red weight, both halves at once: at most 4096.
    return _mm256_mullo_epi16(blue, _mm256_or_si256(other, _mm256_slli_epi32(other, 16)));
}

struct EightPixels
{
    __m256i b, g, r; // one pixel per 32-bit lane
};

// Eight pixels of three bytes. Four bytes are read per pixel: the source must go on for one
// more byte after the eighth pixel.
inline EightPixels loadEight(const unsigned char *source)
{
    const __m256i byteOffsets = _mm256_setr_epi32(0, 3, 6, 9, 12, 15, 18, 21);
    const __m256i pixels
        = _mm256_i32gather_epi32(reinterpret_cast<const int *>(source), byteOffsets, 1);
    const __m256i byteMask = _mm256_set1_epi32(0xFF);
    return { _mm256_and_si256(pixels, byteMask),
             _mm256_and_si256(_mm256_srli_epi32(pixels, 8), byteMask),
             _mm256_and_si256(_mm256_srli_epi32(pixels, 16), byteMask) };
}

// Writes exactly 24 bytes: the channels' low bytes, blue, green, red per pixel.
inline void storeEight(__m256i packed, unsigned char *target)
{
    // Drop each pixel's fourth byte: twelve bytes per 128-bit half.
    const __m256i compact = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,
                                             0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i bytes = _mm256_shuffle_epi8(packed, compact);
    alignas(32) unsigned char out[32];
    _mm256_store_si256(reinterpret_cast<__m256i *>(out), bytes);
    memcpy(target, out, 12);
    memcpy(target + 12, out + 16, 12);
}

inline __m256i packChannels(const EightPixels &p)
{
    return _mm256_or_si256(p.b, _mm256_or_si256(_mm256_slli_epi32(p.g, 8),
                                                 _mm256_slli_epi32(p.r, 16)));
}

inline void tableEight(const FilmPackedTable *table, const EightPixels &pixel,
                       unsigned char *target)
{
    const __m256i b = pixel.b, g = pixel.g, r = pixel.r;
    const __m256i fractionMask = _mm256_set1_epi32(FILM_LUT_FRACTION_MASK);
    const __m256i sixteen = _mm256_set1_epi32(FILM_LUT_WEIGHT_ONE);
    const __m256i fb = _mm256_and_si256(b, fractionMask);
    const __m256i fg = _mm256_and_si256(g, fractionMask);
    const __m256i fr = _mm256_and_si256(r, fractionMask);
    const __m256i cell = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_srli_epi32(b, 4),
                         _mm256_mullo_epi32(_mm256_srli_epi32(g, 4),
                                            _mm256_set1_epi32(FILM_LUT_STEP_GREEN))),
        _mm256_mullo_epi32(_mm256_srli_epi32(r, 4), _mm256_set1_epi32(FILM_LUT_STEP_RED)));
    // Cubes are three 8-byte entries per cell.
    const __m256i entry = _mm256_add_epi32(cell, _mm256_add_epi32(cell, cell));
    const __m256i split
        = _mm256_permutevar8x32_epi32(entry, _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
    const __m128i firstCells = _mm256_castsi256_si128(split);
    const __m128i secondCells = _mm256_extracti128_si256(split, 1);

    // The eight corner weights of each pixel, as four (blue lower, blue upper) pairs in the
    // order of the cube's bytes, then turned so that each 128-bit half holds one pixel's.
    const __m256i gl = _mm256_sub_epi32(sixteen, fg), rl = _mm256_sub_epi32(sixteen, fr);
    const __m256i blue = _mm256_or_si256(_mm256_sub_epi32(sixteen, fb), _mm256_slli_epi32(fb, 16));
    const __m256i pair0 = pairedWeights(blue, _mm256_mullo_epi16(gl, rl));
    const __m256i pair1 = pairedWeights(blue, _mm256_mullo_epi16(fg, rl));
    const __m256i pair2 = pairedWeights(blue, _mm256_mullo_epi16(gl, fr));
    const __m256i pair3 = pairedWeights(blue, _mm256_mullo_epi16(fg, fr));
    const __m256i low01 = _mm256_unpacklo_epi32(pair0, pair1);
    const __m256i low23 = _mm256_unpacklo_epi32(pair2, pair3);
    const __m256i high01 = _mm256_unpackhi_epi32(pair0, pair1);
    const __m256i high23 = _mm256_unpackhi_epi32(pair2, pair3);
    const __m256i weights[4] = {
        _mm256_unpacklo_epi64(low01, low23), // pixels 0 | 4
        _mm256_unpackhi_epi64(low01, low23), // pixels 1 | 5
        _mm256_unpacklo_epi64(high01, high23), // pixels 2 | 6
        _mm256_unpackhi_epi64(high01, high23), // pixels 3 | 7
    };

    __m256i packed = _mm256_setzero_si256();
    for (int c = 0; c < 3; ++c) {
        const __m256i sum = weighCubes(table, c, firstCells, secondCells, weights);
        packed = _mm256_or_si256(
            packed, _mm256_slli_epi32(_mm256_srli_epi32(sum, FILM_LUT_WEIGHT_SHIFT), 8 * c));
    }
    storeEight(packed, target);
}

inline __m256i clampToByte(__m256i v)
{
    return _mm256_min_epi32(_mm256_max_epi32(v, _mm256_setzero_si256()), _mm256_set1_epi32(255));
}

// v + ((noise x gain) >> 8), the shift arithmetic, clamped to 0..255.
inline __m256i addGrain(__m256i value, __m256i noise, __m256i gain)
{
    return clampToByte(_mm256_add_epi32(
        value, _mm256_srai_epi32(_mm256_mullo_epi32(noise, gain), FILM_GRAIN_GAIN_SHIFT)));
}

// The grain of eight pixels: each pixel's own colour picks its cell of gains.
inline EightPixels grainEight(const unsigned char *paddedGains, const int16_t *noise,
                              const EightPixels &pixel)
{
    const __m256i cell = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_slli_epi32(_mm256_srli_epi32(pixel.r, 4), 8),
                         _mm256_slli_epi32(_mm256_srli_epi32(pixel.g, 4), 4)),
        _mm256_srli_epi32(pixel.b, 4));
    const __m256i gainBytes = _mm256_i32gather_epi32(
        reinterpret_cast<const int *>(paddedGains),
        _mm256_add_epi32(cell, _mm256_add_epi32(cell, cell)), 1);
    // The noise samples of pixel i are 16-bit values 3i, 3i + 1, 3i + 2: two 32-bit reads.
    const __m256i sampleOffsets = _mm256_setr_epi32(0, 6, 12, 18, 24, 30, 36, 42);
    const int *samples = reinterpret_cast<const int *>(noise);
    const __m256i blueGreen = _mm256_i32gather_epi32(samples, sampleOffsets, 1);
    const __m256i red = _mm256_i32gather_epi32(
        samples, _mm256_add_epi32(sampleOffsets, _mm256_set1_epi32(4)), 1);
    const __m256i byteMask = _mm256_set1_epi32(0xFF);
    return {
        addGrain(pixel.b, _mm256_srai_epi32(_mm256_slli_epi32(blueGreen, 16), 16),
                 _mm256_and_si256(gainBytes, byteMask)),
        addGrain(pixel.g, _mm256_srai_epi32(blueGreen, 16),
                 _mm256_and_si256(_mm256_srli_epi32(gainBytes, 8), byteMask)),
        addGrain(pixel.r, _mm256_srai_epi32(_mm256_slli_epi32(red, 16), 16),
                 _mm256_and_si256(_mm256_srli_epi32(gainBytes, 16), byteMask)),
    };
}

} // namespace

bool film_apply_packed_row_avx2(const FilmPackedTable *packed, const unsigned char *source,
                                unsigned char *target, int width)
{
    int x = 0;
    // The pixel gather reads one byte past the eighth pixel: keep a ninth pixel behind it.
    for (; x + 8 < width; x += 8)
        tableEight(packed, loadEight(source + 3 * x), target + 3 * x);
    film_apply_packed_row_portable(packed, source + 3 * x, target + 3 * x, width - x);
    return true;
}

bool film_grain_row_avx2(const unsigned char *paddedGains, const int16_t *noise,
                         const FilmPackedTable *table, const unsigned char *source,
                         unsigned char *target, int width)
{
    int x = 0;
    // Both the pixel and the noise reads go a little past the eighth pixel: keep a ninth.
    for (; x + 8 < width; x += 8) {
        const EightPixels grained = grainEight(paddedGains, noise + 3 * x, loadEight(source + 3 * x));
        if (table)
            tableEight(table, grained, target + 3 * x);
        else
            storeEight(packChannels(grained), target + 3 * x);
    }
    film_grain_row_portable(paddedGains, noise + 3 * x, table, source + 3 * x, target + 3 * x,
                            width - x);
    return true;
}

namespace {

// Two 16-bit weights as one 32-bit pair for a multiply-add (the weights are never negative).
inline int weightPair(int lower, int upper)
{
    return lower | upper << 16;
}

// The four taps of one output sample, all three channels: pairs of taps interleaved so that
// one multiply-add weighs two taps. Four 16-bit values are read at each tap; the fourth
// belongs to the next sample and is dropped with the result's fourth lane.
inline __m128i zoomedSample(const FilmZoomTap &tap, const int16_t *crop)
{
    auto load = [crop](int t) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i *>(crop + 3 * t));
    };
    const __m128i first = _mm_madd_epi16(_mm_unpacklo_epi16(load(tap.tap[0]), load(tap.tap[1])),
                                         _mm_set1_epi32(weightPair(tap.weight[0], tap.weight[1])));
    const __m128i second = _mm_madd_epi16(_mm_unpacklo_epi16(load(tap.tap[2]), load(tap.tap[3])),
                                          _mm_set1_epi32(weightPair(tap.weight[2], tap.weight[3])));
    return _mm_srai_epi32(_mm_add_epi32(first, second), FILM_ZOOM_WEIGHT_SHIFT);
}

} // namespace

bool film_zoom_row_avx2(const FilmZoomTap *taps, const int16_t *crop, int16_t *wide, int width)
{
    // Four values are written per sample, the fourth being overwritten by the next sample;
    // the last sample is left to the caller. Weights sum to at most 1024: the shifted sums fit
    // 16 bits and the pack never saturates.
    int x = 0;
    for (; x + 2 < width; x += 2) {
        const __m256i sums = _mm256_setr_m128i(zoomedSample(taps[x], crop),
                                               zoomedSample(taps[x + 1], crop));
        const __m256i packed = _mm256_packs_epi32(sums, sums);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(wide + 3 * x), _mm256_castsi256_si128(packed));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(wide + 3 * x + 3),
                         _mm256_extracti128_si256(packed, 1));
    }
    for (; x + 1 < width; ++x) {
        const __m128i sum = zoomedSample(taps[x], crop);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(wide + 3 * x), _mm_packs_epi32(sum, sum));
    }
    return true;
}

#else

bool film_zoom_row_avx2(const FilmZoomTap *, const int16_t *, int16_t *, int)
{
    return false;
}

bool film_apply_packed_row_avx2(const FilmPackedTable *, const unsigned char *, unsigned char *,
                                int)
{
    return false;
}

bool film_grain_row_avx2(const unsigned char *, const int16_t *, const FilmPackedTable *,
                         const unsigned char *, unsigned char *, int)
{
    return false;
}

#endif
