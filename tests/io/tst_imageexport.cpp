/*
 * Tests how a picture reaches the disk: writePictureFile, the export flow behind the save dialog
 * (exportPicture), the keeping of a photo's metadata, and the application's own JPEG encoder
 * compared with Qt's writer. Failures come from a tmpfs that is read-only or sized to fill at a
 * chosen moment, from a file-size rlimit, or from libfiu failing every write of a child process.
 * Each failure case checks the returned reason text, that a file being replaced keeps its old
 * bytes, and that no other file is left in the folder. initTestCase points HOME and the XDG
 * folders at a temporary home for the whole run. Rows that need a tmpfs skip when mounting is
 * refused.
 */
#include "exportpicture.h"
#include "imageexport.h"
#include "iqsettings.h"
#include "modalscript.h"
#include "photofixtures.h"
#include "pictureencoding.h"
#include "testfiles.h"
#include "tmpfsmount.h"

#include <QBuffer>
#include <QColorSpace>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include <sys/resource.h>

namespace {

// Where the picture is written: a plain folder, or a tmpfs that fails in the named way.
enum class Disk { Plain, ReadOnly, FullWhileWriting, FullInTheLastBytes, FileSizeLimit };

QString systemText(int error)
{
    // Expected reasons are the C library's messages in the running locale, so rows compare with
    // this text and not with fixed English words.
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray encoded(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The write's result is ignored; an unknown format leaves the bytes empty.
    QImageWriter(&buffer, format).write(picture);
    return bytes;
}

// The size of the file the export writes for picture under fileName.
qint64 exportedSize(const QImage &picture, const QString &fileName)
{
    QByteArray bytes;
    // The format is the lower-cased suffix, so "OUT.BMP" is measured as bmp; quality -1 is passed
    // as the default.
    encodePicture(picture, QFileInfo(fileName).suffix().toLower().toLatin1(), -1, &bytes);
    return bytes.size();
}

QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too, so a dot-named file left by a failed write would show; only the
    // mount's own filler is dropped.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral(".filler"));
    return names;
}

// A quota on the file size, as `ulimit -f` sets it. The signal it raises is ignored so that
// writes come back short instead of ending the process.
QString writeUnderFileSizeLimit(const QImage &picture, const QString &path, rlim_t limit)
{
    rlimit original;
    getrlimit(RLIMIT_FSIZE, &original);
    rlimit limited = original;
    limited.rlim_cur = limit;
    // The handler is swapped before the limit is lowered and restored after it is raised again, so
    // no SIGXFSZ can arrive with its default action, which ends the process.
    const auto originalHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    // A write past the limit then fails with EFBIG, which the file-size quota row expects as the
    // reason.
    const QString reason = writePictureFile(picture, path);
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, originalHandler);
    return reason;
}

} // namespace

// Needed so Disk can be a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Disk)

class tst_ImageExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void writeOutcomes_data();
    void writeOutcomes();
    void exportOutcomes_data();
    void exportOutcomes();
    void exportKeepsThePhotosMetadata_data();
    void exportKeepsThePhotosMetadata();
    void everyWriteFailingKeepsTheOldFile();
    void ownJpegEncoderWritesQtWritersBytes_data();
    void ownJpegEncoderWritesQtWritersBytes();

private:
    QString prepareFolder(Disk disk, const QByteArray &oldFile, qint64 newFileSize);

    // Lives for the whole test case, unlike dir, which init replaces for every test.
    QTemporaryDir home;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TmpfsMount> mount;
    QImage picture;
    QByteArray oldPicture;
};

void tst_ImageExport::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral(".local/share"))));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tintreel"));
    // Noise, with an alpha that a PNG has to keep.
    picture = noisePicture(400, 300, QImage::Format_ARGB32);
    // The old file is a small PNG, so a write that left it untouched is easy to tell from the new
    // 400 x 300 one.
    oldPicture = encoded(noisePicture(24, 16, QImage::Format_ARGB32), "png");
}

void tst_ImageExport::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_ImageExport::cleanup()
{
    // The tmpfs is unmounted before the temporary folder that holds its mount point is removed.
    mount.reset();
    dir.reset();
}

