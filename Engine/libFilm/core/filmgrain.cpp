/*
 * Generates film grain noise and adds it to 24-bit pixels. film_grain_overlay allocates a field of
 * three int16 per pixel. film_generate_noise fills a 60000-sample pool of rounded gaussian values
 * from a generator seeded with the grain number, copies that pool across the field at random
 * overlapping steps, then has film_zoom_noise enlarge a random crop of the field by the grain's
 * zoom factor. Each pixel then gets its noise scaled by the gain the selected grain's table holds
 * for the pixel's colour cell. Because one generator is seeded from the grain number, the same
 * grain, intensity, size and picture dimensions give the same field.
 */
#include "filmgrain.h"

#include "filmconstants.h"
#include "targetclones.h"
#include "filmstore.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Divisor that maps a draw of 0..32767 onto 0..1 in film_gaussian_next.
constexpr int RANDOM_MAX = 32767;
// Consecutive pool copies start 15000..44999 samples apart, so they overlap and the pool's
// repetition has no fixed period.
constexpr int TILE_STEP_MIN = 15000;
constexpr int TILE_STEP_RANGE = 30000;

// Indexed by grain number minus one. The fields follow FilmGrainSettings in order, so the last
// column is the mono flag: rows 13 to 21 share one noise value across the three channels.
const FilmGrainSettings grainSettings[FILM_GRAIN_COUNT] = {
    { 9.899999999999999, 0.08, 1.25, 0.1, 0 }, // 1 Kodak Ektachrome 100VS
    { 9.729, 0.1, 1.25, 0.1, 0 }, // 2 Kodak Ektachrome 25
    { 11.024999999999999, 0.11, 1.0, 0.15, 0 }, // 3 Kodak Ektachrome 64
    { 23.769, 0.1, 1.25, 0.15, 0 }, // 4 Kodak Ektachrome 200
    { 8.8845, 0.05, 1.25, 0.16, 0 }, // 5 Fuji Astia 100F
    { 9.3645, 0.1, 1.25, 0.06, 0 }, // 6 Fuji Provia 100F
    { 8.868, 0.1, 1.25, 0.12, 0 }, // 7 Fuji Velvia 50
    { 11.1855, 0.1, 1.25, 0.1, 0 }, // 8 Kodak Portra 160NC
    { 11.6775, 0.1, 1.25, 0.08, 0 }, // 9 Kodak Portra 160VC
    { 9.273, 0.04, 1.25, 0.28, 0 }, // 10 Fuji Superia Reala 100
    { 17.445, 0.04, 1.25, 0.28, 0 }, // 11 Fuji Superia X-tra 800
    { 24.762, 0.04, 1.25, 0.28, 0 }, // 12 Fuji Superia HG 1600
    { 14.8224, 0.02, 1.25, 0.03, 1 }, // 13 Kodak BW 400CN
    { 32.9172, 0.02, 1.25, 0.03, 1 }, // 14 Kodak Tri-X 400
    { 42.447599999999994, 0.02, 1.2, 0.1, 1 }, // 15 Kodak T-Max 3200
    { 14.2464, 0.08, 1.25, 0.18, 1 }, // 16 Fuji Neopan Acros 100
    { 13.928399999999998, 0.1, 1.25, 0.25, 1 }, // 17 Ilford Pan F Plus 50
    { 17.508, 0.02, 1.25, 0.035, 1 }, // 18 Ilford XP2
    { 24.682799999999997, 0.035, 1.25, 0.04, 1 }, // 19 Ilford Delta 400
    { 36.5832, 0.05, 1.25, 0.1, 1 }, // 20 Ilford HP5 Plus 400
    { 45.374399999999994, 0.06, 1.25, 0.1, 1 }, // 21 Ilford HPS 800
    { 13.420499999999999, 0.08, 1.25, 0.18, 0 }, // 22 Kodak Elite 100
    { 9.6585, 0.04, 1.25, 0.28, 0 }, // 23 Fuji Superia 200
};

// Settings of a number above 23: zero amplitude, so zero noise.
const FilmGrainSettings silentGrainSettings = { 0.0, 0.02, 1.1, 0.0125, 0 };

// Adds 0.5 and truncates toward zero, so 2.6 gives 3 while -2.6 gives -2.
int16_t roundedSample(double u, double amplitude)
{
    return static_cast<int16_t>(static_cast<int>(u * amplitude + 0.5));
}

