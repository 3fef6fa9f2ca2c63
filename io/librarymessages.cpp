#include "librarymessages.h"

#include <QByteArray>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

#include <exiv2/error.hpp>
#include <tiffio.h>

Q_LOGGING_CATEGORY(lcLibraries, "tintreel.libraries", QtInfoMsg)

namespace {

thread_local int readingDepth = 0;
thread_local QStringList *readingWarnings = nullptr;
QtMessageHandler replacedHandler = nullptr;
// The handler the warnings of a reading go on to, from the handler that keeps them.
std::atomic<QtMessageHandler> keptWarningsGoTo { nullptr };

void keepReadingWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (readingWarnings && type == QtWarningMsg)
        readingWarnings->append(message);
    // Qt hands over its default handler when none was installed, so there is always one.
    if (const QtMessageHandler next = keptWarningsGoTo)
        next(type, context, message);
}

// On top of whatever handler was installed since the last reading began, so that the command
// line's and the window's own handlers still get every message.
void keepWarningsOfReadings()
{
    const QtMessageHandler previous = qInstallMessageHandler(keepReadingWarnings);
    if (previous != keepReadingWarnings)
        keptWarningsGoTo = previous;
}

void demoteReadingWarnings(QtMsgType type, const QMessageLogContext &context,
                           const QString &message)
{
    if (readingDepth > 0 && type == QtWarningMsg) {
        if (lcLibraries().isDebugEnabled())
            replacedHandler(QtDebugMsg, context, message);
        return;
    }
    replacedHandler(type, context, message);
}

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

// An error is also kept by the reading, whose failure it explains.
void tiffError(const char *module, const char *format, va_list arguments)
{
    const QByteArray text = formatted(format, arguments);
    qCDebug(lcLibraries, "libtiff: %s: %s", module ? module : "", text.constData());
    if (readingWarnings)
        readingWarnings->append(QString::fromLocal8Bit(text));
}

void exivMessage(int level, const char *message)
{
    // exiv2 ends its messages with a line break of its own.
    const QByteArray text = QByteArray(message).trimmed();
    qCDebug(lcLibraries, "exiv2: %s", text.constData());
    // The reading of a photo's metadata learns from them what was dropped.
    if (readingWarnings)
        readingWarnings->append((level >= Exiv2::LogMsg::error
                                     ? QLatin1String(EXIV2_ERROR_PREFIX)
                                     : QLatin1String(EXIV2_WARNING_PREFIX))
                                + QString::fromLocal8Bit(text));
}

} // namespace

void routeLibraryMessages()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        TIFFSetWarningHandler(tiffMessage);
        TIFFSetErrorHandler(tiffError);
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::warn);
        Exiv2::LogMsg::setHandler(exivMessage);
    });
}

void keepReadingWarningsInTheDebugLog()
{
    static std::once_flag installed;
    std::call_once(installed,
                   [] { replacedHandler = qInstallMessageHandler(demoteReadingWarnings); });
}

PictureReadingScope::PictureReadingScope() : outer(std::exchange(readingWarnings, &given))
{
    ++readingDepth;
    keepWarningsOfReadings();
}

PictureReadingScope::~PictureReadingScope()
{
    --readingDepth;
    readingWarnings = outer;
}
