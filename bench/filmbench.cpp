// Timings of the film engine on a generated 24-megapixel picture (6000 x 4000, 72 MB), each
// beside the floor that any full pass over the picture pays: one memcpy of it on one thread.
// Every figure is the median of several runs, and the ratios come from the same process, so
// they can be compared across noisy machines. With a photo, also the whole run on it, whose
// colours scatter the table lookups as the gradient's do not.
//
//   filmbench [repetitions [photo]]

#include "benchpicture.h"
#include "filmrunthreads.h"
#include "filmcolor.h"
#include "filmconstants.h"
#include "filmcontext.h"
#include "filmgrain.h"
#include "filmsimd.h"
#include "filmtablekernels.h"
#include "filmrun.h"
#include "filmstoreloader.h"
#include "iqfilmengine.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int WIDTH = BENCH_WIDTH;
constexpr int HEIGHT = BENCH_HEIGHT;
constexpr int STRIDE = BENCH_STRIDE;

// The five selections passed to film_select_*; tableOnly and grainOnly each leave the other side
// at zero, and wholeLook combines both.
struct Look
{
    int profile, contrast, saturation, special, grain;
};

const Look tableOnly { 7, 1, 2, 3, 0 };
const Look grainOnly { 0, 0, 0, 0, 7 };
const Look wholeLook { 7, 1, 2, 3, 7 };

// Points the context at the shared picture and selects each part; main pairs every configure with
// a film_release before the context is configured again.
void configure(FilmContext *ctx, const std::vector<unsigned char> &picture, const Look &look)
{
    film_set_source(ctx, picture.data(), WIDTH, HEIGHT, STRIDE, 0);
    film_select_profile(ctx->state, look.profile);
    film_select_contrast(ctx->state, look.contrast);
    film_select_saturation(ctx->state, look.saturation);
    film_select_special(ctx->state, look.special);
    film_select_grain(ctx->state, look.grain);
}

// A failed prepare aborts the benchmark rather than report the time of a run that did no work.
void runFast(FilmContext *ctx, unsigned char *out, int threads)
{
    FilmRunPlan plan;
    if (film_run_prepare(ctx, out, WIDTH, HEIGHT, STRIDE, threads, &plan) != 0)
        std::abort();
    runFilmOnThreads(plan);
    film_run_release(&plan);
}

void report(const std::string &name, double ms, double floor)
{
    std::printf("%-62s %9.1f ms %7.1f x memcpy\n", name.c_str(), ms, ms / floor);
}

// The fast run with each instruction set this machine has, on one thread and on every core.
void reportFast(const std::string &step, int repetitions, int cores, double floor,
                const std::function<void(int threads)> &run)
{
    // Counts down from the highest set film_simd_available reports to FILM_SIMD_PORTABLE, timing
    // each set on one thread and on every core.
    for (int s = film_simd_available(); s >= FILM_SIMD_PORTABLE; --s) {
        film_set_simd(FilmSimd(s));
        for (int threads : { 1, cores })
            report(step + ", fast, " + (threads == 1 ? "1 thread, " : "all cores, ")
                       + film_simd_name(FilmSimd(s)),
                   medianMilliseconds(repetitions, [&] { run(threads); }), floor);
    }
    // Restores the best set, so the figures that follow use it.
    film_set_simd(film_simd_available());
}

