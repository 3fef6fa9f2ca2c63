/*
 * Tests that exporting a photo carries its metadata into the new file. Each test reads a picture
 * with readPicture, hands its metadata to writePicture through PictureExportOptions, and compares
 * metadataEntries of source and output. Entries that describe the photo must arrive unchanged.
 * Orientation, pixel size, software and colour space are rewritten for the upright output, and
 * thumbnails, sub-images and raw-only structures are left out. Other tests cover a format without
 * metadata, damaged or oversized metadata, XMP namespace prefixes and Exif stored raw in a PNG.
 */
#include "imageexport.h"
#include "photofixtures.h"
#include "photometadata.h"
#include "picturereader.h"
#include "testfiles.h"

#include <QColorSpace>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtTest>

// Links the statically built QRawPlugin into this test binary.
Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

// What a photographer looks for after an export: camera, capture time, exposure, place.
const QStringList CAPTURE_KEYS = {
    "Exif.Image.Make",
    "Exif.Image.Model",
    "Exif.Photo.DateTimeOriginal",
    "Exif.Photo.ExposureTime",
    "Exif.Photo.FNumber",
    "Exif.GPSInfo.GPSLatitude",
    "Exif.GPSInfo.GPSLongitude",
    "Iptc.Application2.Keywords",
    "Xmp.xmp.Rating",
    "Xmp.dc.subject",
};

// QMap iterates in key order, so the result is sorted and is empty when no key matches, which the
// comparisons with an empty list rely on.
QStringList keysStartingWith(const QMap<QString, QString> &entries, const QString &prefix)
{
    QStringList found;
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it.key().startsWith(prefix))
            found.append(it.key());
    return found;
}

} // namespace

class tst_PhotoMetadata : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keptOnExport_data();
    void keptOnExport();
    void bmpCarriesNone();
    void brokenMetadataCostsNothing();
    void oversizedXmpIsSkipped();
    void xmpPrefixesDoNotDependOnEarlierPhotos();
    void pngExifIsReadAsFarAsItGoes_data();
    void pngExifIsReadAsFarAsItGoes();

private:
    // One folder for the whole run: the XMP PNG made in initTestCase is read by later rows, and
    // outputs such as out.jpg are overwritten row after row.
    QTemporaryDir dir;
};

void tst_PhotoMetadata::initTestCase()
{
    QVERIFY(dir.isValid());
    // The source for the "PNG with XMP" rows: the pixels of a JPEG that has no metadata, plus two
    // XMP entries.
    const QString xmpPng = dir.filePath("with-xmp.png");
    QVERIFY(QImage(testData("testorig.jpg")).save(xmpPng));
    QVERIFY(setXmpText(xmpPng, "Xmp.xmp.Rating", "3"));
    QVERIFY(setXmpText(xmpPng, "Xmp.dc.title", "Harbour at dawn"));
}

void tst_PhotoMetadata::keptOnExport_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QSize>("upright"); // the output's size: the photo upright
    QTest::addColumn<QStringList>("keys"); // entries the output must carry as in the source

    const QStringList camera = { "Exif.Image.Make", "Exif.Image.Model",
                                 "Exif.Photo.DateTimeOriginal", "Exif.Photo.ExposureTime" };
    // Every source is exported once to JPEG and once to PNG, so nine sources give eighteen rows.
    for (const char *suffix : { "jpg", "png" }) {
        QTest::addRow("camera JPEG with GPS, IPTC and XMP to %s", suffix)
            << testData("canon-7d-gps-xmp-iptc.jpg") << suffix << QSize(600, 900) << CAPTURE_KEYS;
        // Orientation 6 stores the picture on its side, so the expected size is the upright one
        // read back after rotation.
        QTest::addRow("JPEG shot upright, with a thumbnail, to %s", suffix)
            << testData("cybershot-orientation6.jpg") << suffix << QSize(450, 311) << camera;
        QTest::addRow("JPEG with maker notes to %s", suffix)
            << testData("olympus-113x85.jpg") << suffix << QSize(113, 85)
            << (camera + QStringList { "Exif.Olympus.Quality" });
        QTest::addRow("DNG to %s", suffix)
            << testData("lg-g4-600x338.dng") << suffix << QSize(600, 338)
            << (camera + QStringList { "Exif.Photo.FNumber" });
        QTest::addRow("CR2 to %s", suffix) << material("raw/rawtran_canon-eos30d_IMG_5952.CR2")
                                           << suffix << QSize(3522, 2348) << camera;
        QTest::addRow("WebP shot upright, with maker notes, to %s", suffix)
            << material("webp/mei_nikon-p7000_3648x2736_o6.webp") << suffix << QSize(2736, 3648)
            << (camera + QStringList { "Exif.Nikon3.Quality" });
        QTest::addRow("camera TIFF to %s", suffix)
            << material("tiff/sharp_fuji-xt2_adobe-rgb_317x211.tiff") << suffix << QSize(317, 211)
            << QStringList { "Exif.Image.Make", "Exif.Image.Model", "Exif.Photo.DateTimeOriginal",
                             "Exif.Photo.LensModel" };
        QTest::addRow("PNG with XMP to %s", suffix)
            << dir.filePath("with-xmp.png") << suffix << QSize(227, 149)
            << QStringList { "Xmp.xmp.Rating", "Xmp.dc.title" };
        // With no metadata to carry, no keys are listed and the test skips its block of rewritten
        // entries.
        QTest::addRow("JPEG without metadata to %s", suffix)
            << testData("testorig.jpg") << suffix << QSize(227, 149) << QStringList();
    }
}

