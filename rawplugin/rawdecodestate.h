#ifndef RAWDECODESTATE_H
#define RAWDECODESTATE_H

#include <QByteArray>
#include <QSize>
#include <QString>

#include <memory>

class QIODevice;
class QImage;
class LibRaw;
class LibRaw_buffer_datastream;

// The opened RAW file of one handler: LibRaw works on a private copy of the whole device.
// Not shared between threads; each handler has its own.
class RawDecodeState
{
public:
    RawDecodeState();
    ~RawDecodeState();
    RawDecodeState(const RawDecodeState &) = delete;
    RawDecodeState &operator=(const RawDecodeState &) = delete;

    // Opens the device's content with LibRaw, once: later calls only rewind the device. Fails
    // for a missing or sequential device, a file over the size cap, content LibRaw cannot
    // open, a picture over the pixel budget and a cancelled read. A failed load seeks the device
    // back.
    bool load(QIODevice *device);
    // load(), then the device goes back to where it was: detection must not move it.
    bool probe(QIODevice *device);

    // Decodes the loaded file at scaledSize if one is set, else at defaultSize. False
    // when LibRaw fails at any step, reports damaged or missing data, or hands back a picture
    // that is missing or too short; and, with the failure "cancelled", when the calling thread's
    // read cancellation (ReadCancellationScope) is cancelled before or while it works, which
    // also stops LibRaw. A cancelled read leaves the state unloaded.
    bool read(QImage *image);

    // Why the last load() or read() failed, in LibRaw's words where it gave some.
    QString failure() const { return lastFailure; }

    // The picture's full size as displayed (turned for an upright shot); (-1, -1) until a load
    // succeeds.
    QSize defaultSize { -1, -1 };
    // The size a reader asked for through the ScaledSize option; invalid for the full size.
    QSize scaledSize { -1, -1 };

    // LibRaw's report of data it could not decode: -1 for an early end of the file, else the
    // offset of the damage. Called from inside LibRaw's decoding.
    void noteDataError(int offset);

private:
    bool fail(const QString &reason);
    bool failCancelled();
    bool readDevice(QIODevice *device);
    bool openWithLibRaw();
    void release();
    bool usesPreview(const QSize &finalSize) const;
    bool developsAtHalfSize(const QSize &finalSize) const;
    QImage pictureAt(const QSize &finalSize);
    QImage decodePreview();
    QImage developRaw(bool halfSize);
    bool unpackedDataComplete();
    QString dataErrorReason() const;

    // release() frees them in this order: the processor reads from the stream, which reads
    // from fileBytes.
    std::unique_ptr<LibRaw> raw;
    std::unique_ptr<LibRaw_buffer_datastream> stream;
    QByteArray fileBytes;
    QString lastFailure;
    bool dataError = false;
    int dataErrorOffset = 0;
};

#endif // RAWDECODESTATE_H
