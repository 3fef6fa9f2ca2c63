/*
 * Runs LibRaw's work for one image reader through pooled helper processes. load() sends the file's
 * descriptor with an Open request and keeps the size the helper reports. read() sends a Read
 * request and maps the picture the helper returns in sealed shared memory. Both go through
 * exchange(), which borrows a helper (preferring the last one), lets a cancellation kill it
 * mid-request, turns a dead helper into a failure and returns the helper to the pool. release()
 * drops the descriptor and the opened state, so after a failed or cancelled request the next
 * load() starts over.
 */
#include "rawhelperstate.h"

#include "camerarawformats.h"
#include "imagebudget.h"
#include "rawcancellationlink.h"
#include "rawhelperchannel.h"
#include "rawhelperpool.h"
#include "rawhelperprocess.h"
#include "rawhelperreply.h"
#include "rawhelperrequest.h"
#include "readcancellation.h"

#include <QDebug>
#include <QFileDevice>
#include <QLoggingCategory>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_LOGGING_CATEGORY(lcLibRaw)

namespace {

QString cancelledReason()
{
    return QStringLiteral("cancelled");
}

// The seals a picture's shared memory must carry: the helper can neither shrink it under the
// mapping (which would fault this process) nor change the pixels once they are handed over.
constexpr int PICTURE_SEALS = F_SEAL_SHRINK | F_SEAL_WRITE | F_SEAL_SEAL;

// A device that is no file (a buffer) reaches the helper as a sealed copy in shared memory.
int sharedCopyOf(QIODevice *device)
{
    const qint64 position = device->pos();
    if (!device->seek(0))
        return -1;
    const int copy = ::memfd_create("tintreel-raw-file", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (copy < 0)
        return -1;
    char buffer[1 << 16];
    qint64 read;
    bool written = true;
    while (written && (read = device->read(buffer, sizeof buffer)) > 0)
        written = ::write(copy, buffer, size_t(read)) == read;
    device->seek(position);
    if (!written) {
        ::close(copy);
        return -1;
    }
    ::fcntl(copy, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    return copy;
}

void replayDebugLines(const RawHelperReply &reply)
{
    for (const QString &line : reply.debugLines)
        qDebug().noquote() << line;
    for (const QString &line : reply.libraryLines)
        qCDebug(lcLibRaw).noquote() << line;
}

} // namespace

// The picture owns the mapping; a change to it stays in this process.
QImage RawHelperState::pictureFromSharedMemory(int descriptor, const QSize &size)
{
    if (size.isEmpty() || !withinPixelBudget(size))
        return QImage();
    // Computed in size_t so the product cannot overflow int: 6000 x 4000 pixels gives 96,000,000
    // bytes.
    const size_t bytes = size_t(size.width()) * size_t(size.height()) * 4;
    struct stat status;
    // A memory shorter than the picture would fault the mapping when read past its end; a larger
    // one is accepted, and all three seals must be present, with others allowed beside them.
    if (::fstat(descriptor, &status) != 0 || size_t(status.st_size) < bytes
        || (::fcntl(descriptor, F_GET_SEALS) & PICTURE_SEALS) != PICTURE_SEALS)
        return QImage();
    return mapSharedPicture(descriptor, size, false);
}

RawHelperState::RawHelperState() = default;

RawHelperState::~RawHelperState()
{
    release();
}

void RawHelperState::release()
{
    if (descriptor >= 0)
        ::close(descriptor);
    // Set to -1 so that a later release() closes nothing a second time.
    descriptor = -1;
    opened = false;
    defaultSize = QSize(-1, -1);
}

bool RawHelperState::takeDescriptor(QIODevice *device)
{
    const auto *file = qobject_cast<QFileDevice *>(device);
    const int handle = file ? file->handle() : -1;
    // A duplicate rather than the device's own handle, so release() closing it leaves the device
    // open; close-on-exec keeps it from being inherited by helpers started later.
    descriptor = handle >= 0 ? ::fcntl(handle, F_DUPFD_CLOEXEC, 0) : sharedCopyOf(device);
    return descriptor >= 0 || fail(QStringLiteral("the file cannot be read"));
}

bool RawHelperState::load(QIODevice *device)
{
    if (!device || device->isSequential() || !device->isReadable())
        return fail(QStringLiteral("the file cannot be read"));
    const qint64 position = device->pos();
    if (!device->seek(0))
        return fail(QStringLiteral("the file cannot be read"));
    // On success the device is left at its start, even when the file was opened already.
    if (opened)
        return true;
    if (RawCancellationLink::currentReadCancelled())
        return fail(cancelledReason());
    // Refused here as well: a copy in shared memory would take the whole file first.
    if (device->size() > RAW_FILE_BYTES_CAP)
        return fail(rawFileOverCapError());
    RawHelperRequest request;
    request.kind = RawHelperRequest::Kind::Open;
    RawHelperReply reply;
    int pictureDescriptor = -1;
    // A descriptor taken without an answer is closed by release(), and the device goes back to
    // where it was.
    if (!takeDescriptor(device) || !exchange(request, &reply, &pictureDescriptor)) {
        release();
        device->seek(position);
        return false;
    }
    // An Open reply carries no picture; a descriptor that came anyway is closed.
    if (pictureDescriptor >= 0)
        ::close(pictureDescriptor);
    if (!reply.succeeded) {
        release();
        device->seek(position);
        return fail(reply.failure);
    }
    opened = true;
    defaultSize = reply.defaultSize;
    return true;
}

bool RawHelperState::read(QImage *image)
{
    if (!opened || !image)
        return false;
    if (RawCancellationLink::currentReadCancelled()) {
        release();
        return fail(cancelledReason());
    }
    // An invalid scaledSize (by default -1 x -1) means the full size load() reported.
    const QSize finalSize = scaledSize.isValid() ? scaledSize : defaultSize;
    if (finalSize.isEmpty())
        return fail(QStringLiteral("no picture size"));
    if (!withinPixelBudget(finalSize))
        return fail(pixelBudgetError(finalSize.width(), finalSize.height()));
    RawHelperRequest request;
    request.kind = RawHelperRequest::Kind::Read;
    // scaledSize is sent as set, not finalSize, so an invalid one still stands for the full size.
    request.scaledSize = scaledSize;
    RawHelperReply reply;
    int pictureDescriptor = -1;
    if (!exchange(request, &reply, &pictureDescriptor))
        return false;
    if (!reply.succeeded) {
        if (pictureDescriptor >= 0)
            ::close(pictureDescriptor);
        return fail(reply.failure);
    }
    // The helper says the size; the plug-in holds it to the one asked for.
    const QImage picture = reply.pictureSize == finalSize && pictureDescriptor >= 0
        ? pictureFromSharedMemory(pictureDescriptor, finalSize)
        : QImage();
    // The descriptor can be closed here because the mapping itself keeps the memory alive.
    if (pictureDescriptor >= 0)
        ::close(pictureDescriptor);
    if (picture.isNull())
        return fail(QStringLiteral("its helper process handed back no complete picture"));
    // Also when the helper finished before the cancellation reached it: an abandoned read
    // delivers nothing.
    if (RawCancellationLink::currentReadCancelled()) {
        // Dropped like a failed read, so the next load() opens the file afresh.
        release();
        return fail(cancelledReason());
    }
    *image = picture;
    return true;
}

bool RawHelperState::exchange(const RawHelperRequest &request, RawHelperReply *reply,
                              int *pictureDescriptor)
{
    QString failure;
    // Blocks while the pool is at its limit and no helper is idle.
    std::unique_ptr<RawHelperProcess> helper = RawHelperPool::instance().take(lastHelper, &failure);
    if (!helper)
        return fail(QStringLiteral("LibRaw's helper process cannot start: %1").arg(failure));
    // Kept only as an address to hand to the next take(); it is never dereferenced.
    lastHelper = helper.get();
    // A cancelled read ends the helper at once, wherever LibRaw is.
    const std::shared_ptr<ReadCancellation> cancellation = ReadCancellationScope::current();
    RawHelperProcess *const working = helper.get();
    // The hook holds a raw pointer; it is removed before the helper goes back to the pool at the
    // end.
    const int hook = cancellation ? cancellation->addHook([working] { working->kill(); }) : -1;
    const bool answered = helper->exchange(request, descriptor, reply, pictureDescriptor);
    if (cancellation)
        cancellation->removeHook(hook);
    bool done = answered;
    if (!answered) {
        // deathReason() kills and reaps the helper and marks it unusable, so giveBack() below ends
        // it and frees its slot.
        const QString reason = helper->deathReason();
        release();
        // A cancellation seen here explains the death, so the reader gets "cancelled" instead of
        // the signal.
        done = cancellation && cancellation->isCancelled()
            ? fail(cancelledReason())
            : fail(QLatin1String(RAW_STOPPED_REASON) + reason);
    } else {
        replayDebugLines(*reply);
    }
    // Returned on every path, failed ones included, so the pool's count of running helpers comes
    // down again.
    RawHelperPool::instance().giveBack(std::move(helper));
    return done;
}
