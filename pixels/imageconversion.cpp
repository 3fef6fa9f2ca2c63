#include "imageconversion.h"

#include "iqbgrdata.h"
#include "parallelrows.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

IQBGRData *bgrFromImage(const QImage &image)
{
    IQBGRData *bgr = new IQBGRData(image.width(), image.height());
    if (!bgr->data)
        return bgr;
    const int width = image.width();
    forEachRowBand(image.height(), [&image, bgr, width](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const uchar *source = image.constScanLine(y);
            unsigned char *row = bgr->data + size_t(y) * bgr->bytesPerLine;
            for (int x = 0; x < width; ++x) {
                row[3 * x] = source[4 * x];
                row[3 * x + 1] = source[4 * x + 1];
                row[3 * x + 2] = source[4 * x + 2];
            }
            // Defined padding keeps every copy of the buffer byte-for-byte reproducible.
            memset(row + 3 * width, 0, size_t(bgr->bytesPerLine - 3 * width));
        }
    });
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

namespace {

#if defined(__GNUC__) && defined(__x86_64__)
// Four pixels per step: twelve bytes spread to sixteen, the alpha bytes set opaque.
__attribute__((target("ssse3"))) int copyOpaqueBgrPixelsSsse3(const uchar *row, int width,
                                                              uchar *target)
{
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
    int x = 0;
    // The sixteen-byte read of four pixels takes four bytes more than it uses.
    for (; x + 6 <= width; x += 4) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + 3 * x));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(target + 4 * x),
                         _mm_or_si128(_mm_shuffle_epi8(bytes, spread), alpha));
    }
    return x;
}

// Four pixels a step, from the left: the sixteen-byte store ends four bytes into the next
// step's three-byte place, never in bytes still to be read.
__attribute__((target("ssse3"))) int packRowSsse3(uchar *row, int width)
{
    const __m128i compact = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + 4 * x));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(row + 3 * x),
                         _mm_shuffle_epi8(pixels, compact));
    }
    return x;
}

// Four pixels a step, from the right: the sixteen-byte read takes four bytes of pixels already
// spread, which the shuffle drops, and the store lands past every byte still to be read.
__attribute__((target("ssse3"))) int unpackRowSsse3(uchar *row, int width)
{
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
    int x = width;
    for (; x >= 4; x -= 4) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + 3 * (x - 4)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(row + 4 * (x - 4)),
                         _mm_or_si128(_mm_shuffle_epi8(bytes, spread), alpha));
    }
    return x;
}
#endif

bool hasSsse3()
{
#if defined(__GNUC__) && defined(__x86_64__)
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    return ssse3;
#else
    return false;
#endif
}

void packRow(uchar *row, int width)
{
    int x = 0;
#if defined(__GNUC__) && defined(__x86_64__)
    if (hasSsse3())
        x = packRowSsse3(row, width);
#endif
    for (; x < width; ++x) {
        row[3 * x] = row[4 * x];
        row[3 * x + 1] = row[4 * x + 1];
        row[3 * x + 2] = row[4 * x + 2];
    }
}

void unpackRow(uchar *row, int width)
{
    int x = width;
#if defined(__GNUC__) && defined(__x86_64__)
    if (hasSsse3())
        x = unpackRowSsse3(row, width);
#endif
    for (--x; x >= 0; --x) {
        const uchar blue = row[3 * x], green = row[3 * x + 1], red = row[3 * x + 2];
        row[4 * x] = blue;
        row[4 * x + 1] = green;
        row[4 * x + 2] = red;
        row[4 * x + 3] = 0xff;
    }
}

void forEachImageRow(QImage *image, void (*work)(uchar *row, int width))
{
    // Rows are addressed from the detached start, so the threads never detach the image.
    uchar *pixels = image->bits();
    const qsizetype bytesPerLine = image->bytesPerLine();
    const int width = image->width();
    forEachRowBand(image->height(), [=](int begin, int end) {
        for (int y = begin; y < end; ++y)
            work(pixels + y * bytesPerLine, width);
    });
}

} // namespace

void packBGRInPlace(QImage *image)
{
    forEachImageRow(image, packRow);
}

void unpackBGRInPlace(QImage *image)
{
    forEachImageRow(image, unpackRow);
}

void copyBGRRow(const unsigned char *row, int width, unsigned char *target, bool opaque)
{
    int x = 0;
#if defined(__GNUC__) && defined(__x86_64__)
    // Every alpha byte of an opaque picture is 255 before and after.
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (opaque && ssse3)
        x = copyOpaqueBgrPixelsSsse3(row, width, target);
#else
    (void)opaque;
#endif
    for (; x < width; ++x) {
        target[4 * x] = row[3 * x];
        target[4 * x + 1] = row[3 * x + 1];
        target[4 * x + 2] = row[3 * x + 2];
    }
}

void copyBGRRowsIntoImage(const unsigned char *data, int bytesPerLine, QImage *image, bool opaque)
{
    // Rows are addressed from the detached start, so the threads never detach the image.
    uchar *pixels = image->bits();
    if (!pixels)
        return; // no memory for the image's own copy: it is null now
    const qsizetype imageBytesPerLine = image->bytesPerLine();
    const int width = image->width();
    forEachRowBand(image->height(), [=](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            copyBGRRow(data + size_t(y) * bytesPerLine, width, pixels + y * imageBytesPerLine,
                       opaque);
        }
    });
}

double fitScale(const QSize &picture, const QRect &area, double *fittedWidth, double *fittedHeight)
{
    const double areaWidth = area.right() - area.left() + 1;
    const double areaHeight = area.bottom() - area.top() + 1;
    const double width = picture.width();
    const double height = picture.height();
    double scale = 1.0;
    if (areaWidth < width || areaHeight < height)
        scale = std::min(areaWidth / width, areaHeight / height);
    if (fittedWidth)
        *fittedWidth = width * scale;
    if (fittedHeight)
        *fittedHeight = height * scale;
    return scale < 1.0 ? scale - 0.001 : 1.0;
}
