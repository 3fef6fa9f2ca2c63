/*
 * Decides which files the user may open: by MIME type, matched without regard to case against the
 * types the installed image readers announce, or else by a camera RAW suffix from a list built
 * once from CAMERA_RAW_FORMATS.
 */
#include "imagefiles.h"

#include "camerarawformats.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

bool isSupportedImageFile(const QString &path)
{
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    for (const QByteArray &supported : QImageReader::supportedMimeTypes()) {
        if (type.compare(QString::fromLatin1(supported), Qt::CaseInsensitive) == 0)
            return true;
    }
    // The type database may not know a camera's format (CR3, say).
    return hasCameraRawSuffix(path);
}

const QStringList &cameraRawSuffixes()
{
    // Built on the first call and kept for the program's life; later calls return the same list.
    static const QStringList suffixes = [] {
        QStringList list;
        for (const CameraRawFormat &format : CAMERA_RAW_FORMATS)
            list.append(QString::fromLatin1(format.suffix));
        return list;
    }();
    return suffixes;
}

bool hasCameraRawSuffix(const QString &path)
{
    return cameraRawSuffixes().contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}
