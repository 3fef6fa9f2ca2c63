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

// The sampling positions of output pixels begin..end-1 of an enlargement from `source` to
// `target` pixels, centre to centre, in 16.16 fixed point: the same for a part as for the whole.
Sampling samplingOf(int source, int target, int begin, int end)
{
    Sampling sampling { std::vector<int>(size_t(end - begin)),
                        std::vector<int>(size_t(end - begin)) };
    const qint64 start = 0x8000LL * source / target - 0x8000;
    const qint64 step = (qint64(source) << 16) / target;
    for (int i = begin; i < end; ++i) {
        const qint64 position = start + i * step;
        const int pixel = int(position >> 16);
        sampling.first[size_t(i - begin)] = std::max(0, pixel);
        sampling.weight[size_t(i - begin)] = pixel < 0 || pixel >= source - 1
            ? 0
            : int((position >> 8) & 0xff);
    }
    return sampling;
}

// The source row blended with the next one, `down` of 256 towards it, for the source columns
// `count` long from the start of `line`.
void blendDown(const quint32 *line, const quint32 *next, quint32 down, int count, quint32 *out)
{
    if (down == 0) {
        std::copy(line, line + count, out);
        return;
    }
    for (int c = 0; c < count; ++c)
        out[c] = blend(line[c], 256 - down, next[c], down);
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
    const Sampling columns = samplingOf(picture.width(), size.width(), part.left(),
                                        part.right() + 1);
    const Sampling rows = samplingOf(picture.height(), size.height(), part.top(),
                                     part.bottom() + 1);
    // The source columns under the part, each blended down once per output row.
    const int firstColumn = columns.first.front();
    const int columnCount = std::min(picture.width(), columns.first.back() + 2) - firstColumn;
    std::vector<quint32> downBlended(size_t(columnCount) + 1);
    for (int y = 0; y < part.height(); ++y) {
        const int sourceRow = rows.first[size_t(y)];
        const quint32 down = quint32(rows.weight[size_t(y)]);
        const auto *line = reinterpret_cast<const quint32 *>(picture.constScanLine(sourceRow))
            + firstColumn;
        const auto *next = down > 0
            ? reinterpret_cast<const quint32 *>(picture.constScanLine(sourceRow + 1)) + firstColumn
            : line;
        blendDown(line, next, down, columnCount, downBlended.data());
        auto *out = reinterpret_cast<quint32 *>(enlarged.scanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            const quint32 *pixel = downBlended.data() + (columns.first[size_t(x)] - firstColumn);
            const quint32 across = quint32(columns.weight[size_t(x)]);
            out[x] = across > 0 ? blend(pixel[0], 256 - across, pixel[1], across) : pixel[0];
        }
    }
    return enlarged;
}
