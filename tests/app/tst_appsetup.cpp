// Start-up: the catalogue chosen per language, the catalogues themselves, the style sheet and
// the palette it gives, and the centring of the window.

#include "appsetup.h"
#include "helppages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <QtTest>

// Some tests change process-wide state: the default locale is left as US English, and the
// application's translators, palette and style sheet are changed.
class tst_AppSetup : public QObject
{
    Q_OBJECT

private slots:
    void catalogueByLanguage_data();
    void catalogueByLanguage();
    void everyCatalogueIsEmbedded();
    void englishCatalogueTranslatesTheSourceTexts();
    void toolkitCatalogueForEveryLanguage_data();
    void toolkitCatalogueForEveryLanguage();
    void systemLanguageSelectsTheCatalogue();
    void styleSheetGivesThePalette();
    void windowIsCentredOnTheDesktop();
    void helpPagesInTheLanguageWhereTranslated_data();
    void helpPagesInTheLanguageWhereTranslated();
};

// Codes are the program's own names rather than ISO codes (Dutch "du", Swedish "sw", Turkish
// "tk"). Chinese splits by script, with Hong Kong and a traditional script without a country going
// to "zh_TW" and Singapore to "cn". Both Portuguese variants share "pr". Nynorsk, Finnish, Polish,
// Korean and C fall back to "en".
void tst_AppSetup::catalogueByLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << "ae";
    QTest::newRow("simplified Chinese")
        << QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China) << "cn";
    QTest::newRow("traditional Chinese")
        << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan) << "zh_TW";
    QTest::newRow("Chinese in Hong Kong") << QLocale(QStringLiteral("zh_HK")) << "zh_TW";
    QTest::newRow("traditional script, no country")
        << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::AnyCountry)
        << "zh_TW";
    QTest::newRow("Chinese in Singapore") << QLocale(QStringLiteral("zh_SG")) << "cn";
    QTest::newRow("Danish") << QLocale(QLocale::Danish) << "da";
    QTest::newRow("Dutch") << QLocale(QLocale::Dutch) << "du";
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::Canada) << "fr";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Austria) << "de";
    QTest::newRow("Greek") << QLocale(QLocale::Greek) << "gr";
    QTest::newRow("Italian") << QLocale(QLocale::Italian) << "it";
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese) << "jp";
    QTest::newRow("Norwegian Bokmal") << QLocale(QLocale::NorwegianBokmal) << "no";
    QTest::newRow("Norwegian Nynorsk") << QLocale(QLocale::NorwegianNynorsk) << "en";
    QTest::newRow("Brazilian Portuguese") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "pr";
    QTest::newRow("European Portuguese") << QLocale(QLocale::Portuguese, QLocale::Portugal) << "pr";
    QTest::newRow("Russian") << QLocale(QLocale::Russian) << "ru";
    QTest::newRow("Mexican Spanish") << QLocale(QLocale::Spanish, QLocale::Mexico) << "sp";
    QTest::newRow("Swedish") << QLocale(QLocale::Swedish) << "sw";
    QTest::newRow("Turkish") << QLocale(QLocale::Turkish) << "tk";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en";
    QTest::newRow("Finnish") << QLocale(QLocale::Finnish) << "en";
    QTest::newRow("Polish") << QLocale(QLocale::Polish) << "en";
    QTest::newRow("Korean") << QLocale(QLocale::Korean) << "en";
    QTest::newRow("C") << QLocale::c() << "en";
}

void tst_AppSetup::catalogueByLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, code);
    QCOMPARE(catalogueCode(locale), code);
}

void tst_AppSetup::everyCatalogueIsEmbedded()
{
    const QStringList codes = { "ae", "cn", "da", "de", "du", "en", "fr", "gr",   "it",
                                "jp", "no", "pr", "ru", "sp", "sw", "tk", "zh_TW" };
    QSet<QString> fileMenus;
    for (const QString &code : codes) {
        QTranslator catalogue;
        // Each code must load from ":/qm/tintreel_" plus the code, and must turn the IDS_FILE key
        // into a non-empty text other than the key itself.
        QVERIFY2(catalogue.load(QStringLiteral(":/qm/tintreel_") + code), qPrintable(code));
        const QString file = catalogue.translate("MainWindow", "IDS_FILE");
        QVERIFY2(!file.isEmpty() && file != QLatin1String("IDS_FILE"), qPrintable(code));
        fileMenus.insert(file);
    }
    // Seventeen codes are listed; requiring at least 12 distinct texts leaves room for languages
    // that share a word.
    QVERIFY(fileMenus.size() >= 12); // real translations, not sixteen copies of one
}

