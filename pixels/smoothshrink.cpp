#include "smoothshrink.h"

#include "targetclones.h"
#include "imageconversion.h"
#include "parallelrows.h"

#include <QImage>
#include <QRect>

#include <atomic>
#include <functional>
#include <mutex>
#include <cstdint>
#include <vector>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Weights are in 1/16384 of an output pixel.
constexpr int WEIGHT_BITS = 14;
constexpr uint32_t WEIGHT_ONE = 1u << WEIGHT_BITS;
// The row sums lose their lowest bits before the column sums, as the toolkit's steps do.
constexpr int ROW_SUM_SHIFT = 4;
constexpr int RESULT_SHIFT = 2 * WEIGHT_BITS - ROW_SUM_SHIFT;

// The source pixels an output pixel covers along one axis, and their weights.
struct AxisSpan
{
    int first;
    int count;
    int weightOffset; // into AxisSpans::weights
};

struct AxisSpans
{
    std::vector<AxisSpan> spans;
    std::vector<uint16_t> weights;
};

// Output pixel i covers the source from i x step on, step being the source length over the
// output length in 16.16 fixed point. A whole source pixel weighs `full` (the output length
// over the source length, rounded up); the first pixel weighs the part of it that is covered;
// the last one takes what is left of the output pixel's total weight.
AxisSpans spansOf(int sourceLength, int outputLength)
{
    AxisSpans axis;
    axis.spans.reserve(size_t(outputLength));
    const int64_t step = (int64_t(sourceLength) << 16) / outputLength;
    const uint32_t full = uint32_t(((int64_t(outputLength) << WEIGHT_BITS) + sourceLength - 1)
                                   / sourceLength);
    for (int i = 0; i < outputLength; ++i) {
        const int64_t position = i * step;
        AxisSpan span { int(position >> 16), 0, int(axis.weights.size()) };
        const uint32_t covered = uint32_t(0x10000 - (position & 0xffff));
        const uint32_t firstWeight = (covered * full) >> 16;
        axis.weights.push_back(uint16_t(firstWeight));
        uint32_t left = WEIGHT_ONE - firstWeight;
        for (; left > full; left -= full)
            axis.weights.push_back(uint16_t(full));
        axis.weights.push_back(uint16_t(left));
        span.count = int(axis.weights.size()) - span.weightOffset;
        // A span never reads past the end of the source.
        if (span.first + span.count > sourceLength)
            span.first = sourceLength - span.count;
        axis.spans.push_back(span);
    }
    return axis;
}

struct Sums
{
    uint32_t c[4];
};

// One source row summed across each output column's span; four channels, byte order as stored.
void sumRowPortable(const uint32_t *row, const AxisSpans &columns, Sums *out)
{
    const uint16_t *weights = columns.weights.data();
    const size_t width = columns.spans.size();
    for (size_t x = 0; x < width; ++x) {
        const AxisSpan &span = columns.spans[x];
        const uint32_t *pixel = row + span.first;
        const uint16_t *w = weights + span.weightOffset;
        uint32_t sums[4] = { 0, 0, 0, 0 };
        for (int k = 0; k < span.count; ++k)
            for (int c = 0; c < 4; ++c)
                sums[c] += (pixel[k] >> (8 * c) & 0xff) * w[k];
        for (int c = 0; c < 4; ++c)
            out[x].c[c] = sums[c] >> ROW_SUM_SHIFT;
    }
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same with two pixels per step: their channels interleaved as 16-bit values, so that one
// multiply-add weighs both (channels below 256 and weights up to 16384 fit the signed halves).
__attribute__((target("sse4.1"))) void sumRowSse41(const uint32_t *row, const AxisSpans &columns,
                                                   Sums *out)
{
    const uint16_t *weights = columns.weights.data();
    const size_t width = columns.spans.size();
    for (size_t x = 0; x < width; ++x) {
        const AxisSpan &span = columns.spans[x];
        const uint32_t *pixel = row + span.first;
        const uint16_t *w = weights + span.weightOffset;
        __m128i sums = _mm_setzero_si128();
        int k = 0;
        for (; k + 2 <= span.count; k += 2) {
            const __m128i pair = _mm_unpacklo_epi8(
                _mm_loadl_epi64(reinterpret_cast<const __m128i *>(pixel + k)), _mm_setzero_si128());
            // Channels of the two pixels side by side: b0 b1 g0 g1 r0 r1 a0 a1.
            const __m128i interleaved = _mm_shuffle_epi8(
                pair, _mm_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15));
            const __m128i weightPair = _mm_set1_epi32(int(w[k]) | int(w[k + 1]) << 16);
            sums = _mm_add_epi32(sums, _mm_madd_epi16(interleaved, weightPair));
        }
        if (k < span.count) {
            const __m128i last = _mm_cvtepu8_epi32(_mm_cvtsi32_si128(int(pixel[k])));
            sums = _mm_add_epi32(sums, _mm_mullo_epi32(last, _mm_set1_epi32(w[k])));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out[x].c),
                         _mm_srli_epi32(sums, ROW_SUM_SHIFT));
    }
}

