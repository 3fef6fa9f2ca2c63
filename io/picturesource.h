#ifndef PICTURESOURCE_H
#define PICTURESOURCE_H

#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class QImageReader;

// A picture file opened for reading, with the image reader that must read it. It settles what
// Qt's choice of reader leaves open:
// - a file with a camera RAW suffix, and a TIFF-structured file that LibRaw opens, is read by
//   the RAW plug-in alone: when LibRaw cannot develop it, the read fails with LibRaw's reason
//   instead of another reader showing the small preview the file carries; under a RAW suffix,
//   a JPEG or PNG, and a TIFF that LibRaw does not take for RAW data, are read by their content;
// - a missing file, a folder and a file that may not be opened are refused with that reason;
// - a PNG whose metadata chunk announces more bytes than the file holds is refused before
//   libpng allocates the announced size (a 70-byte file can ask for gigabytes), and so is one
//   cut in its image data or with a damaged critical chunk, which libpng would report on stderr;
// - a TIFF whose tiles or strips are too large to decode within the budget, or whose directory
//   cannot be read, is refused before Qt's reader allocates a piece;
// - a progressive JPEG of more than MOST_JPEG_SCANS scans is refused: libjpeg goes over every
//   block of the picture for each scan, so a small file of empty scans takes minutes (20000 of
//   them, 700 KB, took 25 s on a 16 MP picture); real encoders write a dozen or two;
// - a reader's failure is told in plain words: not a picture, damaged, or LibRaw's reason.
class PictureSource
{
public:
    static constexpr int MOST_JPEG_SCANS = 256;

    explicit PictureSource(const QString &path);
    ~PictureSource();
    PictureSource(const PictureSource &) = delete;
    PictureSource &operator=(const PictureSource &) = delete;

    // Opens the file and picks its reader. False, with failure() saying why, for a file that is
    // missing, a folder, or cannot be opened.
    bool open();
    // The reader, after a successful open().
    QImageReader &reader();
    // Whether the RAW plug-in reads it; LibRaw then applies the orientation.
    bool isCameraRaw() const { return cameraRaw; }
    // The whole file, for readers of their own (CMYK JPEGs); the reader's position is kept.
    QByteArray fileBytes();
    // Why open() or the reader failed.
    QString failure() const;
    // Why the reader failed, in the decoder's last words among the warnings it gave while it
    // read (libjpeg's "Unsupported JPEG data precision 12", libtiff's "LZWDecode: Corrupted LZW
    // table"), where Qt's reader would only say "Unable to read image data". A file no reader
    // takes, and a RAW file, keep the reasons of their own.
    QString failure(const QStringList &decoderWarnings) const;

private:
    bool startsLikeTiff();
    bool startsLikeJpegOrPng();
    QString pngStructureProblem();
    bool chunkChecksumMatches(qint64 typeAt, quint32 length);
    int progressiveJpegScans();
    void chooseReader();

    QString path;
    QFile file;
    std::unique_ptr<QImageReader> imageReader;
    bool cameraRaw = false;
    QString openFailure;
};

// The picture as it is to be seen, for an Exif orientation of 1..8 that its reader did not
// apply.
QImage turnedUpright(const QImage &picture, int orientation);

// The Exif orientation 1..8 that a picture read from `source` without Qt's own turning needs to
// be seen as the reading through Qt sees it: the one Qt's reader would apply, else the one only
// exiv2 finds (`metadataOrientation`).
int orientationToApply(PictureSource &source, int metadataOrientation);

#endif // PICTURESOURCE_H
