#ifndef LOOKPRESETSTORE_H
#define LOOKPRESETSTORE_H

#include "lookpreset.h"

#include <QStringList>
#include <QVector>

// The presets a user has: the built-in ones, then the user's own, one file each (*.json) in a
// folder of the user's data. Files are written whole or not at all. A file that cannot be read
// as a preset (damaged, or from a newer version) is skipped and reported by its file name, and
// is never written over: a new preset always gets a file name of its own.
class LookPresetStore
{
public:
    // The presets of the folder; reads it at once.
    explicit LookPresetStore(const QString &folder = userFolder());

    // Where the window and tintreel-cli keep the user's presets: "tintreel/presets" in the
    // user's data folder (~/.local/share on Linux).
    static QString userFolder();

    void reload();

    QString folder() const { return presetFolder; }
    // Built-in presets first, in their own order, then the user's by name.
    const QVector<LookPreset> &presets() const { return all; }
    // One line for each file skipped by the last reading: "file name: reason".
    QStringList problems() const { return skipped; }
    // The preset of that name, whatever its letter case; null when there is none.
    const LookPreset *find(const QString &name) const;

    // Keeps the look under the name: a new file, or the file of the user's preset of that name,
    // which it replaces. A built-in preset's name is refused.
    bool save(const QString &name, const IQFilmEngineParam &look, QString *error);
    bool rename(const QString &from, const QString &to, QString *error);
    bool remove(const QString &name, QString *error);
    // Writes the preset to a file of the user's choice.
    bool exportTo(const QString &name, const QString &path, QString *error) const;
    // Keeps a copy of a preset file from anywhere. A name already taken gets a number, "Name
    // (2)"; `importedName` receives the name it is kept under.
    bool importFrom(const QString &path, QString *importedName, QString *error);

    // Reads one preset file, of at most 64 KiB.
    static bool readFile(const QString &path, LookPreset *preset, QString *error);

private:
    LookPreset *findUserPreset(const QString &name);
    QString unusedFilePath(const QString &name) const;
    QString unusedName(const QString &name) const;
    bool write(const LookPreset &preset, QString *error);

    QString presetFolder;
    QVector<LookPreset> all;
    QStringList skipped;
};

#endif // LOOKPRESETSTORE_H
