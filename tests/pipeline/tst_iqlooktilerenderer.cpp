/*
 * Tests the tile renderer, which turns one picture into a small tile for each film profile and
 * reports each tile, then the end of the request, by signals. Each test starts a request with
 * render() and keeps the number it returns. It then lets collectTiles run the event loop until
 * renderFinished arrives, gathering the tileReady tiles into a map keyed by profile. Expected
 * tiles come from expectedTile, which runs a fresh engine over the same shrunken copy, so a
 * renderer tile has to match it byte for byte. Other tests cover the averaging of large photos, a
 * second request dropping the first, and a null picture.
 */
#include "applyparam.h"
#include "imageconversion.h"
#include "iqbgrdata.h"
#include "iqfilmengine.h"
#include "iqlooktilerenderer.h"
#include "smoothshrink.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A picture with detail in every channel, and a band of part transparency when asked.
QImage testPicture(const QSize &size, bool translucent = false)
{
    // Not premultiplied, so the colours set below are stored as given even where alpha is below
    // 255.
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Only the top third is translucent when asked, with alpha from 96 to 159 following x
            // & 63; a 480 x 480 picture gets rows 0 to 159 translucent.
            const int alpha = translucent && y < size.height() / 3 ? 96 + (x & 63) : 255;
            // Each channel wraps through & 255, so large sizes still give varied detail; blue,
            // from x * y, changes fastest.
            image.setPixel(x, y, qRgba((x * 7) & 255, (y * 5) & 255, (x * y) & 255, alpha));
        }
    return image;
}

IQFilmEngineParam testLook()
{
    // Starting from the defaults, this look moves several levels so that each film's effect shows
    // in the tile.
    IQFilmEngineParam look = makeDefaultParam();
    look.contrast = 2;
    look.saturation = 1;
    look.special = 3;
    look.intensity = 140;
    look.strength = 80;
    return look;
}

// What an engine of its own makes of the small copy under `look`, as a tile.
QImage expectedTile(const QImage &picture, IQFilmEngineParam look, int profile)
{
    // tileSize decides whether any shrinking is needed; a picture already at its tile size, such
    // as 113 x 85 in the data, is used as it is.
    const QSize size = IQLookTileRenderer::tileSize(picture.size());
    QImage small = size == picture.size() ? picture
                                          : smoothlyScaled(picture, size, Qt::IgnoreAspectRatio);
    // The engine works on three-byte BGR rows, so the copy goes to ARGB32 and then into a BGR
    // buffer; copyBGRIntoImage later writes the processed colours back into this image, keeping
    // its alpha.
    small = small.convertToFormat(QImage::Format_ARGB32);
    std::unique_ptr<IQBGRData> bgr(bgrFromImage(small));
    IQFilmEngine engine;
    // setSource gets the unprocessed pixels before the parameters are applied, and process() then
    // runs over the same buffer in place.
    engine.setSource(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine);
    // look is a copy, so setting the profile here leaves the caller's look unchanged across the
    // loop over profiles.
    look.profile = profile;
    applyParam(engine, look);
    engine.process(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine);
    copyBGRIntoImage(*bgr, &small);
    return small;
}

// Collects the tiles reported until a request ends; false when none ends, or another one than
// `request` does first.
bool collectTiles(IQLookTileRenderer &renderer, quint64 request, QMultiMap<int, QImage> *tiles)
{
    // Tiles go straight into the caller's map; the connection is cut once the wait ends, so later
    // tiles cannot reach a map that may be gone.
    QMetaObject::Connection collecting = QObject::connect(&renderer, &IQLookTileRenderer::tileReady,
                                                          [tiles](int profile, const QImage &tile) {
                                                              tiles->insert(profile, tile);
                                                          });
    // The spy is made only after render() has returned, so these tests rely on renderFinished
    // being emitted later, from the event loop, and not inside render().
    QSignalSpy finished(&renderer, &IQLookTileRenderer::renderFinished);
    // Runs the event loop for up to 30 seconds; wait() returns true at the first renderFinished.
    const bool ended = finished.wait(30000);
    QObject::disconnect(collecting);
    // The end's first argument is the request number; a single end carrying the awaited number is
    // required, so an end from an overtaken request makes this false.
    return ended && finished.size() == 1 && finished.first().first().toULongLong() == request;
}

} // namespace

