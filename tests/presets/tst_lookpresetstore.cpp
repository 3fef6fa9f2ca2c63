// The presets kept on disk: what a user does with them, what damaged or foreign files do, and
// the built-in ones that nothing can change.

#include "builtinpresets.h"
#include "lookpresetstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A look with each listed field set, including a fractional grain size of 2.5, used wherever the
// tests save.
IQFilmEngineParam someLook()
{
    IQFilmEngineParam look;
    look.profile = 21;
    look.contrast = 1;
    look.saturation = 4;
    look.special = 3;
    look.grain = 5;
    look.intensity = 140;
    look.size = 2.5;
    look.strength = 65;
    return look;
}

// Returns an empty array when the file cannot be opened, so a comparison with written content then
// fails.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps only the presets that are not built in, in the order the store gives them.
QStringList userPresetNames(const LookPresetStore &store)
{
    QStringList names;
    for (const LookPreset &preset : store.presets()) {
        if (!preset.builtIn)
            names.append(preset.name);
    }
    return names;
}

} // namespace

// Lets IQFilmEngineParam be used as a data column.
Q_DECLARE_METATYPE(IQFilmEngineParam)

class tst_LookPresetStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void textKeepsEveryField_data();
    void textKeepsEveryField();
    void roundTripOfAUsersPreset();
    void unreadableFilesAreSkippedAndKept_data();
    void unreadableFilesAreSkippedAndKept();
    void builtInPresetsCannotBeChanged();
    void namesStayInsideTheFolder();

private:
    // Remade for each test function, since init runs before each one; the unique_ptr deletes the
    // previous directory and its files.
    std::unique_ptr<QTemporaryDir> dir;
    // init does not create this presets folder; save has to make it, which roundTripOfAUsersPreset
    // relies on.
    QString folder;
};

void tst_LookPresetStore::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    folder = dir->filePath(QStringLiteral("presets"));
}

void tst_LookPresetStore::textKeepsEveryField_data()
{
    QTest::addColumn<IQFilmEngineParam>("look");
    QTest::newRow("every field set") << someLook();
    IQFilmEngineParam plain;
    QTest::newRow("no film, the defaults") << plain;
    IQFilmEngineParam format = someLook();
    format.grain = FILM_GRAIN_NONE;
    format.size = FILM_GRAIN_SIZE_OF_PICTURE;
    format.filmFormat = FILM_FORMAT_4X5;
    format.strength = 0;
    QTest::newRow("no grain, film format, strength 0") << format;
    // Every built-in preset's look must also survive the text form.
    for (const LookPreset &preset : builtInPresets())
        QTest::newRow(qPrintable(preset.name)) << preset.look;
}

void tst_LookPresetStore::textKeepsEveryField()
{
    QFETCH(IQFilmEngineParam, look);
    LookPreset written;
    // A non-ASCII name checks that the text keeps such characters.
    written.name = QStringLiteral("Ünïcode name");
    written.look = look;
    LookPreset read;
    QString reason;
    // reason carries the failure message into the report.
    QVERIFY2(LookPreset::fromText(written.toText(), &read, &reason), qPrintable(reason));
    QCOMPARE(read.name, written.name);
    QVERIFY(read.look == look);
}

