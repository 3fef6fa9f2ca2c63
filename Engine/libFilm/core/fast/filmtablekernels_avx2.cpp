// The AVX2 row kernels of the colour table and the grain, eight pixels at a time. Built with
// -mavx2 and called only when the processor has AVX2.

#include "filmtablekernels.h"

#include "filmcubeshuffles.h"
#include "filmgrain.h"
#include "filmprefetch.h"

#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>

namespace {

using ByteIndex = FilmByteShuffle<32>;
using Shuffles = FilmCubeShuffles<32>;

inline __m256i loadIndex(const ByteIndex &index)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(index.at));
}

// The weights of a cube's corners for the four pixels of one gather, one 64-bit lane each.
struct CubeWeights
{
    __m256i blue; // bytes (16 - fb, fb), four times
    __m256i greenRed; // 16 x (16 - fg, fg) x (16 - fr), then 16 x (16 - fg, fg) x fr
};

// 16 - f in even bytes (f in the odd ones) as (f xor 255) + 17, modulo 256; the same with
// 16-bit values where the mask and the addend say so.
inline __m256i lowerWhereMasked(__m256i values, __m256i mask, __m256i addend, bool asWords)
{
    const __m256i flipped = _mm256_xor_si256(values, mask);
    return asWords ? _mm256_add_epi16(flipped, addend) : _mm256_add_epi8(flipped, addend);
}

inline CubeWeights cubeWeights(__m256i fractions, __m256i fractions16, const ByteIndex &blue,
                               const ByteIndex &green, const ByteIndex &red)
{
    const __m256i fb = _mm256_shuffle_epi8(fractions, loadIndex(blue));
    const __m256i fg16 = _mm256_shuffle_epi8(fractions16, loadIndex(green));
    const __m256i fr = _mm256_shuffle_epi8(fractions, loadIndex(red));
    // The lower corner's weight: even bytes of blue, 16-bit values 0 and 2 of green and 0 and
    // 1 of red in each 64-bit lane.
    const __m256i blueWeights = lowerWhereMasked(fb, _mm256_set1_epi16(0x00FF),
                                                 _mm256_set1_epi16(0x0011), false);
    const __m256i greenPairs = lowerWhereMasked(fg16, _mm256_set1_epi32(0x0000FFFF),
                                                _mm256_set1_epi32(257), true);
    const __m256i redPairs = lowerWhereMasked(fr, _mm256_set1_epi64x(0x00000000FFFFFFFFLL),
                                              _mm256_set1_epi64x(0x0000000000110011LL), true);
    return { blueWeights, _mm256_mullo_epi16(greenPairs, redPairs) };
}

// One channel of the trilinear sum for the eight pixels: per pixel one 64-bit load of its cell's
// eight corners; the byte multiply-add interpolates along blue, the 16-bit multiply-add along
// green and red (with weights sixteen times those of the plain code), and the horizontal add
// finishes, pixel p's sum in 32-bit lane p. It is 16 x 4096 times the result at most, below
// 2^24, so byte 2 of each lane is the result exactly.
inline __m256i weighCubes(const FilmPackedTable *table, int channel, __m128i firstEntries,
                          __m128i secondEntries, const CubeWeights &first,
                          const CubeWeights &second)
{
    const long long *cubes = reinterpret_cast<const long long *>(&table->cube[0][channel]);
    const __m256i firstSums = _mm256_madd_epi16(
        _mm256_maddubs_epi16(_mm256_i32gather_epi64(cubes, firstEntries, 8), first.blue),
        first.greenRed);
    const __m256i secondSums = _mm256_madd_epi16(
        _mm256_maddubs_epi16(_mm256_i32gather_epi64(cubes, secondEntries, 8), second.blue),
        second.greenRed);
    return _mm256_hadd_epi32(firstSums, secondSums);
}

// Eight pixels of three bytes, one per 32-bit lane (blue, green, red, zero): two 16-byte loads
// that together cover exactly the 24 bytes, spread by one shuffle.
inline __m256i loadEightPadded(const unsigned char *source)
{
    const __m256i bytes = _mm256_setr_m128i(
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(source)),
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + 8)));
    // Pixels 0..3 are bytes 0..11 of the first half, pixels 4..7 bytes 4..15 of the second.
    // clang-format off
    const __m256i spread = _mm256_setr_epi8(
        0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,
        4, 5, 6, -1, 7, 8, 9, -1, 10, 11, 12, -1, 13, 14, 15, -1);
    // clang-format on
    return _mm256_shuffle_epi8(bytes, spread);
}

