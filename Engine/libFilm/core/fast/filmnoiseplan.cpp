/*
 * Produces a run's grain noise one row at a time. A plan made once draws the pool, the tiling
 * steps and the zoom crop, and holds the zoom taps. Per-thread row buffers keep recently zoomed
 * crop rows. film_noise_row either copies a stretch of the tiled field or combines four zoomed
 * crop rows with one output row's column weights. Create the plan before the rows, release the
 * rows before the plan, and give each thread its own rows.
 */
#include "filmnoiseplan.h"

#include "filmsimd.h"
#include "targetclones.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int CUBIC_TAPS = 4;

// Copies `count` samples of the tiled field from linear position `position` on.
void copyTiled(const FilmNoisePlan *plan, size_t position, int count, int16_t *out)
{
    // The copy that wrote a position last is the latest one starting at or before it.
    int lo = 0, hi = plan->copyCount - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (plan->copyStarts[mid] <= position)
            lo = mid;
        else
            hi = mid - 1;
    }
    int k = lo;
    while (count > 0) {
        const size_t start = plan->copyStarts[k];
        // The last copy runs to the end of the request, so its piece takes all that is left.
        const size_t end = k + 1 < plan->copyCount ? plan->copyStarts[k + 1]
                                                   : position + size_t(count);
        // A request crossing a copy boundary is split: each piece continues from its own copy's
        // start in the pool.
        const int piece = int((end - position) < size_t(count) ? end - position : size_t(count));
        memcpy(out, plan->pool + 3 * (position - start), size_t(piece) * 3 * sizeof(int16_t));
        out += 3 * piece;
        position += size_t(piece);
        count -= piece;
        ++k;
    }
}

// The crop row `cropRow` resampled to the picture's width.
CLONES_FOR_AVX2
void makeWideRow(const FilmNoisePlan *plan, FilmNoiseRows *rows, int cropRow, int16_t *wide)
{
    // The crop row's linear position in the tiled field: the row below cropY plus cropX columns
    // in.
    const size_t position = size_t(plan->cropY + cropRow) * size_t(plan->width)
        + size_t(plan->cropX);
    const int16_t *crop = rows->crop;
    // copyTiled fills rows->crop, which `crop` already points to, so the kernels below read the
    // fresh row.
    copyTiled(plan, position, plan->cropWidth, rows->crop);
    const FilmSimd simd = film_simd();
    // The AVX-512 kernel needs the prepared blocks; without them the AVX2 or plain path is taken.
    if (simd >= FILM_SIMD_AVX512 && plan->rowBlocks
        && film_zoom_row_avx512(plan->rowBlocks, crop, wide, plan->width))
        return;
    int x = 0;
    // On success the AVX2 kernel leaves only the last column to the plain loop below.
    if (simd >= FILM_SIMD_AVX2 && film_zoom_row_avx2(plan->rowTaps, crop, wide, plan->width))
        x = plan->width - 1;
    for (; x < plan->width; ++x) {
        const FilmZoomTap &tap = plan->rowTaps[x];
        const int16_t *a = crop + 3 * tap.tap[0], *b = crop + 3 * tap.tap[1],
                      *c = crop + 3 * tap.tap[2], *d = crop + 3 * tap.tap[3];
        const int w0 = tap.weight[0], w1 = tap.weight[1], w2 = tap.weight[2], w3 = tap.weight[3];
        int16_t *out = wide + 3 * x;
        // Each channel is a fixed-point weighted sum of four crop samples, shifted back by
        // FILM_ZOOM_WEIGHT_SHIFT.
        out[0] = static_cast<int16_t>((w0 * a[0] + w1 * b[0] + w2 * c[0] + w3 * d[0])
                                      >> FILM_ZOOM_WEIGHT_SHIFT);
        out[1] = static_cast<int16_t>((w0 * a[1] + w1 * b[1] + w2 * c[1] + w3 * d[1])
                                      >> FILM_ZOOM_WEIGHT_SHIFT);
        out[2] = static_cast<int16_t>((w0 * a[2] + w1 * b[2] + w2 * c[2] + w3 * d[2])
                                      >> FILM_ZOOM_WEIGHT_SHIFT);
    }
}

