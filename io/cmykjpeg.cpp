#include "cmykjpeg.h"

#include "imagebudget.h"
#include "librarymessages.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

struct JpegFailure
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char text[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void failJpeg(j_common_ptr info)
{
    auto *failure = reinterpret_cast<JpegFailure *>(info->err);
    info->err->format_message(info, failure->text);
    std::longjmp(failure->jump, 1);
}

void noteJpegMessage(j_common_ptr info, int level)
{
    // Level -1 is a warning about damaged data; the rest is tracing.
    if (level >= 0)
        return;
    char text[JMSG_LENGTH_MAX];
    info->err->format_message(info, text);
    qCDebug(lcLibraries, "libjpeg: %s", text);
}

bool isCmykSpace(J_COLOR_SPACE space)
{
    return space == JCS_CMYK || space == JCS_YCCK;
}

void startReading(jpeg_decompress_struct *info, JpegFailure *failure, const QByteArray &bytes)
{
    info->err = jpeg_std_error(&failure->manager);
    failure->manager.error_exit = failJpeg;
    failure->manager.emit_message = noteJpegMessage;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
}

// libjpeg reports errors by longjmp: nothing with a destructor lives between the setjmp and
// the end of the decoding; the samples' buffer is allocated before it.
bool readHeader(jpeg_decompress_struct *info, JpegFailure *failure)
{
    if (setjmp(failure->jump))
        return false;
    jpeg_read_header(info, TRUE);
    return true;
}

bool readSamples(jpeg_decompress_struct *info, JpegFailure *failure, unsigned char *samples)
{
    if (setjmp(failure->jump))
        return false;
    info->out_color_space = JCS_CMYK;
    jpeg_start_decompress(info);
    const std::size_t rowBytes = std::size_t(info->output_width) * 4;
    while (info->output_scanline < info->output_height) {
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
    startReading(&info, &failure, bytes);
    const bool cmyk = readHeader(&info, &failure) && isCmykSpace(info.jpeg_color_space);
    jpeg_destroy_decompress(&info);
    return cmyk;
}

CmykJpeg decodeCmykJpeg(const QByteArray &bytes)
{
    CmykJpeg result;
    jpeg_decompress_struct info;
    JpegFailure failure;
    startReading(&info, &failure, bytes);
    if (!readHeader(&info, &failure) || !isCmykSpace(info.jpeg_color_space)) {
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
    result.samples.resize(int(qint64(result.width) * result.height * 4));
    if (!readSamples(&info, &failure, reinterpret_cast<unsigned char *>(result.samples.data()))) {
        result.samples.clear();
        result.error = QString::fromLatin1(failure.text);
    }
    jpeg_destroy_decompress(&info);
    return result;
}
