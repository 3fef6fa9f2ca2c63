#include "bgrjpeg.h"

#include "bgrjpegdecoder.h"
#include "picturememorypool.h"

QImage decodeBgrJpeg(const QByteArray &bytes, QImage::Format format, int scaleDenominator)
{
    BgrJpegDecoder decoder(bytes, format);
    decoder.setScale(scaleDenominator);
    if (!decoder.start())
        return QImage();
    const QSize size = decoder.size();
    // The window's four-byte pictures stay with their sessions; the pool is for a batch's
    // three-byte ones, read one after another.
    QImage picture = format == QImage::Format_BGR888
        ? PictureMemoryPool::picture(size.width(), size.height(), format)
        : QImage(size, format);
    if (picture.isNull())
        return picture;
    decoder.describe(&picture);
    if (!decoder.readRows(picture.bits(), picture.bytesPerLine(), size.height())
        || !decoder.finish())
        return QImage();
    return picture;
}
