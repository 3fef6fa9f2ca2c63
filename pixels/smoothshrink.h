#ifndef SMOOTHSHRINK_H
#define SMOOTHSHRINK_H

#include <QtGlobal>
#include <qnamespace.h>

class QImage;
class QRect;
class QSize;

// A 32-bit picture made smaller in both directions by area sampling, the way the toolkit's
// smooth scaling does it for a picture shown smaller: each output pixel is the average of the
// source area it covers, in 1/16384 weights over the same sampling positions, with the same
// integer steps, so the pixels are the toolkit's own. The work is shared by every core.
//
// Takes RGB32 and premultiplied ARGB32 pictures and gives the same format; for any other
// format, or a size that is not smaller in both directions, it hands the work to
// QImage::scaled with smooth transformation.
QImage shrinkSmoothly(const QImage &source, const QSize &size);

// The part `part` (within `size`) of shrinkSmoothly(source, size), pixel for pixel, made alone on
// this thread: a view that shows a picture smaller, but larger than itself, draws only what it
// shows. A null picture for another format, a size not smaller in both directions, or a part
// outside it.
QImage smoothlyShrunkPart(const QImage &source, const QSize &size, const QRect &part);

// The pixels QImage::scaled(size, mode, Qt::SmoothTransformation) gives, by shrinkSmoothly where
// the picture gets smaller in both directions. An opaque ARGB32 picture comes back as RGB32
// with the same pixels, sparing the premultiplied copy the toolkit would make first.
QImage smoothlyScaled(const QImage &picture, const QSize &size, Qt::AspectRatioMode mode);

// The engine's result of three bytes per pixel (blue, green, red, rows `bytesPerLine` apart)
// copied into an opaque ARGB32 picture of its size, keeping alpha, and at once that picture
// shrunk as shrinkSmoothly would shrink it read as RGB32: one pass over the rows instead of
// two. A null picture when `size` is not smaller in both directions (nothing is copied then).
QImage copyBGRAndShrink(const uchar *data, int bytesPerLine, QImage *picture, const QSize &size);

// Whether every pixel of a picture is opaque (always, for formats without alpha). Answers are
// remembered for the same unchanged picture, so a picture just read is scanned at most once.
bool isOpaque(const QImage &image);
// Tells isOpaque, from any thread, that this unchanged picture is opaque: a reader that made
// it from a picture without alpha knows without looking.
void rememberOpaque(const QImage &image);
// The same without remembering, for any thread.
bool scanOpaque(const QImage &image);

#endif // SMOOTHSHRINK_H
