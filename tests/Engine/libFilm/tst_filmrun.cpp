// The fast run (row by row, packed table, SIMD, threads) against the plain reference run.

#include "filmblendkernels.h"
#include "filmrunthreads.h"
#include "filmcolor.h"
#include "filmconstants.h"
#include "filmcontext.h"
#include "filmgrain.h"
#include "filmsimd.h"
#include "filmtablekernels.h"
#include "filmrun.h"
#include "filmstore.h"
#include "filmstrength.h"
#include "syntheticstore.h"

#include <QtTest>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Integer hash for deterministic pseudo-random bytes: xor-shifts and multiplications by odd
// constants spread each input bit over the output.
uint32_t mix(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Tables of arbitrary bytes: any fault in addressing or weighting shows.
void arbitrary(int b, int g, int r, int out[3], uint32_t seed)
{
    // Three bytes per lattice node, from a hash of the node's coordinates and the seed, so
    // neighbouring nodes are unrelated.
    const uint32_t h = mix(uint32_t(b) * 73856093U ^ uint32_t(g) * 19349663U
                           ^ uint32_t(r) * 83492791U ^ seed);
    out[0] = int(h & 0xFF);
    out[1] = int((h >> 8) & 0xFF);
    out[2] = int((h >> 16) & 0xFF);
}

// Each colour block gets its own seed, block x 2654435761, and each grain its own gains. A stage
// that reads the wrong block or grain therefore changes the output.
void installArbitraryStore()
{
    SyntheticStore store;
    for (int block = 0; block < FILM_COLOUR_TABLE_COUNT; ++block)
        store.setColourBlock(block, [block](int b, int g, int r, int out[3]) {
            arbitrary(b, g, r, out, uint32_t(block) * 2654435761U);
        });
    for (int grain = 1; grain <= FILM_GRAIN_COUNT; ++grain)
        store.setGrainGains(grain, 40 + grain * 9, 255 - grain * 7, 128 + grain);
    store.install();
}

// The stride is 3 x width plus padding. Every byte, padding included, is hashed, so the padding is
// compared as well.
struct Picture
{
    int width, height, stride;
    std::vector<unsigned char> bytes;
    Picture(int width, int height, int padding)
        : width(width), height(height), stride(width * 3 + padding), bytes(size_t(stride) * height)
    {
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<unsigned char>(mix(uint32_t(i)) & 0xFF);
    }
};

// Strength defaults to 100 when a brace list stops at size; a strength of 0 appears among the rows
// below.
struct Look
{
    int profile, contrast, saturation, special, grain, intensity;
    double size;
    int strength = 100;
};

// In place, the context keeps no copy: the run reads the picture from its destination.
enum class Source { Copied, InPlace };

void configure(FilmContext *ctx, const Picture &picture, const Look &look,
               Source source = Source::Copied)
{
    // In place, the source is given by geometry only, and the run reads the picture from the
    // destination buffer.
    if (source == Source::InPlace)
        QCOMPARE(film_set_source_in_place(ctx, picture.width, picture.height, picture.stride), 0);
    else
        QCOMPARE(film_set_source(ctx, picture.bytes.data(), picture.width, picture.height,
                                 picture.stride, 0),
                 0);
    FilmState *state = ctx->state;
    // Selection results are not checked here. Grain intensity, size and strength are then written
    // to the state directly.
    film_select_profile(state, look.profile);
    film_select_contrast(state, look.contrast);
    film_select_saturation(state, look.saturation);
    film_select_special(state, look.special);
    film_select_grain(state, look.grain);
    state->grainIntensity = look.intensity;
    state->grainSize = look.size;
    state->strength = look.strength;
}

std::vector<unsigned char> startingOutput(const Picture &picture, Source source)
{
    // In place, the destination must start as the picture. Otherwise it starts zeroed, the same
    // for every run being compared.
    return source == Source::InPlace ? picture.bytes
                                     : std::vector<unsigned char>(picture.bytes.size(), 0);
}

std::vector<unsigned char> reference(const Picture &picture, const Look &look,
                                     Source source = Source::Copied)
{
    FilmContext ctx = {};
    configure(&ctx, picture, look, source);
    std::vector<unsigned char> out = startingOutput(picture, source);
    // film_process is the plain run that the fast paths are compared against.
    film_process(&ctx, out.data(), picture.width, picture.height, picture.stride);
    film_release(&ctx);
    return out;
}

std::vector<unsigned char> fast(const Picture &picture, const Look &look, int threads,
                                Source source = Source::Copied)
{
    FilmContext ctx = {};
    configure(&ctx, picture, look, source);
    std::vector<unsigned char> out = startingOutput(picture, source);
    FilmRunPlan plan;
    // A refused plan yields an empty vector, which firstDifference reports as a size mismatch.
    if (film_run_prepare(&ctx, out.data(), picture.width, picture.height, picture.stride, threads,
                         &plan)
        != 0)
        out.clear();
    else {
        runFilmOnThreads(plan);
        film_run_release(&plan);
    }
    film_release(&ctx);
    return out;
}

// In place through a buffer of one band, bottom band first and the two scratches taking turns:
// neither the rows' place, nor their order, nor the thread is the picture's own.
std::vector<unsigned char> throughBands(const Picture &picture, const Look &look, int bandRows)
{
    FilmContext ctx = {};
    configure(&ctx, picture, look, Source::InPlace);
    std::vector<unsigned char> out = picture.bytes;
    // The band, not the picture, is the destination given to film_run_prepare, so every row is
    // computed into this buffer.
    std::vector<unsigned char> band(size_t(bandRows) * picture.stride);
    FilmRunPlan plan;
    if (film_run_prepare(&ctx, band.data(), picture.width, picture.height, picture.stride, 2, &plan)
        != 0) {
        out.clear();
    } else {
        int turn = 0;
        // Starts at the first row of the last band. Height 97 with 16-row bands starts at 96, a
        // one-row band, then 80, 64 and so on down to 0.
        for (int top = (picture.height - 1) / bandRows * bandRows; top >= 0; top -= bandRows) {
            const int count = std::min(bandRows, picture.height - top);
            const size_t at = size_t(top) * picture.stride, length = size_t(count) * picture.stride;
            std::copy_n(out.begin() + at, length, band.begin());
            // The scratch index cycles modulo plan.scratchCount, so consecutive bands take turns
            // among the plan's scratches.
            film_run_picture_rows(&plan, turn++ % plan.scratchCount, top, count, band.data());
            std::copy_n(band.begin(), length, out.begin() + at);
        }
        film_run_release(&plan);
    }
    film_release(&ctx);
    return out;
}

QString firstDifference(const std::vector<unsigned char> &a, const std::vector<unsigned char> &b)
{
    // An empty string means the buffers are equal. Otherwise it names the first mismatch, so it
    // serves as both the check and the failure message.
    if (a.size() != b.size())
        return QStringLiteral("sizes %1 and %2").arg(a.size()).arg(b.size());
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return QStringLiteral("byte %1: %2 against %3").arg(i).arg(a[i]).arg(b[i]);
    return QString();
}

} // namespace

