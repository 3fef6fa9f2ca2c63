#ifndef LOOKPRESET_H
#define LOOKPRESET_H

#include "iqfilmengineparam.h"

#include <QByteArray>
#include <QString>

// The version of the preset files this build writes; it reads this one and every older one.
constexpr int LOOK_PRESET_VERSION = 1;

// A named look: the film, its levels, the grain with its intensity and size or film format, and
// the strength. Kept as a small JSON text (see the README), readable and editable by hand.
struct LookPreset
{
    QString name;
    IQFilmEngineParam look;
    bool builtIn = false;
    // The file it was read from or is kept in; empty for a built-in one.
    QString path;

    // The preset as the text of its file.
    QByteArray toText() const;

    // Reads a preset file's text. A text that is not a preset, names a film or a level that does
    // not exist, or comes from a newer version is refused with a reason and leaves `preset` as it
    // was.
    static bool fromText(const QByteArray &text, LookPreset *preset, QString *reason);

    // Whether a name may name a preset: some visible text, at most 80 characters, no control
    // characters.
    static bool isValidName(const QString &name);
};

#endif // LOOKPRESET_H
