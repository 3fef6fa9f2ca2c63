// The metadata's way from any photo into an export: exiv2 reads the input under a suffix of its
// choosing, and what it read is written into a small JPEG and a small PNG as the export writes
// it.
//
// Input: one byte choosing the suffix, then the file.

#include "fuzzsupport.h"
#include "photometadata.h"
#include "pictureencoding.h"

#include <QImage>

namespace {

const char *const SUFFIXES[] = { "jpg", "png", "webp", "tif", "cr2", "nef", "dng",
                                 "cr3", "crw", "orf",  "arw", "psd", "jp2" };

QByteArray &smallJpeg()
{
    static QByteArray bytes;
    return bytes;
}

QByteArray &smallPng()
{
    static QByteArray bytes;
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    ensureGuiApplication();
    QImage picture(24, 16, QImage::Format_ARGB32);
    picture.fill(qRgb(120, 80, 40));
    encodePicture(picture, "jpg", -1, &smallJpeg());
    encodePicture(picture, "png", -1, &smallPng());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const char *suffix = SUFFIXES[input.takeByte() % (sizeof SUFFIXES / sizeof *SUFFIXES)];
    const PhotoMetadata metadata = PhotoMetadata::read(writeInputFile(input.rest(), suffix));
    metadata.orientation();
    metadata.iccProfile();
    for (const QByteArray *encoded : { &smallJpeg(), &smallPng() }) {
        QByteArray bytes = *encoded;
        metadata.writeInto(&bytes, QSize(24, 16));
    }
    return 0;
}
