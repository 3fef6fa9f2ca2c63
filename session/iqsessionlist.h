#ifndef IQSESSIONLIST_H
#define IQSESSIONLIST_H

#include "firstpicture.h"
#include "iqenginecontroller.h"
#include "iqfilmengineparam.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <memory>

class IQBGRData;
class IQEditSession;
class IQImageReadThread;
class ReadCancellation;
struct PictureReadResult;

// The edit sessions of the imported photos, in strip order, and the one photo on show: which
// picture is read, and which look the engine runs, for whom.
//
// Every read and every run carries the identity of the photo it was made for. A read that
// arrives for a photo no longer wanted (another was chosen, or its wait was abandoned) is
// dropped, never shown; a run's result reaches the views only while its photo is the one on
// show. Each photo keeps its look; coming back to a photo shows its look again, computed afresh
// on its picture, which is kept in memory while the budget allows and read again otherwise.
//
// Interface thread only. Reads run on threads of their own; looks on the engine controller's
// worker.
class IQSessionList : public QObject
{
    Q_OBJECT

public:
    // The pictures of photos not on show are kept up to this many bytes in all, those shown
    // longest ago let go first.
    static constexpr qint64 KEPT_PICTURE_BYTES = qint64(1) << 30;
    void setKeptPictureBytes(qint64 bytes) { keptPictureBytes = bytes; }

    explicit IQSessionList(QObject *parent = nullptr);
    // Cancels the reads still going and waits for them.
    ~IQSessionList() override;

    // A session for each path that is not in the list yet (compared ignoring case); a new path
    // given twice gets two. Returns the sessions added, in order.
    QVector<IQEditSession *> add(const QStringList &paths);
    int count() const { return sessions.size(); }
    IQEditSession *at(int index) const { return sessions.value(index); }
    int indexOf(const IQEditSession *session) const;

    // The photo on show (its picture, or why it cannot be read); null before the first.
    IQEditSession *shown() const { return shownSession; }
    int shownIndex() const { return indexOf(shownSession); }
    // The photo whose read is awaited; null when none is.
    IQEditSession *awaited() const { return awaitedRead.session; }

    // Shows the photo at `index`: at once when its picture is in memory (true), otherwise once
    // its read has ended (false; readEnded follows), unless another photo is asked for, or the
    // wait is abandoned, first.
    bool show(int index);
    // A photo read from its file is first shown fitted into this box, in pixels, from a picture
    // read at that size beside the full read (see firstpicture.h); an empty box reads none.
    void setFirstPictureBox(const QSize &box) { firstPictureBox = box; }

    // Abandons the read that is awaited: it is cancelled, and dropped should it arrive. The
    // photo on show stays.
    void abandonRead();
    // Whether a read thread of any photo is still running, abandoned ones included.
    bool isReading() const { return !readers.isEmpty(); }

    // The controller that runs the looks of the photo on show.
    IQEngineController *engineController() { return &engine; }
    // A run of the look on show is queued or running.
    bool isRunning() const { return !runLooks.isEmpty(); }
    // The look whose result the views were last given for the photo on show: its original look
    // until a run has reported.
    IQFilmEngineParam shownResultLook() const { return resultLook; }

    // The photos with unsaved work (see IQEditSession::hasUnsavedWork), in strip order.
    QVector<IQEditSession *> unsavedSessions() const;

    // Cancels every read still going (for quitting): none of them will be shown.
    void cancelReads();

signals:
    // Another photo is on show, or the photo on show was read again.
    void shownChanged(IQEditSession *session);
    // A first picture of the photo whose read is awaited, to show until its read is over: only
    // to look at, never for the look or a file.
    void firstPictureArrived(IQEditSession *session, const FirstPicture &first);
    // The awaited read of `session` is over: shown, or abandoned.
    void readEnded(IQEditSession *session);
    // A run of the look on show has reported: `result` (lent, valid during the call) holds the
    // picture with `look`, made from the picture the views were given with shownChanged.
    void resultReady(IQEditSession *session, const IQBGRData *result,
                     const IQFilmEngineParam &look);
    // No run of the look on show is queued or running any more.
    void runsSettled();
    // The last read thread has ended.
    void readsEnded();

private:
    struct Read
    {
        quint64 number = 0;
        IQEditSession *session = nullptr;
    };

    void startRead(IQEditSession *session);
    void readArrived(quint64 number, const PictureReadResult &result);
    void readerFinished(IQImageReadThread *reader);
    void present(IQEditSession *session);
    void startRun();
    void lookChangedOf(IQEditSession *session);
    void runFinished(quint64 run, const IQBGRData *result, int errorCode);
    void keepWithinBudget();

    QVector<IQEditSession *> sessions; // owned, as children
    IQEditSession *shownSession = nullptr;
    // Photos in the order they were last shown, the most recent last.
    QVector<IQEditSession *> recentlyShown;

    Read awaitedRead;
    quint64 lastReadNumber = 0;
    QSize firstPictureBox;
    struct Reader
    {
        quint64 number;
        IQImageReadThread *thread;
        std::shared_ptr<ReadCancellation> cancellation;
    };
    QVector<Reader> readers;

    qint64 keptPictureBytes = KEPT_PICTURE_BYTES;
    IQEngineController engine;
    // The looks of the runs queued for the photo on show, by run number.
    QHash<quint64, IQFilmEngineParam> runLooks;
    IQFilmEngineParam resultLook;
};

// Looks travel with results in signals.
Q_DECLARE_METATYPE(IQFilmEngineParam)

#endif // IQSESSIONLIST_H
