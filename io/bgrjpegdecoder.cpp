#include "bgrjpegdecoder.h"

#include "imagebudget.h"
#include "jpegfailure.h"

#include <QColorSpace>

#include <cstring>

namespace {

const char ICC_TAG[] = "ICC_PROFILE"; // with its terminating zero
// The tag, then the segment's number and the count of segments.
constexpr unsigned ICC_HEADER_BYTES = sizeof ICC_TAG + 2;
// Qt's reader takes an ICC segment only above this length.
constexpr unsigned ICC_SEGMENT_LEAST = 128 + 4 + ICC_HEADER_BYTES;

bool isProfileSegment(const jpeg_marker_struct &marker)
{
    return marker.marker == JPEG_APP0 + 2 && marker.data_length >= sizeof ICC_TAG
        && std::memcmp(marker.data, ICC_TAG, sizeof ICC_TAG) == 0;
}

// What Qt's reader makes of the file's comments and profile, where that is plain: no comment,
// and no profile or one in a single segment. A profile of several segments (Qt joins them) or a
// comment (which Qt turns into texts of the picture) leaves `plain` false.
struct Tagging
{
    bool plain = true;
    QColorSpace space;
};

Tagging taggingOf(const jpeg_decompress_struct &info)
{
    Tagging tagging;
    int profileSegments = 0;
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker == JPEG_COM)
            tagging.plain = false;
        if (!isProfileSegment(*marker))
            continue;
        if (++profileSegments > 1 || marker->data_length <= ICC_SEGMENT_LEAST) {
            tagging.plain = false;
            continue;
        }
        tagging.space = QColorSpace::fromIccProfile(
            QByteArray(reinterpret_cast<const char *>(marker->data) + ICC_HEADER_BYTES,
                       int(marker->data_length - ICC_HEADER_BYTES)));
    }
    return tagging;
}

// The picture needs nothing after its pixels: no colour conversion, since it is tagged with no
// profile or with one that Qt takes for sRGB.
bool qualifies(const jpeg_decompress_struct &info, const Tagging &tagging)
{
    const bool colour = info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB;
    const bool srgb = !tagging.space.isValid() || tagging.space == QColorSpace(QColorSpace::SRgb);
    return info.num_components == 3 && colour && info.data_precision == 8 && tagging.plain && srgb
        && withinPixelBudget(int(info.image_width), int(info.image_height));
}

// The resolution as Qt's reader takes it from the JFIF header.
void takeDensity(const jpeg_decompress_struct &info, QImage *picture)
{
    if (info.density_unit == 1) {
        picture->setDotsPerMeterX(int(100. * info.X_density / 2.54));
        picture->setDotsPerMeterY(int(100. * info.Y_density / 2.54));
    } else if (info.density_unit == 2) {
        picture->setDotsPerMeterX(int(100. * info.X_density));
        picture->setDotsPerMeterY(int(100. * info.Y_density));
    }
}

} // namespace

// libjpeg reports errors by longjmp: nothing with a destructor lives between a setjmp and the
// end of the libjpeg calls it guards. Qt's reader at full size leaves libjpeg's defaults
// (accurate integer transform, smooth upsampling) as they are, and so does this.
struct BgrJpegDecoder::Decompression
{
    jpeg_decompress_struct info {};
    JpegFailure failure {};
    Tagging tagging;
    J_COLOR_SPACE layout = JCS_EXT_BGR;
    unsigned scaleDenominator = 1;
    bool started = false;
    bool failed = false;

    bool startDecompressing()
    {
        if (setjmp(failure.jump))
            return false;
        info.out_color_space = layout;
        info.scale_num = 1;
        info.scale_denom = scaleDenominator;
        jpeg_start_decompress(&info);
        return true;
    }

    // Rows from the next one to `end`, the first of them into `rows`.
    bool read(uchar *rows, qsizetype bytesPerLine, JDIMENSION end)
    {
        const JDIMENSION first = info.output_scanline;
        if (setjmp(failure.jump))
            return false;
        while (info.output_scanline < end) {
            JSAMPROW row = rows + qsizetype(info.output_scanline - first) * bytesPerLine;
            jpeg_read_scanlines(&info, &row, 1);
        }
        return true;
    }

    bool end()
    {
        if (setjmp(failure.jump))
            return false;
        jpeg_finish_decompress(&info);
        return true;
    }
};

BgrJpegDecoder::BgrJpegDecoder(const QByteArray &bytes, QImage::Format format)
    : decompression(std::make_unique<Decompression>())
{
    Decompression &d = *decompression;
    // libjpeg fills the fourth byte of its BGRX pixels with 0xff.
    d.layout = format == QImage::Format_RGB32 ? JCS_EXT_BGRX : JCS_EXT_BGR;
    // A damaged file is read again by Qt's reader, which tells what it finds.
    d.failure.warningsFail = true;
    startJpegReading(&d.info, &d.failure, bytes);
    jpeg_save_markers(&d.info, JPEG_COM, 0xffff);
    jpeg_save_markers(&d.info, JPEG_APP0 + 2, 0xffff);
    d.failed = !bytes.startsWith("\xff\xd8");
}

BgrJpegDecoder::~BgrJpegDecoder()
{
    jpeg_destroy_decompress(&decompression->info);
}

void BgrJpegDecoder::setScale(int denominator)
{
    decompression->scaleDenominator = unsigned(qBound(1, denominator, 8));
}

bool BgrJpegDecoder::start()
{
    Decompression &d = *decompression;
    if (d.failed || !readJpegHeader(&d.info, &d.failure)) {
        d.failed = true;
        return false;
    }
    d.tagging = taggingOf(d.info);
    d.failed = !qualifies(d.info, d.tagging) || !d.startDecompressing();
    d.started = !d.failed;
    return d.started;
}

QSize BgrJpegDecoder::size() const
{
    const Decompression &d = *decompression;
    return d.started ? QSize(int(d.info.output_width), int(d.info.output_height)) : QSize();
}

void BgrJpegDecoder::describe(QImage *picture) const
{
    takeDensity(decompression->info, picture);
    if (decompression->tagging.space.isValid())
        picture->setColorSpace(decompression->tagging.space);
}

bool BgrJpegDecoder::readRows(uchar *rows, qsizetype bytesPerLine, int count)
{
    Decompression &d = *decompression;
    if (d.failed || !d.started)
        return false;
    const JDIMENSION end = qMin(d.info.output_scanline + JDIMENSION(qMax(count, 0)),
                                d.info.output_height);
    d.failed = !d.read(rows, bytesPerLine, end);
    return !d.failed;
}

int BgrJpegDecoder::rowsRead() const
{
    return int(decompression->info.output_scanline);
}

bool BgrJpegDecoder::finish()
{
    Decompression &d = *decompression;
    if (d.failed || !d.started || d.info.output_scanline < d.info.output_height)
        return false;
    d.failed = !d.end();
    return !d.failed;
}
