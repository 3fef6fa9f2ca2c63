#include "imageconversion.h"

#include "iqbgrdata.h"

#include <QImage>

IQBGRData *bgrFromImage(const QImage &image)
{
    IQBGRData *bgr = new IQBGRData(image.width(), image.height());
    if (!bgr->data)
        return bgr;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *source = image.constScanLine(y);
        unsigned char *row = bgr->data + size_t(y) * bgr->bytesPerLine;
        for (int x = 0; x < image.width(); ++x) {
            row[3 * x] = source[4 * x];
            row[3 * x + 1] = source[4 * x + 1];
            row[3 * x + 2] = source[4 * x + 2];
        }
    }
    return bgr;
}

bool copyBGRIntoImage(const IQBGRData &bgr, QImage *image)
{
    if (!bgr.data || image->width() != bgr.width || image->height() != bgr.height
        || image->depth() != 32)
        return false;
    for (int y = 0; y < bgr.height; ++y) {
        const unsigned char *row = bgr.data + size_t(y) * bgr.bytesPerLine;
        uchar *target = image->scanLine(y);
        for (int x = 0; x < bgr.width; ++x) {
            target[4 * x] = row[3 * x];
            target[4 * x + 1] = row[3 * x + 1];
            target[4 * x + 2] = row[3 * x + 2];
        }
    }
    return true;
}
