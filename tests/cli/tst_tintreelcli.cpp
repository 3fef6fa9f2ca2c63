/*
 * Runs the tintreel-cli executable as a child process and checks its exit code, its stdout and
 * stderr lines and the files it writes against what the film engine produces in-process for the
 * same look. init() gives every test row a new temporary folder holding a copy of the test photo
 * and an XDG_DATA_HOME of its own, so presets saved by one test never reach another. runProgram
 * and runCli start the tool and collect its output after it ends, and throughEngine or direct
 * engine calls build the expected pixels. Across the tests, exit code 2 is expected for usage
 * errors, 1 for a run where an input or output failed, and 0 for full success.
 */
#include "applyparam.h"
#include "imageconversion.h"
#include "iqbgrdata.h"
#include "iqfilmengine.h"
#include "lookpresetstore.h"
#include "photofixtures.h"
#include "testfiles.h"
#include "tmpfsmount.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Outcome of one run of a program, with both output streams decoded as UTF-8.
struct CliRun
{
    // Stays -1 when the process did not finish within the wait; runProgram sets -2 when it ended
    // by a crash or a kill rather than by exiting.
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program, blocks for up to 120 seconds, and only then reads both streams, so output is
// taken in one piece after the process has ended. On a timeout the result keeps exitCode -1 and
// empty text.
CliRun runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    CliRun result;
    if (!process.waitForFinished(120000))
        return result;
    // exitCode() means something only after a normal exit; mapping a crash to -2 keeps it from
    // ever comparing equal to 0, 1 or 2.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

CliRun runCli(const QStringList &arguments)
{
    // TINTREEL_CLI is a string macro holding the path of the built tool.
    return runProgram(QStringLiteral(TINTREEL_CLI), arguments);
}

QStringList lines(const QString &text)
{
    // Empty parts are dropped, so a trailing newline adds no element and the list size counts the
    // tool's message lines.
    return text.split('\n', Qt::SkipEmptyParts);
}

// Loads a picture as the tool is expected to see it: auto-transform applies the EXIF orientation,
// and ARGB32 gives one pixel format for the equality comparisons with written files.
QImage readOriented(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// How the disk under the output fails.
enum class DiskFault { ReadOnly, FullWhileWriting, FullInTheLastBytes, FileSizeLimit, EveryWrite };

// `source` through the engine with the look `param`, as the tool should write it (a null picture
// when the engine refuses); `grainSize` receives the grain size the engine used.
QImage throughEngine(const QImage &source, const IQFilmEngineParam &param,
                     double *grainSize = nullptr)
{
    // unique_ptr owns the BGR buffer and frees it on every return path below.
    std::unique_ptr<IQBGRData> bgr(bgrFromImage(source));
    IQFilmEngine engine;
    // A nonzero return from setSource or applyParam means a refusal, which is returned as a null
    // image so callers can check isNull.
    if (engine.setSource(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine) != 0
        || applyParam(engine, param) != 0)
        return QImage();
    // Read after applyParam and before process, so it is the grain size the parameters resolved
    // to, including a size derived from a film format.
    if (grainSize)
        *grainSize = engine.param().size;
    // process works in place on the BGR buffer that setSource was given.
    if (engine.process(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine) != 0)
        return QImage();
    // The result starts as a copy of the source so it has the source's size and format;
    // copyBGRIntoImage then writes the processed colours into it, and its failure also gives a
    // null image.
    QImage result = source;
    return copyBGRIntoImage(*bgr, &result) ? result : QImage();
}

} // namespace

// Registers DiskFault with the meta-type system so QTest can carry it in a data column.
Q_DECLARE_METATYPE(DiskFault)

class tst_TintreelCli : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void usageErrors_data();
    void usageErrors();
    void writesTheEnginesExactResult();
    void presetsGiveTheLookOfTheirOptions_data();
    void presetsGiveTheLookOfTheirOptions();
    void unusablePresetsAreUsageErrors();
    void strengthBlendsTheLookAway_data();
    void strengthBlendsTheLookAway();
    void filmFormatSizesTheGrain();
    void orientationIsAppliedAndAlphaKept();
    void failedInputsDoNotStopTheOthers();
    void fileThatEndsLibRawCostsThatFileAlone();
    void outputPathsAreToldAsTheyAreWritten();
    void everyFuzzingInputEndsInAFileOrALine();
    void severalInputsSideBySideGiveTheSameBytes();
    void failuresLeaveExistingFilesIntact_data();
    void failuresLeaveExistingFilesIntact();
    void diskFaultsLeaveExistingFilesIntact_data();
    void diskFaultsLeaveExistingFilesIntact();
    void outputsThatWouldCollideAreRefused();
    void formatsFollowTheOutput_data();
    void formatsFollowTheOutput();
    void listNamesFilmsLevelsAndGrains();
    void contactSheetShowsEveryFilm_data();
    void contactSheetShowsEveryFilm();
    void metadataKeptOrStripped_data();
    void metadataKeptOrStripped();
    void brokenMetadataWarnsOnce();
    void refusalsInOneLine_data();
    void refusalsInOneLine();
    void unreadableInputSaysPermissionDenied();
    void libraryMessagesOnlyWhenVerbose_data();
    void libraryMessagesOnlyWhenVerbose();

private:
    // Replaced in every init(), so each row gets a new folder; the previous QTemporaryDir removes
    // its folder when the unique_ptr lets go of it.
    std::unique_ptr<QTemporaryDir> dir;
    // Path of this test's copy of testorig.jpg, the usual input.
    QString photo;
};

void tst_TintreelCli::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    photo = dir->filePath("photo.jpg");
    // The copy puts the photo in the temporary folder beside the outputs, where tests may
    // overwrite or lock files freely.
    QVERIFY(QFile::copy(testData(QStringLiteral("testorig.jpg")), photo));
    // The user's presets of each test, in a data folder of its own that the tool inherits.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir->filePath("data")));
}

