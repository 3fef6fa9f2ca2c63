/*
 * Generates test fixtures for photo loading and saving: synthetic pictures, JPEG and PNG files
 * written byte by byte, ICC profiles built with lcms2, and Exif, IPTC and XMP metadata read or
 * changed through exiv2. Writers that change metadata all go through changeFile, which opens,
 * reads, changes and writes a file in one call. The profile builders return serialized bytes that
 * can be embedded with embedIccProfile or writeRgbJpeg. convertedCmyk and convertedRgb push
 * colours through the same profiles to give the values a test can expect. Failures are reported as
 * false or as an empty result, with exiv2 errors printed to stderr.
 */
#include "photofixtures.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include <cstdio>
#include <functional>
#include <vector>

#include <jpeglib.h>
#include <lcms2.h>

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#include <zlib.h>

// Red grows with x and green grows with y, so any flip or rotation shows in the pixels. The
// picture needs a width and height of at least 2, since both are divided by size minus one. For
// example, with a width of 5, x = 2 gives red 2 * 255 / 4 = 127 and x = 4 gives red 255.
QImage asymmetricPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / (width - 1), y * 255 / (height - 1), 90));
    return picture;
}

// The fixed seed gives the same pixels on every run. Each pixel is written as one 32-bit word, so
// the format must use four bytes per pixel.
QImage noisePicture(int width, int height, QImage::Format format)
{
    QImage picture(width, height, format);
    QRandomGenerator random(1234);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint32 *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = random.generate();
    }
    return picture;
}

// Builds the picture as a camera would store it, so that applying the Exif orientation gives back
// the upright one. Orientations 5 to 8 swap the width and height. For example, with orientation 6
// and a 4 by 3 upright picture, the stored picture is 3 by 4 and upright (0, 0) lands at (0, 3).
// Values outside 2 to 8 copy the picture unchanged.
QImage storedForOrientation(const QImage &upright, int orientation)
{
    const int w = upright.width();
    const int h = upright.height();
    const bool sideways = orientation >= 5;
    QImage stored(sideways ? h : w, sideways ? w : h, upright.format());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Where the upright pixel (x, y) lies in the stored picture.
            QPoint from;
            switch (orientation) {
            case 2:
                from = QPoint(w - 1 - x, y);
                break;
            case 3:
                from = QPoint(w - 1 - x, h - 1 - y);
                break;
            case 4:
                from = QPoint(x, h - 1 - y);
                break;
            case 5:
                from = QPoint(y, x);
                break;
            case 6:
                from = QPoint(y, w - 1 - x);
                break;
            case 7:
                from = QPoint(h - 1 - y, w - 1 - x);
                break;
            case 8:
                from = QPoint(h - 1 - y, x);
                break;
            default:
                from = QPoint(x, y);
                break;
            }
            stored.setPixel(from, upright.pixel(x, y));
        }
    }
    return stored;
}

namespace {

// Existing metadata is read before the change, so writeMetadata keeps the entries the change
// leaves alone. Any std::exception, including one from opening the file, is printed and turned
// into false.
template <typename Change>
bool changeFile(const QString &path, Change change)
{
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(
            QFile::encodeName(path).toStdString());
        image->readMetadata();
        change(*image);
        image->writeMetadata();
        return true;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "exiv2: %s\n", error.what());
        return false;
    }
}

// Queries the size with a null buffer, then serializes into a buffer of that size. The profile is
// closed in every case, so the caller gives up ownership. A null or unsaveable profile gives an
// empty array.
QByteArray savedProfile(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    QByteArray bytes;
    if (profile && cmsSaveProfileToMem(profile, nullptr, &size)) {
        bytes.resize(int(size));
        cmsSaveProfileToMem(profile, bytes.data(), &size);
    }
    cmsCloseProfile(profile);
    return bytes;
}

// Acts as the sampler for the lookup table: each grid point of ink is turned into RGB with the
// channels swapped, then into Lab through toLab. The key ink scales all three channels. For
// example, full cyan and no other ink gives shares 0, 1 and 1, so R and G are 65535 and B is 0,
// which is yellow. Returning 1 lets the sampling go on.
cmsInt32Number sampleSwappedCmyk(const cmsUInt16Number ink[], cmsUInt16Number lab[], void *toLab)
{
    auto share = [](cmsUInt16Number value) { return 1.0 - value / 65535.0; };
    const double white = share(ink[3]);
    // The naive conversion would be R from cyan, G from magenta, B from yellow.
    const cmsUInt16Number rgb[3] = {
        cmsUInt16Number(share(ink[2]) * white * 65535 + 0.5),
        cmsUInt16Number(share(ink[1]) * white * 65535 + 0.5),
        cmsUInt16Number(share(ink[0]) * white * 65535 + 0.5),
    };
    cmsDoTransform(toLab, rgb, lab, 1);
    return 1;
}

} // namespace