// Returns the folder to write into, or an empty string when no tmpfs can be mounted here.
QString tst_ImageExport::prepareFolder(Disk disk, const QByteArray &oldFile, qint64 newFileSize)
{
    // The file-size quota is set on the process, not on the disk, so it writes into a plain
    // folder.
    if (disk == Disk::Plain || disk == Disk::FileSizeLimit) {
        const QString folder = dir->filePath(QStringLiteral("plain"));
        QDir().mkpath(folder);
        return folder;
    }
    QString size = QStringLiteral("1m");
    // 256 KiB is less than the 400 x 300 ARGB noise picture, whose roughly 480000 bytes do not
    // compress, so the disk fills part way through the file.
    if (disk == Disk::FullWhileWriting)
        size = QStringLiteral("256k");
    // Room for the old file and for all of the new one but its last page: the disk fills while
    // the final buffered bytes are flushed.
    if (disk == Disk::FullInTheLastBytes)
        size = QString::number(TmpfsMount::roundedUpToPages(oldFile.size())
                               + TmpfsMount::roundedUpToPages(newFileSize)
                               - TmpfsMount::pageSize());
    mount = std::make_unique<TmpfsMount>(dir->filePath(QStringLiteral("disk")));
    // On failure the mount is kept, so the caller can skip with its error text.
    if (!mount->mount(QStringLiteral("size=") + size))
        return QString();
    return mount->path();
}

void tst_ImageExport::writeOutcomes_data()
{
    QTest::addColumn<Disk>("disk");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("overwrites");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QByteArray>("format");

    // An empty reason means the write is expected to succeed.
    const QString written;
    QTest::newRow("png replaces the old file")
        << Disk::Plain << "out.png" << true << written << QByteArray("png");
    // Rows with overwrites false start with no file, so after a failure the folder must be empty.
    QTest::newRow("jpg") << Disk::Plain << "out.jpg" << false << written << QByteArray("jpeg");
    QTest::newRow("jpeg") << Disk::Plain << "out.jpeg" << false << written << QByteArray("jpeg");
    QTest::newRow("bmp, upper-case suffix")
        << Disk::Plain << "OUT.BMP" << false << written << QByteArray("bmp");
    QTest::newRow("unknown suffix")
        << Disk::Plain << "out.xyz" << false << "Unsupported image format" << QByteArray();
    QTest::newRow("no suffix") << Disk::Plain << "out" << false << "Unsupported image format"
                               << QByteArray();
    QTest::newRow("read-only folder")
        << Disk::ReadOnly << "out.png" << true << systemText(EROFS) << QByteArray();
    QTest::newRow("disk full while overwriting")
        << Disk::FullWhileWriting << "out.png" << true << systemText(ENOSPC) << QByteArray();
    QTest::newRow("disk full in the last buffered bytes")
        << Disk::FullInTheLastBytes << "out.png" << true << systemText(ENOSPC) << QByteArray();
    QTest::newRow("jpg, disk full in the last bytes")
        << Disk::FullInTheLastBytes << "out.jpg" << false << systemText(ENOSPC) << QByteArray();
    QTest::newRow("file-size quota")
        << Disk::FileSizeLimit << "out.png" << true << systemText(EFBIG) << QByteArray();
}

void tst_ImageExport::writeOutcomes()
{
    QFETCH(Disk, disk);
    QFETCH(QString, fileName);
    QFETCH(bool, overwrites);
    QFETCH(QString, reason);
    QFETCH(QByteArray, format);

    const QByteArray oldFile = overwrites ? oldPicture : QByteArray();
    // The expected size only shapes the disk of the FullInTheLastBytes rows.
    const QString folder = prepareFolder(disk, oldFile, exportedSize(picture, fileName));
    if (folder.isEmpty())
        QSKIP(qPrintable(mount->error()));
    const QString path = folder + QLatin1Char('/') + fileName;
    if (overwrites)
        QVERIFY(writeFile(path, oldFile));
    // The old file has to be written before the disk becomes read-only.
    if (disk == Disk::ReadOnly)
        QVERIFY2(mount->remount(QStringLiteral("ro")), qPrintable(mount->error()));

    // 64 KiB is well below the size of the noise PNG, so the write must cross the limit.
    const QString result = disk == Disk::FileSizeLimit
        ? writeUnderFileSizeLimit(picture, path, 64 * 1024)
        : writePictureFile(picture, path);

    QCOMPARE(result, reason);
    // After a failure the old file, or no file at all, is all that remains.
    if (!reason.isEmpty()) {
        QCOMPARE(fileBytes(path), oldFile);
        QCOMPARE(filesIn(folder), overwrites ? QStringList { fileName } : QStringList());
        return;
    }
    QCOMPARE(filesIn(folder), QStringList { fileName });
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    const QImage back = reader.read();
    QCOMPARE(back.size(), picture.size());
    // Only PNG is compared pixel by pixel; the other formats are checked for format and size.
    if (format == "png")
        QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), picture);
}