void tst_TintreelCli::usageErrors_data()
{
    // named is text the single stderr line must contain: usually the offending option, and for an
    // unknown option only its bare name.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("contrast out of range") << QStringList { "--contrast", "5" } << "--contrast";
    QTest::newRow("saturation not a number")
        << QStringList { "--saturation", "x" } << "--saturation";
    QTest::newRow("special out of range") << QStringList { "--special", "8" } << "--special";
    QTest::newRow("unknown film name") << QStringList { "--film", "Agfa Nonesuch" } << "--film";
    // The contact sheet shows 28 films, so film number 29 is past the last one.
    QTest::newRow("film number 29") << QStringList { "--film", "29" } << "--film";
    QTest::newRow("grain 24") << QStringList { "--grain", "24" } << "--grain";
    QTest::newRow("intensity 201") << QStringList { "--intensity", "201" } << "--intensity";
    QTest::newRow("grain size 9") << QStringList { "--grain-size", "9" } << "--grain-size";
    QTest::newRow("strength 101") << QStringList { "--strength", "101" } << "--strength";
    QTest::newRow("film format 8x10") << QStringList { "--film-format", "8x10" } << "--film-format";
    QTest::newRow("quality 101") << QStringList { "--quality", "101" } << "--quality";
    QTest::newRow("format gif") << QStringList { "--format", "gif" } << "--format";
    // A gif suffix on -o is refused under --output, not --format.
    QTest::newRow("output suffix gif") << QStringList { "-o", "OUT.gif" } << "--output";
    QTest::newRow("unknown option") << QStringList { "--sharpen" } << "sharpen";
    // --sheet-levels belongs with --contact-sheet, so on its own it is a usage error.
    QTest::newRow("sheet levels without a sheet")
        << QStringList { "--sheet-levels" } << "--sheet-levels";
}

void tst_TintreelCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    // Rows that do not set -o get a valid PNG output, so the refusal can only come from the option
    // under test.
    if (!arguments.contains("-o"))
        arguments << "-o" << dir->filePath("out.png");
    // Replaces the substring OUT inside each argument, turning OUT.gif into a path in the
    // temporary folder; no other argument may contain OUT.
    arguments.replaceInStrings("OUT", dir->filePath("out"));
    const CliRun run = runCli(arguments << photo);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(named), qPrintable(run.err));
    // Exactly one newline in stderr: a usage error is told in a single line.
    QCOMPARE(run.err.count('\n'), 1);
    // A usage error must stop the run before any output file is written.
    QVERIFY(!QFile::exists(dir->filePath("out.png")));
}

void tst_TintreelCli::writesTheEnginesExactResult()
{
    const QString out = dir->filePath("out.png");
    // The film is named in lower case and must still resolve to Fuji Velvia 50; --grain film asks
    // for that film's own grain, which the engine setup below gives as 7.
    const CliRun run = runCli({ "--film", "fuji velvia 50", "--contrast", "1", "--saturation", "2",
                                "--special", "0", "--grain", "film", photo, "-o", out });
    QCOMPARE(run.exitCode, 0);
    // With one input the tool prints just the output's path on stdout.
    QCOMPARE(run.out.trimmed(), out);

    // What the film panel does for Color Positive Film, Fuji Velvia 50 (profile 7, grain 7).
    const QImage source = readOriented(photo);
    // The expected picture comes from the engine's setters called directly rather than through
    // applyParam, so the tool's mapping of options to engine settings is checked independently.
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

    // Converted to ARGB32 so the comparison with expected, built from readOriented's ARGB32
    // source, is between the same format.
    const QImage written = QImage(out).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(written.size(), source.size());
    QVERIFY(written == expected);
    QVERIFY(written != source); // the grain shows even with placeholder colour tables
}

void tst_TintreelCli::presetsGiveTheLookOfTheirOptions_data()
{
    QTest::addColumn<QStringList>("preset");
    QTest::addColumn<QStringList>("options");
    // Preset names match regardless of case: punchy SLIDE here and Punchy Slide below are the same
    // built-in.
    QTest::newRow("built-in") << QStringList { "--preset", "punchy SLIDE" }
                              << QStringList { "--film",       "7", "--contrast",    "2",
                                               "--saturation", "1", "--film-format", "35mm" };
    // Options beside --preset override that preset's values, here its contrast, and can add ones
    // it lacks, such as strength.
    QTest::newRow("built-in, two values overridden")
        << QStringList { "--preset", "Punchy Slide", "--contrast", "4", "--strength", "50" }
        << QStringList { "--film",        "7",    "--contrast", "4", "--saturation", "1",
                         "--film-format", "35mm", "--strength", "50" };
    // Dusk is saved by the test into the user folder; --grain-size 3 takes the place of its 6x6
    // format, so the options column has no --film-format.
    QTest::newRow("the user's, its format overridden by a size")
        << QStringList { "--preset", "Dusk", "--grain-size", "3" }
        << QStringList { "--film",      "25",  "--special",    "4", "--grain", "9",
                         "--intensity", "150", "--grain-size", "3" };
    // EXPORTED is replaced with the path of Dusk's exported JSON file; --film 2 replaces profile
    // 25 while the file's 6x6 format stays.
    QTest::newRow("a file, its film overridden")
        << QStringList { "--preset", "EXPORTED", "--film", "2" }
        << QStringList { "--film",      "2",   "--special",     "4",  "--grain", "9",
                         "--intensity", "150", "--film-format", "6x6" };
}

