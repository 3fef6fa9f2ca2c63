/*
 * Tests of IQFilmEngine. Each test builds a fixed three-bytes-per-pixel picture with rows padded
 * to four bytes, hands it to the engine through setSource, and processes it into a separate buffer
 * whose bytes are then compared. The tests cover these cases: pass-through right after setSource,
 * the size factors taken from the picture's size, the defaults and isDefault, repeatable output,
 * the strength blend, the order of grain and colour table, the grain field's row order, a cleared
 * store, release, and refused geometry. Some tests install a SyntheticStore so the colour table
 * and grain gains are known, and others clear the film store.
 */
#include "filmconstants.h"
#include "filmgrain.h"
#include "filmstore.h"
#include "filmstoreloader.h"
#include "iqfilmengine.h"
#include "syntheticstore.h"

#include <QtTest>

#include <vector>

namespace {

// A packed three-bytes-per-pixel picture with rows padded to a multiple of four bytes, filled with
// a fixed, varied pattern so that any changed byte shows up.
struct Picture
{
    int width;
    int height;
    // Bytes per row: 3 × width rounded up to a multiple of 4. Width 5 gives 15, rounded to 16;
    // width 7 gives 21, rounded to 24; width 9 gives 27, rounded to 28.
    int stride;
    std::vector<unsigned char> bytes;

    Picture(int width, int height)
        : width(width)
        , height(height)
        , stride((width * 3 + 3) / 4 * 4)
        , bytes(size_t(stride) * height)
    {
        // The pattern (i × 37 + i / 7) & 0xFF also fills the padding bytes, so the pass-through
        // and blend checks see whether the padding is kept.
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<unsigned char>((i * 37 + i / 7) & 0xFF);
    }
};

// Processes into a zeroed buffer of the picture's size. A non-zero return empties the vector, so
// an empty result marks a failure, and tests check for it before comparing bytes.
std::vector<unsigned char> run(IQFilmEngine &engine, const Picture &picture)
{
    std::vector<unsigned char> out(picture.bytes.size(), 0);
    if (engine.process(out.data(), picture.width, picture.height, picture.stride) != 0)
        out.clear();
    return out;
}

// A colour block function that ignores its inputs and sets all three channels to 64.
void flatGrey(int, int, int, int out[3])
{
    out[0] = out[1] = out[2] = 64;
}

} // namespace

class tst_IQFilmEngine : public QObject
{
    Q_OBJECT

private slots:
    void embeddedDataLoads();
    void processRightAfterSetSourceReturnsTheSource_data();
    void processRightAfterSetSourceReturnsTheSource();
    void sizeFactors_data();
    void sizeFactors();
    void defaultParam();
    void isDefault_data();
    void isDefault();
    void sameSettingsGiveIdenticalBytes();
    void strengthBlendsTheLookWithTheOriginal_data();
    void strengthBlendsTheLookWithTheOriginal();
    void grainComesBeforeTheColourTable();
    void grainFieldStartsOnTheLastRow();
    void failedStorePassesThePictureThrough();
    void releaseThenSetSourceStartsClean();
    void processRefusesAnotherGeometry();
};

void tst_IQFilmEngine::embeddedDataLoads()
{
    // Clearing first makes loadFilmStore load afresh; a zero return and a non-null base show that
    // the embedded data loaded.
    film_store_clear();
    QCOMPARE(loadFilmStore(), 0);
    QVERIFY(film_store_base());
}

void tst_IQFilmEngine::processRightAfterSetSourceReturnsTheSource_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1 x 1") << 1 << 1;
    // Width 5 has 15 data bytes in a 16-byte row, so the padding byte must come through as well.
    QTest::newRow("5 x 3, padded rows") << 5 << 3;
    QTest::newRow("7 x 4, padded rows") << 7 << 4;
    QTest::newRow("64 x 33") << 64 << 33;
}

void tst_IQFilmEngine::processRightAfterSetSourceReturnsTheSource()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const Picture picture(width, height);
    IQFilmEngine engine;
    QCOMPARE(engine.setSource(picture.bytes.data(), width, height, picture.stride), 0);
    // With no setting changed, the output must equal the source byte for byte, padding included.
    QCOMPARE(run(engine, picture), picture.bytes);
}