void sumRow(const uint32_t *row, const AxisSpans &columns, Sums *out)
{
    static const bool sse41 = __builtin_cpu_supports("sse4.1");
    if (sse41)
        sumRowSse41(row, columns, out);
    else
        sumRowPortable(row, columns, out);
}
#else
void sumRow(const uint32_t *row, const AxisSpans &columns, Sums *out)
{
    sumRowPortable(row, columns, out);
}
#endif

CLONES_FOR_AVX2
void addWeighted(const Sums *rowSums, uint32_t weight, size_t width, Sums *total)
{
    for (size_t x = 0; x < width; ++x)
        for (int c = 0; c < 4; ++c)
            total[x].c[c] += rowSums[x].c[c] * weight;
}

// The output's alpha is the average alpha of a premultiplied picture, and opaque for RGB32.
void writeRow(const Sums *total, size_t width, bool opaque, uint32_t *out)
{
    for (size_t x = 0; x < width; ++x) {
        const uint32_t alpha = opaque ? 0xffu : total[x].c[3] >> RESULT_SHIFT;
        out[x] = (total[x].c[0] >> RESULT_SHIFT) | (total[x].c[1] >> RESULT_SHIFT) << 8
            | (total[x].c[2] >> RESULT_SHIFT) << 16 | (alpha & 0xff) << 24;
    }
}

// Gives the column sums of one source row, or of two neighbouring ones at once (the second
// output pointer is null when only one is wanted).
using RowSummer = std::function<void(int row, Sums *sums, Sums *nextRowSums)>;

// Output rows begin..end-1. Source rows are needed in rising order, each by one output row or
// two neighbouring ones, so rows are summed in pairs and the last pair is kept.
// Output rows begin..end-1 land in the result's rows from begin - resultTop on.
void shrinkRows(const RowSummer &sumSourceRows, int sourceHeight, QImage *result, bool opaque,
                const AxisSpans &columns, const AxisSpans &rows, int begin, int end,
                int resultTop = 0)
{
    const size_t width = columns.spans.size();
    std::vector<Sums> pair[2] = { std::vector<Sums>(width), std::vector<Sums>(width) };
    std::vector<Sums> total(width);
    int pairFirst = -2; // source row held in pair[0]; pair[1] holds the next one
    const int lastNeeded = rows.spans[size_t(end - 1)].first + rows.spans[size_t(end - 1)].count
        - 1;
    for (int y = begin; y < end; ++y) {
        const AxisSpan &span = rows.spans[size_t(y)];
        total.assign(width, Sums {});
        for (int k = 0; k < span.count; ++k) {
            const int sourceRow = span.first + k;
            if (sourceRow != pairFirst && sourceRow != pairFirst + 1) {
                const bool two = sourceRow + 1 <= lastNeeded && sourceRow + 1 < sourceHeight;
                sumSourceRows(sourceRow, pair[0].data(), two ? pair[1].data() : nullptr);
                pairFirst = sourceRow;
            }
            addWeighted(pair[sourceRow - pairFirst].data(),
                        rows.weights[size_t(span.weightOffset + k)], width, total.data());
        }
        writeRow(total.data(), width, opaque,
                 reinterpret_cast<uint32_t *>(result->scanLine(y - resultTop)));
    }
}

// Column sums of a row of three-byte pixels (blue, green, red), as those of the same pixels
// stored in 32 bits would be; `end` is the end of the whole buffer, which no read may pass.
void sumBgrRowPortable(const uchar *row, const AxisSpans &columns, Sums *out)
{
    const uint16_t *weights = columns.weights.data();
    const size_t width = columns.spans.size();
    for (size_t x = 0; x < width; ++x) {
        const AxisSpan &span = columns.spans[x];
        const uchar *pixel = row + 3 * span.first;
        const uint16_t *w = weights + span.weightOffset;
        uint32_t sums[3] = { 0, 0, 0 };
        for (int k = 0; k < span.count; ++k)
            for (int c = 0; c < 3; ++c)
                sums[c] += pixel[3 * k + c] * uint32_t(w[k]);
        out[x] = { { sums[0] >> ROW_SUM_SHIFT, sums[1] >> ROW_SUM_SHIFT, sums[2] >> ROW_SUM_SHIFT,
                     0 } };
    }
}

