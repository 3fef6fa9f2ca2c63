// The RAW plug-in's handler with the plug-in's own LibRaw parameters, on the input's bytes: the
// probe, the announced size, then either the preview (a thumbnail-sized read) or the full
// development, as the thumbnail and picture readers use it.
//
// Input: one byte choosing the read (odd: a thumbnail-sized read), then the file.

#include "fuzzsupport.h"
#include "rawiohandler.h"

#include <QBuffer>
#include <QImage>
#include <QVariant>

namespace {

// Developing a picture of the budget's size takes seconds and gigabytes; the size check
// itself is the same for every size, so the fuzzer spends its time on pictures up to this.
constexpr qint64 FUZZ_PIXELS = 4'000'000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const bool thumbnail = input.takeByte() & 1;
    QByteArray file = input.rest();
    QBuffer device(&file);
    device.open(QIODevice::ReadOnly);
    if (!RawIOHandler::canRead(&device))
        return 0;
    RawIOHandler handler;
    handler.setDevice(&device);
    const QSize announced = handler.option(QImageIOHandler::Size).toSize();
    if (!announced.isValid() || qint64(announced.width()) * announced.height() > FUZZ_PIXELS)
        return 0;
    if (thumbnail)
        handler.setOption(QImageIOHandler::ScaledSize,
                          announced.scaled(120, 120, Qt::KeepAspectRatio));
    QImage picture;
    handler.read(&picture);
    return 0;
}
