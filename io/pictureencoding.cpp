#include "pictureencoding.h"

#include "jpegrowencoder.h"
#include "smoothshrink.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QImageWriter>

#include <csetjmp>
#include <vector>

#include <png.h>
#include <zlib.h>

namespace {

// A photo, with or without grain, deflates best and by far fastest with run-length matching
// after the per-row filters: on a 24 MP film picture with grain about five times faster than
// zlib's default strategy and smaller.
constexpr int PNG_DEFLATE_STRATEGY = Z_RLE;
constexpr int PNG_DEFLATE_LEVEL = 6;
constexpr std::size_t PNG_DEFLATE_BUFFER = 1 << 20;

struct PngSink
{
    QByteArray *bytes;
};

void appendToSink(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<PngSink *>(png_get_io_ptr(png))
        ->bytes->append(reinterpret_cast<const char *>(data), int(length));
}

void flushSink(png_structp) { }

struct PngError
{
    char text[200] = {};
};

[[noreturn]] void failPng(png_structp png, png_const_charp message)
{
    auto *error = static_cast<PngError *>(png_get_error_ptr(png));
    qstrncpy(error->text, message, sizeof error->text);
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) { }

void packRow(const QRgb *pixels, int width, bool withAlpha, png_byte *row)
{
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = pixels[x];
        *row++ = png_byte(qRed(pixel));
        *row++ = png_byte(qGreen(pixel));
        *row++ = png_byte(qBlue(pixel));
        if (withAlpha)
            *row++ = png_byte(qAlpha(pixel));
    }
}

