#ifndef IMAGECONVERSION_H
#define IMAGECONVERSION_H

class IQBGRData;
class QImage;

// Conversions between the 32-bit pictures of the application (QImage::Format_ARGB32, bytes
// B, G, R, A in memory) and the engine's three-byte buffers.

// A new buffer of the image's size with bytes B, G, R of every pixel; the caller owns it.
// Its `data` is null when the pixels cannot be allocated.
IQBGRData *bgrFromImage(const QImage &image);

// Writes the B, G, R bytes of `bgr` into an ARGB32 image of the same size, keeping each
// pixel's alpha. Returns false, leaving the image untouched, when the sizes differ.
bool copyBGRIntoImage(const IQBGRData &bgr, QImage *image);

#endif // IMAGECONVERSION_H
