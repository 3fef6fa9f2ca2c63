/*
 * Keeps the built-in presets in memory, followed by the user's preset files from one folder, and
 * saves, renames, removes, imports and exports those files. reload rebuilds the list from the
 * built-ins and a fresh scan of the folder. It skips files it cannot read, and files whose names
 * clash, and records why. save, rename, remove and importFrom change a file first and call reload
 * only after that succeeds, so the list is rebuilt from what is on disk. Names are matched
 * ignoring letter case and surrounding spaces. Writes go through QSaveFile, so a failed write
 * leaves any earlier file as it was.
 */
#include "lookpresetstore.h"

#include "builtinpresets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Files above this size are refused before any byte is read, so a stray large file in the folder
// costs no memory.
constexpr qint64 MAX_PRESET_FILE_BYTES = 64 * 1024;
const QString SUFFIX = QStringLiteral(".json");

// QSaveFile writes to a temporary file and replaces the target only on commit. A failed open or a
// short write skips the commit, and the uncommitted file is discarded, so the target keeps its
// previous content.
bool writeWhole(const QString &path, const QByteArray &text, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

// A file name made of the preset's name: letters and digits, runs of anything else as one
// hyphen, so that no name can reach outside the folder or make a name the system refuses.
QString fileStem(const QString &name)
{
    QString stem;
    // Example: "My Look #2!" lowers to "my look #2!". Letters and digits are kept, and the space,
    // "#" and "!" each start at most one hyphen. Nothing is added while the stem is still empty.
    // This gives "my-look-2-" before the trailing hyphen is chopped.
    for (const QChar character : name.toLower()) {
        if (character.isLetterOrNumber())
            stem.append(character);
        else if (!stem.isEmpty() && !stem.endsWith(QLatin1Char('-')))
            stem.append(QLatin1Char('-'));
    }
    while (stem.endsWith(QLatin1Char('-')))
        stem.chop(1);
    // The stem is cut to at most 40 characters. A name with no letter or digit at all, such as
    // "!!!", falls back to "preset".
    stem.truncate(40);
    return stem.isEmpty() ? QStringLiteral("preset") : stem;
}

} // namespace

LookPresetStore::LookPresetStore(const QString &folder) : presetFolder(folder)
{
    // Reading at construction means presets() and find() are filled before any other call.
    reload();
}

QString LookPresetStore::userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/tintreel/presets");
}

void LookPresetStore::reload()
{
    // Reassigning all invalidates every pointer returned earlier by find or findUserPreset, and
    // every reference into presets().
    all = builtInPresets();
    skipped.clear();
    QVector<LookPreset> own;
    // Only readable *.json files are listed, in file-name order. That order decides which of two
    // files carrying the same preset name is kept.
    const QFileInfoList files = QDir(presetFolder)
                                    .entryInfoList({ QLatin1Char('*') + SUFFIX },
                                                   QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &file : files) {
        LookPreset preset;
        QString reason;
        if (!readFile(file.filePath(), &preset, &reason)) {
            skipped.append(QStringLiteral("%1: %2").arg(file.fileName(), reason));
            continue;
        }
        // While this loop runs, all still holds only the built-ins. find therefore catches a clash
        // with a built-in name, and any_of catches one with an earlier file. The later file is
        // reported and left on disk untouched.
        if (find(preset.name)
            || std::any_of(own.cbegin(), own.cend(), [&preset](const LookPreset &other) {
                   return other.name.compare(preset.name, Qt::CaseInsensitive) == 0;
               })) {
            skipped.append(QStringLiteral("%1: another preset is named \"%2\"")
                               .arg(file.fileName(), preset.name));
            continue;
        }
        own.append(preset);
    }
    // The user's presets are sorted by name for the user's locale and appended after the
    // built-ins, whose own order is kept.
    std::sort(own.begin(), own.end(), [](const LookPreset &a, const LookPreset &b) {
        return a.name.localeAwareCompare(b.name) < 0;
    });
    all += own;
}

