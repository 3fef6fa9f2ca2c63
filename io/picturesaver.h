#ifndef PICTURESAVER_H
#define PICTURESAVER_H

#include "imageexport.h"

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QThreadPool>

// Writes pictures for the window on a thread of its own, so that encoding a large picture never
// holds the interface thread. Saves are written one after another in the order asked: a second
// save waits for the first, and two saves never write one file at once. Each save is reported
// on the thread that owns the saver. Destroying the saver waits for the saves asked for.
class PictureSaver : public QObject
{
    Q_OBJECT

public:
    explicit PictureSaver(QObject *parent = nullptr);
    ~PictureSaver() override;

    // Writes the picture as writePicture does; returns the save's number, which the signals
    // carry.
    quint64 save(const QImage &picture, const QString &path, const PictureExportOptions &options);

    // Saves asked for and not yet reported.
    bool isBusy() const { return !queued.isEmpty(); }
    // The file being written, or the next to be; empty while idle.
    QString currentPath() const { return queued.isEmpty() ? QString() : queued.first(); }

signals:
    // A save's writing began.
    void started(quint64 save, const QString &path);
    // A save ended: written, or not (`result.error` says why).
    void finished(quint64 save, const QString &path, const PictureWriteResult &result);
    void busyChanged(bool busy);

private:
    void reportEnd(quint64 save, const QString &path, const PictureWriteResult &result);

    QThreadPool pool;
    quint64 lastSave = 0;
    // The paths of the saves not yet reported, in the order they are written; interface thread
    // only.
    QStringList queued;
};

#endif // PICTURESAVER_H
