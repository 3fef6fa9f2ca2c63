#ifndef FIRSTPICTURE_H
#define FIRSTPICTURE_H

#include <QImage>
#include <QSize>

class QString;

// A picture of a photo at the size it is first shown, made much sooner than the full picture:
// a JPEG decoded at 1/2, 1/4 or 1/8 of its size by the decoder itself, a camera RAW file from
// its embedded preview when that is at least the size wanted, or developed at half size. Upright
// and in sRGB like the full picture, as far as the picture itself tells; only for showing until
// the full picture replaces it, never for the look or a file.
struct FirstPicture
{
    QImage picture; // null when there is none worth making (see readFirstPicture)
    QSize fullSize; // of the full picture, upright
};

// The photo fitted into `box`, without enlarging it; a JPEG that decodes straight into four
// bytes (see bgrjpeg.h) comes at the decoder's scale, at least that large, and is scaled as it is
// drawn. None for formats that have no smaller
// decoding, for a photo whose full picture is hardly larger than the box, for a RAW file that
// only a full development could show at that size, and for any fault: the full read, which
// runs anyway, reports faults. Never throws.
FirstPicture readFirstPicture(const QString &path, const QSize &box);

#endif // FIRSTPICTURE_H
