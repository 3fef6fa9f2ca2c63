/*
 * Checks the picture-reading layer through readPicture, readFirstPicture, isSupportedImageFile and
 * the IQImageReadThread and IQIconReadThread workers. initTestCase writes generated files into one
 * temporary folder, and the *_data slots turn those files and the fixtures into rows of expected
 * sizes, error texts or damage texts. Each row is checked against the returned image, error and
 * damage fields. The directly decoded JPEG layouts are also compared with Qt's own reader. QtTest
 * runs the slots in the order they are declared, and two things depend on that: acceptance needs
 * the w4000.png that widthsStayAsRead writes, and the log test installs a process-wide message
 * handler.
 */
#include "firstpicture.h"
#include "imagefiles.h"
#include "iqiconreadthread.h"
#include "iqimagereadthread.h"
#include "librarymessages.h"
#include "photofixtures.h"
#include "picturereader.h"
#include "picturesource.h"
#include "testfiles.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtTest>

// Links the statically built RAW image plugin into this test binary, so Qt's image reading can
// reach it for camera files.
Q_IMPORT_PLUGIN(QRawPlugin)

namespace {
// A real 64 x 64 grey progressive JPEG (Qt writes 6 scans) followed by `extra` scans that code
// nothing: each is one run of empty blocks over the whole picture, 11 bytes, and libjpeg still
// goes over every block for it. Thousands of them make a CPU bomb of a small file.
QByteArray progressiveJpegWithEmptyScans(int extra)
{
    // Receives the encoded file, then has a Huffman table and the empty scans appended by hand
    // before the end marker is put back.
    QByteArray jpeg;
    {
        // The inner block ends the writer and the buffer before any byte is edited, so `jpeg`
        // holds the finished file by the time it is chopped.
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage picture(64, 64, QImage::Format_Grayscale8);
        picture.fill(128);
        QImageWriter writer(&buffer, "jpeg");
        // The appended scans code AC coefficients 1 to 63 alone, which the JPEG standard allows
        // only in a progressive picture, so the base file has to be progressive too.
        writer.setProgressiveScanWrite(true);
        writer.write(picture);
    }
    // The new table and scans must come before the end marker, which the return appends again
    // after them.
    jpeg.chop(2); // the end of image
    // An AC table with the one code "0" for an end-of-band run of 64 to 127 blocks.
    jpeg.append(QByteArray("\xff\xc4\x00\x14\x11\x01", 6) + QByteArray(15, '\0') + '\x60');
    // Component 1, tables 0 and 1, coefficients 1 to 63; the run of 64 blocks, padded with ones.
    const QByteArray scan("\xff\xda\x00\x08\x01\x01\x01\x01\x3f\x00\x01", 11);
    // Each pass adds 11 bytes. Qt writes 6 scans, so the callers' extra of 250 gives 256 scans in
    // all and 251 gives 257, one on each side of the reader's limit.
    for (int i = 0; i < extra; ++i)
        jpeg.append(scan);
    // append returns the array itself, so the file goes back with its end marker restored.
    return jpeg.append("\xff\xd9");
}

} // namespace

// QTEST_MAIN runs this object's private slots in declaration order; each *_data slot feeds its
// rows to the slot of the same name without the suffix.
class tst_IQImageReadThread : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other slot and fills `dir` with the generated files that later data
    // rows name by file name.
    void initTestCase();
    void reading_data();
    void reading();
    void jpegDecodesDirectlyAsQtReadsIt_data();
    void jpegDecodesDirectlyAsQtReadsIt();
    // Also leaves w4000.png in `dir`, which the acceptance rows use.
    void widthsStayAsRead_data();
    void widthsStayAsRead();
    void refusals_data();
    void refusals();
    void tiffStructuredRawIsDeveloped();
    void damageIsToldWhereTheDecoderFilledIn_data();
    void damageIsToldWhereTheDecoderFilledIn();
    void orientationFromExif_data();
    void orientationFromExif();
    void thumbnailsUpright_data();
    void thumbnailsUpright();
    void colourSpacesBecomeSrgb_data();
    void colourSpacesBecomeSrgb();
    void profileQtCannotApply();
    void cmykJpegWithPressProfile();
    void firstPictureIsTheFullOneSmaller_data();
    void firstPictureIsTheFullOneSmaller();
    void threadDeliversOnce_data();
    void threadDeliversOnce();
    // Must stay after widthsStayAsRead, because one of its rows reads the PNG that slot writes.
    void acceptance_data();
    void acceptance();
    // Last: it installs a message handler for the rest of the process.
    void readingWarningsGoToTheDebugLog();

private:
    // Lives as long as the test object, so a file written by one slot is still there for later
    // slots. The folder is removed with the object.
    QTemporaryDir dir;
};