// Lets Look be a QTest data column.
Q_DECLARE_METATYPE(Look)

class tst_FilmRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void kernelsAgreeOnEveryPixel();
    void blendKernelsAgreeOnEveryWeight();
    void sameBytesAsTheReference_data();
    void sameBytesAsTheReference();
    void refusesAnotherGeometry();
    void zoomBlocksNeedAnEnlargement_data();
    void zoomBlocksNeedAnEnlargement();
};

namespace {

// Every kernel set this machine can run, widest first.
std::vector<FilmSimd> runnableSimd()
{
    // Counts down from the widest available set to FILM_SIMD_PORTABLE, relying on wider sets
    // having larger enum values.
    std::vector<FilmSimd> sets;
    for (int s = film_simd_available(); s >= FILM_SIMD_PORTABLE; --s)
        sets.push_back(FilmSimd(s));
    return sets;
}

} // namespace

void tst_FilmRun::initTestCase()
{
    installArbitraryStore();
    // runnableSimd leaves out sets the machine lacks, so the warning says which kernels went
    // uncompared.
    if (film_simd_available() != FILM_SIMD_AVX512)
        qWarning("this build or processor runs only the %s kernels and narrower: the wider ones "
                 "are not compared",
                 film_simd_name(film_simd_available()));
}

void tst_FilmRun::cleanupTestCase()
{
    // Restores the kernel choice that each sweep also ends on.
    film_set_simd(FILM_SIMD_AVX512);
    film_store_clear();
}