// Writes FILM_NOISE_POOL_SAMPLES triples. A mono grain takes one gaussian draw per sample and a
// colour grain takes three, so the same seed gives a different pool depending on the mono flag.
void fillPool(int16_t *pool, const FilmGrainSettings &settings, double amplitude,
              FilmGaussian *gaussian)
{
    for (int s = 0; s < FILM_NOISE_POOL_SAMPLES; ++s) {
        int16_t *sample = pool + 3 * s;
        if (settings.mono) {
            const int16_t n = roundedSample(film_gaussian_next(gaussian), amplitude);
            sample[0] = sample[1] = sample[2] = n;
        } else {
            // All three draws are made before any store; the third draw lands in channel 0 and the
            // first in channel 2.
            const double u1 = film_gaussian_next(gaussian);
            const double u2 = film_gaussian_next(gaussian);
            const double u3 = film_gaussian_next(gaussian);
            sample[0] = roundedSample(u3, amplitude);
            sample[1] = roundedSample(u2, amplitude);
            sample[2] = roundedSample(u1, amplitude);
        }
    }
}

// Each step is 15000..44999, shorter than the 60000-sample pool, so consecutive copies overlap and
// no sample is left unwritten. The last copy is cut at the field's end.
void tilePool(int16_t *field, size_t samples, const int16_t *pool, FilmRandom *random)
{
    size_t p = 0;
    while (p < samples) {
        const size_t count = samples - p < size_t(FILM_NOISE_POOL_SAMPLES)
            ? samples - p
            : size_t(FILM_NOISE_POOL_SAMPLES);
        memcpy(field + 3 * p, pool, count * 3 * sizeof(int16_t));
        // Steps come from the same generator that filled the pool, so the tiling is fixed by the
        // grain number too.
        p += film_noise_tile_step(random);
    }
}

// Uniform cubic B-spline built from truncated cubes; it is exact for x in -2..2, which is the only
// range film_cubic_weights passes.
double cubicBSpline(double x)
{
    auto cubePlus = [](double y) { return y > 0 ? y * y * y : 0.0; };
    return (cubePlus(x + 2) - 4 * cubePlus(x + 1) + 6 * cubePlus(x) - 4 * cubePlus(x - 1)) / 6;
}

// tapStride steps from one sample of a channel to the same channel of the next sample along the
// axis: 3 along a row, width x 3 down a column.
int weightedSum(const int16_t *samples, const FilmZoomTap &tap, size_t tapStride)
{
    int sum = 0;
    for (int k = 0; k < 4; ++k)
        sum += tap.weight[k] * samples[size_t(tap.tap[k]) * tapStride];
    return sum >> FILM_ZOOM_WEIGHT_SHIFT;
}

// Resamples `rows` rows of inLength samples into rows of outLength samples.
void zoomRows(const int16_t *in, int inLength, int16_t *out, int outLength, int rows,
              const FilmZoomTap *taps)
{
    for (int y = 0; y < rows; ++y) {
        const int16_t *inRow = in + size_t(y) * inLength * 3;
        int16_t *outRow = out + size_t(y) * outLength * 3;
        for (int d = 0; d < outLength; ++d)
            for (int c = 0; c < 3; ++c)
                outRow[3 * d + c] = static_cast<int16_t>(weightedSum(inRow + c, taps[d], 3));
    }
}

// Resamples columns of inLength rows into outLength rows, each row `width` samples wide.
void zoomColumns(const int16_t *in, int16_t *out, int outLength, int width, const FilmZoomTap *taps)
{
    // Every int16 of a row is filtered alike, because the channels interleave at the same stride
    // in input and output.
    const size_t rowStride = size_t(width) * 3;
    for (int d = 0; d < outLength; ++d) {
        int16_t *outRow = out + size_t(d) * rowStride;
        for (size_t i = 0; i < rowStride; ++i)
            outRow[i] = static_cast<int16_t>(weightedSum(in + i, taps[d], rowStride));
    }
}

} // namespace

// film_random_next gives 0..32767, so the step is 15000..44999.
size_t film_noise_tile_step(FilmRandom *random)
{
    return size_t(film_random_next(random) % TILE_STEP_RANGE + TILE_STEP_MIN);
}

// Rounded to the nearest: length 1000 at z 2.5 gives 400.
int film_zoom_crop_length(int length, double z)
{
    const int crop = static_cast<int>(length / z + 0.5);
    return crop < 1 ? 1 : crop;
}

