/*
 * Tests the settings helpers that remember the last open and save folders in IQSettings.ini, from
 * a fresh account with no data folder through corrupt files, failed writes on a full or read-only
 * disk and a stale lock. HOME and the XDG variables point into one temporary home for the whole
 * run. Each test also gets its own temporary folder in init and loses it, with any tmpfs mount
 * inside it, in cleanup. What a write put on disk is checked by reading a copy of the file, with
 * Qt's own IniFormat as the reference reader and writer.
 */
#include "iniformat.h"
#include "iqsettings.h"
#include "testfiles.h"
#include "tmpfsmount.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Keys as the helpers store them; Qt's reader lists the first one as "app/lastOpenDir", without
// the leading slash, as the corrupt-file test expects.
const QString OPEN_KEY = QStringLiteral("/app/lastOpenDir");
const QString SAVE_KEY = QStringLiteral("/app/lastSaveDir");

// The three ways failedWriteKeepsTheFile makes the disk refuse a write.
enum class SettingsFault { RoomForTheLockOnly, NoRoom, ReadOnly };

// Creates the folder and any missing parents and returns the same path, so a test can make and
// name a folder in one expression; the result of mkpath is not checked.
QString makeFolder(const QString &path)
{
    QDir().mkpath(path);
    return path;
}

// QSettings shares one parsed copy of a file among its objects in a process, unsaved values
// included. A copy under another name is read from the disk, as the next run reads it.
QString copyToNewFolder(const QString &settingsFolder, const QString &under)
{
    // Counts across every test in the process, so each copy lands in a new folder even when two
    // copies share one parent, as in textIsCompatibleWithQtIni; the first call gives copy-1.
    static int copies = 0;
    const QString folder = under + QStringLiteral("/copy-") + QString::number(++copies);
    QDir().mkpath(folder);
    // When the source file is missing nothing is copied, and settings opened on the copy start out
    // empty.
    QFile::copy(settingsFolder + QStringLiteral("/IQSettings.ini"),
                folder + QStringLiteral("/IQSettings.ini"));
    return folder;
}

QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too, so a leftover dot-file such as a lock or temporary file would
    // show up; only a file named .filler is not counted.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral(".filler"));
    return names;
}

} // namespace

// Lets SettingsFault be a column type for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(SettingsFault)

class tst_IQSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void appSettingsCreatesTheMissingFolders();
    void rememberedFolderOrFallback_data();
    void rememberedFolderOrFallback();
    void foldersPersistAcrossSettingsObjects();
    void textIsCompatibleWithQtIni_data();
    void textIsCompatibleWithQtIni();
    void corruptFileFallsBackAndIsRepaired_data();
    void corruptFileFallsBackAndIsRepaired();
    void failedWriteKeepsTheFile_data();
    void failedWriteKeepsTheFile();
    void staleLockFromACrashedRunIsTakenOver();

private:
    // Lives for the whole run, because the environment set in initTestCase points into it.
    QTemporaryDir home;
    QString pictures;
    // Held by pointer so init can make a new, empty folder for each test and each data row.
    std::unique_ptr<QTemporaryDir> dir;
    // Set only by failedWriteKeepsTheFile; its mount point lies inside dir.
    std::unique_ptr<TmpfsMount> mount;
};

void tst_IQSettings::initTestCase()
{
    QVERIFY(home.isValid());
    // The user's Pictures folder and the application-data folder follow these; the data folder
    // and its parents do not exist yet, as on a fresh account.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("fresh/share"))));
    pictures = home.filePath(QStringLiteral("Pictures"));
}

void tst_IQSettings::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_IQSettings::cleanup()
{
    // The mount is released before dir, since the mount point is a folder inside dir and that
    // folder is removed when dir goes.
    mount.reset();
    dir.reset();
}

void tst_IQSettings::appSettingsCreatesTheMissingFolders()
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Guards the premise: the data folder must resolve under the temporary home and "fresh" must
    // not exist yet, or the test would not show that the missing parents get created.
    QVERIFY(dataFolder.startsWith(home.filePath(QStringLiteral("fresh/share/"))));
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("fresh"))));

    // With no file yet, both getters fall back to the Pictures folder under HOME.
    QCOMPARE(lastOpenDir(), pictures);
    QCOMPARE(lastSaveDir(), pictures);

    const QString opened = makeFolder(dir->filePath(QStringLiteral("opened")));
    const QString saved = makeFolder(dir->filePath(QStringLiteral("saved")));
    setLastOpenDir(opened);
    setLastSaveDir(saved);
    QCOMPARE(lastOpenDir(), opened);
    QCOMPARE(lastSaveDir(), saved);

    // Reading the copy shows that the setters alone put the values on disk, with no explicit sync.
    const QString copy = copyToNewFolder(dataFolder, dir->path());
    QSettings onDisk(copy + QStringLiteral("/IQSettings.ini"), QSettings::IniFormat);
    QCOMPARE(onDisk.value(OPEN_KEY).toString(), opened);
    QCOMPARE(onDisk.value(SAVE_KEY).toString(), saved);
}

