/*
 * Drives the reads and engine runs for the photo on show. show asks for a photo, and when its
 * picture is not held, startRead numbers a read, starts a thread and records it in readers.
 * readArrived hands a result to the session only while its number still matches awaitedRead, then
 * present gives the picture to the engine and starts a run of its look. Runs are tracked by number
 * in runLooks, so runFinished ignores runs from before the last present, and keepWithinBudget lets
 * other photos' pictures go after each present.
 */
#include "iqsessionlist.h"

#include "filmcatalog.h"
#include "iqeditsession.h"
#include "iqimagereadthread.h"
#include "picturereader.h"
#include "readcancellation.h"

IQSessionList::IQSessionList(QObject *parent) : QObject(parent), resultLook(makeDefaultParam())
{
    qRegisterMetaType<IQFilmEngineParam>();
    qRegisterMetaType<IQEditSession *>();
    connect(&engine, &IQEngineController::runFinished, this, &IQSessionList::runFinished);
}

IQSessionList::~IQSessionList()
{
    cancelReads();
    // The threads end promptly once cancelled; none may outlive the list that it reports to.
    for (const Reader &reader : qAsConst(readers)) {
        // Disconnected first, so the thread's signals no longer call into this list while it is
        // destroyed.
        reader.thread->disconnect(this);
        reader.thread->wait();
        delete reader.thread;
    }
    readers.clear();
}

QVector<IQEditSession *> IQSessionList::add(const QStringList &paths)
{
    QStringList known;
    for (const IQEditSession *session : qAsConst(sessions))
        known.append(session->path());
    QVector<IQEditSession *> added;
    for (const QString &path : paths) {
        // known is built before the loop, so a path repeated within paths gets a session each
        // time.
        if (known.contains(path, Qt::CaseInsensitive))
            continue;
        auto *session = new IQEditSession(path, this);
        connect(session, &IQEditSession::lookChanged, this,
                [this, session] { lookChangedOf(session); });
        sessions.append(session);
        added.append(session);
    }
    return added;
}

int IQSessionList::indexOf(const IQEditSession *session) const
{
    return sessions.indexOf(const_cast<IQEditSession *>(session));
}

bool IQSessionList::show(int index)
{
    IQEditSession *session = at(index);
    // at() gives null for an index out of range, and true then means nothing is awaited.
    if (!session)
        return true;
    // Any earlier awaited read is cancelled, and readEnded is emitted for it, even when the new
    // photo is shown at once.
    abandonRead();
    if (session->holdsPicture()) {
        // Presenting the photo already on show again would reset resultLook and start its run
        // anew.
        if (session != shownSession)
            present(session);
        return true;
    }
    startRead(session);
    return false;
}

void IQSessionList::startRead(IQEditSession *session)
{
    // Numbers start at 1, so the 0 of a default Read never matches a real read.
    const quint64 number = ++lastReadNumber;
    awaitedRead = { number, session };
    auto *thread = new IQImageReadThread(session->path());
    const auto cancellation = std::make_shared<ReadCancellation>();
    thread->setCancellation(cancellation);
    thread->setFirstPictureBox(firstPictureBox);
    connect(thread, &IQImageReadThread::firstPictureRead, this,
            [this, number](const FirstPicture &first) {
                if (number == awaitedRead.number && awaitedRead.session)
                    emit firstPictureArrived(awaitedRead.session, first);
            });
    connect(thread, &IQImageReadThread::pictureRead, this,
            [this, number](const PictureReadResult &result) { readArrived(number, result); });
    // Each thread leaves readers only through its finished signal.
    connect(thread, &QThread::finished, this, [this, thread] { readerFinished(thread); });
    readers.append({ number, thread, cancellation });
    thread->start(QThread::InheritPriority);
    // When start could not make the thread, readArrived runs at once, giving the session a null
    // picture and ReadFailed. readEnded is then emitted before show returns false.
    if (!thread->isRunning() && !thread->isFinished()) {
        // No thread could be made (no address space left for its stack): the photo cannot be
        // read now, and says so.
        readers.removeLast();
        delete thread;
        PictureReadResult failed;
        failed.error = QStringLiteral("not enough memory to start reading it");
        readArrived(number, failed);
    }
}