void tst_ImageExport::exportOutcomes_data()
{
    QTest::addColumn<Disk>("disk");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("reason");

    const QString none;
    // Result is what exportPicture returns: 1 when a file was written, 0 otherwise.
    QTest::newRow("PNG by default") << Disk::Plain << true << 0 << "picture"
                                    << "picture.png" << 1 << QByteArray("png") << none;
    QTest::newRow("JPEG filter, name without extension")
        << Disk::Plain << true << 1 << "picture"
        << "picture.jpg" << 1 << QByteArray("jpeg") << none;
    QTest::newRow("the typed suffix decides over the filter")
        << Disk::Plain << true << 2 << "picture.png"
        << "picture.png" << 1 << QByteArray("png") << none;
    QTest::newRow("cancelled") << Disk::Plain << false << 0 << "picture" << none << 0
                               << QByteArray() << none;
    QTest::newRow("unknown suffix")
        << Disk::Plain << true << 0 << "picture.xyz"
        << "picture.xyz" << 0 << QByteArray() << "Unsupported image format";
    QTest::newRow("read-only folder") << Disk::ReadOnly << true << 0 << "picture"
                                      << "picture.png" << 0 << QByteArray() << systemText(EROFS);
}

void tst_ImageExport::exportOutcomes()
{
    QFETCH(Disk, disk);
    QFETCH(bool, accept);
    QFETCH(int, filterIndex);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(int, result);
    QFETCH(QByteArray, format);
    QFETCH(QString, reason);

    // No old file and no expected size, as neither the plain nor the read-only disk is sized from
    // them.
    const QString folder = prepareFolder(disk, QByteArray(), 0);
    if (folder.isEmpty())
        QSKIP(qPrintable(mount->error()));
    if (disk == Disk::ReadOnly)
        QVERIFY2(mount->remount(QStringLiteral("ro")), qPrintable(mount->error()));
    const QString previous = dir->filePath(QStringLiteral("previous"));
    QDir().mkpath(previous);
    // The dialog has to start in this remembered folder, which startFolder checks.
    setLastSaveDir(previous);

    QWidget frame;
    QString startFolder;
    QString shownTitle;
    QString shownText;
    ModalScript script;
    script.then<QFileDialog>([&](QFileDialog *dialog) {
        startFolder = dialog->directory().absolutePath();
        if (!accept) {
            dialog->reject();
            return;
        }
        // The target folder is set only after the start folder was read.
        dialog->setDirectory(folder);
        chooseFilterAndType(dialog, filterIndex, typed);
        acceptDialog(dialog);
    });
    // The message box is only scripted for failing rows; a box in any other row shows up in
    // unexpectedDialogs.
    if (!reason.isEmpty()) {
        script.then<QMessageBox>([&](QMessageBox *box) {
            shownTitle = box->windowTitle();
            shownText = box->text();
            box->button(QMessageBox::Ok)->click();
        });
    }

    QCOMPARE(exportPicture(&frame, picture), result);
    QVERIFY2(script.allStepsRan(), "a dialog the export should have shown did not appear");
    QCOMPARE(script.unexpectedDialogs(), QStringList());
    QCOMPARE(startFolder, previous);

    const QString path = folder + QLatin1Char('/') + chosen;
    if (!reason.isEmpty()) {
        QCOMPARE(shownTitle, QStringLiteral("Tintreel"));
        // The message names the native path and then the same reason writePictureFile gives.
        QCOMPARE(shownText, "Cannot write " + QDir::toNativeSeparators(path) + ": " + reason);
    }
    QCOMPARE(filesIn(folder), result == 1 ? QStringList { chosen } : QStringList());
    if (result == 1) {
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), picture.size());
    }

    // The next save dialog starts where this one ended, whether writing worked or not.
    const QString remembered = accept ? folder : previous;
    // After a cancel, the remembered folder stays the previous one.
    QCOMPARE(lastSaveDir(), remembered);
    QString nextStart;
    script.then<QFileDialog>([&](QFileDialog *dialog) {
        nextStart = dialog->directory().absolutePath();
        dialog->reject();
    });
    // The second export is cancelled at once and returns 0; it only shows where its dialog starts.
    QCOMPARE(exportPicture(&frame, picture), 0);
    QVERIFY(script.allStepsRan());
    QCOMPARE(nextStart, remembered);
}

