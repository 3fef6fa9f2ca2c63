/*
 * Keeps one photo's read outcome and its look history. setLook, undo and redo move looks between
 * the current look and two stacks, and each change goes through changeLook, which emits
 * lookChanged.
 */
#include "iqeditsession.h"

#include "filmcatalog.h"

#include <QFileInfo>

IQEditSession::IQEditSession(const QString &path, QObject *parent)
    : QObject(parent), filePath(path), currentLook(originalLook())
{
}

QString IQEditSession::fileName() const
{
    return QFileInfo(filePath).fileName();
}

void IQEditSession::takeRead(quint64 readNumber, const QImage &picture,
                             const PhotoMetadata &metadata, const QString &reason,
                             const QString &readDamage)
{
    // Metadata is taken from failed reads as well as successful ones.
    photoMetadata = metadata;
    if (picture.isNull()) {
        state = ReadFailed;
        failure = reason;
        damage.clear();
        // A failure drops any earlier picture but keeps size and pictureReadNumber, so pictureSize
        // stays known.
        heldPicture = QImage();
        return;
    }
    state = Read;
    failure.clear();
    damage = readDamage;
    heldPicture = picture;
    pictureReadNumber = readNumber;
    size = picture.size();
}

void IQEditSession::releasePicture()
{
    heldPicture = QImage();
}

double IQEditSession::pictureGrainSize() const
{
    return size.isEmpty() ? FILM_DEFAULT_GRAIN_SIZE
                          : filmPictureGrainSize(size.width(), size.height());
}

double IQEditSession::appliedGrainSize() const
{
    // The long edge goes beside the picture's factor, or 0 while the size is unknown.
    return filmAppliedGrainSize(currentLook, pictureGrainSize(),
                                size.isEmpty() ? 0 : qMax(size.width(), size.height()));
}

void IQEditSession::setLook(const IQFilmEngineParam &look)
{
    if (look == currentLook)
        return;
    undoLooks.append(currentLook);
    // A new step discards whatever redo could have replayed.
    redoLooks.clear();
    changeLook(look);
}

void IQEditSession::restore()
{
    setLook(originalLook());
}

void IQEditSession::undo()
{
    if (undoLooks.isEmpty())
        return;
    redoLooks.append(currentLook);
    changeLook(undoLooks.takeLast());
}

void IQEditSession::redo()
{
    if (redoLooks.isEmpty())
        return;
    undoLooks.append(currentLook);
    changeLook(redoLooks.takeLast());
}

void IQEditSession::changeLook(const IQFilmEngineParam &look)
{
    currentLook = look;
    emit lookChanged();
}

bool IQEditSession::hasUnsavedWork() const
{
    // An empty look is never unsaved work, even when nothing was saved or the saved look differs.
    if (filmLookIsEmpty(currentLook))
        return false;
    return !saved || savedLook != currentLook;
}

void IQEditSession::markSaved(const IQFilmEngineParam &look)
{
    saved = true;
    savedLook = look;
}
