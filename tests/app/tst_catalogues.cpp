// The translation catalogues: each holds every key of every context, in the same order as the
// English one, with a real translation; and every text the code translates has a key in them.

#include "cataloguefile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The path is built from SOURCE_ROOT, which the build defines, so the test reads the .ts sources
// as they stand in the source tree.
QString translationsFolder()
{
    return QStringLiteral(SOURCE_ROOT "/resources/translations");
}

// Each code becomes one data row of everyLanguageTranslatesEveryKey and is read as
// tintreel_<code>.ts. A catalogue whose code is not listed here is never checked.
const QStringList CODES = { "ae", "cn", "da", "de", "du", "fr", "gr", "it",
                            "jp", "no", "pr", "ru", "sp", "sw", "tk", "zh_TW" };

// The anchors make the whole key match. IDS_COLOR_NEGATIVE_FILM_12 matches, while
// IDS_COLOR_NEGATIVE_FILM and IDS_COLOR_NEGATIVE_FILM_12a do not. A matching message must keep the
// English translation word for word.
const QRegularExpression FILM_NAME(
    QStringLiteral("^IDS_(COLOR_POSITIVE|COLOR_NEGATIVE|COLOR_BW|CROSS_PROCESSD)_FILM_\\d+$"));

} // namespace

class tst_Catalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void englishTextsAreThere();
    void everyLanguageTranslatesEveryKey_data();
    void everyLanguageTranslatesEveryKey();
    void everyKeyOfTheCodeIsInTheCatalogues();

private:
    // Read once in initTestCase. Every later test compares against it by position, so its order is
    // the reference order for all catalogues.
    QVector<CatalogueMessage> english;
};

void tst_Catalogues::initTestCase()
{
    QString error;
    english = readCatalogue(translationsFolder() + QStringLiteral("/tintreel_en.ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A floor on the count catches a catalogue that reads without error but comes back empty or
    // cut short.
    QVERIFY(english.size() > 80);
}

void tst_Catalogues::englishTextsAreThere()
{
    // A message must have an empty type, since a set type such as unfinished fails, and it must
    // have text. An IDS_ key that is translated as itself has no English words behind it.
    for (const CatalogueMessage &message : qAsConst(english)) {
        const QString where = message.context + QLatin1String(" / ") + message.source;
        QVERIFY2(message.type.isEmpty() && !message.translation.isEmpty(), qPrintable(where));
        if (message.source.startsWith(QLatin1String("IDS_")))
            QVERIFY2(message.translation != message.source, qPrintable(where));
    }
}

void tst_Catalogues::everyLanguageTranslatesEveryKey_data()
{
    QTest::addColumn<QString>("code");
    // The row is named after the code, so a failure names the language.
    for (const QString &code : CODES)
        QTest::newRow(qPrintable(code)) << code;
}

void tst_Catalogues::everyLanguageTranslatesEveryKey()
{
    QFETCH(QString, code);
    QString error;
    const QVector<CatalogueMessage> messages = readCatalogue(
        translationsFolder() + QStringLiteral("/tintreel_%1.ts").arg(code), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Equal sizes plus the per-index checks below mean the same keys in the same order. One
    // missing or extra entry shifts all later ones and fails at the first mismatch.
    QCOMPARE(messages.size(), english.size());
    int likeEnglish = 0;
    for (int i = 0; i < messages.size(); ++i) {
        const CatalogueMessage &message = messages.at(i);
        const QString where = message.context + QLatin1String(" / ") + message.source;
        QCOMPARE(message.context, english.at(i).context);
        QCOMPARE(message.source, english.at(i).source);
        QVERIFY2(message.type.isEmpty(), qPrintable(where + QLatin1String(": ") + message.type));
        // trimmed() makes a translation of spaces alone count as empty.
        QVERIFY2(!message.translation.trimmed().isEmpty(), qPrintable(where));
        // This passes when the text differs from the key or when the key is not an IDS_ key. A
        // literal source such as "E&xit" may therefore stand as itself.
        QVERIFY2(message.translation != message.source || !message.source.startsWith("IDS_"),
                 qPrintable(where));
        // Every place the English text fills in is there in the language too.
        for (int n = 1; n <= 9; ++n) {
            // This checks %1 to %9 in one direction only. Every placeholder of the English text
            // must appear in the language, but an extra one in the language is not caught.
            const QString placeholder = QStringLiteral("%") + QString::number(n);
            if (english.at(i).translation.contains(placeholder))
                QVERIFY2(message.translation.contains(placeholder),
                         qPrintable(where + QLatin1String(": ") + placeholder));
        }
        // A film's name is the maker's, in every language.
        if (FILM_NAME.match(message.source).hasMatch())
            QVERIFY2(message.translation == english.at(i).translation,
                     qPrintable(where + QLatin1String(": ") + message.translation));
        // The bool adds 0 or 1, and film names count too. With 100 English messages, 49 alike
        // passes the check that follows and 50 fails.
        likeEnglish += message.translation == english.at(i).translation;
    }
    // Film names stay as they are; the rest of the interface is in the language.
    QVERIFY2(likeEnglish < english.size() / 2, qPrintable(QString::number(likeEnglish)));
}

void tst_Catalogues::everyKeyOfTheCodeIsInTheCatalogues()
{
    // The directory and the code.ts inside it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString listed = dir.filePath(QStringLiteral("code.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(SOURCE_ROOT));
    // lupdate, at the path the build gives as LUPDATE, scans the listed source folders from the
    // source root. -no-obsolete keeps only texts the code still marks, and -locations none leaves
    // out file positions. The result is a fresh catalogue of every text the code translates.
    lupdate.start(QStringLiteral(LUPDATE),
                  { QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                    QStringLiteral("none"), QStringLiteral("app"), QStringLiteral("processing"),
                    QStringLiteral("workspace"), QStringLiteral("io"), QStringLiteral("widgets"),
                    QStringLiteral("-ts"), listed });
    // waitForFinished returns false on a timeout of 60 s or when the program cannot start.
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);
    QString error;
    const QVector<CatalogueMessage> code = readCatalogue(listed, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(code.size() > 80);
    // The key is the context and the source joined by a newline, so each lookup is a single hash
    // test. Translations play no part in it.
    QSet<QString> catalogued;
    for (const CatalogueMessage &message : qAsConst(english))
        catalogued.insert(message.context + QLatin1Char('\n') + message.source);
    for (const CatalogueMessage &message : code) {
        // Texts in the toolkit's own contexts come with the toolkit's catalogue.
        if (message.context == QLatin1String("QImageWriter"))
            continue;
        // The check runs only from the code to the catalogue. A catalogue key that the code no
        // longer uses is not reported here.
        QVERIFY2(catalogued.contains(message.context + QLatin1Char('\n') + message.source),
                 qPrintable(message.context + QLatin1String(" / ") + message.source));
    }
}

QTEST_APPLESS_MAIN(tst_Catalogues)
#include "tst_catalogues.moc"
