/*
 * Plans and runs the command-line batch. plan() turns the inputs and output into a list of jobs,
 * either one output file or one file per input inside an existing folder, and refuses up front any
 * job whose output would overwrite an input or an earlier output. run() hands the jobs to worker
 * threads through a shared atomic counter, each result being stored under a mutex, while the
 * calling thread waits for them in input order and reports each one. processJob adapts one job to
 * the photo job code, swapping in a contact-sheet render when asked. run() processes whatever jobs
 * plan() has left, so plan() must come first.
 */
#include "clibatch.h"

#include "contactsheet.h"
#include "exportformats.h"
#include "photojob.h"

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
#include <vector>

#include <unistd.h>

namespace {

QString formatOfSuffix(const QString &path)
{
    // An empty string when the path's suffix names no known export format.
    const ExportFormat *format = exportFormatOfPath(path);
    return format ? QLatin1String(format->suffix) : QString();
}

void printError(const QString &subject, const QString &reason)
{
    fprintf(stderr, "tintreel-cli: %s: %s\n", qUtf8Printable(subject), qUtf8Printable(reason));
}

} // namespace

CliBatch::CliBatch(const CliSettings &settings) : settings(settings) { }

bool CliBatch::plan()
{
    // A folder is taken only for a normal run; with a contact sheet even an existing folder goes
    // to planSingleFile, which then requires an export suffix on the path.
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
    // An explicit format must agree with the suffix; without one the suffix alone decides, e.g.
    // out.jpg gives jpg.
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
    // All input identities are gathered before any output is planned, so an output is checked
    // against inputs later in the list as well.
    QSet<QString> inputIdentities;
    for (const QString &input : settings.inputs)
        inputIdentities.insert(fileIdentity(input));

    QSet<QString> plannedOutputs;
    for (const QString &input : settings.inputs) {
        Job job { input,
                  folder.filePath(QFileInfo(input).completeBaseName() + '.'
                                  + settings.folderFormat),
                  settings.folderFormat, QString() };
        const QString outputIdentity = fileIdentity(job.output);
        // A refused job stays in the list with its error, so run() reports it in its place; a.png
        // and sub/a.png both map to a.png in the folder, and the second is refused as the earlier
        // input's duplicate.
        if (inputIdentities.contains(outputIdentity))
            job.error = QStringLiteral("its output %1 would overwrite an input").arg(job.output);
        else if (plannedOutputs.contains(outputIdentity))
            job.error = QStringLiteral("its output %1 would overwrite the output of an earlier "
                                       "input with the same name")
                            .arg(job.output);
        // Inserted even for a refused job, so a third input of the same name is refused too.
        plannedOutputs.insert(outputIdentity);
        jobs.append(job);
    }
}

int CliBatch::run()
{
    const int count = jobs.size();
    // At least one worker and never more than the jobs: 3 jobs on 8 cores give 3 workers, and 0
    // jobs give 1.
    const int workers = qBound(1, QThread::idealThreadCount(), qMax(1, count));
    // One picture per core when there are several; a single picture gets every core instead.
    const int engineThreads = workers > 1 ? 1 : 0;
    QVector<Outcome> outcomes(count);
    QVector<bool> done(count, false);
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<int> next { 0 };

    auto work = [&] {
        // next++ is atomic, so each index is claimed by exactly one worker, and a worker stops
        // once the index it claims reaches count.
        for (int i = next++; i < count; i = next++) {
            const Job &job = jobs.at(i);
            const Outcome outcome = job.error.isEmpty() ? processJob(job, engineThreads)
                                                        : Outcome { job.error, {} };
            // The job is processed outside the lock, so workers contend only while storing;
            // notify_all wakes the reporter, which waits for one particular index.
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
        // The workers > 1 condition keeps a one-worker batch on this thread.
        for (int w = 0; w < workers && workers > 1; ++w)
            threads.emplace_back(work);
    } catch (...) {
        // With fewer threads the others simply take more of the files.
    }

    int status = 0;
    // Also covers the case where no thread could be started: this thread then does every job first
    // and the waits below return at once.
    if (threads.empty())
        work();
    for (int i = 0; i < count; ++i) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            // Waits for index i only; later jobs that finish sooner are held until their turn,
            // which keeps the reports in input order.
            finished.wait(lock, [&] { return done[i]; });
        }
        report(i, outcomes[i]);
        if (!outcomes[i].error.isEmpty())
            status = 1;
    }
    // Every worker has left its loop by now, since all indices were done, so the joins do not
    // block long.
    for (std::thread &thread : threads)
        thread.join();
    fflush(stdout);
    return status;
}

CliBatch::Outcome CliBatch::processJob(const Job &job, int engineThreads) const
{
    PhotoJobSettings road;
    road.look = settings.look;
    road.quality = settings.quality;
    road.stripMetadata = settings.stripMetadata;
    if (settings.contactSheet) {
        // A new picture, not the photo: drawn from the picture in four bytes, without its
        // metadata.
        road.layout = PictureLayout::FourBytes;
        road.stripMetadata = true;
        // The callback replaces the decoded picture with the sheet drawn from it and returns the
        // sheet's error text; a new ContactSheet is made for each call.
        road.render = [this](QImage *picture) {
            ContactSheet sheet(settings, settings.sheetLevels);
            *picture = sheet.render(*picture);
            return sheet.error();
        };
    }
    const PhotoJobOutcome outcome = processPhotoJob({ job.input, job.output, job.format }, road,
                                                    engineThreads);
    return { outcome.error, outcome.warning, outcome.writeFailed };
}

void CliBatch::report(int index, const Outcome &outcome) const
{
    const Job &job = jobs.at(index);
    // The progress line goes only to a terminal and only for several inputs, so a redirected
    // stderr carries just errors and warnings.
    if (jobs.size() > 1 && isatty(fileno(stderr)))
        fprintf(stderr, "[%d/%d] %s\n", index + 1, int(jobs.size()), qUtf8Printable(job.input));
    if (!outcome.error.isEmpty()) {
        // writeFailed chooses which path names the error: the output for a failed write, the input
        // for anything else.
        printError(outcome.writeFailed ? job.output : job.input, outcome.error);
        return;
    }
    printf("%s\n", qUtf8Printable(job.output));
    // Each path as its file is written, whatever stdout goes to: a batch stopped half-way still
    // names the files it wrote, and a reader of both streams sees the path before its warning.
    fflush(stdout);
    if (!outcome.warning.isEmpty()) {
        printError(job.input, QStringLiteral("warning: %1").arg(outcome.warning));
    }
}