// The photo's own entries survive; what described the old file is made true for the new one or
// left out.
void tst_PhotoMetadata::keptOnExport()
{
    QFETCH(QString, source);
    QFETCH(QString, suffix);
    QFETCH(QSize, upright);
    QFETCH(QStringList, keys);
    SKIP_UNLESS_PRESENT(source);

    const PictureReadResult read = readPicture(source);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    // readPicture must already return the upright picture, and its size is the one every rewritten
    // dimension below is checked against.
    QCOMPARE(read.image.size(), upright);
    const QString output = dir.filePath(QStringLiteral("out.") + suffix);
    PictureExportOptions options;
    options.metadata = read.metadata;
    const PictureWriteResult written = writePicture(read.image, output, options);
    QVERIFY2(written.error.isEmpty(), qPrintable(written.error));
    QCOMPARE(written.metadataProblem, QString());

    const QMap<QString, QString> before = metadataEntries(source);
    const QMap<QString, QString> after = metadataEntries(output);
    for (const QString &key : keys) {
        // Each listed key must exist in the source, so a key missing from both files cannot pass
        // by comparing two empty strings.
        QVERIFY2(before.contains(key), qPrintable(key));
        QCOMPARE(after.value(key), before.value(key));
    }
    // Only when the source carried metadata: orientation becomes 1, the pixel sizes are those of
    // the upright picture, Software names this program and the colour space is sRGB.
    if (!before.isEmpty()) {
        QCOMPARE(after.value("Exif.Image.Orientation"), QStringLiteral("top, left"));
        QCOMPARE(after.value("Exif.Photo.PixelXDimension"), QString::number(upright.width()));
        QCOMPARE(after.value("Exif.Photo.PixelYDimension"), QString::number(upright.height()));
        QCOMPARE(after.value("Exif.Image.Software"), softwareName());
        QCOMPARE(after.value("Exif.Photo.ColorSpace"), QStringLiteral("sRGB"));
    }
    // Previews and embedded images of the source would no longer match the exported pixels, so
    // none may reach the output.
    QCOMPARE(keysStartingWith(after, "Exif.Thumbnail."), QStringList());
    QCOMPARE(keysStartingWith(after, "Exif.SubImage"), QStringList());
    // Nor the maker note's own preview of the unprocessed picture.
    QCOMPARE(keysStartingWith(after, "Exif.NikonPreview."), QStringList());
    QVERIFY(!after.contains("Exif.Nikon3.Preview"));
    // StripOffsets points at image data inside the source file and DNGVersion would mark the
    // output as a DNG; neither may be copied.
    QVERIFY(!after.contains("Exif.Image.StripOffsets"));
    QVERIFY(!after.contains("Exif.Image.DNGVersion"));
    // For raw sources the maker note is dropped as well.
    if (source.endsWith(".dng") || source.endsWith(".CR2"))
        QVERIFY(!after.contains("Exif.Photo.MakerNote"));

    // Upright pixels under orientation 1, in sRGB.
    QImageReader reader(output);
    // Under orientation 1 auto-transform changes nothing, so the size read back must already be
    // the upright one.
    reader.setAutoTransform(true);
    const QImage back = reader.read();
    QCOMPARE(back.size(), upright);
    QCOMPARE(back.colorSpace(), QColorSpace(QColorSpace::SRgb));
}

void tst_PhotoMetadata::bmpCarriesNone()
{
    // The camera JPEG with the most metadata, written as BMP: a format that holds no metadata must
    // neither fail nor warn.
    const PictureReadResult read = readPicture(testData("canon-7d-gps-xmp-iptc.jpg"));
    PictureExportOptions options;
    options.metadata = read.metadata;
    const QString output = dir.filePath("out.bmp");
    const PictureWriteResult written = writePicture(read.image, output, options);
    QCOMPARE(written.error, QString());
    QCOMPARE(written.metadataProblem, QString());
    QCOMPARE(QImage(output).size(), QSize(600, 900));
}

// An Exif block that exiv2 cannot parse: the picture is still written, with one warning.
void tst_PhotoMetadata::brokenMetadataCostsNothing()
{
    const QString source = dir.filePath("broken-exif.jpg");
    // The source is testorig.jpg with its Exif block replaced by a damaged one.
    QVERIFY(writeFile(source, withBrokenExif(fileBytes(testData("testorig.jpg")))));

    const PictureReadResult read = readPicture(source);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    PictureExportOptions options;
    options.metadata = read.metadata;
    const QString output = dir.filePath("from-broken.jpg");
    const PictureWriteResult written = writePicture(read.image, output, options);
    QCOMPARE(written.error, QString());
    // The warning is expected word for word, and the pixels are still written at full size.
    QCOMPARE(written.metadataProblem, QStringLiteral("This does not look like a TIFF image"));
    QCOMPARE(QImage(output).size(), QSize(227, 149));
}

