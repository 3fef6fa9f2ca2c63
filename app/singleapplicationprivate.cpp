/*
 * Keeps one primary per key across processes. start derives a key, then, under the lock of a
 * shared-memory block named by it, either records this process as primary and opens a local
 * server, or connects to the recorded primary and sends a handshake with any photos named on the
 * command line. A block whose checksum stays wrong for five seconds, or whose primary is gone or
 * does not answer, is reset and taken over. On the primary each incoming socket keeps its reading
 * state in connections, and what readInstanceConnection yields is emitted on the owner from the
 * event loop.
 */
#include "singleapplicationprivate.h"

#include "singleapplication.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSharedMemory>
#include <QThread>
#include <QTimer>
#include <QtDebug>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

// Hashed first into every key; the static_assert pins its length, and changing these bytes changes
// the key every copy uses.
constexpr char KEY_PREFIX[] = "Tintreel-Instance"; // 17 bytes
static_assert(sizeof(KEY_PREFIX) - 1 == 17, "the key's prefix is part of every instance's key");
// How long a block with a wrong checksum is waited on before it is treated as the leftover of a
// failed primary and reset.
constexpr qint64 INCONSISTENT_BLOCK_MS = 5000;
// A connection that has not completed its handshake by then is dropped.
constexpr int HANDSHAKE_DEADLINE_MS = 5000;

qint64 currentProcessId()
{
    return QCoreApplication::applicationPid();
}

} // namespace

SingleApplicationPrivate::SingleApplicationPrivate(SingleApplication *owner)
    : QObject(nullptr), owner(owner)
{
}

// On a start that handed over, socket holds its connection to the primary. On a primary,
// releasePrimary clears the record. Deleting memory detaches from the block.
SingleApplicationPrivate::~SingleApplicationPrivate()
{
    if (socket) {
        socket->close();
        delete socket;
    }
    releasePrimary();
    delete memory;
}

// Does nothing unless this process is primary and has a block, so a second call returns at once.
// The record is cleared only if it still names this process, since another start may already have
// replaced it.
void SingleApplicationPrivate::releasePrimary()
{
    if (!primary || !memory)
        return;
    primary = false;
    // The server goes first: a start that finds nobody listening takes over.
    delete server;
    server = nullptr;
    memory->lock();
    InstancesInfo *info = block();
    if (info->primaryProcessId == currentProcessId()) {
        info->hasPrimary = 0;
        info->primaryProcessId = -1;
        info->primaryUserName[0] = '\0';
        updateChecksum();
    }
    memory->unlock();
}

// Uses the effective user's name on Unix. Elsewhere, or when that user has no name, it uses the
// USERNAME environment variable, which may be empty.
QString SingleApplicationPrivate::currentUserName()
{
#ifdef Q_OS_UNIX
    if (const passwd *entry = getpwuid(geteuid())) {
        if (entry->pw_name && entry->pw_name[0])
            return QString::fromLocal8Bit(entry->pw_name);
    }
#endif
    return qEnvironmentVariable("USERNAME");
}

// Hashes the prefix, application and organisation names, domain, version and lower-cased
// executable path, then the user name when userScope is set. Two installations, versions or users
// therefore get different keys. The 32-byte hash becomes 44 Base64 characters, with '/' swapped
// for '_', since a local server name containing '/' is taken as a path.
QString SingleApplicationPrivate::deriveKey(const QString &userName, bool userScope)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(KEY_PREFIX, int(sizeof(KEY_PREFIX) - 1));
    hash.addData(QCoreApplication::applicationName().toUtf8());
    hash.addData(QCoreApplication::organizationName().toUtf8());
    hash.addData(QCoreApplication::organizationDomain().toUtf8());
    hash.addData(QCoreApplication::applicationVersion().toUtf8());
    hash.addData(QCoreApplication::applicationFilePath().toLower().toUtf8());
    if (userScope)
        hash.addData(userName.toUtf8());
    return QString::fromLatin1(hash.result().toBase64().replace('/', '_'));
}

