#include "qrawplugin.h"

#include "camerarawformats.h"
#include "rawiohandler.h"

#include <memory>

namespace {

bool isRawFormat(const QByteArray &format)
{
    for (const CameraRawFormat &known : CAMERA_RAW_FORMATS) {
        if (format == known.suffix)
            return true;
    }
    return false;
}

// Camera RAW files are often TIFF inside, but most TIFF files are ordinary pictures that Qt's
// own TIFF reader must keep: a TIFF name is claimed only for content LibRaw can open.
bool isTiffFormat(const QByteArray &format)
{
    return format == "tif" || format == "tiff";
}

bool rawContent(QIODevice *device)
{
    return device && device->isReadable() && RawIOHandler::canRead(device);
}

} // namespace

QImageIOPlugin::Capabilities QRawPlugin::capabilities(QIODevice *device,
                                                      const QByteArray &format) const
{
    try {
        if (isRawFormat(format))
            return CanRead;
        if (isTiffFormat(format) || format.isEmpty())
            return rawContent(device) ? CanRead : Capabilities();
        return Capabilities();
    } catch (...) {
        // Qt's plug-in loop has no use for an exception; a failed probe is a "no".
        return Capabilities();
    }
}

QImageIOHandler *QRawPlugin::create(QIODevice *device, const QByteArray &format) const
{
    try {
        auto handler = std::make_unique<RawIOHandler>();
        handler->setDevice(device);
        handler->setFormat(format);
        return handler.release();
    } catch (...) {
        return nullptr;
    }
}
