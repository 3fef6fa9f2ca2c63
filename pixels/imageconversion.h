#ifndef IMAGECONVERSION_H
#define IMAGECONVERSION_H

class IQBGRData;
class QImage;
class QRect;
class QSize;

// Conversions between the 32-bit pictures of the application (QImage::Format_ARGB32, bytes
// B, G, R, A in memory) and the engine's three-byte buffers.

// A new buffer of the image's size with bytes B, G, R of every pixel and zero row padding;
// the caller owns it.
// Its `data` is null when the pixels cannot be allocated.
IQBGRData *bgrFromImage(const QImage &image);

// Writes the B, G, R bytes of `bgr` into an ARGB32 image of the same size, keeping each
// pixel's alpha. Returns false, leaving the image untouched, when the sizes differ.
bool copyBGRIntoImage(const IQBGRData &bgr, QImage *image);

// Writes three-byte B, G, R rows (`bytesPerLine` apart) into the 32-bit image, keeping each
// pixel's alpha, on every core. The rows must cover the image's size. `opaque` promises that
// every alpha is 255, which allows a faster copy.
void copyBGRRowsIntoImage(const unsigned char *data, int bytesPerLine, QImage *image,
                          bool opaque = false);

// One row of `width` pixels of that copy.
void copyBGRRow(const unsigned char *row, int width, unsigned char *target, bool opaque);

// The engine's three-byte rows inside an opaque 32-bit picture's own memory, for a look that
// is applied once: each row's B, G, R bytes moved to the start of the row, the rows keeping
// the picture's bytesPerLine, so that no second full-size buffer is needed. The alpha bytes
// are overwritten; unpackBGRInPlace sets them to 255 again. On every core.
void packBGRInPlace(QImage *image);
// Spreads each row's three-byte pixels back to 32 bits, alpha 255: the picture as it was, with
// whatever the engine wrote in place.
void unpackBGRInPlace(QImage *image);

// The factor that fits a picture into an area without enlarging it, less 0.001 so that the
// scaled picture never exceeds the area; the exactly fitted size goes to the optional outputs.
// Callers that need whole pixels truncate the outputs.
double fitScale(const QSize &picture, const QRect &area, double *fittedWidth = nullptr,
                double *fittedHeight = nullptr);

#endif // IMAGECONVERSION_H
