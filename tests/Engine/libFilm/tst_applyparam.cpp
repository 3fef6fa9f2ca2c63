// The film catalogue's rules for a look record, and applyParam, which brings an engine to one.

#include "applyparam.h"
#include "filmcatalog.h"
#include "filmconstants.h"
#include "iqfilmengine.h"
#include "iqfilmengineparam.h"

#include <QtTest>

#include <vector>

namespace {

// The default record with only the film and the grain choice changed, so each case differs from
// the default in these two fields alone.
IQFilmEngineParam lookWith(int profile, int grain)
{
    IQFilmEngineParam look = makeDefaultParam();
    look.profile = profile;
    look.grain = grain;
    return look;
}

} // namespace

class tst_ApplyParam : public QObject
{
    Q_OBJECT

private slots:
    void appliedGrain_data();
    void appliedGrain();
    void recordReachesTheEngine();
    void filmFormatSizesTheGrain_data();
    void filmFormatSizesTheGrain();
    void defaultRecordUndoesEveryStage();
    void emptyLooksLeaveThePicture_data();
    void emptyLooksLeaveThePicture();
};

void tst_ApplyParam::appliedGrain_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("grain");
    // With FILM_GRAIN_OF_FILM the grain is the film's own number, which need not equal the
    // profile: Reala, profile 15, has grain 10.
    QTest::newRow("Astia, its own grain") << 5 << FILM_GRAIN_OF_FILM << 5;
    QTest::newRow("Ektachrome 100VS, its own grain") << 1 << FILM_GRAIN_OF_FILM << 1;
    QTest::newRow("a Generic slide has none of its own") << 9 << FILM_GRAIN_OF_FILM << 0;
    QTest::newRow("Reala, its own grain") << 15 << FILM_GRAIN_OF_FILM << 10;
    QTest::newRow("Tri-X, its own monochrome grain") << 19 << FILM_GRAIN_OF_FILM << 14;
    QTest::newRow("Superia 200 cross, its own grain") << 28 << FILM_GRAIN_OF_FILM << 23;
    QTest::newRow("Original has no grain") << 0 << FILM_GRAIN_OF_FILM << 0;
    // A grain chosen outright overrides the film. FILM_GRAIN_NONE and a number out of range, such
    // as 24, both give 0.
    QTest::newRow("no grain whatever the film") << 7 << FILM_GRAIN_NONE << 0;
    QTest::newRow("grain 20 chosen for Velvia") << 7 << 20 << 20;
    QTest::newRow("grain 1 chosen for a Generic slide") << 10 << 1 << 1;
    QTest::newRow("a grain out of range is none") << 7 << 24 << 0;
}

void tst_ApplyParam::appliedGrain()
{
    QFETCH(int, profile);
    QFETCH(int, choice);
    QFETCH(int, grain);
    QCOMPARE(filmAppliedGrain(lookWith(profile, choice)), grain);
}

void tst_ApplyParam::recordReachesTheEngine()
{
    // A flat grey picture, 40 by 30, with tightly packed rows (stride 3 × 40). setSource answers 0
    // when it takes the picture.
    std::vector<unsigned char> pixels(3 * 40 * 30, 128);
    IQFilmEngine engine;
    QCOMPARE(engine.setSource(pixels.data(), 40, 30, 3 * 40), 0);
    IQFilmEngineParam look = lookWith(19, FILM_GRAIN_OF_FILM);
    look.contrast = 2;
    look.saturation = 3;
    look.special = 4;
    look.intensity = 150;
    look.size = 3.5;
    QCOMPARE(applyParam(engine, look), 0);

    const IQFilmEngineParam recorded = engine.param();
    QCOMPARE(recorded.profile, 19);
    QCOMPARE(recorded.contrast, 2);
    QCOMPARE(recorded.saturation, 3);
    QCOMPARE(recorded.special, 4);
    QCOMPARE(recorded.intensity, 150);
    QCOMPARE(recorded.size, 3.5);
    // The engine records the grain resolved from FILM_GRAIN_OF_FILM, here Tri-X's 14 as in
    // appliedGrain, not the choice itself.
    QCOMPARE(recorded.grain, 14);

    // The picture's own size factor, for a look that asks for it: 4000 pixels give 5.0.
    std::vector<unsigned char> wide(3 * 4000 * 2, 128);
    // Only two rows, which keeps the buffer small while the width is 4000.
    IQFilmEngine wideEngine;
    QCOMPARE(wideEngine.setSource(wide.data(), 4000, 2, 3 * 4000), 0);
    look.size = FILM_GRAIN_SIZE_OF_PICTURE;
    QCOMPARE(applyParam(wideEngine, look), 0);
    // The look's own 3.5 is replaced by the picture's factor.
    QCOMPARE(wideEngine.param().size, 5.0);
}

void tst_ApplyParam::filmFormatSizesTheGrain_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("longEdge");
    QTest::addColumn<double>("size");
    QTest::newRow("35 mm, 4000 pixels") << int(FILM_FORMAT_35MM) << 4000 << 5.0;
    // Twice the pixels over the same film: grain twice as many pixels wide, the same on film.
    QTest::newRow("35 mm, 2000 pixels") << int(FILM_FORMAT_35MM) << 2000 << 2.5;
    QTest::newRow("35 mm, 6000 pixels") << int(FILM_FORMAT_35MM) << 6000 << 7.5;
    // A larger format holds more film per pixel, so the same 4000 pixels give a smaller grain: 3.2
    // for 6x6 and 1.4 for 4x5.
    QTest::newRow("6x6, 4000 pixels") << int(FILM_FORMAT_6X6) << 4000 << 3.2;
    QTest::newRow("4x5, 4000 pixels") << int(FILM_FORMAT_4X5) << 4000 << 1.4;
    QTest::newRow("4x5, 1000 pixels: the smallest grain") << int(FILM_FORMAT_4X5) << 1000 << 1.0;
    // At the 35 mm rate, 9000 pixels would give 11.25, so 10.0 here is the upper bound, as 1.0 is
    // the lower one in the row above.
    QTest::newRow("35 mm, 9000 pixels: the largest grain") << int(FILM_FORMAT_35MM) << 9000 << 10.0;
}

