// The reasons the window shows in the user's language: ours translated, nested ones each in
// turn, a library's words left as they are, and the reasons real failed reads give found in the
// catalogue.

#include "picturereader.h"
#include "reasontranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Marks every text of the reasons' context, so that what was translated, and how it nests,
// shows in the result.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Only the "Reason" context is marked; an empty result for any other context counts as no
        // translation.
        if (qstrcmp(context, "Reason") != 0)
            return QString();
        // Wraps the source text in brackets, so "the file is empty" becomes "[the file is empty]"
        // and each nested piece shows as brackets inside brackets.
        return QStringLiteral("[") + QString::fromUtf8(sourceText) + QStringLiteral("]");
    }
    // This translator loads no catalogue yet still answers every Reason text, so it reports itself
    // as not empty.
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_ReasonTranslation : public QObject
{
    Q_OBJECT

private slots:
    void reasonsAreTranslatedPieceByPiece_data();
    void reasonsAreTranslatedPieceByPiece();
    void realFailuresSpeakTheLanguage_data();
    void realFailuresSpeakTheLanguage();
};

void tst_ReasonTranslation::reasonsAreTranslatedPieceByPiece_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a reason of ours") << "the file is empty"
                                      << "[the file is empty]";
    QTest::newRow("with a number")
        << "20000 x 20000 pixels is more than the 200 megapixels a picture may have"
        << "[20000 x 20000 pixels is more than the 200 megapixels a picture may have]";
    // The text after the colon is a reason of its own and is translated separately inside the
    // outer one.
    QTest::newRow("ours around ours") << "cannot write: not enough memory for the picture"
                                      << "[cannot write: [not enough memory for the picture]]";
    // The library's words after the colon are not bracketed on their own; only the whole text is,
    // once.
    QTest::newRow("ours around a library's words")
        << "LibRaw stopped on this file: buffer overflow detected (Aborted)"
        << "[LibRaw stopped on this file: buffer overflow detected (Aborted)]";
    QTest::newRow("three deep") << "photo.jpg: cannot read: the file is empty"
                                << "[photo.jpg: [cannot read: [the file is empty]]]";
    // Not one of ours, so no brackets are added.
    QTest::newRow("a library's words alone") << "Unsupported image format"
                                             << "Unsupported image format";
    // The literal "%2" must come through unchanged instead of being taken for a placeholder to
    // fill.
    QTest::newRow("a placeholder inside a filled-in text")
        << "cannot read: the TIFF structure is damaged (%2 at offset 8)"
        << "[cannot read: the TIFF structure is damaged (%2 at offset 8)]";
    // An empty reason stays empty.
    QTest::newRow("nothing") << ""
                             << "";
}

void tst_ReasonTranslation::reasonsAreTranslatedPieceByPiece()
{
    QFETCH(QString, reason);
    QFETCH(QString, shown);
    MarkingTranslator marking;
    // Installed only around this one call, so the marking reaches no other row.
    QCoreApplication::installTranslator(&marking);
    const QString translated = ReasonTranslation::translated(reason);
    QCoreApplication::removeTranslator(&marking);

    QCOMPARE(translated, shown);
}

void tst_ReasonTranslation::realFailuresSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("content"); // written to the file; "<folder>" and "<none>" are not
    QTest::newRow("empty") << "";
    QTest::newRow("not a picture") << "just some words, not a picture";
    QTest::newRow("a folder") << "<folder>";
    QTest::newRow("no such file") << "<none>";
    // The explicit length of 16 keeps the embedded zero bytes, which would otherwise end the
    // string.
    QTest::newRow("a PNG cut short") << QString::fromLatin1("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
}

void tst_ReasonTranslation::realFailuresSpeakTheLanguage()
{
    QFETCH(QString, content);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.png"));
    if (content == QLatin1String("<folder>")) {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("photo.png")));
    } else if (content != QLatin1String("<none>")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // toLatin1 writes each character back as one byte, so the bytes above 127 and the zeros
        // reach the file unchanged.
        file.write(content.toLatin1());
    }
    const QString reason = readPicture(path).error;
    // Each row must really fail and give a reason.
    QVERIFY(!reason.isEmpty());

    QTranslator german;
    // Loads the German catalogue from the resources; the test stops here if it is missing.
    QVERIFY(german.load(QStringLiteral(":/qm/tintreel_de")));
    QCoreApplication::installTranslator(&german);
    const QString translated = ReasonTranslation::translated(reason);
    QCoreApplication::removeTranslator(&german);
    // Passes only if the catalogue has a German text for the reason or one of its pieces; the
    // untranslated reason is printed on failure.
    QVERIFY2(translated != reason, qPrintable(reason));
}

QTEST_GUILESS_MAIN(tst_ReasonTranslation)
#include "tst_reasontranslation.moc"
