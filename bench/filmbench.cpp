// Timings of the film engine on a generated 24-megapixel picture (6000 x 4000), beside the
// floor that any full pass over the picture pays: one memcpy of its 72 MB.

#include "filmcolor.h"
#include "filmconstants.h"
#include "filmcontext.h"
#include "filmgrain.h"
#include "iqfilmengine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int WIDTH = 6000;
constexpr int HEIGHT = 4000;
constexpr int STRIDE = WIDTH * 3;

// A smooth photo-like gradient with some texture, so that every lattice cell is visited.
const std::vector<unsigned char> &picture()
{
    static const std::vector<unsigned char> pixels = [] {
        std::vector<unsigned char> bytes(size_t(STRIDE) * HEIGHT);
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                unsigned char *px = bytes.data() + size_t(y) * STRIDE + 3 * x;
                px[0] = static_cast<unsigned char>((x * 255) / WIDTH);
                px[1] = static_cast<unsigned char>((y * 255) / HEIGHT);
                px[2] = static_cast<unsigned char>((x * 7 + y * 13) & 0xFF);
            }
        return bytes;
    }();
    return pixels;
}

std::vector<unsigned char> curvedTable()
{
    std::vector<unsigned char> table(FILM_LUT_BYTES);
    for (int k = 0; k < FILM_LUT_NODES; ++k)
        for (int j = 0; j < FILM_LUT_NODES; ++j)
            for (int i = 0; i < FILM_LUT_NODES; ++i) {
                const int node = i + FILM_LUT_NODES * j + FILM_LUT_PLANE / FILM_LUT_NODES * k;
                const int coordinate[3] = { i, j, k };
                for (int p = 0; p < 3; ++p)
                    table[p * FILM_LUT_PLANE + node] = static_cast<unsigned char>(
                        255.0 * std::pow(coordinate[p] / 16.0, 0.8) + 0.5);
            }
    return table;
}

void memcpyFloor(benchmark::State &state)
{
    const std::vector<unsigned char> &source = picture();
    std::vector<unsigned char> target(source.size());
    for (auto _ : state) {
        memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}

void tableApplication(benchmark::State &state)
{
    const std::vector<unsigned char> table = curvedTable();
    std::vector<unsigned char> pixels = picture();
    for (auto _ : state) {
        film_apply_table(table.data(), pixels.data(), WIDTH, HEIGHT, STRIDE);
        benchmark::ClobberMemory();
    }
}

void grainStep(benchmark::State &state)
{
    FilmState filmState = {};
    filmState.grain = 4;
    filmState.grainIntensity = 100;
    filmState.grainSize = film_size_factor(WIDTH, 1424, 64);
    std::vector<unsigned char> gains(FILM_GRAIN_BYTES, 128);
    filmState.grainTable.bytes = gains.data();
    filmState.grainTable.filled = 1;
    std::vector<unsigned char> pixels = picture();
    for (auto _ : state) {
        film_grain_overlay(&filmState, pixels.data(), WIDTH, HEIGHT, STRIDE);
        benchmark::ClobberMemory();
    }
}

void wholeRun(benchmark::State &state)
{
    const std::vector<unsigned char> &source = picture();
    std::vector<unsigned char> result(source.size());
    IQFilmEngine engine;
    engine.setSource(source.data(), WIDTH, HEIGHT, STRIDE);
    engine.setFilmType(ColorPositive);
    engine.setProfile(7);
    engine.setContrast(1);
    engine.setSaturation(2);
    engine.setSpecial(3);
    engine.setGrain(7);
    for (auto _ : state) {
        engine.process(result.data(), WIDTH, HEIGHT, STRIDE);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(memcpyFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(tableApplication)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(grainStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(wholeRun)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
