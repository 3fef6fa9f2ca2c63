// The AVX2 row kernel of the colour table, eight pixels at a time. Built with -mavx2 and
// called only when the processor has AVX2.

#include "filmlutfast.h"

#include "filmgrain.h"

#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>

namespace {


// Per-pixel weights of the cube's corners, arranged like the gathered cubes:
// blue as a byte pair (16 - fb, fb) for each of the four blue-axis pairs, then green and red
// as four 16-bit products for the four blue-interpolated values.
struct CubeWeights
{
    __m256i blue[2]; // pixels 0, 1 | 4, 5 and 2, 3 | 6, 7
    __m256i greenRed[2];
};

// The trilinear sum of one channel for eight pixels: per pixel one 64-bit load of its cell's
// eight corners; a byte multiply-add interpolates along blue, a 16-bit multiply-add along green
// and red, a horizontal add finishes. At most 255 x 16 after the first, 2 x 4080 x 256 after
// the second: exact integers, the same sum as the eight products.
inline __m256i weighCubes(const FilmPackedTable *table, int channel, __m128i firstEntries,
                          __m128i secondEntries, const CubeWeights &weights)
{
    const long long *cubes = reinterpret_cast<const long long *>(&table->cube[0][channel]);
    const __m256i first = _mm256_i32gather_epi64(cubes, firstEntries, 8);
    const __m256i second = _mm256_i32gather_epi64(cubes, secondEntries, 8);
    const __m256i firstSums = _mm256_madd_epi16(_mm256_maddubs_epi16(first, weights.blue[0]),
                                                weights.greenRed[0]);
    const __m256i secondSums = _mm256_madd_epi16(_mm256_maddubs_epi16(second, weights.blue[1]),
                                                 weights.greenRed[1]);
    return _mm256_hadd_epi32(firstSums, secondSums); // pixels 0..3 | 4..7
}


struct EightPixels
{
    __m256i b, g, r; // one pixel per 32-bit lane
};

// Eight pixels of three bytes, one per 32-bit lane (blue, green, red, zero): two 16-byte loads
// that together cover exactly the 24 bytes, spread by one shuffle.
inline __m256i loadEightPadded(const unsigned char *source)
{
    const __m256i bytes = _mm256_setr_m128i(
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(source)),
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + 8)));
    // Pixels 0..3 are bytes 0..11 of the first half, pixels 4..7 bytes 4..15 of the second.
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,
                                            4, 5, 6, -1, 7, 8, 9, -1, 10, 11, 12, -1, 13, 14, 15, -1);
    return _mm256_shuffle_epi8(bytes, spread);
}

inline EightPixels splitChannels(__m256i padded)
{
    const __m256i byteMask = _mm256_set1_epi32(0xFF);
    return { _mm256_and_si256(padded, byteMask),
             _mm256_and_si256(_mm256_srli_epi32(padded, 8), byteMask),
             _mm256_and_si256(_mm256_srli_epi32(padded, 16), byteMask) };
}

inline EightPixels loadEight(const unsigned char *source)
{
    return splitChannels(loadEightPadded(source));
}

