#ifndef FILMGRAIN_H
#define FILMGRAIN_H

#include "filmstate.h"

#include <cstddef>
#include <cstdint>

// Film grain: seeded gaussian noise, tiled over the picture, enlarged by the grain size and
// added through the response table of the selected grain.

constexpr int FILM_NOISE_POOL_SAMPLES = 60000;
// Zoom factors up to this leave the noise as tiled.
constexpr double FILM_ZOOM_NONE_LIMIT = 1.000001;
// Weights of the noise zoom are in 1/1024.
constexpr int FILM_ZOOM_WEIGHT_SHIFT = 10;
constexpr int FILM_ZOOM_WEIGHT_ONE = 1 << FILM_ZOOM_WEIGHT_SHIFT;

struct FilmGrainSettings
{
    double amplitudeBase; // L
    double amplitudeSizeCoefficient; // G
    double zoomBase; // F
    double zoomSizeCoefficient; // H
    int mono; // 1 when the three channels share one noise value
};

// The C standard's portable example generator. Each run owns one, seeded with the grain
// number, so nothing else in the process can disturb the sequence.
struct FilmRandom
{
    uint32_t next;
};

void film_random_seed(FilmRandom *random, unsigned seed);
int film_random_next(FilmRandom *random); // 0..32767

// Marsaglia's polar method; the second value of each pair is kept for the next call.
struct FilmGaussian
{
    FilmRandom random;
    int kept;
    double keptValue;
    double keptScale;
};

double film_gaussian_next(FilmGaussian *gaussian);

// Settings of grain `number`; numbers outside 1..23 get settings that yield no noise.
FilmGrainSettings film_grain_settings(int number);
double film_grain_amplitude(const FilmGrainSettings &settings, int intensity, double size);
double film_grain_zoom_factor(const FilmGrainSettings &settings, double size);

int film_select_grain(FilmState *state, int number);
int film_set_grain_intensity(FilmState *state, int value);
int film_set_grain_size(FilmState *state, double value);

// One output position of the noise zoom: up to four source taps with weights in 1/1024.
struct FilmZoomTap
{
    int tap[4];
    int weight[4];
};

// Cubic B-spline weights for fraction f: trunc(B(-1 - f) .. B(2 - f) x 1024).
void film_cubic_weights(double f, int weights[4]);
// Taps for output positions 0..outputLength-1 read from an axis of inputLength samples;
// linear for 1 < z < 2, cubic for z >= 2.
void film_zoom_taps(int inputLength, int outputLength, int cubic, FilmZoomTap *taps);

// Seeds a run's generator with the grain number and draws the pool of gaussian samples; the
// generator is left where the tiling goes on drawing.
void film_noise_pool(int16_t *pool, int number, int intensity, double size, FilmRandom *random);
// Distance from one pool copy to the next, drawn from the run's generator.
size_t film_noise_tile_step(FilmRandom *random);
// Crop length of the noise zoom along an axis; at least one sample.
int film_zoom_crop_length(int length, double z);

// Fills a width x height noise field (three int16 per sample, rows packed). Returns 0, -2 when
// the noise pool cannot be allocated (the field is then left as it was).
int film_generate_noise(int16_t *field, int width, int height, int number, int intensity,
                        double size);

// Enlarges a random crop of the field by z in place, drawing the crop origin from `random`.
// Returns 0; -1 for z < 1; -2 when a buffer cannot be allocated (field unchanged).
int film_zoom_noise(int16_t *field, int width, int height, double z, FilmRandom *random);

// Adds one row of noise to `width` pixels of `source` through the gain table of each pixel's
// own colour, clamping each channel to 0..255, and writes them to `target` (may be `source`).
void film_overlay_noise_row(const unsigned char *source, unsigned char *target, int width,
                            const int16_t *noise, const unsigned char *gainTable);

// Adds the noise to the pixels through the gain table, clamping each channel to 0..255.
void film_overlay_noise(unsigned char *pixels, int width, int height, int stride,
                        const int16_t *field, const unsigned char *gainTable);

// The grain step of a run. Returns 0, or -2 when the noise field cannot be allocated (the
// pixels are then left as they were).
int film_grain_overlay(const FilmState *state, unsigned char *pixels, int width, int height,
                       int stride);

#endif // FILMGRAIN_H