void film_noise_pool(int16_t *pool, int number, int intensity, double size, FilmRandom *random)
{
    const FilmGrainSettings settings = film_grain_settings(number);
    FilmGaussian gaussian = {};
    // Seeding with the grain number makes each grain's pool repeatable. The spare gaussian value
    // left in `gaussian` is not carried over; only its generator state is copied out for the
    // tiling.
    film_random_seed(&gaussian.random, unsigned(number));
    fillPool(pool, settings, film_grain_amplitude(settings, intensity, size), &gaussian);
    *random = gaussian.random;
}

void film_random_seed(FilmRandom *random, unsigned seed)
{
    random->next = seed;
}

// Linear congruential step that returns bits 16..30 of the state. From seed 1 the first result is
// 1103527590 / 65536 = 16838.
int film_random_next(FilmRandom *random)
{
    random->next = random->next * 1103515245u + 12345u;
    return static_cast<int>((random->next / 65536u) % 32768u);
}

// Draws points in the square until one falls strictly inside the unit circle and not at the
// centre, so log(s) stays finite. Each accepted pair yields two values: u x scale now and v x
// scale on the next call.
double film_gaussian_next(FilmGaussian *gaussian)
{
    if (gaussian->kept) {
        gaussian->kept = 0;
        return gaussian->keptValue * gaussian->keptScale;
    }
    double u, v, s;
    do {
        const int a = film_random_next(&gaussian->random);
        const int b = film_random_next(&gaussian->random);
        u = a / double(RANDOM_MAX) * 2 - 1;
        v = b / double(RANDOM_MAX) * 2 - 1;
        s = u * u + v * v;
    } while (!(s > 0 && s < 1));
    const double scale = sqrt(-2 * log(s) / s);
    gaussian->kept = 1;
    gaussian->keptValue = v;
    gaussian->keptScale = scale;
    return u * scale;
}

// Numbers 0, negative or above FILM_GRAIN_COUNT give silentGrainSettings, whose zero amplitude
// rounds every sample to 0.
FilmGrainSettings film_grain_settings(int number)
{
    if (number >= 1 && number <= FILM_GRAIN_COUNT)
        return grainSettings[number - 1];
    return silentGrainSettings;
}

// Scales linearly with intensity and grows with size above 1. Row 1 at intensity 100, size 5: (1 +
// 0.08 x 4) x (100 x 9.9 x 0.005) = 1.32 x 4.95 = 6.534.
double film_grain_amplitude(const FilmGrainSettings &settings, int intensity, double size)
{
    return (1 + settings.amplitudeSizeCoefficient * (size - 1))
        * (intensity * settings.amplitudeBase * 0.005);
}

// Row 1 at size 5: 1.25 + 0.1 x 4 = 1.65, a linear zoom. Row 10 at size 8: 1.25 + 0.28 x 7 = 3.21,
// a cubic one.
double film_grain_zoom_factor(const FilmGrainSettings &settings, double size)
{
    return settings.zoomBase + settings.zoomSizeCoefficient * (size - 1);
}

// The slot's buffer is allocated once and reused by later selections. Returns -2 with the state
// untouched when that allocation fails.
int film_select_grain(FilmState *state, int number)
{
    if (!state)
        return -1;
    FilmTableSlot *slot = &state->grainTable;
    if (!slot->bytes) {
        slot->bytes = static_cast<unsigned char *>(calloc(1, FILM_GRAIN_BYTES));
        if (!slot->bytes)
            return -2;
    }
    state->grain = number;
    // Cleared before the copy so that a number out of range or an empty store leaves the slot
    // unapplied, while state->grain still records the number.
    slot->filled = 0;
    if (number >= 1 && number <= FILM_GRAIN_COUNT) {
        const unsigned char *table = film_store_grain_table(number);
        if (table) {
            memcpy(slot->bytes, table, FILM_GRAIN_BYTES);
            slot->filled = 1;
        }
    }
    return 0;
}

int film_set_grain_intensity(FilmState *state, int value)
{
    if (!state)
        return -1;
    state->grainIntensity = value;
    return 0;
}

int film_set_grain_size(FilmState *state, double value)
{
    if (!state)
        return -1;
    state->grainSize = value;
    return 0;
}