void tst_IQFilmEngine::sizeFactors_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("mid");
    // The larger side sets the factors, as the height row shows. 1423 and 1424 still give 1.0
    // everywhere, 1488 already raises the low factor to 1.1, and 7184 reaches the capped 10.0.
    QTest::newRow("1423") << 1423 << 2 << 1.0 << 1.0 << 1.0;
    QTest::newRow("1424") << 1424 << 2 << 1.0 << 1.0 << 1.0;
    QTest::newRow("1488") << 1488 << 2 << 1.1 << 1.0 << 1.0;
    QTest::newRow("2000, the height") << 2 << 2000 << 1.9 << 1.0 << 1.1;
    QTest::newRow("4000") << 4000 << 2 << 5.0 << 1.5 << 3.4;
    QTest::newRow("7184, capped") << 7184 << 2 << 10.0 << 3.8 << 7.1;
}

void tst_IQFilmEngine::sizeFactors()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, mid);
    const Picture picture(width, height);
    IQFilmEngine engine;
    QCOMPARE(engine.setSource(picture.bytes.data(), width, height, picture.stride), 0);
    const IQFilmEngineParam param = engine.param();
    QCOMPARE(param.sizeFactorLow, low);
    QCOMPARE(param.sizeFactorHigh, high);
    QCOMPARE(param.sizeFactorMid, mid);
    // Right after setSource, the grain size is the picture's own low factor.
    QCOMPARE(param.size, low);
}

void tst_IQFilmEngine::defaultParam()
{
    const IQFilmEngineParam param = makeDefaultParam();
    QCOMPARE(param.profile, 0);
    QCOMPARE(param.grain, FILM_GRAIN_OF_FILM);
    QCOMPARE(param.intensity, 100);
    QCOMPARE(param.size, FILM_GRAIN_SIZE_OF_PICTURE);
    QCOMPARE(param.sizeFactorLow, 1.0);
    QCOMPARE(param.sizeFactorHigh, 1.0);
    QCOMPARE(param.sizeFactorMid, 1.0);
    QCOMPARE(param.contrast, 0);
    QCOMPARE(param.saturation, 0);
    QCOMPARE(param.special, 0);
    QVERIFY(param.isDefault());

    // A fresh source records what it applies: nothing, at its own size factor.
    const Picture picture(4000, 2);
    IQFilmEngine engine;
    QCOMPARE(engine.setSource(picture.bytes.data(), 4000, 2, picture.stride), 0);
    // A fresh source records no grain and a size of 5.0 for width 4000, unlike makeDefaultParam,
    // yet isDefault holds. So neither the absence of grain nor the size counts against being
    // default.
    QCOMPARE(engine.param().grain, FILM_GRAIN_NONE);
    QCOMPARE(engine.param().size, 5.0);
    QVERIFY(engine.param().isDefault());
}

void tst_IQFilmEngine::isDefault_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("expected");
    // The field column picks which member the test changes from the default, and 0 changes none.
    // Only the size and the absence of grain keep the parameters default.
    QTest::newRow("untouched") << 0 << true;
    QTest::newRow("grain size only") << 1 << true;
    QTest::newRow("no grain") << 2 << true;
    QTest::newRow("a film") << 3 << false;
    QTest::newRow("contrast") << 4 << false;
    QTest::newRow("saturation") << 5 << false;
    QTest::newRow("special") << 6 << false;
    QTest::newRow("a grain without a film") << 7 << false;
    QTest::newRow("intensity") << 8 << false;
}

void tst_IQFilmEngine::isDefault()
{
    QFETCH(int, field);
    QFETCH(bool, expected);
    IQFilmEngineParam param = makeDefaultParam();
    switch (field) {
    case 1:
        param.size = 4.2;
        param.sizeFactorLow = 3.0;
        break;
    case 2:
        param.grain = FILM_GRAIN_NONE;
        break;
    case 3:
        param.profile = 19;
        break;
    case 4:
        param.contrast = 2;
        break;
    case 5:
        param.saturation = 1;
        break;
    case 6:
        param.special = 7;
        break;
    case 7:
        param.grain = 5;
        break;
    case 8:
        param.intensity = 99;
        break;
    }
    QCOMPARE(param.isDefault(), expected);
}

