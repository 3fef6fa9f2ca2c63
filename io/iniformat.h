#ifndef INIFORMAT_H
#define INIFORMAT_H

#include <QSettings>

// The settings file's INI format, read and written here rather than by QSettings::IniFormat.
// Qt 5.15 commits a settings file even when the last buffered bytes could not be written, so on
// a full disk the built-in format replaces a good file with an empty one; a write function of
// our own can check the flush and make QSettings keep the old file. The text written is the
// built-in format's, so either can read what the other wrote.

// The format to pass to QSettings; registered on first use.
QSettings::Format checkedIniFormat();

// Fills map from INI text. Returns false for text that is not INI (binary garbage, a line that
// is neither a section, a key nor a comment) and then adds nothing to map, so that nothing
// half-read is written back.
bool readIniSettings(QIODevice &device, QSettings::SettingsMap &map);

// Values are stored as text. Returns false when a byte could not be written, including the
// bytes still buffered at the end.
bool writeIniSettings(QIODevice &device, const QSettings::SettingsMap &map);

#endif // INIFORMAT_H
