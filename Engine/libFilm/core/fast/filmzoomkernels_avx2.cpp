// The AVX2 kernels of the noise zoom: the row pass and the column pass. Built with -mavx2 and
// called only when the processor has AVX2.

#include "filmzoomkernels.h"

#include "filmgrain.h"

#if defined(__AVX2__)
#include <immintrin.h>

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

#endif