bool setExifOrientation(const QString &path, int orientation)
{
    return changeFile(path, [orientation](Exiv2::Image &image) {
        Exiv2::ExifData exif = image.exifData();
        exif["Exif.Image.Orientation"] = uint16_t(orientation);
        image.setExifData(exif);
    });
}

// Writes a tag into IFD0 by its number, with the value 7.
bool setUnknownTiffTag(const QString &path)
{
    return changeFile(path, [](Exiv2::Image &image) {
        Exiv2::ExifData exif = image.exifData();
        exif["Exif.Image.0xc7aa"] = uint32_t(7);
        image.setExifData(exif);
    });
}

bool embedIccProfile(const QString &path, const QByteArray &profile)
{
    return changeFile(path, [&profile](Exiv2::Image &image) {
        Exiv2::DataBuf bytes(reinterpret_cast<const Exiv2::byte *>(profile.constData()),
                             profile.size());
        image.setIccProfile(bytes);
    });
}

// Builds an RGB matrix-and-curve profile with a white point at 6504 K and a single 2.2 gamma curve
// shared by the three channels. The curve is freed once the profile is built, and the device class
// is then changed to input.
QByteArray inputClassProfile()
{
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 6504);
    const cmsCIExyYTRIPLE adobePrimaries = { { 0.64, 0.33, 1 },
                                             { 0.21, 0.71, 1 },
                                             { 0.15, 0.06, 1 } };
    cmsToneCurve *gamma = cmsBuildGamma(nullptr, 2.2);
    cmsToneCurve *curves[3] = { gamma, gamma, gamma };
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &adobePrimaries, curves);
    cmsFreeToneCurve(gamma);
    cmsSetDeviceClass(profile, cmsSigInputClass);
    return savedProfile(profile);
}

// Builds a CMYK output profile whose only colour table is AToB0, sampled on 9 points per ink (9^4
// = 6561 grid points) by sampleSwappedCmyk through an sRGB to Lab transform. cmsWriteTag stores
// its own copy, so the pipeline, transform and helper profiles are freed right after.
QByteArray swappedCmykProfile()
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab = cmsCreateTransform(srgb, TYPE_RGB_16, lab, TYPE_Lab_16,
                                             INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    // A lone lookup table is written as a version 2 lut16 tag.
    cmsSetProfileVersion(profile, 2.1);
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    cmsSetColorSpace(profile, cmsSigCmykData);
    cmsSetPCS(profile, cmsSigLabData);
    cmsPipeline *pipeline = cmsPipelineAlloc(nullptr, 4, 3);
    cmsStage *table = cmsStageAllocCLut16bit(nullptr, 9, 4, 3, nullptr);
    cmsStageSampleCLut16bit(table, sampleSwappedCmyk, toLab, 0);
    cmsPipelineInsertStage(pipeline, cmsAT_END, table);
    cmsWriteTag(profile, cmsSigAToB0Tag, pipeline);
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsPipelineFree(pipeline);
    cmsDeleteTransform(toLab);
    cmsCloseProfile(srgb);
    cmsCloseProfile(lab);
    return savedProfile(profile);
}

// Converts one 8-bit CMYK pixel through the given profile to sRGB with perceptual intent, giving
// the colour a test expects from a correct reader.
QRgb convertedCmyk(const QByteArray &bytes, const uchar ink[4])
{
    cmsHPROFILE profile = cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size()));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform = cmsCreateTransform(profile, TYPE_CMYK_8, srgb, TYPE_RGB_8,
                                                 INTENT_PERCEPTUAL, 0);
    uchar rgb[3] = {};
    cmsDoTransform(transform, ink, rgb, 1);
    cmsDeleteTransform(transform);
    cmsCloseProfile(srgb);
    cmsCloseProfile(profile);
    return qRgb(rgb[0], rgb[1], rgb[2]);
}

