#ifndef APPSETUP_H
#define APPSETUP_H

#include <QLocale>
#include <QString>

class QTranslator;
class QWidget;

// The application-wide set-up that precedes the first window.

// "Velmora Tintreel"; each call also writes the debug line "name->" and the name.
QString productDisplayName();

// The application's font (Arial at 13 pixels), display name, icon and "fusion" style, set once
// before the first window.
void applyApplicationLook();

// The catalogue code (not an ISO code) of a locale: "de" for German, "zh_TW" for Chinese in
// traditional characters, "cn" for the rest of Chinese, "en" for every language without a
// catalogue of its own.
QString catalogueCode(const QLocale &locale);

// Loads the toolkit's own catalogue for the locale (its dialogs' buttons and labels): Debian's,
// or the program's own where Debian has none. False when there is neither.
bool loadToolkitCatalogue(QTranslator *translator, const QLocale &locale);

// Installs the catalogue of the system's language, and the toolkit's own catalogue for it where
// one is installed, so that its dialogs' buttons speak the same language. After the application
// object, before any window.
void loadTranslations();

// The dark style sheet and the palette derived from its first rule's colour.
void applyStyleSheet();

// The colour of the style sheet's first rule, read at its fixed place ("#222222").
QString styleSheetPaletteColour(const QString &styleSheet);

// Centres the window on the whole virtual desktop (all screens together).
void centreOnDesktop(QWidget *window);

#endif // APPSETUP_H