// Growth of the resident memory during one run of `work`, in bytes per pixel. Measured in a
// child process, whose high-water mark starts at its resident size when it is forked, so that
// what the benchmark held before does not hide the run's own peak.
double peakBytesPerPixel(const std::function<void()> &work)
{
    // The child writes its growth into the pipe and the parent reads it.
    int ends[2];
    if (pipe(ends) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        rusage before {}, after {};
        getrusage(RUSAGE_SELF, &before);
        work();
        getrusage(RUSAGE_SELF, &after);
        // ru_maxrss is in kilobytes here, which is why the result is multiplied by 1024 below.
        const long grownKilobytes = after.ru_maxrss - before.ru_maxrss;
        const bool sent = write(ends[1], &grownKilobytes, sizeof grownKilobytes)
            == ssize_t(sizeof grownKilobytes);
        // _exit ends the child without running the parent's exit handlers or static destructors.
        _exit(sent ? 0 : 1);
    }
    close(ends[1]);
    long grownKilobytes = -1;
    // If fork failed (child is -1), nothing is read or waited for and the result is -1.
    const bool received = child > 0
        && read(ends[0], &grownKilobytes, sizeof grownKilobytes) == ssize_t(sizeof grownKilobytes);
    if (child > 0)
        waitpid(child, nullptr, 0);
    close(ends[0]);
    // Growth of 96,000 KB gives 96,000 * 1024 / 24,000,000 = 4.096 bytes per pixel.
    return received ? grownKilobytes * 1024.0 / (double(WIDTH) * HEIGHT) : -1;
}

void reportMemory(const char *name, double bytesPerPixel)
{
    std::printf("%-62s %9.2f bytes per pixel\n", name, bytesPerPixel);
}

// The same selections as wholeLook, given through the engine's own setters, as a colour positive
// film.
void giveWholeLook(IQFilmEngine *engine)
{
    engine->setFilmType(ColorPositive);
    engine->setProfile(wholeLook.profile);
    engine->setContrast(wholeLook.contrast);
    engine->setSaturation(wholeLook.saturation);
    engine->setSpecial(wholeLook.special);
    engine->setGrain(wholeLook.grain);
}

// The whole run at strength 50 beside the same run at full strength, the two alternating so
// that both see the same machine; the difference is what the blend with the original costs.
void reportStrength(const std::vector<unsigned char> &picture, std::vector<unsigned char> &out,
                    int repetitions, int cores)
{
    IQFilmEngine engine;
    engine.setSource(picture.data(), WIDTH, HEIGHT, STRIDE);
    giveWholeLook(&engine);
    for (int threads : { 1, cores }) {
        engine.setThreadCount(threads);
        std::vector<double> full, half;
        for (int i = 0; i < repetitions; ++i) {
            engine.setStrength(100);
            full.push_back(
                medianMilliseconds(1, [&] { engine.process(out.data(), WIDTH, HEIGHT, STRIDE); }));
            engine.setStrength(50);
            half.push_back(
                medianMilliseconds(1, [&] { engine.process(out.data(), WIDTH, HEIGHT, STRIDE); }));
        }
        std::sort(full.begin(), full.end());
        std::sort(half.begin(), half.end());
        // Middle of each sorted list; the printed figure is the ratio of the half-strength median
        // to the full-strength one.
        const double fullMs = full[full.size() / 2], halfMs = half[half.size() / 2];
        const std::string name = std::string("whole run at strength 50, ")
            + (threads == 1 ? "1 thread" : "all cores");
        std::printf("%-62s %9.1f ms %7.3f x the run at full strength\n", name.c_str(), halfMs,
                    halfMs / fullMs);
    }
}

void reportPhoto(const char *path, int repetitions, int cores)
{
    // Converted to three bytes per pixel in blue, green, red order, the layout the engine takes.
    const QImage photo
        = QImage(QString::fromLocal8Bit(path)).convertToFormat(QImage::Format_BGR888);
    if (photo.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return;
    }
    // QImage rows are padded to four bytes, so the stride can exceed width * 3: a width of 4001
    // gives 12004, not 12003.
    const int stride = int(photo.bytesPerLine());
    const std::vector<unsigned char> pixels(photo.constBits(),
                                            photo.constBits() + photo.sizeInBytes());
    std::vector<unsigned char> out(pixels.size());
    const double floor = medianCopyMilliseconds(repetitions, pixels, out);
    std::printf("\n%s (%d x %d), median of %d runs\n\n", path, photo.width(), photo.height(),
                repetitions);
    report("memcpy of the photo, 1 thread", floor, floor);
    IQFilmEngine engine;
    engine.setSource(pixels.data(), photo.width(), photo.height(), stride);
    giveWholeLook(&engine);
    reportFast("whole run through IQFilmEngine", repetitions, cores, floor, [&](int threads) {
        engine.setThreadCount(threads);
        engine.process(out.data(), photo.width(), photo.height(), stride);
    });
}

} // namespace