// Keeps only arguments that do not begin with '-' and that name an existing file, made absolute;
// an option such as -x, or a folder, is dropped.
QStringList SingleApplicationPrivate::filesOnCommandLine() const
{
    // Relative paths mean this start's folder, which the primary does not know.
    QStringList files;
    const QStringList arguments = owner->arguments().mid(1);
    for (const QString &argument : arguments) {
        const QFileInfo file(argument);
        if (!argument.startsWith(QLatin1Char('-')) && file.isFile())
            files.append(file.absoluteFilePath());
    }
    return files;
}

// Sleeps 8 to 17 ms: r times 10 over 2^32 scales the random 32-bit value to 0 through 9. For
// example, r = 2^31 gives 8 + 5 = 13 ms.
void SingleApplicationPrivate::randomPause()
{
    const quint32 r = QRandomGenerator::global()->generate();
    QThread::msleep(8 + quint64(r) * 10 / (quint64(1) << 32));
}

// The block's bytes seen as InstancesInfo; usable only after create or attach, and read or written
// under the lock.
InstancesInfo *SingleApplicationPrivate::block() const
{
    return static_cast<InstancesInfo *>(memory->data());
}

// Recomputed after each change to the record, over every byte before the checksum field. A process
// that ended mid-change leaves a mismatch that blockConsistent detects.
void SingleApplicationPrivate::updateChecksum()
{
    InstancesInfo *info = block();
    info->checksum = qChecksum(reinterpret_cast<const char *>(info),
                               offsetof(InstancesInfo, checksum));
}

bool SingleApplicationPrivate::blockConsistent() const
{
    const InstancesInfo *info = block();
    return info->checksum
        == qChecksum(reinterpret_cast<const char *>(info), offsetof(InstancesInfo, checksum));
}

// An empty record: no primary, no secondaries, process id -1 (which recordedPrimaryGone treats as
// gone), an empty user name, and a fresh checksum.
void SingleApplicationPrivate::resetBlock()
{
    InstancesInfo *info = block();
    info->hasPrimary = 0;
    info->secondaryCount = 0;
    info->primaryProcessId = -1;
    info->primaryUserName[0] = '\0';
    updateChecksum();
}

bool SingleApplicationPrivate::recordedPrimaryGone() const
{
    // A killed primary leaves the block behind on Unix: a process that no longer exists cannot
    // be handed over to.
    const qint64 pid = block()->primaryProcessId;
    // An id of zero or less, as after resetBlock, names no process.
    if (pid <= 0)
        return true;
#ifdef Q_OS_UNIX
    // Signal 0 only checks that the process exists. Only ESRCH counts as gone, so a process that
    // exists but may not be signalled is taken as alive. On other systems a recorded process is
    // never judged gone here.
    return ::kill(pid_t(pid), 0) == -1 && errno == ESRCH;
#else
    return false;
#endif
}

// Called from start with the lock held. At most 127 bytes of the user name are copied into a field
// that is zeroed first.
void SingleApplicationPrivate::becomePrimary()
{
    InstancesInfo *info = block();
    info->hasPrimary = 1;
    info->primaryProcessId = currentProcessId();
    const QByteArray user = currentUserName().toUtf8().left(127);
    memset(info->primaryUserName, 0, sizeof info->primaryUserName);
    memcpy(info->primaryUserName, user.constData(), size_t(user.size()));
    updateChecksum();
    instanceNumber = 0;
    primary = true;

    // Removes a server name a former primary may have left, so that listen does not fail on it;
    // UserAccessOption lets only this user connect. A failed listen is only logged, and this
    // process stays primary.
    QLocalServer::removeServer(key);
    server = new QLocalServer;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(key))
        qWarning() << "SingleApplication: cannot listen for later starts:" << server->errorString();
    connect(server, &QLocalServer::newConnection, this,
            &SingleApplicationPrivate::slotConnectionEstablished);
}

// Logs the message and the block's error and sets exit status 1; start then returns false, and the
// constructor ends the process.
void SingleApplicationPrivate::abort(const QString &what, int *exitStatus)
{
    qCritical().noquote() << what;
    qCritical().noquote() << QStringLiteral("SingleApplication: %1 %2")
                                 .arg(int(memory->error()))
                                 .arg(memory->errorString());
    *exitStatus = 1;
}

