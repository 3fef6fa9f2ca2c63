#include "filmstrength.h"

#include "targetclones.h"

#include <cstdint>

int film_set_strength(FilmState *state, int strength)
{
    if (!state || strength < 0 || strength > FILM_STRENGTH_FULL)
        return -1;
    state->strength = strength;
    return 0;
}

int film_strength_blends(const FilmState *state)
{
    return state->strength < FILM_STRENGTH_FULL;
}

int film_strength_weight(int strength)
{
    return (strength * FILM_STRENGTH_WEIGHT_ONE + FILM_STRENGTH_FULL / 2) / FILM_STRENGTH_FULL;
}

// Plain integer arithmetic: every version the compiler makes of it gives the same bytes. The sum
// fits 16 bits (255 x 256 + 128), which lets the compiler work on 16-bit lanes.
CLONES_FOR_AVX2
void film_blend_row(unsigned char *row, const unsigned char *original, int bytes, int weight)
{
    const uint16_t lookWeight = uint16_t(weight);
    const uint16_t originalWeight = uint16_t(FILM_STRENGTH_WEIGHT_ONE - weight);
    constexpr uint16_t half = FILM_STRENGTH_WEIGHT_ONE / 2;
    for (int i = 0; i < bytes; ++i) {
        const uint16_t sum = uint16_t(row[i] * lookWeight + original[i] * originalWeight + half);
        row[i] = static_cast<unsigned char>(sum >> FILM_STRENGTH_WEIGHT_SHIFT);
    }
}