void tst_AppSetup::englishCatalogueTranslatesTheSourceTexts()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/qm/tintreel_en")));
    // The English catalogue rewords source texts as well as resolving IDS_ keys: "E&xit" becomes
    // "Quit".
    QCOMPARE(english.translate("MainWindow", "E&xit"), QStringLiteral("Quit"));
    QCOMPARE(english.translate("MainWindow", "IDS_SAVE_PROMPT"),
             QString::fromUtf8("Your changes will be lost if you don\u2019t save them."));
    QCOMPARE(english.translate("IQEditingFrame", "IDS_BEFORE_AFTER"), QStringLiteral("B/A"));
    QCOMPARE(english.translate("IQFilmProcessingFrame", "IDS_COLOR_BW_FILM_2"),
             QStringLiteral("Kodak Tri-X 400"));
}

void tst_AppSetup::toolkitCatalogueForEveryLanguage_data()
{
    // Where Debian's catalogue is missing, the program's own stands in; "qtbase_xx" names
    // Debian's, ":/qm/..." the program's.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("Greek") << QLocale(QLocale::Greek) << ":/qm/qtbase_el";
    QTest::newRow("Norwegian Bokmal") << QLocale(QLocale::NorwegianBokmal) << ":/qm/qtbase_nb";
    QTest::newRow("Swedish in Finland") << QLocale(QStringLiteral("sv_FI")) << ":/qm/qtbase_sv";
    QTest::newRow("European Portuguese") << QLocale(QStringLiteral("pt_PT")) << ":/qm/qtbase_pt_PT";
    QTest::newRow("Brazilian Portuguese") << QLocale(QStringLiteral("pt_BR")) << "qtbase_pt_BR";
    QTest::newRow("Chinese in Hong Kong") << QLocale(QStringLiteral("zh_HK")) << "qtbase_zh_TW";
    QTest::newRow("Chinese in Taiwan") << QLocale(QStringLiteral("zh_TW")) << "qtbase_zh_TW";
    QTest::newRow("Chinese in Singapore") << QLocale(QStringLiteral("zh_SG")) << "qtbase_zh_CN";
    QTest::newRow("German in Austria") << QLocale(QStringLiteral("de_AT")) << "qtbase_de";
    QTest::newRow("Arabic in Egypt") << QLocale(QStringLiteral("ar_EG")) << "qtbase_ar";
}

void tst_AppSetup::toolkitCatalogueForEveryLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, catalogue);
    QTranslator loaded;
    QVERIFY(loadToolkitCatalogue(&loaded, locale));
    QTranslator expected;
    // A ":/qm/..." name is an absolute resource path, so the translations folder is ignored for
    // it; a bare "qtbase_xx" name is looked up in that folder.
    QVERIFY(expected.load(catalogue, QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
    for (const auto &text :
         { std::make_pair("QPlatformTheme", "Cancel"), std::make_pair("QFileDialog", "Look in:"),
           std::make_pair("QFileDialog", "File &name:") }) {
        const QString translated = loaded.translate(text.first, text.second);
        // Each text must be really translated and must match the expected catalogue exactly, which
        // shows that both sides loaded the same catalogue.
        QVERIFY2(!translated.isEmpty() && translated != QLatin1String(text.second), text.second);
        QCOMPARE(translated, expected.translate(text.first, text.second));
    }
}

void tst_AppSetup::systemLanguageSelectsTheCatalogue()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // loadTranslations follows QLocale's default. The second call must replace the German
    // catalogue, since IDS_FILE has to give "File" afterwards.
    loadTranslations();
    const QString german = QCoreApplication::translate("MainWindow", "IDS_FILE");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    loadTranslations();
    QCOMPARE(QCoreApplication::translate("MainWindow", "IDS_FILE"), QStringLiteral("File"));
    QCOMPARE(QCoreApplication::translate("MainWindow", "E&xit"), QStringLiteral("Quit"));
    // The German text is checked last, so a catalogue that failed to load, or one that left the
    // key untranslated, is caught as well.
    QVERIFY(german != QLatin1String("File") && german != QLatin1String("IDS_FILE"));
}