void tst_IQSettings::rememberedFolderOrFallback_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("deleteItLater");
    QTest::addColumn<bool>("expectStored");

    // Columns: the path stored under OPEN_KEY, whether it is removed after storing, and whether
    // the getter should return it rather than the Pictures fallback.
    QTest::newRow("nothing stored") << QString() << false << false;
    QTest::newRow("existing folder") << QStringLiteral("kept") << false << true;
    QTest::newRow("folder deleted since") << QStringLiteral("gone") << true << false;
    QTest::newRow("a file, not a folder") << QStringLiteral("file.jpg") << false << false;
}

void tst_IQSettings::rememberedFolderOrFallback()
{
    QFETCH(QString, stored);
    QFETCH(bool, deleteItLater);
    QFETCH(bool, expectStored);

    const QString settingsFolder = dir->filePath(QStringLiteral("settings"));
    QString storedPath;
    // An empty stored value means no settings file is ever written, so the copy below is empty and
    // the settings open with nothing in them.
    if (!stored.isEmpty()) {
        storedPath = dir->filePath(stored);
        if (stored.endsWith(QLatin1String(".jpg")))
            QVERIFY(writeFile(storedPath, "not a folder"));
        else
            makeFolder(storedPath);
        // The settings object is a temporary destroyed at the end of this statement, so nothing of
        // it stays open when the copy is taken.
        rememberFolder(*openSettingsIn(settingsFolder), OPEN_KEY, storedPath);
    }
    // Removing the folder after storing it leaves a remembered path that no longer exists, the
    // case a later run meets.
    if (deleteItLater)
        QVERIFY(QDir(storedPath).removeRecursively());

    auto settings = openSettingsIn(copyToNewFolder(settingsFolder, dir->path()));
    QCOMPARE(rememberedFolder(*settings, OPEN_KEY), expectStored ? storedPath : pictures);
    // No row stores SAVE_KEY, so it must fall back in every row.
    QCOMPARE(rememberedFolder(*settings, SAVE_KEY), pictures);
}

void tst_IQSettings::foldersPersistAcrossSettingsObjects()
{
    const QString settingsFolder = dir->filePath(QStringLiteral("settings"));
    // A comma, a non-ASCII letter and blanks at both ends: characters an INI writer has to quote
    // or escape to read them back unchanged.
    const QString opened = makeFolder(dir->filePath(QStringLiteral("Urlaub 2023, Äpfel")));
    const QString saved = makeFolder(dir->filePath(QStringLiteral(" exported ")));
    {
        auto settings = openSettingsIn(settingsFolder);
        rememberFolder(*settings, OPEN_KEY, opened);
        rememberFolder(*settings, SAVE_KEY, saved);
        QCOMPARE(settings->status(), QSettings::NoError);
    }
    auto settings = openSettingsIn(copyToNewFolder(settingsFolder, dir->path()));
    QCOMPARE(rememberedFolder(*settings, OPEN_KEY), opened);
    QCOMPARE(rememberedFolder(*settings, SAVE_KEY), saved);
}

void tst_IQSettings::textIsCompatibleWithQtIni_data()
{
    // Each row writes the key and value with checkedIniFormat in one folder and with Qt's
    // IniFormat in another; then each format reads the other's file.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("plain path") << OPEN_KEY << QStringLiteral("/home/anna/Pictures/2023");
    QTest::newRow("blanks at both ends") << OPEN_KEY << QStringLiteral("  holiday ");
    QTest::newRow("comma, semicolon, equals") << OPEN_KEY << QStringLiteral("/a, b;c=d");
    QTest::newRow("quotes and backslashes") << OPEN_KEY << QStringLiteral("C:\\Users\\\"x\"\\");
    QTest::newRow("non-ASCII") << OPEN_KEY << QStringLiteral("/home/zoë/Fotos/夏");
    // An escaped non-ASCII character directly followed by characters that are valid hex digits,
    // which the reader must not take as part of the escape.
    QTest::newRow("hex digits after an escape") << OPEN_KEY << QStringLiteral("é1af\t0");
    // A code point above U+FFFF, which QString holds as a surrogate pair.
    QTest::newRow("beyond 16 bits") << OPEN_KEY << QStringLiteral("/photos/\U0001F4F7");
    QTest::newRow("leading at sign") << OPEN_KEY << QStringLiteral("@home");
    QTest::newRow("control characters") << OPEN_KEY
                                        << QStringLiteral("a\nb\rc\x01"
                                                          "d");
    QTest::newRow("empty") << OPEN_KEY << QString();
    QTest::newRow("key without section") << QStringLiteral("top") << QStringLiteral("x");
    QTest::newRow("nested key") << QStringLiteral("app/recent/first") << QStringLiteral("y");
    QTest::newRow("key with blank and percent")
        << QStringLiteral("app/my dir%") << QStringLiteral("z");
    // Qt puts keys without a section under [General], so a real section of that name must not be
    // confused with them, as the row above tests the other side.
    QTest::newRow("section named General") << QStringLiteral("General/k") << QStringLiteral("w");
}