void IQSessionList::readArrived(quint64 number, const PictureReadResult &result)
{
    // A read of a photo no longer wanted, or of a wait abandoned, is never shown.
    if (number != awaitedRead.number || !awaitedRead.session)
        return;
    IQEditSession *session = awaitedRead.session;
    // Cleared before takeRead and present, so awaited() is null while shownChanged and readEnded
    // are emitted.
    awaitedRead = Read();
    session->takeRead(number, result.image, result.metadata, result.error, result.damage);
    present(session);
    emit readEnded(session);
}

void IQSessionList::readerFinished(IQImageReadThread *thread)
{
    for (int i = 0; i < readers.size(); ++i) {
        if (readers.at(i).thread == thread) {
            readers.remove(i);
            break;
        }
    }
    // deleteLater, since this runs from the thread's own finished signal.
    thread->deleteLater();
    if (readers.isEmpty())
        emit readsEnded();
}

void IQSessionList::abandonRead()
{
    IQEditSession *session = awaitedRead.session;
    if (!session)
        return;
    for (const Reader &reader : qAsConst(readers)) {
        // Only the awaited read is cancelled. Its thread stays in readers until it finishes, so
        // isReading stays true until then.
        if (reader.number == awaitedRead.number)
            reader.cancellation->cancel();
    }
    awaitedRead = Read();
    emit readEnded(session);
}

void IQSessionList::cancelReads()
{
    awaitedRead = Read();
    for (const Reader &reader : qAsConst(readers))
        reader.cancellation->cancel();
}

void IQSessionList::present(IQEditSession *session)
{
    shownSession = session;
    // Moved to the end, which marks it as the most recently shown.
    recentlyShown.removeAll(session);
    recentlyShown.append(session);
    // The engine takes the new picture; results of the previous one that are still on their way
    // are dropped by the controller.
    runLooks.clear();
    resultLook = IQEditSession::originalLook();
    engine.setImage(session->picture());
    emit shownChanged(session);
    // Checked again after the emit, since a slot of shownChanged may have presented another photo.
    if (shownSession == session && session->holdsPicture() && !filmLookIsEmpty(session->look()))
        startRun();
    keepWithinBudget();
}

void IQSessionList::lookChangedOf(IQEditSession *session)
{
    if (session == shownSession && session->holdsPicture())
        startRun();
}

void IQSessionList::startRun()
{
    const IQFilmEngineParam look = shownSession->look();
    // The number from startLook keys the look, so a result can be matched to the look that made
    // it.
    runLooks.insert(engine.startLook(look), look);
}

void IQSessionList::runFinished(quint64 run, const IQBGRData *result, int errorCode)
{
    const auto found = runLooks.constFind(run);
    if (found == runLooks.constEnd())
        return;
    const IQFilmEngineParam look = found.value();
    runLooks.erase(found);
    // A failed run leaves the views as they are.
    if (errorCode == 0 && result && shownSession) {
        resultLook = look;
        emit resultReady(shownSession, result, look);
    }
    if (runLooks.isEmpty())
        emit runsSettled();
}

void IQSessionList::keepWithinBudget()
{
    qint64 kept = 0;
    // From the most recently shown back: what no longer fits is let go.
    for (int i = recentlyShown.size() - 1; i >= 0; --i) {
        IQEditSession *session = recentlyShown.at(i);
        if (session == shownSession || !session->holdsPicture())
            continue;
        const qint64 bytes = session->picture().sizeInBytes();
        if (kept + bytes > keptPictureBytes)
            session->releasePicture();
        else
            kept += bytes;
    }
}

QVector<IQEditSession *> IQSessionList::unsavedSessions() const
{
    QVector<IQEditSession *> unsaved;
    for (IQEditSession *session : sessions) {
        if (session->hasUnsavedWork())
            unsaved.append(session);
    }
    return unsaved;
}
