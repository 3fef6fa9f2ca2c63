#include "iqimagedisplaycontroller.h"

#include "imageconversion.h"
#include "iqimagescene.h"

#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QScrollBar>

#include <cmath>

namespace {

bool isOpaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return false;
        }
    }
    return true;
}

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
    pixmapItem = scene->addPixmap(display);
    connect(scene, &IQImageScene::scrollValueChanged, this, [this](IQImageScene *, int x, int y) {
        emit controllerScrollValueChanged(this, x, y);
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
    display = picture.isNull() ? QPixmap() : QPixmap::fromImage(displaySource());
    currentScale = 1.0;
    showDisplayPixmap();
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
    const QImage source = displaySource();
    if (source.isNull()) {
        display = QPixmap();
    } else {
        const QSize size(scaledLength(source.width(), currentScale),
                         scaledLength(source.height(), currentScale));
        if (size == source.size())
            display = QPixmap::fromImage(source);
        else
            display = QPixmap::fromImage(
                source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    showDisplayPixmap();
}

void IQImageDisplayController::showDisplayPixmap()
{
    pixmapItem->setPixmap(display);
    // Setting the scene rectangle updates the view's scroll ranges at once.
    scene->setSceneRect(QRectF(display.rect()));
}

void IQImageDisplayController::recentre(QScrollBar *bar, double factor)
{
    // The point in the middle of the page stays in the middle.
    bar->setValue(int(bar->value() * factor + (factor - 1) * bar->pageStep() * 0.5));
}

void IQImageDisplayController::zoomBy(double factor)
{
    currentScale *= factor;
    redraw();
    recentre(graphicsView->horizontalScrollBar(), factor);
    recentre(graphicsView->verticalScrollBar(), factor);
    qDebug("scale :: %f", factor);
}

void IQImageDisplayController::setScale(double scale)
{
    if (picture.isNull())
        return;
    currentScale = scale;
    redraw();
    recentre(graphicsView->horizontalScrollBar(), scale);
    recentre(graphicsView->verticalScrollBar(), scale);
}

void IQImageDisplayController::setScrollValue(int x, int y)
{
    graphicsView->verticalScrollBar()->setValue(y);
    graphicsView->horizontalScrollBar()->setValue(x);
}

void IQImageDisplayController::updatePixels(const uchar *data, int, int, int bytesPerLine)
{
    if (picture.isNull())
        return;
    copyBGRRowsIntoImage(data, bytesPerLine, &picture);
    if (!opaque)
        refreshDisplaySource();
    // Redrawn at the unchanged scale: the scroll position stays.
    redraw();
    scene->update();
}
