#ifndef BGRJPEG_H
#define BGRJPEG_H

#include <QByteArray>
#include <QImage>

// A colour JPEG decoded by libjpeg straight into three bytes per pixel, blue first
// (QImage::Format_BGR888, the film engine's own layout): the pixel values, resolution and
// size that Qt's reader gives in four bytes per pixel, without its conversion and without the
// engine's packing after it.
//
// Only a JPEG that Qt's reader would turn into nothing more than its pixels qualifies: three
// components in YCbCr or RGB, 8 bits, no comment (which Qt's reader turns into texts of the
// picture), and no colour profile or one in a single segment that Qt takes for sRGB (the
// picture is then tagged with it, as Qt's reader tags it). A picture whose decoding meets an
// error or a single warning about damaged data does not qualify either, so that such a file
// keeps Qt's own handling and messages. What does not qualify comes back null, for Qt's reader;
// so does a picture beyond the pixel budget, or one there is no memory for.
QImage decodeBgrJpeg(const QByteArray &bytes);

#endif // BGRJPEG_H