// A preset's look, by name or from a file, and with options beside it, gives the bytes of the
// same look given as options.
void tst_TintreelCli::presetsGiveTheLookOfTheirOptions()
{
    QFETCH(QStringList, preset);
    QFETCH(QStringList, options);
    LookPresetStore store(LookPresetStore::userFolder());
    // Dusk's fields are those of the options columns of the user's rows: film 25, special 4, grain
    // 9, intensity 150, format 6x6.
    IQFilmEngineParam dusk;
    dusk.profile = 25;
    dusk.special = 4;
    dusk.grain = 9;
    dusk.intensity = 150;
    dusk.filmFormat = FILM_FORMAT_6X6;
    QString error;
    QVERIFY2(store.save(QStringLiteral("Dusk"), dusk, &error), qPrintable(error));
    const QString exported = dir->filePath("dusk-preset.json");
    QVERIFY(store.exportTo(QStringLiteral("Dusk"), exported, &error));
    preset.replaceInStrings("EXPORTED", exported);

    const QString fromPreset = dir->filePath("preset.png");
    const QString fromOptions = dir->filePath("options.png");
    const CliRun run = runCli(preset + QStringList { photo, "-o", fromPreset });
    // QVERIFY2 rather than QCOMPARE, so a failing run shows the tool's stderr.
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(runCli(options + QStringList { photo, "-o", fromOptions }).exitCode, 0);
    const QImage written(fromPreset);
    // Two null images compare equal, so the non-null check keeps two failed loads from passing.
    QVERIFY(!written.isNull() && written == QImage(fromOptions));
    // Rules out both runs passing the photo through unchanged.
    QVERIFY(written.convertToFormat(QImage::Format_ARGB32) != readOriented(photo));
}

void tst_TintreelCli::unusablePresetsAreUsageErrors()
{
    const QString newer = dir->filePath("newer.json");
    QFile file(newer);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A preset file whose tintreel-look-preset value the tool is expected to reject as made by a
    // newer Tintreel.
    file.write("{\"tintreel-look-preset\": 7, \"name\": \"Later\"}");
    file.close();
    const QString out = dir->filePath("out.png");
    const CliRun unknown = runCli({ "--preset", "No Such Look", photo, "-o", out });
    QCOMPARE(unknown.exitCode, 2);
    // The whole of stderr is compared, so the refusal must be exactly this one line.
    QCOMPARE(unknown.err,
             QStringLiteral("tintreel-cli: --preset: 'No Such Look' is neither a "
                            "preset's name (see --list) nor a preset file\n"));
    const CliRun tooNew = runCli({ "--preset", newer, photo, "-o", out });
    QCOMPARE(tooNew.exitCode, 2);
    QVERIFY2(tooNew.err.contains(newer + ": made by a newer Tintreel"), qPrintable(tooNew.err));
    // Neither refusal writes the output.
    QVERIFY(!QFile::exists(out));

    // --list shows the built-in presets and the user's, and names a file it skipped.
    QVERIFY(QDir().mkpath(LookPresetStore::userFolder()));
    QVERIFY(QFile::copy(newer, LookPresetStore::userFolder() + "/later.json"));
    QString error;
    // A default IQFilmEngineParam has no film, which --list is expected to show as (no film).
    QVERIFY(LookPresetStore().save(QStringLiteral("Mine"), IQFilmEngineParam(), &error));
    const CliRun list = runCli({ "--list" });
    QCOMPARE(list.exitCode, 0);
    // Each built-in preset is listed with its equivalent options on the next line, the same
    // equivalence presetsGiveTheLookOfTheirOptions checks in pixels.
    QVERIFY(list.out.contains("\n  Punchy Slide (built-in)\n"
                              "      --film 7 --contrast 2 --saturation 1 --film-format 35mm\n"));
    QVERIFY(list.out.contains("\n  Mine\n      (no film)\n"));
    // An unusable file in the user folder does not fail --list: it is named on stderr, and the
    // listing still exits 0.
    QVERIFY2(list.err.startsWith("tintreel-cli: preset file skipped: later.json: made by a newer"),
             qPrintable(list.err));
}

void tst_TintreelCli::strengthBlendsTheLookAway_data()
{
    QTest::addColumn<int>("strength");
    QTest::newRow("0") << 0;
    QTest::newRow("40") << 40;
    QTest::newRow("100") << 100;
}

// The engine's blend of the look with the photo, as the engine gives it; 100 is the look as
// without the option, and 0 the photo itself.
void tst_TintreelCli::strengthBlendsTheLookAway()
{
    QFETCH(int, strength);
    const QStringList look { "--film", "19", "--contrast", "2", "--grain", "film" };
    const QString full = dir->filePath("full.png");
    const QString blended = dir->filePath("blended.png");
    // full is the look without --strength, the reference for the 100 and 40 rows.
    QCOMPARE(runCli(look + QStringList { photo, "-o", full }).exitCode, 0);
    QCOMPARE(
        runCli(look + QStringList { "--strength", QString::number(strength), photo, "-o", blended })
            .exitCode,
        0);
    const QImage source = readOriented(photo);
    IQFilmEngineParam param;
    param.profile = 19;
    param.contrast = 2;
    param.strength = strength;
    // param carries no grain, so expected holds the film, contrast and strength of the look only.
    const QImage expected = throughEngine(source, param);
    QVERIFY(!expected.isNull());
    const QImage written = QImage(blended).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(written == expected);
    // 100 must equal the run without the option, 0 the untouched photo, and 40 must differ from
    // both, so the strength is neither ignored nor pushed to one end.
    if (strength == 100)
        QVERIFY(written == QImage(full).convertToFormat(QImage::Format_ARGB32));
    if (strength == 0)
        QVERIFY(written == source);
    if (strength == 40)
        QVERIFY(written != source
                && written != QImage(full).convertToFormat(QImage::Format_ARGB32));
}