void tst_IQImageReadThread::initTestCase()
{
    QVERIFY(dir.isValid());
    // Text under a JPEG name, for the reading row that expects "not a picture".
    QVERIFY(writeFile(dir.filePath("notes.jpg"), "not a picture at all, just words\n"));
    // Zero bytes, for the row that expects "the file is empty" rather than a decoder error.
    QVERIFY(writeFile(dir.filePath("empty.png"), QByteArray()));
    // Only a PNG header that claims a huge size. The reading rows expect it, and the 60000 x 60000
    // one, to be refused for their megapixels, with no pixel data there to decode.
    QVERIFY(writeFile(dir.filePath("header-100000.png"), pngHeaderOnly(100000, 100000)));
    QVERIFY(writeFile(dir.filePath("header-60000.png"), pngHeaderOnly(60000, 60000)));
    QVERIFY(writeFile(dir.filePath("plain.txt"), "plain text\n"));
    // Text under a RAW suffix. acceptance expects it accepted by its suffix, and refusals expect
    // LibRaw's "not a RAW file" reason for it.
    QVERIFY(writeFile(dir.filePath("plain-text.nef"), "plain text\n"));
    // 300 filler bytes under an upper-case .CR3 suffix, used only by acceptance.
    QVERIFY(writeFile(dir.filePath("Unknown.CR3"), QByteArray(300, '\x5a')));
    QVERIFY(QFile::copy(testData("testorig.jpg"), dir.filePath("UPPER.JPG")));
    // The same DNG shell under TIFF and NEF names. refusals expect the sensor-data error for both,
    // not the 8 x 8 preview that the shell carries.
    QVERIFY(QFile::copy(testData("canon-350d-shell.dng"), dir.filePath("dng-shell.tif")));
    QVERIFY(QFile::copy(testData("canon-350d-shell.dng"), dir.filePath("dng-shell.nef")));
    // RAW or DNG names on a JPEG, a PNG and a TIFF. The reading rows expect each one read by its
    // content, at its own size.
    QVERIFY(QFile::copy(testData("testorig.jpg"), dir.filePath("jpeg-content.cr2")));
    QVERIFY(asymmetricPicture(30, 20).save(dir.filePath("png-content.nef"), "png"));
    QVERIFY(asymmetricPicture(30, 20).save(dir.filePath("tiff-content.dng"), "tiff"));
    // A real 4 x 4 PNG with a text chunk after its image data that claims 1 GB and holds 8 bytes:
    // libpng would allocate the gigabyte before reading.
    QByteArray png;
    {
        // Qt encodes a plain 4 x 4 PNG into `png`; the block ends the buffer before the bytes are
        // edited.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(4, 4, QImage::Format_RGB32).save(&buffer, "png");
    }
    // An empty IEND chunk takes 12 bytes, so inserting 12 bytes from the end places the new chunk
    // just before IEND. Only 19 bytes go in, so the length it claims runs far past the end of the
    // file.
    png.insert(png.size() - 12, QByteArray("\x40\x00\x00\x00zTXtRaw profile", 19));
    QVERIFY(writeFile(dir.filePath("gigabyte-chunk.png"), png));
    // A PNG with a byte of its image data changed, and one with a text chunk whose checksum is
    // wrong: libpng fails on the first, skips the second.
    QByteArray plainPng;
    {
        QBuffer buffer(&plainPng);
        buffer.open(QIODevice::WriteOnly);
        asymmetricPicture(4, 4).save(&buffer, "png");
    }
    QByteArray damagedData = plainPng;
    // The chunk data starts right after the four letters; 6 past the "IDAT" match is two bytes
    // into that data, after the two-byte zlib header, so the changed byte lies in the compressed
    // stream.
    const int dataAt = damagedData.indexOf("IDAT") + 6;
    damagedData[dataAt] = char(damagedData[dataAt] ^ 0x55);
    QVERIFY(writeFile(dir.filePath("damaged-idat.png"), damagedData));
    QByteArray damagedText = plainPng;
    // The 4-byte length comes before IEND's type, so stepping back 4 puts the text chunk in front
    // of the whole IEND chunk.
    damagedText.insert(damagedText.indexOf("IEND") - 4,
                       QByteArray("\0\0\0\x05tEXtTitle\0\0\0\0", 17));
    QVERIFY(writeFile(dir.filePath("damaged-text.png"), damagedText));
    // The reading rows expect this tiled TIFF to come out at 16 x 16.
    QVERIFY(writeFile(dir.filePath("tiled.tif"), tiledTiff16(16, 8, 3)));
    const QByteArray jpeg = fileBytes(testData("testorig.jpg"));
    // The first 3000 bytes end inside the scan; the damage rows expect libjpeg's "premature end of
    // data segment" for it.
    QVERIFY(writeFile(dir.filePath("cut-in-scan.jpg"), jpeg.left(3000)));
    // What cameras write: padding before the end marker, after the whole scan.
    QByteArray padded = jpeg;
    // lastIndexOf finds the end marker, so the zeros sit after the whole scan. The damage rows
    // expect a whole picture and no damage text.
    padded.insert(padded.lastIndexOf("\xff\xd9"), QByteArray(16, '\0'));
    QVERIFY(writeFile(dir.filePath("padded.jpg"), padded));
    // Small pictures whose tiles would take 8 GB and 12 GB. The reading rows expect both refused
    // with "TIFF tile or strip is larger" before any tile is allocated.
    QVERIFY(writeFile(dir.filePath("tiles-8gb-grey16.tif"), tiledTiff16(65520, 16, 1)));
    QVERIFY(writeFile(dir.filePath("tiles-12gb-rgb8.tif"), tiledTiff16(65520, 8, 3)));
    QByteArray lostDirectory = tiledTiff16(16, 8, 1);
    // Bytes 4 to 7 of a TIFF header hold the offset of the first directory, so changing one of
    // them is enough to move it.
    lostDirectory[4] = '\xf0'; // the directory's offset points past the end
    QVERIFY(writeFile(dir.filePath("lost-directory.tif"), lostDirectory));
    QVERIFY(writeFile(dir.filePath("scans-256.jpg"), progressiveJpegWithEmptyScans(256 - 6)));
    QVERIFY(writeFile(dir.filePath("scans-257.jpg"), progressiveJpegWithEmptyScans(257 - 6)));
    // Sparse: it takes no room on the disk.
    QFile huge(dir.filePath("huge.nef"));
    // 2^30 + 1 bytes, one over the 1 GiB cap that the refusal row's reason names.
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize((qint64(1) << 30) + 1));
}

