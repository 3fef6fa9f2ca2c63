#include "photojob.h"

#include "exportformats.h"
#include "imageexport.h"
#include "photolook.h"

#include <QFileInfo>
#include <QImage>

#include <utility>

namespace {

bool stopped(const std::atomic<bool> *stop)
{
    return stop && stop->load();
}

PhotoJobOutcome stoppedOutcome()
{
    PhotoJobOutcome outcome;
    outcome.error = QStringLiteral("stopped");
    outcome.stopped = true;
    return outcome;
}

} // namespace

QString fileIdentity(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

PhotoJobOutcome processPhotoJob(const PhotoJob &job, const PhotoJobSettings &settings,
                                int engineThreads, const std::atomic<bool> *stop)
{
    if (fileIdentity(job.input) == fileIdentity(job.output))
        return { QStringLiteral("the output would overwrite the input"), {} };
    if (stopped(stop))
        return stoppedOutcome();
    PictureReadResult read = readPicture(job.input, settings.layout);
    // Moved out, so that the picture has one owner and the look changes it without a copy.
    QImage image = std::move(read.image);
    QString error = read.error;
    // A picture the decoder could not decode whole is not the photo: no output of it is
    // written as a success.
    if (error.isEmpty() && !read.damage.isEmpty())
        error = QStringLiteral("damaged: %1").arg(read.damage);
    if (error.isEmpty())
        error = settings.render ? settings.render(&image)
                                : applyLook(settings.look, &image, engineThreads);
    if (!error.isEmpty())
        return { error, {} };
    if (stopped(stop))
        return stoppedOutcome();
    const ExportFormat *format = exportFormatNamed(job.format);
    PictureExportOptions options;
    options.quality = format && format->hasQuality ? settings.quality : -1;
    if (!settings.stripMetadata)
        options.metadata = read.metadata;
    const PictureWriteResult written = writePicture(image, job.output, options);
    if (!written.error.isEmpty()) {
        PhotoJobOutcome failed;
        failed.error = QStringLiteral("cannot write: %1").arg(written.error);
        failed.writeFailed = true;
        return failed;
    }
    if (written.metadataProblem.isEmpty())
        return {};
    return {
        QString(),
        QStringLiteral("not all of the photo's metadata was kept: %1").arg(written.metadataProblem)
    };
}
