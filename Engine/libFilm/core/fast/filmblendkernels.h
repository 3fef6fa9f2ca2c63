#ifndef FILMBLENDKERNELS_H
#define FILMBLENDKERNELS_H

// The fast run's row kernels of the look's strength: the bytes of film_blend_row exactly, with
// the widest instruction set that film_simd() allows.

// row[i] = (row[i] * weight + original[i] * (256 - weight) + 128) >> 8 for `bytes` bytes.
void film_blend_row_fast(unsigned char *row, const unsigned char *original, int bytes, int weight);

// The AVX2 and AVX-512 kernels, which return false where the build lacks them (they must only be
// called where the processor has them); exposed so that tests can compare them.
bool film_blend_row_avx2(unsigned char *row, const unsigned char *original, int bytes, int weight);
bool film_blend_row_avx512(unsigned char *row, const unsigned char *original, int bytes,
                           int weight);

#endif // FILMBLENDKERNELS_H
