#include "imageexport.h"

#include "exportformats.h"
#include "pictureencoding.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

namespace {

// Qt's file devices describe a write that the disk cuts short as "Unknown error", and a file on
// a read-only disk as "not writable"; errno, read right after the failed call, names the cause.
QString systemReason(int error, const QFileDevice &file)
{
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : file.errorString();
}

QString failWriting(QSaveFile *file, int error)
{
    const QString reason = systemReason(error, *file);
    file->cancelWriting();
    return reason;
}

QString writeBytes(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return systemReason(errno, file);
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return failWriting(&file, errno);
    // Qt 5.15's commit() ignores a failed flush and would put a truncated file in place of the
    // old one, so the last buffered bytes are flushed and checked here.
    errno = 0;
    if (!file.flush())
        return failWriting(&file, errno);
    if (!file.commit())
        return file.errorString();
    return QString();
}

} // namespace

PictureWriteResult writePicture(const QImage &picture, const QString &path,
                                const PictureExportOptions &options)
{
    PictureWriteResult result;
    const ExportFormat *format = exportFormatOfPath(path);
    if (!format) {
        result.error = QImageWriter::tr("Unsupported image format");
        return result;
    }
    QByteArray bytes;
    result.error = encodePicture(picture, format->suffix, options.quality, &bytes);
    if (!result.error.isEmpty())
        return result;
    return writeEncodedPicture(std::move(bytes), picture.size(), path, options);
}

PictureWriteResult writeEncodedPicture(QByteArray bytes, const QSize &size, const QString &path,
                                       const PictureExportOptions &options)
{
    PictureWriteResult result;
    const ExportFormat *format = exportFormatOfPath(path);
    if (format && format->carriesMetadata) {
        const QString failure = options.metadata.writeInto(&bytes, size);
        result.metadataProblem = failure.isEmpty() ? options.metadata.problem() : failure;
    }
    result.error = writeBytes(bytes, path);
    return result;
}

QString writePictureFile(const QImage &picture, const QString &path, int quality)
{
    PictureExportOptions options;
    options.quality = quality;
    return writePicture(picture, path, options).error;
}

void reportFileSizeLimitAsWriteError()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
