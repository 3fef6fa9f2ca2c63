// The AVX2 blend kernel, thirty-two bytes at a time in 16-bit lanes, where the blend's sums fit
// (255 x 256 + 128); the last bytes of a row take the plain loop. Built with AVX2 and called only
// where the processor has it.

#include "filmblendkernels.h"

#include "filmstrength.h"

#if defined(__AVX2__)
#include <immintrin.h>

namespace {

// Sixteen bytes of each, widened to words, blended and shifted back to bytes' range.
__m256i blendWords(__m256i look, __m256i original, __m256i lookWeight, __m256i originalWeight,
                   __m256i half)
{
    const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(look, lookWeight),
                                         _mm256_mullo_epi16(original, originalWeight));
    return _mm256_srli_epi16(_mm256_add_epi16(sum, half), FILM_STRENGTH_WEIGHT_SHIFT);
}

} // namespace

bool film_blend_row_avx2(unsigned char *row, const unsigned char *original, int bytes, int weight)
{
    const __m256i lookWeight = _mm256_set1_epi16(short(weight));
    const __m256i originalWeight = _mm256_set1_epi16(short(FILM_STRENGTH_WEIGHT_ONE - weight));
    const __m256i half = _mm256_set1_epi16(FILM_STRENGTH_WEIGHT_ONE / 2);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 32 <= bytes; i += 32) {
        const __m256i look = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(row + i));
        const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(original + i));
        // Within each 128-bit lane: its low and high eight bytes, and packed back in that order.
        const __m256i low = blendWords(_mm256_unpacklo_epi8(look, zero),
                                       _mm256_unpacklo_epi8(before, zero), lookWeight,
                                       originalWeight, half);
        const __m256i high = blendWords(_mm256_unpackhi_epi8(look, zero),
                                        _mm256_unpackhi_epi8(before, zero), lookWeight,
                                        originalWeight, half);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(row + i), _mm256_packus_epi16(low, high));
    }
    film_blend_row(row + i, original + i, bytes - i, weight);
    return true;
}

#else

bool film_blend_row_avx2(unsigned char *, const unsigned char *, int, int)
{
    return false;
}

#endif
