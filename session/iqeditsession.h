#ifndef IQEDITSESSION_H
#define IQEDITSESSION_H

#include "iqfilmengineparam.h"
#include "photometadata.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QVector>

// The edit session of one photo: its path, what its read gave (the picture as read, tagged with
// the read that produced it, or the reader's reason for failing), its metadata, and its look with
// the look's history. Each photo keeps its look for as long as the program runs, whichever photo
// is shown; the picture itself may be let go to save memory and read again when it is wanted.
//
// A session knows nothing of widgets or of the engine: the list of sessions reads pictures into
// it and runs its look; the panel edits the look; the views, the status row and Save As show it.
// Interface thread only.
class IQEditSession : public QObject
{
    Q_OBJECT

public:
    enum ReadState {
        NotRead, // no read has ended yet
        Read, // a read gave the picture (held, or let go since)
        ReadFailed, // the last read failed: readFailure() says why
    };

    explicit IQEditSession(const QString &path, QObject *parent = nullptr);

    QString path() const { return filePath; }
    QString fileName() const;

    ReadState readState() const { return state; }
    QString readFailure() const { return failure; }
    // The decoder's words when the picture held was read damaged (missing or corrupt data, the
    // picture only what could be decoded); empty for a whole picture.
    QString readDamage() const { return damage; }
    // The picture as read; null when it is not held.
    const QImage &picture() const { return heldPicture; }
    bool holdsPicture() const { return !heldPicture.isNull(); }
    // The read that gave the held picture; 0 when none is held.
    quint64 pictureRead() const { return heldPicture.isNull() ? 0 : pictureReadNumber; }
    // Known from the first successful read on, also when the picture is let go.
    QSize pictureSize() const { return size; }
    const PhotoMetadata &metadata() const { return photoMetadata; }

    // The outcome of a read of this photo (numbered by the caller); a failure keeps no picture.
    void takeRead(quint64 readNumber, const QImage &picture, const PhotoMetadata &metadata,
                  const QString &failure, const QString &damage = QString());
    // Lets the picture go; it is read again when it is wanted.
    void releasePicture();

    const IQFilmEngineParam &look() const { return currentLook; }
    // The look the photo starts with, and what Restore returns to.
    static IQFilmEngineParam originalLook() { return makeDefaultParam(); }
    // The grain size the picture starts with (the engine's picture-size factor), which a look
    // with FILM_GRAIN_SIZE_OF_PICTURE uses; 1.0 until the picture's size is known.
    double pictureGrainSize() const;
    // The grain size this look applies to this picture.
    double appliedGrainSize() const;

    // A new look, as one step that undo() takes back. Nothing happens when it equals the look.
    void setLook(const IQFilmEngineParam &look);
    // Back to the original look, as one undoable step.
    void restore();
    bool canUndo() const { return !undoLooks.isEmpty(); }
    bool canRedo() const { return !redoLooks.isEmpty(); }
    void undo();
    void redo();

    // The picture is no longer the photo as read, and this look has not been saved since: a
    // look that leaves the picture as it is, or that was written to a file, is no unsaved work.
    bool hasUnsavedWork() const;
    // `look` was written to a file.
    void markSaved(const IQFilmEngineParam &look);

signals:
    // The look, or what undo and redo can do, changed.
    void lookChanged();

private:
    void changeLook(const IQFilmEngineParam &look);

    QString filePath;
    ReadState state = NotRead;
    QString failure;
    QString damage;
    QImage heldPicture;
    quint64 pictureReadNumber = 0;
    QSize size;
    PhotoMetadata photoMetadata;

    IQFilmEngineParam currentLook;
    QVector<IQFilmEngineParam> undoLooks;
    QVector<IQFilmEngineParam> redoLooks;
    // The look last written to a file.
    bool saved = false;
    IQFilmEngineParam savedLook;
};

#endif // IQEDITSESSION_H
