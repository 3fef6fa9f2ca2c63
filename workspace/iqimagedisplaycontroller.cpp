#include "iqimagedisplaycontroller.h"

#include "imageconversion.h"
#include "smoothshrink.h"
#include "iqimageitem.h"
#include "iqimagescene.h"
#include "iqscaledtiles.h"

#include <QDebug>
#include <QGraphicsView>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Whole display pixels: halves round up.
int scaledLength(int length, double scale)
{
    return int(std::floor(length * scale + 0.5));
}

} // namespace

IQImageDisplayController::IQImageDisplayController(QGraphicsView *view)
    : QObject(nullptr)
    , graphicsView(view)
    , scene(new IQImageScene(nullptr, view))
    , tiles(std::make_shared<IQScaledTiles>())
{
    scene->clear();
    pictureItem = new IQImageItem(
        [this](QPainter *painter, const QRectF &area) { paintShownPart(painter, area); });
    scene->addItem(pictureItem);
    connect(scene, &IQImageScene::scrollValueChanged, this, [this](IQImageScene *, int x, int y) {
        emit controllerScrollValueChanged(this, x, y);
    });
    connect(scene, &IQImageScene::dividerDragged, this, [this](double x) {
        splitFraction = shown.width() > 0 ? x / shown.width() : 0.5;
        pictureItem->setPaintedFrom(x);
        emit splitPositionChanged(splitFraction);
    });
}

IQImageDisplayController::~IQImageDisplayController()
{
    delete scene;
}

void IQImageDisplayController::setImage(const QImage &image)
{
    firstPicture = QImage();
    picture = image;
    opaque = isOpaque(picture);
    refreshDisplaySource();
    currentScale = 1.0;
    forgetShownParts();
    // At its own size the picture is drawn from itself: nothing is made here.
    redraw();
}

void IQImageDisplayController::forgetShownParts()
{
    tiles->clear();
}

void IQImageDisplayController::showFirstPicture(const QImage &first, const QSize &fullSize,
                                                double scale)
{
    if (firstPicture.isNull()) {
        scaleBeforeFirstPicture = currentScale;
        scrollBeforeFirstPicture = QPoint(graphicsView->horizontalScrollBar()->value(),
                                          graphicsView->verticalScrollBar()->value());
    }
    firstPicture = first;
    firstPictureFullSize = fullSize;
    currentScale = scale;
    redraw();
    scene->update();
}

void IQImageDisplayController::dropFirstPicture()
{
    if (firstPicture.isNull())
        return;
    firstPicture = QImage();
    currentScale = scaleBeforeFirstPicture;
    redraw();
    setScrollValue(scrollBeforeFirstPicture.x(), scrollBeforeFirstPicture.y());
    scene->update();
}

// At and above its own size the picture is drawn from itself or from tiles. Smaller, it is
// drawn in tiles only while the view shows a part of it: a picture seen whole is made whole, at
// once for both views, and an engine's result shown so is copied and shrunk in one pass.
bool IQImageDisplayController::drawsInParts(const QSize &size) const
{
    if (!firstPicture.isNull() || picture.isNull())
        return false;
    if (size.width() >= picture.width() && size.height() >= picture.height())
        return true;
    const QSize view = graphicsView->viewport()->size();
    return size.width() < picture.width() && size.height() < picture.height()
        && (size.width() > view.width() || size.height() > view.height());
}

QPixmap IQImageDisplayController::displayPixmap() const
{
    if (!inParts)
        return display;
    const QImage source = displaySource();
    QImage whole(shown, source.format());
    if (whole.isNull())
        return QPixmap();
    QPainter painter(&whole);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    paintShownPart(&painter, QRectF(whole.rect()));
    painter.end();
    return QPixmap::fromImage(whole);
}

void IQImageDisplayController::paintShownPart(QPainter *painter, const QRectF &area) const
{
    const QRect part = area.toAlignedRect().intersected(QRect(QPoint(), shown));
    if (part.isEmpty())
        return;
    if (!firstPicture.isNull()) {
        // Small, and shown for a moment: scaled as it is drawn.
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setClipRect(part, Qt::IntersectClip);
        painter->drawImage(QRect(QPoint(), shown), firstPicture);
        painter->restore();
        return;
    }
    if (!inParts) {
        painter->drawPixmap(part.topLeft(), display, part);
        return;
    }
    const QImage source = displaySource();
    if (shown == source.size())
        painter->drawImage(part.topLeft(), source, part);
    else
        tiles->paint(painter, source, picture.cacheKey(), shown, part);
}

