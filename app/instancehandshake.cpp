#include "instancehandshake.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr int STREAM_VERSION = QDataStream::Qt_5_6; // 17

QDataStream &versioned(QDataStream &stream)
{
    stream.setVersion(STREAM_VERSION);
    return stream;
}

QByteArray withLength(const QByteArray &body)
{
    QByteArray message;
    QDataStream header(&message, QIODevice::WriteOnly);
    versioned(header) << qint64(body.size());
    return message + body;
}

// A 64-bit length from the first eight bytes the device has, without taking them.
bool peekLength(QIODevice &device, qint64 *length)
{
    const QByteArray bytes = device.peek(sizeof(qint64));
    if (bytes.size() < int(sizeof(qint64)))
        return false;
    QDataStream stream(bytes);
    versioned(stream) >> *length;
    return true;
}

// Key, type and instance of a handshake body whose checksum holds, or false.
bool decodeBody(const QByteArray &body, const QString &key, InstanceConnection &connection,
                qint8 *type)
{
    if (body.size() < 2)
        return false;
    QDataStream stream(body);
    versioned(stream);
    QByteArray sentKey;
    quint32 instance = 0;
    quint16 checksum = 0;
    stream >> sentKey >> *type >> instance >> checksum;
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return false;
    const quint16 expected = qChecksum(body.constData(), uint(body.size() - 2));
    if (sentKey != key.toLatin1() || checksum != expected)
        return false;
    connection.instanceId = instance;
    return true;
}

bool readHandshake(QIODevice &device, InstanceConnection &connection, const QString &key,
                   InstanceReading &reading)
{
    if (connection.stage == HeaderStage) {
        if (!peekLength(device, &connection.messageLength))
            return false;
        device.skip(sizeof(qint64));
        connection.stage = BodyStage;
        if (connection.messageLength <= 0 || connection.messageLength > MAX_HANDSHAKE_BODY) {
            reading.close = true;
            return false;
        }
    }
    if (device.bytesAvailable() < connection.messageLength)
        return false;
    const QByteArray body = device.read(connection.messageLength);
    qint8 type = 0;
    if (!decodeBody(body, key, connection, &type)) {
        reading.close = true;
        return false;
    }
    connection.stage = ConnectedStage;
    connection.messageLength = 0;
    reading.instanceStarted = type == NewInstanceConnection;
    return true;
}

// The paths of a files message, as QDataStream writes a QStringList: a 32-bit count, then the
// strings. Qt's own reading reserves room for the count it reads before reading any string, so
// four bytes announcing four billion paths would ask for 32 GB and end the primary; each string
// takes at least its 32-bit length, which bounds a count the message can really hold.
void readPaths(QDataStream &stream, qint64 messageBytes, QStringList *paths)
{
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return;
    if (qint64(count) > (messageBytes - qint64(sizeof count)) / qint64(sizeof(quint32))) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    paths->reserve(int(count));
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString path;
        stream >> path;
        paths->append(path);
    }
}

// One files message if it is complete; false to wait for more.
bool readFilesMessage(QIODevice &device, InstanceConnection &connection, InstanceReading &reading)
{
    if (connection.messageLength == 0) {
        if (!peekLength(device, &connection.messageLength))
            return false;
        if (connection.messageLength <= 0 || connection.messageLength > MAX_FILES_MESSAGE) {
            reading.close = true;
            return false;
        }
        device.skip(sizeof(qint64));
    }
    if (device.bytesAvailable() < connection.messageLength)
        return false;
    const QByteArray message = device.read(connection.messageLength);
    QDataStream stream(message);
    versioned(stream);
    QStringList paths;
    readPaths(stream, message.size(), &paths);
    connection.messageLength = 0;
    if (stream.status() != QDataStream::Ok || !stream.atEnd()) {
        reading.close = true;
        return false;
    }
    reading.files.append(paths);
    return true;
}

} // namespace

QByteArray encodeHandshake(const QString &key, qint8 connectionType, quint32 instanceNumber)
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    versioned(stream) << key.toLatin1() << connectionType << instanceNumber;
    stream << qChecksum(body.constData(), uint(body.size()));
    return withLength(body);
}

QByteArray encodeFilesMessage(const QStringList &paths)
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    versioned(stream) << paths;
    return withLength(body);
}

InstanceReading readInstanceConnection(QIODevice &device, InstanceConnection &connection,
                                       const QString &key)
{
    InstanceReading reading;
    if (connection.stage != ConnectedStage && !readHandshake(device, connection, key, reading))
        return reading;
    while (!reading.close && readFilesMessage(device, connection, reading)) { }
    return reading;
}
