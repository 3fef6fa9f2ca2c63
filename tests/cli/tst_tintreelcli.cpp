#include "imageconversion.h"
#include "iqbgrdata.h"
#include "iqfilmengine.h"
#include "testfiles.h"

#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun runCli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(TINTREEL_CLI), arguments);
    CliRun result;
    if (!process.waitForFinished(120000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QImage readOriented(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_TintreelCli : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void usageErrors_data();
    void usageErrors();
    void writesTheEnginesExactResult();
    void orientationIsAppliedAndAlphaKept();
    void failedInputsDoNotStopTheOthers();
    void severalInputsSideBySideGiveTheSameBytes();
    void failuresLeaveExistingFilesIntact_data();
    void failuresLeaveExistingFilesIntact();
    void outputsThatWouldCollideAreRefused();
    void formatsFollowTheOutput_data();
    void formatsFollowTheOutput();
    void listNamesFilmsLevelsAndGrains();
    void contactSheetShowsEveryFilm_data();
    void contactSheetShowsEveryFilm();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString photo;
};

void tst_TintreelCli::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    photo = dir->filePath("photo.jpg");
    QVERIFY(QFile::copy(testData(QStringLiteral("testorig.jpg")), photo));
}

void tst_TintreelCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("contrast out of range") << QStringList { "--contrast", "5" } << "--contrast";
    QTest::newRow("saturation not a number")
        << QStringList { "--saturation", "x" } << "--saturation";
    QTest::newRow("special out of range") << QStringList { "--special", "8" } << "--special";
    QTest::newRow("unknown film name") << QStringList { "--film", "Agfa Nonesuch" } << "--film";
    QTest::newRow("film number 29") << QStringList { "--film", "29" } << "--film";
    QTest::newRow("grain 24") << QStringList { "--grain", "24" } << "--grain";
    QTest::newRow("intensity 201") << QStringList { "--intensity", "201" } << "--intensity";
    QTest::newRow("grain size 9") << QStringList { "--grain-size", "9" } << "--grain-size";
    QTest::newRow("quality 101") << QStringList { "--quality", "101" } << "--quality";
    QTest::newRow("format gif") << QStringList { "--format", "gif" } << "--format";
    QTest::newRow("output suffix gif") << QStringList { "-o", "OUT.gif" } << "--output";
    QTest::newRow("unknown option") << QStringList { "--sharpen" } << "sharpen";
    QTest::newRow("sheet levels without a sheet")
        << QStringList { "--sheet-levels" } << "--sheet-levels";
}

void tst_TintreelCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    if (!arguments.contains("-o"))
        arguments << "-o" << dir->filePath("out.png");
    arguments.replaceInStrings("OUT", dir->filePath("out"));
    const CliRun run = runCli(arguments << photo);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(named), qPrintable(run.err));
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(!QFile::exists(dir->filePath("out.png")));
}

void tst_TintreelCli::writesTheEnginesExactResult()
{
    const QString out = dir->filePath("out.png");
    const CliRun run = runCli({ "--film", "fuji velvia 50", "--contrast", "1", "--saturation", "2",
                                "--special", "0", "--grain", "film", photo, "-o", out });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.trimmed(), out);

    // What the film panel does for Color Positive Film, Fuji Velvia 50 (profile 7, grain 7).
    const QImage source = readOriented(photo);
    std::unique_ptr<IQBGRData> bgr(bgrFromImage(source));
    IQFilmEngine engine;
    QCOMPARE(engine.setSource(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine), 0);
    engine.setFilmType(ColorPositive);
    engine.setProfile(7);
    engine.setContrast(1);
    engine.setSaturation(2);
    engine.setGrain(7);
    QCOMPARE(engine.process(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine), 0);
    QImage expected = source;
    QVERIFY(copyBGRIntoImage(*bgr, &expected));

    const QImage written = QImage(out).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(written.size(), source.size());
    QVERIFY(written == expected);
    QVERIFY(written != source); // the grain shows even with placeholder colour tables
}

