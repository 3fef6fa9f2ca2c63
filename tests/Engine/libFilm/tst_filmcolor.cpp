/*
 * Tests the colour stage: trilinear lookup in one table, the contrast tone curve, composing the
 * selected profile, contrast, saturation and special tables into one combined table, applying a
 * table over padded rows, and the store's size check and addressing. init installs a synthetic
 * store before every test, so each test starts with colour blocks and grain tables in place, even
 * after an earlier test cleared the store. A FilmState passes through the select calls, an
 * optional tone-table build and film_compose. combinedTable is applied to pixels only when
 * combinedValid is set. cleanupTestCase clears the store after the last test.
 */
#include "filmcolor.h"
#include "filmconstants.h"
#include "filmstore.h"
#include "syntheticstore.h"

#include <QtTest>

#include <cstdlib>
#include <vector>

namespace {

// Tables whose effect on values below 240 is exact under trilinear lookup: each output is an
// input channel, so a test can compose them by hand.
void swapBlueRed(int b, int g, int r, int out[3])
{
    // Pixel (16, 80, 160) becomes (160, 80, 16); applying the table twice gives the pixel back.
    out[0] = r;
    out[1] = g;
    out[2] = b;
}
// Only the blue output changes: (16, 80, 160) becomes (80, 80, 160).
void blueFromGreen(int, int g, int r, int out[3])
{
    out[0] = g;
    out[1] = g;
    out[2] = r;
}
// Only the green output changes: (16, 80, 160) becomes (16, 160, 160).
void greenFromRed(int b, int, int r, int out[3])
{
    out[0] = b;
    out[1] = r;
    out[2] = r;
}
// Only the red output changes: (16, 80, 160) becomes (16, 80, 16).
void redFromBlue(int b, int g, int, int out[3])
{
    out[0] = b;
    out[1] = g;
    out[2] = b;
}
// Exact on lattice nodes such as the multiples of 16 used below 240, so 208 maps to 47.
void invert(int b, int g, int r, int out[3])
{
    out[0] = 255 - b;
    out[1] = 255 - g;
    out[2] = 255 - r;
}

// Owns a zero-filled FilmState for one test. calloc leaves every table pointer null and every
// selection 0. The destructor frees the four per-stage tables, the combined table and the state;
// free on a pointer that is still null does nothing.
struct StateOwner
{
    FilmState *state = static_cast<FilmState *>(calloc(1, sizeof(FilmState)));
    ~StateOwner()
    {
        free(state->profileTable.bytes);
        free(state->contrastTable.bytes);
        free(state->saturationTable.bytes);
        free(state->specialTable.bytes);
        free(state->combinedTable);
        free(state);
    }
};

} // namespace

class tst_FilmColor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void identityLookupKeepsValuesUpTo240();
    void whiteReadsTheTopCells();
    void toneTable_data();
    void toneTable();
    void toneTableLevelZeroLeavesTable();
    void compositionOrder_data();
    void compositionOrder();
    void selectionsWithoutStoreComposeNothing();
    void outOfRangeNumbersSelectNothing();
    void applicationLeavesRowPadding_data();
    void applicationLeavesRowPadding();
    void storeRefusesWrongSizes_data();
    void storeRefusesWrongSizes();
    void storeAddressesLastGrainTable();
};

// Runs before each test, so a test that clears the store or installs its own does not leave later
// tests without one.
void tst_FilmColor::init()
{
    SyntheticStore().install();
}

// Leaves no store loaded once every test has run.
void tst_FilmColor::cleanupTestCase()
{
    film_store_clear();
}

void tst_FilmColor::identityLookupKeepsValuesUpTo240()
{
    std::vector<unsigned char> table(FILM_LUT_BYTES);
    SyntheticStore::fillColourTable(table.data(), SyntheticStore::identity);
    for (int v = 0; v <= 255; ++v) {
        // Lattice nodes sit every 16 values, and the expected values treat the top node as 255.
        // Above 240 the lookup therefore blends 240 and 255 by the fraction v - 240. For example,
        // v = 255 gives 240 + 15 x 15 / 16 = 254 after truncation.
        const int expected = v <= 240 ? v : 240 + 15 * (v - 240) / 16;
        unsigned char out[3];
        // Each channel on its own, the other two at values that sit on lattice nodes.
        film_lut_lookup(table.data(), v, 32, 224, out);
        QCOMPARE(int(out[0]), expected);
        QCOMPARE(int(out[1]), 32);
        QCOMPARE(int(out[2]), 224);
        film_lut_lookup(table.data(), 0, v, 0, out);
        QCOMPARE(int(out[1]), expected);
        film_lut_lookup(table.data(), 16, 16, v, out);
        QCOMPARE(int(out[2]), expected);
    }
}