// Returns true when this process goes on as the primary. It returns false, with exitStatus set,
// when the process is to end: 0 after a hand-over, 1 when the block cannot be created, attached or
// locked.
bool SingleApplicationPrivate::start(bool allowSecondary, int guardOptions, int timeout,
                                     int *exitStatus)
{
    options = guardOptions;
    key = deriveKey(currentUserName(), options & SingleApplication::UserScope);
    randomPause();

    memory = new QSharedMemory(key);
    // The start that creates the block fills it with an empty record; a block that already exists
    // is attached to as it is.
    if (memory->create(int(sizeof(InstancesInfo)))) {
        if (!memory->lock()) {
            abort(QStringLiteral("SingleApplication: Unable to lock memory block after create."),
                  exitStatus);
            return false;
        }
        resetBlock();
    } else if (memory->error() == QSharedMemory::AlreadyExists) {
        if (!memory->attach()) {
            abort(QStringLiteral("SingleApplication: Unable to attach to shared memory block."),
                  exitStatus);
            return false;
        }
        if (!memory->lock()) {
            abort(QStringLiteral("SingleApplication: Unable to lock memory block after attach."),
                  exitStatus);
            return false;
        }
    } else {
        abort(QStringLiteral("SingleApplication: Unable to create block."), exitStatus);
        return false;
    }

    QElapsedTimer waited;
    waited.start();
    // Between checks the lock is released, so a process still part-way through a write can finish
    // it. After 5 s the block is reset.
    while (!blockConsistent()) {
        if (waited.elapsed() > INCONSISTENT_BLOCK_MS) {
            qWarning("SingleApplication: Shared memory block has been in an inconsistent state "
                     "from more than 5s. Assuming primary instance failure.");
            resetBlock();
            break;
        }
        if (!memory->unlock()) {
            qDebug("SingleApplication: Unable to unlock memory for random wait.");
            qDebug() << memory->errorString();
        }
        randomPause();
        if (!memory->lock()) {
            abort(QStringLiteral("SingleApplication: Unable to lock memory after random wait."),
                  exitStatus);
            return false;
        }
    }

    // At most two rounds. When a hand-over finds no server, the record is reset and the second
    // round becomes primary. If another start took over meanwhile, the second round hands over to
    // that one instead.
    for (int attempt = 0; attempt < 2; ++attempt) {
        InstancesInfo *info = block();
        if (info->hasPrimary && recordedPrimaryGone()) {
            qWarning("SingleApplication: the recorded primary (process %lld) is gone; this start "
                     "takes its place.",
                     qlonglong(info->primaryProcessId));
            resetBlock();
        }
        // With allowSecondary every start takes this branch, and its own record replaces the last
        // one.
        if (!block()->hasPrimary || allowSecondary) {
            becomePrimary();
            if (!memory->unlock()) {
                qDebug("SingleApplication: Unable to unlock memory after primary start.");
                qDebug() << memory->errorString();
            }
            return true;
        }
        // The recorded id is kept, so that after a failed connect it can show whether another
        // start took over meanwhile.
        const qint64 recorded = block()->primaryProcessId;
        // The lock is let go before connecting, so other starts are not blocked during a wait of
        // up to timeout ms.
        if (!memory->unlock()) {
            qDebug("SingleApplication: Unable to unlock memory at end of execution.");
            qDebug() << memory->errorString();
        }
        if (connectToPrimary(timeout, NewInstanceConnection, filesOnCommandLine()))
            break;
        // Nobody listens where the block says a primary does (its process ended without
        // clearing the block, or its number now belongs to another program): unless another
        // start has taken over meanwhile, this one does.
        if (socket && socket->state() == QLocalSocket::ConnectedState)
            break; // connected but slow to take the handshake: a live primary
        // A failed relock ends this start with status 0, as a hand-over would.
        if (!memory->lock())
            break;
        if (block()->primaryProcessId == recorded) {
            qWarning("SingleApplication: the recorded primary does not answer; this start takes "
                     "its place.");
            resetBlock();
        }
    }
    *exitStatus = 0;
    return false;
}

