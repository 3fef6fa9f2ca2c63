#ifndef SMOOTHENLARGE_H
#define SMOOTHENLARGE_H

class QImage;
class QRect;
class QSize;

// A part of a 32-bit picture made larger in both directions, pixel for pixel the same part of
// QImage::scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation): each output pixel is
// interpolated from the two by two source pixels under it, down the columns first and then
// along the row, in 1/256 weights at the sampling positions of the whole enlargement, with the
// same integer steps. So a view can draw only what is seen of a picture shown larger, at any
// scale, and still show the toolkit's pixels.
//
// Takes RGB32 and premultiplied ARGB32 pictures and gives the same format, `part` (within the
// enlarged size) in size; a null picture for any other format, a size that is not at least the
// picture's in both directions, or a part outside it.
QImage smoothlyEnlargedPart(const QImage &picture, const QSize &size, const QRect &part);

#endif // SMOOTHENLARGE_H