void tst_TintreelCli::orientationIsAppliedAndAlphaKept()
{
    const QString rotated = dir->filePath("rotated.png");
    const CliRun first = runCli(
        { "--grain", "none", QFINDTESTDATA("../data/cybershot-orientation6.jpg"), "-o", rotated });
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(QImage(rotated).size(), QSize(450, 311));

    QImage translucent(7, 5, QImage::Format_ARGB32);
    translucent.fill(qRgba(200, 100, 50, 90));
    translucent.setPixel(3, 2, qRgba(10, 20, 30, 0));
    const QString input = dir->filePath("translucent.png");
    QVERIFY(translucent.save(input));
    const QString out = dir->filePath("translucent-out.png");
    QCOMPARE(runCli({ "--film", "19", input, "-o", out }).exitCode, 0);
    const QImage written = QImage(out).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(written.pixel(0, 0)), 90);
    QCOMPARE(qAlpha(written.pixel(3, 2)), 0);
}

void tst_TintreelCli::failedInputsDoNotStopTheOthers()
{
    const QString empty = dir->filePath("empty.jpg");
    QVERIFY(writeFile(empty, QByteArray()));
    const QString text = dir->filePath("notes.png");
    QVERIFY(writeFile(text, "not a picture at all\n"));
    const QString missing = dir->filePath("missing.jpg");
    QDir(dir->path()).mkdir("out");
    const QString outDir = dir->filePath("out");

    const CliRun run = runCli(
        { "--format", "jpg", "--quality", "90", empty, photo, text, missing, "-o", outDir });
    QCOMPARE(run.exitCode, 1);
    QVERIFY(QImage(outDir + "/photo.jpg").size() == QSize(227, 149));
    const QStringList errors = run.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(errors.size(), 3);
    QVERIFY(errors[0].contains(empty));
    QVERIFY(errors[1].contains(text));
    QVERIFY(errors[2].contains(missing));
    QCOMPARE(QDir(outDir).entryList(QDir::Files), QStringList { "photo.jpg" });
}

void tst_TintreelCli::severalInputsSideBySideGiveTheSameBytes()
{
    // Several pictures run side by side with one engine thread each; a single picture gets
    // every core. The bytes must not depend on it.
    QStringList inputs;
    for (const char *name : { "a.jpg", "b.jpg", "c.jpg" }) {
        QVERIFY(QFile::copy(photo, dir->filePath(name)));
        inputs << dir->filePath(name);
    }
    inputs << QFINDTESTDATA("../data/cybershot-orientation6.jpg");
    QDir(dir->path()).mkdir("together");
    QDir(dir->path()).mkdir("alone");
    const QStringList look { "--film", "Kodak Elite 100", "--contrast", "2", "--grain",
                             "23",     "--grain-size",    "3.5" };
    const CliRun together = runCli(QStringList(look)
                                   << inputs << "-o" << dir->filePath("together"));
    QCOMPARE(together.exitCode, 0);
    QCOMPARE(together.out.split('\n', Qt::SkipEmptyParts).size(), inputs.size());
    for (const QString &input : inputs) {
        QCOMPARE(runCli(QStringList(look) << input << "-o" << dir->filePath("alone")).exitCode, 0);
        const QString name = QFileInfo(input).completeBaseName() + ".png";
        const QByteArray alone = fileBytes(dir->filePath("alone/" + name));
        QVERIFY(!alone.isEmpty());
        QVERIFY2(fileBytes(dir->filePath("together/" + name)) == alone, qPrintable(name));
    }
}

void tst_TintreelCli::failuresLeaveExistingFilesIntact_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("unreadable input") << "input";
    QTest::newRow("output folder missing") << "folder";
    QTest::newRow("output is the input") << "self";
}

void tst_TintreelCli::failuresLeaveExistingFilesIntact()
{
    QFETCH(QString, failure);
    const QString existing = dir->filePath("existing.png");
    QVERIFY(QImage(photo).save(existing));
    const QByteArray before = fileBytes(existing);
    const QString broken = dir->filePath("broken.jpg");
    QVERIFY(writeFile(broken, fileBytes(photo).left(300)));

    CliRun run;
    if (failure == "input")
        run = runCli({ broken, "-o", existing });
    else if (failure == "folder")
        run = runCli({ photo, "-o", dir->filePath("no/such/folder/x.png") });
    else
        run = runCli({ "--film", "3", existing, "-o", existing });
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!run.err.isEmpty());
    QVERIFY(!run.err.contains("Unknown error"));
    QCOMPARE(fileBytes(existing), before);
    // No temporary file is left behind either.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 3);
}

