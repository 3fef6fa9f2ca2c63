// The shipped film data, read through the engine's own selectors and lookup, against the
// character the looks must have; and the generator against the committed file.

#include "colourmath.h"
#include "filmcatalog.h"
#include "filmcolor.h"
#include "filmconstants.h"
#include "filmgrain.h"
#include "filmstore.h"
#include "filmstocks.h"
#include "filmstoreloader.h"
#include "filmtables.h"

#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <vector>

namespace {

enum TableKind { Profile, Contrast, Saturation, Special };

// A state block whose tables are selected out of the loaded store, as an engine's would be.
class SelectedTables
{
public:
    // calloc zeroes the whole block, so any slot that no selector has touched starts unfilled and
    // with a zeroed pointer when the destructor frees it.
    SelectedTables() { state = static_cast<FilmState *>(calloc(1, sizeof(FilmState))); }
    ~SelectedTables()
    {
        // The test treats the five slots' bytes as owned by the state, so each one is freed before
        // the block itself.
        for (FilmTableSlot *slot :
             { &state->profileTable, &state->contrastTable, &state->saturationTable,
               &state->specialTable, &state->grainTable })
            free(slot->bytes);
        free(state);
    }

    // Each call runs the selector for that kind again with the given number and returns the slot
    // it fills, or null when the selector left the slot unfilled.
    const unsigned char *colour(TableKind kind, int number)
    {
        switch (kind) {
        case Profile:
            film_select_profile(state, number);
            return filled(state->profileTable);
        case Contrast:
            film_select_contrast(state, number);
            return filled(state->contrastTable);
        case Saturation:
            film_select_saturation(state, number);
            return filled(state->saturationTable);
        case Special:
            film_select_special(state, number);
            return filled(state->specialTable);
        }
        // Reached only for a value outside the four enumerators.
        return nullptr;
    }

    const unsigned char *grain(int number)
    {
        film_select_grain(state, number);
        return filled(state->grainTable);
    }

private:
    // The null for an unfilled slot lets the callers check a selection with QVERIFY before they
    // read from it.
    static const unsigned char *filled(const FilmTableSlot &slot)
    {
        return slot.filled ? slot.bytes : nullptr;
    }
    FilmState *state;
};

// The channels are held in blue, green, red order, matching the order film_lut_lookup takes and
// writes them. They are ints so that differences and scaled ramps cannot wrap.
struct Bgr
{
    int b, g, r;
};

Bgr lookup(const unsigned char *table, Bgr in)
{
    unsigned char out[3];
    film_lut_lookup(table, in.b, in.g, in.r, out);
    // The three output bytes come back in blue, green, red order.
    return { out[0], out[1], out[2] };
}

// Reads a lattice node directly rather than interpolating. The index is i + 17j + 289k (289 = 17 ×
// 17), so each axis has 17 nodes. Each channel is a plane of FILM_LUT_PLANE bytes: blue first,
// then green, then red. As the red and blue test shows, i runs along blue and k along red. For
// example, node(t, 0, 0, 16) reads index 4624.
Bgr node(const unsigned char *table, int i, int j, int k)
{
    const int n = i + 17 * j + 289 * k;
    return { table[n], table[FILM_LUT_PLANE + n], table[2 * FILM_LUT_PLANE + n] };
}

double oklabLightness(Bgr c)
{
    // Each 8-bit channel is decoded from sRGB to linear light before the conversion; element 0 of
    // the Oklab result is its lightness.
    const filmgen::Vec3 linear = { { filmgen::srgbDecode(c.r / 255.0),
                                     filmgen::srgbDecode(c.g / 255.0),
                                     filmgen::srgbDecode(c.b / 255.0) } };
    return filmgen::oklabFromLinear(linear)[0];
}

QString text(Bgr c)
{
    // Prints in blue, green, red order. Tests compare these strings so that a failure shows the
    // whole triple.
    return QStringLiteral("(%1, %2, %3)").arg(c.b).arg(c.g).arg(c.r);
}

const unsigned char *grainCell(const unsigned char *table, int r, int g, int b)
{
    // The grain table is 16 × 16 × 16 cells of three bytes each. The top four bits of each channel
    // pick the cell, with red the most significant. For example, (255, 255, 255) is cell 15·256 +
    // 15·16 + 15 = 4095 at byte 12285, and (128, 128, 128) is cell 2184 at byte 6552.
    return table + 3 * ((r >> 4) * 256 + (g >> 4) * 16 + (b >> 4));
}

double meanGain(const unsigned char *cell)
{
    return (cell[0] + cell[1] + cell[2]) / 3.0;
}

// A speed offset or gradient that differs per channel tints the greys on purpose.
bool hasColourCast(const filmgen::FilmStock &stock)
{
    // A single channel with a non-zero shift or a gradient other than 1 is enough to count as a
    // cast.
    for (int c = 0; c < 3; ++c)
        if (stock.shift[c] != 0 || stock.gmul[c] != 1)
            return true;
    return false;
}

} // namespace