void tst_IQImageReadThread::reading_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size"); // invalid: a null picture
    QTest::addColumn<QString>("error"); // part of the reason, for refusals

    // Rows with a valid size expect that size and no error; rows with QSize() expect no picture
    // and a reason.
    QTest::newRow("JPEG, 227 wide") << testData("testorig.jpg") << QSize(227, 149) << "";
    QTest::newRow("orientation 6 turned upright")
        << testData("cybershot-orientation6.jpg") << QSize(450, 311) << "";
    QTest::newRow("tiny camera JPEG, 113 wide")
        << testData("olympus-113x85.jpg") << QSize(113, 85) << "";
    QTest::newRow("upper-case suffix") << dir.filePath("UPPER.JPG") << QSize(227, 149) << "";
    QTest::newRow("truncated JPEG keeps what it has")
        << testData("truncated-100x100.jpg") << QSize(100, 100) << "";
    QTest::newRow("16-bit PNG") << material("png/ljt_monkey16_149x227.png") << QSize(149, 227)
                                << "";
    QTest::newRow("PNG content named .jpg")
        << material("derived/monkey16_png-content_named.jpg") << QSize(149, 227) << "";
    QTest::newRow("non-ASCII name")
        << material("derived/café ü 写真 (copy).jpg") << QSize(227, 149) << "";
    QTest::newRow("BMP") << material("bmp/ljt_shira_bird8_192x144.bmp") << QSize(192, 144) << "";
    QTest::newRow("plain TIFF") << material("tiff/sharp_fuji-xt2_adobe-rgb_317x211.tiff")
                                << QSize(317, 211) << "";
    QTest::newRow("tiled TIFF") << dir.filePath("tiled.tif") << QSize(16, 16) << "";
    // A RAW name on a JPEG, a PNG or a TIFF without sensor data: read by the content.
    QTest::newRow("JPEG named .cr2") << dir.filePath("jpeg-content.cr2") << QSize(227, 149) << "";
    QTest::newRow("PNG named .nef") << dir.filePath("png-content.nef") << QSize(30, 20) << "";
    QTest::newRow("TIFF named .dng") << dir.filePath("tiff-content.dng") << QSize(30, 20) << "";
    QTest::newRow("WebP turned upright by its Exif orientation")
        << material("webp/mei_nikon-p7000_3648x2736_o6.webp") << QSize(2736, 3648) << "";
    QTest::newRow("JPEG whose orientation tag has an unexpected type, upright")
        << material("orientation/gdk_panasonic-gf1_640x428_o6.jpg") << QSize(428, 640) << "";
    // Both DNG rows develop the same 600 x 338 sensor; the second must come out turned to 338 x
    // 600 by its orientation tag.
    QTest::newRow("DNG developed in full")
        << testData("lg-g4-600x338.dng") << QSize(600, 338) << "";
    QTest::newRow("DNG shot upright")
        << testData("lg-g4-600x338-orientation6.dng") << QSize(338, 600) << "";
    QTest::newRow("CR2 developed in full")
        << material("raw/rawtran_canon-eos30d_IMG_5952.CR2") << QSize(3522, 2348) << "";
    QTest::newRow("CMYK JPEG") << material("jpeg/sharp_cmyk_swop-profile_500x333.jpg")
                               << QSize(500, 333) << "";

    QTest::newRow("zero bytes") << dir.filePath("empty.png") << QSize() << "the file is empty";
    QTest::newRow("text named .jpg") << dir.filePath("notes.jpg") << QSize() << "not a picture";
    // The decoder's own words, not Qt's "Unable to read image data".
    QTest::newRow("12-bit JPEG") << testData("monkey-12bit.jpg") << QSize()
                                 << "cannot read: Unsupported JPEG data precision 12";
    QTest::newRow("JPEG with a bogus Huffman table")
        << material("hostile/imagetestsuite-jpg/786b67badc535fc95a4a76c29a0e0146.jpg") << QSize()
        << "cannot read: Bogus Huffman table definition";
    QTest::newRow("JPEG with bogus sampling factors")
        << material("hostile/imagetestsuite-jpg/ef724193653930f52acffa90e6426fd2.jpg") << QSize()
        << "cannot read: Bogus sampling factors";
    QTest::newRow("truncated PNG") << testData("truncated-640x480.png") << QSize()
                                   << "cannot read: the PNG ends inside its image data";
    QTest::newRow("PNG with damaged image data")
        << dir.filePath("damaged-idat.png") << QSize()
        << "cannot read: the PNG's IDAT chunk is damaged (its checksum does not match)";
    // A damaged chunk outside the image data still gives the 4 x 4 picture, with no error.
    QTest::newRow("PNG with a damaged text chunk")
        << dir.filePath("damaged-text.png") << QSize(4, 4) << "";
    QTest::newRow("JPEG bomb 64250 x 64250")
        << testData("bomb-64250x64250.jpg") << QSize() << "megapixels";
    QTest::newRow("PNG header 100000 x 100000")
        << dir.filePath("header-100000.png") << QSize() << "megapixels";
    QTest::newRow("PNG header 60000 x 60000")
        << dir.filePath("header-60000.png") << QSize() << "megapixels";
    // 256 scans are read, and one more is refused: the limit sits exactly between the two
    // generated files.
    QTest::newRow("progressive JPEG of 256 scans")
        << dir.filePath("scans-256.jpg") << QSize(64, 64) << "";
    QTest::newRow("progressive JPEG of 257 scans")
        << dir.filePath("scans-257.jpg") << QSize() << "more than 256 scans";
    // Each tile is allocated whole, by Qt's reader for grey and by libtiff's for colour.
    QTest::newRow("16 x 16 TIFF in 8 GB tiles of 16-bit grey")
        << dir.filePath("tiles-8gb-grey16.tif") << QSize() << "TIFF tile or strip is larger";
    QTest::newRow("16 x 16 TIFF in 12 GB tiles of RGB")
        << dir.filePath("tiles-12gb-rgb8.tif") << QSize() << "TIFF tile or strip is larger";
    QTest::newRow("TIFF whose directory lies past its end")
        << dir.filePath("lost-directory.tif") << QSize() << "TIFF structure is damaged";
    QTest::newRow("1-bit PNG bomb 65536 x 65536")
        << material("hostile/sharp_png_bomb_65536x65536.png") << QSize() << "megapixels";
}

void tst_IQImageReadThread::reading()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QString, error);
    SKIP_UNLESS_PRESENT(path);
    const PictureReadResult result = readPicture(path);
    // Refusal rows check only that the reason contains the row's text, so extra words from the
    // decoder around it do not fail the row.
    if (!size.isValid()) {
        QVERIFY(result.image.isNull());
        QVERIFY2(result.error.contains(error), qPrintable(result.error));
        return;
    }
    // A success must carry no error and the four-byte ARGB32 layout, which readPicture gives when
    // no layout is asked for.
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.image.size(), size);
    QCOMPARE(result.image.format(), QImage::Format_ARGB32);
}