void tst_FilmRun::kernelsAgreeOnEveryPixel()
{
    std::vector<unsigned char> table(FILM_LUT_BYTES);
    SyntheticStore::fillColourTable(table.data(), [](int b, int g, int r, int out[3]) {
        arbitrary(b, g, r, out, 99);
    });
    FilmPackedTable packed;
    film_pack_table(table.data(), &packed);
    // Every value of every channel, in pseudo-random company, across rows of odd lengths.
    const int width = 4099;
    std::vector<unsigned char> source(size_t(width) * 3);
    for (int round = 0; round < 64; ++round) {
        // Channel (round mod 3) walks (i / 3 + round) mod 256 along the row, so 4099 pixels cover
        // all 256 values of that channel. The other channels are hashed.
        for (int i = 0; i < width * 3; ++i)
            source[i] = static_cast<unsigned char>(i % 3 == round % 3
                                                       ? (i / 3 + round) & 0xFF
                                                       : mix(uint32_t(i * 131 + round)) & 0xFF);
        std::vector<unsigned char> expected(source.size()), portable(source.size()),
            simd(source.size()), wide(source.size());
        // The expected bytes come from film_lut_lookup on the unpacked table, one pixel at a time.
        for (int x = 0; x < width; ++x)
            film_lut_lookup(table.data(), source[3 * x], source[3 * x + 1], source[3 * x + 2],
                            &expected[3 * x]);
        // Each kernel writes into its own buffer, apart from the source.
        film_apply_packed_row_portable(&packed, source.data(), portable.data(), width);
        QCOMPARE(firstDifference(portable, expected), QString());
        if (film_simd_available() >= FILM_SIMD_AVX2) {
            // The SIMD kernels are called only when the machine reports their set, and they must
            // return true.
            QVERIFY(film_apply_packed_row_avx2(&packed, source.data(), simd.data(), width));
            QCOMPARE(firstDifference(simd, expected), QString());
        }
        if (film_simd_available() >= FILM_SIMD_AVX512) {
            QVERIFY(film_apply_packed_row_avx512(&packed, source.data(), wide.data(), width));
            QCOMPARE(firstDifference(wide, expected), QString());
        }
        // In place, as the run uses it.
        for (FilmSimd simd : runnableSimd()) {
            film_set_simd(simd);
            std::vector<unsigned char> inPlace = source;
            // Source and destination are the same buffer here.
            film_apply_packed_row(&packed, inPlace.data(), inPlace.data(), width);
            QVERIFY2(firstDifference(inPlace, expected).isEmpty(), film_simd_name(simd));
        }
        // Back to the default kernel choice after each round's sweep.
        film_set_simd(FILM_SIMD_AVX512);
    }
}

// Every weight a strength can give, over rows of every length up to a few vectors and one long
// odd row, with every pair of byte values met somewhere.
void tst_FilmRun::blendKernelsAgreeOnEveryWeight()
{
    // Weights run from 0 to FILM_STRENGTH_WEIGHT_ONE inclusive. Byte counts straddle 32 and 64 and
    // end with 12297 = 3 x 4099.
    for (int weight = 0; weight <= FILM_STRENGTH_WEIGHT_ONE; ++weight) {
        for (int bytes : { 1, 2, 31, 32, 33, 63, 64, 65, 100, 191, 12297 }) {
            std::vector<unsigned char> look(static_cast<size_t>(bytes));
            std::vector<unsigned char> original(static_cast<size_t>(bytes));
            for (int i = 0; i < bytes; ++i) {
                look[i] = static_cast<unsigned char>(mix(uint32_t(i * 7 + weight)) & 0xFF);
                original[i] = static_cast<unsigned char>((i + weight * 3) & 0xFF);
            }
            std::vector<unsigned char> expected = look;
            // film_blend_row is the plain loop that each fast kernel must match byte for byte.
            film_blend_row(expected.data(), original.data(), bytes, weight);
            for (FilmSimd simd : runnableSimd()) {
                film_set_simd(simd);
                std::vector<unsigned char> blended = look;
                film_blend_row_fast(blended.data(), original.data(), bytes, weight);
                QVERIFY2(firstDifference(blended, expected).isEmpty(),
                         qPrintable(QStringLiteral("%1, weight %2, %3 bytes: %4")
                                        .arg(film_simd_name(simd))
                                        .arg(weight)
                                        .arg(bytes)
                                        .arg(firstDifference(blended, expected))));
            }
        }
    }
    film_set_simd(FILM_SIMD_AVX512);
    // The plain loop against the formula itself.
    const unsigned char look[] = { 0, 255, 200, 17 };
    const unsigned char original[] = { 255, 0, 100, 17 };
    unsigned char row[4];
    memcpy(row, look, 4);
    // Strength 37 gives weight 95. The look takes 95/256 and the original 161/256, rounded by
    // adding 128 before the shift.
    film_blend_row(row, original, 4, film_strength_weight(37));
    QCOMPARE(film_strength_weight(37), 95);
    // 255 x 161 + 128 = 41183, and 41183 >> 8 = 160. The next two give 24353 >> 8 = 95 and 35228
    // >> 8 = 137.
    QCOMPARE(int(row[0]), (0 * 95 + 255 * 161 + 128) >> 8);
    QCOMPARE(int(row[1]), (255 * 95 + 0 * 161 + 128) >> 8);
    QCOMPARE(int(row[2]), (200 * 95 + 100 * 161 + 128) >> 8);
    // Equal inputs come back unchanged: (17 x 256 + 128) >> 8 = 17.
    QCOMPARE(int(row[3]), 17);
}

