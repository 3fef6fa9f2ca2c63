/*
 * Picks the widest kernel film_simd() allows; a wide kernel returning false falls through to the
 * next narrower one, and the plain loop runs last.
 */
#include "filmblendkernels.h"

#include "filmsimd.h"
#include "filmstrength.h"

void film_blend_row_fast(unsigned char *row, const unsigned char *original, int bytes, int weight)
{
    const FilmSimd simd = film_simd();
    if (simd >= FILM_SIMD_AVX512 && film_blend_row_avx512(row, original, bytes, weight))
        return;
    if (simd >= FILM_SIMD_AVX2 && film_blend_row_avx2(row, original, bytes, weight))
        return;
    film_blend_row(row, original, bytes, weight);
}