void IQImageDisplayController::refreshDisplaySource()
{
    premultiplied = opaque || picture.isNull()
        ? QImage()
        : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage IQImageDisplayController::displaySource() const
{
    if (!opaque || picture.isNull())
        return premultiplied;
    // The same bytes read as RGB32: what the pixmap of an opaque picture holds, without a copy.
    // Made afresh for each use, so that it always reads the picture's current buffer.
    return QImage(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                  QImage::Format_RGB32);
}

void IQImageDisplayController::redraw()
{
    shown = displaySize();
    inParts = drawsInParts(shown);
    display = inParts || picture.isNull() || !firstPicture.isNull()
        ? QPixmap()
        : scaledPixmap(displaySource(), shown);
    showDisplay();
}

QSize IQImageDisplayController::displaySize() const
{
    return shownSizeOf(firstPicture.isNull() ? picture.size() : firstPictureFullSize);
}

QSize IQImageDisplayController::shownSizeOf(const QSize &pictureSize) const
{
    if (pictureSize.isEmpty())
        return QSize();
    const QSize wanted(scaledLength(pictureSize.width(), currentScale),
                       scaledLength(pictureSize.height(), currentScale));
    return pictureSize.scaled(wanted, Qt::KeepAspectRatio);
}

QPixmap IQImageDisplayController::scaledPixmap(const QImage &source, const QSize &size) const
{
    // Both views show the same picture at the same scale after a picture is read or the zoom
    // changes: the second one takes the pixmap the first one made.
    if (lastMade->pictureKey == picture.cacheKey() && lastMade->size == size)
        return lastMade->pixmap;
    QPixmap made;
    if (size == source.size())
        made = QPixmap::fromImage(source);
    else
        made = QPixmap::fromImage(smoothlyScaled(source, size, Qt::IgnoreAspectRatio));
    *lastMade = { picture.cacheKey(), size, made };
    return made;
}

void IQImageDisplayController::shareScaledPixmapsWith(IQImageDisplayController *other)
{
    lastMade = other->lastMade;
    tiles = other->tiles;
}

void IQImageDisplayController::showDisplay()
{
    pictureItem->setShownSize(shown);
    // Setting the scene rectangle updates the view's scroll ranges at once.
    scene->setSceneRect(QRectF(QPointF(), QSizeF(shown)));
    updateComparison();
}

void IQImageDisplayController::compareWith(IQImageDisplayController *original)
{
    comparedWith = original;
    updateComparison();
}

void IQImageDisplayController::setSplit(bool on)
{
    split = on;
    updateComparison();
}

void IQImageDisplayController::setSplitPosition(double fraction)
{
    splitFraction = std::clamp(fraction, 0.0, 1.0);
    updateComparison();
}

void IQImageDisplayController::setShowingOriginal(bool on)
{
    showingOriginal = on;
    updateComparison();
}

void IQImageDisplayController::updateComparison()
{
    if (!comparedWith || (!split && !showingOriginal) || picture.isNull()) {
        pictureItem->setPaintedFrom(0);
        scene->setComparison({}, 0, false);
        return;
    }
    // The original as the other view shows it at this scale; the look is painted only where
    // the original is not.
    const double divider = showingOriginal ? shown.width() : splitFraction * shown.width();
    pictureItem->setPaintedFrom(divider);
    IQImageDisplayController *original = comparedWith;
    scene->setComparison(
        [original](QPainter *painter, const QRectF &area) {
            original->paintShownPart(painter, area);
        },
        divider, showingOriginal);
}

void IQImageDisplayController::recentre(QScrollBar *bar, int value, double factor)
{
    // The point in the middle of the page stays in the middle (or the edge at the edge, where the
    // scroll bar clamps the value).
    bar->setValue(int(value * factor + (factor - 1) * bar->pageStep() * 0.5));
}

void IQImageDisplayController::rescale(double scale, double factor)
{
    // The values as they were: the redraw of a smaller picture narrows the scroll ranges, which
    // would clamp the values before they are moved.
    QScrollBar *horizontal = graphicsView->horizontalScrollBar();
    QScrollBar *vertical = graphicsView->verticalScrollBar();
    const int x = horizontal->value();
    const int y = vertical->value();
    currentScale = scale;
    redraw();
    recentre(horizontal, x, factor);
    recentre(vertical, y, factor);
}

void IQImageDisplayController::zoomBy(double factor)
{
    rescale(currentScale * factor, factor);
    qDebug("scale :: %f", factor);
}

void IQImageDisplayController::setScale(double scale)
{
    if (picture.isNull())
        return;
    rescale(scale, scale);
}

void IQImageDisplayController::setScrollValue(int x, int y)
{
    graphicsView->verticalScrollBar()->setValue(y);
    graphicsView->horizontalScrollBar()->setValue(x);
}

bool IQImageDisplayController::updatePixels(const uchar *data, int, int, int bytesPerLine)
{
    if (picture.isNull())
        return false;
    // The picture's pixels may still be shared (with the other view, or with the engine's copy of
    // the source): its own copy, which the result is written into, can fail for lack of memory,
    // and the view then keeps what it shows.
    if (!picture.isDetached()) {
        QImage own = picture;
        if (!own.bits())
            return false;
        picture = std::move(own);
    }
    if (opaque && firstPicture.isNull() && !drawsInParts(displaySize())) {
        // Shown smaller and whole: the copy and the shrinking go over the rows once, while they
        // are in the cache.
        const QImage shrunk = copyBGRAndShrink(data, bytesPerLine, &picture, displaySize());
        if (!shrunk.isNull()) {
            display = QPixmap::fromImage(shrunk);
            inParts = false;
            showDisplay();
            scene->update();
            return true;
        }
    }
    copyBGRRowsIntoImage(data, bytesPerLine, &picture, opaque);
    if (!opaque)
        refreshDisplaySource();
    // Redrawn at the unchanged scale: the scroll position stays.
    redraw();
    scene->update();
    return !picture.isNull();
}