// --film-format gives the grain the size the format gives the photo's long edge, as the engine
// does for such a look; a grain size given beside it is the format's to override.
void tst_TintreelCli::filmFormatSizesTheGrain()
{
    // 4000 pixels over the 56 mm of a 6x6 frame: grain size 3.2.
    const QString wide = dir->filePath("wide.png");
    // The long edge is the 4000-pixel width named above; the pattern changes along x and y so the
    // film has colours and tones to alter.
    QImage picture(4000, 60, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x & 255, (x >> 4) & 255, y * 4));
    QVERIFY(picture.save(wide));
    const QString out = dir->filePath("format.png");
    // The format is written 6X6 and --grain-size 7 is given beside it; the grain size expected
    // below is the format's, not 7.
    QCOMPARE(
        runCli({ "--film", "19", "--film-format", "6X6", "--grain-size", "7", wide, "-o", out })
            .exitCode,
        0);
    IQFilmEngineParam param;
    param.profile = 19;
    param.filmFormat = FILM_FORMAT_6X6;
    double grainSize = 0;
    // param sets no grain size, so the size throughEngine reports is the one the engine derived
    // from the 6x6 format.
    const QImage expected = throughEngine(readOriented(wide), param, &grainSize);
    QVERIFY(!expected.isNull());
    QCOMPARE(grainSize, 3.2);
    QVERIFY(QImage(out).convertToFormat(QImage::Format_ARGB32) == expected);
}

void tst_TintreelCli::orientationIsAppliedAndAlphaKept()
{
    const QString rotated = dir->filePath("rotated.png");
    // The written size, 450 by 311, is that of this photo once its EXIF orientation has been
    // applied.
    const CliRun first = runCli(
        { "--grain", "none", QFINDTESTDATA("../data/cybershot-orientation6.jpg"), "-o", rotated });
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(QImage(rotated).size(), QSize(450, 311));

    // A 7 by 5 picture at alpha 90 with one fully transparent pixel at (3, 2); both alpha values
    // must come through the film unchanged.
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
    // -o naming an existing folder makes the tool write each input into it under its base name and
    // the format's suffix.
    QDir(dir->path()).mkdir("out");
    const QString outDir = dir->filePath("out");

    const CliRun run = runCli(
        { "--format", "jpg", "--quality", "90", empty, photo, text, missing, "-o", outDir });
    // Exit 1, not 2: failing inputs are not usage errors, and the batch carries on past them.
    QCOMPARE(run.exitCode, 1);
    QVERIFY(QImage(outDir + "/photo.jpg").size() == QSize(227, 149));
    const QStringList errors = run.err.split('\n', Qt::SkipEmptyParts);
    // One line per failed input, in the order the inputs were given.
    QCOMPARE(errors.size(), 3);
    QVERIFY(errors[0].contains(empty));
    QVERIFY(errors[1].contains(text));
    QVERIFY(errors[2].contains(missing));
    // The failed inputs leave nothing in the output folder, not even partial files.
    QCOMPARE(QDir(outDir).entryList(QDir::Files), QStringList { "photo.jpg" });
}

// LibRaw aborts the process it runs in on this file; it runs in a helper process, so the
// batch names the file and writes the rest, RAW files after it included.
void tst_TintreelCli::fileThatEndsLibRawCostsThatFileAlone()
{
    QDir(dir->path()).mkdir("in");
    QDir(dir->path()).mkdir("out");
    QStringList inputs;
    // Copies a file into in/ under a new name and appends its path as the next input, keeping the
    // command-line order; returns whether the copy succeeded.
    const auto copied = [this, &inputs](const QString &from, const QString &name) {
        inputs.append(dir->filePath("in/" + name));
        return QFile::copy(from, inputs.last());
    };
    QVERIFY(copied(photo, "first.jpg"));
    QVERIFY(copied(testData("lg-g4-600x338.dng"), "second.dng"));
    QVERIFY(copied(photo, "third.jpg"));
    // The file LibRaw aborts on sits between RAW files, so the DNG after it shows RAW decoding
    // still works once it has been given up.
    QVERIFY(copied(testData("libraw-abort-hassy-model.nef"), "fourth.nef"));
    QVERIFY(copied(testData("lg-g4-600x338.dng"), "fifth.dng"));
    QVERIFY(copied(photo, "sixth.jpg"));
    const QString outDir = dir->filePath("out");

    const CliRun run = runCli(QStringList { "--film", "3" } + inputs
                              + QStringList { "-o", outDir });
    QCOMPARE(run.exitCode, 1);
    // stderr must be exactly this one line: the helper's abort is reported in the tool's own
    // wording and nothing else reaches stderr.
    QCOMPARE(lines(run.err),
             QStringList { "tintreel-cli: " + inputs[3]
                           + ": LibRaw stopped on this file: buffer overflow detected (Aborted)" });
    QStringList written = QDir(outDir).entryList(QDir::Files);
    written.sort();
    // Every input but fourth.nef is written; the list is sorted so the comparison does not depend
    // on listing order.
    QCOMPARE(written,
             (QStringList { "fifth.png", "first.png", "second.png", "sixth.png", "third.png" }));
    // The DNG after the abort is developed at its full 600 by 338.
    QCOMPARE(QImage(outDir + "/fifth.png").size(), QSize(600, 338));
}

// A batch that never ends (its second input is a pipe no one writes to) still names the file
// it wrote, with stdout going to a pipe as to a file, not a terminal.
void tst_TintreelCli::outputPathsAreToldAsTheyAreWritten()
{
    const QString pipe = dir->filePath("never-written.jpg");
    // Opening a FIFO for reading blocks until a writer opens it, and none does, so the batch
    // stalls on the second input.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QDir(dir->path()).mkdir("out");
    QProcess cli;
    cli.start(QStringLiteral(TINTREEL_CLI), { photo, pipe, "-o", dir->filePath("out") });
    QVERIFY(cli.waitForStarted());
    // The first line comes within 60 seconds only if the tool writes each path out as soon as that
    // file is done, though stdout is a pipe.
    QVERIFY(cli.waitForReadyRead(60000));
    const QByteArray told = cli.readLine();
    // The tool would never finish on its own, so it is killed once the line has been read.
    cli.kill();
    cli.waitForFinished();
    QCOMPARE(told.trimmed(), QFile::encodeName(dir->filePath("out/photo.png")));
    // The file named already has content when its path is printed.
    QVERIFY(QFileInfo(dir->filePath("out/photo.png")).size() > 0);
}

