#include "picturereader.h"

#include "bgrjpeg.h"
#include "cmykjpeg.h"
#include "iccconversion.h"
#include "decodingdamage.h"
#include "imagebudget.h"
#include "librarymessages.h"
#include "picturesource.h"
#include "smoothshrink.h"

#include <QColorSpace>
#include <QImageReader>

#include <new>
#include <utility>

namespace {

QString budgetError(const QSize &size)
{
    return pixelBudgetError(size.width(), size.height());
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

PictureReadResult failure(const QString &error, const PhotoMetadata &metadata = PhotoMetadata())
{
    return { QImage(), error, metadata, QString() };
}

// A CMYK JPEG with its press profile is decoded here; Qt's reader would convert it without.
bool wantsCmykDecoding(PictureSource &source, const PhotoMetadata &metadata)
{
    return !source.isCameraRaw() && source.reader().format() == "jpeg"
        && isConvertibleCmykProfile(metadata.iccProfile());
}

QImage readCmykJpeg(PictureSource &source, const PhotoMetadata &metadata, QString *error)
{
    const CmykJpeg cmyk = decodeCmykJpeg(source.fileBytes());
    if (cmyk.samples.isEmpty()) {
        *error = QStringLiteral("cannot read: %1").arg(cmyk.error);
        return QImage();
    }
    const QImage picture = convertCmykToSrgb(
        reinterpret_cast<const uchar *>(cmyk.samples.constData()), cmyk.width, cmyk.height,
        cmyk.width * 4, cmyk.inverted, metadata.iccProfile());
    if (picture.isNull()) {
        *error = outOfMemory;
        return picture;
    }
    return turnedUpright(picture, metadata.orientation());
}

// A JPEG in sRGB decodes straight into the layout asked for, then is turned upright as the
// reading through Qt would turn it; anything else, a damaged file included, is left to Qt's
// reader (a null picture).
QImage readDirectly(PictureSource &source, const PhotoMetadata &metadata, QImage::Format format)
{
    if (source.isCameraRaw() || source.reader().format() != "jpeg")
        return QImage();
    const QImage picture = decodeBgrJpeg(source.fileBytes(), format);
    // Untagged by the segments Qt reads, it would still be converted from a profile that exiv2
    // finds elsewhere.
    if (picture.isNull() || (!picture.colorSpace().isValid() && !metadata.iccProfile().isEmpty()))
        return QImage();
    return turnedUpright(picture, orientationToApply(source, metadata.orientation()));
}

QImage readWithReader(PictureSource &source, const PhotoMetadata &metadata, QString *error,
                      QString *damage)
{
    // From the header on: libjpeg warns about damage between segments while it reads the header.
    const PictureReadingScope decoding;
    QImageReader &reader = source.reader();
    reader.setAutoTransform(true);
    // Asked before the read: once the device is at its end, a detected format is not told.
    const QByteArray format = reader.format();
    const QSize announced = reader.size();
    if (announced.isValid() && !withinPixelBudget(announced)) {
        *error = budgetError(announced);
        return QImage();
    }
    QImage read;
    if (!reader.read(&read)) {
        *error = source.failure(decoding.warnings());
        return QImage();
    }
    *damage = decodingDamage(format, decoding.warnings(), read);
    // Qt applies the orientation of JPEG and TIFF files; WebP and PNG keep theirs in Exif
    // blocks that only exiv2 reads, as does a JPEG whose tag has a type Qt does not expect.
    if (!source.isCameraRaw() && reader.transformation() == QImageIOHandler::TransformationNone)
        read = turnedUpright(read, metadata.orientation());
    return read;
}

// RGB32 pixels carry 0xff in their alpha byte already, so such a picture only changes its
// format's name, without a pass over its pixels or a copy (a RAW picture comes in shared
// memory, which Qt would copy to convert); any other format is converted, in place where Qt can.
QImage asArgb32(QImage image)
{
    if (image.format() == QImage::Format_RGB32 && image.reinterpretAsFormat(QImage::Format_ARGB32))
        return image;
    return std::move(image).convertToFormat(QImage::Format_ARGB32);
}

PictureReadResult readChecked(const QString &path, PictureLayout layout)
{
    PictureSource source(path);
    if (!source.open())
        return failure(source.failure());
    const PhotoMetadata metadata = PhotoMetadata::read(path);
    if (layout == PictureLayout::ThreeBytesWhereDirect) {
        QImage direct = readDirectly(source, metadata, QImage::Format_BGR888);
        if (!direct.isNull())
            return { std::move(direct), QString(), metadata, QString() };
    }
    QString error;
    QString damage;
    // A file the three-byte decoding gave up on is not tried again in four.
    QImage read = layout == PictureLayout::FourBytes
        ? readDirectly(source, metadata, QImage::Format_RGB32)
        : QImage();
    if (read.isNull())
        read = wantsCmykDecoding(source, metadata)
            ? readCmykJpeg(source, metadata, &error)
            : readWithReader(source, metadata, &error, &damage);
    if (read.isNull())
        return failure(error.isEmpty() ? outOfMemory : error, metadata);
    if (!withinPixelBudget(read.size()))
        return failure(budgetError(read.size()), metadata);

    // Moved through, so that a decoder's RGB32 picture becomes ARGB32 in place, without a copy.
    const bool decodedOpaque = !read.hasAlphaChannel();
    // LibRaw develops into sRGB already; a RAW file's own profile describes its camera data.
    const QByteArray profile = source.isCameraRaw() ? QByteArray() : metadata.iccProfile();
    QImage image = asArgb32(toSrgb(std::move(read), profile));
    if (image.isNull())
        return failure(outOfMemory, metadata);
    // Spares the views a scan of every pixel for alpha.
    if (decodedOpaque)
        rememberOpaque(image);
    return { image, QString(), metadata, damage };
}

} // namespace

// The film tables are made for sRGB: a picture tagged with another space (Adobe RGB, Display
// P3, a camera's profile) would be filmed on the wrong colours and shown desaturated, and its
// export would carry the old tag over numbers that no longer match it. Qt converts the profiles
// it understands; Little CMS the rest, from the profile the file embeds.
QImage toSrgb(QImage image, const QByteArray &embeddedProfile)
{
    const QColorSpace space = image.colorSpace();
    if (space.isValid() && space == QColorSpace(QColorSpace::SRgb))
        return image;
    if (!space.isValid() && !isConvertibleRgbProfile(embeddedProfile))
        return image;
    if (!transformsColour(image.format()))
        image = image.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    if (space.isValid()) {
        image.convertToColorSpace(QColorSpace::SRgb);
        return image;
    }
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    if (!image.isNull())
        convertRgbToSrgb(&image, embeddedProfile);
    return image;
}

PictureReadResult readPicture(const QString &path, PictureLayout layout)
{
    const PictureReadingScope reading;
    try {
        return readChecked(path, layout);
    } catch (const std::bad_alloc &) {
        return failure(outOfMemory);
    } catch (...) {
        return failure(QStringLiteral("cannot read: unexpected failure"));
    }
}
