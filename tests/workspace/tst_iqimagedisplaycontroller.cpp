// One image view with its display controller and scene, on the offscreen platform.

#include "iqimagedisplaycontroller.h"
#include "iqimagescene.h"
#include "iqscaledtiles.h"

#include <QGraphicsView>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Fills an ARGB32 picture whose channels are all different, so a shift, swap or mixed-up channel
// shows up in a comparison. For example, pixel (40, 2) gets red 280&255 = 24, green 6, blue 42
// and, with alpha, alpha 202; without alpha, every pixel has alpha 255.
QImage gradient(int width, int height, bool withAlpha)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // Reading the row as QRgb works because Format_ARGB32 stores each pixel as one 32-bit
        // value.
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgba((x * 7) & 255, (y * 3) & 255, (x + y) & 255,
                           withAlpha ? (x * 5 + y) & 255 : 255);
    }
    return image;
}

// What the view would show by the plain way: the picture made a pixmap, smoothly scaled.
QImage plainRedraw(const QImage &picture, double scale)
{
    // The size is rounded half up. For example, 1203 × 1.44 = 1732.32 gives 1732 and 797 × 1.44 =
    // 1147.68 gives 1148. The controller's picture must match this image exactly, pixel for pixel.
    const QPixmap pixmap = QPixmap::fromImage(picture);
    const QSize size(int(std::floor(picture.width() * scale + 0.5)),
                     int(std::floor(picture.height() * scale + 0.5)));
    return pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
}

// The scene's part `area` as the view paints it, over black.
QImage sceneShows(QGraphicsScene *scene, const QRect &area)
{
    // The image is filled black first, so see-through pixels are blended over black. The target
    // and source rectangles have the same size, so the scene is drawn at 1:1 with area's top-left
    // at (0, 0).
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), QRectF(area));
    return image;
}

} // namespace

class tst_IQImageDisplayController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void setImageShowsItAtScaleOne();
    void zoomByKeepsTheMiddle();
    void zoomByOneKeepsTheScroll();
    void showsWhatThePlainRedrawShows_data();
    void showsWhatThePlainRedrawShows();
    void viewPaintsWhatThePlainRedrawShows_data();
    void viewPaintsWhatThePlainRedrawShows();
    void largeViewMakesOnlyWhatItShows_data();
    void largeViewMakesOnlyWhatItShows();
    void splitAboveActualSizeShowsBothPictures();
    void updatePixelsKeepsAlphaScaleAndScroll();
    void draggingStepsByTen_data();
    void draggingStepsByTen();
    void nullPictureIsHarmless();

private:
    // Made fresh in init() for every test function and row, so no test sees zoom, scroll or scene
    // left over from another.
    std::unique_ptr<QGraphicsView> view;
    std::unique_ptr<IQImageDisplayController> controller;
};

void tst_IQImageDisplayController::init()
{
    view = std::make_unique<QGraphicsView>();
    // Having no frame and no scroll bars makes the viewport exactly 800×600. The tests rely on
    // this, for example a page step of 800 and the sizes of the grabs.
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->resize(800, 600);
    // The controller is given the view before it is shown. The wait below makes sure the viewport
    // has its real size before any test scrolls or grabs it.
    controller = std::make_unique<IQImageDisplayController>(view.get());
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
}

void tst_IQImageDisplayController::cleanup()
{
    // The objects are reset in the reverse order of creation, so the controller goes before the
    // view it was given.
    controller.reset();
    view.reset();
}

void tst_IQImageDisplayController::setImageShowsItAtScaleOne()
{
    controller->setImage(gradient(4000, 3000, false));
    QCOMPARE(controller->scale(), 1.0);
    QCOMPARE(view->scene()->sceneRect(), QRectF(0, 0, 4000, 3000));
    QCOMPARE(view->scene()->items().size(), 1);
    QCOMPARE(controller->displayPixmap().size(), QSize(4000, 3000));
}

void tst_IQImageDisplayController::zoomByKeepsTheMiddle()
{
    controller->setImage(gradient(4000, 3000, false));
    QCOMPARE(view->horizontalScrollBar()->pageStep(), 800);
    view->horizontalScrollBar()->setValue(1000);
    // The middle of the view is at 1000 + 400 = 1400 picture pixels. Halving the scale puts that
    // point at 700, and centring it again in the 800-wide page gives 700 − 400 = 300.
    controller->zoomBy(0.5);
    QCOMPARE(controller->displayPixmap().size(), QSize(2000, 1500));
    QCOMPARE(controller->scale(), 0.5);
    QCOMPARE(view->horizontalScrollBar()->value(), 300); // 1000 x 0.5 - 0.5 x 800 x 0.5
    QCOMPARE(view->scene()->items().size(), 1);
}