class TestIQLookTileRenderer : public QObject
{
    Q_OBJECT

private slots:
    void tilesAreTheEnginesLookOfTheSmallCopy_data();
    void tilesAreTheEnginesLookOfTheSmallCopy();
    void aLargePictureIsShrunkFromSamples();
    void aNewRequestDropsTheOneBefore();
    void aPictureThatCannotBeRenderedStillEnds();
};

void TestIQLookTileRenderer::tilesAreTheEnginesLookOfTheSmallCopy_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<bool>("translucent");
    QTest::addColumn<int>("threads");
    QTest::addColumn<QSize>("tileSize");

    // Tiles fit within 240 by 240 and keep the picture's shape: 900 x 600 scales by 240/900 to 240
    // x 160, 301 x 903 by 240/903 to 80 x 240, and 113 x 85 already fits and is kept.
    QTest::newRow("landscape, one thread") << QSize(900, 600) << false << 1 << QSize(240, 160);
    // The same picture with four threads must give the same bytes as with one.
    QTest::newRow("landscape, four threads") << QSize(900, 600) << false << 4 << QSize(240, 160);
    QTest::newRow("portrait") << QSize(301, 903) << false << 3 << QSize(80, 240);
    QTest::newRow("smaller than a tile, kept") << QSize(113, 85) << false << 2 << QSize(113, 85);
    QTest::newRow("with transparency") << QSize(480, 480) << true << 2 << QSize(240, 240);
}

void TestIQLookTileRenderer::tilesAreTheEnginesLookOfTheSmallCopy()
{
    QFETCH(QSize, pictureSize);
    QFETCH(bool, translucent);
    QFETCH(int, threads);
    QFETCH(QSize, tileSize);

    const QImage picture = testPicture(pictureSize, translucent);
    IQFilmEngineParam look = testLook();
    // The film's own grain, so that every film brings its own.
    look.grain = FILM_GRAIN_OF_FILM;
    // Listed in ascending order so that the list can be compared directly with the sorted keys of
    // the QMultiMap.
    const QVector<int> profiles { 0, 1, 13, 18, 26, 28 };

    IQLookTileRenderer renderer;
    renderer.setThreadCount(threads);
    QCOMPARE(IQLookTileRenderer::tileSize(pictureSize), tileSize);
    QMultiMap<int, QImage> tiles;
    QVERIFY(collectTiles(renderer, renderer.render(picture, 1, look, profiles), &tiles));

    // QMultiMap keys come sorted, with one entry for each inserted tile, so equality means each
    // profile was reported exactly once.
    QCOMPARE(tiles.keys(), profiles.toList());
    for (int profile : profiles) {
        const QImage tile = tiles.value(profile);
        QCOMPARE(tile.size(), tileSize);
        QCOMPARE(tile.format(), QImage::Format_ARGB32);
        // Byte-for-byte equality with a separate engine run, including the alpha band in the
        // translucent row.
        QVERIFY2(tile == expectedTile(picture, look, profile),
                 qPrintable(QStringLiteral("profile %1").arg(profile)));
    }
    // The films differ from one another and from the photo.
    QVERIFY(tiles.value(1) != tiles.value(18));
    // The film 13 tile must differ from the engine's output under default parameters and profile
    // 0.
    QVERIFY(tiles.value(13) != expectedTile(picture, makeDefaultParam(), 0));
    // Once the end has been reported, nothing is left running.
    QVERIFY(!renderer.isRendering());
}