// Writes exactly 24 bytes: the channels' low bytes, blue, green, red per pixel.
inline void storeEight(__m256i packed, unsigned char *target)
{
    // Drop each pixel's fourth byte: twelve bytes per 128-bit half, stored as 8 + 4.
    const __m256i compact = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,
                                             0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i bytes = _mm256_shuffle_epi8(packed, compact);
    const __m128i low = _mm256_castsi256_si128(bytes);
    const __m128i high = _mm256_extracti128_si256(bytes, 1);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(target), low);
    const int lowTail = _mm_extract_epi32(low, 2);
    memcpy(target + 8, &lowTail, 4);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(target + 12), high);
    const int highTail = _mm_extract_epi32(high, 2);
    memcpy(target + 20, &highTail, 4);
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
    // Cell b/16 + 17 g/16 + 289 r/16, the multiplications as shifts and adds.
    const __m256i g4 = _mm256_srli_epi32(g, 4), r4 = _mm256_srli_epi32(r, 4);
    const __m256i cell = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_srli_epi32(b, 4), _mm256_add_epi32(_mm256_slli_epi32(g4, 4), g4)),
        _mm256_add_epi32(_mm256_add_epi32(_mm256_slli_epi32(r4, 8), _mm256_slli_epi32(r4, 5)), r4));
    // Cubes are three 8-byte entries per cell. Gathers of four take pixels 0, 1, 4, 5 and
    // 2, 3, 6, 7, the order in which the weights are laid out.
    const __m256i entries = _mm256_permutevar8x32_epi32(
        _mm256_add_epi32(cell, _mm256_add_epi32(cell, cell)),
        _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
    const __m128i firstEntries = _mm256_castsi256_si128(entries);
    const __m128i secondEntries = _mm256_extracti128_si256(entries, 1);

    // Blue: the byte pair (16 - fb, fb), repeated for the four blue-axis pairs of a cube.
    const __m256i bluePair = _mm256_or_si256(_mm256_sub_epi32(sixteen, fb), _mm256_slli_epi32(fb, 8));
    const __m256i blueTwice = _mm256_or_si256(bluePair, _mm256_slli_epi32(bluePair, 16));
    // Green and red: (16 - fg, fg) times (16 - fr), then times fr, as 16-bit pairs.
    const __m256i greenPair = _mm256_or_si256(_mm256_sub_epi32(sixteen, fg), _mm256_slli_epi32(fg, 16));
    const __m256i redLower = _mm256_sub_epi32(sixteen, fr);
    const __m256i nearRed = _mm256_mullo_epi16(greenPair, _mm256_or_si256(redLower, _mm256_slli_epi32(redLower, 16)));
    const __m256i farRed = _mm256_mullo_epi16(greenPair, _mm256_or_si256(fr, _mm256_slli_epi32(fr, 16)));
    const CubeWeights weights = {
        { _mm256_unpacklo_epi32(blueTwice, blueTwice), _mm256_unpackhi_epi32(blueTwice, blueTwice) },
        { _mm256_unpacklo_epi32(nearRed, farRed), _mm256_unpackhi_epi32(nearRed, farRed) },
    };

    __m256i packed = _mm256_setzero_si256();
    for (int c = 0; c < 3; ++c) {
        const __m256i sum = weighCubes(table, c, firstEntries, secondEntries, weights);
        packed = _mm256_or_si256(
            packed, _mm256_slli_epi32(_mm256_srli_epi32(sum, FILM_LUT_WEIGHT_SHIFT), 8 * c));
    }
    storeEight(packed, target);
}

// value + ((noise x gain) >> 8) on 16-bit lanes. The high and low halves of the 32-bit product
// give its bits 8..23, which are the arithmetically shifted product exactly (it fits 16 bits);
// the saturating add and the unsigned pack that follows clamp to 0..255 as the plain code does.
inline __m256i addGrain(__m256i value, __m256i noise, __m256i gain)
{
    const __m256i high = _mm256_mulhi_epi16(noise, gain);
    const __m256i low = _mm256_mullo_epi16(noise, gain);
    return _mm256_adds_epi16(value, _mm256_or_si256(_mm256_slli_epi16(high, 8),
                                                    _mm256_srli_epi16(low, 8)));
}


// The noise of eight pixels (24 samples of 16 bits, three per pixel), as (blue | green << 16)
// and (red | next blue << 16) per pixel: two overlapping loads per 128-bit half and shuffles.
inline void loadNoise(const int16_t *noise, __m256i *blueGreen, __m256i *red)
{
    auto load = [noise](int at) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(noise + at)); };
    // First half: samples 0..7 and 4..11 (pixels 0..3); second: 12..19 and 16..23 (4..7).
    const __m256i early = _mm256_setr_m128i(load(0), load(12));
    const __m256i late = _mm256_setr_m128i(load(4), load(16));
    // Pixels 0..2 of a half come from its early samples, pixel 3 from its late ones.
    const __m256i blueGreenEarly = _mm256_setr_epi8(0, 1, 2, 3, 6, 7, 8, 9, 12, 13, 14, 15, -1, -1, -1, -1,
                                                    0, 1, 2, 3, 6, 7, 8, 9, 12, 13, 14, 15, -1, -1, -1, -1);
    const __m256i blueGreenLate = _mm256_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 10, 11, 12, 13,
                                                   -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 10, 11, 12, 13);
    const __m256i redEarly = _mm256_setr_epi8(4, 5, -1, -1, 10, 11, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                              4, 5, -1, -1, 10, 11, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i redLate = _mm256_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, 8, 9, -1, -1, 14, 15, -1, -1,
                                             -1, -1, -1, -1, -1, -1, -1, -1, 8, 9, -1, -1, 14, 15, -1, -1);
    *blueGreen = _mm256_or_si256(_mm256_shuffle_epi8(early, blueGreenEarly),
                                 _mm256_shuffle_epi8(late, blueGreenLate));
    *red = _mm256_or_si256(_mm256_shuffle_epi8(early, redEarly), _mm256_shuffle_epi8(late, redLate));
}