void tst_IQImageDisplayController::zoomByOneKeepsTheScroll()
{
    controller->setImage(gradient(3000, 2000, false));
    controller->setScrollValue(700, 400);
    // A factor of exactly 1 must leave both scroll values as they were, with no drift from
    // rounding.
    controller->zoomBy(1.0);
    QCOMPARE(view->horizontalScrollBar()->value(), 700);
    QCOMPARE(view->verticalScrollBar()->value(), 400);
}

void tst_IQImageDisplayController::showsWhatThePlainRedrawShows_data()
{
    QTest::addColumn<bool>("withAlpha");
    QTest::addColumn<double>("scale");
    // At 0.237 the 1203×797 picture becomes about 285×189, well inside the view. At 0.8 it becomes
    // 962×638, larger than 800×600 in both directions.
    QTest::newRow("opaque, fitted") << false << 0.237;
    QTest::newRow("opaque, smaller than actual size, larger than the view") << false << 0.8;
    QTest::newRow("opaque, actual size") << false << 1.0;
    QTest::newRow("opaque, enlarged") << false << 1.44;
    QTest::newRow("with alpha, fitted") << true << 0.237;
    QTest::newRow("with alpha, smaller, larger than the view") << true << 0.8;
    QTest::newRow("with alpha, actual size") << true << 1.0;
    QTest::newRow("with alpha, enlarged") << true << 1.44;
    QTest::newRow("opaque, largest zoom") << false << 2.0;
}

void tst_IQImageDisplayController::showsWhatThePlainRedrawShows()
{
    QFETCH(bool, withAlpha);
    QFETCH(double, scale);
    QImage picture = gradient(1203, 797, withAlpha);
    controller->setImage(picture);
    controller->setScale(scale);
    // The picture is compared both as first shown and again after updatePixels. This covers both
    // the opaque and the alpha rows.
    QCOMPARE(controller->displayPixmap().toImage(), plainRedraw(picture, scale));

    // The same after a result: the picture changes, its alpha stays.
    std::vector<uchar> result(size_t(3 * 1203 + 3) * 797, 0);
    // Each row is 3 × 1203 + 3 = 3612 bytes, three bytes more than the pixels need. The stride
    // argument must therefore be honoured, or every row after the first would shift.
    for (size_t i = 0; i < result.size(); ++i)
        result[i] = uchar(i * 13 + i / 11);
    controller->updatePixels(result.data(), 1203, 797, 3 * 1203 + 3);
    for (int y = 0; y < 797; ++y)
        for (int x = 0; x < 1203; ++x) {
            const uchar *source = &result[size_t(y) * (3 * 1203 + 3) + 3 * x];
            // The expected pixel takes byte 2 as red, byte 1 as green and byte 0 as blue, and
            // keeps the old alpha. So the result buffer is read as three bytes per pixel in blue,
            // green, red order.
            picture.setPixel(x, y,
                             qRgba(source[2], source[1], source[0], qAlpha(picture.pixel(x, y))));
        }
    QCOMPARE(*controller->image(), picture);
    QCOMPARE(controller->displayPixmap().toImage(), plainRedraw(picture, scale));
}

void tst_IQImageDisplayController::viewPaintsWhatThePlainRedrawShows_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("scroll");
    QTest::newRow("shown smaller") << 0.8 << QPoint(131, 77);
    QTest::newRow("actual size") << 1.0 << QPoint(301, 263);
    QTest::newRow("enlarged, scrolled off the tiles' edges") << 1.44 << QPoint(517, 389);
    // A scroll of 100000 is clamped by the scroll bars to their maximum, which puts the
    // bottom-right corner of the enlarged picture in view.
    QTest::newRow("enlarged, at the far corner") << 1.44 << QPoint(100000, 100000);
    QTest::newRow("largest zoom") << 2.0 << QPoint(1000, 700);
}

