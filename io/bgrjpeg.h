#ifndef BGRJPEG_H
#define BGRJPEG_H

#include <QByteArray>
#include <QImage>

// A colour JPEG decoded by libjpeg straight into three bytes per pixel, blue first
// (QImage::Format_BGR888, the film engine's own layout), or into four (QImage::Format_RGB32, the
// window's): the pixel values, resolution and size that Qt's reader gives in four bytes per
// pixel, without the conversion of each row that its reader makes after the decoding, and
// without the engine's packing after that.
//
// Only a JPEG that Qt's reader would turn into nothing more than its pixels qualifies: three
// components in YCbCr or RGB, 8 bits, no comment (which Qt's reader turns into texts of the
// picture), and no colour profile or one in a single segment that Qt takes for sRGB (the
// picture is then tagged with it, as Qt's reader tags it). A picture whose decoding meets an
// error or a single warning about damaged data does not qualify either, so that such a file
// keeps Qt's own handling and messages. What does not qualify comes back null, for Qt's reader;
// so does a picture beyond the pixel budget, or one there is no memory for.
//
// `scaleDenominator` 2, 4 or 8 asks the decoder for its smaller scales instead of the full size
// (pixels of their own, not Qt's reader's).
QImage decodeBgrJpeg(const QByteArray &bytes, QImage::Format format = QImage::Format_BGR888,
                     int scaleDenominator = 1);

#endif // BGRJPEG_H
