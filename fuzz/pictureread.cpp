// The application's reading of a picture file and of its thumbnail, with the RAW plug-in
// registered and the input under a suffix of its choosing, so that every reader (and the choice
// between them) is reached: orientation, colour profiles, CMYK JPEGs, the pixel budget. The
// fuzzer's allocation limit is the budget's picture in 32 bits, so that any allocation the
// budget should have refused stops it.
//
// Input: one byte choosing the suffix and the layout (the engine's three bytes, where a JPEG
// decodes straight into them, or four), then the file.

#include "fuzzsupport.h"
#include "iqiconreadthread.h"
#include "picturereader.h"

#include <QtPlugin>

Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

const char *const SUFFIXES[] = { "jpg", "png", "webp", "tif", "bmp", "gif", "cr2",
                                 "nef", "dng", "orf",  "crw", "arw", "txt" };

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    ensureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const unsigned choice = input.takeByte();
    constexpr unsigned SUFFIX_COUNT = sizeof SUFFIXES / sizeof *SUFFIXES;
    const char *suffix = SUFFIXES[choice % SUFFIX_COUNT];
    const QString path = writeInputFile(input.rest(), suffix);
    if ((choice / SUFFIX_COUNT) % 2 == 1)
        readPicture(path, PictureLayout::ThreeBytesWhereDirect);
    else
        readPicture(path);
    IQIconReadThread thumbnail(path, 0);
    thumbnail.run();
    return 0;
}