void tst_FilmColor::whiteReadsTheTopCells()
{
    // Only the node at coordinate 16 differs: white (fraction 15 in cell 15) reads it with
    // weight 15 x 15 x 15 of 4096 per plane.
    std::vector<unsigned char> table(FILM_LUT_BYTES, 0);
    // Node (16, 16, 16) of a 17 x 17 x 17 lattice, indexed x + 17 y + 289 z with 289 = 17 x 17;
    // every other node stays 0.
    const int topNode = 16 + 17 * 16 + 289 * 16;
    table[topNode] = 255;
    // Each output channel reads its own plane, so the node is set in all three planes.
    table[FILM_LUT_PLANE + topNode] = 255;
    table[2 * FILM_LUT_PLANE + topNode] = 255;
    unsigned char out[3];
    film_lut_lookup(table.data(), 255, 255, 255, out);
    // 255 x 3375 = 860625, and 860625 / 4096 = 210.1, which truncates to 210.
    const int expected = 255 * 15 * 15 * 15 / 4096; // 210
    QCOMPARE(int(out[0]), expected);
    QCOMPARE(int(out[1]), expected);
    QCOMPARE(int(out[2]), expected);
}

// Fixed points of the curve for each contrast level. Both ends stay at 0 and 255, and entry 128
// rises with the level: 82, 100, 159, 182.
void tst_FilmColor::toneTable_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("expected");
    QTest::newRow("level 1, black") << 1 << 0 << 0;
    QTest::newRow("level 1, white") << 1 << 255 << 255;
    QTest::newRow("level 1, grey 128") << 1 << 128 << 82;
    QTest::newRow("level 1, 64") << 1 << 64 << 38;
    QTest::newRow("level 1, 192") << 1 << 192 << 138;
    QTest::newRow("level 2, grey 128") << 2 << 128 << 100;
    QTest::newRow("level 3, grey 128") << 3 << 128 << 159;
    QTest::newRow("level 3, 254") << 3 << 254 << 255;
    QTest::newRow("level 4, grey 128") << 4 << 128 << 182;
    QTest::newRow("level 4, 1 (linear segment)") << 4 << 1 << 2;
    QTest::newRow("level 4, black") << 4 << 0 << 0;
}

void tst_FilmColor::toneTable()
{
    QFETCH(int, level);
    QFETCH(int, entry);
    QFETCH(int, expected);
    StateOwner owner;
    owner.state->contrast = level;
    // The rest of the state is zero, so the table depends on the contrast level alone.
    film_build_tone_table(owner.state);
    QCOMPARE(int(owner.state->toneTable[entry]), expected);
}

// A level 0 build does not reset the table: entry 128 keeps the 82 written by level 1.
void tst_FilmColor::toneTableLevelZeroLeavesTable()
{
    StateOwner owner;
    owner.state->contrast = 1;
    film_build_tone_table(owner.state);
    owner.state->contrast = 0;
    film_build_tone_table(owner.state);
    QCOMPARE(int(owner.state->toneTable[128]), 82);
}

