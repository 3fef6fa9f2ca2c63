#ifndef FILMCUBESHUFFLES_H
#define FILMCUBESHUFFLES_H

// Byte-shuffle controls of the wide table kernels, as constants of `Bytes` bytes (32 for AVX2,
// 64 for AVX-512).
template <int Bytes>
struct alignas(Bytes) FilmByteShuffle
{
    unsigned char at[Bytes];
};

// Within each 128-bit lane (four pixels, one per 32-bit lane), repeats byte `byte` of one pixel
// over a 64-bit lane: the lane's pixels 0 and 1, which the first gather of cubes takes, or 2 and
// 3 (`second`). As bytes, or as the low bytes of 16-bit values (0x80 clears the high ones).
template <int Bytes>
constexpr FilmByteShuffle<Bytes> film_repeat_pixel_byte(int byte, bool second, bool asWords)
{
    FilmByteShuffle<Bytes> shuffle {};
    for (int i = 0; i < Bytes; ++i) {
        const int pixel = (i % 16) / 8 + (second ? 2 : 0);
        const bool highByte = asWords && i % 2 == 1;
        shuffle.at[i] = highByte ? 0x80 : static_cast<unsigned char>(4 * pixel + byte);
    }
    return shuffle;
}

// The fractions of blue (as bytes), green and red (as 16-bit values) of each gather's pixels.
template <int Bytes>
struct FilmCubeShuffles
{
    static constexpr FilmByteShuffle<Bytes> blueFirst = film_repeat_pixel_byte<Bytes>(0, false,
                                                                                      false);
    static constexpr FilmByteShuffle<Bytes> blueSecond = film_repeat_pixel_byte<Bytes>(0, true,
                                                                                       false);
    static constexpr FilmByteShuffle<Bytes> greenFirst = film_repeat_pixel_byte<Bytes>(1, false,
                                                                                       true);
    static constexpr FilmByteShuffle<Bytes> greenSecond = film_repeat_pixel_byte<Bytes>(1, true,
                                                                                        true);
    static constexpr FilmByteShuffle<Bytes> redFirst = film_repeat_pixel_byte<Bytes>(2, false,
                                                                                     true);
    static constexpr FilmByteShuffle<Bytes> redSecond = film_repeat_pixel_byte<Bytes>(2, true,
                                                                                      true);
};

#endif // FILMCUBESHUFFLES_H