// The fuzz targets' seeds and findings, under the names the picture reader's target gives
// them (its first byte chooses the suffix) and the RAW plug-in's as NEF files, in one batch: the
// tool ends normally, and each input is either written or named in one line.
void tst_TintreelCli::everyFuzzingInputEndsInAFileOrALine()
{
    // Thirteen suffixes, picked by a seed's first byte modulo 13: a first byte of 27 gives 27 % 13
    // = 1, png.
    const char *const suffixes[] = { "jpg", "png", "webp", "tif", "bmp", "gif", "cr2",
                                     "nef", "dng", "orf",  "crw", "arw", "txt" };
    QDir(dir->path()).mkdir("in");
    QDir(dir->path()).mkdir("out");
    QStringList inputs;
    const QDir corpus(QStringLiteral(TINTREEL_FUZZ_CORPUS));
    for (const QString &target : { QStringLiteral("pictureread"), QStringLiteral("rawplugin") }) {
        const QDir seeds(corpus.filePath(target));
        for (const QString &name : seeds.entryList(QDir::Files)) {
            const QByteArray bytes = fileBytes(seeds.filePath(name));
            // Each seed needs at least its suffix byte.
            QVERIFY(!bytes.isEmpty());
            const char *suffix = target == QLatin1String("rawplugin")
                ? "nef"
                : suffixes[uchar(bytes[0]) % (sizeof suffixes / sizeof *suffixes)];
            inputs.append(dir->filePath(QStringLiteral("in/%1-%2.%3").arg(target, name, suffix)));
            // The seed is written without its first byte, so a one-byte seed becomes an empty
            // file.
            QVERIFY(writeFile(inputs.last(), bytes.mid(1)));
        }
    }
    // A lower bound, so a corpus folder that is empty or not found cannot pass by having nothing
    // to check.
    QVERIFY(inputs.size() >= 20);

    const CliRun run = runCli(inputs + QStringList { "-o", dir->filePath("out") });
    // Any other exit code, including runProgram's -1 and -2, means the tool did not end normally.
    QVERIFY2(run.exitCode == 0 || run.exitCode == 1, qPrintable(run.err));
    const QStringList failures = lines(run.err);
    const QStringList written = QDir(dir->filePath("out")).entryList(QDir::Files);
    for (const QString &input : inputs) {
        // completeBaseName keeps everything up to the last dot, so in/pictureread-x.jpg is
        // expected as pictureread-x.png, the default format.
        const QString output = QFileInfo(input).completeBaseName() + ".png";
        const int named = int(
            std::count_if(failures.begin(), failures.end(), [&input](const QString &line) {
                return line.startsWith("tintreel-cli: " + input + ": ");
            }));
        // Each input is either written or named, never both and never neither.
        QVERIFY2((written.contains(output) ? 1 : 0) + named == 1, qPrintable(input));
    }
    // With the per-input check, this rules out extra lines or files that belong to no input.
    QCOMPARE(failures.size() + written.size(), inputs.size());
}

void tst_TintreelCli::severalInputsSideBySideGiveTheSameBytes()
{
    // Several pictures run side by side with one engine thread each; a single picture gets
    // every core. The bytes must not depend on it.
    QStringList inputs;
    // Three copies of the photo under different names plus the rotated picture, which has a
    // different size.
    for (const char *name : { "a.jpg", "b.jpg", "c.jpg" }) {
        QVERIFY(QFile::copy(photo, dir->filePath(name)));
        inputs << dir->filePath(name);
    }
    inputs << QFINDTESTDATA("../data/cybershot-orientation6.jpg");
    QDir(dir->path()).mkdir("together");
    QDir(dir->path()).mkdir("alone");
    const QStringList look { "--film", "Kodak Elite 100", "--contrast", "2", "--grain",
                             "23",     "--grain-size",    "3.5" };
    // One run with all four inputs, the side-by-side case.
    const CliRun together = runCli(QStringList(look)
                                   << inputs << "-o" << dir->filePath("together"));
    QCOMPARE(together.exitCode, 0);
    // One stdout line per written file.
    QCOMPARE(together.out.split('\n', Qt::SkipEmptyParts).size(), inputs.size());
    for (const QString &input : inputs) {
        // Each input then runs alone into alone/, and the batch's file must match it byte for
        // byte.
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
    // existing.png is the file each case targets or reads; its bytes now are the reference for
    // afterwards.
    QVERIFY(QImage(photo).save(existing));
    const QByteArray before = fileBytes(existing);
    const QString broken = dir->filePath("broken.jpg");
    // The photo's first 300 bytes: a JPEG cut so short it cannot be decoded.
    QVERIFY(writeFile(broken, fileBytes(photo).left(300)));

    CliRun run;
    // input: a broken input whose output would replace existing; folder: an output under folders
    // that do not exist; otherwise existing is both input and output and must not be written.
    if (failure == "input")
        run = runCli({ broken, "-o", existing });
    else if (failure == "folder")
        run = runCli({ photo, "-o", dir->filePath("no/such/folder/x.png") });
    else
        run = runCli({ "--film", "3", existing, "-o", existing });
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!run.err.isEmpty());
    // The reason must be a real one, not the generic Unknown error text.
    QVERIFY(!run.err.contains("Unknown error"));
    if (failure == "folder")
        QVERIFY2(run.err.startsWith("tintreel-cli: " + dir->filePath("no/such/folder/x.png")
                                    + ": cannot write: "),
                 qPrintable(run.err));
    QCOMPARE(fileBytes(existing), before);
    // No temporary file is left behind either.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 3);
}

void tst_TintreelCli::diskFaultsLeaveExistingFilesIntact_data()
{
    // reason is text stderr must contain; it is empty for the row where the tool's messages cannot
    // be written either.
    QTest::addColumn<DiskFault>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only folder") << DiskFault::ReadOnly << "Read-only file system";
    QTest::newRow("disk full while writing") << DiskFault::FullWhileWriting << "No space left";
    QTest::newRow("disk full in the last bytes")
        << DiskFault::FullInTheLastBytes << "No space left";
    QTest::newRow("file-size limit") << DiskFault::FileSizeLimit << "File too large";
    // Every write(2) of the process fails, its messages too: only the outcome can be checked.
    QTest::newRow("every write failing") << DiskFault::EveryWrite << QString();
}

