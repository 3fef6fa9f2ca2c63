/*
 * Decodes CMYK and YCCK JPEGs into raw four-byte samples. isCmykJpeg reads only the header, while
 * decodeCmykJpeg reads it, holds the size to the pixel budget, sizes the sample buffer and then
 * has readSamples decode every row into it. Both set up libjpeg through startJpegReading and
 * readJpegHeader, and each path ends in jpeg_destroy_decompress, failures included.
 */
#include "cmykjpeg.h"

#include "imagebudget.h"
#include "jpegfailure.h"

namespace {

bool isCmykSpace(J_COLOR_SPACE space)
{
    return space == JCS_CMYK || space == JCS_YCCK;
}

// libjpeg reports errors by longjmp: nothing with a destructor lives between the setjmp and
// the end of the decoding; the samples' buffer is allocated before it.
bool readSamples(jpeg_decompress_struct *info, JpegFailure *failure, unsigned char *samples)
{
    if (setjmp(failure->jump))
        return false;
    // Asking for CMYK output makes libjpeg convert YCCK to CMYK as well, so every row comes out at
    // four bytes a pixel.
    info->out_color_space = JCS_CMYK;
    jpeg_start_decompress(info);
    const std::size_t rowBytes = std::size_t(info->output_width) * 4;
    while (info->output_scanline < info->output_height) {
        // Rows sit back to back without padding: at a width of 100, rowBytes is 400 and row 3
        // starts at byte 1200.
        JSAMPROW row = samples + rowBytes * info->output_scanline;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

} // namespace

bool isCmykJpeg(const QByteArray &bytes)
{
    if (!bytes.startsWith("\xff\xd8"))
        return false;
    jpeg_decompress_struct info;
    JpegFailure failure;
    startJpegReading(&info, &failure, bytes);
    const bool cmyk = readJpegHeader(&info, &failure) && isCmykSpace(info.jpeg_color_space);
    jpeg_destroy_decompress(&info);
    return cmyk;
}

CmykJpeg decodeCmykJpeg(const QByteArray &bytes)
{
    CmykJpeg result;
    jpeg_decompress_struct info;
    JpegFailure failure;
    startJpegReading(&info, &failure, bytes);
    if (!readJpegHeader(&info, &failure) || !isCmykSpace(info.jpeg_color_space)) {
        result.error = failure.text[0] ? QString::fromLatin1(failure.text)
                                       : QStringLiteral("not a CMYK JPEG");
        jpeg_destroy_decompress(&info);
        return result;
    }
    if (!withinPixelBudget(info.image_width, info.image_height)) {
        result.error = pixelBudgetError(info.image_width, info.image_height);
        jpeg_destroy_decompress(&info);
        return result;
    }
    result.width = int(info.image_width);
    result.height = int(info.image_height);
    result.inverted = info.saw_Adobe_marker;
    // The budget check above runs before this allocation, so a file that announces a huge size
    // fails without taking the memory.
    result.samples.resize(int(qint64(result.width) * result.height * 4));
    if (!readSamples(&info, &failure, reinterpret_cast<unsigned char *>(result.samples.data()))) {
        result.samples.clear();
        result.error = QString::fromLatin1(failure.text);
    }
    jpeg_destroy_decompress(&info);
    return result;
}
