#ifndef IQSAVEQUEUE_H
#define IQSAVEQUEUE_H

#include "iqfilmengineparam.h"
#include "photometadata.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class IQEditSession;
class PictureSaver;
class QLabel;
class QProgressBar;
class QWidget;
struct PictureWriteResult;

// The window's saves, written off the interface thread one after another: while one runs, the
// status row names the file being written under a busy bar; a save that fails, or keeps only
// part of the metadata, says so over the window; a photo's look counts as saved once its file is
// written. Quitting waits for the saves asked for, with their progress shown.
class IQSaveQueue : public QObject
{
    Q_OBJECT

public:
    // `window` hosts the messages and the wait; `statusRow` the progress shown while saving.
    IQSaveQueue(QWidget *window, QWidget *statusRow);
    ~IQSaveQueue() override;

    // Writes the picture with the photo's metadata to path; the session's `look` is marked saved
    // when the file is written.
    void save(IQEditSession *session, const IQFilmEngineParam &look, const QImage &picture,
              const PhotoMetadata &metadata, const QString &path);

    bool isBusy() const;
    // Waits, behind a modal progress, until every save asked for has ended. False when the user
    // closed the progress first (the saves go on).
    bool waitForAll();

    // The status row's label and bar; hidden while idle.
    QLabel *statusLabel() const { return label; }
    QProgressBar *statusBar() const { return bar; }

signals:
    // A save ended, written or not; the message about it has been shown.
    void saveFinished(const QString &path, bool written);

private:
    void showStarted(const QString &path);
    void finish(quint64 save, const QString &path, const PictureWriteResult &result);
    void showIdle(bool busy);
    static QString savingText(const QString &path);

    struct Pending
    {
        QPointer<IQEditSession> session;
        IQFilmEngineParam look;
    };

    QWidget *window;
    PictureSaver *saver;
    QHash<quint64, Pending> pending;
    QLabel *label;
    QProgressBar *bar;
};

#endif // IQSAVEQUEUE_H
