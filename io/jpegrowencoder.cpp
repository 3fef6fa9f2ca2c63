/*
 * Encodes a picture to JPEG in memory, band by band. JpegRowEncoder owns a Compression that holds
 * libjpeg's state, a 64 KiB chunk and the sink that flushes full chunks into the caller's
 * QByteArray. The constructor wires up the sink and the error manager, and the first writeRows or
 * finish calls start, which writes the header and profile. Once any stage fails, failed stays set:
 * every later call returns false and error() gives libjpeg's text.
 */
#include "jpegrowencoder.h"

#include "jpegfailure.h"

#include <QImage>

#include <vector>

namespace {

// 1 << 16 is 65536 bytes per chunk.
constexpr std::size_t JPEG_OUTPUT_CHUNK = 1 << 16;

// libjpeg's destination: whole chunks appended to the bytes.
struct JpegSink
{
    jpeg_destination_mgr manager;
    QByteArray *bytes;
    JOCTET *chunk;
};

void startSink(j_compress_ptr info)
{
    auto *sink = reinterpret_cast<JpegSink *>(info->dest);
    sink->manager.next_output_byte = sink->chunk;
    sink->manager.free_in_buffer = JPEG_OUTPUT_CHUNK;
}

boolean emptySink(j_compress_ptr info)
{
    auto *sink = reinterpret_cast<JpegSink *>(info->dest);
    // libjpeg calls this only when the chunk is full, so all of it is appended; TRUE tells libjpeg
    // the buffer was emptied and it need not suspend.
    sink->bytes->append(reinterpret_cast<const char *>(sink->chunk), int(JPEG_OUTPUT_CHUNK));
    startSink(info);
    return TRUE;
}

void finishSink(j_compress_ptr info)
{
    auto *sink = reinterpret_cast<JpegSink *>(info->dest);
    // Only the used part: with 1000 bytes still free, 65536 - 1000 = 64536 bytes are appended.
    sink->bytes->append(reinterpret_cast<const char *>(sink->chunk),
                        int(JPEG_OUTPUT_CHUNK - sink->manager.free_in_buffer));
}

// The resolution as Qt's writer puts it in the JFIF header: in dots per inch where that unit
// rounds closer, else in dots per centimetre.
void describeDensity(int x, int y, jpeg_compress_struct *info)
{
    // Example: 2835 dots per metre on both axes gives 72.009 inches, 0.018 off in all, against
    // 28.35 cm, (0.35 + 0.35) * 2.54 = 1.778 off, so 72 dpi is written.
    const qreal inchX = x * 2.54 / 100., inchY = y * 2.54 / 100.;
    const qreal offInch = qAbs(inchX - qRound(inchX)) + qAbs(inchY - qRound(inchY));
    const qreal offCm = (qAbs(x / 100. - qRound(x / 100.)) + qAbs(y / 100. - qRound(y / 100.)))
        * 2.54;
    if (offInch < offCm) {
        info->density_unit = 1;
        info->X_density = UINT16(qRound(inchX));
        info->Y_density = UINT16(qRound(inchY));
    } else {
        // Unit 1 is dots per inch and unit 2 dots per centimetre; adding 50 before dividing rounds
        // to the nearest centimetre.
        info->density_unit = 2;
        info->X_density = UINT16((x + 50) / 100);
        info->Y_density = UINT16((y + 50) / 100);
    }
}

// What the encoder needs of the picture besides its rows.
struct Description
{
    int width;
    int height;
    bool threeBytes;
    int dotsPerMeterX;
    int dotsPerMeterY;
};

void describeJpeg(const Description &picture, int quality, jpeg_compress_struct *info)
{
    info->image_width = JDIMENSION(picture.width);
    info->image_height = JDIMENSION(picture.height);
    info->input_components = picture.threeBytes ? 3 : 4;
    info->in_color_space = picture.threeBytes ? JCS_EXT_BGR : JCS_EXT_BGRX;
    // jpeg_set_defaults derives the JPEG colour space from in_color_space and resets the density,
    // so it must follow the colour settings and precede describeDensity.
    jpeg_set_defaults(info);
    describeDensity(picture.dotsPerMeterX, picture.dotsPerMeterY, info);
    // Qt's writer: -1 is its default of 75, and tables are limited to baseline values.
    jpeg_set_quality(info, quality >= 0 ? qMin(quality, 100) : 75, TRUE);
}

} // namespace

