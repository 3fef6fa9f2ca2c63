#ifndef INSTANCEHANDSHAKE_H
#define INSTANCEHANDSHAKE_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

// The bytes that pass between a later start of the application and the running primary, over
// a local socket, and the primary's reading of them. Binding byte for byte between processes:
// all numbers big-endian, written with QDataStream version 17 (the Qt 5.6 serialisation).
//
// Handshake: the body length N (64-bit signed), then the body: the key (a byte array of its
// Latin-1), the connection type (8-bit signed), the sender's instance number (32-bit) and the
// CRC-16 of the body bytes before it (16-bit). After the handshake a start that was given photos
// sends one files message: a length (64-bit signed), then the paths as a QStringList.

enum InstanceConnectionType : qint8 {
    NewInstanceConnection = 1,
    SecondaryConnection = 2,
    MessageConnection = 3,
};

enum InstanceConnectionStage : quint8 {
    HeaderStage = 0,
    BodyStage = 1,
    ConnectedStage = 2,
};

// No real handshake body comes near this: a larger announced length is outside input to refuse,
// not to wait for.
constexpr qint64 MAX_HANDSHAKE_BODY = 64 * 1024;
// Paths of a few thousand photos.
constexpr qint64 MAX_FILES_MESSAGE = 4 * 1024 * 1024;

QByteArray encodeHandshake(const QString &key, qint8 connectionType, quint32 instanceNumber);
QByteArray encodeFilesMessage(const QStringList &paths);

// What the primary knows of one incoming connection.
struct InstanceConnection
{
    qint64 messageLength = 0;
    quint32 instanceId = 0;
    quint8 stage = HeaderStage;
};

// What reading the available bytes of a connection came to.
struct InstanceReading
{
    bool close = false; // malformed or oversized: the connection is to be closed
    bool instanceStarted = false; // a valid handshake of a new start
    QList<QStringList> files; // complete files messages
};

// Reads what `device` has available, as far as it goes, moving the connection through its
// stages; bytes of an unfinished part stay in the device for the next call.
InstanceReading readInstanceConnection(QIODevice &device, InstanceConnection &connection,
                                       const QString &key);

#endif // INSTANCEHANDSHAKE_H