// Lets TableKind serve as a QTest data column.
Q_DECLARE_METATYPE(TableKind)

class tst_FilmData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void regeneratingReproducesTheCommittedFile();
    void contrastParametersAreTheSolvedOnes();
    void lookups_data();
    void lookups();
    void blackAndWhiteProfilesAreGrey();
    void profile18RespondsToRedAndBlueAsRequired();
    void specialOneIsAnIdentityGrey();
    void tonedSpecialsAreTintedMonochrome();
    void greysStayNeutral_data();
    void greysStayNeutral();
    void lightnessNeverReverses();
    void grainGains();
    void generatorAndCatalogueNameTheSameFilms();

private:
    // One selection state is shared by every test function; each call selects anew before it
    // reads.
    SelectedTables tables;
};

void tst_FilmData::initTestCase()
{
    // Every test reads through the loaded store, and a failure in initTestCase stops the whole
    // case.
    QCOMPARE(loadFilmStore(), 0);
}

void tst_FilmData::cleanupTestCase()
{
    // The store is cleared once, after all tests have run; the slots in tables are freed later,
    // when the test object is destroyed.
    film_store_clear();
}

void tst_FilmData::regeneratingReproducesTheCommittedFile()
{
    const std::vector<unsigned char> generated = filmgen::makeFilmData();
    // The exact byte count of the committed data.
    QCOMPARE(generated.size(), size_t(916401));
    // Compared byte for byte from the start of the loaded store, over the generated length.
    const unsigned char *committed = film_store_base();
    // A maths library elsewhere may round a handful of nodes the other way; an edited
    // parameter moves far more.
    int differing = 0, largest = 0;
    for (size_t i = 0; i < generated.size(); ++i) {
        const int delta = std::abs(int(generated[i]) - int(committed[i]));
        differing += delta != 0;
        largest = std::max(largest, delta);
    }
    // At most 16 bytes may differ, and none by more than 1.
    QVERIFY2(
        largest <= 1 && differing <= 16,
        qPrintable(QStringLiteral("%1 bytes differ, by up to %2").arg(differing).arg(largest)));

    // The selectors find each table where the generator put it.
    std::vector<unsigned char> table(FILM_LUT_BYTES);
    // The table is built independently of the store, so a selector reading at a wrong offset would
    // not match it.
    filmgen::makeSpecialTable(7, table.data());
    QVERIFY(std::equal(table.begin(), table.end(), tables.colour(Special, 7)));
    std::vector<unsigned char> grain(FILM_GRAIN_BYTES);
    filmgen::makeGrainTable(23, grain.data());
    QVERIFY(std::equal(grain.begin(), grain.end(), tables.grain(23)));
}

void tst_FilmData::contrastParametersAreTheSolvedOnes()
{
    // For levels 1 to 4, each stored beta must match what the solver finds to within 0.00005.
    for (int level = 1; level <= 4; ++level)
        QVERIFY(std::fabs(filmgen::contrastBeta(level) - filmgen::solveContrastBeta(level))
                < 0.00005);
}