// libjpeg reports errors by longjmp: nothing with a destructor may be created between a setjmp
// and the end of the libjpeg calls it guards.
struct JpegRowEncoder::Compression
{
    Compression(const QImage &like, int height, int quality, const QByteArray &profileSegment)
        : picture { like.width(), height, like.format() == QImage::Format_BGR888,
                    like.dotsPerMeterX(), like.dotsPerMeterY() }
        , quality(quality)
        , profileSegment(profileSegment)
    {
    }

    const Description picture;
    const int quality;
    QByteArray profileSegment;
    std::vector<JOCTET> chunk = std::vector<JOCTET>(JPEG_OUTPUT_CHUNK);
    JpegSink sink {};
    jpeg_compress_struct info {};
    JpegFailure failure {};
    bool started = false;
    bool failed = false;

    bool start()
    {
        if (setjmp(failure.jump))
            return false;
        describeJpeg(picture, quality, &info);
        jpeg_start_compress(&info, TRUE);
        // libjpeg accepts markers only between jpeg_start_compress and the first scanline.
        // JPEG_APP0 + 2 is the APP2 marker.
        if (!profileSegment.isEmpty())
            jpeg_write_marker(&info, JPEG_APP0 + 2,
                              reinterpret_cast<const JOCTET *>(profileSegment.constData()),
                              unsigned(profileSegment.size()));
        return true;
    }

    // Rows from the next one to `end`, the first of them at `rows`.
    bool write(const uchar *rows, qsizetype bytesPerLine, JDIMENSION end)
    {
        // rows points at the scanline where this call began. With next_scanline 40 and
        // bytesPerLine 3000, scanline 42 is read at rows + 6000.
        const JDIMENSION first = info.next_scanline;
        if (setjmp(failure.jump))
            return false;
        while (info.next_scanline < end) {
            const qsizetype offset = qsizetype(info.next_scanline - first) * bytesPerLine;
            JSAMPROW row = const_cast<uchar *>(rows + offset);
            jpeg_write_scanlines(&info, &row, 1);
        }
        return true;
    }

    bool end()
    {
        if (setjmp(failure.jump))
            return false;
        jpeg_finish_compress(&info);
        return true;
    }
};

JpegRowEncoder::JpegRowEncoder(const QImage &like, int height, int quality,
                               const QByteArray &profileSegment, QByteArray *bytes)
    : compression(std::make_unique<Compression>(like, height, quality, profileSegment))
{
    Compression &c = *compression;
    // manager is JpegSink's first member, so the callbacks can cast info->dest back to the sink.
    // The bytes are cleared because the sink only appends.
    c.sink = JpegSink { {}, bytes, c.chunk.data() };
    c.sink.manager.init_destination = startSink;
    c.sink.manager.empty_output_buffer = emptySink;
    c.sink.manager.term_destination = finishSink;
    bytes->clear();
    // The error manager must be in place before jpeg_create_compress, which keeps info->err.
    useJpegFailure(reinterpret_cast<j_common_ptr>(&c.info), &c.failure);
    jpeg_create_compress(&c.info);
    // Set after creation because jpeg_create_compress clears the struct, except for err.
    c.info.dest = &c.sink.manager;
}

JpegRowEncoder::~JpegRowEncoder()
{
    // This also frees libjpeg's memory when the stream was abandoned after a failure or never
    // finished.
    jpeg_destroy_compress(&compression->info);
}

bool JpegRowEncoder::start()
{
    Compression &c = *compression;
    if (!c.started && !c.failed) {
        // started is set before the attempt, so a start that fails is not retried.
        c.started = true;
        c.failed = !c.start();
    }
    return !c.failed;
}

bool JpegRowEncoder::writeRows(const uchar *rows, qsizetype bytesPerLine, int count)
{
    Compression &c = *compression;
    if (!start())
        return false;
    // A negative count writes nothing, and too many rows are clipped to the height: with height
    // 100, 90 rows written and count 20, end is 100.
    const JDIMENSION end = qMin(c.info.next_scanline + JDIMENSION(qMax(count, 0)),
                                JDIMENSION(c.picture.height));
    c.failed = !c.write(rows, bytesPerLine, end);
    return !c.failed;
}

bool JpegRowEncoder::finish()
{
    Compression &c = *compression;
    // Calling this before the last row returns false without setting failed, so the caller can
    // still write the rows and call again.
    if (!start() || int(c.info.next_scanline) < c.picture.height)
        return false;
    c.failed = !c.end();
    return !c.failed;
}

QString JpegRowEncoder::error() const
{
    // The text was filled in by failJpeg when libjpeg reported the error.
    return compression->failed
        ? QStringLiteral("JPEG: %1").arg(QString::fromLatin1(compression->failure.text))
        : QString();
}