void tst_IQImageReadThread::jpegDecodesDirectlyAsQtReadsIt_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("direct"); // decoded straight into its layout; else through Qt

    const QImage photo = asymmetricPicture(45, 29);
    // Writes the same 45 x 29 picture in the given shape under the row's name. An empty path marks
    // a failed write, which the test slot catches.
    const auto shaped = [&](const char *name, const JpegShape &shape) {
        const QString path = dir.filePath(QString::fromLatin1(name) + ".jpg");
        return writeRgbJpeg(path, photo, shape) ? path : QString();
    };
    // Default shape: the 4:2:0 row.
    JpegShape shape;
    QTest::newRow("4:2:0") << shaped("420", shape) << true;
    // One luma sample per chroma sample both ways is 4:4:4; widening only the width to 2 then
    // gives 4:2:2.
    shape.lumaWidth = shape.lumaHeight = 1;
    QTest::newRow("4:4:4") << shaped("444", shape) << true;
    shape.lumaWidth = 2;
    QTest::newRow("4:2:2") << shaped("422", shape) << true;
    // Reset between rows, because `shape` is reused and each row must differ from the default in
    // one setting only.
    shape = JpegShape();
    shape.progressive = true;
    QTest::newRow("progressive") << shaped("progressive", shape) << true;
    shape = JpegShape();
    shape.rgbComponents = true;
    QTest::newRow("RGB components") << shaped("rgb", shape) << true;
    shape = JpegShape();
    shape.restartRows = 1;
    QTest::newRow("restart markers") << shaped("restarts", shape) << true;
    shape = JpegShape();
    shape.densityUnit = 1;
    shape.xDensity = shape.yDensity = 300;
    QTest::newRow("300 dots per inch") << shaped("dpi", shape) << true;
    // Not reset after the 300 dpi row: the unit and both densities are all set again, so nothing
    // carries over.
    shape.densityUnit = 2;
    shape.xDensity = 118;
    shape.yDensity = 40;
    QTest::newRow("dots per cm, other across") << shaped("dpcm", shape) << true;
    shape = JpegShape();
    shape.profile = QColorSpace(QColorSpace::SRgb).iccProfile();
    // An sRGB profile still allows the direct path; unlike the Display P3 row, no conversion is
    // needed.
    QTest::newRow("sRGB profile, kept as the tag") << shaped("srgb", shape) << true;
    QTest::newRow("camera photo with the common sRGB profile")
        << material("jpeg/mei_canon-5d-mk3_5760x3840.jpg") << true;
    QTest::newRow("odd size") << testData("testorig.jpg") << true;
    // Orientation 1 is the plain rows above; 2 to 8 cover every mirror and turn, each written
    // fresh and then tagged.
    for (int orientation = 2; orientation <= 8; ++orientation) {
        const QString path = shaped(qPrintable(QStringLiteral("o%1").arg(orientation)),
                                    JpegShape());
        QTest::addRow("orientation %d", orientation)
            << (setExifOrientation(path, orientation) ? path : QString()) << true;
    }
    QTest::newRow("orientation tag of a type Qt does not expect")
        << material("orientation/gdk_panasonic-gf1_640x428_o6.jpg") << true;
    QTest::newRow("camera photo, orientation 6") << testData("cybershot-orientation6.jpg") << true;

    // `shape` still holds only the sRGB profile set above, since the orientation rows used fresh
    // shapes, so replacing the profile gives plain 4:2:0 with Display P3.
    shape.profile = QColorSpace(QColorSpace::DisplayP3).iccProfile();
    QTest::newRow("Display P3 profile, converted") << shaped("p3", shape) << false;
    shape = JpegShape();
    shape.comment = "Description: a comment";
    QTest::newRow("comment, which Qt makes a text") << shaped("comment", shape) << false;
    shape = JpegShape();
    shape.grey = true;
    QTest::newRow("grey") << shaped("grey", shape) << false;
    QTest::newRow("Adobe RGB camera photo") << testData("canon-7d-gps-xmp-iptc.jpg") << false;
    QTest::newRow("damaged: truncated") << testData("truncated-100x100.jpg") << false;
    QTest::newRow("damaged: corrupt data")
        << material("hostile/exifsamples_olympus_corrupt-data_3648x2736.jpg") << false;
    QTest::newRow("CMYK") << material("jpeg/sharp_cmyk_swop-profile_500x333.jpg") << false;
    QTest::newRow("PNG named .jpg") << material("derived/monkey16_png-content_named.jpg") << false;
    QTest::newRow("12-bit, refused") << testData("monkey-12bit.jpg") << false;
    QTest::newRow("bomb, refused") << testData("bomb-64250x64250.jpg") << false;
}

// The direct readings, in three bytes and in four, take the picture, resolution, colour tag and
// texts that Qt's own reader takes (turned upright as the reading turns it); a file that does
// not qualify is read through Qt in both layouts alike, refusals included.
void tst_IQImageReadThread::jpegDecodesDirectlyAsQtReadsIt()
{
    QFETCH(QString, path);
    QFETCH(bool, direct);
    // An empty path means the fixture could not be written, and the row fails instead of being
    // skipped.
    QVERIFY(!path.isEmpty());
    SKIP_UNLESS_PRESENT(path);
    const PictureReadResult four = readPicture(path);
    // The three-byte request falls back to the four-byte reading through Qt for any file that does
    // not qualify.
    const PictureReadResult three = readPicture(path, PictureLayout::ThreeBytesWhereDirect);
    // Both layouts must refuse, or accept, alike and with the same reason.
    QCOMPARE(three.error, four.error);
    if (four.image.isNull()) {
        QVERIFY(three.image.isNull());
        return;
    }
    // BGR888 marks a direct decode; ARGB32 from the three-byte request shows it went through Qt.
    QCOMPARE(three.image.format(), direct ? QImage::Format_BGR888 : QImage::Format_ARGB32);
    QCOMPARE(four.image.format(), QImage::Format_ARGB32);
    QImage expected = four.image;
    // For direct rows the reference is Qt's own reading, turned upright. When Qt applied no turn,
    // as with an orientation tag of a type it does not expect, it is turned by the orientation
    // that readPicture found.
    if (direct) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        expected = reader.read();
        if (reader.transformation() == QImageIOHandler::TransformationNone)
            expected = turnedUpright(expected, four.metadata.orientation());
        // The four-byte direct reading must equal Qt's pixels exactly, not merely come close.
        QVERIFY(four.image == expected.convertToFormat(QImage::Format_ARGB32));
    }
    // For rows that do not qualify, `expected` is the four-byte reading itself, so the loop checks
    // that the three-byte reading matches it.
    for (const QImage &read : { three.image, four.image }) {
        QCOMPARE(read.size(), expected.size());
        QVERIFY(read.convertToFormat(QImage::Format_ARGB32)
                == expected.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(read.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(read.dotsPerMeterY(), expected.dotsPerMeterY());
        QCOMPARE(read.colorSpace(), expected.colorSpace());
        QCOMPARE(read.colorSpace().iccProfile(), expected.colorSpace().iccProfile());
        QCOMPARE(read.textKeys(), expected.textKeys());
    }
}

void tst_IQImageReadThread::widthsStayAsRead_data()
{
    QTest::addColumn<int>("width");
    // 4000 to 4003 give every remainder of the width divided by 4, so lines whose byte length
    // needs padding are covered along with those that need none.
    QTest::newRow("4000") << 4000;
    QTest::newRow("4001") << 4001;
    QTest::newRow("4002") << 4002;
    QTest::newRow("4003") << 4003;
    QTest::newRow("858") << 858;
}

// A picture's width is data: every width comes as it is, pixel for pixel, through the reading
// thread the window uses.
void tst_IQImageReadThread::widthsStayAsRead()
{
    QFETCH(int, width);
    QImage picture(width, 3, QImage::Format_ARGB32);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < 3; ++y)
            picture.setPixel(x, y, qRgb(x & 255, (x >> 8) & 255, y * 80));
    const QString path = dir.filePath(QStringLiteral("w%1.png").arg(width));
    QVERIFY(picture.save(path));
    IQImageReadThread reader(path);
    QImage read;
    connect(&reader, &IQImageReadThread::readFinished, this,
            [&read](const QImage &image) { read = image; });
    // The spy is made before start, so a finish that comes before the wait is still recorded.
    QSignalSpy finished(&reader, &QThread::finished);
    reader.start();
    // A small picture may be read before the wait begins, which then waits for another end.
    QVERIFY(!finished.isEmpty() || finished.wait());
    // Delivers the readFinished call that was posted to this object from the reader's thread;
    // without it `read` would still be null here.
    QCoreApplication::sendPostedEvents(this);
    QCOMPARE(read.size(), QSize(width, 3));
    // Exact equality: a single pixel moved or dropped at the end of a line fails the row.
    QVERIFY(read == picture);
}

