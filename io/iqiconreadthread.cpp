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

// Some pictures are decoded at full size even for a thumbnail: a camera RAW file without an
// embedded preview is developed in full, and Qt's BMP, TIFF, GIF and WebP readers and its PNG
// reader for an interlaced file have no smaller decoding. At the pixel budget that is 800 MB a
// picture, and the strip reads ten at once: two such reads at a time keep a folder of them within
// a couple of gigabytes. JPEG decodes straight to the thumbnail's size and goes without a permit.
QSemaphore &fullDecodePermits()
{
    static QSemaphore permits(2);
    return permits;
}

// Pictures up to this size decode in full quickly and in little memory, whatever their format.
constexpr qint64 SMALL_ENOUGH_PIXELS = 16'000'000;

bool mayDecodeInFull(const PictureSource &source, QImageReader &reader)
{
    if (source.isCameraRaw())
        return true;
    if (reader.format() == "jpeg")
        return false;
    const QSize size = reader.size();
    return !size.isValid() || qint64(size.width()) * size.height() > SMALL_ENOUGH_PIXELS;
}

QImage readScaled(PictureSource &source, const PictureReadingScope &reading, QString *failure)
{
    QImageReader &reader = source.reader();
    const QSize size = reader.size();
    if (size.isValid()) {
        if (!withinPixelBudget(size)) {
            *failure = pixelBudgetError(size.width(), size.height());
            return QImage();
        }
        double width = 0, height = 0;
        fitScale(size, readingBox, &width, &height);
        reader.setScaledSize(QSize(int(width), int(height)));
    }
    QImage picture;
    if (!reader.read(&picture)) {
        *failure = source.failure(reading.warnings());
        return QImage();
    }
    if (!withinPixelBudget(picture.size())) {
        *failure = pixelBudgetError(picture.width(), picture.height());
        return QImage();
    }
    return picture;
}

} // namespace

IQIconReadThread::IQIconReadThread(const QString &path, int index)
    : QThread(nullptr), path(path), index(index)
{
}

void IQIconReadThread::setCancellation(std::shared_ptr<ReadCancellation> cancellation)
{
    this->cancellation = std::move(cancellation);
}

void IQIconReadThread::run()
{
    const ReadCancellationScope scope(cancellation);
    QImage tile;
    QString failure;
    try {
        tile = composeTile(readSmall(&failure));
    } catch (...) {
        // Nothing may leave a pool thread: an unreadable file is a transparent tile.
        tile = composeTile(QImage());
    }
    if (!failure.isEmpty() && !cancelled())
        emit readFailed(failure, index);
    emit readFinished(tile, index);
}

QImage IQIconReadThread::readSmall(QString *failure) const
{
    if (cancelled())
        return QImage();
    const PictureReadingScope reading;
    PictureSource source(path);
    if (!source.open()) {
        *failure = source.failure();
        return QImage();
    }
    QImageReader &reader = source.reader();
    reader.setAutoTransform(true);
    QSemaphoreReleaser permit;
    if (mayDecodeInFull(source, reader)) {
        fullDecodePermits().acquire();
        permit = QSemaphoreReleaser(fullDecodePermits());
        // Readers cancelled together queue here behind the two that decode: each passes its
        // permit on without decoding.
        if (cancelled())
            return QImage();
    }
    const QImage picture = readScaled(source, reading, failure);
    if (source.isCameraRaw() || picture.isNull()
        || reader.transformation() != QImageIOHandler::TransformationNone)
        return picture;
    // WebP and PNG carry their orientation where only exiv2 reads it.
    return turnedUpright(picture, PhotoMetadata::read(path).orientation());
}

bool IQIconReadThread::cancelled() const
{
    return cancellation && cancellation->isCancelled();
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
