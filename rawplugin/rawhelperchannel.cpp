/*
 * Carries helper messages over the socket with sendmsg and recvmsg, with at most one descriptor as
 * SCM_RIGHTS ancillary data, and maps a shared picture as an RGB32 QImage. receiveHelperMessage
 * runs every arrival through takeDescriptor, so extra descriptors are closed rather than kept
 * open. mapSharedPicture gives the mapping to the QImage, whose cleanup function unmaps it when
 * the last copy goes.
 */
#include "rawhelperchannel.h"

#include <cerrno>
#include <cstring>

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Room for one descriptor; a message that brings more is refused.
union ControlBuffer {
    // CMSG_SPACE counts the header, one int and padding; the cmsghdr member aligns the buffer for
    // CMSG_FIRSTHDR.
    char bytes[CMSG_SPACE(sizeof(int))];
    cmsghdr alignment;
};

// Closes every descriptor a message brought; gives the single one back when that is all it
// brought.
int takeDescriptor(msghdr *header)
{
    int kept = -1;
    int count = 0;
    for (cmsghdr *control = CMSG_FIRSTHDR(header); control;
         control = CMSG_NXTHDR(header, control)) {
        if (control->cmsg_level != SOL_SOCKET || control->cmsg_type != SCM_RIGHTS)
            continue;
        // The descriptors follow the header: cmsg_len minus CMSG_LEN(0) bytes of ints.
        const size_t bytes = control->cmsg_len - CMSG_LEN(0);
        for (size_t offset = 0; offset + sizeof(int) <= bytes; offset += sizeof(int)) {
            int descriptor;
            std::memcpy(&descriptor, CMSG_DATA(control) + offset, sizeof descriptor);
            if (count++ == 0)
                kept = descriptor;
            else
                ::close(descriptor);
        }
    }
    if (count > 1 && kept >= 0) {
        ::close(kept);
        kept = -1;
    }
    // -2 marks more than one descriptor, all closed by now: of three, the second and third close
    // in the loop and the first just above.
    return count > 1 ? -2 : kept;
}

struct Mapping
{
    void *address;
    size_t bytes;
};

void unmap(void *mapping)
{
    // Called by QImage when its last copy goes; the Mapping holds what munmap needs.
    auto *owned = static_cast<Mapping *>(mapping);
    ::munmap(owned->address, owned->bytes);
    delete owned;
}

} // namespace

QImage mapSharedPicture(int descriptor, const QSize &size, bool writable)
{
    if (size.isEmpty())
        return QImage();
    // Rows are packed at four bytes a pixel: 6000 x 4000 maps 96,000,000 bytes.
    const size_t rowBytes = size_t(size.width()) * 4;
    const size_t bytes = rowBytes * size_t(size.height());
    // MAP_PRIVATE gives copy-on-write pages, a writable mapping that memory sealed against writing
    // still permits.
    void *address = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                           writable ? MAP_SHARED : MAP_PRIVATE, descriptor, 0);
    if (address == MAP_FAILED)
        return QImage();
    return QImage(static_cast<uchar *>(address), size.width(), size.height(), int(rowBytes),
                  QImage::Format_RGB32, &unmap, new Mapping { address, bytes });
}

bool sendHelperMessage(int socket, const QByteArray &message, int descriptor)
{
    iovec part { const_cast<char *>(message.constData()), size_t(message.size()) };
    msghdr header {};
    header.msg_iov = &part;
    header.msg_iovlen = 1;
    ControlBuffer control {};
    if (descriptor >= 0) {
        header.msg_control = control.bytes;
        header.msg_controllen = sizeof control.bytes;
        cmsghdr *first = CMSG_FIRSTHDR(&header);
        first->cmsg_level = SOL_SOCKET;
        first->cmsg_type = SCM_RIGHTS;
        first->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(first), &descriptor, sizeof descriptor);
    }
    ssize_t sent;
    do {
        // MSG_NOSIGNAL turns a gone peer into a failed send instead of SIGPIPE.
        sent = ::sendmsg(socket, &header, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    // A sequenced packet goes whole or not at all, so any other count is a failure.
    return sent == message.size();
}

bool receiveHelperMessage(int socket, int capacity, QByteArray *message, int *descriptor)
{
    *descriptor = -1;
    message->resize(capacity);
    iovec part { message->data(), size_t(capacity) };
    msghdr header {};
    header.msg_iov = &part;
    header.msg_iovlen = 1;
    ControlBuffer control {};
    header.msg_control = control.bytes;
    header.msg_controllen = sizeof control.bytes;
    ssize_t received;
    do {
        received = ::recvmsg(socket, &header, MSG_CMSG_CLOEXEC);
    } while (received < 0 && errno == EINTR);
    if (received <= 0) {
        message->clear();
        return false;
    }
    const int taken = takeDescriptor(&header);
    // MSG_TRUNC means the message exceeded capacity, MSG_CTRUNC that the control data overflowed
    // ControlBuffer.
    const bool whole = (header.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) == 0 && taken != -2;
    if (!whole) {
        if (taken >= 0)
            ::close(taken);
        message->clear();
        return false;
    }
    message->resize(int(received));
    *descriptor = taken;
    return true;
}