void tst_IQImageReadThread::refusals_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");

    // Prefix of every LibRaw refusal, followed by the reason for that file.
    const QString cannotDevelop = QStringLiteral("LibRaw cannot develop this RAW file: ");
    QTest::newRow("missing file") << dir.filePath("missing.jpg") << "file not found";
    // The temporary folder itself, which must be refused as a folder and not read as a file.
    QTest::newRow("folder") << dir.path() << "a folder, not a picture";
    QTest::newRow("DNG whose strip is cut to 22 bytes")
        << testData("canon-350d-shell.dng") << cannotDevelop + "the sensor data ends early";
    QTest::newRow("DNG shell named .tif, not its 8 x 8 preview")
        << dir.filePath("dng-shell.tif") << cannotDevelop + "the sensor data ends early";
    QTest::newRow("CR3 without its image data")
        << testData("canon-m50-shell.cr3")
        << cannotDevelop + "the file ends before its sensor data";
    QTest::newRow("RW2 metadata shell, not a picture of noise")
        << testData("panasonic-lx3-shell.rw2")
        << cannotDevelop + "the file ends before its sensor data";
    QTest::newRow("NEF cut at 3.4 MB of its 24 MP sensor data")
        << material("raw/imagemeta_truncated_nikon-d7100.nef")
        << cannotDevelop + "the file ends before its sensor data";
    QTest::newRow("NEF without its image data")
        << testData("nikon-d70-shell.nef") << cannotDevelop + "data corrupted at 1378";
    QTest::newRow("CRW shell") << testData("canon-300d-shell.crw")
                               << cannotDevelop + "Unexpected end of file";
    QTest::newRow("ORF header only") << testData("header-only-128B.orf")
                                     << cannotDevelop + "not a RAW file, or too short to be one";
    QTest::newRow("CR2 cut in its raw data, not its preview")
        << material("derived/IMG_5952_truncated_1MiB.CR2")
        << cannotDevelop + "the file ends before its sensor data";
    QTest::newRow("text named .nef") << dir.filePath("plain-text.nef")
                                     << cannotDevelop + "not a RAW file, or too short to be one";
    QTest::newRow("DNG shell named .nef, not its 8 x 8 preview")
        << dir.filePath("dng-shell.nef") << cannotDevelop + "the sensor data ends early";
    // The sparse file written in initTestCase: refused by its size before LibRaw is asked to read
    // it.
    QTest::newRow("RAW over the size cap")
        << dir.filePath("huge.nef")
        << cannotDevelop + "the file is larger than the 1 GiB a RAW file may have";
    QTest::newRow("plain text") << dir.filePath("plain.txt")
                                << "not a picture, or of a type that cannot be read";
    QTest::newRow("PNG whose text chunk announces a gigabyte")
        << dir.filePath("gigabyte-chunk.png") << "cannot read: a PNG chunk is longer than the file";
}

// A file that cannot be read gives no picture and one line that says why: never the small
// preview a broken RAW file carries, never a picture of garbage developed from missing data.
void tst_IQImageReadThread::refusals()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    // Only material files may be skipped. The missing-file row's path is absent on purpose, so
    // skipping every absent path would skip that row.
    if (path.startsWith(QStringLiteral(TINTREEL_MATERIAL)))
        SKIP_UNLESS_PRESENT(path);
    const PictureReadResult result = readPicture(path);
    QVERIFY(result.image.isNull());
    // Exact match, unlike reading, which accepts any reason that contains its text.
    QCOMPARE(result.error, reason);
}

// A TIFF-structured camera file under a TIFF name is developed, not read as its preview.
void tst_IQImageReadThread::tiffStructuredRawIsDeveloped()
{
    const QString path = dir.filePath("lg-g4.tif");
    // The DNG under a TIFF name must be developed to the full 600 x 338 sensor, as in the reading
    // row for the DNG itself.
    QVERIFY(QFile::copy(testData("lg-g4-600x338.dng"), path));
    const PictureReadResult result = readPicture(path);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.image.size(), QSize(600, 338));
}

