#include "appsetup.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QPalette>
#include <QScreen>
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

const LanguageCatalogue catalogues[] = {
    { QLocale::Arabic, "ae" },          { QLocale::Chinese, "cn" },    { QLocale::Danish, "da" },
    { QLocale::Dutch, "du" },           { QLocale::French, "fr" },     { QLocale::German, "de" },
    { QLocale::Greek, "gr" },           { QLocale::Italian, "it" },    { QLocale::Japanese, "jp" },
    { QLocale::NorwegianBokmal, "no" }, { QLocale::Portuguese, "pr" }, { QLocale::Russian, "ru" },
    { QLocale::Spanish, "sp" },         { QLocale::Swedish, "sw" },    { QLocale::Turkish, "tk" },
};

constexpr int PALETTE_COLOUR_AT = 20;
constexpr int PALETTE_COLOUR_LENGTH = 7;

} // namespace

QString productDisplayName()
{
    const QString name = QStringLiteral("Velmora Tintreel");
    qDebug().noquote() << QStringLiteral("name->") + name;
    return name;
}

QString catalogueCode(QLocale::Language language)
{
    for (const LanguageCatalogue &catalogue : catalogues) {
        if (catalogue.language == language)
            return QString::fromLatin1(catalogue.code);
    }
    return QStringLiteral("en");
}

void loadTranslations()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("System"));
    const QLocale system;
    const QString name = QStringLiteral(":/qm/tintreel_") + catalogueCode(system.language());
    if (applicationTranslator->load(name))
        QCoreApplication::installTranslator(applicationTranslator);
    // The file dialogs' and message boxes' own buttons, from Debian's qttranslations5-l10n.
    if (system.language() != QLocale::English
        && toolkitTranslator->load(system, QStringLiteral("qtbase"), QStringLiteral("_"),
                                   QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkitTranslator);
}

QString styleSheetPaletteColour(const QString &styleSheet)
{
    return styleSheet.mid(PALETTE_COLOUR_AT, PALETTE_COLOUR_LENGTH);
}

void applyStyleSheet()
{
    QFile file(QStringLiteral(":/qss/psblack.css"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    const QString styleSheet = QString::fromLatin1(bytes);
    file.close();
    // Once is enough: setting the same sheet again only repolishes every widget.
    if (qApp->styleSheet() == styleSheet)
        return;
    qApp->setPalette(QPalette(QColor(styleSheetPaletteColour(styleSheet))));
    qApp->setStyleSheet(styleSheet);
}

void centreOnDesktop(QWidget *window)
{
    const QRect desktop = window->screen()->virtualGeometry();
    const QSize size = window->size();
    window->move(desktop.x() + (desktop.width() - size.width()) / 2,
                 desktop.y() + (desktop.height() - size.height()) / 2);
}