void tst_IQSettings::textIsCompatibleWithQtIni()
{
    QFETCH(QString, key);
    QFETCH(QString, value);

    const QString ours = dir->filePath(QStringLiteral("ours"));
    const QString qts = dir->filePath(QStringLiteral("qts"));
    QDir().mkpath(ours);
    QDir().mkpath(qts);
    {
        QSettings writer(ours + QStringLiteral("/IQSettings.ini"), checkedIniFormat());
        writer.setValue(key, value);
        // A second key next to the tested one, so a misparsed line that swallows or damages its
        // neighbour shows.
        writer.setValue(QStringLiteral("app/other"), QStringLiteral("neighbour"));
        QSettings qtWriter(qts + QStringLiteral("/IQSettings.ini"), QSettings::IniFormat);
        qtWriter.setValue(key, value);
        qtWriter.setValue(QStringLiteral("app/other"), QStringLiteral("neighbour"));
    }

    QSettings qtReader(copyToNewFolder(ours, dir->path()) + QStringLiteral("/IQSettings.ini"),
                       QSettings::IniFormat);
    QCOMPARE(qtReader.status(), QSettings::NoError);
    QCOMPARE(qtReader.value(key).toString(), value);
    QCOMPARE(qtReader.value(QStringLiteral("app/other")).toString(), QStringLiteral("neighbour"));

    QSettings reader(copyToNewFolder(qts, dir->path()) + QStringLiteral("/IQSettings.ini"),
                     checkedIniFormat());
    QCOMPARE(reader.status(), QSettings::NoError);
    QCOMPARE(reader.value(key).toString(), value);
    QCOMPARE(reader.value(QStringLiteral("app/other")).toString(), QStringLiteral("neighbour"));
    // Exactly two keys: reading Qt's file must produce no extra keys from its section headers or
    // escapes.
    QCOMPARE(reader.allKeys().size(), 2);
}

void tst_IQSettings::corruptFileFallsBackAndIsRepaired_data()
{
    QTest::addColumn<QByteArray>("content");

    // 300 bytes from a fixed seed, so the row holds the same bytes on every run.
    QByteArray garbage(300, Qt::Uninitialized);
    QRandomGenerator random(4711);
    for (char &byte : garbage)
        byte = char(random.bounded(256));
    QTest::newRow("binary garbage") << garbage;
    QTest::newRow("text that is not INI") << QByteArray("lastOpenDir /home/anna\n");
    QTest::newRow("unterminated quote") << QByteArray("[app]\nlastOpenDir=\"/home/anna\n");
    // The explicit length keeps the bytes after the embedded NUL, which the constructor taking
    // only a pointer would drop.
    QTest::newRow("NUL inside a valid file") << QByteArray("[app]\nlastOpenDir=/home/an\0na\n", 31);
    QTest::newRow("invalid UTF-8") << QByteArray("[app]\nlastOpenDir=/home/\xff\xfe\n");
}

void tst_IQSettings::corruptFileFallsBackAndIsRepaired()
{
    QFETCH(QByteArray, content);

    const QString settingsFolder = makeFolder(dir->filePath(QStringLiteral("settings")));
    const QString ini = settingsFolder + QStringLiteral("/IQSettings.ini");
    QVERIFY(writeFile(ini, content));

    // Opening the damaged file must not fail; the getters then fall back as if nothing was stored.
    auto settings = openSettingsIn(settingsFolder);
    QCOMPARE(rememberedFolder(*settings, OPEN_KEY), pictures);
    QCOMPARE(rememberedFolder(*settings, SAVE_KEY), pictures);

    const QString opened = makeFolder(dir->filePath(QStringLiteral("opened")));
    rememberFolder(*settings, OPEN_KEY, opened);
    QCOMPARE(settings->status(), QSettings::NoError);
    settings.reset();

    QSettings qtReader(copyToNewFolder(settingsFolder, dir->path())
                           + QStringLiteral("/IQSettings.ini"),
                       QSettings::IniFormat);
    // Only the new key survives, nothing parsed from the damaged content.
    QCOMPARE(qtReader.allKeys(), QStringList { QStringLiteral("app/lastOpenDir") });
    QCOMPARE(qtReader.value(OPEN_KEY).toString(), opened);
    // The damaged bytes are kept unchanged beside the file under the .corrupt suffix.
    QCOMPARE(fileBytes(ini + QStringLiteral(".corrupt")), content);
}

