// The AVX-512 blend kernel, sixty-four bytes at a time in 16-bit lanes, where the blend's sums
// fit (255 x 256 + 128); masked loads and stores take the last bytes of a row. Built with
// AVX-512 F and BW and called only where the processor has them.

#include "filmblendkernels.h"

#include "filmstrength.h"

#if defined(__AVX512F__) && defined(__AVX512BW__)
#include <immintrin.h>

#include <cstdint>

namespace {

__m512i blendWords(__m512i look, __m512i original, __m512i lookWeight, __m512i originalWeight,
                   __m512i half)
{
    const __m512i sum = _mm512_add_epi16(_mm512_mullo_epi16(look, lookWeight),
                                         _mm512_mullo_epi16(original, originalWeight));
    return _mm512_srli_epi16(_mm512_add_epi16(sum, half), FILM_STRENGTH_WEIGHT_SHIFT);
}

} // namespace

bool film_blend_row_avx512(unsigned char *row, const unsigned char *original, int bytes, int weight)
{
    const __m512i lookWeight = _mm512_set1_epi16(short(weight));
    const __m512i originalWeight = _mm512_set1_epi16(short(FILM_STRENGTH_WEIGHT_ONE - weight));
    const __m512i half = _mm512_set1_epi16(FILM_STRENGTH_WEIGHT_ONE / 2);
    const __m512i zero = _mm512_setzero_si512();
    for (int i = 0; i < bytes; i += 64) {
        const int left = bytes - i;
        const __mmask64 mask = left >= 64 ? ~__mmask64(0) : (__mmask64(1) << left) - 1;
        const __m512i look = _mm512_maskz_loadu_epi8(mask, row + i);
        const __m512i before = _mm512_maskz_loadu_epi8(mask, original + i);
        // Within each 128-bit lane: its low and high eight bytes, and packed back in that order.
        const __m512i low = blendWords(_mm512_unpacklo_epi8(look, zero),
                                       _mm512_unpacklo_epi8(before, zero), lookWeight,
                                       originalWeight, half);
        const __m512i high = blendWords(_mm512_unpackhi_epi8(look, zero),
                                        _mm512_unpackhi_epi8(before, zero), lookWeight,
                                        originalWeight, half);
        _mm512_mask_storeu_epi8(row + i, mask, _mm512_packus_epi16(low, high));
    }
    return true;
}

#else

bool film_blend_row_avx512(unsigned char *, const unsigned char *, int, int)
{
    return false;
}

#endif
