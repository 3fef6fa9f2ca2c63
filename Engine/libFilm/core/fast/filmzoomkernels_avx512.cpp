// The AVX-512 kernels of the noise zoom: the row pass through the blocks prepared once per run,
// and the column pass 32 values at a time. Built with AVX-512 F, BW, VL and VBMI and called only
// where the processor has all four.

#include "filmzoomkernels.h"

#include "filmgrain.h"

#if defined(__AVX512F__) && defined(__AVX512BW__) && defined(__AVX512VL__) \
    && defined(__AVX512VBMI__)
#include <immintrin.h>

// GCC 12's own AVX-512 shift intrinsics start from an undefined register and then warn about it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace {

// Two 16-bit weights as one 32-bit pair for a multiply-add (the weights are never negative).
inline int weightPair(int lower, int upper)
{
    return lower | upper << 16;
}

inline __mmask32 firstValues(int count)
{
    return count >= 32 ? ~__mmask32(0) : (__mmask32(1) << count) - 1;
}

} // namespace

bool film_zoom_row_avx512(const FilmZoomBlock *blocks, const int16_t *crop, int16_t *wide,
                          int width)
{
    // Weights sum to at most 1024: the shifted sums fit 16 bits.
    const int values = 3 * width;
    for (int first = 0, b = 0; first < values; first += FILM_ZOOM_BLOCK_VALUES, ++b) {
        const FilmZoomBlock &block = blocks[b];
        const __m512i window = _mm512_loadu_si512(crop + block.windowStart);
        auto weigh = [&window](const int16_t *places, const int16_t *weights) {
            return _mm512_madd_epi16(_mm512_permutexvar_epi16(_mm512_loadu_si512(places), window),
                                     _mm512_loadu_si512(weights));
        };
        const __m512i sums = _mm512_add_epi32(weigh(block.place01, block.weight01),
                                              weigh(block.place23, block.weight23));
        const int count = values - first < FILM_ZOOM_BLOCK_VALUES ? values - first
                                                                  : FILM_ZOOM_BLOCK_VALUES;
        _mm256_mask_storeu_epi16(
            wide + first, __mmask16(firstValues(count)),
            _mm512_cvtepi32_epi16(_mm512_srai_epi32(sums, FILM_ZOOM_WEIGHT_SHIFT)));
    }
    return true;
}

bool film_combine_rows_avx512(const int16_t *const *taps, const int *weights, int samples,
                              int16_t *out)
{
    // A linear zoom weighs its last two taps by zero: they need not be read.
    const bool twoTaps = weights[2] == 0 && weights[3] == 0;
    const __m512i firstWeights = _mm512_set1_epi32(weightPair(weights[0], weights[1]));
    const __m512i secondWeights = _mm512_set1_epi32(weightPair(weights[2], weights[3]));
    for (int i = 0; i < samples; i += 32) {
        const __mmask32 mask = firstValues(samples - i);
        auto load = [mask, i](const int16_t *row) {
            return _mm512_maskz_loadu_epi16(mask, row + i);
        };
        const __m512i a = load(taps[0]), b = load(taps[1]);
        __m512i low = _mm512_madd_epi16(_mm512_unpacklo_epi16(a, b), firstWeights);
        __m512i high = _mm512_madd_epi16(_mm512_unpackhi_epi16(a, b), firstWeights);
        if (!twoTaps) {
            const __m512i c = load(taps[2]), d = load(taps[3]);
            low = _mm512_add_epi32(low,
                                   _mm512_madd_epi16(_mm512_unpacklo_epi16(c, d), secondWeights));
            high = _mm512_add_epi32(high,
                                    _mm512_madd_epi16(_mm512_unpackhi_epi16(c, d), secondWeights));
        }
        // Unpacking and packing both work within 128-bit lanes: the order comes back.
        _mm512_mask_storeu_epi16(
            out + i, mask,
            _mm512_packs_epi32(_mm512_srai_epi32(low, FILM_ZOOM_WEIGHT_SHIFT),
                               _mm512_srai_epi32(high, FILM_ZOOM_WEIGHT_SHIFT)));
    }
    return true;
}

#else

bool film_zoom_row_avx512(const FilmZoomBlock *, const int16_t *, int16_t *, int)
{
    return false;
}

bool film_combine_rows_avx512(const int16_t *const *, const int *, int, int16_t *)
{
    return false;
}

#endif
