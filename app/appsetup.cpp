/*
 * Prepares the application before its first window. It sets the font, display name, icon and
 * style; picks the application's translation catalogue through a fixed locale-to-code table; and
 * finds the toolkit's catalogue among embedded files or the system's translations folder. It loads
 * the dark style sheet and derives the palette from a colour at a fixed offset in it, and it
 * centres windows on the virtual desktop. The two translators exist from static initialisation and
 * are installed only when their load succeeds.
 */
#include "appsetup.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>
#include <QTextCodec>
#include <QTranslator>
#include <QWidget>
#include <QtDebug>

namespace {

// Created before main runs and never deleted, as the catalogues must outlive every window.
QTranslator *applicationTranslator = new QTranslator;
QTranslator *toolkitTranslator = new QTranslator;

struct LanguageCatalogue
{
    QLocale::Language language;
    const char *code;
};

// Each language appears once, so order does not matter. Chinese reaches "cn" only when it is not
// traditional, because catalogueCode tests that case first.
const LanguageCatalogue catalogues[] = {
    { QLocale::Arabic, "ae" },          { QLocale::Chinese, "cn" },    { QLocale::Danish, "da" },
    { QLocale::Dutch, "du" },           { QLocale::French, "fr" },     { QLocale::German, "de" },
    { QLocale::Greek, "gr" },           { QLocale::Italian, "it" },    { QLocale::Japanese, "jp" },
    { QLocale::NorwegianBokmal, "no" }, { QLocale::Portuguese, "pr" }, { QLocale::Russian, "ru" },
    { QLocale::Spanish, "sp" },         { QLocale::Swedish, "sw" },    { QLocale::Turkish, "tk" },
};

// Debian's catalogues of the toolkit lack these languages (and have only Brazilian Portuguese), so
// the program carries the toolkit's texts that it shows, translated.
QString embeddedToolkitCatalogue(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Greek:
        return QStringLiteral(":/qm/qtbase_el");
    case QLocale::NorwegianBokmal:
        return QStringLiteral(":/qm/qtbase_nb");
    case QLocale::Swedish:
        return QStringLiteral(":/qm/qtbase_sv");
    case QLocale::Portuguese:
        // Brazilian Portuguese gets an empty name and falls through to the system's translations
        // folder.
        return locale.country() == QLocale::Brazil ? QString()
                                                   : QStringLiteral(":/qm/qtbase_pt_PT");
    default:
        return QString();
    }
}

// Chinese in traditional characters: the script, or Taiwan, Hong Kong or Macau.
bool isTraditionalChinese(const QLocale &locale)
{
    return locale.language() == QLocale::Chinese
        && (locale.script() == QLocale::TraditionalChineseScript
            || locale.country() == QLocale::Taiwan || locale.country() == QLocale::HongKong
            || locale.country() == QLocale::Macau);
}

constexpr int PALETTE_COLOUR_AT = 20;
constexpr int PALETTE_COLOUR_LENGTH = 7;

} // namespace

QString productDisplayName()
{
    const QString name = QStringLiteral("Velmora Tintreel");
    // Every call logs, not just the first.
    qDebug().noquote() << QStringLiteral("name->") + name;
    return name;
}

void applyApplicationLook()
{
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    QApplication::setApplicationDisplayName(productDisplayName());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tintreel.png")));
    // When the style factory returns null, the current style stays.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("fusion")))
        QApplication::setStyle(style);
}

QString catalogueCode(const QLocale &locale)
{
    // This is tested before the table, which would otherwise map every Chinese locale to "cn".
    if (isTraditionalChinese(locale))
        return QStringLiteral("zh_TW");
    for (const LanguageCatalogue &catalogue : catalogues) {
        if (catalogue.language == locale.language())
            return QString::fromLatin1(catalogue.code);
    }
    return QStringLiteral("en");
}

bool loadToolkitCatalogue(QTranslator *translator, const QLocale &locale)
{
    const QString embedded = embeddedToolkitCatalogue(locale);
    // A failed embedded load returns false without trying the system folder.
    if (!embedded.isEmpty())
        return translator->load(embedded);
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // The toolkit's own search goes from "zh_Hant_HK" to "zh" and finds neither file.
    if (locale.language() == QLocale::Chinese)
        return translator->load(isTraditionalChinese(locale) ? QStringLiteral("qtbase_zh_TW")
                                                             : QStringLiteral("qtbase_zh_CN"),
                                folder);
    // QTranslator searches the folder for qtbase plus the locale's UI language names joined by
    // "_", falling back to shorter names.
    return translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
}

void loadTranslations()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("System"));
    const QLocale system;
    const QString name = QStringLiteral(":/qm/tintreel_") + catalogueCode(system);
    if (applicationTranslator->load(name))
        QCoreApplication::installTranslator(applicationTranslator);
    // English skips the toolkit catalogue, whose source texts are already English. Each translator
    // is installed only if its load succeeded.
    if (system.language() != QLocale::English && loadToolkitCatalogue(toolkitTranslator, system))
        QCoreApplication::installTranslator(toolkitTranslator);
}

QString styleSheetPaletteColour(const QString &styleSheet)
{
    // Characters 20..26 of the sheet; for example, a '#' and six hex digits such as "#222222".
    return styleSheet.mid(PALETTE_COLOUR_AT, PALETTE_COLOUR_LENGTH);
}

void applyStyleSheet()
{
    QFile file(QStringLiteral(":/qss/psblack.css"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    // Cuts the text at the first NUL byte, so zero bytes in the resource never reach the style
    // sheet text.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    const QString styleSheet = QString::fromLatin1(bytes);
    file.close();
    // Once is enough: setting the same sheet again only repolishes every widget.
    if (qApp->styleSheet() == styleSheet)
        return;
    // The palette is built from that one colour, and then the sheet is applied over it.
    qApp->setPalette(QPalette(QColor(styleSheetPaletteColour(styleSheet))));
    qApp->setStyleSheet(styleSheet);
}

void centreOnDesktop(QWidget *window)
{
    // The rectangle spans all screens. For example, two 1920-wide screens side by side and an
    // 800-wide window give x = (3840 - 800) / 2 = 1520, across the seam.
    const QRect desktop = window->screen()->virtualGeometry();
    const QSize size = window->size();
    window->move(desktop.x() + (desktop.width() - size.width()) / 2,
                 desktop.y() + (desktop.height() - size.height()) / 2);
}
