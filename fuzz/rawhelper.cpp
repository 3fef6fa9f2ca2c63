// What the RAW plug-in takes from its helper process, which a file may have turned against it:
// the helper's replies, the requests the helper reads, and the shared memory a picture comes in
// (any size, any content, any seals). A reply that decodes must survive being encoded again
// unchanged, and a picture that maps must be readable to its last pixel.
//
// Input: one byte choosing what the rest is (a reply, a request, or shared memory: four bytes of
// width and height, one of seals, then the memory's content).

#include "fuzzsupport.h"
#include "rawhelperreply.h"
#include "rawhelperrequest.h"
#include "rawhelperstate.h"

#include <QImage>

#include <cstdlib>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void decodeReply(const QByteArray &bytes)
{
    RawHelperReply reply;
    if (!RawHelperReply::decode(bytes, &reply))
        return;
    RawHelperReply again;
    if (!RawHelperReply::decode(reply.encoded(), &again) || again.failure != reply.failure
        || again.debugLines != reply.debugLines || again.libraryLines != reply.libraryLines
        || again.defaultSize != reply.defaultSize || again.pictureSize != reply.pictureSize
        || again.succeeded != reply.succeeded)
        std::abort();
}

void decodeRequest(const QByteArray &bytes)
{
    RawHelperRequest request;
    if (!RawHelperRequest::decode(bytes, &request))
        return;
    RawHelperRequest again;
    if (!RawHelperRequest::decode(request.encoded(), &again) || again.kind != request.kind
        || again.scaledSize != request.scaledSize)
        std::abort();
}

void mapPicture(FuzzInput &input)
{
    const int width = input.takeByte() | input.takeByte() << 8;
    const int height = input.takeByte() | input.takeByte() << 8;
    const int seals = input.takeByte() & (F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    const QByteArray content = input.rest();
    const int memory = ::memfd_create("fuzz-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (memory < 0)
        return;
    if (::write(memory, content.constData(), size_t(content.size())) == content.size()
        && (seals == 0 || ::fcntl(memory, F_ADD_SEALS, seals) == 0)) {
        const QImage picture = RawHelperState::pictureFromSharedMemory(memory,
                                                                       QSize(width, height));
        volatile QRgb last = 0;
        if (!picture.isNull())
            last = picture.pixel(picture.width() - 1, picture.height() - 1);
        (void)last;
    }
    ::close(memory);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    switch (input.takeByte() % 3) {
    case 0:
        decodeReply(input.rest());
        break;
    case 1:
        decodeRequest(input.rest());
        break;
    default:
        mapPicture(input);
        break;
    }
    return 0;
}
