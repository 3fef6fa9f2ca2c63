// The AVX2 row kernel of the colour table, eight pixels at a time. Built with -mavx2 and
// called only when the processor has AVX2.

#include "filmlutfast.h"

#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>

namespace {

// The weighted sum of one channel over the cell faces at `index` (eight pixels, in order):
// one 64-bit face per pixel, four 16-bit outputs times four 16-bit weights.
inline __m256i weighFaces(const FilmPackedTable *table, int channel, __m128i firstIndices,
                          __m128i secondIndices, __m256i firstWeights, __m256i secondWeights)
{
    const long long *faces = reinterpret_cast<const long long *>(&table->face[0][channel]);
    // The face array holds three faces per node: the index steps in units of 8 bytes.
    const __m256i first = _mm256_i32gather_epi64(faces, firstIndices, 8);
    const __m256i second = _mm256_i32gather_epi64(faces, secondIndices, 8);
    // Two partial sums per pixel; the horizontal add puts the pixels back in order.
    return _mm256_hadd_epi32(_mm256_madd_epi16(first, firstWeights),
                             _mm256_madd_epi16(second, secondWeights));
}

inline void applyEight(const FilmPackedTable *table, const unsigned char *source,
                       unsigned char *target)
{
    const __m256i byteOffsets = _mm256_setr_epi32(0, 3, 6, 9, 12, 15, 18, 21);
    // Four bytes from each pixel: blue, green, red and the next pixel's blue.
    const __m256i pixels
        = _mm256_i32gather_epi32(reinterpret_cast<const int *>(source), byteOffsets, 1);
    const __m256i byteMask = _mm256_set1_epi32(0xFF);
    const __m256i b = _mm256_and_si256(pixels, byteMask);
    const __m256i g = _mm256_and_si256(_mm256_srli_epi32(pixels, 8), byteMask);
    const __m256i r = _mm256_srli_epi32(pixels, 16);
    const __m256i fractionMask = _mm256_set1_epi32(FILM_LUT_FRACTION_MASK);
    const __m256i sixteen = _mm256_set1_epi32(FILM_LUT_WEIGHT_ONE);
    const __m256i fb = _mm256_and_si256(b, fractionMask);
    const __m256i fg = _mm256_and_si256(g, fractionMask);
    const __m256i fr = _mm256_and_si256(r, fractionMask);
    const __m256i node = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_srli_epi32(b, 4),
                         _mm256_mullo_epi32(_mm256_srli_epi32(g, 4),
                                            _mm256_set1_epi32(FILM_LUT_STEP_GREEN))),
        _mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(r, 4), fractionMask),
                           _mm256_set1_epi32(FILM_LUT_STEP_RED)));
    // Faces are three 8-byte entries per node.
    const __m256i faceIndex = _mm256_add_epi32(node, _mm256_add_epi32(node, node));
    // Gathers of four 64-bit faces take pixels 0, 1, 4, 5 and 2, 3, 6, 7, so that the
    // in-lane horizontal add of their sums comes out as pixels 0..7.
    const __m256i split = _mm256_permutevar8x32_epi32(faceIndex, _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
    const __m128i lowerLayer[2] = { _mm256_castsi256_si128(split), _mm256_extracti128_si256(split, 1) };
    const __m128i faceStride = _mm_set1_epi32(3 * FILM_LUT_STEP_RED);
    const __m128i upperLayer[2] = { _mm_add_epi32(lowerLayer[0], faceStride),
                                    _mm_add_epi32(lowerLayer[1], faceStride) };

    // Face weights (16 - fb, fb) x (16 - fg, fg), at most 256, as four 16-bit values per
    // pixel in the order of the face entries.
    const __m256i blue = _mm256_or_si256(_mm256_sub_epi32(sixteen, fb), _mm256_slli_epi32(fb, 16));
    const __m256i greenLower = _mm256_sub_epi32(sixteen, fg);
    const __m256i nearGreen = _mm256_mullo_epi16(blue, _mm256_or_si256(greenLower, _mm256_slli_epi32(greenLower, 16)));
    const __m256i farGreen = _mm256_mullo_epi16(blue, _mm256_or_si256(fg, _mm256_slli_epi32(fg, 16)));
    const __m256i weights[2] = { _mm256_unpacklo_epi32(nearGreen, farGreen),
                                 _mm256_unpackhi_epi32(nearGreen, farGreen) };

    __m256i packed = _mm256_setzero_si256();
    for (int c = 0; c < 3; ++c) {
        const __m256i lower = weighFaces(table, c, lowerLayer[0], lowerLayer[1], weights[0], weights[1]);
        const __m256i upper = weighFaces(table, c, upperLayer[0], upperLayer[1], weights[0], weights[1]);
        // (16 - fr) lower + fr upper, as 16 lower + fr (upper - lower): at most 255 x 4096.
        const __m256i sum = _mm256_add_epi32(_mm256_slli_epi32(lower, 4),
                                             _mm256_mullo_epi32(_mm256_sub_epi32(upper, lower), fr));
        packed = _mm256_or_si256(
            packed, _mm256_slli_epi32(_mm256_srli_epi32(sum, FILM_LUT_WEIGHT_SHIFT), 8 * c));
    }
    // Drop each pixel's fourth byte: twelve bytes per 128-bit half.
    const __m256i compact = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,
                                             0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i bytes = _mm256_shuffle_epi8(packed, compact);
    alignas(32) unsigned char out[32];
    _mm256_store_si256(reinterpret_cast<__m256i *>(out), bytes);
    memcpy(target, out, 12);
    memcpy(target + 12, out + 16, 12);
}

} // namespace

bool film_apply_packed_row_avx2(const FilmPackedTable *packed, const unsigned char *source,
                                unsigned char *target, int width)
{
    int x = 0;
    // The pixel gather reads one byte past the eighth pixel: keep a ninth pixel behind it.
    for (; x + 8 < width; x += 8)
        applyEight(packed, source + 3 * x, target + 3 * x);
    film_apply_packed_row_portable(packed, source + 3 * x, target + 3 * x, width - x);
    return true;
}

#else

bool film_apply_packed_row_avx2(const FilmPackedTable *, const unsigned char *, unsigned char *,
                                int)
{
    return false;
}

#endif