// The output replaces an existing file on a disk that fails: the old file stays byte for byte,
// no temporary file is left, and the run fails, naming the system's reason.
void tst_TintreelCli::diskFaultsLeaveExistingFilesIntact()
{
    QFETCH(DiskFault, fault);
    QFETCH(QString, reason);
    const QString input = dir->filePath("noise.png");
    // Noise, so that the size of the tool's output is known before the disk is sized.
    QVERIFY(noisePicture(320, 240, QImage::Format_RGB32).save(input));
    const QString plain = dir->filePath("plain.png");
    // A plain run gives the size of the output this input produces, used to size the disk below.
    QCOMPARE(runCli({ input, "-o", plain }).exitCode, 0);
    const qint64 outputSize = QFileInfo(plain).size();
    // The file to be replaced holds the photo's bytes, which must survive unchanged.
    const QByteArray before = fileBytes(photo);

    TmpfsMount disk(dir->filePath("disk"));
    // By default the disk holds the existing file rounded up to whole pages plus four times the
    // output, enough room for the write.
    QString size = QString::number(TmpfsMount::roundedUpToPages(before.size()) + 4 * outputSize);
    // Room for only half the output beyond the existing file, so the write fails part way through.
    if (fault == DiskFault::FullWhileWriting)
        size = QString::number(TmpfsMount::roundedUpToPages(before.size())
                               + TmpfsMount::roundedUpToPages(outputSize / 2));
    // One page short of the whole output, so the failure comes only near the end of the write.
    if (fault == DiskFault::FullInTheLastBytes)
        size = QString::number(TmpfsMount::roundedUpToPages(before.size())
                               + TmpfsMount::roundedUpToPages(outputSize) - TmpfsMount::pageSize());
    // Mounting can need rights the test lacks; the row is then skipped with the mount's own error.
    if (!disk.mount("size=" + size))
        QSKIP(qPrintable(disk.error()));
    const QString existing = disk.path() + "/out.png";
    // The file to be replaced sits on the small disk, so the write that replaces it is made on
    // that disk too.
    QVERIFY(writeFile(existing, before));
    if (fault == DiskFault::ReadOnly)
        QVERIFY2(disk.remount("ro"), qPrintable(disk.error()));

    QString program = QStringLiteral(TINTREEL_CLI);
    QStringList arguments { input, "-o", existing };
    if (fault == DiskFault::FileSizeLimit) {
        // prlimit starts the tool with a file-size limit of 65536 bytes, so writing the output
        // beyond that size fails.
        arguments = QStringList { "--fsize=65536", "--", program } + arguments;
        program = QStandardPaths::findExecutable("prlimit");
    } else if (fault == DiskFault::EveryWrite) {
        // fiu-run preloads libfiu into the tool with writes made to fail for the whole process.
        arguments = QStringList { "-x", "-c", "enable name=posix/io/rw/write,failinfo=5", program }
            + arguments;
        program = QStandardPaths::findExecutable("fiu-run");
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("libfiu's preloaded library and the address sanitizer's runtime do not start "
              "together: the plain build runs this");
#endif
    }
    // findExecutable returns an empty string when the helper is not found on PATH.
    if (program.isEmpty())
        QSKIP("prlimit or fiu-run is not installed");

    const CliRun run = runProgram(program, arguments);
    // Still exit 1 in the EveryWrite row, the only thing that row can check.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    // The file that could not be written is named, not the photo that was read.
    if (!reason.isEmpty())
        QVERIFY2(run.err.startsWith("tintreel-cli: " + existing + ": cannot write: "),
                 qPrintable(run.err));
    QVERIFY(!run.err.contains("Unknown error"));
    QCOMPARE(fileBytes(existing), before);
    // Hidden files are listed too, so a dot-named temporary file left behind would show.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "out.png" });
}

void tst_TintreelCli::outputsThatWouldCollideAreRefused()
{
    QDir(dir->path()).mkpath("a");
    QDir(dir->path()).mkpath("b");
    QVERIFY(QFile::copy(photo, dir->filePath("a/same.jpg")));
    QVERIFY(QFile::copy(photo, dir->filePath("b/same.jpg")));
    // Both inputs are named same.jpg, so both would become same.png in the output folder.
    const CliRun run = runCli(
        { dir->filePath("a/same.jpg"), dir->filePath("b/same.jpg"), "-o", dir->path() });
    QCOMPARE(run.exitCode, 1);
    // The first is written; the second is refused and named on stderr.
    QVERIFY(QFile::exists(dir->filePath("same.png")));
    QVERIFY2(run.err.contains(dir->filePath("b/same.jpg")), qPrintable(run.err));

    // An input in the output folder with the output's suffix would be its own output.
    const QString png = dir->filePath("picture.png");
    QVERIFY(QImage(photo).save(png));
    const QByteArray before = fileBytes(png);
    // picture.png in the output folder would be written over by its own output; the run exits 1
    // and the file keeps its bytes.
    QCOMPARE(runCli({ png, photo, "-o", dir->path() }).exitCode, 1);
    QCOMPARE(fileBytes(png), before);
}

void tst_TintreelCli::formatsFollowTheOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("format");
    // Every capital D in the arguments and the expected path becomes the temporary folder's path;
    // no other argument may contain one.
    QTest::newRow("png by suffix")
        << QStringList { "-o", "D/x.png" } << "D/x.png" << QByteArray("png");
    QTest::newRow("jpeg by suffix")
        << QStringList { "-o", "D/x.JPEG" } << "D/x.JPEG" << QByteArray("jpeg");
    QTest::newRow("bmp by suffix")
        << QStringList { "-o", "D/x.bmp" } << "D/x.bmp" << QByteArray("bmp");
    // With a folder as output, the file takes the input's base name, photo, and png unless
    // --format says otherwise.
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
    // The format is decided from the file's bytes, not its suffix, so x.JPEG must really hold JPEG
    // data.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
}