// The grain of eight pixels, given one per 32-bit lane (blue, green, red, zero); the result in
// the same layout. Each pixel's own colour picks its cell of gains.
inline __m256i grainEight(const unsigned char *paddedGains, const int16_t *noise, __m256i pixels)
{
    // Cell (R >> 4) x 256 + (G >> 4) x 16 + (B >> 4), straight from the packed word.
    const __m256i cell = _mm256_or_si256(
        _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(pixels, 12), _mm256_set1_epi32(0xF00)),
                        _mm256_and_si256(_mm256_srli_epi32(pixels, 8), _mm256_set1_epi32(0xF0))),
        _mm256_and_si256(_mm256_srli_epi32(pixels, 4), _mm256_set1_epi32(0xF)));
    // The three gains of each pixel's cell and one byte more (the table is padded for it).
    const __m256i gains = _mm256_i32gather_epi32(reinterpret_cast<const int *>(paddedGains),
                                                 _mm256_add_epi32(cell, _mm256_add_epi32(cell, cell)), 1);
    __m256i blueGreen, red;
    loadNoise(noise, &blueGreen, &red);
    // Four 16-bit lanes per pixel (blue, green, red, unused): pixels 0, 1 | 4, 5, then 2, 3 | 6, 7.
    const __m256i zero = _mm256_setzero_si256();
    const __m256i first = addGrain(_mm256_unpacklo_epi8(pixels, zero),
                                   _mm256_unpacklo_epi32(blueGreen, red),
                                   _mm256_unpacklo_epi8(gains, zero));
    const __m256i second = addGrain(_mm256_unpackhi_epi8(pixels, zero),
                                    _mm256_unpackhi_epi32(blueGreen, red),
                                    _mm256_unpackhi_epi8(gains, zero));
    // The pack puts pixels 0..3 | 4..7 back in order; the unused byte is masked later.
    return _mm256_packus_epi16(first, second);
}

} // namespace

bool film_apply_packed_row_avx2(const FilmPackedTable *packed, const unsigned char *source,
                                unsigned char *target, int width)
{
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        film_prefetch_ahead(source + 3 * x, target + 3 * x);
        tableEight(packed, loadEight(source + 3 * x), target + 3 * x);
    }
    film_apply_packed_row_portable(packed, source + 3 * x, target + 3 * x, width - x);
    return true;
}

bool film_grain_row_avx2(const unsigned char *paddedGains, const int16_t *noise,
                         const FilmPackedTable *table, const unsigned char *source,
                         unsigned char *target, int width)
{
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        film_prefetch_ahead(source + 3 * x, target + 3 * x);
        const __m256i grained = grainEight(paddedGains, noise + 3 * x, loadEightPadded(source + 3 * x));
        if (table)
            tableEight(table, splitChannels(grained), target + 3 * x);
        else
            storeEight(grained, target + 3 * x);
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

bool film_combine_rows_avx2(const int16_t *const *taps, const int *weights, int samples,
                            int16_t *out)
{
    // Taps two by two, interleaved, so that one multiply-add weighs two rows; sixteen samples
    // per round. Weights sum to at most 1024: the shifted sums fit 16 bits.
    const __m256i firstWeights = _mm256_set1_epi32(weightPair(weights[0], weights[1]));
    const __m256i secondWeights = _mm256_set1_epi32(weightPair(weights[2], weights[3]));
    auto load = [](const int16_t *at) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at));
    };
    int i = 0;
    for (; i + 16 <= samples; i += 16) {
        const __m256i a = load(taps[0] + i), b = load(taps[1] + i);
        const __m256i c = load(taps[2] + i), d = load(taps[3] + i);
        const __m256i low = _mm256_add_epi32(
            _mm256_madd_epi16(_mm256_unpacklo_epi16(a, b), firstWeights),
            _mm256_madd_epi16(_mm256_unpacklo_epi16(c, d), secondWeights));
        const __m256i high = _mm256_add_epi32(
            _mm256_madd_epi16(_mm256_unpackhi_epi16(a, b), firstWeights),
            _mm256_madd_epi16(_mm256_unpackhi_epi16(c, d), secondWeights));
        // Unpacking and packing both work within 128-bit halves: the order comes back.
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i),
                            _mm256_packs_epi32(_mm256_srai_epi32(low, FILM_ZOOM_WEIGHT_SHIFT),
                                               _mm256_srai_epi32(high, FILM_ZOOM_WEIGHT_SHIFT)));
    }
    for (; i < samples; ++i)
        out[i] = static_cast<int16_t>((weights[0] * taps[0][i] + weights[1] * taps[1][i]
                                       + weights[2] * taps[2][i] + weights[3] * taps[3][i])
                                      >> FILM_ZOOM_WEIGHT_SHIFT);
    return true;
}

#else

bool film_combine_rows_avx2(const int16_t *const *, const int *, int, int16_t *)
{
    return false;
}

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
