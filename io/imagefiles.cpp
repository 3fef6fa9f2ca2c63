#include "imagefiles.h"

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
    static const QStringList acceptedBySuffix = { "nef", "dng", "orf", "crw", "cr2", "cr3" };
    return acceptedBySuffix.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

const QStringList &cameraRawSuffixes()
{
    static const QStringList suffixes
        = { "crw", "cr2", "cr3", "arw", "sr2", "srf", "orf", "nef", "dng" };
    return suffixes;
}

bool hasCameraRawSuffix(const QString &path)
{
    return cameraRawSuffixes().contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}