int main(int argc, char **argv)
{
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    // hardware_concurrency may report 0; at least one core is assumed.
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    // Loaded once, before any film context is configured.
    loadFilmStore();
    const std::vector<unsigned char> picture = makeBenchPicture();
    std::vector<unsigned char> out(picture.size());

    const double floor = medianCopyMilliseconds(repetitions, picture, out);
    std::printf("24 MP picture (6000 x 4000, 72 MB), median of %d runs, %d cores\n\n", repetitions,
                cores);
    report("memcpy of the picture, 1 thread", floor, floor);

    FilmContext ctx = {};
    configure(&ctx, picture, tableOnly);
    // film_apply_table reads combinedTable, so the tone table is built and composed before it is
    // timed.
    film_build_tone_table(ctx.state);
    film_compose(ctx.state);
    report("table application, reference, 1 thread",
           medianMilliseconds(repetitions,
                              [&] {
                                  film_apply_table(ctx.state->combinedTable, out.data(), WIDTH,
                                                   HEIGHT, STRIDE);
                              }),
           floor);
    reportFast("table application", repetitions, cores, floor,
               [&](int threads) { runFast(&ctx, out.data(), threads); });
    film_release(&ctx);

    configure(&ctx, picture, grainOnly);
    report("grain step, reference (whole noise field), 1 thread",
           medianMilliseconds(repetitions,
                              [&] {
                                  // `out` is refilled from the picture before each overlay, so
                                  // every timed run starts from the same pixels; the copy's time
                                  // is included.
                                  memcpy(out.data(), picture.data(), picture.size());
                                  film_grain_overlay(ctx.state, out.data(), WIDTH, HEIGHT, STRIDE);
                              }),
           floor);
    reportFast("grain step", repetitions, cores, floor,
               [&](int threads) { runFast(&ctx, out.data(), threads); });
    film_release(&ctx);

    configure(&ctx, picture, wholeLook);
    report("whole run (film, contrast, saturation, special, grain), reference",
           medianMilliseconds(repetitions,
                              [&] { film_process(&ctx, out.data(), WIDTH, HEIGHT, STRIDE); }),
           floor);
    film_release(&ctx);

    IQFilmEngine engine;
    // The engine reads the shared picture and writes into `out`, leaving the source unchanged for
    // later figures.
    engine.setSource(picture.data(), WIDTH, HEIGHT, STRIDE);
    giveWholeLook(&engine);
    reportFast("whole run through IQFilmEngine", repetitions, cores, floor, [&](int threads) {
        engine.setThreadCount(threads);
        engine.process(out.data(), WIDTH, HEIGHT, STRIDE);
    });

    reportStrength(picture, out, repetitions, cores);

    // The photo is an optional second argument and is measured only when given.
    if (argc > 2)
        reportPhoto(argv[2], repetitions, cores);

    std::printf("\npeak memory of one whole run, beyond the source copy and the destination\n");
    configure(&ctx, picture, wholeLook);
    reportMemory("reference",
                 peakBytesPerPixel([&] { film_process(&ctx, out.data(), WIDTH, HEIGHT, STRIDE); }));
    film_release(&ctx);
    // Set explicitly, since the thread count was otherwise left by whichever run reportStrength or
    // reportFast ended on.
    engine.setThreadCount(cores);
    // The run happens in the forked child, so the parent's engine and figures are unaffected.
    reportMemory("fast, all cores",
                 peakBytesPerPixel([&] { engine.process(out.data(), WIDTH, HEIGHT, STRIDE); }));
    return 0;
}