// What the view paints, whole and in the strips that scrolling and a divider expose, is the
// plain redraw's part at the scroll position.
void tst_IQImageDisplayController::viewPaintsWhatThePlainRedrawShows()
{
    QFETCH(double, scale);
    QFETCH(QPoint, scroll);
    const QImage picture = gradient(1203, 797, false);
    controller->setImage(picture);
    controller->setScale(scale);
    controller->setScrollValue(scroll.x(), scroll.y());
    const QImage plain = plainRedraw(picture, scale).convertToFormat(QImage::Format_RGB32);
    const QRect seen = view->mapToScene(view->viewport()->rect()).boundingRect().toRect();
    // The grab must equal the plain redraw cut at the scroll values. This holds only if scene
    // coordinates start at (0, 0) and scroll values are scene pixels.
    QCOMPARE(view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32),
             plain.copy(QRect(QPoint(view->horizontalScrollBar()->value(),
                                     view->verticalScrollBar()->value()),
                              view->viewport()->size())));
    // The strips are a 64-wide band at the left edge, a 3-pixel sliver 255 pixels in, and the
    // 64×41 corner that ends exactly at seen's right and bottom edges.
    for (const QRect &strip : { QRect(seen.left(), seen.top(), 64, seen.height()),
                                QRect(seen.left() + 255, seen.top() + 3, 3, 300),
                                QRect(seen.right() - 63, seen.bottom() - 40, 64, 41) }) {
        // Each strip is clipped to the plain image, because the visible rectangle can reach past
        // the picture's edge.
        const QRect part = strip.intersected(QRect(QPoint(), plain.size()));
        QCOMPARE(sceneShows(view->scene(), part), plain.copy(part));
    }
}

void tst_IQImageDisplayController::largeViewMakesOnlyWhatItShows_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("inTiles");
    QTest::newRow("enlarged") << 1.44 << true;
    QTest::newRow("smaller than actual size, larger than the view") << 0.8 << true;
    // At 0.1 the 6000×4000 picture becomes 600×400, smaller than the 800×600 view, so the test
    // expects no tiles at all.
    QTest::newRow("seen whole, as one picture") << 0.1 << false;
}

// A large picture shown larger than the view is made only where the view shows it; seen whole,
// it is made whole once, without tiles.
void tst_IQImageDisplayController::largeViewMakesOnlyWhatItShows()
{
    QFETCH(double, scale);
    QFETCH(bool, inTiles);
    controller->setImage(gradient(6000, 4000, false));
    controller->setScale(scale);
    controller->setScrollValue(2000, 1500);
    // Grabbing forces a paint, so the controller has made whatever it draws before its tiles are
    // checked.
    view->viewport()->grab();
    const IQScaledTiles &tiles = controller->scaledTiles();
    const QSize shown = controller->shownSize();
    const qint64 key = controller->image()->cacheKey();
    const QRect seen(QPoint(view->horizontalScrollBar()->value(),
                            view->verticalScrollBar()->value()),
                     view->viewport()->size());
    QCOMPARE(tiles.holds(key, shown, seen), inTiles);
    // The test expects the tiles never to cover the whole shown size. When tiles are used, they
    // must also not cover the top-left 64×64, which is scrolled out of view.
    QVERIFY(!tiles.holds(key, shown, QRect(QPoint(0, 0), shown)));
    if (inTiles)
        QVERIFY(!tiles.holds(key, shown, QRect(0, 0, 64, 64)));
}

// The original left of the divider and the look right of it, both as their own views would
// paint them, at a scale above the pictures' size.
void tst_IQImageDisplayController::splitAboveActualSizeShowsBothPictures()
{
    QGraphicsView beforeView;
    beforeView.resize(view->size());
    IQImageDisplayController before(&beforeView);
    // The two controllers share their scaled pixmaps, and beforeView is never shown. The left side
    // must still come out as the original's plain redraw.
    controller->shareScaledPixmapsWith(&before);
    const QImage original = gradient(1203, 797, false);
    QImage look = original;
    look.invertPixels();
    before.setImage(original);
    controller->setImage(look);
    before.setScale(1.44);
    controller->setScale(1.44);
    controller->compareWith(&before);
    controller->setSplit(true);
    controller->setSplitPosition(0.4);
    const QImage plainOriginal = plainRedraw(original, 1.44).convertToFormat(QImage::Format_RGB32);
    const QImage plainLook = plainRedraw(look, 1.44).convertToFormat(QImage::Format_RGB32);
    // At 1.44 the shown width is 1732, so the divider is at 692. Both compared rectangles stay 10
    // pixels clear of it: one spans 392–681 and the other 702–991.
    const int divider = int(0.4 * controller->shownSize().width());
    const QRect left(divider - 300, 200, 290, 200), right(divider + 10, 200, 290, 200);
    QCOMPARE(sceneShows(view->scene(), left), plainOriginal.copy(left));
    QCOMPARE(sceneShows(view->scene(), right), plainLook.copy(right));
    // With showing-original on, the right side must show the original as well.
    controller->setShowingOriginal(true);
    QCOMPARE(sceneShows(view->scene(), right), plainOriginal.copy(right));
}