void tst_FilmRun::sameBytesAsTheReference_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("padding");
    QTest::addColumn<Look>("look");

    // Fields in order: profile, contrast, saturation, special, grain, intensity, size, then an
    // optional strength.
    const Look nothing { 0, 0, 0, 0, 0, 100, 1.0 };
    const Look colourOnly { 7, 1, 2, 3, 0, 100, 1.0 };
    const Look contrastOnly { 0, 4, 0, 0, 0, 100, 1.0 };
    const Look noZoom { 0, 0, 0, 0, 3, 130, 1.0 }; // grain 3 at size 1: zoom 1.0
    const Look linearColour { 0, 0, 0, 0, 1, 100, 1.0 }; // zoom 1.25
    const Look cubicColour { 5, 0, 1, 0, 12, 180, 8.0 }; // zoom 3.21
    const Look linearMono { 19, 2, 0, 0, 14, 100, 5.0 }; // zoom 1.37
    const Look cubicMono { 0, 0, 0, 5, 17, 200, 8.0 }; // zoom 3.0
    const Look everything { 27, 3, 4, 6, 22, 150, 4.5 };
    const Look silent { 4, 0, 0, 0, 4, 0, 2.0 }; // intensity 0
    // The look blended with the original, over every stage, over colour alone, and all away.
    const Look everythingAt37 { 27, 3, 4, 6, 22, 150, 4.5, 37 };
    const Look colourAt64 { 7, 1, 2, 3, 0, 100, 1.0, 64 };
    const Look grainAt1 { 0, 0, 0, 0, 12, 180, 8.0, 1 };
    const Look everythingAt0 { 27, 3, 4, 6, 22, 150, 4.5, 0 };

    struct Size
    {
        int width, height, padding;
    };
    const Size sizes[] = { { 1, 1, 1 },  { 2, 1, 2 },    { 9, 5, 1 },   { 13, 17, 3 },
                           { 33, 2, 0 }, { 203, 61, 3 }, { 640, 97, 0 } };
    const std::pair<const char *, Look> looks[] = {
        { "nothing", nothing },
        { "colour only", colourOnly },
        { "contrast only", contrastOnly },
        { "grain without zoom", noZoom },
        { "linear colour grain", linearColour },
        { "cubic colour grain", cubicColour },
        { "linear mono grain", linearMono },
        { "cubic mono grain", cubicMono },
        { "every stage", everything },
        { "intensity 0", silent },
        { "every stage at strength 37", everythingAt37 },
        { "colour only at strength 64", colourAt64 },
        { "cubic grain at strength 1", grainAt1 },
        { "every stage at strength 0", everythingAt0 },
    };
    // 7 sizes by 14 looks give 98 rows, from 1 x 1 with padding up to 640 x 97.
    for (const Size &size : sizes)
        for (const auto &look : looks)
            QTest::addRow("%d x %d, %s", size.width, size.height, look.first)
                << size.width << size.height << size.padding << look.second;
    // Many pool copies, a crop far from the origin.
    QTest::newRow("1501 x 1203, every stage") << 1501 << 1203 << 1 << everything;
    QTest::newRow("1501 x 1203, cubic colour grain") << 1501 << 1203 << 1 << cubicColour;
    QTest::newRow("1501 x 1203, every stage at strength 37") << 1501 << 1203 << 1 << everythingAt37;
}

