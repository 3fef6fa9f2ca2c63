// The colour-table step of other colour engines on the benchmark's picture, timed the same way:
// medians beside a one-thread memcpy of the picture in the same process. It applies the same
// composed 17 x 17 x 17 table as the film engine (Fuji Velvia 50, contrast 1, saturation 2,
// special 3), with trilinear interpolation, split by rows over all cores.
//
//   peerbench [repetitions]

#include "benchpicture.h"
#include "filmcolor.h"
#include "filmconstants.h"
#include "filmcontext.h"
#include "filmstoreloader.h"

#include <OpenColorIO/OpenColorIO.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace OCIO = OCIO_NAMESPACE;

namespace {

constexpr int WIDTH = BENCH_WIDTH;
constexpr int HEIGHT = BENCH_HEIGHT;
constexpr int STRIDE = BENCH_STRIDE;

// The film engine's composed table for the benchmark's look.
std::vector<unsigned char> composedTable(const std::vector<unsigned char> &picture)
{
    FilmContext ctx = {};
    film_set_source(&ctx, picture.data(), WIDTH, HEIGHT, STRIDE, 0);
    film_select_profile(ctx.state, 7);
    film_select_contrast(ctx.state, 1);
    film_select_saturation(ctx.state, 2);
    film_select_special(ctx.state, 3);
    film_build_tone_table(ctx.state);
    film_compose(ctx.state);
    std::vector<unsigned char> table(ctx.state->combinedTable,
                                     ctx.state->combinedTable + FILM_LUT_BYTES);
    film_release(&ctx);
    return table;
}

OCIO::ConstCPUProcessorRcPtr ocioProcessor(const std::vector<unsigned char> &table)
{
    OCIO::Lut3DTransformRcPtr lut = OCIO::Lut3DTransform::Create(FILM_LUT_NODES);
    lut->setInterpolation(OCIO::INTERP_LINEAR);
    // The film table's node 16 stands for 256, one step beyond white; OCIO's last node stands
    // for 1.0. The timing does not depend on the values.
    for (int r = 0; r < FILM_LUT_NODES; ++r)
        for (int g = 0; g < FILM_LUT_NODES; ++g)
            for (int b = 0; b < FILM_LUT_NODES; ++b) {
                const int n = b + FILM_LUT_NODES * g + FILM_LUT_NODES * FILM_LUT_NODES * r;
                lut->setValue(r, g, b, table[2 * FILM_LUT_PLANE + n] / 255.0f,
                              table[FILM_LUT_PLANE + n] / 255.0f, table[n] / 255.0f);
            }
    OCIO::ConstConfigRcPtr config = OCIO::Config::CreateRaw();
    return config->getProcessor(lut)->getOptimizedCPUProcessor(
        OCIO::BIT_DEPTH_UINT8, OCIO::BIT_DEPTH_UINT8, OCIO::OPTIMIZATION_DEFAULT);
}

void applyOcio(const OCIO::ConstCPUProcessorRcPtr &processor, unsigned char *pixels, int threads)
{
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        const int begin = HEIGHT * t / threads, end = HEIGHT * (t + 1) / threads;
        workers.emplace_back([&processor, pixels, begin, end] {
            OCIO::PackedImageDesc image(pixels + size_t(begin) * STRIDE, WIDTH, end - begin,
                                        OCIO::CHANNEL_ORDERING_BGR, OCIO::BIT_DEPTH_UINT8, 1, 3,
                                        STRIDE);
            processor->apply(image);
        });
    }
    for (std::thread &worker : workers)
        worker.join();
}

} // namespace

int main(int argc, char **argv)
{
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    loadFilmStore();
    const std::vector<unsigned char> picture = makeBenchPicture();
    std::vector<unsigned char> out(picture);
    const double floor = medianCopyMilliseconds(repetitions, picture, out);
    const OCIO::ConstCPUProcessorRcPtr processor = ocioProcessor(composedTable(picture));
    const double ocio = medianMilliseconds(repetitions,
                                           [&] {
                                               memcpy(out.data(), picture.data(), picture.size());
                                               applyOcio(processor, out.data(), cores);
                                           })
        - floor; // the copy that restores the input each time is not OpenColorIO's
    std::printf("24 MP picture, median of %d runs, %d cores\n", repetitions, cores);
    std::printf("%-52s %9.1f ms %7.1f x memcpy\n", "memcpy of the picture, 1 thread", floor, 1.0);
    std::printf("%-52s %9.1f ms %7.1f x memcpy\n", "OpenColorIO CPU processor, 17^3 table, 8-bit",
                ocio, ocio / floor);
    return 0;
}