void tst_IQSettings::failedWriteKeepsTheFile_data()
{
    QTest::addColumn<SettingsFault>("fault");

    QTest::newRow("room for the lock file only") << SettingsFault::RoomForTheLockOnly;
    QTest::newRow("disk full") << SettingsFault::NoRoom;
    QTest::newRow("read-only disk") << SettingsFault::ReadOnly;
}

void tst_IQSettings::failedWriteKeepsTheFile()
{
    QFETCH(SettingsFault, fault);

    // A 64 KiB tmpfs inside dir lets the test fill the disk or remount it read-only without
    // touching the rest of the system.
    mount = std::make_unique<TmpfsMount>(dir->filePath(QStringLiteral("disk")));
    // Without the mount the test is skipped, not failed, with the mount's own error as the reason.
    if (!mount->mount(QStringLiteral("size=64k")))
        QSKIP(qPrintable(mount->error()));
    const QString settingsFolder = mount->path() + QStringLiteral("/settings");
    const QString ini = settingsFolder + QStringLiteral("/IQSettings.ini");
    const QString opened = makeFolder(dir->filePath(QStringLiteral("opened")));
    const QString saved = makeFolder(dir->filePath(QStringLiteral("saved")));
    const QString later = makeFolder(dir->filePath(QStringLiteral("later")));

    auto settings = openSettingsIn(settingsFolder);
    rememberFolder(*settings, OPEN_KEY, opened);
    rememberFolder(*settings, SAVE_KEY, saved);
    // The bytes on disk before the fault: the baseline the failed write must leave intact.
    const QByteArray before = fileBytes(ini);
    QVERIFY(before.contains("lastSaveDir"));

    switch (fault) {
    case SettingsFault::RoomForTheLockOnly:
        // The two fill rows differ only in the argument: 1 for the row that leaves room for the
        // lock file, 0 for the one that leaves none.
        QVERIFY2(mount->fillLeaving(1), qPrintable(mount->error()));
        break;
    case SettingsFault::NoRoom:
        QVERIFY2(mount->fillLeaving(0), qPrintable(mount->error()));
        break;
    case SettingsFault::ReadOnly:
        QVERIFY2(mount->remount(QStringLiteral("ro")), qPrintable(mount->error()));
        break;
    }

    rememberFolder(*settings, OPEN_KEY, later);
    // The failed write must show in status(), leave the file byte for byte as before and leave no
    // lock or temporary file beside it.
    QCOMPARE(settings->status(), QSettings::AccessError);
    QCOMPARE(fileBytes(ini), before);
    QCOMPARE(filesIn(settingsFolder), QStringList { QStringLiteral("IQSettings.ini") });
    // Until the process ends the new folder is still remembered.
    QCOMPARE(rememberedFolder(*settings, OPEN_KEY), later);

    // A later run, reading the disk, still finds both folders from before the fault.
    auto reread = openSettingsIn(copyToNewFolder(settingsFolder, dir->path()));
    QCOMPARE(rememberedFolder(*reread, OPEN_KEY), opened);
    QCOMPARE(rememberedFolder(*reread, SAVE_KEY), saved);
}

void tst_IQSettings::staleLockFromACrashedRunIsTakenOver()
{
    const QString settingsFolder = makeFolder(dir->filePath(QStringLiteral("settings")));
    // The lock a run leaves when it dies inside a write: its process id is gone. Process ids
    // never reach 2^22 - 1 on Linux, so this one cannot belong to a live process.
    const QByteArray lock = QByteArray::number(4194303) + '\n'
        + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8()
        + '\n';
    QVERIFY(writeFile(settingsFolder + QStringLiteral("/IQSettings.ini.lock"), lock));

    const QString opened = makeFolder(dir->filePath(QStringLiteral("opened")));
    // The write has to take the lock over rather than wait on it or give up.
    rememberFolder(*openSettingsIn(settingsFolder), OPEN_KEY, opened);

    const QString copy = copyToNewFolder(settingsFolder, dir->path());
    QCOMPARE(rememberedFolder(*openSettingsIn(copy), OPEN_KEY), opened);
    // The taken-over lock must be gone once the write is done.
    QVERIFY(!QFileInfo::exists(settingsFolder + QStringLiteral("/IQSettings.ini.lock")));
}

QTEST_GUILESS_MAIN(tst_IQSettings)

#include "tst_iqsettings.moc"
