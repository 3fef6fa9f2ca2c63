#ifndef RAWDECODING_H
#define RAWDECODING_H

#include <QIODevice>
#include <QSize>
#include <QString>

class QImage;

// The opened RAW file of one image handler, whichever road its decoding takes: LibRaw in this
// process (RawDecodeState) or in a helper process of its own (RawHelperState). Not shared
// between threads; each handler has its own.
class RawDecoding
{
public:
    virtual ~RawDecoding() = default;

    // Opens the device's content with LibRaw, once: later calls only rewind the device. Fails
    // for a missing or sequential device, a file over the size cap, content LibRaw cannot
    // open, a picture over the pixel budget and a cancelled read. A failed load seeks the device
    // back.
    virtual bool load(QIODevice *device) = 0;
    // load(), then the device goes back to where it was: detection must not move it.
    bool probe(QIODevice *device)
    {
        if (!device || device->isSequential())
            return false;
        const qint64 position = device->pos();
        const bool loaded = load(device);
        device->seek(position);
        return loaded;
    }

    // Decodes the loaded file at scaledSize if one is set, else at defaultSize. False
    // when LibRaw fails at any step, reports damaged or missing data, or hands back a picture
    // that is missing or too short; and, with the failure "cancelled", when the calling thread's
    // read cancellation (ReadCancellationScope) is cancelled before or while it works, which
    // also stops LibRaw. A cancelled read leaves the state unloaded.
    virtual bool read(QImage *image) = 0;

    // Why the last load() or read() failed, in LibRaw's words where it gave some.
    QString failure() const { return lastFailure; }

    // The picture's full size as displayed (turned for an upright shot); (-1, -1) until a load
    // succeeds.
    QSize defaultSize { -1, -1 };
    // The size a reader asked for through the ScaledSize option; invalid for the full size.
    QSize scaledSize { -1, -1 };

protected:
    bool fail(const QString &reason)
    {
        lastFailure = reason;
        return false;
    }

private:
    QString lastFailure;
};

#endif // RAWDECODING_H