// Save, apply (find), export, import, rename and delete, each seen by a store that reads the
// folder afresh.
void tst_LookPresetStore::roundTripOfAUsersPreset()
{
    LookPresetStore store(folder);
    QString error;
    QVERIFY2(store.save(QStringLiteral("Night Walk"), someLook(), &error), qPrintable(error));
    // find matches names regardless of case; path is the file the store wrote.
    const QString text = QString::fromUtf8(fileBytes(store.find("night walk")->path));
    // The saved text holds a format marker with version 1 and names the film instead of giving its
    // profile number.
    QVERIFY2(text.contains(QLatin1String("\"tintreel-look-preset\": 1"))
                 && text.contains(QLatin1String("\"film\": \"Fuji Neopan Acros 100\"")),
             qPrintable(text));

    LookPresetStore reread(folder);
    QVERIFY(reread.problems().isEmpty());
    const LookPreset *saved = reread.find(QStringLiteral("NIGHT WALK"));
    QVERIFY(saved && !saved->builtIn);
    QVERIFY(saved->look == someLook());
    // One user preset beside all the built-in ones.
    QCOMPARE(reread.presets().size(), builtInPresets().size() + 1);

    // Saving under the same name replaces the look, in the same file.
    IQFilmEngineParam changed = someLook();
    changed.strength = 30;
    QVERIFY(reread.save(QStringLiteral("Night Walk"), changed, &error));
    // Still one file, so the second save went to the same file.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
    QCOMPARE(LookPresetStore(folder).find("Night Walk")->look.strength, 30);

    const QString exported = dir->filePath(QStringLiteral("shared.json"));
    QVERIFY(reread.exportTo(QStringLiteral("Night Walk"), exported, &error));
    QString imported;
    QVERIFY2(reread.importFrom(exported, &imported, &error), qPrintable(error));
    // The name is already taken, so the import is given " (2)".
    QCOMPARE(imported, QStringLiteral("Night Walk (2)"));
    QVERIFY(LookPresetStore(folder).find(imported)->look == changed);
    // Importing leaves the exported file where it was.
    QVERIFY(QFile::exists(exported));

    QVERIFY(reread.rename(QStringLiteral("Night Walk (2)"), QStringLiteral("Blue Hour"), &error));
    // Renaming onto another preset's name fails, even when the names differ only in case.
    QVERIFY(!reread.rename(QStringLiteral("Blue Hour"), QStringLiteral("night walk"), &error));
    QCOMPARE(userPresetNames(LookPresetStore(folder)),
             QStringList({ QStringLiteral("Blue Hour"), QStringLiteral("Night Walk") }));

    // Removing by a differently cased name removes the matching preset and its file.
    QVERIFY(reread.remove(QStringLiteral("night walk"), &error));
    QCOMPARE(userPresetNames(LookPresetStore(folder)),
             QStringList({ QStringLiteral("Blue Hour") }));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
}

void tst_LookPresetStore::unreadableFilesAreSkippedAndKept_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // Each content goes into night-walk.json, the file that a save of Night Walk would otherwise
    // use; reason is the start of the expected message after the file name.
    QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n garbage") << "not JSON text";
    QTest::newRow("cut short") << QByteArray("{\"tintreel-look-preset\": 1, \"name\": \"Cut")
                               << "not JSON text";
    QTest::newRow("another program's JSON")
        << QByteArray("{\"name\": \"x\"}") << "not a Tintreel look preset";
    QTest::newRow("newer version")
        << QByteArray("{\"tintreel-look-preset\": 2, \"name\": \"Future\", \"film\": 3}")
        << "made by a newer Tintreel";
    QTest::newRow("unknown film") << QByteArray(
        "{\"tintreel-look-preset\": 1, \"name\": \"A\", \"film\": \"Agfa 9\"}")
                                  << "\"film\" is not";
    QTest::newRow("level out of range")
        << QByteArray("{\"tintreel-look-preset\": 1, \"name\": \"A\", \"contrast\": 9}")
        << "\"contrast\" is not a whole number from 0 to 4";
    QTest::newRow("size out of range")
        << QByteArray("{\"tintreel-look-preset\": 1, \"name\": \"A\", \"grainSize\": 80}")
        << "\"grainSize\" is not picture or a number from 1.0 to 8.0";
    QTest::newRow("no name") << QByteArray("{\"tintreel-look-preset\": 1, \"film\": 3}")
                             << "\"name\" is not a name";
    // 70 KiB of spaces, more than the store accepts.
    QTest::newRow("too large") << QByteArray(70 * 1024, ' ') << "larger than a preset can be";
}

