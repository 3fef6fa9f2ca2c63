#include "photojob.h"

#include "exportformats.h"
#include "imageexport.h"
#include "jpegbandroad.h"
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

// A photo written as a JPEG by the look alone may go through in bands.
bool takesBandRoad(const PhotoJob &job, const PhotoJobSettings &settings)
{
    const ExportFormat *format = exportFormatOfPath(job.output);
    const QByteArray suffix = format ? QByteArray(format->suffix) : QByteArray();
    return settings.layout == PictureLayout::ThreeBytesWhereDirect && !settings.render
        && (suffix == "jpg" || suffix == "jpeg");
}

PictureExportOptions exportOptions(const PhotoJobSettings &settings, const PhotoMetadata &metadata,
                                   const QString &formatName)
{
    const ExportFormat *format = exportFormatNamed(formatName);
    PictureExportOptions options;
    options.quality = format && format->hasQuality ? settings.quality : -1;
    if (!settings.stripMetadata)
        options.metadata = metadata;
    return options;
}

PhotoJobOutcome writtenOutcome(const PictureWriteResult &written)
{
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

// The photo through JpegBandRoad; false when it does not take that road, or when its decoding
// met damage, which the whole-picture road then reads again and tells.
bool tryBandRoad(const PhotoJob &job, const PhotoJobSettings &settings, int engineThreads,
                 const std::atomic<bool> *stop, PhotoJobOutcome *outcome)
{
    const int quality = exportOptions(settings, PhotoMetadata(), job.format).quality;
    JpegBandRoad road(job.input, settings.look, quality);
    if (!road.ready(engineThreads))
        return false;
    switch (road.run(stop)) {
    case JpegBandRoad::End::Encoded:
        if (stopped(stop)) {
            *outcome = stoppedOutcome();
            return true;
        }
        *outcome = writtenOutcome(
            writeEncodedPicture(road.takeBytes(), road.size(), job.output,
                                exportOptions(settings, road.metadata(), job.format)));
        return true;
    case JpegBandRoad::End::Stopped:
        *outcome = stoppedOutcome();
        return true;
    case JpegBandRoad::End::EncoderFailed:
        *outcome = writtenOutcome({ road.encoderError(), QString() });
        return true;
    case JpegBandRoad::End::Damaged:
        break;
    }
    return false;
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
    PhotoJobOutcome banded;
    if (takesBandRoad(job, settings) && tryBandRoad(job, settings, engineThreads, stop, &banded))
        return banded;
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
    return writtenOutcome(
        writePicture(image, job.output, exportOptions(settings, read.metadata, job.format)));
}
