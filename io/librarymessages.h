#ifndef LIBRARYMESSAGES_H
#define LIBRARYMESSAGES_H

#include <QLoggingCategory>

// What the picture libraries have to say about a file (libtiff's warnings about unknown tags,
// exiv2's about odd metadata) is detail for whoever debugs a reading: Tintreel reports a
// failure in one line of its own. The messages go to this category at debug level, which is
// off unless QT_LOGGING_RULES turns it on ("tintreel.libraries.debug=true") or a message
// handler (the command-line tool's --verbose) shows it.
Q_DECLARE_LOGGING_CATEGORY(lcLibraries)

// Installs the handlers of libtiff and exiv2, once per process; later calls do nothing. Qt's
// own image readers (libpng, libjpeg, libwebp) already speak through Qt's message handler, and
// the RAW plug-in through its own handler of LibRaw's callbacks.
void routeLibraryMessages();

#endif // LIBRARYMESSAGES_H