void tst_IQFilmEngine::sameSettingsGiveIdenticalBytes()
{
    const Picture picture(203, 61);
    // Two separate engines, so equal results show that the output depends on the settings alone
    // and not on one engine's history.
    std::vector<unsigned char> results[2];
    for (auto &result : results) {
        IQFilmEngine engine;
        engine.setSource(picture.bytes.data(), picture.width, picture.height, picture.stride);
        engine.setFilmType(ColorPositive);
        engine.setProfile(7);
        engine.setContrast(1);
        engine.setSaturation(2);
        engine.setGrainSize(3.5);
        engine.setGrain(7);
        result = run(engine, picture);
        QCOMPARE(run(engine, picture), result); // runs do not accumulate
    }
    QVERIFY(!results[0].empty());
    QCOMPARE(results[0], results[1]);
    // The look must really change the picture, or the equality checks above would pass trivially.
    QVERIFY(results[0] != picture.bytes);
}

void tst_IQFilmEngine::strengthBlendsTheLookWithTheOriginal_data()
{
    QTest::addColumn<int>("strength");
    QTest::newRow("0: the original") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("37") << 37;
    QTest::newRow("50") << 50;
    QTest::newRow("99") << 99;
    QTest::newRow("100: the look itself") << 100;
}

// Every byte is the look's and the original's, weighted by the strength in 1/256 and rounded to
// the nearest; the row padding is the source's.
void tst_IQFilmEngine::strengthBlendsTheLookWithTheOriginal()
{
    QFETCH(int, strength);
    const Picture picture(203, 61);
    // Each call uses a fresh engine with one fixed look. setStrength is called only when asked, so
    // full is the output with the strength never set, which the test expects to equal strength
    // 100.
    const auto lookAt = [&picture](int percent, bool setStrength) {
        IQFilmEngine engine;
        engine.setSource(picture.bytes.data(), picture.width, picture.height, picture.stride);
        engine.setFilmType(CrossProcessed);
        engine.setProfile(27);
        engine.setContrast(3);
        engine.setGrainSize(2.5);
        engine.setGrain(22);
        if (setStrength)
            engine.setStrength(percent);
        return run(engine, picture);
    };
    const std::vector<unsigned char> full = lookAt(100, false);
    const std::vector<unsigned char> blended = lookAt(strength, true);
    QVERIFY(!full.empty() && !blended.empty());
    // Percent to a weight out of 256, rounded to the nearest: 1 gives 3, 37 gives (9472 + 50) /
    // 100 = 95, 50 gives 128, 99 gives 253 and 100 gives 256.
    const int weight = (strength * 256 + 50) / 100;
    for (int y = 0; y < picture.height; ++y) {
        for (int i = 0; i < picture.stride; ++i) {
            const size_t at = size_t(y) * picture.stride + i;
            // Data bytes are blended. With weight 128, look 200 and original 100: (25600 + 12800 +
            // 128) >> 8 = 150. Bytes past 3 × width are padding and must stay the source's.
            const int expected = i < picture.width * 3
                ? (full[at] * weight + picture.bytes[at] * (256 - weight) + 128) >> 8
                : picture.bytes[at];
            if (blended[at] != expected)
                QFAIL(qPrintable(QStringLiteral("row %1 byte %2: %3, not %4")
                                     .arg(y)
                                     .arg(i)
                                     .arg(blended[at])
                                     .arg(expected)));
        }
    }
    // At 0 and 100 the weights 0 and 256 reduce the blend to the original and the look exactly;
    // these checks compare whole buffers.
    if (strength == 0)
        QVERIFY(blended == picture.bytes);
    if (strength == 100)
        QVERIFY(blended == full);
    IQFilmEngine engine;
    // A strength outside 0 to 100 is refused with -1, even on an engine with no source.
    QCOMPARE(engine.setStrength(101), -1);
    QCOMPARE(engine.setStrength(-1), -1);
}

void tst_IQFilmEngine::grainComesBeforeTheColourTable()
{
    // The profile maps every colour to grey 64: grain added before it vanishes completely.
    const Picture picture(31, 9);
    IQFilmEngine engine;
    SyntheticStore store;
    store.setColourBlock(FILM_PROFILE_FIRST_BLOCK, flatGrey);
    // Grain 21 gets full gains on all three channels, so grain applied after the table would move
    // bytes away from 64.
    store.setGrainGains(21, 255, 255, 255);
    store.install();
    engine.setSource(picture.bytes.data(), picture.width, picture.height, picture.stride);
    engine.setProfile(1);
    engine.setGrain(21);
    const std::vector<unsigned char> out = run(engine, picture);
    QVERIFY(!out.empty());
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < 3 * picture.width; ++x)
            QCOMPARE(int(out[size_t(y) * picture.stride + x]), 64);
}