// At f = 0 the splines give 1/6, 4/6, 1/6 and 0, truncated to 170, 682, 170 and 0. The weights can
// sum slightly below 1024 (1022 here).
void film_cubic_weights(double f, int weights[4])
{
    weights[0] = static_cast<int>(cubicBSpline(-1 - f) * FILM_ZOOM_WEIGHT_ONE);
    weights[1] = static_cast<int>(cubicBSpline(-f) * FILM_ZOOM_WEIGHT_ONE);
    weights[2] = static_cast<int>(cubicBSpline(1 - f) * FILM_ZOOM_WEIGHT_ONE);
    weights[3] = static_cast<int>(cubicBSpline(2 - f) * FILM_ZOOM_WEIGHT_ONE);
}

void film_zoom_taps(int inputLength, int outputLength, int cubic, FilmZoomTap *taps)
{
    const int last = inputLength - 1;
    for (int d = 0; d < outputLength; ++d) {
        FilmZoomTap &tap = taps[d];
        // Maps output centres onto input centres. For 400 inputs and 1000 outputs, d = 10 gives
        // 10.5 x 0.4 - 0.5 = 3.7: source sample 3, fraction 0.7.
        double t = (d + 0.5) * inputLength / outputLength - 0.5;
        if (cubic) {
            // Near the start t is negative (d = 0 gives -0.3); it is clamped so the first taps
            // read sample 0.
            if (t < 0)
                t = 0;
            const int i = static_cast<int>(t);
            film_cubic_weights(t - i, tap.weight);
            // Taps past either end repeat the edge sample: with i = 3 the taps are 2, 3, 4 and 5,
            // and at i = last the last two both read the last sample.
            tap.tap[0] = i - 1 < 0 ? 0 : i - 1;
            tap.tap[1] = i;
            tap.tap[2] = i + 1 > last ? last : i + 1;
            tap.tap[3] = i + 2 > last ? last : i + 2;
        } else {
            int i = 0;
            int upperWeight = 0;
            if (t >= 0) {
                i = static_cast<int>(t);
                upperWeight = static_cast<int>((t - i) * FILM_ZOOM_WEIGHT_ONE);
            }
            tap.tap[0] = i;
            tap.tap[1] = i + 1 > last ? last : i + 1;
            tap.weight[0] = FILM_ZOOM_WEIGHT_ONE - upperWeight;
            tap.weight[1] = upperWeight;
            // The unused taps repeat tap 1 with zero weight, so weightedSum can always read four
            // taps.
            tap.tap[2] = tap.tap[3] = tap.tap[1];
            tap.weight[2] = tap.weight[3] = 0;
        }
    }
}

// The caller's field must hold width x height triples. Numbers 1..23 and above 23 both draw a
// pool, but above 23 every sample is 0.
int film_generate_noise(int16_t *field, int width, int height, int number, int intensity,
                        double size)
{
    const size_t samples = size_t(width) * size_t(height);
    // No draws are made here, so for these numbers the field is all zeros and no generator runs.
    if (number <= 0) {
        memset(field, 0, samples * 3 * sizeof(int16_t));
        return 0;
    }
    int16_t *pool = static_cast<int16_t *>(
        malloc(size_t(FILM_NOISE_POOL_SAMPLES) * 3 * sizeof(int16_t)));
    if (!pool)
        return -2;

    FilmRandom random;
    // pool and field are both filled from one generator, so the call order of pool, tiling and
    // zoom fixes which draws each of them gets.
    film_noise_pool(pool, number, intensity, size, &random);
    tilePool(field, samples, pool, &random);
    free(pool);

    // A failed zoom leaves the field unzoomed; the grain still goes on the picture.
    film_zoom_noise(field, width, height, film_grain_zoom_factor(film_grain_settings(number), size),
                    &random);
    return 0;
}

