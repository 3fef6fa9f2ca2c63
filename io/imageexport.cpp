#include "imageexport.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

QByteArray formatOfSuffix(const QString &path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    return QImageWriter::supportedImageFormats().contains(suffix) ? suffix : QByteArray();
}

// Qt's file devices describe a write that the disk cuts short as "Unknown error", and a file on
// a read-only disk as "not writable"; errno, read right after the failed call, names the cause.
QString systemReason(int error, const QFileDevice &file)
{
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : file.errorString();
}

QString encodeInto(QSaveFile *file, const QImage &picture, const QByteArray &format, int quality)
{
    // With a device instead of a file name the writer cannot see the suffix.
    QImageWriter writer(file, format);
    writer.setQuality(quality);
    errno = 0;
    if (writer.write(picture))
        return QString();
    const int error = errno;
    return file->error() != QFileDevice::NoError ? systemReason(error, *file)
                                                 : writer.errorString();
}

} // namespace

QString writePictureFile(const QImage &picture, const QString &path, int quality)
{
    const QByteArray format = formatOfSuffix(path);
    if (format.isEmpty())
        return QImageWriter::tr("Unsupported image format");

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return systemReason(errno, file);
    const QString reason = encodeInto(&file, picture, format, quality);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return reason;
    }
    // Qt 5.15's commit() ignores a failed flush and would put a truncated file in place of the
    // old one, so the last buffered bytes are flushed and checked here.
    errno = 0;
    if (!file.flush()) {
        const QString flushReason = systemReason(errno, file);
        file.cancelWriting();
        return flushReason;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