void tst_FilmColor::compositionOrder_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("special");
    QTest::addColumn<QVector<int>>("expected");

    // Pixel (b, g, r) = (16, 80, 160). Profile 1 swaps blue and red, contrast 1 copies green
    // to blue, saturation 1 copies red to green, special 1 copies blue to red. The tone table
    // of contrast level 1 maps 80 to 48 and 16 to 9.
    QTest::newRow("nothing selected") << 0 << 0 << 0 << 0 << QVector<int> { 16, 80, 160 };
    QTest::newRow("profile") << 1 << 0 << 0 << 0 << QVector<int> { 160, 80, 16 };
    // Without a profile the test builds no tone table, so the contrast table acts alone: (16, 80,
    // 160) becomes (80, 80, 160).
    QTest::newRow("contrast alone, no tone table")
        << 0 << 1 << 0 << 0 << QVector<int> { 80, 80, 160 };
    QTest::newRow("profile, contrast, tone") << 1 << 1 << 0 << 0 << QVector<int> { 48, 48, 9 };
    // No contrast, so (160, 80, 16) goes straight to the saturation table, red to green, giving
    // (160, 16, 16).
    QTest::newRow("profile, saturation, no tone")
        << 1 << 0 << 1 << 0 << QVector<int> { 160, 16, 16 };
    // (16, 80, 160) becomes (16, 160, 160), then red takes blue: (16, 160, 16).
    QTest::newRow("saturation then special") << 0 << 0 << 1 << 1 << QVector<int> { 16, 160, 16 };
    // Trace: swap to (160, 80, 16), green to blue (80, 80, 16), tone (48, 48, 9), red to green
    // (48, 9, 9), blue to red (48, 9, 48).
    QTest::newRow("all five in order") << 1 << 1 << 1 << 1 << QVector<int> { 48, 9, 48 };
}

void tst_FilmColor::compositionOrder()
{
    QFETCH(int, profile);
    QFETCH(int, contrast);
    QFETCH(int, saturation);
    QFETCH(int, special);
    QFETCH(QVector<int>, expected);

    SyntheticStore store;
    // The expected rows assume that selection 1 of each kind reads the first block of that kind,
    // written here.
    store.setColourBlock(FILM_PROFILE_FIRST_BLOCK, swapBlueRed);
    store.setColourBlock(FILM_CONTRAST_FIRST_BLOCK, blueFromGreen);
    store.setColourBlock(FILM_SATURATION_FIRST_BLOCK, greenFromRed);
    store.setColourBlock(FILM_SPECIAL_FIRST_BLOCK, redFromBlue);
    store.install();

    StateOwner owner;
    FilmState *state = owner.state;
    QCOMPARE(film_select_profile(state, profile), 0);
    QCOMPARE(film_select_contrast(state, contrast), 0);
    QCOMPARE(film_select_saturation(state, saturation), 0);
    QCOMPARE(film_select_special(state, special), 0);
    // The tone table is built only when a profile is selected. This is what separates the
    // "contrast alone, no tone table" row from "profile, contrast, tone".
    if (state->profile != 0)
        film_build_tone_table(state);
    QCOMPARE(film_compose(state), 0);

    unsigned char pixel[3] = { 16, 80, 160 };
    const bool anySelected = profile || contrast || saturation || special;
    // compose yields a table exactly when some selection is nonzero; with none, the pixel stays
    // (16, 80, 160).
    QCOMPARE(state->combinedValid, anySelected ? 1 : 0);
    if (state->combinedValid)
        film_apply_table(state->combinedTable, pixel, 1, 1, 3);
    QCOMPARE((QVector<int> { pixel[0], pixel[1], pixel[2] }), expected);
}

void tst_FilmColor::selectionsWithoutStoreComposeNothing()
{
    // With no store loaded, selection still records the numbers and reports 0, but compose builds
    // nothing.
    film_store_clear();
    StateOwner owner;
    QCOMPARE(film_select_profile(owner.state, 5), 0);
    QCOMPARE(film_select_saturation(owner.state, 2), 0);
    QCOMPARE(owner.state->profile, 5);
    QCOMPARE(owner.state->saturation, 2);
    QCOMPARE(film_compose(owner.state), 0);
    QCOMPARE(owner.state->combinedValid, 0);
}

void tst_FilmColor::outOfRangeNumbersSelectNothing()
{
    StateOwner owner;
    // Profile 3 reads its table from the store.
    QCOMPARE(film_select_profile(owner.state, 3), 0);
    QCOMPARE(owner.state->profileTable.filled, 1);
    // Number 29 is recorded, but the table filled for profile 3 is now marked unfilled.
    QCOMPARE(film_select_profile(owner.state, 29), 0);
    QCOMPARE(owner.state->profile, 29);
    QCOMPARE(owner.state->profileTable.filled, 0);
    QCOMPARE(film_select_special(owner.state, 8), 0);
    // Neither profile 29 nor special 8 leaves a table, so nothing is combined.
    QCOMPARE(film_compose(owner.state), 0);
    QCOMPARE(owner.state->combinedValid, 0);
    // Only a null state is reported as an error.
    QCOMPARE(film_select_profile(nullptr, 1), -1);
}

