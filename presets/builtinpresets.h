#ifndef BUILTINPRESETS_H
#define BUILTINPRESETS_H

#include "lookpreset.h"

#include <QVector>

// The starting looks every user has, in the order they are listed. They live in the program,
// not in files, so that nothing the user does can damage them; their names are English, as the
// command line takes them.
QVector<LookPreset> builtInPresets();

#endif // BUILTINPRESETS_H
