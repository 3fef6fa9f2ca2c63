#include "bgrjpeg.h"

#include "bgrjpegdecoder.h"
#include "picturememorypool.h"

QImage decodeBgrJpeg(const QByteArray &bytes)
{
    BgrJpegDecoder decoder(bytes);
    if (!decoder.start())
        return QImage();
    const QSize size = decoder.size();
    QImage picture = PictureMemoryPool::picture(size.width(), size.height(), QImage::Format_BGR888);
    if (picture.isNull())
        return picture;
    decoder.describe(&picture);
    if (!decoder.readRows(picture.bits(), picture.bytesPerLine(), size.height())
        || !decoder.finish())
        return QImage();
    return picture;
}