void tst_IQImageReadThread::damageIsToldWhereTheDecoderFilledIn_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("damage"); // the decoder's words; empty for a whole picture

    // The message text that most damaged rows expect, word for word.
    const QString premature = QStringLiteral("Corrupt JPEG data: premature end of data segment");
    QTest::newRow("JPEG cut in its scan") << dir.filePath("cut-in-scan.jpg") << premature;
    QTest::newRow("camera JPEG with corrupt data, grey at its foot")
        << material("hostile/exifsamples_olympus_corrupt-data_3648x2736.jpg") << premature;
    QTest::newRow("photo cut after 10 KB, 98 % grey")
        << material("hostile/sharp_truncated_photo_2725x2225.jpg") << premature;
    QTest::newRow("corrupt scan, 65 % grey")
        << material("hostile/imagetestsuite-jpg/28c74d9284d9836017fd519f6932efd8.jpg")
        << "Corrupt JPEG data: 215 extraneous bytes before marker 0xda";
    QTest::newRow("scan cut short, 68 % grey")
        << material("hostile/imagetestsuite-jpg/fd44dc63fa7bdd12ee34fc602231ef02.jpg") << premature;
    // Warned about, yet decoded whole: quiet.
    QTest::newRow("padding before the end marker") << dir.filePath("padded.jpg") << QString();
    QTest::newRow("extraneous bytes between segments, whole")
        << material("hostile/imagetestsuite-jpg/5482a54657765056f1a94116a8dbffe7.jpg") << QString();
    QTest::newRow("JPEG without its end marker, whole")
        << material("hostile/pillow_truncated_jpeg_100x100.jpg") << QString();
    QTest::newRow("camera JPEG") << material("jpeg/mei_canon-s30_683x512.jpg") << QString();
}

// A picture is delivered as far as it was decoded, and said to be damaged when the decoder
// reported missing or corrupt data and filled what it could not decode.
void tst_IQImageReadThread::damageIsToldWhereTheDecoderFilledIn()
{
    QFETCH(QString, path);
    QFETCH(QString, damage);
    SKIP_UNLESS_PRESENT(path);
    // Both layouts must report the same damage text, so the direct decoder has to report it the
    // way the path through Qt does.
    for (const PictureLayout layout :
         { PictureLayout::FourBytes, PictureLayout::ThreeBytesWhereDirect }) {
        const PictureReadResult result = readPicture(path, layout);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QVERIFY(!result.image.isNull());
        QCOMPARE(result.damage, damage);
    }
}

void tst_IQImageReadThread::orientationFromExif_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("orientation");
    // Two formats times orientations 1 to 8: sixteen rows.
    for (const char *format : { "png", "webp" })
        for (int orientation = 1; orientation <= 8; ++orientation)
            QTest::addRow("%s, orientation %d", format, orientation)
                << QByteArray(format) << orientation;
}

// Qt 5.15 turns JPEG and TIFF pictures upright; a PNG's or WebP's orientation sits in an Exif
// block that only exiv2 reads.
void tst_IQImageReadThread::orientationFromExif()
{
    QFETCH(QByteArray, format);
    QFETCH(int, orientation);
    const QImage upright = asymmetricPicture(40, 24);
    const QString path = dir.filePath(
        QStringLiteral("o%1.%2").arg(orientation).arg(QString(format)));
    QImageWriter writer(path, format);
    // Highest quality, which keeps WebP's changes within the tolerance that is checked below.
    writer.setQuality(100);
    // The picture is stored turned the other way, so that applying the tag's orientation brings
    // back `upright`.
    QVERIFY2(writer.write(storedForOrientation(upright, orientation)),
             qPrintable(writer.errorString()));
    QVERIFY(setExifOrientation(path, orientation));

    const QImage read = readPicture(path).image;
    // For orientations 5 to 8 the stored picture is 24 x 40, so a matching size already shows the
    // turn was applied.
    QCOMPARE(read.size(), upright.size());
    // WebP's encoder may move a level or two; a wrong turn moves them by up to 255.
    int worst = 0;
    for (int y = 0; y < upright.height(); ++y)
        for (int x = 0; x < upright.width(); ++x) {
            const QRgb a = read.pixel(x, y), b = upright.pixel(x, y);
            // Only red and green are compared; a wrong turn or mirror moves them across the
            // picture, which the 8-level bound catches.
            worst = qMax(worst, qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))));
        }
    QVERIFY2(worst <= 8, qPrintable(QString::number(worst)));
}

void tst_IQImageReadThread::thumbnailsUpright_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << QByteArray("png");
    QTest::newRow("webp") << QByteArray("webp");
}

void tst_IQImageReadThread::thumbnailsUpright()
{
    QFETCH(QByteArray, format);
    // Landscape when upright, stored portrait: the tile shows it wider than high, with red
    // growing to the right.
    const QImage upright = asymmetricPicture(300, 150);
    const QString path = dir.filePath(QStringLiteral("thumb.") + QString(format));
    // Stored portrait, 150 x 300, and tagged 6, so only a reading that honours the Exif tag shows
    // it landscape.
    QVERIFY(storedForOrientation(upright, 6).save(path, format, 100));
    QVERIFY(setExifOrientation(path, 6));

    IQIconReadThread thread(path, 0);
    QSignalSpy delivered(&thread, &IQIconReadThread::readFinished);
    // run() on this thread emits readFinished directly, so the spy has it as soon as run returns,
    // without an event loop.
    thread.run();
    QCOMPARE(delivered.count(), 1);
    // First argument of the first emission: the tile.
    const QImage tile = delivered.at(0).at(0).value<QImage>();
    // The drawing area is 110 x 110 at x = 5: a 2 : 1 picture is 110 x 55, centred.
    const QRgb left = tile.pixel(10, 27), right = tile.pixel(110, 27);
    // A portrait picture would fill the full 110 rows, so a transparent pixel at y = 5 shows the
    // tile is landscape.
    QVERIFY(qAlpha(tile.pixel(60, 5)) == 0); // above the picture
    // Red must rise by more than 150 from left to right; a mirrored or wrongly turned tile would
    // show it falling or flat.
    QVERIFY2(qRed(right) - qRed(left) > 150,
             qPrintable(QStringLiteral("%1 %2").arg(qRed(left)).arg(qRed(right))));
}

void tst_IQImageReadThread::colourSpacesBecomeSrgb_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("Adobe RGB camera JPEG")
        << material("jpeg/mei_canon-eos-7d_adobe-rgb_600x900.jpg");
    QTest::newRow("Display P3 phone photo")
        << material("jpeg/nomexif_vivo-x90pro_display-p3_3072x4096.jpg");
    QTest::newRow("Adobe RGB TIFF") << material("tiff/sharp_fuji-xt2_adobe-rgb_317x211.tiff");
}

