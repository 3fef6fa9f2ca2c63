#ifndef RAWHELPERSTATE_H
#define RAWHELPERSTATE_H

#include "rawdecoding.h"

#include <QImage>

class RawHelperProcess;
struct RawHelperReply;
struct RawHelperRequest;

// LibRaw in a helper process: a file that makes LibRaw crash, abort, run away or exhaust its
// memory ends that helper alone, and its read fails with the reason ("LibRaw stopped on this
// file: ..."). The helper gets the file's descriptor (a copy in shared memory for a device that
// is no file) and hands the picture back in shared memory.
class RawHelperState : public RawDecoding
{
public:
    RawHelperState();
    ~RawHelperState() override;
    RawHelperState(const RawHelperState &) = delete;
    RawHelperState &operator=(const RawHelperState &) = delete;

    bool load(QIODevice *device) override;
    bool read(QImage *image) override;

    // The picture of the given size in the shared memory a helper handed back, mapped without a
    // copy; null unless the memory holds the whole picture and is sealed against shrinking and
    // writing (a helper gone wrong could otherwise fault this process or change the pixels).
    static QImage pictureFromSharedMemory(int descriptor, const QSize &size);

private:
    bool takeDescriptor(QIODevice *device);
    bool exchange(const RawHelperRequest &request, RawHelperReply *reply, int *pictureDescriptor);
    void release();

    // Ours, a duplicate of the device's or a copy of its content.
    int descriptor = -1;
    bool opened = false;
    // The helper that last served this file, which may still hold it opened.
    const RawHelperProcess *lastHelper = nullptr;
};

#endif // RAWHELPERSTATE_H
