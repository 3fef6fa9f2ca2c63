#include "librarymessages.h"

#include <QByteArray>

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include <exiv2/error.hpp>
#include <tiffio.h>

Q_LOGGING_CATEGORY(lcLibraries, "tintreel.libraries", QtInfoMsg)

namespace {

QByteArray formatted(const char *format, va_list arguments)
{
    char line[1024];
    std::vsnprintf(line, sizeof line, format, arguments);
    return QByteArray(line);
}

void tiffMessage(const char *module, const char *format, va_list arguments)
{
    qCDebug(lcLibraries, "libtiff: %s: %s", module ? module : "",
            formatted(format, arguments).constData());
}

void exivMessage(int level, const char *message)
{
    Q_UNUSED(level)
    // exiv2 ends its messages with a line break of its own.
    qCDebug(lcLibraries, "exiv2: %s", QByteArray(message).trimmed().constData());
}

} // namespace

void routeLibraryMessages()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        TIFFSetWarningHandler(tiffMessage);
        TIFFSetErrorHandler(tiffMessage);
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::warn);
        Exiv2::LogMsg::setHandler(exivMessage);
    });
}