// RGB888 packs three bytes per pixel, matching TYPE_RGB_8, so each scan line can be converted in
// place.
QImage convertedRgb(const QByteArray &bytes, const QImage &picture)
{
    QImage result = picture.convertToFormat(QImage::Format_RGB888);
    cmsHPROFILE profile = cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size()));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform = cmsCreateTransform(profile, TYPE_RGB_8, srgb, TYPE_RGB_8,
                                                 INTENT_PERCEPTUAL, 0);
    for (int y = 0; y < result.height(); ++y)
        cmsDoTransform(transform, result.scanLine(y), result.scanLine(y),
                       cmsUInt32Number(result.width()));
    cmsDeleteTransform(transform);
    cmsCloseProfile(srgb);
    cmsCloseProfile(profile);
    return result;
}

namespace {

// What a JPEG file of the fixtures holds: its samples, and its settings and segments.
struct JpegContent
{
    int width, height, components;
    J_COLOR_SPACE space;
    std::function<const uchar *(int y)> row;
    // Chooses the settings, after the defaults of the colour space.
    std::function<void(jpeg_compress_struct *)> settle;
    // Writes segments after the start of the image, before the samples.
    std::function<void(jpeg_compress_struct *)> mark = [](jpeg_compress_struct *) {};
};

// Order matters. The size and input colour space must be set before jpeg_set_defaults, whose
// defaults depend on them, and settle runs after it so its choices win. Markers can only be
// written between jpeg_start_compress and the first scan line, which is where mark is called. The
// result reports whether the file closed cleanly.
bool writeJpegFile(const QString &path, const JpegContent &content)
{
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(content.width);
    info.image_height = JDIMENSION(content.height);
    info.input_components = content.components;
    info.in_color_space = content.space;
    jpeg_set_defaults(&info);
    content.settle(&info);
    jpeg_start_compress(&info, TRUE);
    content.mark(&info);
    for (int y = 0; y < content.height; ++y) {
        JSAMPROW line = const_cast<uchar *>(content.row(y));
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

// Without the grey or rgbComponents flag, the colour space stays as jpeg_set_defaults chose it.
// The sampling factors apply to the first component only. Quality 90 forces baseline tables, and
// progression is added last.
void shapeJpeg(jpeg_compress_struct *info, const JpegShape &shape)
{
    if (shape.grey)
        jpeg_set_colorspace(info, JCS_GRAYSCALE);
    else if (shape.rgbComponents)
        jpeg_set_colorspace(info, JCS_RGB);
    info->comp_info[0].h_samp_factor = shape.lumaWidth;
    info->comp_info[0].v_samp_factor = shape.lumaHeight;
    info->restart_in_rows = shape.restartRows;
    info->density_unit = UINT8(shape.densityUnit);
    info->X_density = UINT16(shape.xDensity);
    info->Y_density = UINT16(shape.yDensity);
    jpeg_set_quality(info, 90, TRUE);
    if (shape.progressive)
        jpeg_simple_progression(info);
}

} // namespace

// Each ink becomes a 16 by 16 block, side by side in one row that is reused for every line. Each
// stored byte is 255 minus the ink value, so ink 0 is written as 255. Every entry of inks needs at
// least four bytes.
bool writeCmykJpeg(const QString &path, const QVector<QByteArray> &inks)
{
    const int block = 16;
    const int width = block * inks.size();
    std::vector<uchar> row(std::size_t(width) * 4);
    for (int i = 0; i < inks.size(); ++i)
        for (int x = 0; x < block; ++x)
            for (int c = 0; c < 4; ++c)
                row[std::size_t(i * block + x) * 4 + c] = uchar(255 - uchar(inks[i][c]));
    return writeJpegFile(path,
                         { width, block, 4, JCS_CMYK, [&](int) { return row.data(); },
                           [](jpeg_compress_struct *info) {
                               // with the Adobe marker that says "inverted"
                               jpeg_set_colorspace(info, JCS_CMYK);
                               jpeg_set_quality(info, 100, TRUE);
                           } });
}

bool writeRgbJpeg(const QString &path, const QImage &picture, const JpegShape &shape)
{
    // The converted copy lives until writeJpegFile returns, which is as long as the lambdas that
    // capture it by reference are used.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    return writeJpegFile(
        path,
        { rgb.width(), rgb.height(), 3, JCS_RGB, [&](int y) { return rgb.constScanLine(y); },
          [&](jpeg_compress_struct *info) { shapeJpeg(info, shape); },
          [&](jpeg_compress_struct *info) {
              // The comment and the ICC profile are written only when they are set, and always
              // right after the start of the image.
              if (!shape.comment.isEmpty())
                  jpeg_write_marker(info, JPEG_COM,
                                    reinterpret_cast<const JOCTET *>(shape.comment.data()),
                                    unsigned(shape.comment.size()));
              if (!shape.profile.isEmpty())
                  jpeg_write_icc_profile(info,
                                         reinterpret_cast<const JOCTET *>(shape.profile.data()),
                                         unsigned(shape.profile.size()));
          } });
}

// Inserts the fixed 36-byte segment right after the two-byte start-of-image marker, so it comes
// before every other segment. The length is given explicitly because the literal holds zero bytes,
// which would otherwise end it.
QByteArray withBrokenExif(QByteArray jpeg)
{
    const QByteArray segment("\xff\xe1\x00\x20"
                             "Exif\0\0"
                             "MM\0\x2a\xff\xff\xff\xf0"
                             "brokenbrokenbroken",
                             36);
    return jpeg.insert(2, segment);
}

// Gathers the Exif, IPTC and XMP entries into one map of printed values. QMap::insert replaces a
// key seen earlier. If exiv2 fails, the error is printed and the entries gathered so far are
// returned.
QMap<QString, QString> metadataEntries(const QString &path)
{
    QMap<QString, QString> entries;
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(
            QFile::encodeName(path).toStdString());
        image->readMetadata();
        for (const Exiv2::Exifdatum &datum : image->exifData())
            entries.insert(QString::fromStdString(datum.key()),
                           QString::fromStdString(datum.print()));
        for (const Exiv2::Iptcdatum &datum : image->iptcData())
            entries.insert(QString::fromStdString(datum.key()),
                           QString::fromStdString(datum.print()));
        for (const Exiv2::Xmpdatum &datum : image->xmpData())
            entries.insert(QString::fromStdString(datum.key()),
                           QString::fromStdString(datum.print()));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "exiv2: %s\n", error.what());
    }
    return entries;
}