void tst_IQImageReadThread::colourSpacesBecomeSrgb()
{
    QFETCH(QString, path);
    SKIP_UNLESS_PRESENT(path);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Qt's reader keeps the file's colour-space tag on the pixels without converting them, which
    // gives the unconverted reference.
    const QImage tagged = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(tagged.colorSpace().isValid());
    // Rows in sRGB already would prove nothing, so each file must carry another colour space.
    QVERIFY(tagged.colorSpace() != QColorSpace(QColorSpace::SRgb));

    const QImage read = readPicture(path).image;
    QCOMPARE(read.size(), tagged.size());
    QCOMPARE(read.colorSpace(), QColorSpace(QColorSpace::SRgb));
    // Converted numbers, not the same numbers under a new tag: a wider space's colours come
    // out more saturated in sRGB.
    auto saturation = [](const QImage &image) {
        qint64 sum = 0;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7) {
                const QRgb p = image.pixel(x, y);
                sum += qMax(qRed(p), qMax(qGreen(p), qBlue(p)))
                    - qMin(qRed(p), qMin(qGreen(p), qBlue(p)));
            }
        return sum;
    };
    QVERIFY(saturation(read) > saturation(tagged));
}

// A camera's input-class profile: Qt 5.15 does not apply it; Little CMS does.
void tst_IQImageReadThread::profileQtCannotApply()
{
    const QString path = dir.filePath("camera-profile.jpg");
    // Highest quality, so the JPEG's losses stay small next to the change the profile makes.
    QVERIFY(asymmetricPicture(64, 48).save(path, "jpeg", 100));
    const QByteArray profile = inputClassProfile();
    QVERIFY(embedIccProfile(path, profile));
    // Qt's own decoding, with no profile applied, is both the input to the reference conversion
    // and the "not converted" baseline.
    const QImage decoded = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!decoded.colorSpace().isValid()); // Qt refused the profile

    const QImage read = readPicture(path).image;
    // The reference made by converting Qt's decoding through the same profile; the reading must
    // land within one level of it.
    const QImage expected = convertedRgb(profile, decoded);
    int worst = 0, moved = 0;
    for (int y = 0; y < read.height(); ++y)
        for (int x = 0; x < read.width(); ++x) {
            const QRgb a = read.pixel(x, y), b = expected.pixel(x, y), c = decoded.pixel(x, y);
            worst = qMax(worst,
                         qMax(qAbs(qRed(a) - qRed(b)),
                              qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)))));
            // Red and green moved together by more than 20 levels from the unconverted pixels show
            // that the profile was really applied.
            moved = qMax(moved, qAbs(qRed(a) - qRed(c)) + qAbs(qGreen(a) - qGreen(c)));
        }
    QVERIFY2(worst <= 1, qPrintable(QString::number(worst)));
    QVERIFY(moved > 20); // converted, not passed through
}

// The samples of a CMYK JPEG go through its press profile, not through Qt's own formula.
void tst_IQImageReadThread::cmykJpegWithPressProfile()
{
    const QVector<QByteArray> inks = {
        QByteArray("\xff\x00\x00\x00", 4), QByteArray("\x00\xff\x00\x00", 4),
        QByteArray("\x00\x00\xff\x00", 4), QByteArray("\x00\x00\x00\x80", 4),
        QByteArray("\x40\xa0\x20\x10", 4),
    };
    const QString path = dir.filePath("press.jpg");
    QVERIFY(writeCmykJpeg(path, inks));
    const QByteArray profile = swappedCmykProfile();
    QVERIFY(!profile.isEmpty());
    QVERIFY(embedIccProfile(path, profile));

    const PictureReadResult result = readPicture(path);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    // Each ink fills a 16 x 16 block side by side, so five inks make an 80 x 16 picture.
    QCOMPARE(result.image.size(), QSize(16 * inks.size(), 16));
    for (int i = 0; i < inks.size(); ++i) {
        // The centre of each block, away from the edges where JPEG blocks blend neighbouring inks.
        const QRgb read = result.image.pixel(16 * i + 8, 8);
        const QRgb expected = convertedCmyk(profile,
                                            reinterpret_cast<const uchar *>(inks[i].constData()));
        const int off = qMax(qAbs(qRed(read) - qRed(expected)),
                             qMax(qAbs(qGreen(read) - qGreen(expected)),
                                  qAbs(qBlue(read) - qBlue(expected))));
        QVERIFY2(off <= 3, qPrintable(QStringLiteral("ink %1: %2 levels off").arg(i).arg(off)));
    }
}

void tst_IQImageReadThread::firstPictureIsTheFullOneSmaller_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("least"); // the picture fitted into the box

    const QImage photo = asymmetricPicture(1000, 700);
    const auto shaped = [&](const char *name, const JpegShape &shape, int orientation) {
        const QString path = dir.filePath(QStringLiteral("first-%1.jpg").arg(name));
        if (!writeRgbJpeg(path, photo, shape)
            || (orientation != 1 && !setExifOrientation(path, orientation)))
            return QString();
        return path;
    };
    // Decoded at 1/4 (250 x 175), at least the 200 x 140 that fits.
    QTest::newRow("4:2:0, at a quarter")
        << shaped("plain", JpegShape(), 1) << QSize(200, 150) << QSize(200, 140);
    QTest::newRow("at an eighth") << shaped("plain", JpegShape(), 1) << QSize(100, 100)
                                  << QSize(100, 70);
    JpegShape progressive;
    progressive.progressive = true;
    // At a quarter, 250 x 175 is smaller than 300 x 210, so at least the half scale, 500 x 350, is
    // needed; that is within the bound of 2 × 300 + 8 = 608.
    QTest::newRow("progressive") << shaped("progressive", progressive, 1) << QSize(300, 300)
                                 << QSize(300, 210);
    for (int orientation : { 3, 6, 8 })
        QTest::addRow("orientation %d", orientation)
            << shaped(qPrintable(QStringLiteral("o%1").arg(orientation)), JpegShape(), orientation)
            << QSize(200, 200) << (orientation == 3 ? QSize(200, 140) : QSize(140, 200));
    // Not for the direct decoding: through Qt's reader, converted.
    JpegShape wide;
    wide.profile = QColorSpace(QColorSpace::DisplayP3).iccProfile();
    QTest::newRow("Display P3") << shaped("p3", wide, 1) << QSize(200, 150) << QSize(200, 140);
}

