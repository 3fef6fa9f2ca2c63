// The film engine's public functions on settings and pictures of the input's choosing, over a
// film data file whose bytes the input may change: the fast run, with every kernel set this
// processor has and in place, must give the plain reference run's bytes, and nothing may fault.
//
// Input: bytes of settings (profile, contrast, saturation, toning, grain, intensity, size,
// width, height, row padding, kernel set, threads), a count of changes to the film data and
// that many (offset, byte) changes, then the picture's pixels (repeated as needed).

#include "filmcolor.h"
#include "filmcontext.h"
#include "filmgrain.h"
#include "filmrun.h"
#include "filmsimd.h"
#include "filmstore.h"
#include "filmstoreloader.h"
#include "fuzzsupport.h"

#include <QResource>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

QByteArray &realFilmData()
{
    static QByteArray bytes;
    return bytes;
}

int numberFrom(uint8_t byte, int lowest, int highest)
{
    // A few values outside the range, which the selectors must refuse.
    return lowest - 2 + int(byte % unsigned(highest - lowest + 5));
}

std::vector<unsigned char> run(const std::vector<unsigned char> &picture, int width, int height,
                               int stride, const FilmState &settings, bool reference, bool inPlace,
                               int threads)
{
    FilmContext ctx = {};
    std::vector<unsigned char> out = inPlace ? picture : std::vector<unsigned char>(picture.size());
    if (inPlace ? film_set_source_in_place(&ctx, width, height, stride)
                : film_set_source(&ctx, picture.data(), width, height, stride, 0)) {
        film_release(&ctx);
        return {};
    }
    FilmState *state = ctx.state;
    film_select_film_type(state, settings.filmType);
    film_select_profile(state, settings.profile);
    film_select_contrast(state, settings.contrast);
    film_select_saturation(state, settings.saturation);
    film_select_special(state, settings.special);
    film_select_grain(state, settings.grain);
    film_set_grain_intensity(state, settings.grainIntensity);
    film_set_grain_size(state, settings.grainSize);
    if (reference) {
        film_process(&ctx, out.data(), width, height, stride);
    } else {
        FilmRunPlan plan;
        if (film_run_prepare(&ctx, out.data(), width, height, stride, threads, &plan) == 0) {
            // The scratches in turn, as threads would take them.
            const int bands = plan.scratchCount;
            for (int b = 0; b < bands; ++b)
                film_run_rows(&plan, b, height * b / bands, height * (b + 1) / bands);
            film_run_release(&plan);
        }
    }
    film_release(&ctx);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    loadFilmStore();
    const unsigned char *base = film_store_base();
    QResource resource(QStringLiteral(":/data/film/Engine/libFilm/data/film.data"));
    realFilmData() = resource.uncompressedData();
    return base ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    FilmState settings = {};
    settings.profile = numberFrom(input.takeByte(), 0, 28);
    settings.contrast = numberFrom(input.takeByte(), 0, 4);
    settings.saturation = numberFrom(input.takeByte(), 0, 4);
    settings.special = numberFrom(input.takeByte(), 0, 7);
    settings.grain = numberFrom(input.takeByte(), 0, 23);
    settings.filmType = numberFrom(input.takeByte(), 0, 4);
    settings.grainIntensity = int16_t(input.takeByte() << 8 | input.takeByte());
    settings.grainSize = (int8_t(input.takeByte())) / 8.0;
    const int width = 1 + input.takeByte() % 48;
    const int height = 1 + input.takeByte() % 40;
    const int stride = 3 * width + input.takeByte() % 5;
    const FilmSimd simd = FilmSimd(input.takeByte() % (int(film_simd_available()) + 1));
    const int threads = 1 + input.takeByte() % 4;

    QByteArray store = realFilmData();
    const int changes = input.takeByte() % 16;
    for (int c = 0; c < changes; ++c) {
        const int offset = (input.takeByte() << 16 | input.takeByte() << 8 | input.takeByte())
            % store.size();
        store[offset] = char(input.takeByte());
    }
    film_store_set(reinterpret_cast<const unsigned char *>(store.constData()),
                   size_t(store.size()));

    const QByteArray pixels = input.rest();
    std::vector<unsigned char> picture(size_t(stride) * height);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = pixels.isEmpty() ? 0 : uchar(pixels[int(i % size_t(pixels.size()))]);

    const std::vector<unsigned char> expected = run(picture, width, height, stride, settings, true,
                                                    false, 1);
    film_set_simd(simd);
    for (bool inPlace : { false, true }) {
        if (run(picture, width, height, stride, settings, false, inPlace, threads) != expected)
            std::abort(); // the fast run must give the reference's bytes
    }
    film_set_simd(film_simd_available());
    return 0;
}