// Returns the zoomed row for crop row `cropRow`, taken from a slot or made into one. Five slots
// serve four taps, so a slot that none of this output row's taps needs can be replaced.
const int16_t *wideRow(const FilmNoisePlan *plan, FilmNoiseRows *rows, int cropRow,
                       const FilmZoomTap &needed)
{
    int victim = -1;
    for (int s = 0; s < rows->slotCount; ++s) {
        if (rows->cropRow[s] == cropRow)
            return rows->wide + size_t(s) * plan->width * 3;
        bool stillNeeded = false;
        for (int k = 0; k < CUBIC_TAPS; ++k)
            stillNeeded = stillNeeded || rows->cropRow[s] == needed.tap[k];
        // The victim is the lowest crop row among the slots not needed; empty slots hold -1 and so
        // are filled first.
        if (!stillNeeded && (victim < 0 || rows->cropRow[s] < rows->cropRow[victim]))
            victim = s;
    }
    int16_t *wide = rows->wide + size_t(victim) * plan->width * 3;
    makeWideRow(plan, rows, cropRow, wide);
    rows->cropRow[victim] = cropRow;
    return wide;
}

// The output row never overlaps the zoomed rows it reads: telling the compiler so lets it
// vectorise this innermost loop of the grain, for AVX2 where the processor has it (integer
// arithmetic: every version gives the same samples).
CLONES_FOR_AVX2
void combineRows(const int16_t *const *taps, const int *weights, int samples,
                 int16_t *__restrict out)
{
    const int16_t *__restrict a = taps[0];
    const int16_t *__restrict b = taps[1];
    const int16_t *__restrict c = taps[2];
    const int16_t *__restrict d = taps[3];
    const int w0 = weights[0], w1 = weights[1], w2 = weights[2], w3 = weights[3];
    // Vertical counterpart of the row zoom: the four zoomed rows are combined with this output
    // row's column weights, sample by sample.
    for (int i = 0; i < samples; ++i)
        out[i] = static_cast<int16_t>((w0 * a[i] + w1 * b[i] + w2 * c[i] + w3 * d[i])
                                      >> FILM_ZOOM_WEIGHT_SHIFT);
}

// The AVX-512 row kernel's blocks, where the processor has it. Without them (no memory, or a
// zoom whose taps are too far apart) the narrower kernels do the same work.
void prepareRowBlocks(FilmNoisePlan *plan)
{
    // Checked against what the processor has, not the current choice, so lowering film_simd()
    // later still finds the blocks and simply skips them.
    if (film_simd_available() < FILM_SIMD_AVX512)
        return;
    plan->rowBlocks = static_cast<FilmZoomBlock *>(
        malloc(size_t(film_zoom_block_count(plan->width)) * sizeof(FilmZoomBlock)));
    // A failed block build frees the blocks and leaves them null, which the row code treats as
    // having no blocks.
    if (plan->rowBlocks && !film_zoom_blocks(plan->rowTaps, plan->width, plan->rowBlocks)) {
        free(plan->rowBlocks);
        plan->rowBlocks = nullptr;
    }
}

} // namespace

int film_noise_plan_create(FilmNoisePlan *plan, int width, int height, int number, int intensity,
                           double size)
{
    *plan = FilmNoisePlan {};
    plan->width = width;
    plan->height = height;
    const size_t samples = size_t(width) * size_t(height);
    // Size of the copy-start array: 1,000,000 samples give 68 entries.
    const size_t maxCopies = samples / 15000 + 2;
    plan->pool = static_cast<int16_t *>(
        malloc(size_t(FILM_NOISE_POOL_SAMPLES) * 3 * sizeof(int16_t)));
    plan->copyStarts = static_cast<size_t *>(malloc(maxCopies * sizeof(size_t)));
    plan->rowTaps = static_cast<FilmZoomTap *>(malloc(size_t(width) * sizeof(FilmZoomTap)));
    plan->columnTaps = static_cast<FilmZoomTap *>(malloc(size_t(height) * sizeof(FilmZoomTap)));
    // Release frees only what was allocated, since the plan was zeroed first, and leaves it empty.
    if (!plan->pool || !plan->copyStarts || !plan->rowTaps || !plan->columnTaps) {
        film_noise_plan_release(plan);
        return -2;
    }

    FilmRandom random;
    // The draws come in a fixed order (pool, tiling steps, then the crop's x and y); changing it
    // changes every row of noise.
    film_noise_pool(plan->pool, number, intensity, size, &random);
    // Each step starts a new pool copy; the first always starts at 0, which copyTiled's search
    // relies on.
    for (size_t p = 0; p < samples; p += film_noise_tile_step(&random))
        plan->copyStarts[plan->copyCount++] = p;

    const double z = film_grain_zoom_factor(film_grain_settings(number), size);
    // At or below the limit no zoom is planned: zoom stays 0 and rows are copied straight from the
    // tiled field.
    if (z > FILM_ZOOM_NONE_LIMIT) {
        // A factor of 2 or more gets cubic taps (zoom 2), anything smaller linear taps (zoom 1).
        plan->zoom = z >= 2 ? 2 : 1;
        plan->cropWidth = film_zoom_crop_length(width, z);
        plan->cropHeight = film_zoom_crop_length(height, z);
        const int rx = film_random_next(&random);
        const int ry = film_random_next(&random);
        // The crop's offset is drawn in 0..width - cropWidth - 1: width 4000 with crop 2000 gives
        // 0..1999, and a crop as wide as the picture gets 0.
        plan->cropX = width > plan->cropWidth ? rx % (width - plan->cropWidth) : 0;
        plan->cropY = height > plan->cropHeight ? ry % (height - plan->cropHeight) : 0;
        film_zoom_taps(plan->cropWidth, width, plan->zoom == 2, plan->rowTaps);
        film_zoom_taps(plan->cropHeight, height, plan->zoom == 2, plan->columnTaps);
        prepareRowBlocks(plan);
    }
    return 0;
}

