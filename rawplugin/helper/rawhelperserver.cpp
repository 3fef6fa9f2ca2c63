#include "rawhelperserver.h"

#include "imagebudget.h"
#include "rawdecodestate.h"
#include "rawhelperchannel.h"
#include "rawhelperreply.h"
#include "rawhelperrequest.h"
#include "rawhelpersandbox.h"

#include <QImage>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room for a request, with some to spare: a larger message is refused as it comes.
constexpr int MOST_REQUEST_BYTES = 64;

// The reply being made collects what the decoding says at debug level.
std::mutex collectingMutex;
RawHelperReply *collecting = nullptr;

void collectMessage(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard<std::mutex> lock(collectingMutex);
    if (!collecting)
        return;
    const bool fromLibraries = context.category && std::strcmp(context.category, "default") != 0;
    (fromLibraries ? collecting->libraryLines : collecting->debugLines).append(text);
}

class Collecting
{
public:
    explicit Collecting(RawHelperReply *reply)
    {
        const std::lock_guard<std::mutex> lock(collectingMutex);
        collecting = reply;
    }
    ~Collecting()
    {
        const std::lock_guard<std::mutex> lock(collectingMutex);
        collecting = nullptr;
    }
    Collecting(const Collecting &) = delete;
    Collecting &operator=(const Collecting &) = delete;
};

// Shared memory the plug-in maps without a copy. A development is made in it directly
// (allocate()); any other picture is copied in (copyOf()). Sealed before it is handed over, so
// that this process can change it no more.
class SharedPicture
{
public:
    SharedPicture() = default;
    ~SharedPicture()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    SharedPicture(const SharedPicture &) = delete;
    SharedPicture &operator=(const SharedPicture &) = delete;

    QImage allocate(const QSize &size)
    {
        release();
        const off_t bytes = off_t(size.width()) * size.height() * 4;
        descriptor = ::memfd_create("tintreel-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        if (descriptor < 0 || bytes <= 0 || ::ftruncate(descriptor, bytes) != 0)
            return QImage();
        QImage picture = mapSharedPicture(descriptor, size, true);
        address = picture.constBits();
        return picture;
    }

    // The sealed descriptor for the picture, which is let go of: the mapping must be gone
    // before the memory can be sealed against writing. -1 when there is no memory for it.
    int handOver(QImage *picture)
    {
        const bool madeHere = address && picture->constBits() == address;
        if (!madeHere) {
            QImage made = allocate(picture->size());
            if (made.isNull())
                return -1;
            const QImage rgb = picture->format() == QImage::Format_RGB32
                ? *picture
                : picture->convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < rgb.height(); ++y)
                std::memcpy(made.scanLine(y), rgb.constScanLine(y), size_t(rgb.width()) * 4);
        }
        *picture = QImage();
        address = nullptr;
        if (::fcntl(descriptor, F_ADD_SEALS, SHARED_PICTURE_SEALS) != 0)
            return -1;
        return std::exchange(descriptor, -1);
    }

private:
    void release()
    {
        if (descriptor >= 0)
            ::close(descriptor);
        descriptor = -1;
        address = nullptr;
    }

    int descriptor = -1;
    const void *address = nullptr;
};

} // namespace

bool RawHelperServer::FileIdentity::operator==(const FileIdentity &other) const
{
    return device == other.device && inode == other.inode && size == other.size
        && modified == other.modified;
}

RawHelperServer::RawHelperServer(int socket) : socket(socket)
{
    qInstallMessageHandler(collectMessage);
}

RawHelperServer::~RawHelperServer() = default;

int RawHelperServer::run()
{
    for (;;) {
        QByteArray message;
        int file = -1;
        if (!receiveHelperMessage(socket, MOST_REQUEST_BYTES, &message, &file))
            return errno == 0 || errno == ECONNRESET ? 0 : 1;
        RawHelperRequest request;
        RawHelperReply reply;
        int picture = -1;
        if (file < 0 || !RawHelperRequest::decode(message, &request))
            reply.failure = QStringLiteral("its helper process got a request it cannot read");
        else
            reply = serve(request, file, &picture);
        if (file >= 0)
            ::close(file);
        const bool sent = sendHelperMessage(socket, reply.encoded(), picture);
        if (picture >= 0)
            ::close(picture);
        if (!sent)
            return 0;
    }
}

RawHelperReply RawHelperServer::serve(const RawHelperRequest &request, int file,
                                      int *pictureDescriptor)
{
    *pictureDescriptor = -1;
    RawHelperReply reply;
    const Collecting collect(&reply);
    RawHelperSandbox::allowProcessorTimeForOneFile();
    try {
        if (!open(file, &reply))
            return reply;
        reply.defaultSize = opened->defaultSize;
        if (request.kind == RawHelperRequest::Kind::Open) {
            reply.succeeded = true;
            return reply;
        }
        opened->scaledSize = request.scaledSize;
        SharedPicture shared;
        opened->setPictureAllocator([&shared](const QSize &size) { return shared.allocate(size); });
        QImage picture;
        const bool read = opened->read(&picture);
        // The next request is usually for another file: the sensor data is let go.
        const QString failure = opened->failure();
        opened.reset();
        if (!read) {
            reply.failure = failure;
            return reply;
        }
        const QSize size = picture.size();
        *pictureDescriptor = shared.handOver(&picture);
        if (*pictureDescriptor < 0) {
            reply.failure = QStringLiteral("not enough memory for the picture");
            return reply;
        }
        reply.pictureSize = size;
        reply.succeeded = true;
    } catch (const std::bad_alloc &) {
        opened.reset();
        reply.failure = QStringLiteral("not enough memory for the picture");
    } catch (...) {
        opened.reset();
        reply.failure = QStringLiteral("unexpected failure");
    }
    return reply;
}

bool RawHelperServer::open(int file, RawHelperReply *reply)
{
    struct stat status;
    if (::fstat(file, &status) != 0) {
        reply->failure = QStringLiteral("the file cannot be read");
        return false;
    }
    FileIdentity identity;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    identity.size = status.st_size;
    identity.modified = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    if (opened && identity == openedIdentity)
        return true;
    opened.reset();
    QByteArray bytes;
    if (!readFile(file, status.st_size, &bytes, reply))
        return false;
    auto state = std::make_unique<RawDecodeState>();
    if (!state->loadBytes(std::move(bytes))) {
        reply->failure = state->failure();
        return false;
    }
    opened = std::move(state);
    openedIdentity = identity;
    return true;
}

// From the start, whatever the shared position of the descriptor: the plug-in's reader goes on
// from its own.
bool RawHelperServer::readFile(int file, off_t size, QByteArray *bytes, RawHelperReply *reply)
{
    if (size > RAW_FILE_BYTES_CAP) {
        reply->failure = rawFileOverCapError();
        return false;
    }
    bytes->resize(int(size));
    off_t done = 0;
    while (done < size) {
        const ssize_t read = ::pread(file, bytes->data() + done, size_t(size - done), done);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            reply->failure = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        if (read == 0)
            break;
        done += read;
    }
    // A file cut while it was read is taken as far as it goes.
    bytes->resize(int(done));
    return true;
}
