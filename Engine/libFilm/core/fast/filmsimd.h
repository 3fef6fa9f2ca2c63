#ifndef FILMSIMD_H
#define FILMSIMD_H

// The instruction sets of the fast run's kernels, narrowest first.
enum FilmSimd {
    FILM_SIMD_PORTABLE,
    FILM_SIMD_AVX2,
    FILM_SIMD_AVX512, // with BW, VL and VBMI
};

// The widest set that both this build and the processor have.
FilmSimd film_simd_available();
// The set the kernels use: the widest available unless lowered (tests compare them all).
FilmSimd film_simd();
void film_set_simd(FilmSimd widest);
const char *film_simd_name(FilmSimd simd); // "AVX-512", "AVX2", "portable"

#endif // FILMSIMD_H