// Returns the raw XMP packet as exiv2 holds it after reading, or an empty array on failure.
QByteArray xmpPacketOf(const QString &path)
{
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(
            QFile::encodeName(path).toStdString());
        image->readMetadata();
        return QByteArray::fromStdString(image->xmpPacket());
    } catch (const std::exception &error) {
        std::fprintf(stderr, "exiv2: %s\n", error.what());
        return QByteArray();
    }
}

bool setXmpText(const QString &path, const char *key, const QString &value)
{
    return changeFile(path, [&](Exiv2::Image &image) {
        Exiv2::XmpData xmp = image.xmpData();
        xmp[key] = value.toStdString();
        image.setXmpData(xmp);
    });
}

// Encodes a small little-endian Exif block without any image file around it, for embedding by
// hand.
QByteArray cameraExifBlock()
{
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Canon";
    exif["Exif.Image.Model"] = "Canon EOS 7D";
    exif["Exif.Image.Artist"] = "Someone";
    exif["Exif.Photo.DateTimeOriginal"] = "2020:01:02 03:04:05";
    exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 125);
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
    return QByteArray(reinterpret_cast<const char *>(blob.data()), int(blob.size()));
}

// The picture is first saved as a 16-bit PNG. Then a tEXt chunk holding a raw Exif profile is
// added with its announced length and hex digits exactly as given, so the two may disagree on
// purpose.
bool writePngWithRawExifProfile(const QString &path, const QImage &picture, quint32 announcedLength,
                                const QByteArray &hexDigits)
{
    QByteArray png;
    {
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly)
            || !picture.convertToFormat(QImage::Format_RGBX64).save(&buffer, "png"))
            return false;
    }
    QByteArray text = "Raw profile type exif";
    text += '\0';
    // The length is right-justified to eight characters. For example, 120 becomes five spaces
    // followed by 120.
    text += "\nexif\n" + QByteArray::number(announcedLength).rightJustified(8, ' ') + '\n';
    // Hex digits are split into lines of at most 72 characters.
    for (int at = 0; at < hexDigits.size(); at += 72)
        text += hexDigits.mid(at, 72) + '\n';
    // The chunk length counts the data only, not the type or the CRC.
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(text.size()), chunk.data());
    const QByteArray typed = "tEXt" + text;
    // The CRC covers the type and the data, as PNG requires.
    QByteArray crc(4, '\0');
    qToBigEndian(
        quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))),
        crc.data());
    // After the header chunk: 8 bytes of signature, 25 of IHDR.
    png.insert(33, chunk + typed + crc);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
}
