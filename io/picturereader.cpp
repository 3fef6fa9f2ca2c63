#include "picturereader.h"

#include "imagebudget.h"
#include "smoothshrink.h"

#include <QColorSpace>
#include <QImageReader>

#include <new>
#include <utility>

namespace {

QString budgetError(const QSize &size)
{
    return QStringLiteral("%1 x %2 pixels is more than the %3 megapixels a picture may have")
        .arg(size.width())
        .arg(size.height())
        .arg(IMAGE_PIXEL_BUDGET / 1'000'000);
}

const QString outOfMemory = QStringLiteral("not enough memory for the picture");

bool transformsColour(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
        return true;
    default:
        return false;
    }
}

// The film tables are made for sRGB: a picture tagged with another space (Adobe RGB, Display
// P3) would be filmed on the wrong colours and shown desaturated, and its export would carry
// the old tag over numbers that no longer match it.
QImage toSrgb(QImage image)
{
    const QColorSpace space = image.colorSpace();
    if (!space.isValid() || space == QColorSpace(QColorSpace::SRgb))
        return image;
    if (!transformsColour(image.format()))
        image = image.convertToFormat(QImage::Format_ARGB32);
    if (!image.isNull())
        image.convertToColorSpace(QColorSpace::SRgb);
    return image;
}

PictureReadResult failure(const QString &error)
{
    return { QImage(), error };
}

PictureReadResult readChecked(const QString &path, PictureWidth width)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize announced = reader.size();
    if (announced.isValid() && !withinPixelBudget(announced))
        return failure(budgetError(announced));

    QImage read;
    if (!reader.read(&read))
        return failure(QStringLiteral("cannot read: %1").arg(reader.errorString()));
    if (!withinPixelBudget(read.size()))
        return failure(budgetError(read.size()));

    // Moved through, so that a decoder's RGB32 picture becomes ARGB32 in place, without a copy.
    const bool decodedOpaque = !read.hasAlphaChannel();
    QImage image = toSrgb(std::move(read)).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return failure(outOfMemory);
    if (width == PictureWidth::MultipleOfFour && image.width() % 4 != 0) {
        // Smooth scaling hands back premultiplied pixels.
        image = image
                    .scaled(widthMultipleOfFour(image.width()), image.height(),
                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            return failure(outOfMemory);
    }
    // Spares the views a scan of every pixel for alpha.
    if (decodedOpaque)
        rememberOpaque(image);
    return { image, QString() };
}

} // namespace

PictureReadResult readPicture(const QString &path, PictureWidth width)
{
    try {
        return readChecked(path, width);
    } catch (const std::bad_alloc &) {
        return failure(outOfMemory);
    } catch (...) {
        return failure(QStringLiteral("cannot read: unexpected failure"));
    }
}