void tst_TintreelCli::outputsThatWouldCollideAreRefused()
{
    QDir(dir->path()).mkpath("a");
    QDir(dir->path()).mkpath("b");
    QVERIFY(QFile::copy(photo, dir->filePath("a/same.jpg")));
    QVERIFY(QFile::copy(photo, dir->filePath("b/same.jpg")));
    const CliRun run = runCli(
        { dir->filePath("a/same.jpg"), dir->filePath("b/same.jpg"), "-o", dir->path() });
    QCOMPARE(run.exitCode, 1);
    QVERIFY(QFile::exists(dir->filePath("same.png")));
    QVERIFY2(run.err.contains(dir->filePath("b/same.jpg")), qPrintable(run.err));

    // An input in the output folder with the output's suffix would be its own output.
    const QString png = dir->filePath("picture.png");
    QVERIFY(QImage(photo).save(png));
    const QByteArray before = fileBytes(png);
    QCOMPARE(runCli({ png, photo, "-o", dir->path() }).exitCode, 1);
    QCOMPARE(fileBytes(png), before);
}

void tst_TintreelCli::formatsFollowTheOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png by suffix")
        << QStringList { "-o", "D/x.png" } << "D/x.png" << QByteArray("png");
    QTest::newRow("jpeg by suffix")
        << QStringList { "-o", "D/x.JPEG" } << "D/x.JPEG" << QByteArray("jpeg");
    QTest::newRow("bmp by suffix")
        << QStringList { "-o", "D/x.bmp" } << "D/x.bmp" << QByteArray("bmp");
    QTest::newRow("folder, default png")
        << QStringList { "-o", "D" } << "D/photo.png" << QByteArray("png");
    QTest::newRow("folder, bmp") << QStringList { "--format", "bmp", "-o", "D" } << "D/photo.bmp"
                                 << QByteArray("bmp");
}

void tst_TintreelCli::formatsFollowTheOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(QByteArray, format);
    arguments.replaceInStrings("D", dir->path());
    output.replace("D", dir->path());
    QCOMPARE(runCli(arguments << photo).exitCode, 0);
    QImageReader reader(output);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
}

void tst_TintreelCli::listNamesFilmsLevelsAndGrains()
{
    const CliRun run = runCli({ "--list" });
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains(
        QRegularExpression("\\n\\s*19\\s+Black and White Film\\s+Kodak Tri-X 400\\s+14\\n")));
    QVERIFY(run.out.contains(QRegularExpression(
        "\\n\\s*9\\s+Color Positive Film\\s+Generic Kodak Ektachrome 100VS\\s+none\\n")));
    QVERIFY(run.out.contains("Toning - Sepia Gold"));
    QVERIFY(run.out.contains("Medium Low Saturation"));
    QCOMPARE(runCli({ "--help" }).exitCode, 0);
    QVERIFY(runCli({ "--version" }).out.startsWith("tintreel-cli "));
}

void tst_TintreelCli::contactSheetShowsEveryFilm_data()
{
    QTest::addColumn<bool>("levels");
    QTest::addColumn<int>("rows");
    // 29 tiles (the original and 28 films) in rows of 6; the levels add a row of contrast, one
    // of saturation and two of tonings.
    QTest::newRow("films") << false << 5;
    QTest::newRow("films and levels") << true << 9;
}

void tst_TintreelCli::contactSheetShowsEveryFilm()
{
    QFETCH(bool, levels);
    QFETCH(int, rows);
    const QString out = dir->filePath("sheet.png");
    QStringList arguments { "--contact-sheet", photo, "-o", out };
    if (levels)
        arguments << "--sheet-levels";
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QImage sheet = QImage(out).convertToFormat(QImage::Format_ARGB32);
    // Tiles of 227 x 149 with 12 pixels between them and a 28-pixel label below each.
    QCOMPARE(sheet.size(), QSize(6 * (227 + 12) + 12, rows * (149 + 28 + 12) + 12));

    // Tile 8 (second row, second column) is film 7 exactly as the engine renders it.
    const QImage source = readOriented(photo);
    std::unique_ptr<IQBGRData> bgr(bgrFromImage(source));
    IQFilmEngine engine;
    engine.setSource(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine);
    engine.setFilmType(ColorPositive);
    engine.setProfile(7);
    QCOMPARE(engine.process(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine), 0);
    QImage expected = source;
    QVERIFY(copyBGRIntoImage(*bgr, &expected));
    QVERIFY(sheet.copy(12 + 239, 12 + 189, 227, 149) == expected);
}

QTEST_GUILESS_MAIN(tst_TintreelCli)
#include "tst_tintreelcli.moc"
