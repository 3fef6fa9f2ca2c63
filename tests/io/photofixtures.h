#ifndef PHOTOFIXTURES_H
#define PHOTOFIXTURES_H

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QVector>

// Small generated photos with what real ones carry: an Exif orientation in a PNG or WebP, a
// colour profile Qt cannot apply, CMYK samples with a press profile.

// A picture whose every row and column differs, so that any turn or mirror shows.
QImage asymmetricPicture(int width, int height);

// Random pixels, which do not compress: an encoded file is about as large as the pixels, which
// makes the sizes of small test disks predictable. In ARGB32 the alpha varies too.
QImage noisePicture(int width, int height, QImage::Format format);

// How a camera stores upright for Exif orientation 1..8: the stored pixels that a viewer
// turns into upright. Written from the Exif definition, pixel by pixel.
QImage storedForOrientation(const QImage &upright, int orientation);

// Sets Exif.Image.Orientation of the picture file at path (any type exiv2 writes).
bool setExifOrientation(const QString &path, int orientation);
// Gives the TIFF at path a tag that libtiff does not know (0xc7aa), which it warns about.
bool setUnknownTiffTag(const QString &path);
// Embeds an ICC profile into the picture file at path.
bool embedIccProfile(const QString &path, const QByteArray &profile);

// A matrix profile of the input class, as cameras and scanners embed, with the primaries of
// Adobe RGB: Qt 5.15 refuses input-class profiles.
QByteArray inputClassProfile();
// A CMYK press profile of the output class built on a lookup table; its colours are not the
// naive ones (red and blue of the naive conversion trade places), so that a conversion that
// ignores it shows.
QByteArray swappedCmykProfile();
// Little CMS's own conversion of one CMYK colour (0 = no ink) with profile to sRGB.
QRgb convertedCmyk(const QByteArray &profile, const uchar ink[4]);
// Little CMS's own conversion of RGB pixels with profile to sRGB.
QImage convertedRgb(const QByteArray &profile, const QImage &picture);

// jpeg with an Exif segment in front whose TIFF structure is garbage, which exiv2 refuses.
QByteArray withBrokenExif(QByteArray jpeg);

// Every Exif, IPTC and XMP entry of the file at path as key and printed value (exiv2's
// interpretation, as its command-line tool prints it); empty when there is none or the file
// cannot be read.
QMap<QString, QString> metadataEntries(const QString &path);
// The XMP packet of the file at path as it is stored; empty without one.
QByteArray xmpPacketOf(const QString &path);
// Sets an XMP property (a text) of the picture file at path.
bool setXmpText(const QString &path, const char *key, const QString &value);

// A camera's Exif block (Make, Model, DateTimeOriginal, ExposureTime, Artist) as TIFF-structured
// bytes, as a PNG's raw profile holds it after its "Exif\0\0" header.
QByteArray cameraExifBlock();
// A 16-bit PNG of picture carrying a "Raw profile type exif" text chunk, written out as such
// profiles are (name, length, hexadecimal), the length and digits as given.
bool writePngWithRawExifProfile(const QString &path, const QImage &picture, quint32 announcedLength,
                                const QByteArray &hexDigits);

// Writes a CMYK JPEG of 16 x 16 blocks, one block per ink colour of inks (four bytes each,
// 0 = no ink), stored inverted as Adobe's applications store it.
bool writeCmykJpeg(const QString &path, const QVector<QByteArray> &inks);

// How writeRgbJpeg stores a picture: the ways real encoders differ.
struct JpegShape
{
    int lumaWidth = 2, lumaHeight = 2; // sampling of luma against chroma: 2 x 2 is 4:2:0
    bool progressive = false;
    bool rgbComponents = false; // RGB samples instead of YCbCr
    int restartRows = 0; // a restart marker every so many rows of blocks
    QByteArray comment; // a COM segment
    QByteArray profile; // an ICC profile, in as many segments as it takes
    int densityUnit = 0, xDensity = 1, yDensity = 1; // JFIF: 0 none, 1 per inch, 2 per cm
    bool grey = false;
};

// Writes picture (any format; its RGB values are stored) as a JPEG of that shape at quality 90.
bool writeRgbJpeg(const QString &path, const QImage &picture, const JpegShape &shape);

#endif // PHOTOFIXTURES_H
