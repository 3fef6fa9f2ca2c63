// The primary's reading of an incoming connection: handshake, then files messages, with the
// bytes arriving in chunks of the input's choosing, as a socket may deliver them.
//
// Input: one byte that seeds the chunk sizes, then the bytes the peer sends.

#include "fuzzsupport.h"
#include "instancehandshake.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    unsigned chunkSeed = input.takeByte();
    const QByteArray sent = input.rest();
    const QString key = QStringLiteral("fuzzkey");

    QByteArray arrived;
    QBuffer device(&arrived);
    device.open(QIODevice::ReadOnly);
    InstanceConnection connection;
    int delivered = 0;
    while (delivered < sent.size()) {
        chunkSeed = chunkSeed * 1103515245u + 12345u;
        const int chunk = 1 + int((chunkSeed >> 16) % 97);
        arrived.append(sent.mid(delivered, chunk));
        delivered += chunk;
        const InstanceReading reading = readInstanceConnection(device, connection, key);
        if (reading.close)
            break;
    }
    return 0;
}
