#include "iqiconreadthread.h"

#include "imagebudget.h"
#include "imageconversion.h"
#include "librarymessages.h"
#include "photometadata.h"
#include "picturesource.h"

#include <QImageReader>
#include <QPainter>
#include <QSemaphore>

#include <new>

namespace {

const QRect readingBox(QPoint(0, 0), QPoint(119, 119));
const QRect drawingArea(5, 0, 110, 110);

// A camera RAW file without an embedded preview is developed in full even for a thumbnail,
// which takes seconds and hundreds of megabytes; ten at once would swamp the machine.
QSemaphore &rawDevelopmentPermits()
{
    static QSemaphore permits(2);
    return permits;
}

QImage readScaled(QImageReader &reader)
{
    const QSize size = reader.size();
    if (size.isValid()) {
        if (!withinPixelBudget(size))
            return QImage();
        double width = 0, height = 0;
        fitScale(size, readingBox, &width, &height);
        reader.setScaledSize(QSize(int(width), int(height)));
    }
    QImage picture = reader.read();
    return withinPixelBudget(picture.size()) ? picture : QImage();
}

} // namespace

IQIconReadThread::IQIconReadThread(const QString &path, int index)
    : QThread(nullptr), path(path), index(index)
{
}

void IQIconReadThread::run()
{
    QImage tile;
    try {
        tile = composeTile(readSmall());
    } catch (...) {
        // Nothing may leave a pool thread: an unreadable file is a transparent tile.
        tile = composeTile(QImage());
    }
    emit readFinished(tile, index);
}

QImage IQIconReadThread::readSmall() const
{
    const PictureReadingScope reading;
    PictureSource source(path);
    if (!source.open())
        return QImage();
    QImageReader &reader = source.reader();
    reader.setAutoTransform(true);
    if (!source.isCameraRaw()) {
        const QImage picture = readScaled(reader);
        if (picture.isNull() || reader.transformation() != QImageIOHandler::TransformationNone)
            return picture;
        // WebP and PNG carry their orientation where only exiv2 reads it.
        return turnedUpright(picture, PhotoMetadata::read(path).orientation());
    }
    rawDevelopmentPermits().acquire();
    const QSemaphoreReleaser release(rawDevelopmentPermits());
    return readScaled(reader);
}

QImage IQIconReadThread::composeTile(const QImage &picture)
{
    QImage tile(TILE_SIDE, TILE_SIDE, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    if (picture.isNull())
        return tile;
    // Shrunk to fit the drawing area keeping its proportions, never enlarged, centred.
    QSize size = picture.size();
    if (size.width() > drawingArea.width() || size.height() > drawingArea.height())
        size.scale(drawingArea.size(), Qt::KeepAspectRatio);
    const QRect target(drawingArea.x() + (drawingArea.width() - size.width()) / 2,
                       drawingArea.y() + (drawingArea.height() - size.height()) / 2, size.width(),
                       size.height());
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    return tile;
}