void tst_TintreelCli::listNamesFilmsLevelsAndGrains()
{
    const CliRun run = runCli({ "--list" });
    QCOMPARE(run.exitCode, 0);
    // A film row: number, film type, name, and a last column that is 14 for Tri-X and none for
    // Ektachrome 100VS.
    QVERIFY(run.out.contains(
        QRegularExpression("\\n\\s*19\\s+Black and White Film\\s+Kodak Tri-X 400\\s+14\\n")));
    QVERIFY(run.out.contains(QRegularExpression(
        "\\n\\s*9\\s+Color Positive Film\\s+Generic Kodak Ektachrome 100VS\\s+none\\n")));
    QVERIFY(run.out.contains("Toning - Sepia Gold"));
    QVERIFY(run.out.contains("Medium Low Saturation"));
    // --help must mention both options, and --version starts with the tool's name.
    const CliRun help = runCli({ "--help" });
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains("--strip-metadata"));
    QVERIFY(help.out.contains("--verbose"));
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
    // --sheet-levels goes after the output path, so the tool must accept it in any position.
    QStringList arguments { "--contact-sheet", photo, "-o", out };
    if (levels)
        arguments << "--sheet-levels";
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 0);
    // A successful sheet writes nothing on stderr.
    QCOMPARE(run.err, QString());
    const QImage sheet = QImage(out).convertToFormat(QImage::Format_ARGB32);
    // Tiles of 227 x 149 with 12 pixels between them and a 28-pixel label below each.
    QCOMPARE(sheet.size(), QSize(6 * (227 + 12) + 12, rows * (149 + 28 + 12) + 12));

    // Tile 8 (second row, second column) is film 7 exactly as the engine renders it.
    const QImage source = readOriented(photo);
    // With the original as tile 1 and film n as tile n + 1, film 7 is tile 8: row 2, column 2 in
    // rows of 6.
    std::unique_ptr<IQBGRData> bgr(bgrFromImage(source));
    IQFilmEngine engine;
    engine.setSource(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine);
    engine.setFilmType(ColorPositive);
    engine.setProfile(7);
    QCOMPARE(engine.process(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine), 0);
    QImage expected = source;
    QVERIFY(copyBGRIntoImage(*bgr, &expected));
    // The tile's corner is one margin plus one tile step each way: x 12 + 239 and y 12 + 189,
    // where 189 is 149 + 28 + 12.
    QVERIFY(sheet.copy(12 + 239, 12 + 189, 227, 149) == expected);
}

void tst_TintreelCli::metadataKeptOrStripped_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("strip");
    // Four rows: JPEG and PNG outputs, each with metadata kept and with it stripped.
    for (const char *suffix : { "jpg", "png" }) {
        QTest::addRow("%s, kept", suffix) << suffix << false;
        QTest::addRow("%s, --strip-metadata", suffix) << suffix << true;
    }
}

// By default the camera, capture time and place travel with the picture; --strip-metadata
// writes the pixels and the sRGB profile alone, for sharing without GPS.
void tst_TintreelCli::metadataKeptOrStripped()
{
    QFETCH(QString, suffix);
    QFETCH(bool, strip);
    const QString source = testData("canon-7d-gps-xmp-iptc.jpg");
    const QString out = dir->filePath("out." + suffix);
    QStringList arguments { "--film", "3", source, "-o", out };
    if (strip)
        arguments << "--strip-metadata";
    const CliRun run = runCli(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());

    // Maps metadata keys to values; a stripped file must have none at all.
    const QMap<QString, QString> entries = metadataEntries(out);
    if (strip) {
        QCOMPARE(entries.keys(), QStringList());
    } else {
        const QMap<QString, QString> original = metadataEntries(source);
        // Camera model, capture time, GPS latitude and IPTC keywords must carry over with the same
        // values.
        for (const char *key : { "Exif.Image.Model", "Exif.Photo.DateTimeOriginal",
                                 "Exif.GPSInfo.GPSLatitude", "Iptc.Application2.Keywords" })
            QCOMPARE(entries.value(key), original.value(key));
    }
    // Either way the written picture is tagged sRGB.
    QCOMPARE(QImageReader(out).read().colorSpace(), QColorSpace(QColorSpace::SRgb));
}

void tst_TintreelCli::brokenMetadataWarnsOnce()
{
    const QString source = dir->filePath("broken-exif.jpg");
    // The photo with its EXIF made unreadable: the picture must still be written, with one warning
    // line.
    QVERIFY(writeFile(source, withBrokenExif(fileBytes(photo))));
    const QString out = dir->filePath("out.jpg");
    const CliRun run = runCli({ source, "-o", out });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.trimmed(), out);
    const QStringList errors = lines(run.err);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].startsWith("tintreel-cli: " + source
                                  + ": warning: not all of the photo's metadata was kept: "),
             qPrintable(errors[0]));
    // 227 by 149 is the photo's own size, so the pixels were written in full despite the warning.
    QCOMPARE(QImage(out).size(), QSize(227, 149));
}

void tst_TintreelCli::refusalsInOneLine_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.jpg"
                             << "file not found";
    // dir->filePath(".") is the temporary folder itself.
    QTest::newRow("folder") << "."
                            << "a folder, not a picture";
    // Absolute paths from testData are used as they are; relative names are files the test sets up
    // in the temporary folder.
    QTest::newRow("DNG without its sensor data")
        << testData("canon-350d-shell.dng")
        << "LibRaw cannot develop this RAW file: the sensor data ends early";
    QTest::newRow("CR3 without its image data")
        << testData("canon-m50-shell.cr3")
        << "LibRaw cannot develop this RAW file: the file ends before its sensor data";
    QTest::newRow("text") << "notes.png"
                          << "not a picture, or of a type that cannot be read";
    // Not the photo: the decoder ran out of data and filled the rest with grey.
    QTest::newRow("JPEG cut in its scan")
        << "cut.jpg"
        << "damaged: Corrupt JPEG data: premature end of data segment";
    // libpng would print a line of its own on stderr: the tool's one line says it all.
    QTest::newRow("PNG with damaged image data")
        << "damaged.png"
        << "cannot read: the PNG's IDAT chunk is damaged (its checksum does not match)";
    // One wording for an empty file, whichever reader its suffix would choose.
    QTest::newRow("empty JPEG") << "empty.jpg"
                                << "the file is empty";
    QTest::newRow("empty DNG") << "empty.dng"
                               << "the file is empty";
}

