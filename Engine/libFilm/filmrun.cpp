/*
 * Runs the film look row by row in two phases. film_run_prepare does all the serial work into a
 * FilmRunPlan: it checks the state and geometry, copies the grain gains, builds the noise plan,
 * tone table, composition and packed table, and allocates each band's scratch. film_run_band and
 * film_run_rows then turn rows of the state's source copy into their vertically flipped rows in
 * the destination, using one band's scratch. A row goes through grain, the packed table or a plain
 * copy, and its bytes past 3*width are copied unchanged. film_run_release frees whatever the plan
 * holds and zeroes it; film_run chains all of this on one band.
 */
#include "filmrun.h"

#include "filmcolor.h"
#include "filmcontext.h"
#include "filmgrain.h"

#include <cstdlib>
#include <cstring>

namespace {

// The wide kernels read four bytes at a cell's three gains.
constexpr size_t GAIN_PADDING = 4;

// The band records are zeroed by calloc, so film_run_release can walk all bandCount of them even
// when a later allocation fails part way. The noise buffers and row caches are made only when the
// plan has grain. The first failure returns -2 and leaves what was already made for the caller to
// release.
int prepareBands(FilmRunPlan *plan, int width)
{
    plan->bands = static_cast<FilmRunBand *>(calloc(size_t(plan->bandCount), sizeof(FilmRunBand)));
    if (!plan->bands)
        return -2;
    if (!plan->hasGrain)
        return 0;
    for (int b = 0; b < plan->bandCount; ++b) {
        FilmRunBand &band = plan->bands[b];
        // Three int16 noise values per pixel, one row wide; for example, width 4000 gives 4000 * 3
        // * 2 = 24000 bytes per band.
        band.noise = static_cast<int16_t *>(malloc(size_t(width) * 3 * sizeof(int16_t)));
        if (!band.noise || film_noise_rows_create(&band.noiseRows, &plan->noise) != 0)
            return -2;
    }
    return 0;
}

void runRow(const FilmRunPlan *plan, FilmRunBand *band, int y)
{
    const FilmContext *ctx = plan->ctx;
    const int width = ctx->width;
    const unsigned char *source = ctx->state->source + size_t(y) * ctx->stride;
    // The source copy is bottom-up: its row y is the picture's row height - 1 - y.
    unsigned char *target = plan->destination + size_t(ctx->height - 1 - y) * ctx->stride;
    // Grain takes precedence and applies the packed table itself when one exists (null otherwise).
    // Without grain the table alone is applied, and with neither the pixels are copied as they
    // are.
    if (plan->hasGrain) {
        film_noise_row(&plan->noise, &band->noiseRows, y, band->noise);
        film_grain_row(plan->gains, band->noise, plan->hasTable ? plan->table : nullptr, source,
                       target, width);
    } else if (plan->hasTable) {
        film_apply_packed_row(plan->table, source, target, width);
    } else {
        memcpy(target, source, size_t(width) * 3);
    }
    // The bytes between the last pixel and the end of the stride come straight from the source, so
    // a whole destination row is written. This relies on stride being at least 3 * width.
    memcpy(target + 3 * width, source + 3 * width, size_t(ctx->stride - 3 * width));
}

} // namespace

// The plan is zeroed first, so every failure path below can hand it to film_run_release. A -1
// return comes before anything is allocated.
int film_run_prepare(FilmContext *ctx, unsigned char *destination, int width, int height,
                     int stride, int bandCount, FilmRunPlan *plan)
{
    *plan = FilmRunPlan {};
    FilmState *state = film_ensure_state(ctx);
    if (!state || !state->source || !destination)
        return -1;
    if (width != ctx->width || height != ctx->height || stride != ctx->stride)
        return -1;
    plan->ctx = ctx;
    plan->destination = destination;
    // Clamped to 1..height so that no band is empty; for example, 0 becomes 1, and 12 bands on a
    // 5-row picture become 5.
    plan->bandCount = bandCount < 1 ? 1 : (bandCount > height ? height : bandCount);

    // Grain is used only when a grain is selected and its table has been filled.
    plan->hasGrain = state->grain != 0 && state->grainTable.filled;
    if (plan->hasGrain) {
        plan->gains = static_cast<unsigned char *>(calloc(1, FILM_GRAIN_BYTES + GAIN_PADDING));
        if (!plan->gains) {
            film_run_release(plan);
            return -2;
        }
        memcpy(plan->gains, state->grainTable.bytes, FILM_GRAIN_BYTES);
        if (film_noise_plan_create(&plan->noise, width, height, state->grain,
                                   state->grainIntensity, state->grainSize)
            != 0) {
            film_run_release(plan);
            return -2;
        }
    }
    // The tone table is rebuilt before composition, and only when a profile is set.
    if (state->profile != 0)
        film_build_tone_table(state);
    if (film_compose(state) != 0) {
        film_run_release(plan);
        return -2;
    }
    // The packed table exists only when composition marked the combined table valid; otherwise
    // rows skip the colour step.
    plan->hasTable = state->combinedValid == 1;
    if (plan->hasTable) {
        plan->table = static_cast<FilmPackedTable *>(malloc(sizeof(FilmPackedTable)));
        if (!plan->table) {
            film_run_release(plan);
            return -2;
        }
        film_pack_table(state->combinedTable, plan->table);
    }
    if (prepareBands(plan, width) != 0) {
        film_run_release(plan);
        return -2;
    }
    return 0;
}

void film_run_band(const FilmRunPlan *plan, int band)
{
    const int height = plan->ctx->height;
    // Band bounds are height * band / bandCount, computed in 64 bits so the product cannot
    // overflow. For example, height 10 and 3 bands give rows 0..2, 3..5 and 6..9.
    const int begin = int(int64_t(height) * band / plan->bandCount);
    const int end = int(int64_t(height) * (band + 1) / plan->bandCount);
    film_run_rows(plan, band, begin, end);
}

void film_run_rows(const FilmRunPlan *plan, int band, int begin, int end)
{
    for (int y = begin; y < end; ++y)
        runRow(plan, &plan->bands[band], y);
}

// bandCount must still describe the bands array here, since it bounds the loop over the per-band
// buffers.
void film_run_release(FilmRunPlan *plan)
{
    if (plan->bands) {
        for (int b = 0; b < plan->bandCount; ++b) {
            film_noise_rows_release(&plan->bands[b].noiseRows);
            free(plan->bands[b].noise);
        }
        free(plan->bands);
    }
    film_noise_plan_release(&plan->noise);
    free(plan->gains);
    free(plan->table);
    *plan = FilmRunPlan {};
}

// A single band on the calling thread. The plan is released only after a successful prepare,
// because prepare releases on its own failures.
int film_run(FilmContext *ctx, unsigned char *destination, int width, int height, int stride)
{
    FilmRunPlan plan;
    const int prepared = film_run_prepare(ctx, destination, width, height, stride, 1, &plan);
    if (prepared != 0)
        return prepared;
    film_run_band(&plan, 0);
    film_run_release(&plan);
    return 0;
}