void tst_ImageExport::exportKeepsThePhotosMetadata_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown"); // the message box's text; none when all was kept
    QTest::newRow("camera JPEG") << testData("canon-7d-gps-xmp-iptc.jpg") << QString();
    QTest::newRow("broken Exif block")
        << "broken-exif.jpg"
        << "%1 was saved, but not all of the photo's metadata was kept: This does not look like "
           "a TIFF image";
}

// The application's save keeps what the shown photo carries, and says so when it cannot.
void tst_ImageExport::exportKeepsThePhotosMetadata()
{
    QFETCH(QString, source);
    QFETCH(QString, shown);
    // A relative name means a file built here: the test JPEG with a garbage Exif segment in front.
    if (!QFileInfo(source).isAbsolute()) {
        source = dir->filePath(source);
        QVERIFY(writeFile(source, withBrokenExif(fileBytes(testData("testorig.jpg")))));
    }
    const QString folder = prepareFolder(Disk::Plain, QByteArray(), 0);
    const QString path = folder + QStringLiteral("/kept.jpg");
    QWidget frame;
    QString shownText;
    ModalScript script;
    script.then<QFileDialog>([&](QFileDialog *dialog) {
        dialog->setDirectory(folder);
        chooseFilterAndType(dialog, 1, QStringLiteral("kept"));
        acceptDialog(dialog);
    });
    if (!shown.isEmpty()) {
        script.then<QMessageBox>([&](QMessageBox *box) {
            shownText = box->text();
            box->button(QMessageBox::Ok)->click();
        });
    }
    // The photo's metadata is read from the source and handed to the export together with its
    // pixels.
    QCOMPARE(exportPicture(&frame, QImage(source), PhotoMetadata::read(source)), 1);
    QVERIFY(script.allStepsRan());
    QCOMPARE(script.unexpectedDialogs(), QStringList());
    // %1 is the written file's native path, as the message box shows it.
    QCOMPARE(shownText, shown.isEmpty() ? QString() : shown.arg(QDir::toNativeSeparators(path)));

    const QMap<QString, QString> before = metadataEntries(source);
    const QMap<QString, QString> after = metadataEntries(path);
    // One key each from Exif, GPS and XMP; value() gives an empty text for a missing key, so the
    // two maps are compared only on these three keys.
    for (const char *key : { "Exif.Image.Model", "Exif.GPSInfo.GPSLatitude", "Xmp.xmp.Rating" })
        QCOMPARE(after.value(key), before.value(key));
}

// Every write(2) of the writing process fails (injected with libfiu): the export reports a
// failure, the file it would replace stays byte for byte and no temporary file is left.
void tst_ImageExport::everyWriteFailingKeepsTheOldFile()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("libfiu's preloaded library and the address sanitizer's runtime do not start together: "
          "the plain build runs this");
#endif
    const QString injector = QStandardPaths::findExecutable(QStringLiteral("fiu-run"));
    if (injector.isEmpty())
        QSKIP("fiu-run is not installed");
    const QString path = dir->filePath(QStringLiteral("out.png"));
    QVERIFY(writeFile(path, oldPicture));
    auto run = [&](const QStringList &fault) {
        QProcess process;
        // fiu-run starts the helper named by WRITE_UNDER_FAULTS with the path; a timeout or crash
        // gives -1, which no expected exit code matches.
        process.start(injector, fault + QStringList { QStringLiteral(WRITE_UNDER_FAULTS), path });
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
            ? process.exitCode()
            : -1;
    };

    // -x enables the fault in the started process; exit code 3 is what the helper returns when its
    // write fails.
    QCOMPARE(run({ QStringLiteral("-x"), QStringLiteral("-c"),
                   QStringLiteral("enable name=posix/io/rw/write,failinfo=5") }),
             3);
    QCOMPARE(fileBytes(path), oldPicture);
    // Only the old file is in the folder, so a temporary file from the failed write was removed.
    QCOMPARE(filesIn(dir->path()), QStringList { QStringLiteral("out.png") });

    // The same run without the fault writes the picture: the failure above was the fault's.
    QCOMPARE(run({}), 0);
    QVERIFY(fileBytes(path) != oldPicture);
    // 200 x 150 is the size of the picture the helper writes.
    QCOMPARE(QImage(path).size(), QSize(200, 150));
}

