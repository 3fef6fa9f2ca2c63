#ifndef IMAGEEXPORT_H
#define IMAGEEXPORT_H

#include "photometadata.h"

#include <QByteArray>
#include <QString>

class QImage;
class QSize;

struct PictureExportOptions
{
    // 0..100 for the JPEG encoder; -1 keeps its default.
    int quality = -1;
    // The photo's metadata, kept in a JPEG or PNG (a BMP carries none); nothing when empty.
    PhotoMetadata metadata;
};

struct PictureWriteResult
{
    QString error; // empty when the file was written
    // Why the file was written without all of the photo's metadata; empty when all was kept.
    QString metadataProblem;
};

// Writes picture, whose pixels are sRGB, to path in the export format its suffix names (png,
// jpg, jpeg or bmp; see exportformats.h): encoded in memory, given its metadata, then
// written to a temporary file beside the target that replaces it only once every byte has
// reached the disk. On any failure an existing file stays as it was and no new one appears;
// the error names the system's reason where there is one. Metadata that cannot be written
// never stops the picture: it is written without it, and metadataProblem says why.
PictureWriteResult writePicture(const QImage &picture, const QString &path,
                                const PictureExportOptions &options);

// The rest of writePicture for a picture that is encoded already, in the format the suffix of
// path names (the caller has checked that it is an export format): its metadata, then the file.
PictureWriteResult writeEncodedPicture(QByteArray bytes, const QSize &size, const QString &path,
                                       const PictureExportOptions &options);

// The picture alone: writePicture without metadata. Returns the error.
QString writePictureFile(const QImage &picture, const QString &path, int quality = -1);

// A file-size limit (ulimit -f) ends a process with SIGXFSZ at the first write past it, which
// leaves the temporary file behind and takes the photographer's session with it. With the signal
// ignored the write fails with EFBIG, and the writing above reports that like a full disk.
// Programs that write pictures call this once at their start.
void reportFileSizeLimitAsWriteError();

#endif // IMAGEEXPORT_H