// Writes exactly 24 bytes: the channels' low bytes, blue, green, red per pixel.
inline void storeEight(__m256i packed, unsigned char *target)
{
    // Drop each pixel's fourth byte: twelve bytes per 128-bit half, stored as 8 + 4.
    // clang-format off
    const __m256i compact = _mm256_setr_epi8(
        0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,
        0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    // clang-format on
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

// The table on eight pixels given as lanes of (blue, green, red, any).
inline void tableEight(const FilmPackedTable *table, __m256i lanes, unsigned char *target)
{
    // Per byte of a lane: the cell along blue, green and red, and the fractions.
    const __m256i lowNibbles = _mm256_set1_epi32(0x000F0F0F);
    const __m256i cells = _mm256_and_si256(_mm256_srli_epi32(lanes, 4), lowNibbles);
    const __m256i fractions = _mm256_and_si256(lanes, lowNibbles);
    const __m256i fractions16 = _mm256_slli_epi16(fractions, 4);

    // Three 64-bit entries per cell: 3 b/16 + 51 g/16 as one 16-bit value and 51 r/16 as
    // another, then the first plus 17 times the second. Gathers of four take each 128-bit
    // lane's pixels 0 and 1, then 2 and 3.
    const __m256i entries = _mm256_permutevar8x32_epi32(
        _mm256_madd_epi16(_mm256_maddubs_epi16(cells, _mm256_set1_epi32(0x00333303)),
                          _mm256_set1_epi32(0x00110001)),
        _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
    const __m128i firstEntries = _mm256_castsi256_si128(entries);
    const __m128i secondEntries = _mm256_extracti128_si256(entries, 1);
    const CubeWeights first = cubeWeights(fractions, fractions16, Shuffles::blueFirst,
                                          Shuffles::greenFirst, Shuffles::redFirst);
    const CubeWeights second = cubeWeights(fractions, fractions16, Shuffles::blueSecond,
                                           Shuffles::greenSecond, Shuffles::redSecond);

    const __m256i blue = weighCubes(table, 0, firstEntries, secondEntries, first, second);
    const __m256i green = weighCubes(table, 1, firstEntries, secondEntries, first, second);
    const __m256i red = weighCubes(table, 2, firstEntries, secondEntries, first, second);
    // Byte 2 of each sum to bytes 0, 1 and 2 of the lane: blue shifted down beside red in
    // place, then green.
    const __m256i blueRed = _mm256_blend_epi16(_mm256_srli_epi32(blue, 16), red, 0xAA);
    storeEight(_mm256_or_si256(blueRed, _mm256_slli_epi32(_mm256_srli_epi32(green, 16), 8)),
               target);
}

// value + ((noise x gain) >> 8) on 16-bit lanes. The high and low halves of the 32-bit product
// give its bits 8..23, which are the arithmetically shifted product exactly (it fits 16 bits);
// the saturating add and the unsigned pack that follows clamp to 0..255 as the plain code does.
inline __m256i addGrain(__m256i value, __m256i noise, __m256i gain)
{
    const __m256i high = _mm256_mulhi_epi16(noise, gain);
    const __m256i low = _mm256_mullo_epi16(noise, gain);
    return _mm256_adds_epi16(
        value, _mm256_or_si256(_mm256_slli_epi16(high, 8), _mm256_srli_epi16(low, 8)));
}

// The noise of eight pixels (24 samples of 16 bits, three per pixel), as (blue | green << 16)
// and (red | next blue << 16) per pixel: two overlapping loads per 128-bit half and shuffles.
inline void loadNoise(const int16_t *noise, __m256i *blueGreen, __m256i *red)
{
    auto load = [noise](int at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i *>(noise + at));
    };
    // First half: samples 0..7 and 4..11 (pixels 0..3); second: 12..19 and 16..23 (4..7).
    const __m256i early = _mm256_setr_m128i(load(0), load(12));
    const __m256i late = _mm256_setr_m128i(load(4), load(16));
    // Pixels 0..2 of a half come from its early samples, pixel 3 from its late ones.
    // clang-format off
    const __m256i blueGreenEarly = _mm256_setr_epi8(
        0, 1, 2, 3, 6, 7, 8, 9, 12, 13, 14, 15, -1, -1, -1, -1,
        0, 1, 2, 3, 6, 7, 8, 9, 12, 13, 14, 15, -1, -1, -1, -1);
    const __m256i blueGreenLate = _mm256_setr_epi8(
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 10, 11, 12, 13,
        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 10, 11, 12, 13);
    const __m256i redEarly = _mm256_setr_epi8(
        4, 5, -1, -1, 10, 11, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
        4, 5, -1, -1, 10, 11, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i redLate = _mm256_setr_epi8(
        -1, -1, -1, -1, -1, -1, -1, -1, 8, 9, -1, -1, 14, 15, -1, -1,
        -1, -1, -1, -1, -1, -1, -1, -1, 8, 9, -1, -1, 14, 15, -1, -1);
    // clang-format on
    *blueGreen = _mm256_or_si256(_mm256_shuffle_epi8(early, blueGreenEarly),
                                 _mm256_shuffle_epi8(late, blueGreenLate));
    *red = _mm256_or_si256(_mm256_shuffle_epi8(early, redEarly),
                           _mm256_shuffle_epi8(late, redLate));
}

// The grain of eight pixels, given one per 32-bit lane (blue, green, red, zero); the result in
// the same layout. Each pixel's own colour picks its cell of gains.
inline __m256i grainEight(const unsigned char *paddedGains, const int16_t *noise, __m256i pixels)
{
    // Three gains per cell (R >> 4) x 256 + (G >> 4) x 16 + (B >> 4): 3 B/16 + 48 G/16 and
    // 48 R/16 as 16-bit values, then the first plus 16 times the second.
    const __m256i cells = _mm256_and_si256(_mm256_srli_epi32(pixels, 4),
                                           _mm256_set1_epi32(0x000F0F0F));
    const __m256i entries = _mm256_madd_epi16(
        _mm256_maddubs_epi16(cells, _mm256_set1_epi32(0x00303003)), _mm256_set1_epi32(0x00100001));
    // The three gains of each pixel's cell and one byte more (the table is padded for it).
    const __m256i gains = _mm256_i32gather_epi32(reinterpret_cast<const int *>(paddedGains),
                                                 entries, 1);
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

// Grain, then the table, on a chunk of pixels at a time, the grained pixels kept as lanes: the
// grain's gathers for the whole chunk go before the table's, and the pixels are not packed to
// three bytes and spread again between the two.
constexpr int CHUNK_GROUPS = 32;

void grainThenTable(const unsigned char *paddedGains, const int16_t *noise,
                    const FilmPackedTable *table, const unsigned char *source,
                    unsigned char *target, int wholeGroups)
{
    __m256i grained[CHUNK_GROUPS];
    for (int chunk = 0; chunk < wholeGroups; chunk += CHUNK_GROUPS) {
        const int end = wholeGroups - chunk < CHUNK_GROUPS ? wholeGroups : chunk + CHUNK_GROUPS;
        for (int group = chunk; group < end; ++group) {
            const int x = 8 * group;
            film_prefetch_ahead(source + 3 * x, target + 3 * x);
            grained[group - chunk] = grainEight(paddedGains, noise + 3 * x,
                                                loadEightPadded(source + 3 * x));
        }
        for (int group = chunk; group < end; ++group)
            tableEight(table, grained[group - chunk], target + 3 * 8 * group);
    }
}

} // namespace

bool film_apply_packed_row_avx2(const FilmPackedTable *packed, const unsigned char *source,
                                unsigned char *target, int width)
{
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        film_prefetch_ahead(source + 3 * x, target + 3 * x);
        tableEight(packed, loadEightPadded(source + 3 * x), target + 3 * x);
    }
    film_apply_packed_row_portable(packed, source + 3 * x, target + 3 * x, width - x);
    return true;
}

bool film_grain_row_avx2(const unsigned char *paddedGains, const int16_t *noise,
                         const FilmPackedTable *table, const unsigned char *source,
                         unsigned char *target, int width)
{
    const int wholeGroups = width / 8;
    const int x = 8 * wholeGroups;
    if (table) {
        grainThenTable(paddedGains, noise, table, source, target, wholeGroups);
        film_grain_row_portable(paddedGains, noise + 3 * x, table, source + 3 * x, target + 3 * x,
                                width - x);
        return true;
    }
    for (int group = 0; group < wholeGroups; ++group) {
        const int at = 8 * group;
        film_prefetch_ahead(source + 3 * at, target + 3 * at);
        storeEight(grainEight(paddedGains, noise + 3 * at, loadEightPadded(source + 3 * at)),
                   target + 3 * at);
    }
    film_grain_row_portable(paddedGains, noise + 3 * x, nullptr, source + 3 * x, target + 3 * x,
                            width - x);
    return true;
}

#else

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
