/*
 * Remembers the last folders the user opened from and saved to, in IQSettings.ini in the
 * application-data folder. appSettings opens that file once through openSettingsIn, which moves
 * aside a file that fails to parse. The four accessors pass it with their key to rememberedFolder,
 * which falls back to a Pictures folder or the working folder, and to rememberFolder, which writes
 * at once and logs a failed write.
 */
#include "iqsettings.h"

#include "iniformat.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

const QString LAST_OPEN_DIR_KEY = QStringLiteral("/app/lastOpenDir");
const QString LAST_SAVE_DIR_KEY = QStringLiteral("/app/lastSaveDir");

QString fallbackFolder()
{
    const QStringList pictures = QStandardPaths::standardLocations(
        QStandardPaths::PicturesLocation);
    // The last listed Pictures location is taken; on a system that lists none, the process's
    // current directory is used.
    return pictures.isEmpty() ? QDir::currentPath() : pictures.last();
}

std::unique_ptr<QSettings> openSettingsFile(const QString &path)
{
    auto settings = std::make_unique<QSettings>(path, checkedIniFormat());
    // Each sync goes through a temporary file that then replaces the old one, so an interrupted
    // write leaves the previous content whole.
    settings->setAtomicSyncRequired(true);
    return settings;
}

} // namespace

QSettings *appSettings()
{
    // A function-local static is created on the first call only, and the QSettings lives until the
    // process exits.
    static const std::unique_ptr<QSettings> settings = openSettingsIn(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return settings.get();
}

std::unique_ptr<QSettings> openSettingsIn(const QString &folder)
{
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/IQSettings.ini");
    auto settings = openSettingsFile(path);
    if (settings->status() == QSettings::FormatError) {
        // An unreadable file would otherwise keep its error status for good, hiding later write
        // failures; it is kept beside for inspection and the next write starts a new one.
        qDebug() << "settings:" << path << "is not INI text, moved aside";
        // The object is dropped before the rename so nothing reads the old file any more. The
        // older .corrupt copy is removed first because QFile::rename does not overwrite an
        // existing target.
        settings.reset();
        const QString aside = path + QStringLiteral(".corrupt");
        QFile::remove(aside);
        QFile::rename(path, aside);
        // No file is left at path now, so the reopened settings start empty without the format
        // error.
        settings = openSettingsFile(path);
    }
    return settings;
}

QString rememberedFolder(QSettings &settings, const QString &key)
{
    const QString folder = settings.value(key).toString();
    // A stored folder that has since been deleted or unmounted also gets the fall-back.
    if (folder.isEmpty() || !QDir(folder).exists())
        return fallbackFolder();
    return folder;
}

void rememberFolder(QSettings &settings, const QString &key, const QString &folder)
{
    settings.setValue(key, folder);
    // Synced at once, so a write failure shows in status() here rather than at exit.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qDebug() << "settings:" << settings.fileName() << "status" << settings.status();
}

QString lastOpenDir()
{
    return rememberedFolder(*appSettings(), LAST_OPEN_DIR_KEY);
}

void setLastOpenDir(const QString &folder)
{
    rememberFolder(*appSettings(), LAST_OPEN_DIR_KEY, folder);
}

QString lastSaveDir()
{
    return rememberedFolder(*appSettings(), LAST_SAVE_DIR_KEY);
}

void setLastSaveDir(const QString &folder)
{
    rememberFolder(*appSettings(), LAST_SAVE_DIR_KEY, folder);
}