void tst_FilmData::lookups_data()
{
    QTest::addColumn<TableKind>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QVector<int>>("input"); // B, G, R
    QTest::addColumn<QVector<int>>("expected");
    QTest::addColumn<int>("tolerance");

    // Every one of the 28 profiles must keep black within 4 codes and white within 2.
    for (int profile = 1; profile <= 28; ++profile) {
        QTest::addRow("profile %d, black", profile)
            << Profile << profile << QVector<int> { 0, 0, 0 } << QVector<int> { 0, 0, 0 } << 4;
        QTest::addRow("profile %d, white", profile)
            << Profile << profile << QVector<int> { 255, 255, 255 }
            << QVector<int> { 255, 255, 255 } << 2;
    }
    for (int grey : { 64, 128, 192 }) {
        const int level1[] = { 48, 128, 208 }, level4[] = { 80, 128, 177 };
        // Maps 64, 128, 192 to indices 0, 1, 2. Level 1 spreads the greys (64 to 48, 192 to 208),
        // level 4 draws them in (64 to 80, 192 to 177), and both keep 128.
        const int k = grey / 64 - 1;
        QTest::addRow("contrast 1, grey %d", grey)
            << Contrast << 1 << QVector<int> { grey, grey, grey }
            << QVector<int> { level1[k], level1[k], level1[k] } << 1;
        QTest::addRow("contrast 4, grey %d", grey)
            << Contrast << 4 << QVector<int> { grey, grey, grey }
            << QVector<int> { level4[k], level4[k], level4[k] } << 1;
    }
    // The input (B 64, G 128, R 192) is pushed apart at level 1 and drawn together at level 4.
    QTest::newRow("saturation 1") << Saturation << 1 << QVector<int> { 64, 128, 192 }
                                  << QVector<int> { 26, 130, 231 } << 1;
    QTest::newRow("saturation 4") << Saturation << 4 << QVector<int> { 64, 128, 192 }
                                  << QVector<int> { 96, 137, 176 } << 1;
    // Zero tolerance: the exact toned grey is pinned.
    QTest::newRow("special 7, sepia")
        << Special << 7 << QVector<int> { 128, 128, 128 } << QVector<int> { 42, 93, 126 } << 0;
}

void tst_FilmData::lookups()
{
    QFETCH(TableKind, kind);
    QFETCH(int, number);
    QFETCH(QVector<int>, input);
    QFETCH(QVector<int>, expected);
    QFETCH(int, tolerance);
    const unsigned char *table = tables.colour(kind, number);
    // A null pointer here means the selector did not fill the slot for that number.
    QVERIFY(table);
    const Bgr out = lookup(table, { input[0], input[1], input[2] });
    const int got[3] = { out.b, out.g, out.r };
    for (int c = 0; c < 3; ++c)
        QVERIFY2(std::abs(got[c] - expected[c]) <= tolerance, qPrintable(text(out)));
}

void tst_FilmData::blackAndWhiteProfilesAreGrey()
{
    for (int profile = 18; profile <= 26; ++profile) {
        const unsigned char *table = tables.colour(Profile, profile);
        // The green plane, and on the next line the red plane, must equal the blue plane node for
        // node, so every node of profiles 18 to 26 is grey.
        QVERIFY(std::equal(table, table + FILM_LUT_PLANE, table + FILM_LUT_PLANE));
        QVERIFY(std::equal(table, table + FILM_LUT_PLANE, table + 2 * FILM_LUT_PLANE));
    }
}

void tst_FilmData::profile18RespondsToRedAndBlueAsRequired()
{
    const unsigned char *table = tables.colour(Profile, 18);
    // The node at full red (k = 16) must come out lighter, at 145, than the node at full blue (i =
    // 16), at 97.
    const Bgr red = node(table, 0, 0, 16);
    const Bgr blue = node(table, 16, 0, 0);
    QCOMPARE(text(red), text({ 145, 145, 145 }));
    QCOMPARE(text(blue), text({ 97, 97, 97 }));
}

