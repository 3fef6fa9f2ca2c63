#ifndef PHOTOMETADATA_H
#define PHOTOMETADATA_H

#include <QByteArray>
#include <QSize>
#include <QString>

#include <memory>

// The metadata a photo carries (Exif, IPTC, XMP), its orientation and its colour profile, read
// with exiv2 from any type it knows (JPEG, PNG, TIFF, WebP, the camera RAW types), and written
// again into an exported JPEG or PNG. A value: copies share the read blocks, which are never
// changed after reading, so copies may travel between threads.
//
// Metadata never costs a picture: nothing here throws, a file whose metadata cannot be read
// gives empty metadata with the reason in problem(), and a failed write leaves the encoded
// picture as it was and says why.
class PhotoMetadata
{
public:
    PhotoMetadata();

    static PhotoMetadata read(const QString &path);

    // Nothing that an export would keep.
    bool isEmpty() const;
    // Why the metadata, or a block of it, could not be read; empty when all was read.
    QString problem() const { return readProblem; }
    // The Exif orientation 1..8 (1 when there is none or it is not valid).
    int orientation() const { return exifOrientation; }
    // The embedded ICC profile; empty without one.
    QByteArray iccProfile() const { return profile; }

    // Writes what is kept into encoded, the complete bytes of a JPEG or PNG of size pixels that
    // an encoder has just written, upright and in sRGB: the photo's own Exif tags, IPTC and XMP,
    // made true for the new file (orientation 1, its pixel dimensions, Software naming
    // Tintreel, colour space sRGB); without thumbnails, without the tags that describe the old
    // file's layout and, from a TIFF-structured or RAW file, without its maker notes, which
    // point into that file. The encoder's colour profile stays. Returns an empty string on
    // success; otherwise the reason, and encoded is unchanged.
    QString writeInto(QByteArray *encoded, const QSize &size) const;

    // The blocks of exiv2, kept out of this header.
    struct Blocks;

private:
    std::shared_ptr<const Blocks> blocks;
    QString readProblem;
    int exifOrientation = 1;
    QByteArray profile;
};

// The name and version written as the Software of an exported photo.
QString softwareName();

#endif // PHOTOMETADATA_H
