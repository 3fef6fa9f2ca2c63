// The help pages in every language: each page exists, quotes the interface exactly as the
// catalogue of its language shows it, quotes the same names as the English page, and links only
// to files that are there.

#include "cataloguefile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QStringList PAGES = { "guide.html", "faq.html", "contact.html" };
const QStringList LANGUAGES = { "ae", "cn", "da", "de", "du", "fr", "gr", "it",
                                "jp", "no", "pr", "ru", "sp", "sw", "tk", "zh_TW" };

QStringList languagesWithEnglish()
{
    return QStringList(LANGUAGES) << QStringLiteral("en");
}

QString helpFolder()
{
    return QStringLiteral(SOURCE_ROOT "/docs/help");
}

QString pagePath(const QString &code, const QString &page)
{
    return code == QLatin1String("en")
        ? helpFolder() + QLatin1Char('/') + page
        : helpFolder() + QLatin1Char('/') + code + QLatin1Char('/') + page;
}

// The page's language as the browser needs it, for fonts, hyphenation and reading aloud; Arabic
// runs from right to left.
QString htmlElementOf(const QString &code)
{
    static const QHash<QString, QString> languages = {
        { "ae", "ar\" dir=\"rtl" },
        { "cn", "zh-CN" },
        { "da", "da" },
        { "de", "de" },
        { "du", "nl" },
        { "en", "en" },
        { "fr", "fr" },
        { "gr", "el" },
        { "it", "it" },
        { "jp", "ja" },
        { "no", "nb" },
        { "pr", "pt" },
        { "ru", "ru" },
        { "sp", "es" },
        { "sw", "sv" },
        { "tk", "tr" },
        { "zh_TW", "zh-TW" },
    };
    return QStringLiteral("<html lang=\"") + languages.value(code) + QStringLiteral("\">");
}

// The catalogue's texts by "Context/KEY", from its source file as it stands.
QHash<QString, QString> catalogueTexts(const QString &code, QString *error)
{
    QHash<QString, QString> texts;
    const QString path
        = QStringLiteral(SOURCE_ROOT "/resources/translations/tintreel_%1.ts").arg(code);
    for (const CatalogueMessage &message : readCatalogue(path, error))
        texts.insert(message.context + QLatin1Char('/') + message.source, message.translation);
    return texts;
}

QString readPage(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString plainText(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&nbsp;"), QString(QChar(0x00A0)))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html.simplified();
}

// The text a menu or a button shows: the mnemonic's marker goes, a doubled one stays as one.
QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(0xE000), QLatin1Char('&')).simplified();
}

struct Quote
{
    QStringList keys; // "Context/KEY", one for each step of a menu path
    QString text;
};

// Every element that quotes the interface carries data-ui with the catalogue keys it quotes.
QVector<Quote> quotesOf(const QString &html)
{
    static const QRegularExpression quote(
        QStringLiteral("<(\\w+)[^>]*\\sdata-ui=\"([^\"]+)\"[^>]*>(.*?)</\\1>"),
        QRegularExpression::DotMatchesEverythingOption);
    QVector<Quote> quotes;
    for (auto match = quote.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        // "E&xit" may stand as it is or as "E&amp;xit" in the attribute.
        const QString keys
            = QString(found.captured(2)).replace(QLatin1String("&amp;"), QLatin1String("&"));
        quotes.append(
            { keys.split(QLatin1Char(' '), Qt::SkipEmptyParts), plainText(found.captured(3)) });
    }
    return quotes;
}

// A placeholder of the catalogue's text stands for whatever the page puts there, such as a
// number of photos.
QRegularExpression patternOf(const QStringList &shownTexts)
{
    QStringList steps;
    for (const QString &text : shownTexts) {
        QString step = QRegularExpression::escape(text);
        step.replace(QRegularExpression(QStringLiteral("\\\\%\\d")), QStringLiteral(".+?"));
        steps.append(step);
    }
    return QRegularExpression(QStringLiteral("^") + steps.join(QStringLiteral(" > "))
                              + QStringLiteral("$"));
}

QStringList localLinksOf(const QString &html)
{
    static const QRegularExpression link(
        QStringLiteral("\\s(?:href|src)=\"([^\"#:]+)(#[^\"]*)?\""));
    QStringList links;
    for (auto match = link.globalMatch(html); match.hasNext();)
        links.append(match.next().captured(1));
    return links;
}

QStringList sortedKeys(const QVector<Quote> &quotes)
{
    QStringList keys;
    for (const Quote &quote : quotes)
        keys.append(quote.keys.join(QLatin1Char(' ')));
    keys.sort();
    return keys;
}

} // namespace

class tst_HelpPages : public QObject
{
    Q_OBJECT

private slots:
    void pagesQuoteTheirCatalogue_data();
    void pagesQuoteTheirCatalogue();
    void everyMenuPathIsAQuote();
};

void tst_HelpPages::pagesQuoteTheirCatalogue_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("page");
    for (const QString &code : languagesWithEnglish()) {
        for (const QString &page : PAGES)
            QTest::newRow(qPrintable(code + QLatin1Char('/') + page)) << code << page;
    }
}

void tst_HelpPages::pagesQuoteTheirCatalogue()
{
    QFETCH(QString, code);
    QFETCH(QString, page);
    const QString path = pagePath(code, page);
    const QString html = readPage(path);
    QVERIFY2(!html.isEmpty(), qPrintable(path));
    QVERIFY2(html.contains(htmlElementOf(code)),
             qPrintable(path + QLatin1String(": ") + htmlElementOf(code)));

    QString error;
    const QHash<QString, QString> catalogue = catalogueTexts(code, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QVector<Quote> quotes = quotesOf(html);
    for (const Quote &quote : quotes) {
        QStringList shown;
        for (const QString &key : quote.keys) {
            const QString text = catalogue.value(key);
            QVERIFY2(!text.isEmpty(), qPrintable(code + QLatin1String(": no text for ") + key));
            shown.append(shownText(text));
        }
        QVERIFY2(patternOf(shown).match(quote.text).hasMatch(),
                 qPrintable(QStringLiteral("%1: \"%2\" quotes \"%3\"")
                                .arg(path, quote.text, shown.join(QStringLiteral(" > ")))));
    }

    // The same names as the English page, so that none is lost in translation.
    const QVector<Quote> english = quotesOf(readPage(pagePath(QStringLiteral("en"), page)));
    QVERIFY(!english.isEmpty() || page == QLatin1String("contact.html"));
    QCOMPARE(sortedKeys(quotes), sortedKeys(english));

    const QDir folder = QFileInfo(path).dir();
    for (const QString &link : localLinksOf(html))
        QVERIFY2(QFileInfo::exists(folder.filePath(link)),
                 qPrintable(path + QLatin1String(": ") + link));
}

void tst_HelpPages::everyMenuPathIsAQuote()
{
    // A menu path written without its keys would escape the comparison above.
    for (const QString &code : languagesWithEnglish()) {
        for (const QString &page : PAGES) {
            const QString html = readPage(pagePath(code, page));
            const int menus = html.count(QStringLiteral("class=\"menu\""));
            const int quotedMenus = html.count(
                QRegularExpression(QStringLiteral("class=\"menu\" data-ui=\"[^\"]+\"")));
            QVERIFY2(menus == quotedMenus, qPrintable(pagePath(code, page)));
        }
    }
}

QTEST_APPLESS_MAIN(tst_HelpPages)
#include "tst_helppages.moc"