#if defined(__GNUC__) && defined(__x86_64__)
// Two pixels per multiply-add, their channels picked straight from the bytes into interleaved
// 16-bit values; a span whose eight-byte reads would pass the buffer's end goes the plain way.
__attribute__((target("sse4.1"))) void sumBgrRowSse41(const uchar *row, const uchar *end,
                                                      const AxisSpans &columns, Sums *out)
{
    const uint16_t *weights = columns.weights.data();
    const size_t width = columns.spans.size();
    const __m128i pick = _mm_setr_epi8(0, -1, 3, -1, 1, -1, 4, -1, 2, -1, 5, -1, -1, -1, -1, -1);
    for (size_t x = 0; x < width; ++x) {
        const AxisSpan &span = columns.spans[x];
        const uchar *pixel = row + 3 * span.first;
        const uint16_t *w = weights + span.weightOffset;
        if (pixel + 3 * span.count + 8 > end) {
            sumBgrRowPortable(row, columns, out); // only the last row's last spans come here
            return;
        }
        __m128i sums = _mm_setzero_si128();
        int k = 0;
        for (; k + 2 <= span.count; k += 2) {
            const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(pixel + 3 * k));
            const __m128i weightPair = _mm_set1_epi32(int(w[k]) | int(w[k + 1]) << 16);
            sums = _mm_add_epi32(sums, _mm_madd_epi16(_mm_shuffle_epi8(bytes, pick), weightPair));
        }
        if (k < span.count) {
            const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(pixel + 3 * k));
            sums = _mm_add_epi32(
                sums, _mm_madd_epi16(_mm_shuffle_epi8(bytes, pick), _mm_set1_epi32(int(w[k]))));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out[x].c),
                         _mm_srli_epi32(sums, ROW_SUM_SHIFT));
    }
}

// Eight bytes of a row in the low half, the same eight bytes of the next row in the high half.
__attribute__((target("avx2"))) inline __m256i loadTwoRows(const uchar *bytes,
                                                           ptrdiff_t rowDistance)
{
    const __m128i first = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(bytes));
    const __m128i second = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(bytes + rowDistance));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(first), second, 1);
}

// Two rows at once, one in each 128-bit half: the spans and weights are fetched once for both.
__attribute__((target("avx2"))) void sumBgrRowPairAvx2(const uchar *row, const uchar *nextRow,
                                                       const uchar *end, const AxisSpans &columns,
                                                       Sums *out, Sums *nextOut)
{
    const uint16_t *weights = columns.weights.data();
    const size_t width = columns.spans.size();
    const __m256i pick = _mm256_setr_epi8(0, -1, 3, -1, 1, -1, 4, -1, 2, -1, 5, -1, -1, -1, -1, -1,
                                          0, -1, 3, -1, 1, -1, 4, -1, 2, -1, 5, -1, -1, -1, -1, -1);
    const ptrdiff_t rowDistance = nextRow - row;
    for (size_t x = 0; x < width; ++x) {
        const AxisSpan &span = columns.spans[x];
        const uchar *pixel = row + 3 * span.first;
        const uint16_t *w = weights + span.weightOffset;
        if (pixel + rowDistance + 3 * span.count + 8 > end) {
            // Only the last row's last spans come here.
            sumBgrRowPortable(row, columns, out);
            sumBgrRowPortable(nextRow, columns, nextOut);
            return;
        }
        __m256i sums = _mm256_setzero_si256();
        int k = 0;
        for (; k + 2 <= span.count; k += 2) {
            const __m256i weightPair = _mm256_set1_epi32(int(w[k]) | int(w[k + 1]) << 16);
            sums = _mm256_add_epi32(
                sums,
                _mm256_madd_epi16(_mm256_shuffle_epi8(loadTwoRows(pixel + 3 * k, rowDistance),
                                                      pick),
                                  weightPair));
        }
        if (k < span.count)
            sums = _mm256_add_epi32(
                sums,
                _mm256_madd_epi16(_mm256_shuffle_epi8(loadTwoRows(pixel + 3 * k, rowDistance),
                                                      pick),
                                  _mm256_set1_epi32(int(w[k]))));
        sums = _mm256_srli_epi32(sums, ROW_SUM_SHIFT);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out[x].c), _mm256_castsi256_si128(sums));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(nextOut[x].c),
                         _mm256_extracti128_si256(sums, 1));
    }
}
#endif