void tst_FilmColor::applicationLeavesRowPadding_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("stride");
    // A stride beyond 3 x width leaves padding: one byte for width 1, three for width 3, one for
    // width 5. Width 4 has none, since 12 = 3 x 4.
    QTest::newRow("width 1, stride 4") << 1 << 4;
    QTest::newRow("width 3, stride 12") << 3 << 12;
    QTest::newRow("width 5, stride 16") << 5 << 16;
    QTest::newRow("width 4, no padding") << 4 << 12;
}

void tst_FilmColor::applicationLeavesRowPadding()
{
    QFETCH(int, width);
    QFETCH(int, stride);
    const int height = 3;
    const unsigned char marker = 0xAB;
    std::vector<unsigned char> table(FILM_LUT_BYTES);
    SyntheticStore::fillColourTable(table.data(), invert);
    // Every byte starts as the marker, so any padding byte the application writes shows up.
    std::vector<unsigned char> pixels(size_t(stride) * height, marker);
    // Values 16 x (x mod 14) run from 0 to 208, all on lattice nodes, so inversion gives exactly
    // 255 minus each value.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 3 * width; ++x)
            pixels[size_t(y) * stride + x] = static_cast<unsigned char>(16 * (x % 14));

    film_apply_table(table.data(), pixels.data(), width, height, stride);

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 3 * width; ++x)
            QCOMPARE(int(pixels[size_t(y) * stride + x]), 255 - 16 * (x % 14));
        // Bytes from 3 x width up to the stride are padding and must still hold the marker.
        for (int x = 3 * width; x < stride; ++x)
            QCOMPARE(pixels[size_t(y) * stride + x], marker);
    }
}

void tst_FilmColor::storeRefusesWrongSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("result");
    // Only a size of exactly 916401 bytes loads; one byte either way, or nothing, is refused with
    // -1.
    QTest::newRow("one byte short") << 916400 << -1;
    QTest::newRow("one byte long") << 916402 << -1;
    QTest::newRow("empty") << 0 << -1;
    QTest::newRow("exact") << 916401 << 0;
}

void tst_FilmColor::storeRefusesWrongSizes()
{
    QFETCH(int, size);
    QFETCH(int, result);
    film_store_clear();
    // The buffer is one byte longer than size, so the 916402-byte read below stays inside the
    // vector.
    std::vector<unsigned char> bytes(size_t(size) + 1, 7);
    QCOMPARE(film_store_set(bytes.data(), size_t(size)), result);
    // The store was cleared first, so a base exists only if this load succeeded.
    QCOMPARE(film_store_base() != nullptr, result == 0);
    if (result == 0) {
        // A second load replaces the copy.
        bytes[0] = 9;
        QCOMPARE(film_store_set(bytes.data(), size_t(size)), 0);
        QCOMPARE(int(film_store_base()[0]), 9);
        // A refused load keeps the copy already loaded: byte 0 is still 9.
        QCOMPARE(film_store_set(bytes.data(), 916402), -1);
        QCOMPARE(int(film_store_base()[0]), 9);
    }
}

// Uses the store that init installed.
void tst_FilmColor::storeAddressesLastGrainTable()
{
    const unsigned char *base = film_store_base();
    QVERIFY(base);
    // Grain table 23 spans bytes 904113 to 916401, the full store size, so it is the last table
    // and FILM_GRAIN_BYTES is 12288.
    QCOMPARE(film_store_grain_table(23) - base, 904113);
    QCOMPARE(film_store_grain_table(23) + FILM_GRAIN_BYTES - base, 916401);
    // Colour blocks start at the base, 14739 = 3 x 17 x 17 x 17 bytes apart: one byte per channel
    // for each lattice node.
    QCOMPARE(film_store_colour_block(42) - base, 42 * 14739);
}

QTEST_APPLESS_MAIN(tst_FilmColor)
#include "tst_filmcolor.moc"