// Connects within timeout ms in all, then sends the handshake and, when there are photos, a files
// message, in one write. A socket already connected from the first round returns true at once.
bool SingleApplicationPrivate::connectToPrimary(int timeout, qint8 connectionType,
                                                const QStringList &files)
{
    QElapsedTimer elapsed;
    elapsed.start();
    if (!socket)
        socket = new QLocalSocket;
    if (socket->state() == QLocalSocket::ConnectedState)
        return true;

    for (;;) {
        randomPause();
        if (socket->state() != QLocalSocket::ConnectingState)
            socket->connectToServer(key, QIODevice::ReadWrite);
        if (socket->state() == QLocalSocket::ConnectingState)
            socket->waitForConnected(int(qMax<qint64>(0, timeout - elapsed.elapsed())));
        if (socket->state() == QLocalSocket::ConnectedState)
            break;
        // A server that is not there will not appear by waiting.
        if (socket->error() == QLocalSocket::ServerNotFoundError
            || socket->error() == QLocalSocket::ConnectionRefusedError)
            return false;
        if (elapsed.elapsed() >= timeout)
            return false;
    }

    QByteArray bytes = encodeHandshake(key, connectionType, instanceNumber);
    if (!files.isEmpty())
        bytes += encodeFilesMessage(files);
    socket->write(bytes);
    // True only if every byte was written within the remaining time; the flush then pushes out
    // anything still buffered.
    const bool written = socket->waitForBytesWritten(
        int(qMax<qint64>(0, timeout - elapsed.elapsed())));
    socket->flush();
    return written;
}

// Sets up an accepted socket. Its stage state goes into connections, and it is read on readyRead
// and on close. It is deleted after it disconnects, removed from the map when destroyed, and given
// a 5 s deadline.
void SingleApplicationPrivate::slotConnectionEstablished()
{
    QLocalSocket *nextConnection = server->nextPendingConnection();
    if (!nextConnection)
        return;
    connections.insert(nextConnection, InstanceConnection());
    connect(nextConnection, &QLocalSocket::aboutToClose, this, [nextConnection, this] {
        slotClientConnectionClosed(nextConnection, connections[nextConnection].instanceId);
    });
    connect(nextConnection, &QLocalSocket::disconnected, nextConnection,
            &QLocalSocket::deleteLater);
    connect(nextConnection, &QLocalSocket::destroyed, this,
            [nextConnection, this] { connections.remove(nextConnection); });
    connect(nextConnection, &QLocalSocket::readyRead, this,
            [nextConnection, this] { readStages(nextConnection); });
    // Outside input: a peer that never completes its handshake does not hold a connection.
    QTimer::singleShot(HANDSHAKE_DEADLINE_MS, nextConnection, [nextConnection, this] {
        // The socket is the timer's context, so the timer is dropped if the socket is deleted
        // first; a connection past its handshake stays open.
        if (connections.value(nextConnection).stage != ConnectedStage)
            nextConnection->abort();
    });
    // Bytes that arrived before readyRead was connected are read now, instead of waiting for more
    // to come.
    if (nextConnection->bytesAvailable() > 0)
        readStages(nextConnection);
}

// connections[connection] is passed by reference, so the stage and the pending length carry over
// to the next readyRead.
void SingleApplicationPrivate::readStages(QLocalSocket *connection)
{
    const InstanceReading reading = readInstanceConnection(*connection, connections[connection],
                                                           key);
    if (reading.close)
        connection->abort();
    // Reported from the event loop, not from inside the socket's signal: a receiver that reads
    // the photos runs a modal loop, in which this connection ends and goes.
    SingleApplication *application = owner;
    if (reading.instanceStarted)
        QTimer::singleShot(0, application, [application] { emit application->instanceStarted(); });
    for (const QStringList &paths : reading.files)
        QTimer::singleShot(0, application,
                           [application, paths] { emit application->filesHandedOver(paths); });
}

// The instance id is not used; the connection's stored state is enough.
void SingleApplicationPrivate::slotDataAvailable(QLocalSocket *connection, quint32)
{
    readStages(connection);
}

// On close, any bytes still buffered are read once more, so a files message that arrived with the
// close is not lost.
void SingleApplicationPrivate::slotClientConnectionClosed(QLocalSocket *connection,
                                                          quint32 instanceId)
{
    if (connection->bytesAvailable() > 0)
        slotDataAvailable(connection, instanceId);
}
