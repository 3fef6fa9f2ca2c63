// tintreel-raw: opens and develops camera RAW files with LibRaw for the RAW plug-in of the
// program that started it, inside the walls of RawHelperSandbox. Its socket is descriptor 3.
// A file that makes LibRaw crash or abort ends this process alone; the plug-in starts another.

#include "rawhelpersandbox.h"
#include "rawhelperserver.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>

#include <libraw/libraw.h>

#include <cstdio>

namespace {

constexpr int PLUGIN_SOCKET = 3;

// Qt loads its JPEG reader (for the cameras' previews) from disk at first use, which the
// sandbox would refuse: a tiny JPEG is decoded before the walls go up.
void loadPreviewDecoder()
{
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage(8, 8, QImage::Format_RGB32).save(&buffer, "jpeg");
    }
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader(&buffer, "jpeg").read();
}

} // namespace

int main()
{
    // Every debug line goes back to the plug-in, whose program decides what it shows.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    loadPreviewDecoder();
    // LibRaw's threads and tables come up on the first processor; not yet in the sandbox.
    LibRaw warmUp(LIBRAW_OPTIONS_NONE);
    const QString refused = RawHelperSandbox::enter();
    if (!refused.isEmpty()) {
        std::fprintf(stderr, "the sandbox cannot be entered: %s\n", qPrintable(refused));
        return 2;
    }
    return RawHelperServer(PLUGIN_SOCKET).run();
}