int film_zoom_noise(int16_t *field, int width, int height, double z, FilmRandom *random)
{
    // A crop longer than the field is not supported, so z below 1 is refused and the field is left
    // as is.
    if (z < 1)
        return -1;
    // No origin draws are made in this case, and the field keeps the tiled noise unchanged.
    if (z <= FILM_ZOOM_NONE_LIMIT)
        return 0;
    const int cw = film_zoom_crop_length(width, z);
    const int ch = film_zoom_crop_length(height, z);
    // Both origin draws are always made, x first, so the sequence does not depend on the size.
    const int rx = film_random_next(random);
    const int ry = film_random_next(random);
    // The origin lies in 0..width - cw - 1. When the crop spans the whole axis it is 0 and the
    // draw is unused.
    const int ox = width > cw ? rx % (width - cw) : 0;
    const int oy = height > ch ? ry % (height - ch) : 0;
    // Linear taps are used below a zoom of 2 and cubic taps from 2 up.
    const int cubic = z >= 2 ? 1 : 0;

    int16_t *crop = static_cast<int16_t *>(malloc(size_t(cw) * ch * 3 * sizeof(int16_t)));
    int16_t *wide = static_cast<int16_t *>(malloc(size_t(width) * ch * 3 * sizeof(int16_t)));
    FilmZoomTap *rowTaps = static_cast<FilmZoomTap *>(malloc(size_t(width) * sizeof(FilmZoomTap)));
    FilmZoomTap *columnTaps = static_cast<FilmZoomTap *>(
        malloc(size_t(height) * sizeof(FilmZoomTap)));
    int result = -2;
    if (crop && wide && rowTaps && columnTaps) {
        // The crop is copied out first because the column pass writes its result straight back
        // into field, over the samples it would read.
        for (int y = 0; y < ch; ++y)
            memcpy(crop + size_t(y) * cw * 3, field + (size_t(oy + y) * width + ox) * 3,
                   size_t(cw) * 3 * sizeof(int16_t));
        film_zoom_taps(cw, width, cubic, rowTaps);
        film_zoom_taps(ch, height, cubic, columnTaps);
        // The row pass widens ch rows of cw samples into ch rows of width. The column pass then
        // stretches those ch rows to height rows, so both axes reach the field's size.
        zoomRows(crop, cw, wide, width, ch, rowTaps);
        zoomColumns(wide, field, height, width, columnTaps);
        result = 0;
    }
    free(columnTaps);
    free(rowTaps);
    free(wide);
    free(crop);
    return result;
}

// Each pixel is independent of the others, and the arithmetic is plain integers.
CLONES_FOR_AVX2
void film_overlay_noise_row(const unsigned char *source, unsigned char *target, int width,
                            const int16_t *noise, const unsigned char *gainTable)
{
    for (int x = 0; x < width; ++x) {
        const unsigned char *px = source + 3 * x;
        const int16_t *n = noise + 3 * x;
        // The cell is the top four bits of channel 2, then 1, then 0, giving 0..4095. For channels
        // 0x37, 0x80 and 0xFF it is 15 x 256 + 8 x 16 + 3 = 3971, whose gains start at byte 3 x
        // 3971.
        const int cell = (px[2] >> 4) * 256 + (px[1] >> 4) * 16 + (px[0] >> 4);
        const unsigned char *gain = gainTable + 3 * cell;
        for (int c = 0; c < 3; ++c) {
            // Each channel is scaled by its own gain from the cell, so the grain's strength
            // follows the pixel's colour.
            const int v = px[c] + ((n[c] * gain[c]) >> FILM_GRAIN_GAIN_SHIFT);
            target[3 * x + c] = static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v));
        }
    }
}

// Pixel rows advance by `stride` while field rows are packed at width x 3, and each row is written
// back over itself.
void film_overlay_noise(unsigned char *pixels, int width, int height, int stride,
                        const int16_t *field, const unsigned char *gainTable)
{
    for (int y = 0; y < height; ++y) {
        unsigned char *row = pixels + size_t(y) * stride;
        film_overlay_noise_row(row, row, width, field + size_t(y) * width * 3, gainTable);
    }
}

// `state` must not be null. When no grain table is filled (no grain, an out-of-range number or an
// empty store) the pixels are left as they are and 0 is returned.
int film_grain_overlay(const FilmState *state, unsigned char *pixels, int width, int height,
                       int stride)
{
    if (!state->grainTable.filled)
        return 0;
    int16_t *field = static_cast<int16_t *>(
        malloc(size_t(width) * size_t(height) * 3 * sizeof(int16_t)));
    if (!field)
        return -2;
    // A -2 from the pool allocation is passed back, and the pixels are then left untouched.
    const int generated = film_generate_noise(field, width, height, state->grain,
                                              state->grainIntensity, state->grainSize);
    if (generated == 0)
        film_overlay_noise(pixels, width, height, stride, field, state->grainTable.bytes);
    free(field);
    return generated;
}