void tst_IQImageDisplayController::updatePixelsKeepsAlphaScaleAndScroll()
{
    const QImage picture = gradient(2000, 1500, true);
    controller->setImage(picture);
    controller->zoomBy(0.8);
    controller->setScrollValue(300, 200);
    // Every byte is 77 and the stride is exactly 3 × 2000, so the rows have no padding.
    std::vector<uchar> result(size_t(3 * 2000) * 1500, 77);
    controller->updatePixels(result.data(), 2000, 1500, 3 * 2000);
    QCOMPARE(controller->scale(), 0.8);
    QCOMPARE(view->horizontalScrollBar()->value(), 300);
    QCOMPARE(view->verticalScrollBar()->value(), 200);
    const QImage *updated = controller->image();
    // Every 149th row and 97th column is sampled, which spreads the checks across the picture
    // without testing all three million pixels.
    for (int y = 0; y < 1500; y += 149)
        for (int x = 0; x < 2000; x += 97) {
            QCOMPARE(qAlpha(updated->pixel(x, y)), qAlpha(picture.pixel(x, y)));
            QCOMPARE(qRed(updated->pixel(x, y)), 77);
        }
}

void tst_IQImageDisplayController::draggingStepsByTen_data()
{
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    // Moves of 1 pixel and 50 pixels give the same −10, so a drag steps the scroll by ten against
    // the move's direction, whatever its length. The right button must not scroll at all.
    QTest::newRow("1 pixel right") << QPoint(1, 0) << int(Qt::LeftButton) << -10 << 0;
    QTest::newRow("50 pixels right") << QPoint(50, 0) << int(Qt::LeftButton) << -10 << 0;
    QTest::newRow("straight down") << QPoint(0, 30) << int(Qt::LeftButton) << 0 << -10;
    QTest::newRow("up and left") << QPoint(-4, -4) << int(Qt::LeftButton) << 10 << 10;
    QTest::newRow("right button") << QPoint(50, 50) << int(Qt::RightButton) << 0 << 0;
}

void tst_IQImageDisplayController::draggingStepsByTen()
{
    QFETCH(QPoint, move);
    QFETCH(int, button);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    controller->setImage(gradient(3000, 2000, false));
    controller->setScrollValue(500, 500);
    QWidget *viewport = view->viewport();
    const QPoint start(400, 300);
    const auto pressed = Qt::MouseButton(button);
    QTest::mousePress(viewport, pressed, Qt::NoModifier, start);
    // The move event is built by hand so that the pressed button appears in its buttons state.
    QMouseEvent moveEvent(QEvent::MouseMove, start + move, Qt::NoButton, pressed, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &moveEvent);
    QTest::mouseRelease(viewport, pressed, Qt::NoModifier, start + move);
    QCOMPARE(view->horizontalScrollBar()->value(), 500 + horizontal);
    QCOMPARE(view->verticalScrollBar()->value(), 500 + vertical);
}

void tst_IQImageDisplayController::nullPictureIsHarmless()
{
    controller->setImage(QImage());
    controller->setScale(0.5); // nothing without a picture
    // Without a picture, setScale leaves the scale at 1. The calls after it must not fail, must
    // leave the pixmap null and must leave the scene rectangle empty.
    QCOMPARE(controller->scale(), 1.0);
    controller->zoomBy(2.0);
    QVERIFY(controller->displayPixmap().isNull());
    QVERIFY(view->scene()->sceneRect().isEmpty());
}

QTEST_MAIN(tst_IQImageDisplayController)
#include "tst_iqimagedisplaycontroller.moc"
