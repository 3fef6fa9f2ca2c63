#include "tiffpieces.h"

#include <QIODevice>

#include <tiffio.h>

#include <cstdarg>
#include <cstdio>
#include <memory>

namespace {

tmsize_t readFrom(thandle_t handle, void *buffer, tmsize_t size)
{
    return static_cast<QIODevice *>(handle)->read(static_cast<char *>(buffer), size);
}

tmsize_t refuseWriting(thandle_t, void *, tmsize_t)
{
    return -1;
}

toff_t seekIn(thandle_t handle, toff_t offset, int whence)
{
    auto *device = static_cast<QIODevice *>(handle);
    qint64 to = qint64(offset);
    if (whence == SEEK_CUR)
        to += device->pos();
    else if (whence == SEEK_END)
        to += device->size();
    return device->seek(to) ? toff_t(device->pos()) : toff_t(-1);
}

int keepOpen(thandle_t)
{
    return 0;
}

toff_t sizeOf(thandle_t handle)
{
    return toff_t(static_cast<QIODevice *>(handle)->size());
}

// libtiff's last error about this handle, kept for the reason instead of going to the
// process-wide handler.
int keepError(TIFF *, void *userData, const char *, const char *format, va_list arguments)
{
    char text[256];
    std::vsnprintf(text, sizeof text, format, arguments);
    *static_cast<QString *>(userData) = QString::fromLocal8Bit(text);
    return 1;
}

int ignoreWarning(TIFF *, void *, const char *, const char *, va_list)
{
    return 1;
}

struct TiffCloser
{
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};

struct OptionsFreer
{
    void operator()(TIFFOpenOptions *options) const { TIFFOpenOptionsFree(options); }
};

// The largest buffer a reading of the first picture asks for: one tile or strip, or four
// planes of one when the samples lie in planes of their own (libtiff's RGBA reading gathers
// them side by side).
quint64 largestPieceBytes(TIFF *tiff)
{
    const quint64 piece = TIFFIsTiled(tiff) ? TIFFTileSize64(tiff) : TIFFStripSize64(tiff);
    uint16_t planes = PLANARCONFIG_CONTIG;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planes);
    return planes == PLANARCONFIG_SEPARATE ? 4 * piece : piece;
}

} // namespace

QString tiffPiecesRefusal(QIODevice &device)
{
    const qint64 position = device.pos();
    QString error;
    const std::unique_ptr<TIFFOpenOptions, OptionsFreer> options(TIFFOpenOptionsAlloc());
    // The directory's own arrays are held to the same bound, so that reading it here cannot
    // ask for what the check is to prevent.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), MOST_TIFF_PIECE_BYTES);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), keepError, &error);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), ignoreWarning, nullptr);
    device.seek(0);
    // "m": no mapping of the file, every byte goes through the device.
    const std::unique_ptr<TIFF, TiffCloser> tiff(
        TIFFClientOpenExt("picture", "rm", &device, readFrom, refuseWriting, seekIn, keepOpen,
                          sizeOf, nullptr, nullptr, options.get()));
    QString refusal;
    if (!tiff) {
        refusal = QStringLiteral("cannot read: the TIFF structure is damaged (%1)")
                      .arg(error.isEmpty() ? QStringLiteral("no picture directory") : error);
    } else {
        const quint64 piece = largestPieceBytes(tiff.get());
        if (piece == 0 || piece > quint64(MOST_TIFF_PIECE_BYTES))
            refusal = QStringLiteral("cannot read: a TIFF tile or strip is larger than %1 MB")
                          .arg(MOST_TIFF_PIECE_BYTES >> 20);
    }
    device.seek(position);
    return refusal;
}
