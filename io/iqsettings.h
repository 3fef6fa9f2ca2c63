#ifndef IQSETTINGS_H
#define IQSETTINGS_H

#include <QSettings>
#include <QString>

#include <memory>

// The remembered folders, kept in IQSettings.ini in the application-data folder. Interface
// thread only.

// The process-wide settings, opened on first use and kept until the process ends.
QSettings *appSettings();

// Settings in IQSettings.ini inside folder; the folder is created with any missing parents (a
// fresh account has no application-data folder yet). A file that is not INI text is moved aside
// to IQSettings.ini.corrupt, so the fall-backs apply and the next write starts a new file.
std::unique_ptr<QSettings> openSettingsIn(const QString &folder);

// The folder stored under key, or the user's Pictures folder when none is stored or the stored
// one no longer exists.
QString rememberedFolder(QSettings &settings, const QString &key);

// Stores the folder and writes the file at once. A file that cannot be written keeps its old
// content; the new value then lasts only until the process ends.
void rememberFolder(QSettings &settings, const QString &key, const QString &folder);

QString lastOpenDir();
void setLastOpenDir(const QString &folder);
QString lastSaveDir();
void setLastSaveDir(const QString &folder);

#endif // IQSETTINGS_H