void tst_FilmData::specialOneIsAnIdentityGrey()
{
    const unsigned char *table = tables.colour(Special, 1);
    // The three planes must be identical, and every grey level from 0 to 255 must come back within
    // 1.
    QVERIFY(std::equal(table, table + FILM_LUT_PLANE, table + FILM_LUT_PLANE));
    QVERIFY(std::equal(table, table + FILM_LUT_PLANE, table + 2 * FILM_LUT_PLANE));
    for (int v = 0; v <= 255; ++v) {
        // The lookup itself takes 255 to 254.
        const Bgr out = lookup(table, { v, v, v });
        QVERIFY2(std::abs(out.g - v) <= 1, qPrintable(QString::number(v) + " -> " + text(out)));
    }
}

void tst_FilmData::tonedSpecialsAreTintedMonochrome()
{
    for (int level = 2; level <= 7; ++level) {
        const unsigned char *table = tables.colour(Special, level);
        const Bgr grey = lookup(table, { 128, 128, 128 });
        const int tint = std::max({ grey.b, grey.g, grey.r })
            - std::min({ grey.b, grey.g, grey.r });
        // Toning must move mid-grey 128 apart by at least 14 codes between its largest and
        // smallest channel.
        QVERIFY2(tint >= 14,
                 qPrintable(QStringLiteral("special %1: %2").arg(level).arg(text(grey))));
        // Monochrome: a colour and the grey of the same luminance tone alike.
        const Bgr green = lookup(table, { 0, 255, 0 }); // luminance 0.7152 -> code 220
        const Bgr sameGrey = lookup(table, { 220, 220, 220 });
        // Each channel may differ by up to 3 codes.
        QVERIFY2(std::abs(green.b - sameGrey.b) <= 3 && std::abs(green.g - sameGrey.g) <= 3
                     && std::abs(green.r - sameGrey.r) <= 3,
                 qPrintable(QStringLiteral("special %1: %2 against %3")
                                .arg(level)
                                .arg(text(green), text(sameGrey))));
    }
}

void tst_FilmData::greysStayNeutral_data()
{
    QTest::addColumn<TableKind>("kind");
    QTest::addColumn<int>("number");
    // Only profiles without a colour cast in their stock are listed. Profiles 27 and 28 are left
    // out; contrast and saturation are tested at every level, and specials only at 1.
    for (int profile = 1; profile <= 26; ++profile) {
        if (!hasColourCast(filmgen::filmStock(profile)))
            QTest::addRow("profile %d", profile) << Profile << profile;
    }
    for (int level = 1; level <= 4; ++level) {
        QTest::addRow("contrast %d", level) << Contrast << level;
        QTest::addRow("saturation %d", level) << Saturation << level;
    }
    QTest::newRow("special 1") << Special << 1;
}

void tst_FilmData::greysStayNeutral()
{
    // Cross-processed films, films with a colour cast and tonings colour their greys by
    // design; the rest keep them neutral, and saturation keeps them where they were.
    QFETCH(TableKind, kind);
    QFETCH(int, number);
    const unsigned char *table = tables.colour(kind, number);
    for (int v = 0; v <= 255; ++v) {
        const Bgr out = lookup(table, { v, v, v });
        // Across all 256 greys, the channels may spread by at most 3 codes.
        const int spread = std::max({ out.b, out.g, out.r }) - std::min({ out.b, out.g, out.r });
        QVERIFY2(spread <= 3, qPrintable(QString::number(v) + " -> " + text(out)));
        if (kind == Saturation)
            QVERIFY2(std::abs(out.g - v) <= 3, qPrintable(QString::number(v) + " -> " + text(out)));
    }
}

void tst_FilmData::lightnessNeverReverses()
{
    // The grey axis and the ramps from black to the six primaries and secondaries.
    const Bgr directions[] = { { 1, 1, 1 }, { 0, 0, 1 }, { 0, 1, 0 }, { 1, 0, 0 },
                               { 0, 1, 1 }, { 1, 0, 1 }, { 1, 1, 0 } };
    // Each of the 28 profiles is walked along all seven ramps. Previous starts at -1 so that step
    // 0 always passes, and a drop of up to 0.001 between neighbouring steps is tolerated.
    for (int profile = 1; profile <= 28; ++profile) {
        const unsigned char *table = tables.colour(Profile, profile);
        for (const Bgr &d : directions) {
            double previous = -1;
            for (int t = 0; t <= 255; ++t) {
                // Scaling the direction by t gives inputs such as (0, 0, t) for the red ramp.
                const double l = oklabLightness(lookup(table, { d.b * t, d.g * t, d.r * t }));
                QVERIFY2(l >= previous - 0.001,
                         qPrintable(QStringLiteral("profile %1, ramp %2 at %3")
                                        .arg(profile)
                                        .arg(text(d))
                                        .arg(t)));
                previous = l;
            }
        }
    }
}