void film_noise_plan_release(FilmNoisePlan *plan)
{
    free(plan->pool);
    free(plan->copyStarts);
    free(plan->rowTaps);
    free(plan->columnTaps);
    // Every pointer is freed even if null, and the plan is zeroed, so releasing twice frees
    // nothing a second time.
    free(plan->rowBlocks);
    *plan = FilmNoisePlan {};
}

int film_noise_rows_create(FilmNoiseRows *rows, const FilmNoisePlan *plan)
{
    *rows = FilmNoiseRows {};
    // Without zoom rows are copied straight from the tiled field, so nothing is allocated.
    if (plan->zoom == 0)
        return 0;
    // One slot more than the cubic taps, so wideRow always has a slot whose row this output row
    // does not need.
    rows->slotCount = CUBIC_TAPS + 1;
    rows->cropRow = static_cast<int *>(malloc(size_t(rows->slotCount) * sizeof(int)));
    rows->wide = static_cast<int16_t *>(
        malloc(size_t(rows->slotCount) * size_t(plan->width) * 3 * sizeof(int16_t)));
    // The wide kernels read past the crop row's last sample: four values at it, or a whole
    // window from it.
    rows->crop = static_cast<int16_t *>(
        calloc(size_t(plan->cropWidth) * 3 + FILM_ZOOM_WINDOW_VALUES, sizeof(int16_t)));
    if (!rows->cropRow || !rows->wide || !rows->crop) {
        film_noise_rows_release(rows);
        return -2;
    }
    // -1 marks an empty slot; it is also the lowest value, so wideRow fills empty slots first.
    for (int s = 0; s < rows->slotCount; ++s)
        rows->cropRow[s] = -1;
    return 0;
}

void film_noise_rows_release(FilmNoiseRows *rows)
{
    free(rows->cropRow);
    free(rows->wide);
    free(rows->crop);
    *rows = FilmNoiseRows {};
}

void film_noise_row(const FilmNoisePlan *plan, FilmNoiseRows *rows, int y, int16_t *out)
{
    // Without zoom, row y is the tiled field's samples from y x width on, copied as they are.
    if (plan->zoom == 0) {
        copyTiled(plan, size_t(y) * size_t(plan->width), plan->width, out);
        return;
    }
    const FilmZoomTap &tap = plan->columnTaps[y];
    const int16_t *taps[CUBIC_TAPS];
    // All four taps are fetched before combining, and wideRow keeps every one of them, so the four
    // pointers stay valid.
    for (int k = 0; k < CUBIC_TAPS; ++k)
        taps[k] = wideRow(plan, rows, tap.tap[k], tap);
    const int samples = plan->width * 3;
    const FilmSimd simd = film_simd();
    // The widest combining kernel allowed runs first; a false return falls through to the next,
    // ending at combineRows.
    if (simd >= FILM_SIMD_AVX512 && film_combine_rows_avx512(taps, tap.weight, samples, out))
        return;
    if (simd >= FILM_SIMD_AVX2 && film_combine_rows_avx2(taps, tap.weight, samples, out))
        return;
    combineRows(taps, tap.weight, samples, out);
}
