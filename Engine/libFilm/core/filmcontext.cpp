/*
 * Holds one picture and applies the film look to it. film_set_source keeps a copy of the pixels,
 * reversed unless keepOrder is set; film_set_source_in_place keeps only the geometry. Both begin
 * with film_release. film_process builds ctx->output bottom-up, then adds grain, builds the tone
 * table, composes and applies the colour table and blends with the original for partial strength.
 * It then reverses the rows and copies them to the destination. The state block is created on
 * demand and shared by every step.
 */
#include "filmcontext.h"

#include "filmcolor.h"
#include "filmconstants.h"
#include "filmgrain.h"
#include "filmstrength.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool geometryIsUsable(int width, int height, int stride)
{
    if (width <= 0 || height <= 0 || stride <= 0)
        return false;
    // A row must hold 3 bytes for each pixel; padding beyond that is allowed.
    if (int64_t(width) * 3 > stride)
        return false;
    // The noise field needs 6 bytes per pixel; keep every size well inside size_t and int.
    return int64_t(height) * stride <= INT64_C(1) << 40
        && int64_t(width) * height <= INT64_C(0x7fffffff) / 3;
}

void freeSlot(FilmTableSlot *slot)
{
    free(slot->bytes);
    slot->bytes = nullptr;
    slot->filled = 0;
}

void swapRows(unsigned char *a, unsigned char *b, size_t bytes)
{
    unsigned char chunk[4096];
    // Rows longer than the chunk are swapped piece by piece: a stride of 10000 takes 4096, 4096,
    // then 1808 bytes.
    for (size_t done = 0; done < bytes; done += sizeof chunk) {
        const size_t n = bytes - done < sizeof chunk ? bytes - done : sizeof chunk;
        memcpy(chunk, a + done, n);
        memcpy(a + done, b + done, n);
        memcpy(b + done, chunk, n);
    }
}

void reverseRows(unsigned char *pixels, int height, int stride)
{
    // With an odd height the middle row stays where it is.
    for (int i = 0; i < height / 2; ++i)
        swapRows(pixels + size_t(i) * stride, pixels + size_t(height - 1 - i) * stride,
                 size_t(stride));
}

void copyRows(unsigned char *to, const unsigned char *from, int height, int stride, int reverse)
{
    for (int i = 0; i < height; ++i) {
        const int fromRow = reverse ? height - 1 - i : i;
        memcpy(to + size_t(i) * stride, from + size_t(fromRow) * stride, size_t(stride));
    }
}

// The finished look, bottom-up, blended with the original picture: the source copy
// (bottom-up too), or in place the destination, still untouched and top-down.
void blendWithOriginal(const FilmContext *ctx, const unsigned char *destination)
{
    const int weight = film_strength_weight(ctx->state->strength);
    for (int y = 0; y < ctx->height; ++y) {
        // The in-place destination is top-down, so row y of the bottom-up output matches its row
        // height - 1 - y.
        const unsigned char *original = ctx->inPlace
            ? destination + size_t(ctx->height - 1 - y) * ctx->stride
            : ctx->state->source + size_t(y) * ctx->stride;
        // Only width x 3 bytes are blended, so row padding keeps the look's bytes.
        film_blend_row(ctx->output + size_t(y) * ctx->stride, original, ctx->width * 3, weight);
    }
}

} // namespace

FilmState *film_ensure_state(FilmContext *ctx)
{
    if (!ctx->state) {
        // calloc leaves every selection 0 and every table pointer null, so nothing is applied
        // until selected.
        ctx->state = static_cast<FilmState *>(calloc(1, sizeof(FilmState)));
        if (!ctx->state)
            return nullptr;
        ctx->state->grainIntensity = FILM_DEFAULT_GRAIN_INTENSITY;
        ctx->state->grainSize = FILM_DEFAULT_GRAIN_SIZE;
        ctx->state->strength = FILM_STRENGTH_FULL;
    }
    return ctx->state;
}

