#ifndef RAWDECODESTATE_H
#define RAWDECODESTATE_H

#include "rawdecoding.h"

#include <QByteArray>

#include <functional>
#include <memory>

class QIODevice;
class QImage;
class RawProcessor;
class LibRaw_buffer_datastream;

// LibRaw in this process, on a private copy of the whole device. The helper process decodes
// with it, and so do the tests and the benchmarks that look inside LibRaw's stages.
class RawDecodeState : public RawDecoding
{
public:
    RawDecodeState();
    ~RawDecodeState() override;
    RawDecodeState(const RawDecodeState &) = delete;
    RawDecodeState &operator=(const RawDecodeState &) = delete;

    bool load(QIODevice *device) override;
    bool read(QImage *image) override;

    // load() of a file already in memory: the helper has it from a descriptor.
    bool loadBytes(QByteArray bytes);

    // Where a developed picture is made: an RGB32 picture of the size asked for, or a null one
    // when there is no memory for it. The helper makes it in the shared memory it hands back,
    // which spares a copy of every developed picture.
    using PictureAllocator = std::function<QImage(const QSize &)>;
    void setPictureAllocator(PictureAllocator allocator) { allocatePicture = std::move(allocator); }

    // LibRaw's report of data it could not decode: -1 for an early end of the file, else the
    // offset of the damage. Called from inside LibRaw's decoding.
    void noteDataError(int offset);

private:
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
    std::unique_ptr<RawProcessor> raw;
    std::unique_ptr<LibRaw_buffer_datastream> stream;
    QByteArray fileBytes;
    PictureAllocator allocatePicture;
    bool dataError = false;
    int dataErrorOffset = 0;
};

#endif // RAWDECODESTATE_H