void tst_IQFilmEngine::grainFieldStartsOnTheLastRow()
{
    const int width = 40, height = 12, grain = 3, gain = 255;
    Picture picture(width, height);
    // A uniform 128 makes every output byte differ from 128 only by the grain.
    std::fill(picture.bytes.begin(), picture.bytes.end(), 128);
    IQFilmEngine engine;
    SyntheticStore store;
    store.setGrainGains(grain, gain, gain, gain);
    store.install();
    engine.setSource(picture.bytes.data(), width, height, picture.stride);
    engine.setGrainSize(1.0);
    engine.setGrain(grain);
    const std::vector<unsigned char> out = run(engine, picture);

    std::vector<int16_t> field(size_t(width) * height * 3);
    // The reference field is generated with intensity 100 and size 1.0, the size the engine was
    // given.
    QCOMPARE(film_generate_noise(field.data(), width, height, grain, 100, 1.0), 0);
    for (int y = 0; y < height; ++y) {
        // Field row y must land on output row height − 1 − y, so the field is laid from the bottom
        // row up.
        const unsigned char *row = out.data() + size_t(height - 1 - y) * picture.stride;
        for (int i = 0; i < 3 * width; ++i)
            QCOMPARE(int(row[i]), 128 + ((field[size_t(y) * width * 3 + i] * gain) >> 8));
    }
}

void tst_IQFilmEngine::failedStorePassesThePictureThrough()
{
    const Picture picture(17, 5);
    IQFilmEngine engine;
    film_store_clear(); // as if the embedded data had been missing or of the wrong size
    engine.setSource(picture.bytes.data(), picture.width, picture.height, picture.stride);
    // With the store cleared, every setter still returns 0, yet the output below must equal the
    // source.
    QCOMPARE(engine.setFilmType(BlackAndWhite), 0);
    QCOMPARE(engine.setProfile(19), 0);
    QCOMPARE(engine.setContrast(2), 0);
    QCOMPARE(engine.setSpecial(7), 0);
    QCOMPARE(engine.setGrain(14), 0);
    QCOMPARE(run(engine, picture), picture.bytes);
}

void tst_IQFilmEngine::releaseThenSetSourceStartsClean()
{
    const Picture picture(23, 7);
    IQFilmEngine engine;
    engine.setSource(picture.bytes.data(), picture.width, picture.height, picture.stride);
    engine.setProfile(2);
    engine.setGrainIntensity(180);
    engine.setGrain(2);
    // This first makes sure the look changed the picture, so the later equality shows a reset and
    // not a look with no effect.
    QVERIFY(run(engine, picture) != picture.bytes);

    engine.release();
    engine.setSource(picture.bytes.data(), picture.width, picture.height, picture.stride);
    // After release and a new setSource, the intensity is back to 100 and the grain to 0, and the
    // output is the source.
    QCOMPARE(engine.param().intensity, 100);
    QCOMPARE(engine.param().grain, 0);
    QCOMPARE(run(engine, picture), picture.bytes);
}

void tst_IQFilmEngine::processRefusesAnotherGeometry()
{
    const Picture picture(9, 4);
    IQFilmEngine engine;
    // 4096 bytes exceed any geometry tried here: 28 × 5 = 140 and 32 × 4 = 128. The 0x5A fill
    // shows whether a refused call wrote anything.
    std::vector<unsigned char> out(4096, 0x5A);
    // process is refused before any setSource, and below whenever the height or stride differs
    // from the source's.
    QCOMPARE(engine.process(out.data(), picture.width, picture.height, picture.stride), -1);
    engine.setSource(picture.bytes.data(), picture.width, picture.height, picture.stride);
    QCOMPARE(engine.process(out.data(), picture.width, picture.height + 1, picture.stride), -1);
    QCOMPARE(engine.process(out.data(), picture.width, picture.height, picture.stride + 4), -1);
    QVERIFY(std::all_of(out.begin(), out.end(), [](unsigned char b) { return b == 0x5A; }));
    QCOMPARE(engine.setSource(picture.bytes.data(), 9, 4, 26), -1); // stride below 3 x width
}

// The appless main creates no application object; these tests need none.
QTEST_APPLESS_MAIN(tst_IQFilmEngine)
#include "tst_iqfilmengine.moc"
