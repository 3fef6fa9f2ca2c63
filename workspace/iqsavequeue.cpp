/*
 * Hands saves to a saver object and ties each save's id to the session and look it came from, so
 * that a look is marked saved only when its file was written. The saver's start, finish and busy
 * signals drive a status label and an indeterminate bar. waitForAll runs a modal progress dialog
 * until the saver is no longer busy.
 */
#include "iqsavequeue.h"

#include "exportpicture.h"
#include "iqeditsession.h"
#include "picturesaver.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>

IQSaveQueue::IQSaveQueue(QWidget *window, QWidget *statusRow)
    : QObject(window), window(window), saver(new PictureSaver(this))
{
    label = new QLabel(statusRow);
    label->setObjectName(QStringLiteral("saveStatusLabel"));
    bar = new QProgressBar(statusRow);
    bar->setObjectName(QStringLiteral("saveProgressBar"));
    // How far an encoder has come is not known: the bar shows work going on.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setMaximumWidth(120);
    showIdle(false);
    connect(saver, &PictureSaver::started, this,
            [this](quint64, const QString &path) { showStarted(path); });
    connect(saver, &PictureSaver::finished, this, &IQSaveQueue::finish);
    connect(saver, &PictureSaver::busyChanged, this, &IQSaveQueue::showIdle);
}

IQSaveQueue::~IQSaveQueue()
{
    // The saver's own end waits for what it writes; the messages about it are not shown any more.
    disconnect(saver, nullptr, this, nullptr);
}

QString IQSaveQueue::savingText(const QString &path)
{
    return tr("IDS_SAVING").arg(QFileInfo(path).fileName());
}

void IQSaveQueue::save(IQEditSession *session, const IQFilmEngineParam &look, const QImage &picture,
                       const PhotoMetadata &metadata, const QString &path)
{
    PictureExportOptions options;
    options.metadata = metadata;
    // The id the saver returns keys the pending entry that finish later takes back.
    pending.insert(saver->save(picture, path, options), Pending { session, look });
    showStarted(saver->currentPath());
}

bool IQSaveQueue::isBusy() const
{
    return saver->isBusy();
}

void IQSaveQueue::showStarted(const QString &path)
{
    label->setText(savingText(path));
    label->setToolTip(QDir::toNativeSeparators(path));
}

void IQSaveQueue::showIdle(bool busy)
{
    label->setVisible(busy);
    bar->setVisible(busy);
    if (!busy)
        label->clear();
}

void IQSaveQueue::finish(quint64 save, const QString &path, const PictureWriteResult &result)
{
    // take removes the entry, and an unknown id yields a default Pending with a null session, so
    // nothing is marked.
    const Pending done = pending.take(save);
    const bool written = reportExport(window, path, result);
    // The QPointer is null when the session was destroyed meanwhile, so a save that outlives its
    // session marks nothing.
    if (written && done.session)
        done.session->markSaved(done.look);
    emit saveFinished(path, written);
}

bool IQSaveQueue::waitForAll()
{
    if (!saver->isBusy())
        return true;
    // An empty cancel text gives the dialog no cancel button, and with auto close and auto reset
    // off it stays open until the busy handler accepts it.
    QProgressDialog progress(savingText(saver->currentPath()), QString(), 0, 0, window);
    progress.setObjectName(QStringLiteral("saveProgressDialog"));
    progress.setWindowTitle(QApplication::applicationDisplayName());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    connect(saver, &PictureSaver::started, &progress,
            [&progress](quint64, const QString &path) { progress.setLabelText(savingText(path)); });
    connect(saver, &PictureSaver::busyChanged, &progress, [&progress](bool busy) {
        if (!busy)
            progress.accept();
    });
    progress.exec();
    // A saver that is still busy means the dialog was closed some other way before the saves
    // ended.
    return !saver->isBusy();
}