void tst_TintreelCli::refusalsInOneLine()
{
    QFETCH(QString, input);
    QFETCH(QString, reason);
    QVERIFY(writeFile(dir->filePath("notes.png"), "not a picture at all\n"));
    QVERIFY(writeFile(dir->filePath("empty.jpg"), QByteArray()));
    // The photo's first 3000 bytes, the JPEG cut in its scan.
    QVERIFY(writeFile(dir->filePath("cut.jpg"), fileBytes(photo).left(3000)));
    QByteArray png;
    {
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && QImage(photo).save(&buffer, "png"));
    }
    // A byte 40 past the first IDAT marker is changed by XOR with 0x55, which the row expects to
    // be read as a checksum mismatch.
    const int dataAt = png.indexOf("IDAT") + 40;
    png[dataAt] = char(png[dataAt] ^ 0x55);
    QVERIFY(writeFile(dir->filePath("damaged.png"), png));
    QVERIFY(writeFile(dir->filePath("empty.dng"), QByteArray()));
    // Absolute inputs are kept; relative ones are looked up in the temporary folder.
    const QString path = QFileInfo(input).isAbsolute() ? input : dir->filePath(input);
    const QString out = dir->filePath("out.png");
    const CliRun run = runCli({ path, "-o", out });
    QCOMPARE(run.exitCode, 1);
    // Exactly one line: the tool's prefix, the path as given, and the reason.
    QCOMPARE(lines(run.err), QStringList { "tintreel-cli: " + path + ": " + reason });
    QVERIFY(!QFile::exists(out));
}

// Root reads every file, so as root the tool runs as nobody for this.
void tst_TintreelCli::unreadableInputSaysPermissionDenied()
{
    QVERIFY(QFile::setPermissions(dir->path(), QFileDevice::Permissions(0x7777)));
    const QString locked = dir->filePath("locked.jpg");
    QVERIFY(QFile::copy(photo, locked));
    // Write-only for the owner: the file exists but cannot be opened for reading.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    const QString out = dir->filePath("out.png");
    CliRun run;
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            QSKIP("running as root without setpriv to drop the rights");
        // setpriv switches the real and effective user and group and drops extra groups before
        // starting the tool.
        run = runProgram(setpriv,
                         { "--reuid=65534", "--regid=65534", "--clear-groups",
                           QStringLiteral(TINTREEL_CLI), locked, "-o", out });
    } else {
        run = runCli({ locked, "-o", out });
    }
    QCOMPARE(run.exitCode, 1);
    // The system's reason, with nothing but the tool's prefix and the path before it.
    QCOMPARE(lines(run.err), QStringList { "tintreel-cli: " + locked + ": Permission denied" });
}

void tst_TintreelCli::libraryMessagesOnlyWhenVerbose_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("quietLines"); // the tool's own lines
    QTest::addColumn<QString>("library"); // a line only --verbose shows
    QTest::addColumn<int>("told"); // how often
    // Qt's TIFF reader opens the file for its size and again for its pixels.
    QTest::newRow("TIFF with a tag libtiff does not know")
        << "unknown-tag.tif" << 0 << "libtiff: TIFFReadDirectory: Unknown field with tag 51114"
        << 2;
    // A NEF without its image data: one refusal line of the tool's own, and LibRaw's message once
    // with --verbose.
    QTest::newRow("NEF without its image data")
        << testData("nikon-d70-shell.nef") << 1 << "LibRaw: data corrupted at 1378" << 1;
    // Given up by the direct decoding at the first damage, read again by Qt's reader, and
    // refused in the tool's own line as damaged.
    QTest::newRow("JPEG with damaged data")
        << material("hostile/exifsamples_olympus_corrupt-data_3648x2736.jpg") << 1
        << "tintreel-cli: Corrupt JPEG data: premature end of data segment" << 1;
}

void tst_TintreelCli::libraryMessagesOnlyWhenVerbose()
{
    QFETCH(QString, input);
    QFETCH(int, quietLines);
    QFETCH(QString, library);
    QFETCH(int, told);
    // The TIFF is made afresh for each row; rows whose input lies elsewhere do not read it.
    const QString tiff = dir->filePath("unknown-tag.tif");
    QVERIFY(asymmetricPicture(40, 30).save(tiff, "tiff"));
    QVERIFY(setUnknownTiffTag(tiff));
    const QString path = QFileInfo(input).isAbsolute() ? input : dir->filePath(input);
    SKIP_UNLESS_PRESENT(path);
    const QString out = dir->filePath("out.png");

    const CliRun quiet = runCli({ path, "-o", out });
    // Without --verbose only the tool's own lines appear: none for the TIFF, one for each refused
    // file.
    QCOMPARE(lines(quiet.err).size(), quietLines);
    // The library's line must not leak into the quiet run.
    QVERIFY(!quiet.err.contains(library));
    const CliRun verbose = runCli({ "--verbose", path, "-o", out });
    // --verbose changes only what is printed, not the outcome.
    QCOMPARE(verbose.exitCode, quiet.exitCode);
    // The library line appears exactly told times: twice for the TIFF, once per opening.
    QVERIFY2(verbose.err.count(library) == told, qPrintable(verbose.err));
}

// QTEST_GUILESS_MAIN gives a QCoreApplication, enough for QProcess and image reading and writing
// without a display.
QTEST_GUILESS_MAIN(tst_TintreelCli)
#include "tst_tintreelcli.moc"
