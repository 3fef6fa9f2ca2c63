#ifndef SINGLEAPPLICATIONPRIVATE_H
#define SINGLEAPPLICATIONPRIVATE_H

#include "instancehandshake.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;
class QSharedMemory;
class SingleApplication;

// The shared-memory block of the guard, 152 bytes as the processor stores them. Binding byte for
// byte between processes.
struct InstancesInfo
{
    quint8 hasPrimary;
    quint8 padding1[3];
    quint32 secondaryCount;
    qint64 primaryProcessId;
    char primaryUserName[128];
    quint16 checksum; // CRC-16 of the bytes before it
    quint8 padding2[6];
};
static_assert(sizeof(InstancesInfo) == 152, "the block's layout is shared with other processes");

// The state of the single-instance guard: the block, the primary's server and its connections,
// and a later start's socket to the primary.
class SingleApplicationPrivate : public QObject
{
    Q_OBJECT

public:
    explicit SingleApplicationPrivate(SingleApplication *owner);
    ~SingleApplicationPrivate() override;

    // The name of the block and of the server: a SHA-256 over a fixed prefix, the application's
    // identity, its version, the executable's path in lower case and, with UserScope, the user.
    static QString deriveKey(const QString &userName, bool userScope);
    // The effective user's name (the password database on Unix), or USERNAME.
    static QString currentUserName();

    // Runs the guard. True for the primary; false when this start has handed over (or failed:
    // `exitStatus` says which).
    bool start(bool allowSecondary, int options, int timeout, int *exitStatus);

    // A later start's hand-over: the handshake of `connectionType`, then the files, if any.
    bool connectToPrimary(int timeout, qint8 connectionType, const QStringList &files);

    // The primary stops listening and clears its record in the block (unless a later primary
    // has recorded itself there meanwhile).
    void releasePrimary();

public slots:
    void slotConnectionEstablished();
    void slotDataAvailable(QLocalSocket *socket, quint32 instanceId);
    void slotClientConnectionClosed(QLocalSocket *socket, quint32 instanceId);

private:
    InstancesInfo *block() const;
    void resetBlock();
    void updateChecksum();
    bool blockConsistent() const;
    bool recordedPrimaryGone() const;
    void becomePrimary();
    void abort(const QString &what, int *exitStatus);
    void readStages(QLocalSocket *socket);
    QStringList filesOnCommandLine() const;
    static void randomPause();

    SingleApplication *owner;
    QSharedMemory *memory = nullptr;
    QLocalSocket *socket = nullptr;
    QLocalServer *server = nullptr;
    quint32 instanceNumber = 0;
    QString key;
    int options = 0;
    QMap<QLocalSocket *, InstanceConnection> connections;
    bool primary = false;
};

#endif // SINGLEAPPLICATIONPRIVATE_H