double film_size_factor(int longerSide, FilmSizeScale scale)
{
    if (longerSide < scale.threshold)
        return 1.0;
    // The integer division counts whole steps. Example on the low scale: 2000 gives (2000 - 1424)
    // / 64 = 9, so 1.9. The cap of 10 is reached at 1424 + 90 x 64 = 7184.
    const double factor = 1 + 0.1 * ((longerSide - scale.threshold) / scale.step);
    return factor > FILM_SIZE_FACTOR_MAX ? FILM_SIZE_FACTOR_MAX : factor;
}

int film_set_source(FilmContext *ctx, const unsigned char *pixels, int width, int height,
                    int stride, int keepOrder)
{
    // Releasing first means a failed call leaves an empty context rather than the previous
    // picture.
    film_release(ctx);
    if (!pixels || !geometryIsUsable(width, height, stride))
        return -1;
    FilmState *state = film_ensure_state(ctx);
    if (!state)
        return -1;
    state->source = static_cast<unsigned char *>(malloc(size_t(height) * stride));
    if (!state->source)
        return -2;
    copyRows(state->source, pixels, height, stride, keepOrder ? 0 : 1);
    state->width = ctx->width = width;
    state->height = ctx->height = height;
    state->stride = ctx->stride = stride;
    // The state block is fresh here, so this overrides its default grain size.
    state->grainSize = film_size_factor(width > height ? width : height, FILM_SIZE_SCALE_LOW);
    return 0;
}

int film_set_source_in_place(FilmContext *ctx, int width, int height, int stride)
{
    film_release(ctx);
    if (!geometryIsUsable(width, height, stride))
        return -1;
    FilmState *state = film_ensure_state(ctx);
    if (!state)
        return -1;
    ctx->inPlace = 1;
    state->width = ctx->width = width;
    state->height = ctx->height = height;
    state->stride = ctx->stride = stride;
    state->grainSize = film_size_factor(width > height ? width : height, FILM_SIZE_SCALE_LOW);
    return 0;
}

int film_process(FilmContext *ctx, unsigned char *destination, int width, int height, int stride)
{
    FilmState *state = film_ensure_state(ctx);
    if (!state || (!state->source && !ctx->inPlace) || !destination)
        return -1;
    // The destination must match the stored geometry exactly, since output and the row copies use
    // ctx's width, height and stride.
    if (width != ctx->width || height != ctx->height || stride != ctx->stride)
        return -1;
    const size_t bytes = size_t(ctx->height) * ctx->stride;
    // The work buffer is allocated on the first run and reused by later ones with the same
    // geometry.
    if (!ctx->output) {
        ctx->output = static_cast<unsigned char *>(malloc(bytes));
        if (!ctx->output)
            return -2;
    }
    if (ctx->inPlace)
        copyRows(ctx->output, destination, ctx->height, ctx->stride, 1);
    else
        memcpy(ctx->output, state->source, bytes);

    // Grain goes on before the colour table, so the table also colours the grain.
    if (state->grain != 0)
        film_grain_overlay(state, ctx->output, ctx->width, ctx->height, ctx->stride);
    // The tone table is rebuilt only when a profile is set, the only case in which film_compose
    // uses it.
    if (state->profile != 0)
        film_build_tone_table(state);
    film_compose(state);
    // A failed or empty composition leaves combinedValid 0, and the pixels keep their grained
    // colours.
    if (state->combinedValid == 1)
        film_apply_table(state->combinedTable, ctx->output, ctx->width, ctx->height, ctx->stride);
    if (film_strength_blends(state))
        blendWithOriginal(ctx, destination);
    // Rows go back to the source's order only after blending, which reads them bottom-up.
    reverseRows(ctx->output, ctx->height, ctx->stride);
    memcpy(destination, ctx->output, bytes);
    return 0;
}

void film_release(FilmContext *ctx)
{
    free(ctx->output);
    if (FilmState *state = ctx->state) {
        free(state->source);
        freeSlot(&state->profileTable);
        freeSlot(&state->grainTable);
        freeSlot(&state->contrastTable);
        freeSlot(&state->saturationTable);
        freeSlot(&state->specialTable);
        free(state->combinedTable);
        free(state);
    }
    *ctx = FilmContext {};
}
