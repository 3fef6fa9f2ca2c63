/*
 * Copies pixels between 32-bit pictures, whose bytes in memory are B, G, R, A, and three-byte B,
 * G, R buffers whose rows may be padded, and computes the scale at which a picture fits into a
 * rectangle. Going to a buffer drops the alpha byte; going back writes only the first three bytes
 * of each pixel, so the picture's alpha stays as it was. The whole-picture copy checks sizes
 * first, while the row copy spreads its rows over forEachRowBand and relies on the caller to pass
 * matching sizes.
 */
#include "imageconversion.h"

#include "iqbgrdata.h"
#include "parallelrows.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cstring>

// Reads four bytes per pixel from each scan line, so the image is expected to be 32-bit.
IQBGRData *bgrFromImage(const QImage &image)
{
    IQBGRData *bgr = new IQBGRData(image.width(), image.height());
    // A buffer whose allocation failed is still returned, so the caller must test its data.
    if (!bgr->data)
        return bgr;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *source = image.constScanLine(y);
        // The offset is computed in size_t, so large pictures do not overflow an int product.
        unsigned char *row = bgr->data + size_t(y) * bgr->bytesPerLine;
        for (int x = 0; x < image.width(); ++x) {
            row[3 * x] = source[4 * x];
            row[3 * x + 1] = source[4 * x + 1];
            row[3 * x + 2] = source[4 * x + 2];
        }
        // Defined padding keeps every copy of the buffer byte-for-byte reproducible.
        memset(row + 3 * image.width(), 0, size_t(bgr->bytesPerLine - 3 * image.width()));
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

void copyBGRRowsIntoImage(const unsigned char *data, int bytesPerLine, QImage *image)
{
    // Rows are addressed from the detached start, so the threads never detach the image.
    uchar *pixels = image->bits();
    const qsizetype imageBytesPerLine = image->bytesPerLine();
    const int width = image->width();
    // Each call of the lambda copies the rows from begin up to but not including end; the values
    // it needs are captured by copy.
    forEachRowBand(image->height(), [=](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const unsigned char *row = data + size_t(y) * bytesPerLine;
            uchar *target = pixels + y * imageBytesPerLine;
            for (int x = 0; x < width; ++x) {
                target[4 * x] = row[3 * x];
                target[4 * x + 1] = row[3 * x + 1];
                target[4 * x + 2] = row[3 * x + 2];
            }
        }
    });
}

double fitScale(const QSize &picture, const QRect &area, double *fittedWidth, double *fittedHeight)
{
    // QRect's right() is left + width - 1, hence the + 1; for an 800 by 600 area this gives 800
    // and 600.
    const double areaWidth = area.right() - area.left() + 1;
    const double areaHeight = area.bottom() - area.top() + 1;
    const double width = picture.width();
    const double height = picture.height();
    double scale = 1.0;
    // Only a picture larger than the area is scaled, e.g. 4000 x 3000 in 800 x 600 gives min(0.2,
    // 0.2) = 0.2 and fitted sizes 800 x 600; a smaller one keeps 1.0.
    if (areaWidth < width || areaHeight < height)
        scale = std::min(areaWidth / width, areaHeight / height);
    if (fittedWidth)
        *fittedWidth = width * scale;
    if (fittedHeight)
        *fittedHeight = height * scale;
    // The returned scale sits 0.001 below the fitted one, e.g. 0.199 for the example above, while
    // the fitted sizes use the exact 0.2.
    return scale < 1.0 ? scale - 0.001 : 1.0;
}
