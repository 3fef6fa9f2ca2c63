/*
 * Runs the film look on a picture row by row, from a plan made once. film_run_prepare does the
 * serial work: grain table, noise plan, tone table, composition, packed table and a scratch for
 * each thread. Rows are then made by runRow, which adds grain, applies the table, blends by
 * strength and copies the stride's padding, writing each row to its flipped place. Threads share
 * the read-only plan and each uses only its own scratch.
 */
#include "filmrun.h"

#include "filmblendkernels.h"
#include "filmcolor.h"
#include "filmcontext.h"
#include "filmgrain.h"
#include "filmstrength.h"

#include <cstdlib>
#include <cstring>

namespace {

// The wide kernels read four bytes at a cell's three gains.
constexpr size_t GAIN_PADDING = 4;

int prepareScratch(FilmRunPlan *plan, int width)
{
    // calloc leaves every scratch pointer null, so film_run_release can free a partly built
    // scratch array after a failure here.
    plan->scratch = static_cast<FilmRunScratch *>(
        calloc(size_t(plan->scratchCount), sizeof(FilmRunScratch)));
    if (!plan->scratch)
        return -2;
    // Only an in-place run that blends needs a copy of the row, since the look overwrites the
    // original the blend still reads.
    const bool keepsOriginal = plan->blends && plan->ctx->inPlace;
    for (int s = 0; s < plan->scratchCount; ++s) {
        FilmRunScratch &scratch = plan->scratch[s];
        if (keepsOriginal) {
            scratch.original = static_cast<unsigned char *>(malloc(size_t(width) * 3));
            if (!scratch.original)
                return -2;
        }
        if (!plan->hasGrain)
            continue;
        scratch.noise = static_cast<int16_t *>(malloc(size_t(width) * 3 * sizeof(int16_t)));
        // Each scratch gets its own zoomed-row cache from the shared noise plan, so threads never
        // share slots.
        if (!scratch.noise || film_noise_rows_create(&scratch.noiseRows, &plan->noise) != 0)
            return -2;
    }
    return 0;
}

// Row y of the run into `target`. The source copy is bottom-up: its row y is the picture's row
// height - 1 - y. In place, the target is the source; every kernel reads a block before it
// writes it and nothing past it.
void runRow(const FilmRunPlan *plan, FilmRunScratch *scratch, int y, unsigned char *target)
{
    const FilmContext *ctx = plan->ctx;
    const int width = ctx->width;
    // In place the target row is also the source; otherwise row y is read from the source copy at
    // y strides.
    const unsigned char *source = ctx->inPlace ? target
                                               : ctx->state->source + size_t(y) * ctx->stride;
    // In place the look overwrites the original, which the blend still needs.
    const unsigned char *original = source;
    if (plan->blends && ctx->inPlace) {
        memcpy(scratch->original, source, size_t(width) * 3);
        original = scratch->original;
    }
    // Grain applies the packed table inside film_grain_row, so the table branch below is only for
    // runs without grain.
    if (plan->hasGrain) {
        film_noise_row(&plan->noise, &scratch->noiseRows, y, scratch->noise);
        film_grain_row(plan->gains, scratch->noise, plan->hasTable ? plan->table : nullptr, source,
                       target, width);
    } else if (plan->hasTable) {
        film_apply_packed_row(plan->table, source, target, width);
    } else if (!ctx->inPlace) {
        // In place with neither grain nor table the row already holds its result; only a separate
        // target needs the copy.
        memcpy(target, source, size_t(width) * 3);
    }
    // The blend comes after the look and reads the row as it was before it.
    if (plan->blends)
        film_blend_row_fast(target, original, width * 3, plan->blendWeight);
    // Bytes between 3 x width and the stride are carried over unchanged when the target is a
    // separate buffer.
    if (!ctx->inPlace)
        memcpy(target + 3 * width, source + 3 * width, size_t(ctx->stride - 3 * width));
}

} // namespace