void describePng(png_structp png, png_infop info, const QImage &picture, bool withAlpha,
                 const QByteArray &profile)
{
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_iCCP(png, info, "sRGB", PNG_COMPRESSION_TYPE_BASE,
                 reinterpret_cast<png_const_bytep>(profile.constData()),
                 png_uint_32(profile.size()));
    if (picture.dotsPerMeterX() > 0 && picture.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, png_uint_32(picture.dotsPerMeterX()),
                     png_uint_32(picture.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_set_compression_level(png, PNG_DEFLATE_LEVEL);
    png_set_compression_strategy(png, PNG_DEFLATE_STRATEGY);
    png_set_compression_buffer_size(png, PNG_DEFLATE_BUFFER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
}

// libpng reports errors by longjmp: nothing with a destructor may be created between the
// setjmp and the end of the writing.
bool writePngRows(png_structp png, png_infop info, const QImage &picture, bool withAlpha,
                  const QByteArray &profile, png_byte *row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    describePng(png, info, picture, withAlpha, profile);
    png_write_info(png, info);
    // Three-byte pixels go as they lie, libpng putting red first.
    const bool threeBytes = picture.format() == QImage::Format_BGR888;
    if (threeBytes)
        png_set_bgr(png);
    for (int y = 0; y < picture.height(); ++y) {
        if (threeBytes) {
            png_write_row(png, picture.constScanLine(y));
            continue;
        }
        packRow(reinterpret_cast<const QRgb *>(picture.constScanLine(y)), picture.width(),
                withAlpha, row);
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}

bool pngEncoderTakes(const QImage &picture)
{
    return picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32
        || picture.format() == QImage::Format_BGR888;
}

QString encodePng(const QImage &source, QByteArray *bytes)
{
    const QImage picture = pngEncoderTakes(source) ? source
                                                   : source.convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull())
        return QStringLiteral("not enough memory for the picture");
    const bool withAlpha = picture.hasAlphaChannel() && !isOpaque(picture);
    std::vector<png_byte> row(std::size_t(picture.width()) * (withAlpha ? 4 : 3));
    const QByteArray profile = srgbProfile();

    PngError error;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, failPng,
                                              ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return QStringLiteral("not enough memory for the PNG encoder");
    }
    PngSink sink { bytes };
    bytes->clear();
    png_set_write_fn(png, &sink, appendToSink, flushSink);
    const bool written = writePngRows(png, info, picture, withAlpha, profile, row.data());
    png_destroy_write_struct(&png, &info);
    return written ? QString() : QStringLiteral("PNG: %1").arg(QString::fromLatin1(error.text));
}

// A JPEG carries its profile in APP2 segments after the start of image and the JFIF segment.
constexpr int JPEG_SEGMENT_MAX = 65533;
const char ICC_SEGMENT_TAG[] = "ICC_PROFILE"; // with its terminating zero

// The profile segment's payload as Qt's writer makes it: the tag, segment 1 of 1, the profile.
QByteArray profileSegment(const QByteArray &profile)
{
    return QByteArray(ICC_SEGMENT_TAG, int(sizeof ICC_SEGMENT_TAG))
        .append(char(1))
        .append(char(1))
        .append(profile);
}

// Whether a segment's payload fits, with the two bytes of its length.
bool fitsOneSegment(const QByteArray &payload)
{
    return payload.size() + 2 <= JPEG_SEGMENT_MAX;
}

bool embedProfileInJpeg(QByteArray *bytes, const QByteArray &profile)
{
    const QByteArray payload = profileSegment(profile);
    if (bytes->size() < 4 || !bytes->startsWith("\xff\xd8") || !fitsOneSegment(payload))
        return false;
    int insertAt = 2;
    // Past the JFIF segment, which must come first.
    if (bytes->size() > 6 && uchar(bytes->at(2)) == 0xff && uchar(bytes->at(3)) == 0xe0)
        insertAt = 4 + (uchar(bytes->at(4)) << 8 | uchar(bytes->at(5)));
    if (insertAt > bytes->size())
        return false;
    const int length = payload.size() + 2;
    QByteArray segment;
    segment.reserve(length + 2);
    segment.append("\xff\xe2", 2);
    segment.append(char(length >> 8)).append(char(length & 0xff));
    segment.append(payload);
    bytes->insert(insertAt, segment);
    return true;
}

// The profile a JPEG of the picture carries: its own colour space's, as Qt's writer embeds it,
// else sRGB's.
QByteArray jpegProfile(const QImage &picture)
{
    return picture.colorSpace().isValid() ? picture.colorSpace().iccProfile() : srgbProfile();
}

// The profile segment a JPEG of the picture carries.
QByteArray jpegProfileSegment(const QImage &picture)
{
    const QByteArray own = jpegProfile(picture);
    return own.isEmpty() ? QByteArray() : profileSegment(own);
}

// The JPEG encoder of our own writes the bytes that Qt's writer writes, with the sRGB profile
// where the picture has no colour space, but reads four-byte and three-byte pixels as they lie
// instead of converting every row. It takes the pictures that Qt's writer turns into nothing
// more than pixels, resolution and a profile in one segment; a picture with texts (which Qt
// writes as comments) or a larger profile goes to Qt's writer.
bool jpegEncoderTakes(const QImage &picture)
{
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_BGR888:
        return picture.textKeys().isEmpty() && fitsOneSegment(profileSegment(jpegProfile(picture)));
    default:
        return false;
    }
}

QString encodeJpeg(const QImage &picture, int quality, QByteArray *bytes)
{
    JpegRowEncoder encoder(picture, picture.height(), quality, jpegProfileSegment(picture), bytes);
    if (encoder.writeRows(picture.constBits(), picture.bytesPerLine(), picture.height()))
        encoder.finish();
    return encoder.error();
}

QString encodeWithQt(const QImage &picture, const QByteArray &format, int quality,
                     QByteArray *bytes)
{
    bytes->clear();
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(picture))
        return writer.errorString();
    return QString();
}

bool isJpeg(const QByteArray &format)
{
    return format == "jpg" || format == "jpeg";
}

} // namespace

std::unique_ptr<JpegRowEncoder> jpegRowEncoderFor(const QImage &like, int height, int quality,
                                                  QByteArray *bytes)
{
    if (!jpegEncoderTakes(like))
        return nullptr;
    return std::make_unique<JpegRowEncoder>(like, height, quality, jpegProfileSegment(like), bytes);
}

QString encodePicture(const QImage &picture, const QByteArray &format, int quality,
                      QByteArray *bytes)
{
    if (format == "png")
        return encodePng(picture, bytes);
    if (isJpeg(format) && jpegEncoderTakes(picture))
        return encodeJpeg(picture, quality, bytes);
    const QString reason = encodeWithQt(picture, format, quality, bytes);
    // Qt's encoder embeds the profile of a picture that is tagged with one.
    const bool profileMissing = isJpeg(format) && !picture.colorSpace().isValid();
    if (reason.isEmpty() && profileMissing && !embedProfileInJpeg(bytes, srgbProfile()))
        return QStringLiteral("the colour profile could not be embedded");
    return reason;
}

QByteArray srgbProfile()
{
    static const QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
    return profile;
}