void sumBgrRow(const uchar *row, const uchar *end, const AxisSpans &columns, Sums *out)
{
#if defined(__GNUC__) && defined(__x86_64__)
    static const bool sse41 = __builtin_cpu_supports("sse4.1");
    if (sse41) {
        sumBgrRowSse41(row, end, columns, out);
        return;
    }
#endif
    (void)end;
    sumBgrRowPortable(row, columns, out);
}

void sumBgrRows(const uchar *row, const uchar *nextRow, const uchar *end, const AxisSpans &columns,
                Sums *out, Sums *nextOut)
{
#if defined(__GNUC__) && defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && nextOut) {
        sumBgrRowPairAvx2(row, nextRow, end, columns, out, nextOut);
        return;
    }
#endif
    sumBgrRow(row, end, columns, out);
    if (nextOut)
        sumBgrRow(nextRow, end, columns, nextOut);
}

// A band is worth a thread from about 64 source rows on, however few output rows they make.
int minOutputRowsPerBand(int sourceHeight, int outputHeight)
{
    return int((int64_t(64) * outputHeight + sourceHeight - 1) / sourceHeight);
}

} // namespace

QImage shrinkSmoothly(const QImage &source, const QSize &size)
{
    const bool shrinks = size.width() > 0 && size.height() > 0 && size.width() < source.width()
        && size.height() < source.height();
    const bool supported = source.format() == QImage::Format_RGB32
        || source.format() == QImage::Format_ARGB32_Premultiplied;
    if (!shrinks || !supported)
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage result(size, source.format());
    if (result.isNull())
        return result;
    const AxisSpans columns = spansOf(source.width(), size.width());
    const AxisSpans rows = spansOf(source.height(), size.height());
    result.bits(); // detached here, not by the threads
    const bool opaque = source.format() == QImage::Format_RGB32;
    forEachRowBand(
        size.height(),
        [&](int begin, int end) {
            shrinkRows(
                [&](int row, Sums *sums, Sums *nextRowSums) {
                    sumRow(reinterpret_cast<const uint32_t *>(source.constScanLine(row)), columns,
                           sums);
                    if (nextRowSums)
                        sumRow(reinterpret_cast<const uint32_t *>(source.constScanLine(row + 1)),
                               columns, nextRowSums);
                },
                source.height(), &result, opaque, columns, rows, begin, end);
        },
        minOutputRowsPerBand(source.height(), size.height()));
    return result;
}

QImage smoothlyShrunkPart(const QImage &source, const QSize &size, const QRect &part)
{
    const bool shrinks = size.width() > 0 && size.height() > 0 && size.width() < source.width()
        && size.height() < source.height();
    const bool supported = source.format() == QImage::Format_RGB32
        || source.format() == QImage::Format_ARGB32_Premultiplied;
    if (!shrinks || !supported || part.isEmpty() || !QRect(QPoint(), size).contains(part))
        return QImage();
    QImage result(part.size(), source.format());
    if (result.isNull())
        return result;
    // The whole shrink's spans, of which the part's columns keep theirs: every pixel is summed
    // over the same source pixels with the same weights as in the whole picture.
    const AxisSpans allColumns = spansOf(source.width(), size.width());
    AxisSpans columns;
    columns.spans.assign(allColumns.spans.begin() + part.left(),
                         allColumns.spans.begin() + part.left() + part.width());
    columns.weights = allColumns.weights;
    const AxisSpans rows = spansOf(source.height(), size.height());
    shrinkRows(
        [&](int row, Sums *sums, Sums *nextRowSums) {
            sumRow(reinterpret_cast<const uint32_t *>(source.constScanLine(row)), columns, sums);
            if (nextRowSums)
                sumRow(reinterpret_cast<const uint32_t *>(source.constScanLine(row + 1)), columns,
                       nextRowSums);
        },
        source.height(), &result, source.format() == QImage::Format_RGB32, columns, rows,
        part.top(), part.top() + part.height(), part.top());
    return result;
}

