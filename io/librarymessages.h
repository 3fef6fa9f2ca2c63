#ifndef LIBRARYMESSAGES_H
#define LIBRARYMESSAGES_H

#include <QLoggingCategory>
#include <QStringList>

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

// Qt's image readers pass on what libpng and libjpeg say as warnings ("Corrupt JPEG data: ..."),
// and their other warnings (about an ICC profile Qt does not apply, say) are about the file too.
// In the application they belong to the libraries' category with the rest: a message handler,
// installed once, takes the warnings given on a thread while it reads a picture to that
// category at debug level and leaves every other message to the handler it replaces.
void keepReadingWarningsInTheDebugLog();

// How exiv2's messages begin among the warnings a reading keeps.
constexpr char EXIV2_ERROR_PREFIX[] = "exiv2 error: ";
constexpr char EXIV2_WARNING_PREFIX[] = "exiv2 warning: ";

// Marks this thread as reading a picture for as long as it lives, and keeps the warnings the
// decoders give on it meanwhile (libjpeg's "Corrupt JPEG data: ...", say), libtiff's errors and
// exiv2's messages, which otherwise reach no one but the log: they tell a damaged picture from a
// whole one, and what of a photo's metadata was dropped. The warnings still go on to the
// message handler in place. A scope inside another keeps its own.
class PictureReadingScope
{
public:
    PictureReadingScope();
    ~PictureReadingScope();
    PictureReadingScope(const PictureReadingScope &) = delete;
    PictureReadingScope &operator=(const PictureReadingScope &) = delete;

    QStringList warnings() const { return given; }

private:
    QStringList given;
    QStringList *outer;
};

#endif // LIBRARYMESSAGES_H
