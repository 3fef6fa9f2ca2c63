/*
 * Runs each save on a single pooled thread and reports it through queued calls to the saver's
 * thread, so the queued list is touched only there: save appends a path, and reportEnd drops the
 * first path when a result arrives.
 */
#include "picturesaver.h"

PictureSaver::PictureSaver(QObject *parent) : QObject(parent)
{
    // One thread runs saves in the order started, which lets reportEnd pair each result with the
    // first queued path.
    pool.setMaxThreadCount(1);
}

PictureSaver::~PictureSaver()
{
    // A save asked for is never cut off; what it reports after this is dropped with the saver.
    pool.waitForDone();
}

quint64 PictureSaver::save(const QImage &picture, const QString &path,
                           const PictureExportOptions &options)
{
    const quint64 number = ++lastSave;
    queued.append(path);
    // Only the save that turns an idle saver busy emits the change.
    if (queued.size() == 1)
        emit busyChanged(true);
    pool.start([this, number, picture, path, options] {
        QMetaObject::invokeMethod(
            this, [this, number, path] { emit started(number, path); }, Qt::QueuedConnection);
        const PictureWriteResult result = writePicture(picture, path, options);
        QMetaObject::invokeMethod(
            this, [this, number, path, result] { reportEnd(number, path, result); },
            Qt::QueuedConnection);
    });
    return number;
}

void PictureSaver::reportEnd(quint64 save, const QString &path, const PictureWriteResult &result)
{
    // Results arrive in start order, so the first path is this save's.
    queued.removeFirst();
    emit finished(save, path, result);
    if (queued.isEmpty())
        emit busyChanged(false);
}
