/*
 * Routes libjpeg's errors through a JpegFailure. An error formats the library's text into the
 * struct and longjmps to its jump buffer; readJpegHeader arms that buffer, so a bad header returns
 * false instead of ending the process. startJpegReading installs the manager before the
 * decompressor is created.
 */
#include "jpegfailure.h"

#include "librarymessages.h"

namespace {

[[noreturn]] void failJpeg(j_common_ptr info)
{
    // The cast works because manager is JpegFailure's first member and info->err points at it.
    auto *failure = reinterpret_cast<JpegFailure *>(info->err);
    info->err->format_message(info, failure->text);
    std::longjmp(failure->jump, 1);
}

void noteJpegMessage(j_common_ptr info, int level)
{
    // Level -1 is a warning about damaged data; the rest is tracing.
    if (level >= 0)
        return;
    // With warningsFail set, a damage warning ends the work exactly like an error, its text kept.
    if (reinterpret_cast<JpegFailure *>(info->err)->warningsFail)
        failJpeg(info);
    char text[JMSG_LENGTH_MAX];
    info->err->format_message(info, text);
    qCDebug(lcLibraries, "libjpeg: %s", text);
}

} // namespace

void useJpegFailure(j_common_ptr info, JpegFailure *failure)
{
    info->err = jpeg_std_error(&failure->manager);
    failure->manager.error_exit = failJpeg;
    failure->manager.emit_message = noteJpegMessage;
}

void startJpegReading(jpeg_decompress_struct *info, JpegFailure *failure, const QByteArray &bytes)
{
    useJpegFailure(reinterpret_cast<j_common_ptr>(info), failure);
    jpeg_create_decompress(info);
    jpeg_mem_src(info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
}

bool readJpegHeader(jpeg_decompress_struct *info, JpegFailure *failure)
{
    // setjmp gives 0 when armed and nonzero when failJpeg jumps back here.
    if (setjmp(failure->jump))
        return false;
    jpeg_read_header(info, TRUE);
    return true;
}
