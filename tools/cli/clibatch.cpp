#include "clibatch.h"

#include "clipicture.h"
#include "contactsheet.h"
#include "exportformats.h"
#include "imageexport.h"
#include "picturereader.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

QString formatOfSuffix(const QString &path)
{
    const ExportFormat *format = exportFormatOfPath(path);
    return format ? QLatin1String(format->suffix) : QString();
}

QString identity(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

void printError(const QString &subject, const QString &reason)
{
    fprintf(stderr, "tintreel-cli: %s: %s\n", qUtf8Printable(subject), qUtf8Printable(reason));
}

} // namespace

CliBatch::CliBatch(const CliSettings &settings) : settings(settings) { }

bool CliBatch::plan()
{
    if (QFileInfo(settings.output).isDir() && !settings.contactSheet) {
        planIntoFolder();
        return true;
    }
    return planSingleFile();
}

bool CliBatch::planSingleFile()
{
    if (settings.inputs.size() > 1) {
        usageErrorText = QStringLiteral("--output: '%1' is not an existing folder, and several "
                                        "inputs need one")
                             .arg(settings.output);
        return false;
    }
    const QString format = formatOfSuffix(settings.output);
    if (format.isEmpty()) {
        usageErrorText = QStringLiteral("--output: '%1' does not end in %2")
                             .arg(settings.output, exportSuffixList());
        return false;
    }
    if (settings.formatGiven && settings.folderFormat != format) {
        usageErrorText = QStringLiteral("--format: %1 disagrees with the output file's suffix")
                             .arg(settings.folderFormat);
        return false;
    }
    jobs.append({ settings.inputs.first(), settings.output, format, QString() });
    return true;
}

void CliBatch::planIntoFolder()
{
    const QDir folder(settings.output);
    QSet<QString> inputIdentities;
    for (const QString &input : settings.inputs)
        inputIdentities.insert(identity(input));

    QSet<QString> plannedOutputs;
    for (const QString &input : settings.inputs) {
        Job job { input,
                  folder.filePath(QFileInfo(input).completeBaseName() + '.'
                                  + settings.folderFormat),
                  settings.folderFormat, QString() };
        const QString outputIdentity = identity(job.output);
        if (inputIdentities.contains(outputIdentity))
            job.error = QStringLiteral("its output %1 would overwrite an input").arg(job.output);
        else if (plannedOutputs.contains(outputIdentity))
            job.error = QStringLiteral("its output %1 would overwrite the output of an earlier "
                                       "input with the same name")
                            .arg(job.output);
        plannedOutputs.insert(outputIdentity);
        jobs.append(job);
    }
}

int CliBatch::run()
{
    const int count = jobs.size();
    const int workers = qBound(1, QThread::idealThreadCount(), qMax(1, count));
    // One picture per core when there are several; a single picture gets every core instead.
    const int engineThreads = workers > 1 ? 1 : 0;
    QVector<Outcome> outcomes(count);
    QVector<bool> done(count, false);
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<int> next { 0 };

    auto work = [&] {
        for (int i = next++; i < count; i = next++) {
            const Job &job = jobs.at(i);
            const Outcome outcome = job.error.isEmpty() ? processJob(job, engineThreads)
                                                        : Outcome { job.error, {} };
            std::lock_guard<std::mutex> lock(mutex);
            outcomes[i] = outcome;
            done[i] = true;
            finished.notify_all();
        }
    };
    // This thread reports in input order while the workers process; with one worker it does the
    // work itself.
    std::vector<std::thread> threads;
    try {
        for (int w = 0; w < workers && workers > 1; ++w)
            threads.emplace_back(work);
    } catch (...) {
        // With fewer threads the others simply take more of the files.
    }

    int status = 0;
    if (threads.empty())
        work();
    for (int i = 0; i < count; ++i) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            finished.wait(lock, [&] { return done[i]; });
        }
        report(i, outcomes[i]);
        if (!outcomes[i].error.isEmpty())
            status = 1;
    }
    for (std::thread &thread : threads)
        thread.join();
    fflush(stdout);
    return status;
}

CliBatch::Outcome CliBatch::processJob(const Job &job, int engineThreads) const
{
    if (identity(job.input) == identity(job.output))
        return { QStringLiteral("the output would overwrite the input"), {} };
    // The same reading as the application's (pixel budget, orientation, sRGB), at the
    // picture's own width; a plain JPEG in the engine's three bytes per pixel, which the
    // encoders read as they are.
    PictureReadResult read = readPicture(
        job.input,
        settings.contactSheet ? PictureLayout::FourBytes : PictureLayout::ThreeBytesWhereDirect);
    // Moved out, so that the picture has one owner and the look changes it without a copy.
    QImage image = std::move(read.image);
    QString error = read.error;
    if (error.isEmpty() && settings.contactSheet) {
        ContactSheet sheet(settings, settings.sheetLevels);
        image = sheet.render(image);
        error = sheet.error();
    } else if (error.isEmpty()) {
        error = applyFilm(settings, &image, engineThreads);
    }
    if (!error.isEmpty())
        return { error, {} };
    PictureExportOptions options;
    options.quality = exportFormatNamed(job.format)->hasQuality ? settings.quality : -1;
    // The contact sheet is a new picture, not the photo.
    if (!settings.stripMetadata && !settings.contactSheet)
        options.metadata = read.metadata;
    // Through a temporary file beside the target, renamed into place only when complete.
    const PictureWriteResult written = writePicture(image, job.output, options);
    if (!written.error.isEmpty())
        return { QStringLiteral("cannot write: %1").arg(written.error), {} };
    if (written.metadataProblem.isEmpty())
        return {};
    return {
        QString(),
        QStringLiteral("not all of the photo's metadata was kept: %1").arg(written.metadataProblem)
    };
}

void CliBatch::report(int index, const Outcome &outcome) const
{
    const Job &job = jobs.at(index);
    if (jobs.size() > 1 && isatty(fileno(stderr)))
        fprintf(stderr, "[%d/%d] %s\n", index + 1, int(jobs.size()), qUtf8Printable(job.input));
    if (!outcome.error.isEmpty()) {
        printError(job.input, outcome.error);
        return;
    }
    printf("%s\n", qUtf8Printable(job.output));
    if (!outcome.warning.isEmpty()) {
        // After the path on stdout, which a reader of both streams sees first.
        fflush(stdout);
        printError(job.input, QStringLiteral("warning: %1").arg(outcome.warning));
    }
}
