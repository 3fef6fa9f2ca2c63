#ifndef TIFFPIECES_H
#define TIFFPIECES_H

#include <QString>

class QIODevice;

// libtiff decodes a TIFF a tile or a strip at a time, into a buffer the size the file announces
// for one piece; Qt's reader allocates the same for a tile. A file of a few hundred bytes can
// announce 8 GB tiles over a 16 x 16 picture, far past what the pixel budget lets the picture
// itself take. A piece may hold no more than the budget's picture in 32 bits.
constexpr qint64 MOST_TIFF_PIECE_BYTES = qint64(800) << 20;

// Why a TIFF on the device cannot be read within that bound (its directory cannot be read, or a
// tile or strip is larger), or an empty string when it can. The device's position is kept.
QString tiffPiecesRefusal(QIODevice &device);

#endif // TIFFPIECES_H