void tst_AppSetup::styleSheetGivesThePalette()
{
    QFile file(QStringLiteral(":/qss/psblack.css"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromLatin1(file.readAll());
    // The sheet must open with a QPalette rule whose background is #222222;
    // styleSheetPaletteColour must extract exactly that colour.
    QVERIFY(sheet.startsWith(
        QStringLiteral("QPalette{background:#222222;}*{outline:0px;color:#DCDCDC;}")));
    QCOMPARE(styleSheetPaletteColour(sheet), QStringLiteral("#222222"));
    QVERIFY(sheet.trimmed().endsWith(QStringLiteral("*/")));
    for (const QString &name :
         { QStringLiteral("TextColor:#DCDCDC"), QStringLiteral("HighColor:#00BB9E") })
        QVERIFY(sheet.contains(name));
    // Every image the sheet names is embedded.
    const QRegularExpression image(QStringLiteral("url\\((:/qss/psblack/[a-z_]+\\.png)\\)"));
    int images = 0;
    // The loop header counts the matches. Each captured resource path must exist, and at least 16
    // must be found.
    for (auto match = image.globalMatch(sheet); match.hasNext(); ++images) {
        const QString path = match.next().captured(1);
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }
    QVERIFY(images >= 16);

    applyStyleSheet();
    // After applyStyleSheet, the application palette's Button colour is the sheet's palette
    // colour, and the sheet is applied unchanged.
    QCOMPARE(qApp->palette().color(QPalette::Button), QColor(0x22, 0x22, 0x22));
    QCOMPARE(qApp->styleSheet(), sheet);
}

void tst_AppSetup::windowIsCentredOnTheDesktop()
{
    QWidget window;
    window.resize(640, 480);
    window.show();
    centreOnDesktop(&window);
    const QRect desktop = window.screen()->virtualGeometry();
    // Integer halves of the free space on the virtual desktop. A 1920 × 1080 desktop at the origin
    // gives (640, 300).
    QCOMPARE(window.pos(),
             QPoint(desktop.x() + (desktop.width() - 640) / 2,
                    desktop.y() + (desktop.height() - 480) / 2));
}

// A page in the code's subfolder is chosen when it exists; otherwise the English page at the
// folder root is used. "fr" has no folder, so it gets English.
void tst_AppSetup::helpPagesInTheLanguageWhereTranslated_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected"); // relative to the help folder
    QTest::newRow("English") << "en"
                             << "guide.html";
    QTest::newRow("a translated page") << "de"
                                       << "de/guide.html";
    QTest::newRow("no translation: English") << "fr"
                                             << "guide.html";
}

void tst_AppSetup::helpPagesInTheLanguageWhereTranslated()
{
    // A help folder beside the executable, as in a build tree.
    QFETCH(QString, code);
    QFETCH(QString, expected);
    // The folder is built beside the test executable on every run; opening a page WriteOnly
    // creates it empty or truncates it.
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/help"));
    QVERIFY(folder.mkpath(QStringLiteral("de")));
    for (const QString &page : { QStringLiteral("guide.html"), QStringLiteral("de/guide.html") }) {
        QFile file(folder.filePath(page));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The expected address uses the canonical path, so a link in the build path does not make the
    // comparison fail.
    QCOMPARE(HelpPages::pageAddress(QStringLiteral("guide.html"), code),
             QUrl::fromLocalFile(folder.canonicalPath() + QLatin1Char('/') + expected));
}

// Unlike the engine test's appless main, this main creates an application object, which the
// window, palette and translator tests need.
QTEST_MAIN(tst_AppSetup)
#include "tst_appsetup.moc"