// A format's grain size from the picture's long edge, and the engine brought to it.
void tst_ApplyParam::filmFormatSizesTheGrain()
{
    QFETCH(int, format);
    QFETCH(int, longEdge);
    QFETCH(double, size);
    QCOMPARE(filmFormatGrainSize(format, longEdge), size);
    // Rows are two pixels high, so longEdge is the width.
    std::vector<unsigned char> pixels(size_t(3) * longEdge * 2, 90);
    IQFilmEngine engine;
    QCOMPARE(engine.setSource(pixels.data(), longEdge, 2, 3 * longEdge), 0);
    IQFilmEngineParam look = lookWith(19, FILM_GRAIN_OF_FILM);
    look.size = 7.0; // set, but the format decides
    look.filmFormat = format;
    QCOMPARE(applyParam(engine, look), 0);
    QCOMPARE(engine.param().size, size);
    // With FILM_FORMAT_NONE the look's own size applies again, and filmFormatGrainSize gives 0.0
    // for that format.
    look.filmFormat = FILM_FORMAT_NONE;
    QCOMPARE(applyParam(engine, look), 0);
    QCOMPARE(engine.param().size, 7.0);
    QCOMPARE(filmFormatGrainSize(FILM_FORMAT_NONE, longEdge), 0.0);
}

void tst_ApplyParam::defaultRecordUndoesEveryStage()
{
    // As the panel's Restore: after a look with every stage, the default record gives the
    // picture back unchanged.
    const int width = 64, height = 48, stride = 3 * width;
    std::vector<unsigned char> source(size_t(stride) * height);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<unsigned char>(i * 7 + i / 5);
    IQFilmEngine engine;
    QCOMPARE(engine.setSource(source.data(), width, height, stride), 0);
    IQFilmEngineParam look = lookWith(27, FILM_GRAIN_OF_FILM);
    look.contrast = 1;
    look.saturation = 1;
    look.special = 2;
    applyParam(engine, look);
    std::vector<unsigned char> result(source.size());
    QCOMPARE(engine.process(result.data(), width, height, stride), 0);
    // Checked first, so the later equality proves the default record undid the look, not that the
    // look did nothing.
    QVERIFY(result != source);

    // The same engine and source are kept; only the record changes before the second process.
    QCOMPARE(applyParam(engine, makeDefaultParam()), 0);
    QCOMPARE(engine.process(result.data(), width, height, stride), 0);
    QVERIFY(result == source);
}

void tst_ApplyParam::emptyLooksLeaveThePicture_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("grain");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("intensity");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("empty");
    QTest::newRow("the default record") << 0 << FILM_GRAIN_OF_FILM << 0 << 100 << 1.0 << true;
    // Intensity and size alone do not make a look non-empty while there is no film and no grain.
    QTest::newRow("no grain, another size and intensity")
        << 0 << FILM_GRAIN_NONE << 0 << 170 << 5.5 << true;
    // A film alone makes the look non-empty, even with no grain and no contrast.
    QTest::newRow("a film") << 7 << FILM_GRAIN_NONE << 0 << 100 << 1.0 << false;
    QTest::newRow("a contrast level") << 0 << FILM_GRAIN_NONE << 1 << 100 << 1.0 << false;
    // A grain number without a film is not empty either: the grain by itself changes the picture.
    QTest::newRow("a grain without a film") << 0 << 4 << 0 << 100 << 1.0 << false;
}

// The command-line tool skips the engine for an empty look: the engine must agree that such a
// look gives the picture back byte for byte.
void tst_ApplyParam::emptyLooksLeaveThePicture()
{
    QFETCH(int, profile);
    QFETCH(int, grain);
    QFETCH(int, contrast);
    QFETCH(int, intensity);
    QFETCH(double, size);
    QFETCH(bool, empty);
    IQFilmEngineParam look = lookWith(profile, grain);
    look.contrast = contrast;
    look.intensity = intensity;
    look.size = size;
    QCOMPARE(filmLookIsEmpty(look), empty);

    // Odd width and height and a stride one byte longer than a row, so an empty look must give the
    // picture back for unpacked rows too.
    const int width = 61, height = 37, stride = 3 * width + 1;
    std::vector<unsigned char> source(size_t(stride) * height);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<unsigned char>(i * 13 + i / 7);
    IQFilmEngine engine;
    QCOMPARE(engine.setSource(source.data(), width, height, stride), 0);
    // applyParam must accept every look here, empty or not, before process runs.
    QCOMPARE(applyParam(engine, look), 0);
    std::vector<unsigned char> result(source.size());
    QCOMPARE(engine.process(result.data(), width, height, stride), 0);
    // A non-empty look must change some byte, and an empty one must give back every byte of the
    // source.
    QCOMPARE(result == source, empty);
}

QTEST_APPLESS_MAIN(tst_ApplyParam)
#include "tst_applyparam.moc"