const LookPreset *LookPresetStore::find(const QString &name) const
{
    // " warm " finds "Warm": the wanted name is trimmed and compared case-insensitively, and the
    // first match in all wins.
    const QString wanted = name.trimmed();
    for (const LookPreset &preset : all) {
        if (preset.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return &preset;
    }
    return nullptr;
}

LookPreset *LookPresetStore::findUserPreset(const QString &name)
{
    const LookPreset *preset = find(name);
    // Only a user's preset is returned. The pointer comes from this object's own all, which this
    // non-const method hands out as mutable.
    return preset && !preset->builtIn ? const_cast<LookPreset *>(preset) : nullptr;
}

bool LookPresetStore::readFile(const QString &path, LookPreset *preset, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    // The size is checked before reading. Reading at most one byte beyond the limit still caps
    // memory if the file grew after the check.
    if (file.size() > MAX_PRESET_FILE_BYTES) {
        *error = QStringLiteral("larger than a preset can be (%1 bytes)").arg(file.size());
        return false;
    }
    const QByteArray text = file.read(MAX_PRESET_FILE_BYTES + 1);
    LookPreset read;
    // The absolute path is set on a local copy before parsing. The copy reaches preset only when
    // fromText succeeds, so a failure leaves preset untouched.
    read.path = QFileInfo(path).absoluteFilePath();
    if (!LookPreset::fromText(text, &read, error))
        return false;
    *preset = read;
    return true;
}

QString LookPresetStore::unusedFilePath(const QString &name) const
{
    const QString stem = fileStem(name);
    QString path = QDir(presetFolder).filePath(stem + SUFFIX);
    // Example: with my-look.json taken, the candidates are my-look-2.json, my-look-3.json and so
    // on. Any existing file counts, including a skipped unreadable one, so no file is written
    // over.
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = QDir(presetFolder).filePath(QStringLiteral("%1-%2").arg(stem).arg(number) + SUFFIX);
    return path;
}

QString LookPresetStore::unusedName(const QString &name) const
{
    QString candidate = name;
    // Numbers are added to the original name, not stacked: "Warm (2)", then "Warm (3)". Each
    // candidate is checked case-insensitively against all presets.
    for (int number = 2; find(candidate); ++number)
        candidate = QStringLiteral("%1 (%2)").arg(name).arg(number);
    return candidate;
}

bool LookPresetStore::write(const LookPreset &preset, QString *error)
{
    // mkpath also succeeds when the folder already exists, and it makes any missing parents.
    if (!QDir().mkpath(presetFolder)) {
        *error = QStringLiteral("%1: the folder cannot be made")
                     .arg(QDir::toNativeSeparators(presetFolder));
        return false;
    }
    return writeWhole(preset.path, preset.toText(), error);
}

bool LookPresetStore::save(const QString &name, const IQFilmEngineParam &look, QString *error)
{
    if (!LookPreset::isValidName(name)) {
        *error = QStringLiteral("a preset's name has 1 to 80 characters");
        return false;
    }
    // A user's preset of the same name, in any letter case, is replaced in its own file. The
    // stored spelling becomes the trimmed name given here.
    const LookPreset *existing = find(name);
    if (existing && existing->builtIn) {
        *error = QStringLiteral("\"%1\" is a built-in preset").arg(existing->name);
        return false;
    }
    LookPreset preset;
    preset.name = name.trimmed();
    preset.look = look;
    preset.path = existing ? existing->path : unusedFilePath(preset.name);
    if (!write(preset, error))
        return false;
    reload();
    return true;
}

bool LookPresetStore::rename(const QString &from, const QString &to, QString *error)
{
    LookPreset *preset = findUserPreset(from);
    if (!preset) {
        *error = QStringLiteral("no preset of your own is named \"%1\"").arg(from);
        return false;
    }
    if (!LookPreset::isValidName(to)) {
        *error = QStringLiteral("a preset's name has 1 to 80 characters");
        return false;
    }
    const LookPreset *other = find(to);
    // Renaming a preset to itself, for instance only changing its letter case, passes because
    // other is then the same entry.
    if (other && other != preset) {
        *error = QStringLiteral("another preset is named \"%1\"").arg(other->name);
        return false;
    }
    // The copy keeps its path, so the file keeps the name made from the old preset name; only its
    // content changes.
    LookPreset renamed = *preset;
    renamed.name = to.trimmed();
    if (!write(renamed, error))
        return false;
    reload();
    return true;
}

bool LookPresetStore::remove(const QString &name, QString *error)
{
    LookPreset *preset = findUserPreset(name);
    if (!preset) {
        *error = QStringLiteral("no preset of your own is named \"%1\"").arg(name);
        return false;
    }
    // Only the file is deleted here; the in-memory entry goes with the following reload.
    QFile file(preset->path);
    if (!file.remove()) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(preset->path),
                                              file.errorString());
        return false;
    }
    reload();
    return true;
}

bool LookPresetStore::exportTo(const QString &name, const QString &path, QString *error) const
{
    // Any preset, built-in ones included, can be written to any path.
    const LookPreset *preset = find(name);
    if (!preset) {
        *error = QStringLiteral("no preset is named \"%1\"").arg(name);
        return false;
    }
    return writeWhole(path, preset->toText(), error);
}

bool LookPresetStore::importFrom(const QString &path, QString *importedName, QString *error)
{
    LookPreset preset;
    QString reason;
    if (!readFile(path, &preset, &reason)) {
        *error = QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), reason);
        return false;
    }
    // The name is made unique first so that the file stem follows the name the preset is kept
    // under. The source path that readFile set is then replaced, so the source file is never
    // written.
    preset.name = unusedName(preset.name);
    preset.path = unusedFilePath(preset.name);
    if (!write(preset, error))
        return false;
    *importedName = preset.name;
    reload();
    return true;
}