namespace {

QImage withDotsPerMeter(QImage picture, int x, int y)
{
    // The picture is taken by value, so the caller's copy keeps its resolution.
    picture.setDotsPerMeterX(x);
    picture.setDotsPerMeterY(y);
    return picture;
}

QImage taggedWith(QImage picture, const QColorSpace &space)
{
    picture.setColorSpace(space);
    return picture;
}

} // namespace

void tst_ImageExport::ownJpegEncoderWritesQtWritersBytes_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("quality");

    // 61 x 37 is not a multiple of 8 in either direction, so the encoder must handle partial
    // blocks at the right and bottom edges.
    const QImage noise = noisePicture(61, 37, QImage::Format_RGB32);
    QTest::newRow("four bytes, default quality") << noise << -1;
    QTest::newRow("four bytes, quality 92") << noise << 92;
    QTest::newRow("quality 0") << noise << 0;
    QTest::newRow("quality 100") << noise << 100;
    // Quality above 100 must behave as Qt's writer does with the same value.
    QTest::newRow("quality above 100") << noise << 250;
    QTest::newRow("three bytes") << noise.convertToFormat(QImage::Format_BGR888) << 92;
    QTest::newRow("alpha, stored as its colours")
        << noisePicture(61, 37, QImage::Format_ARGB32) << 92;
    QTest::newRow("premultiplied alpha")
        << noisePicture(61, 37, QImage::Format_ARGB32_Premultiplied) << 92;
    QTest::newRow("one pixel") << noisePicture(1, 1, QImage::Format_RGB32) << 92;
    QTest::newRow("camera photo") << QImage(testData("olympus-113x85.jpg")) << 92;
    // 11811 dots per meter is 300 dots per inch (11811 x 0.0254 = 299.99).
    QTest::newRow("300 dots per inch") << withDotsPerMeter(noise, 11811, 11811) << 92;
    // 11800 dots per meter is 118 per cm; the vertical density differs from the horizontal.
    QTest::newRow("118 dots per cm, other across") << withDotsPerMeter(noise, 11800, 3000) << 92;
    QTest::newRow("sRGB of its own")
        << taggedWith(noise.convertToFormat(QImage::Format_BGR888), QColorSpace(QColorSpace::SRgb))
        << 92;
    QTest::newRow("Display P3") << taggedWith(noise, QColorSpace(QColorSpace::DisplayP3)) << 92;
}

// The encoder reads the pixels as they lie instead of converting each row, and must still give
// the bytes of Qt's writer, which embeds the profile of a picture tagged with sRGB.
void tst_ImageExport::ownJpegEncoderWritesQtWritersBytes()
{
    QFETCH(QImage, picture);
    QFETCH(int, quality);
    QVERIFY(!picture.isNull());
    // Only Qt's writer gets a picture tagged with sRGB; the encoder gets the untagged one and must
    // give the same bytes, sRGB profile included.
    const QImage tagged = picture.colorSpace().isValid()
        ? picture
        : taggedWith(picture, QColorSpace(QColorSpace::SRgb));
    QByteArray expected;
    {
        QBuffer buffer(&expected);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpg");
        writer.setQuality(quality);
        QVERIFY(writer.write(tagged));
    }
    QByteArray bytes;
    // An empty text means the encoder succeeded.
    QCOMPARE(encodePicture(picture, "jpg", quality, &bytes), QString());
    // The sizes are compared first, so a mismatch shows both lengths before the byte-for-byte
    // check.
    QCOMPARE(bytes.size(), expected.size());
    QVERIFY(bytes == expected);
}

QTEST_MAIN(tst_ImageExport)

#include "tst_imageexport.moc"