int film_run_prepare(FilmContext *ctx, unsigned char *destination, int width, int height,
                     int stride, int threadCount, FilmRunPlan *plan)
{
    *plan = FilmRunPlan {};
    FilmState *state = film_ensure_state(ctx);
    // An in-place context needs no source copy; any other needs one, and every run needs a
    // destination.
    if (!state || (!state->source && !ctx->inPlace) || !destination)
        return -1;
    if (width != ctx->width || height != ctx->height || stride != ctx->stride)
        return -1;
    plan->ctx = ctx;
    plan->destination = destination;
    plan->blends = film_strength_blends(state);
    plan->blendWeight = film_strength_weight(state->strength);
    // One scratch per thread, at least one and no more than rows: 8 threads on a 5-row picture get
    // 5.
    plan->scratchCount = threadCount < 1 ? 1 : (threadCount > height ? height : threadCount);

    // Grain runs only with a nonzero grain and a filled grain table.
    plan->hasGrain = state->grain != 0 && state->grainTable.filled;
    if (plan->hasGrain) {
        // The copy is padded with zeroed bytes beyond FILM_GRAIN_BYTES for the wide kernels'
        // reads.
        plan->gains = static_cast<unsigned char *>(calloc(1, FILM_GRAIN_BYTES + GAIN_PADDING));
        if (!plan->gains) {
            film_run_release(plan);
            return -2;
        }
        memcpy(plan->gains, state->grainTable.bytes, FILM_GRAIN_BYTES);
        if (film_noise_plan_create(&plan->noise, width, height, state->grain, state->grainIntensity,
                                   state->grainSize)
            != 0) {
            film_run_release(plan);
            return -2;
        }
    }
    // The tone table is built before composing, so the composed table includes it.
    if (state->profile != 0)
        film_build_tone_table(state);
    if (film_compose(state) != 0) {
        film_run_release(plan);
        return -2;
    }
    // The packed table is made only when composition left a valid combined table; otherwise rows
    // skip it.
    plan->hasTable = state->combinedValid == 1;
    if (plan->hasTable) {
        plan->table = static_cast<FilmPackedTable *>(malloc(sizeof(FilmPackedTable)));
        if (!plan->table) {
            film_run_release(plan);
            return -2;
        }
        film_pack_table(state->combinedTable, plan->table);
    }
    if (prepareScratch(plan, width) != 0) {
        film_run_release(plan);
        return -2;
    }
    return 0;
}

void film_run_rows(const FilmRunPlan *plan, int scratch, int begin, int end)
{
    // Row y of the source copy lands at destination row height - 1 - y: with height 100, row 0
    // goes to row 99.
    for (int y = begin; y < end; ++y)
        runRow(plan, &plan->scratch[scratch], y,
               plan->destination + size_t(plan->ctx->height - 1 - y) * plan->ctx->stride);
}

void film_run_picture_rows(const FilmRunPlan *plan, int scratch, int top, int count,
                           unsigned char *rows)
{
    const int stride = plan->ctx->stride;
    // Picture row top + i is the source copy's row height - 1 - (top + i), written i strides into
    // `rows`; in place, those bytes are also read as the row's source.
    for (int i = 0; i < count; ++i)
        runRow(plan, &plan->scratch[scratch], plan->ctx->height - 1 - (top + i),
               rows + size_t(i) * stride);
}

void film_run_release(FilmRunPlan *plan)
{
    // Each scratch's buffers are freed before the array; the noise plan is released after them.
    if (plan->scratch) {
        for (int s = 0; s < plan->scratchCount; ++s) {
            film_noise_rows_release(&plan->scratch[s].noiseRows);
            free(plan->scratch[s].noise);
            free(plan->scratch[s].original);
        }
        free(plan->scratch);
    }
    film_noise_plan_release(&plan->noise);
    free(plan->gains);
    free(plan->table);
    *plan = FilmRunPlan {};
}