// A photo many times the tile's size is sampled before it is shrunk: the tile stays close to the
// average of every pixel.
void TestIQLookTileRenderer::aLargePictureIsShrunkFromSamples()
{
    // 4000 x 2667 shrinks to 240 x 160, since 2667 times 240/4000 is 160.02. Blocks of 37 by 53
    // pixels add 60 to green and about 30 to blue in a checkerboard. Each tile pixel covers about
    // 16.7 source pixels each way, so the pattern averages out only when many of them are counted.
    QImage photo(4000, 2667, QImage::Format_ARGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) {
            const int block = ((x / 37) + (y / 53)) % 2 * 60;
            photo.setPixel(x, y, qRgb(x * 255 / 4000, 40 + block, (y * 255 / 2667 + block) / 2));
        }
    IQLookTileRenderer renderer;
    QMultiMap<int, QImage> tiles;
    QVERIFY(collectTiles(renderer, renderer.render(photo, 1, makeDefaultParam(), { 0 }), &tiles));
    const QImage tile = tiles.value(0);
    QCOMPARE(tile.size(), QSize(240, 160));
    // The reference is the full smooth shrink over every pixel.
    const QImage averaged = smoothlyScaled(photo, tile.size(), Qt::IgnoreAspectRatio);
    double difference = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb a = tile.pixel(x, y), b = averaged.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                + std::abs(qBlue(a) - qBlue(b));
        }
    // Dividing by three channels and all 38,400 tile pixels gives the mean difference per channel
    // in levels; a mean under 2 allows for sampling.
    difference /= 3.0 * tile.width() * tile.height();
    QVERIFY2(difference < 2.0, qPrintable(QString::number(difference)));
}

void TestIQLookTileRenderer::aNewRequestDropsTheOneBefore()
{
    const QImage picture = testPicture(QSize(1200, 800));
    QVector<int> allFilms;
    // Every profile, so the first request still has many tiles to make when it is overtaken.
    for (int profile = 0; profile <= FILM_PROFILE_COUNT; ++profile)
        allFilms << profile;
    IQLookTileRenderer renderer;

    // The first request is overtaken at once, while its tiles are on their way.
    renderer.render(picture, 1, makeDefaultParam(), allFilms);
    const IQFilmEngineParam later = testLook();
    // The end must carry the number returned by this second call.
    const quint64 second = renderer.render(picture, 1, later, { 5, 20 });
    QMultiMap<int, QImage> tiles;
    // collectTiles returns false if the first request's end arrives, so this also checks that the
    // first request reports no end.
    QVERIFY(collectTiles(renderer, second, &tiles));

    QCOMPARE(tiles.keys(), QList<int>({ 5, 20 }));
    QVERIFY(tiles.value(5) == expectedTile(picture, later, 5));
    QVERIFY(tiles.value(20) == expectedTile(picture, later, 20));
    // Nothing of the first request comes later either.
    QSignalSpy lateTiles(&renderer, &IQLookTileRenderer::tileReady);
    // These spies, set up after the second end, catch anything from the first request still
    // queued; processEvents delivers queued signals once.
    QSignalSpy lateEnds(&renderer, &IQLookTileRenderer::renderFinished);
    QCoreApplication::processEvents();
    QCOMPARE(lateTiles.size(), 0);
    QCOMPARE(lateEnds.size(), 0);
}

void TestIQLookTileRenderer::aPictureThatCannotBeRenderedStillEnds()
{
    IQLookTileRenderer renderer;
    // A null QImage still gets a request number.
    const quint64 request = renderer.render(QImage(), 1, testLook(), { 1, 2 });
    // The renderer counts as rendering right after render() returns, even for a picture with no
    // pixels.
    QVERIFY(renderer.isRendering());
    QMultiMap<int, QImage> tiles;
    QVERIFY(collectTiles(renderer, request, &tiles));
    // No tiles are reported, but the request still ends.
    QVERIFY(tiles.isEmpty());
    QVERIFY(!renderer.isRendering());
}

// QTEST_GUILESS_MAIN provides a QCoreApplication, which is enough for the event loop that the
// waits need.
QTEST_GUILESS_MAIN(TestIQLookTileRenderer)
#include "tst_iqlooktilerenderer.moc"
