#include "iqimagedisplaycontroller.h"

#include "imageconversion.h"
#include "smoothshrink.h"
#include "iqimagepixmapitem.h"
#include "iqimagescene.h"

#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTimer>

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
    : QObject(nullptr), graphicsView(view), scene(new IQImageScene(nullptr, view))
{
    scene->clear();
    pixmapItem = new IQImagePixmapItem(display);
    scene->addItem(pixmapItem);
    connect(scene, &IQImageScene::scrollValueChanged, this, [this](IQImageScene *, int x, int y) {
        emit controllerScrollValueChanged(this, x, y);
    });
    connect(scene, &IQImageScene::dividerDragged, this, [this](double x) {
        splitFraction = display.width() > 0 ? x / display.width() : 0.5;
        pixmapItem->setPaintedFrom(x);
        emit splitPositionChanged(splitFraction);
    });
}

IQImageDisplayController::~IQImageDisplayController()
{
    delete scene;
}

void IQImageDisplayController::setImage(const QImage &image)
{
    picture = image;
    opaque = isOpaque(picture);
    refreshDisplaySource();
    currentScale = 1.0;
    // Drawn at scale 1.0 on the next turn of the event loop unless a scale comes first, as it
    // does when the editing frame fits a new picture: the full-size pixmap is then never made.
    display = QPixmap();
    pixmapItem->setPixmap(display);
    scene->setSceneRect(QRectF(picture.rect()));
    drawPending = !picture.isNull();
    if (drawPending)
        QTimer::singleShot(0, this, [this] {
            if (drawPending)
                redraw();
        });
}

const QPixmap &IQImageDisplayController::displayPixmap()
{
    if (drawPending)
        redraw();
    return display;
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
    drawPending = false;
    const QImage source = displaySource();
    if (source.isNull()) {
        display = QPixmap();
    } else {
        display = scaledPixmap(source, displaySize());
    }
    showDisplayPixmap();
}

QSize IQImageDisplayController::displaySize() const
{
    const QSize wanted(scaledLength(picture.width(), currentScale),
                       scaledLength(picture.height(), currentScale));
    return picture.size().scaled(wanted, Qt::KeepAspectRatio);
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
}

void IQImageDisplayController::showDisplayPixmap()
{
    pixmapItem->setPixmap(display);
    // Setting the scene rectangle updates the view's scroll ranges at once.
    scene->setSceneRect(QRectF(display.rect()));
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
        pixmapItem->setPaintedFrom(0);
        scene->setComparison(nullptr, 0, false);
        return;
    }
    // The original's pixmap at this scale, drawn now if it waits to be; the look is painted
    // only where the original is not.
    const QPixmap &original = comparedWith->displayPixmap();
    const double divider = showingOriginal ? display.width() : splitFraction * display.width();
    pixmapItem->setPaintedFrom(divider);
    scene->setComparison(&original, divider, showingOriginal);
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
    drawPending = false;
    if (opaque) {
        // Shown smaller: the copy and the shrinking go over the rows once, while they are in
        // the cache.
        const QImage shrunk = copyBGRAndShrink(data, bytesPerLine, &picture, displaySize());
        if (!shrunk.isNull()) {
            display = QPixmap::fromImage(shrunk);
            showDisplayPixmap();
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