void tst_FilmData::grainGains()
{
    int lowest = 255, highest = 0;
    for (int grain = 1; grain <= 23; ++grain) {
        const unsigned char *table = tables.grain(grain);
        QVERIFY(table);
        // The extremes are taken over every byte of all 23 tables and are checked only after the
        // loop.
        lowest = std::min(lowest, int(*std::min_element(table, table + FILM_GRAIN_BYTES)));
        highest = std::max(highest, int(*std::max_element(table, table + FILM_GRAIN_BYTES)));
        const double white = meanGain(grainCell(table, 255, 255, 255));
        const double midGrey = meanGain(grainCell(table, 128, 128, 128));
        // For every grain, the mean gain at white must be below half of that at mid-grey.
        QVERIFY2(white < midGrey / 2, qPrintable(QStringLiteral("grain %1").arg(grain)));
        if (grain >= 13 && grain <= 21) {
            // Grains 13 to 21 are checked over all 4096 cells: the three gains of each cell must
            // lie within 1 of one another.
            for (int cell = 0; cell < 4096; ++cell) {
                const unsigned char *g = table + 3 * cell;
                QVERIFY(std::max({ g[0], g[1], g[2] }) - std::min({ g[0], g[1], g[2] }) <= 1);
            }
        }
        if (grain == 1) {
            // Grain 1 is pinned to about 38 at white and 128 at mid-grey, within 3.
            QVERIFY2(std::fabs(white - 38) <= 3, qPrintable(QString::number(white)));
            QVERIFY2(std::fabs(midGrey - 128) <= 3, qPrintable(QString::number(midGrey)));
        }
    }
    // Across all grains, the smallest gain is exactly 4 and the largest is 255.
    QCOMPARE(lowest, 4);
    QCOMPARE(highest, 255);
}

void tst_FilmData::generatorAndCatalogueNameTheSameFilms()
{
    // The generator's table and the application's catalogue number the films each on their own.
    auto familyOfKind = [](filmgen::StockKind kind) {
        switch (kind) {
        case filmgen::StockKind::Slide:
            return ColorPositive;
        case filmgen::StockKind::Negative:
            return ColorNegative;
        case filmgen::StockKind::BlackAndWhite:
            return BlackAndWhite;
        case filmgen::StockKind::Cross:
            break;
        }
        // Cross, and any kind not listed in the switch, falls out of it to CrossProcessed.
        return CrossProcessed;
    };
    // Each profile must carry its own number in the generator, the same UTF-8 name in the
    // catalogue, and the family its kind maps to.
    for (int profile = 1; profile <= FILM_PROFILE_COUNT; ++profile) {
        const filmgen::FilmStock &stock = filmgen::filmStock(profile);
        QCOMPARE(stock.number, profile);
        QCOMPARE(QString::fromUtf8(stock.name), QString::fromUtf8(filmProfileName(profile)));
        QCOMPARE(filmFamilyOfProfile(profile), familyOfKind(stock.kind));
        const int grain = filmOwnGrainOfProfile(profile);
        // A profile whose own grain is 0 skips the check. Otherwise the grain's mono flag must
        // agree with whether the film is black and white.
        if (grain != 0)
            QCOMPARE(filmgen::grainStock(grain).mono,
                     stock.kind == filmgen::StockKind::BlackAndWhite);
    }
}

// No QApplication is needed, since these tests touch no widgets.
QTEST_APPLESS_MAIN(tst_FilmData)
#include "tst_filmdata.moc"
