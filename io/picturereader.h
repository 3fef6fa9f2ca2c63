#ifndef PICTUREREADER_H
#define PICTUREREADER_H

#include "photometadata.h"

#include <QImage>
#include <QMetaType>
#include <QString>

// Reads the full-resolution working picture of a file: upright, whatever carries the
// orientation; converted to sRGB from whatever profile it carries; QImage::Format_ARGB32, or
// QImage::Format_BGR888 where PictureLayout allows it. A failure is data: a null image with the
// reason.
struct PictureReadResult
{
    QImage image;
    QString error; // empty on success
    // What the photo carries, for an export to keep; read also when the picture fails.
    PhotoMetadata metadata;
    // The decoder's words when its data was missing or corrupt and the picture is only what it
    // could decode (see decodingdamage.h); empty for a whole picture.
    QString damage;
};
Q_DECLARE_METATYPE(PictureReadResult)

enum class PictureLayout {
    FourBytes,
    // Three bytes per pixel, blue first, for a JPEG that decodes straight into them (see
    // bgrjpeg.h): the film engine works on them in place and the encoder reads them as they
    // are. Any other picture comes in four bytes.
    ThreeBytesWhereDirect,
};

// The picture in sRGB, converted from the colour space it carries, or from `embeddedProfile`
// (an ICC profile the file embeds where Qt finds none); as it is when it carries neither.
QImage toSrgb(QImage image, const QByteArray &embeddedProfile);

// The picture keeps its own width: its pixels are data, never resampled (the engine's buffers
// pad their rows instead).
PictureReadResult readPicture(const QString &path, PictureLayout layout = PictureLayout::FourBytes);

#endif // PICTUREREADER_H
