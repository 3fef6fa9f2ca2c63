#include "smoothenlarge.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace {

// x * a + y * b for each of the four bytes, a + b = 256, in the toolkit's 8-bit steps.
inline quint32 blend(quint32 x, quint32 a, quint32 y, quint32 b)
{
    quint32 redBlue = (x & 0xff00ff) * a + (y & 0xff00ff) * b;
    redBlue = (redBlue >> 8) & 0xff00ff;
    const quint32 alphaGreen = (((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b) & 0xff00ff00;
    return alphaGreen | redBlue;
}

struct Sampling
{
    std::vector<int> first; // the source pixel each output pixel starts from
    std::vector<int> weight; // of the next source pixel, 0..255; 0 at the edges
};

// The sampling positions of an enlargement from `source` to `target` pixels, centre to centre,
// in 16.16 fixed point: the same for a part as for the whole.
Sampling samplingOf(int source, int target)
{
    Sampling sampling { std::vector<int>(target), std::vector<int>(target) };
    qint64 position = 0x8000LL * source / target - 0x8000;
    const qint64 step = (qint64(source) << 16) / target;
    for (int i = 0; i < target; ++i, position += step) {
        const int pixel = int(position >> 16);
        sampling.first[i] = std::max(0, pixel);
        sampling.weight[i] = pixel < 0 || pixel >= source - 1 ? 0 : int((position >> 8) & 0xff);
    }
    return sampling;
}

} // namespace

QImage smoothlyEnlargedPart(const QImage &picture, const QSize &size, const QRect &part)
{
    const bool formatTaken = picture.format() == QImage::Format_RGB32
        || picture.format() == QImage::Format_ARGB32_Premultiplied;
    if (!formatTaken || picture.isNull() || size.width() < picture.width()
        || size.height() < picture.height() || part.isEmpty()
        || !QRect(QPoint(), size).contains(part))
        return QImage();
    QImage enlarged(part.size(), picture.format());
    if (enlarged.isNull())
        return QImage();
    const Sampling columns = samplingOf(picture.width(), size.width());
    const Sampling rows = samplingOf(picture.height(), size.height());
    const int rowStep = picture.bytesPerLine() / 4;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(picture.constScanLine(rows.first[y]));
        auto *out = reinterpret_cast<quint32 *>(enlarged.scanLine(y - part.top()));
        const quint32 down = quint32(rows.weight[y]);
        for (int x = part.left(); x <= part.right(); ++x) {
            const quint32 *pixel = line + columns.first[x];
            const quint32 across = quint32(columns.weight[x]);
            quint32 left = pixel[0];
            if (down > 0)
                left = blend(pixel[0], 256 - down, pixel[rowStep], down);
            if (across > 0) {
                const quint32 right = down > 0
                    ? blend(pixel[1], 256 - down, pixel[rowStep + 1], down)
                    : pixel[1];
                left = blend(left, 256 - across, right, across);
            }
            *out++ = left;
        }
    }
    return enlarged;
}