// Upright and in sRGB as the full picture is, fitted into the box at least, and no larger than
// the decoder's next scale up would make it: the full picture shrunk, up to the decoder's own
// smaller scales.
void tst_IQImageReadThread::firstPictureIsTheFullOneSmaller()
{
    QFETCH(QString, path);
    QFETCH(QSize, box);
    QFETCH(QSize, least);
    QVERIFY(!path.isEmpty());
    // Read into the box and compared with the full reading of the same file.
    const FirstPicture first = readFirstPicture(path, box);
    const QImage full = readPicture(path).image;
    QVERIFY(!first.picture.isNull());
    // fullSize must be the size of the full reading, after turning, not the size of the smaller
    // picture.
    QCOMPARE(first.fullSize, full.size());
    const QSize size = first.picture.size();
    // At least the fitted size, and under twice it plus 8: for the 200 x 140 fit, widths 200 to
    // 407 pass.
    QVERIFY2(size.width() >= least.width() && size.height() >= least.height()
                 && size.width() < 2 * least.width() + 8,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    // Reference: the full picture scaled smoothly to the first picture's own size, so the two
    // compare pixel for pixel.
    const QImage shrunk = full.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage picture = first.picture.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    // A 2-pixel border is skipped, where the two kinds of scaling differ most, and only every 7th
    // pixel each way is compared.
    for (int y = 2; y < size.height() - 2; y += 7)
        for (int x = 2; x < size.width() - 2; x += 7) {
            const QRgb a = picture.pixel(x, y), b = shrunk.pixel(x, y);
            worst = std::max({ worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                               std::abs(qBlue(a) - qBlue(b)) });
        }
    QVERIFY2(worst <= 12, qPrintable(QStringLiteral("off by %1").arg(worst)));
}

void tst_IQImageReadThread::threadDeliversOnce_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("null");
    QTest::newRow("picture") << testData("testorig.jpg") << false;
    QTest::newRow("missing file") << dir.filePath("nothing-here.jpg") << true;
    QTest::newRow("bomb") << testData("bomb-64250x64250.jpg") << true;
}

void tst_IQImageReadThread::threadDeliversOnce()
{
    QFETCH(QString, path);
    QFETCH(bool, null);
    // On the heap: deleteLater, connected to finished, frees it once the event loop runs.
    IQImageReadThread *thread = new IQImageReadThread(path);
    // Connected as the editing frame connects them: queued to this thread.
    QVector<QImage> delivered;
    bool finished = false;
    connect(thread, &IQImageReadThread::readFinished, this,
            [&delivered](const QImage &image) { delivered.append(image); });
    connect(thread, &QThread::finished, this, [&finished] { finished = true; });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
    // Spins the event loop for up to 10 seconds until finished has been received.
    QTRY_VERIFY_WITH_TIMEOUT(finished, 10000);
    // Delivers any readFinished still posted to this object before the count is taken.
    QCoreApplication::processEvents();
    // Exactly one delivery, for a failure too: a missing file or a bomb gives one null image, not
    // none.
    QCOMPARE(delivered.size(), 1);
    const QImage image = delivered.at(0);
    QCOMPARE(image.isNull(), null);
    if (!null)
        QCOMPARE(image.size(), QSize(227, 149));
}

void tst_IQImageReadThread::acceptance_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("JPEG, upper-case suffix") << dir.filePath("UPPER.JPG") << true;
    // Written by widthsStayAsRead, which runs earlier.
    QTest::newRow("PNG") << dir.filePath("w4000.png") << true;
    // Accepted by its suffix alone, though its bytes are filler.
    QTest::newRow("CR3 unknown to the type database") << dir.filePath("Unknown.CR3") << true;
    QTest::newRow("text named .nef, by its suffix") << dir.filePath("plain-text.nef") << true;
    QTest::newRow("plain text") << dir.filePath("plain.txt") << false;
}

void tst_IQImageReadThread::acceptance()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(isSupportedImageFile(path), accepted);
}

namespace {

// Shared by the handler and countOf. It is only ever added to, so later counts include earlier
// messages.
QVector<QPair<QtMsgType, QString>> recordedMessages;

void recordMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    recordedMessages.append({ type, message });
}

int countOf(QtMsgType type)
{
    // Counts the recorded messages of one type, in any category.
    return int(std::count_if(recordedMessages.begin(), recordedMessages.end(),
                             [type](const auto &message) { return message.first == type; }));
}

} // namespace

// What libjpeg says about a cut JPEG reaches the application's log only as debug messages of
// the libraries' category; a warning given outside a reading stays a warning.
void tst_IQImageReadThread::readingWarningsGoToTheDebugLog()
{
    // Every later message in the process goes to recordMessage, until the handler is cleared at
    // the end.
    qInstallMessageHandler(recordMessage);
    keepReadingWarningsInTheDebugLog();
    const QString cut = dir.filePath("cut.jpg");
    // A JPEG cut inside its scan: it still reads, and libjpeg has something to say about it.
    QVERIFY(writeFile(cut, fileBytes(testData("testorig.jpg")).left(3000)));

    QVERIFY(!readPicture(cut).image.isNull());
    // With the libraries' debug category off, libjpeg's words must not show at all, not even as
    // warnings.
    QCOMPARE(recordedMessages.size(), 0);

    // Turns on the debug output of that category only; the rules are cleared right after the read.
    QLoggingCategory::setFilterRules(QStringLiteral("tintreel.libraries.debug=true"));
    QVERIFY(!readPicture(cut).image.isNull());
    QLoggingCategory::setFilterRules(QString());
    // The same read now gives debug lines, and still no warnings.
    QVERIFY(countOf(QtDebugMsg) > 0);
    QCOMPARE(countOf(QtWarningMsg), 0);

    // A warning given outside any reading stays a warning, so the rerouting must not catch every
    // warning in the process.
    qWarning("not about a picture");
    QCOMPARE(countOf(QtWarningMsg), 1);
    // A null handler restores Qt's default one.
    qInstallMessageHandler(nullptr);
}

// Creates the application object and runs the slots in the order they are declared.
QTEST_MAIN(tst_IQImageReadThread)
#include "tst_iqimagereadthread.moc"
