#include "rawiohandler.h"

#include "camerarawformats.h"
#include "rawdecodestate.h"
#include "rawhelperstate.h"

#include <QImage>
#include <QSize>
#include <QVariant>

#include <atomic>
#include <new>

// Every entry point catches: Qt's image readers expect no exceptions, and an allocation that
// fails inside Qt or LibRaw (a large file under memory pressure, ten thumbnail readers at
// once) must end as a failed read, not end the program from a reader thread.

namespace {

std::atomic<RawDecodingRoad> decodingRoad { RawDecodingRoad::HelperProcess };

std::unique_ptr<RawDecoding> newDecoding()
{
    if (decodingRoad == RawDecodingRoad::ThisProcess)
        return std::make_unique<RawDecodeState>();
    return std::make_unique<RawHelperState>();
}

} // namespace

RawIOHandler::RawIOHandler() : state(newDecoding()) { }

void RawIOHandler::setDecodingRoad(RawDecodingRoad road)
{
    decodingRoad = road;
}

RawIOHandler::~RawIOHandler() = default;

bool RawIOHandler::canRead() const
{
    try {
        // The handler's own state keeps the opened file, so the read that usually follows
        // does not copy and open it a second time.
        if (!state->probe(device())) {
            // For a reader that chooses another one when LibRaw does not take the content.
            if (device())
                device()->setProperty(RAW_FAILURE_PROPERTY, state->failure());
            return false;
        }
        setFormat("raw");
        return true;
    } catch (...) {
        return false;
    }
}

bool RawIOHandler::canRead(QIODevice *device)
{
    try {
        return newDecoding()->probe(device);
    } catch (...) {
        return false;
    }
}

bool RawIOHandler::read(QImage *image)
{
    bool done = false;
    try {
        done = state->load(device()) && state->read(image);
    } catch (const std::bad_alloc &) {
        return failRead(QStringLiteral("not enough memory for the picture"));
    } catch (...) {
        return failRead(QStringLiteral("unexpected failure"));
    }
    return done || failRead(state->failure());
}

bool RawIOHandler::failRead(const QString &reason)
{
    if (QIODevice *source = device())
        source->setProperty(RAW_FAILURE_PROPERTY, reason);
    return false;
}

bool RawIOHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ScaledSize || option == ImageFormat;
}

QVariant RawIOHandler::option(ImageOption option) const
{
    try {
        switch (option) {
        case Size:
            state->load(device());
            return state->defaultSize;
        case ScaledSize:
            return state->scaledSize;
        case ImageFormat:
            return QImage::Format_RGB32;
        default:
            return QVariant();
        }
    } catch (...) {
        return QVariant();
    }
}

void RawIOHandler::setOption(ImageOption option, const QVariant &value)
{
    if (option == ScaledSize)
        state->scaledSize = value.toSize();
}