void tst_FilmRun::sameBytesAsTheReference()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, padding);
    QFETCH(Look, look);
    const Picture picture(width, height, padding);
    // The plain run with a copied source is the baseline, and the plain run in place must match it
    // before any fast path is tried.
    const std::vector<unsigned char> expected = reference(picture, look);
    QVERIFY2(firstDifference(reference(picture, look, Source::InPlace), expected).isEmpty(),
             "the plain run in place");
    // Every thread count, kernel set and source kind must give the baseline bytes.
    for (int threads : { 1, 2, 3, 7 }) {
        for (FilmSimd simd : runnableSimd()) {
            film_set_simd(simd);
            for (Source source : { Source::Copied, Source::InPlace }) {
                const QString difference = firstDifference(fast(picture, look, threads, source),
                                                           expected);
                QVERIFY2(difference.isEmpty(),
                         qPrintable(QStringLiteral("%1 threads, %2%3: %4")
                                        .arg(threads)
                                        .arg(film_simd_name(simd))
                                        .arg(source == Source::InPlace ? ", in place" : "")
                                        .arg(difference)));
            }
        }
    }
    for (FilmSimd simd : runnableSimd()) {
        film_set_simd(simd);
        // One-row and 16-row bands, run in place through throughBands on a plan prepared for two
        // threads.
        for (int bandRows : { 1, 16 }) {
            const QString difference = firstDifference(throughBands(picture, look, bandRows),
                                                       expected);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QStringLiteral("bands of %1 rows, %2: %3")
                                    .arg(bandRows)
                                    .arg(film_simd_name(simd))
                                    .arg(difference)));
        }
    }
    // Restores the default kernel choice for later tests.
    film_set_simd(FILM_SIMD_AVX512);
}

void tst_FilmRun::refusesAnotherGeometry()
{
    // A 10 x 4 picture with stride 32.
    const Picture picture(10, 4, 2);
    FilmContext ctx = {};
    configure(&ctx, picture, Look { 1, 0, 0, 0, 1, 100, 1.0 });
    std::vector<unsigned char> out(4096, 0x33);
    FilmRunPlan plan;
    // Height 5, a wider stride and a null destination are each refused. out still holds only 0x33
    // afterwards, so a refused prepare writes nothing.
    QCOMPARE(film_run_prepare(&ctx, out.data(), 10, 5, picture.stride, 2, &plan), -1);
    QCOMPARE(film_run_prepare(&ctx, out.data(), 10, 4, picture.stride + 4, 2, &plan), -1);
    QCOMPARE(film_run_prepare(&ctx, nullptr, 10, 4, picture.stride, 2, &plan), -1);
    QVERIFY(std::all_of(out.begin(), out.end(), [](unsigned char b) { return b == 0x33; }));
    film_release(&ctx);
}

// main needs only the class declaration, so the slots defined after it still run.
QTEST_APPLESS_MAIN(tst_FilmRun)
void tst_FilmRun::zoomBlocksNeedAnEnlargement_data()
{
    QTest::addColumn<int>("cropLength");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cubic");
    QTest::addColumn<bool>("fits");

    // Crop length against picture width. Enlarging (5999 to 6000, 334 to 1001) or keeping the size
    // (640) fits the blocks; shrinking does not.
    QTest::newRow("linear, barely enlarged") << 5999 << 6000 << false << true;
    QTest::newRow("cubic, enlarged 3 times") << 334 << 1001 << true << true;
    QTest::newRow("cubic, the same size") << 640 << 640 << true << true;
    // The noise is never shrunk; if it were, a block's taps would spread beyond one window.
    QTest::newRow("linear, shrunk 3 times") << 300 << 100 << false << false;
    QTest::newRow("cubic, shrunk 2 times") << 200 << 100 << true << false;
}

void tst_FilmRun::zoomBlocksNeedAnEnlargement()
{
    QFETCH(int, cropLength);
    QFETCH(int, width);
    QFETCH(bool, cubic);
    QFETCH(bool, fits);
    // One tap per output column. The block storage is sized by film_zoom_block_count, and
    // film_zoom_blocks reports whether the taps fit into the blocks.
    std::vector<FilmZoomTap> taps(static_cast<size_t>(width));
    film_zoom_taps(cropLength, width, cubic, taps.data());
    std::vector<FilmZoomBlock> blocks(size_t(film_zoom_block_count(width)));
    QCOMPARE(film_zoom_blocks(taps.data(), width, blocks.data()), fits);
}

#include "tst_filmrun.moc"