void tst_PhotoMetadata::oversizedXmpIsSkipped()
{
    const QString source = dir.filePath("huge-xmp.png");
    QVERIFY(QImage(testData("testorig.jpg")).save(source));
    // 17 << 20 is 17,825,792 characters, which the warning reports as 17 MB.
    QVERIFY(setXmpText(source, "Xmp.dc.description", QString(17 << 20, QLatin1Char('x'))));
    const PhotoMetadata metadata = PhotoMetadata::read(source);
    QCOMPARE(metadata.problem(), QStringLiteral("an XMP packet of 17 MB was skipped"));
    // The packet was the file's only metadata, so skipping it leaves none.
    QVERIFY(metadata.isEmpty());
}

// A packet that calls the basic namespace "xap" (older Adobe applications) must not make this
// or any later export say so: the bytes of an export would depend on which photos the process
// read before.
void tst_PhotoMetadata::xmpPrefixesDoNotDependOnEarlierPhotos()
{
    const QString old = testData("canon-7d-gps-xmp-iptc.jpg");
    // Guards the premise: the fixture must really declare the old "xap" prefix.
    QVERIFY(fileBytes(old).contains("xmlns:xap="));
    const PictureReadResult read = readPicture(old);
    const QString output = dir.filePath("prefixes.jpg");
    PictureExportOptions options;
    options.metadata = read.metadata;
    QCOMPARE(writePicture(read.image, output, options).error, QString());
    const QByteArray packet = xmpPacketOf(output);
    // The output declares the namespace under the prefix "xmp", never under "xap".
    QVERIFY(packet.contains("xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\""));
    QVERIFY(!packet.contains("xmlns:xap="));
}

void tst_PhotoMetadata::pngExifIsReadAsFarAsItGoes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("problem"); // part of what the export's warning says; empty: none

    const QByteArray block = cameraExifBlock();
    // The six-byte Exif header written in front of the TIFF data, as in the first row.
    const QByteArray withHeader = QByteArray("Exif\0\0", 6) + block;
    const QImage picture = asymmetricPicture(40, 30);
    // Writes the PNG with a raw Exif profile of the given length and hex digits and returns its
    // path, or an empty path when writing fails, which the test catches with its first check.
    const auto written = [&](const char *name, quint32 length, const QByteArray &digits) {
        const QString path = dir.filePath(QLatin1String(name));
        return writePngWithRawExifProfile(path, picture, length, digits) ? path : QString();
    };
    const QStringList all = { "Exif.Image.Make", "Exif.Image.Model", "Exif.Image.Artist",
                              "Exif.Photo.DateTimeOriginal", "Exif.Photo.ExposureTime" };
    QTest::newRow("as exiv2 writes it")
        << written("header.png", withHeader.size(), withHeader.toHex()) << all << QString();
    // exiv2 drops the whole block, with one warning, without the header.
    QTest::newRow("without the Exif header")
        << written("no-header.png", block.size(), block.toHex()) << all << QString();
    // exiv2 throws: the block is read up to the damage, and the warning says so.
    QByteArray damaged = withHeader.toHex();
    // 'z' is no hex digit; placed 30 digits from the end it damages a byte 15 bytes before the
    // block's end, and the row expects only Make and Model to be read.
    damaged[damaged.size() - 30] = 'z';
    QTest::newRow("damaged hexadecimal")
        << written("bad-hex.png", withHeader.size(), damaged)
        << QStringList { "Exif.Image.Make", "Exif.Image.Model" } << "corrupted image metadata";
}

// A PNG's Exif block that exiv2 drops whole is read tag by tag as far as it goes; what could not
// be read back is told with the export's usual warning.
void tst_PhotoMetadata::pngExifIsReadAsFarAsItGoes()
{
    QFETCH(QString, path);
    QFETCH(QStringList, kept);
    QFETCH(QString, problem);
    QVERIFY(!path.isEmpty());
    const PictureReadResult read = readPicture(path);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    const QString output = dir.filePath(QStringLiteral("out.jpg"));
    PictureExportOptions options;
    options.metadata = read.metadata;
    const PictureWriteResult result = writePicture(read.image, output, options);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    // An empty problem column demands no warning at all; otherwise the warning only has to contain
    // the given text.
    QVERIFY2(problem.isEmpty() ? result.metadataProblem.isEmpty()
                               : result.metadataProblem.contains(problem),
             qPrintable(result.metadataProblem));
    const QMap<QString, QString> after = metadataEntries(output);
    // Every row, damaged or not, must at least carry the camera make through to the output.
    QCOMPARE(after.value("Exif.Image.Make"), QStringLiteral("Canon"));
    for (const QString &key : kept)
        QVERIFY2(after.contains(key), qPrintable(key));
}

QTEST_MAIN(tst_PhotoMetadata)
#include "tst_photometadata.moc"