QImage copyBGRAndShrink(const uchar *data, int bytesPerLine, QImage *picture, const QSize &size)
{
    const int width = picture->width(), height = picture->height();
    QImage result(size, QImage::Format_RGB32);
    if (result.isNull() || size.width() >= width || size.height() >= height || size.isEmpty())
        return QImage();
    const AxisSpans columns = spansOf(width, size.width());
    const AxisSpans rows = spansOf(height, size.height());
    const uchar *end = data + size_t(bytesPerLine) * height;
    uchar *pixels = picture->bits(); // detached here, not by the threads
    if (!pixels)
        return QImage(); // no memory for the picture's own copy: it is null now
    const qsizetype pictureBytesPerLine = picture->bytesPerLine();
    result.bits();
    forEachRowBand(
        size.height(),
        [&](int begin, int endRow) {
            // Each source row is copied by one band only: the one whose first output row starts
            // at or before it. Sums read the three-byte rows, which nobody writes.
            const int copyFrom = rows.spans[size_t(begin)].first;
            const int copyTo = endRow < size.height() ? rows.spans[size_t(endRow)].first : height;
            int copied = copyFrom;
            shrinkRows(
                [&](int row, Sums *sums, Sums *nextRowSums) {
                    const int last = nextRowSums ? row + 1 : row;
                    for (; copied <= last && copied < copyTo; ++copied)
                        copyBGRRow(data + size_t(copied) * bytesPerLine, width,
                                   pixels + copied * pictureBytesPerLine, true);
                    const uchar *bgr = data + size_t(row) * bytesPerLine;
                    sumBgrRows(bgr, bgr + bytesPerLine, end, columns, sums, nextRowSums);
                },
                height, &result, true, columns, rows, begin, endRow);
            for (; copied < copyTo; ++copied)
                copyBGRRow(data + size_t(copied) * bytesPerLine, width,
                           pixels + copied * pictureBytesPerLine, true);
        },
        minOutputRowsPerBand(height, size.height()));
    return result;
}

QImage smoothlyScaled(const QImage &picture, const QSize &size, Qt::AspectRatioMode mode)
{
    const QSize target = picture.size().scaled(size, mode);
    if (target.width() >= picture.width() || target.height() >= picture.height()
        || target.isEmpty())
        return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return shrinkSmoothly(picture, target);
    case QImage::Format_ARGB32:
        if (isOpaque(picture))
            return shrinkSmoothly(QImage(picture.constBits(), picture.width(), picture.height(),
                                         picture.bytesPerLine(), QImage::Format_RGB32),
                                  target);
        return shrinkSmoothly(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), target);
    default:
        return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
}

namespace {

// The last pictures known to be opaque or not, by their cache keys (a key changes with every
// change of the pixels). A standard mutex rather than Qt's, so that the thread sanitizer sees the
// locking: the film previews' threads and the interface thread share the memo.
struct OpacityMemo
{
    std::mutex mutex;
    qint64 keys[4] = {};
    bool opaque[4] = {};
    int next = 0;

    void remember(qint64 key, bool isOpaque)
    {
        const std::lock_guard<std::mutex> locker(mutex);
        keys[next] = key;
        opaque[next] = isOpaque;
        next = (next + 1) % 4;
    }
    bool recall(qint64 key, bool *isOpaque)
    {
        const std::lock_guard<std::mutex> locker(mutex);
        for (int i = 0; i < 4; ++i) {
            if (keys[i] == key && key != 0) {
                *isOpaque = opaque[i];
                return true;
            }
        }
        return false;
    }
};

OpacityMemo &opacityMemo()
{
    static OpacityMemo memo;
    return memo;
}

} // namespace

bool isOpaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    bool known = true;
    if (opacityMemo().recall(image.cacheKey(), &known))
        return known;
    known = scanOpaque(image);
    opacityMemo().remember(image.cacheKey(), known);
    return known;
}

void rememberOpaque(const QImage &image)
{
    opacityMemo().remember(image.cacheKey(), true);
}

bool scanOpaque(const QImage &image)
{
    const QImage::Format format = image.format();
    if (format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return scanOpaque(image.convertToFormat(QImage::Format_ARGB32));
    std::atomic<bool> opaque { true };
    forEachRowBand(image.height(), [&](int begin, int end) {
        for (int y = begin; y < end && opaque.load(std::memory_order_relaxed); ++y) {
            const uint32_t *row = reinterpret_cast<const uint32_t *>(image.constScanLine(y));
            uint32_t alphas = 0xff000000u;
            for (int x = 0; x < image.width(); ++x)
                alphas &= row[x];
            if (alphas != 0xff000000u)
                opaque = false;
        }
    });
    return opaque;
}