// A damaged file, or one of a newer version, is reported by its name and skipped; saving a
// preset whose file name it would have had leaves it as it was.
void tst_LookPresetStore::unreadableFilesAreSkippedAndKept()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    // Nothing has made the folder yet, so the test creates it to place the file.
    QVERIFY(QDir().mkpath(folder));
    const QString damaged = QDir(folder).filePath(QStringLiteral("night-walk.json"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    LookPresetStore store(folder);
    // The store reads the folder when it is built and reports the one bad file.
    QCOMPARE(store.problems().size(), 1);
    QVERIFY2(store.problems().first().startsWith(QLatin1String("night-walk.json: ") + reason),
             qPrintable(store.problems().first()));
    QVERIFY(userPresetNames(store).isEmpty());
    QString error;
    // Saving still works; the bad file keeps its bytes, and the new preset goes to
    // night-walk-2.json.
    QVERIFY(store.save(QStringLiteral("Night Walk"), someLook(), &error));
    QCOMPARE(fileBytes(damaged), content);
    QCOMPARE(store.find(QStringLiteral("Night Walk"))->path,
             QDir(folder).filePath(QStringLiteral("night-walk-2.json")));
    // The save adds no problem.
    QCOMPARE(store.problems().size(), 1);
    // Nor can it be imported.
    QString imported;
    // An import gives the same reason, with the file's name in front.
    QVERIFY(!store.importFrom(damaged, &imported, &error));
    QVERIFY2(error.startsWith(QLatin1String("night-walk.json: ") + reason), qPrintable(error));
}

void tst_LookPresetStore::builtInPresetsCannotBeChanged()
{
    LookPresetStore store(folder);
    // Built-in presets are found through the same find as the user's own.
    const LookPreset *slide = store.find(QStringLiteral("Punchy Slide"));
    QVERIFY(slide && slide->builtIn);
    const IQFilmEngineParam look = slide->look;
    QString error;
    // Saving, renaming or removing a built-in preset fails, also under a lower-case spelling.
    QVERIFY(!store.save(QStringLiteral("punchy slide"), someLook(), &error));
    QVERIFY(!store.rename(QStringLiteral("Punchy Slide"), QStringLiteral("Mine"), &error));
    QVERIFY(!store.remove(QStringLiteral("Punchy Slide"), &error));
    // A file of the user's that takes a built-in preset's name is skipped, and kept.
    QVERIFY(QDir().mkpath(folder));
    // store was built before this file existed and does not see it; only the reread store does.
    QFile impostor(QDir(folder).filePath(QStringLiteral("slide.json")));
    QVERIFY(impostor.open(QIODevice::WriteOnly));
    impostor.write("{\"tintreel-look-preset\": 1, \"name\": \"punchy slide\", \"film\": 1}");
    impostor.close();
    const LookPresetStore reread(folder);
    // The clash is reported with the name spelled as in the file.
    QCOMPARE(
        reread.problems(),
        QStringList({ QStringLiteral("slide.json: another preset is named \"punchy slide\"") }));
    // The built-in preset keeps its look.
    QVERIFY(reread.find(QStringLiteral("Punchy Slide"))->look == look);
    QVERIFY(impostor.exists());
    // Exported, a built-in preset comes back as the user's own, under a name of its own.
    const QString exported = dir->filePath(QStringLiteral("exported-slide.json"));
    // Export writes a built-in preset's look to a file outside the folder.
    QVERIFY(store.exportTo(QStringLiteral("Punchy Slide"), exported, &error));
    QString imported;
    // Imported into the store that holds the original, it gets a " (2)" name and is not built in.
    QVERIFY(store.importFrom(exported, &imported, &error));
    QCOMPARE(imported, QStringLiteral("Punchy Slide (2)"));
    QVERIFY(store.find(imported)->look == look && !store.find(imported)->builtIn);
}

void tst_LookPresetStore::namesStayInsideTheFolder()
{
    LookPresetStore store(folder);
    QString error;
    // Names with separators, dot-dot and characters that some file systems refuse; each must still
    // be saved.
    for (const QString &name : { QStringLiteral("../../escape"), QStringLiteral("/etc/passwd"),
                                 QStringLiteral(".."), QStringLiteral("a\\b:c*?") }) {
        QVERIFY2(store.save(name, someLook(), &error), qPrintable(error));
        const QFileInfo file(store.find(name)->path);
        // Every saved file sits directly in the presets folder.
        QCOMPARE(file.absolutePath(), QDir(folder).absolutePath());
    }
    // Four names give four files, so none collided.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 4);
    // QDir::Files lists no subfolders, so an empty list means nothing was written beside the
    // presets folder.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList());
    // Blank names, names with a tab and names of 81 characters are refused.
    QVERIFY(!store.save(QStringLiteral("   "), someLook(), &error));
    QVERIFY(!store.save(QStringLiteral("tab\tinside"), someLook(), &error));
    QVERIFY(!store.save(QString(81, QLatin1Char('x')), someLook(), &error));
}

QTEST_GUILESS_MAIN(tst_LookPresetStore)
#include "tst_lookpresetstore.moc"
