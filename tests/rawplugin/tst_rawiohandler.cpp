/*
 * Exercises RawIOHandler, the Qt image handler for camera RAW files, on sample files and on
 * synthetic DNGs that initTestCase writes into a temporary directory before any other test runs.
 * Reads go through readThroughHandler, which captures the debug message naming the branch taken
 * (embedded preview or full development) and the failure text the handler leaves as a property on
 * the device. The tests cover the choice of branch by scaled size, turning pictures upright,
 * option support, and refusal of damaged, oversized or unreadable input and of unusable devices.
 * They also cover parallel reads, cancellation at each stage, and a helper process that dies on a
 * file. DecodingInThisProcess moves LibRaw into the test's own process for the tests that watch
 * its progress reports.
 */
#include "camerarawformats.h"
#include "imagebudget.h"
#include "progressgate.h"
#include "rawcancellationlink.h"
#include "rawiohandler.h"
#include "rawtestfiles.h"
#include "readcancellation.h"
#include "syntheticdng.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTransform>
#include <QtPlugin>
#include <QtTest>

#include <algorithm>
#include <future>
#include <utility>
#include <vector>

#include <libraw/libraw_const.h>

// Links the RAW plug-in in statically, so QImageReader finds the "raw" format without a plug-in
// directory.
Q_IMPORT_PLUGIN(QRawPlugin)
Q_DECLARE_METATYPE(QImageIOHandler::ImageOption)

namespace {

// The one debug message the handler logs for each branch; tests compare a read's messages with
// exactly one of these.
const QString USING_PREVIEW = QStringLiteral("Using thumbnail");
const QString DEVELOPING = QStringLiteral("Decoding raw data");

// The debug messages of the reads made while an object lives; other messages go on to the
// test log. Single-threaded use only.
class DebugMessages
{
public:
    // Clears what an earlier object gathered before installing, so each object sees only its own
    // messages; use one object at a time, since all share the same static list and saved handler.
    DebugMessages()
    {
        collected().clear();
        previous() = qInstallMessageHandler(&DebugMessages::handle);
    }
    // Puts back the handler found at construction.
    ~DebugMessages() { qInstallMessageHandler(previous()); }

    QStringList messages() const { return collected(); }

private:
    static QStringList &collected()
    {
        // Function-local statics, so the message handler, a plain function, reaches the same list
        // and saved handler as the object does.
        static QStringList list;
        return list;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtDebugMsg)
            collected().append(text);
        else if (previous())
            previous()(type, context, text);
    }
};

// LibRaw's progress reports reach a test only when LibRaw runs in the test's own process.
class DecodingInThisProcess
{
public:
    // The road is process-wide, so reads on other threads also decode in this process while the
    // object lives; the destructor sets the helper road, not whatever road was set before.
    DecodingInThisProcess() { RawIOHandler::setDecodingRoad(RawDecodingRoad::ThisProcess); }
    ~DecodingInThisProcess() { RawIOHandler::setDecodingRoad(RawDecodingRoad::HelperProcess); }
    // Not copyable, so one object restores the road exactly once.
    DecodingInThisProcess(const DecodingInThisProcess &) = delete;
    DecodingInThisProcess &operator=(const DecodingInThisProcess &) = delete;
};

// Outcome of one read; the defaults describe a failed read with no image, no messages and no
// reason.
struct HandlerRead
{
    bool succeeded = false;
    QImage image;
    QStringList messages;
    QString failure; // as the handler leaves it on the device
};

// Builds a fresh handler for each read, so nothing carries over between reads; an invalid
// scaledSize leaves the option unset, which asks for the full picture.
HandlerRead readThroughHandler(QIODevice *device, const QSize &scaledSize = QSize())
{
    RawIOHandler handler;
    handler.setDevice(device);
    if (scaledSize.isValid())
        handler.setOption(QImageIOHandler::ScaledSize, scaledSize);
    HandlerRead result;
    // Created after the options are set, so only the messages of the read itself are collected.
    const DebugMessages log;
    result.succeeded = handler.read(&result.image);
    result.messages = log.messages();
    // The handler gives the reason for a failed read through a property on the device, not through
    // its return value.
    result.failure = device->property(RAW_FAILURE_PROPERTY).toString();
    return result;
}

HandlerRead readFile(const QString &path, const QSize &scaledSize = QSize())
{
    QFile file(path);
    // A file that cannot be opened yields a default HandlerRead: a failed read that carries no
    // reason.
    if (!file.open(QIODevice::ReadOnly))
        return HandlerRead();
    return readThroughHandler(&file, scaledSize);
}

HandlerRead readBytes(const QByteArray &bytes, const QSize &scaledSize = QSize())
{
    // An in-memory device, which the handler reads like a file because a QBuffer is open and can
    // seek.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readThroughHandler(&buffer, scaledSize);
}

// Asks a fresh handler for the Size option without reading; (-1, -1) means the handler refuses the
// device.
QSize announcedSize(QIODevice *device)
{
    RawIOHandler handler;
    handler.setDevice(device);
    return handler.option(QImageIOHandler::Size).toSize();
}

// True as soon as any pixel differs from the top-left one; a picture of one flat colour has every
// pixel visited and gives false. The image must not be null.
bool hasDetail(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// Each colour channel must lie within 24 of the expected value; alpha is ignored.
bool closeTo(QRgb pixel, const QColor &expected)
{
    const int tolerance = 24; // JPEG compression of flat quarters
    return qAbs(qRed(pixel) - expected.red()) <= tolerance
        && qAbs(qGreen(pixel) - expected.green()) <= tolerance
        && qAbs(qBlue(pixel) - expected.blue()) <= tolerance;
}

QString describe(QRgb pixel)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

QByteArray withoutSegments(QByteArray jpeg, const QByteArray &marker)
{
    // Searches again from the start after each removal, since the later bytes have moved up, and
    // stops when the marker is absent or at offset 0. The two bytes after the marker give the
    // segment's length big-endian, counting themselves: a length of 67 removes 69 bytes, marker
    // included.
    for (int at = jpeg.indexOf(marker); at > 0; at = jpeg.indexOf(marker)) {
        const int length = (uchar(jpeg.at(at + 2)) << 8) | uchar(jpeg.at(at + 3));
        jpeg.remove(at, length + 2);
    }
    return jpeg;
}

// The frame header of a baseline JPEG announces the picture's size.
QByteArray withAnnouncedSize(QByteArray jpeg, const QSize &size)
{
    // FF C0 marks a baseline frame; without one an empty array comes back. After the marker come
    // two length bytes and one precision byte, then height and width, each big-endian: 15000 is
    // 0x3A98, written as 0x3A then 0x98.
    const int frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    if (frame < 0)
        return QByteArray();
    jpeg[frame + 5] = char(size.height() >> 8);
    jpeg[frame + 6] = char(size.height() & 0xff);
    jpeg[frame + 7] = char(size.width() >> 8);
    jpeg[frame + 8] = char(size.width() & 0xff);
    return jpeg;
}

// A file that starts as a complete DNG and is padded with a hole to the given size: LibRaw
// would open it if the plug-in let it through.
bool writePaddedDng(const QString &path, qint64 size)
{
    // QFile::resize extends the file with zero bytes past the DNG, so the file still starts with a
    // whole DNG that LibRaw can parse.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(SyntheticDng().build()) < 0)
        return false;
    return file.resize(size);
}

// Counts what a reader takes from the file.
class CountingFile : public QFile
{
public:
    using QFile::QFile;
    // Grows only by the bytes QFile actually delivered; a failed read returns -1 and adds nothing.
    qint64 bytesRead = 0;

protected:
    // Every read through the QIODevice reaches readData, so this counts what left the file, which
    // may be more than a caller asked for.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 read = QFile::readData(data, maxSize);
        bytesRead += qMax<qint64>(read, 0);
        return read;
    }
};

// The same content through a device that cannot seek.
class SequentialBuffer : public QBuffer
{
public:
    // Claims to be sequential while keeping the seekable QBuffer underneath, so only this flag can
    // make the handler refuse it.
    bool isSequential() const override { return true; }
};

} // namespace

class tst_RawIOHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void readChoosesPreviewOrDevelopment_data();
    void readChoosesPreviewOrDevelopment();
    void previewIsTurnedUpright_data();
    void previewIsTurnedUpright();
    void uprightShotReportsAndDeliversUprightPictures();
    void oneHandlerReadsPreviewThenFullPicture();
    void optionsSupported_data();
    void optionsSupported();
    void optionValues();
    void badInputFails_data();
    void badInputFails();
    void fileOverSizeCapIsRefusedUnread();
    void unusableDevicesAreRefused_data();
    void unusableDevicesAreRefused();
    void probingLeavesTheDeviceWhereItWas_data();
    void probingLeavesTheDeviceWhereItWas();
    void parallelDecodesAgreeWithSerial();
    void imageReaderReadsAsTheApplication_data();
    void imageReaderReadsAsTheApplication();
    void allocationFailureEndsInFailedRead();
    void readUnderCancelledReadDoesNoWork_data();
    void readUnderCancelledReadDoesNoWork();
    void cancelWhileLibRawWorksStopsIt_data();
    void cancelWhileLibRawWorksStopsIt();
    void smallReadsDevelopAtHalfSize_data();
    void smallReadsDevelopAtHalfSize();
    void helperDeathCostsThatFileAlone_data();
    void helperDeathCostsThatFileAlone();
    void cancelWhileHelperWorksEndsTheRead();

private:
    // Holds the synthetic files for the whole run and is removed with the test object.
    QTemporaryDir dir;
    QString synthetic(const char *name) const { return dir.filePath(QLatin1String(name)); }
};

void tst_RawIOHandler::initTestCase()
{
    QVERIFY(dir.isValid());
    // plain has no preview; the two preview files share one picture of four coloured quarters, one
    // stored as JPEG and one as uncompressed RGB.
    const SyntheticDng plain;
    SyntheticDng withJpegPreview;
    withJpegPreview.preview = quarteredPicture(QSize(48, 32));
    SyntheticDng withRgbPreview = withJpegPreview;
    withRgbPreview.previewAsJpeg = false;
    QVERIFY(writeFile(synthetic("plain.dng"), plain.build()));
    // The phone's lossy DNG with the count of its opcode list (at byte 12638, 3 opcodes) raised
    // to 1.7 billion: LibRaw would read them all past the end before failing (found by fuzzing).
    QByteArray manyOpcodes = fileBytes(testData("lg-g4-600x338.dng"));
    // Guards the patch: if the sample no longer holds the count 3 at that offset, the test stops
    // here instead of overwriting other bytes.
    QCOMPARE(manyOpcodes.mid(12638, 4), QByteArray("\0\0\0\3", 4));
    manyOpcodes.replace(12638, 4, QByteArray("\x65\x41\x2d\x6a", 4));
    QVERIFY(writeFile(synthetic("opcode-count-1.7-billion.dng"), manyOpcodes));
    QVERIFY(writeFile(synthetic("jpeg-preview.dng"), withJpegPreview.build()));
    QVERIFY(writeFile(synthetic("rgb-preview.dng"), withRgbPreview.build()));

    // The same bytes as plain.dng, cut in two places: at the start of the raw data, leaving header
    // and metadata, and halfway from there to the end. For example, raw data at 1000 in a
    // 7000-byte file gives a cut at 4000.
    const QByteArray whole = plain.build();
    const qint64 rawAt = plain.rawDataOffset();
    QVERIFY(writeFile(synthetic("header-only.dng"), whole.left(rawAt)));
    QVERIFY(writeFile(synthetic("cut-in-raw-data.dng"), whole.left((rawAt + whole.size()) / 2)));

    // Metadata only, without raw data, so a file announcing billions of pixels stays small on
    // disk.
    const auto writeAnnouncing = [this](const char *name, const QSize &sensor, const QRect &area) {
        SyntheticDng dng;
        dng.width = sensor.width();
        dng.height = sensor.height();
        dng.activeArea = area;
        dng.withRawData = false;
        return writeFile(synthetic(name), dng.build());
    };
    // 60000 x 60000 is 3600 megapixels and 20000 x 20000 is 400, both far over the budget.
    QVERIFY(writeAnnouncing("60000x60000.dng", QSize(60000, 60000), QRect()));
    QVERIFY(writeAnnouncing("20000x20000.dng", QSize(20000, 20000), QRect()));
    // 196 MP in use, within the budget, on a 210 MP sensor that LibRaw would still allocate.
    QVERIFY(writeAnnouncing("sensor-over-budget.dng", QSize(15000, 14000),
                            QRect(500, 0, 14000, 14000)));
    // 14142 x 14142 is just under 200 million pixels; the rows expect it to open, while the 210 MP
    // sensor above is refused.
    QVERIFY(writeAnnouncing("at-budget.dng", QSize(14142, 14142), QRect()));

    SyntheticDng brokenPreview = withJpegPreview;
    // FF DB is the JPEG quantisation-table marker; every such segment is removed from the preview.
    brokenPreview.previewBytes = withoutSegments(jpegBytes(withJpegPreview.preview),
                                                 QByteArray("\xff\xdb", 2));
    QVERIFY(writeFile(synthetic("preview-without-tables.dng"), brokenPreview.build()));
    brokenPreview.previewBytes = withAnnouncedSize(jpegBytes(withJpegPreview.preview),
                                                   QSize(15000, 15000));
    QVERIFY(writeFile(synthetic("preview-announcing-15000x15000.dng"), brokenPreview.build()));
    // 600 bytes of one repeated value, with no JPEG structure at all.
    brokenPreview.previewBytes = QByteArray(600, '\x5a');
    QVERIFY(writeFile(synthetic("preview-not-jpeg.dng"), brokenPreview.build()));

    QVERIFY(writeFile(synthetic("empty.cr2"), QByteArray()));
    QVERIFY(writeFile(synthetic("text.nef"), "Not a picture, only a few words of plain text.\n"));
    // A real JPEG under a RAW suffix, so the handler must judge by content and not by the name.
    QVERIFY(QFile::copy(testData("testorig.jpg"), synthetic("jpeg.cr2")));
    QVERIFY(QFile::copy(testData("panasonic-lx3-shell.rw2"), synthetic("shell.bin")));
    // One byte over RAW_FILE_BYTES_CAP, with a complete DNG still at the front.
    QVERIFY(writePaddedDng(synthetic("over-size-cap.dng"), RAW_FILE_BYTES_CAP + 1));
}

void tst_RawIOHandler::readChoosesPreviewOrDevelopment_data()
{
    // The branch depends on how the scaled size compares with the embedded preview: the same DNG
    // develops when asked for 300 x 169 but uses its preview at 128 x 72.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("scaledSize");
    QTest::addColumn<QString>("branch");
    QTest::addColumn<QSize>("expectedSize");

    const QString dng = testData("lg-g4-600x338.dng");
    const QString cr2 = material("raw/rawtran_canon-eos30d_IMG_5952.CR2");
    QTest::newRow("DNG, full size") << dng << QSize() << DEVELOPING << QSize(600, 338);
    QTest::newRow("DNG, at least the preview")
        << dng << QSize(300, 169) << DEVELOPING << QSize(300, 169);
    QTest::newRow("DNG, below the preview")
        << dng << QSize(128, 72) << USING_PREVIEW << QSize(128, 72);
    QTest::newRow("CR2, full size") << cr2 << QSize() << DEVELOPING << QSize(3522, 2348);
    QTest::newRow("CR2, 120x80") << cr2 << QSize(120, 80) << USING_PREVIEW << QSize(120, 80);
    QTest::newRow("NEF cut short, 120x80") << material("raw/imagemeta_truncated_nikon-d7100.nef")
                                           << QSize(120, 80) << USING_PREVIEW << QSize(120, 80);
    QTest::newRow("CR2 cut at 1 MiB, 120x80") << material("derived/IMG_5952_truncated_1MiB.CR2")
                                              << QSize(120, 80) << USING_PREVIEW << QSize(120, 80);
    QTest::newRow("synthetic DNG, full size")
        << synthetic("plain.dng") << QSize() << DEVELOPING << QSize(96, 64);
    // plain.dng has no preview, so even a small size is developed.
    QTest::newRow("synthetic DNG without preview, small")
        << synthetic("plain.dng") << QSize(24, 16) << DEVELOPING << QSize(24, 16);
    QTest::newRow("synthetic DNG, JPEG preview")
        << synthetic("jpeg-preview.dng") << QSize(24, 16) << USING_PREVIEW << QSize(24, 16);
    QTest::newRow("synthetic DNG, RGB preview")
        << synthetic("rgb-preview.dng") << QSize(24, 16) << USING_PREVIEW << QSize(24, 16);
}

void tst_RawIOHandler::readChoosesPreviewOrDevelopment()
{
    QFETCH(QString, path);
    QFETCH(QSize, scaledSize);
    QFETCH(QString, branch);
    QFETCH(QSize, expectedSize);
    SKIP_UNLESS_PRESENT(path);

    const HandlerRead read = readFile(path, scaledSize);
    QVERIFY2(read.succeeded, qPrintable(read.failure));
    // Exactly one message: the read took one branch and logged nothing else.
    QCOMPARE(read.messages, QStringList { branch });
    QCOMPARE(read.image.size(), expectedSize);
    QCOMPARE(read.image.format(), QImage::Format_RGB32);
    QVERIFY2(hasDetail(read.image), "the picture is one flat colour");
    // Only the full-size rows expect the native size, so only they can be checked against what the
    // handler announces before reading.
    if (!scaledSize.isValid()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(announcedSize(&file), expectedSize);
    }
}

// Quarters red, green, blue, white from the top left: every turn and mirror moves them.
void tst_RawIOHandler::previewIsTurnedUpright_data()
{
    // Orientation codes follow TIFF/EXIF: 1 is upright, 3 a half turn, 6 and 8 a quarter turn each
    // way. For 6 the picture turns clockwise, so blue at the bottom left moves to the top left and
    // red to the top right. Quarter turns swap width and height, so the announced size becomes 64
    // x 96.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("asJpeg");
    QTest::addColumn<QSize>("announced");
    QTest::addColumn<QSize>("scaledSize");
    QTest::addColumn<QList<QColor>>("quarters"); // top left, top right, bottom left, bottom right

    const QColor red = Qt::red, green = Qt::green, blue = Qt::blue, white = Qt::white;
    const QSize landscape(96, 64), portrait(64, 96);
    for (const bool asJpeg : { true, false }) {
        const char *kind = asJpeg ? "JPEG" : "RGB";
        QTest::addRow("%s, upright", kind) << 1 << asJpeg << landscape << QSize(24, 16)
                                           << QList<QColor> { red, green, blue, white };
        QTest::addRow("%s, upside down", kind) << 3 << asJpeg << landscape << QSize(24, 16)
                                               << QList<QColor> { white, blue, green, red };
        QTest::addRow("%s, turned right", kind) << 6 << asJpeg << portrait << QSize(16, 24)
                                                << QList<QColor> { blue, red, white, green };
        QTest::addRow("%s, turned left", kind) << 8 << asJpeg << portrait << QSize(16, 24)
                                               << QList<QColor> { green, white, red, blue };
    }
}

void tst_RawIOHandler::previewIsTurnedUpright()
{
    QFETCH(int, orientation);
    QFETCH(bool, asJpeg);
    QFETCH(QSize, announced);
    QFETCH(QSize, scaledSize);
    QFETCH(QList<QColor>, quarters);

    SyntheticDng dng;
    dng.orientation = orientation;
    dng.preview = quarteredPicture(QSize(48, 32));
    dng.previewAsJpeg = asJpeg;
    QBuffer buffer;
    buffer.setData(dng.build());
    // Opened once to ask for the announced size; readBytes then reads the same bytes through a
    // fresh buffer.
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(announcedSize(&buffer), announced);

    const HandlerRead read = readBytes(buffer.data(), scaledSize);
    QVERIFY(read.succeeded);
    QCOMPARE(read.messages, QStringList { USING_PREVIEW });
    QCOMPARE(read.image.size(), scaledSize);
    const int w = scaledSize.width(), h = scaledSize.height();
    // The middle of each quarter, away from edges that JPEG blurs: for 24 x 16 these are (6, 4),
    // (18, 4), (6, 12) and (18, 12).
    const QPoint centres[] = {
        { w / 4, h / 4 }, { 3 * w / 4, h / 4 }, { w / 4, 3 * h / 4 }, { 3 * w / 4, 3 * h / 4 }
    };
    for (int i = 0; i < 4; ++i) {
        const QRgb pixel = read.image.pixel(centres[i]);
        QVERIFY2(closeTo(pixel, quarters.at(i)),
                 qPrintable(QStringLiteral("quarter %1 is %2, expected %3")
                                .arg(i)
                                .arg(describe(pixel), describe(quarters.at(i).rgb()))));
    }
}

// A camera held upright (flip 6): LibRaw turns the developed picture, the handler the preview;
// neither may be turned twice.
void tst_RawIOHandler::uprightShotReportsAndDeliversUprightPictures()
{
    const QString level = testData("lg-g4-600x338.dng");
    const QString upright = testData("lg-g4-600x338-orientation6.dng");
    QFile file(upright);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A quarter turn swaps the announced size to 338 x 600.
    QCOMPARE(announcedSize(&file), QSize(338, 600));

    const QTransform quarterTurn = QTransform().rotate(90);
    const HandlerRead levelPreview = readFile(level, QSize(128, 72));
    const HandlerRead uprightPreview = readFile(upright, QSize(72, 128));
    QVERIFY(levelPreview.succeeded && uprightPreview.succeeded);
    QCOMPARE(uprightPreview.messages, QStringList { USING_PREVIEW });
    // Exact equality with the level picture turned a quarter: a picture turned twice or not at all
    // would differ in size or in content.
    QCOMPARE(uprightPreview.image, levelPreview.image.transformed(quarterTurn));

    const HandlerRead levelFull = readFile(level);
    const HandlerRead uprightFull = readFile(upright);
    QVERIFY(levelFull.succeeded && uprightFull.succeeded);
    QCOMPARE(uprightFull.messages, QStringList { DEVELOPING });
    QCOMPARE(uprightFull.image, levelFull.image.transformed(quarterTurn));
}

void tst_RawIOHandler::oneHandlerReadsPreviewThenFullPicture()
{
    QFile file(synthetic("jpeg-preview.dng"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    RawIOHandler handler;
    handler.setDevice(&file);
    QImage preview, full;
    handler.setOption(QImageIOHandler::ScaledSize, QSize(24, 16));
    QVERIFY(handler.read(&preview));
    // An invalid size set after the preview read asks for the full picture, which must equal a
    // fresh handler's result, so the first read leaves nothing behind.
    handler.setOption(QImageIOHandler::ScaledSize, QSize());
    QVERIFY(handler.read(&full));
    QCOMPARE(preview.size(), QSize(24, 16));
    QCOMPARE(full, readFile(synthetic("jpeg-preview.dng")).image);
}

void tst_RawIOHandler::optionsSupported_data()
{
    QTest::addColumn<QImageIOHandler::ImageOption>("option");
    QTest::addColumn<bool>("supported");
    QTest::newRow("Size") << QImageIOHandler::Size << true;
    QTest::newRow("ScaledSize") << QImageIOHandler::ScaledSize << true;
    QTest::newRow("ImageFormat") << QImageIOHandler::ImageFormat << true;
    QTest::newRow("Quality") << QImageIOHandler::Quality << false;
    QTest::newRow("ClipRect") << QImageIOHandler::ClipRect << false;
    // The handler turns pictures itself; a reader that also applied a transformation would
    // turn them twice.
    QTest::newRow("ImageTransformation") << QImageIOHandler::ImageTransformation << false;
    QTest::newRow("Animation") << QImageIOHandler::Animation << false;
}

void tst_RawIOHandler::optionsSupported()
{
    QFETCH(QImageIOHandler::ImageOption, option);
    QFETCH(bool, supported);
    QCOMPARE(RawIOHandler().supportsOption(option), supported);
}

void tst_RawIOHandler::optionValues()
{
    // A JPEG, not a RAW file: the handler announces no size, yet still names RGB32 as its format
    // and keeps a scaled size it is given.
    QFile file(testData("testorig.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    RawIOHandler handler;
    handler.setDevice(&file);
    QCOMPARE(handler.option(QImageIOHandler::ImageFormat).toInt(), int(QImage::Format_RGB32));
    QCOMPARE(handler.option(QImageIOHandler::Size).toSize(), QSize(-1, -1));
    QCOMPARE(handler.option(QImageIOHandler::ScaledSize).toSize(), QSize(-1, -1));
    handler.setOption(QImageIOHandler::ScaledSize, QSize(120, 80));
    QCOMPARE(handler.option(QImageIOHandler::ScaledSize).toSize(), QSize(120, 80));
    // Quality is not supported, so setting it is ignored and its value stays invalid.
    handler.setOption(QImageIOHandler::Quality, 50);
    QVERIFY(!handler.option(QImageIOHandler::Quality).isValid());
}

void tst_RawIOHandler::badInputFails_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("scaledSize");
    // Whether canRead accepts the file and Size comes back valid; the read itself must fail either
    // way.
    QTest::addColumn<bool>("opens");
    // Part of the reason the handler leaves on the device, where a guard of its own refuses the
    // file before LibRaw spends time or memory on what it announces; empty: LibRaw's words.
    QTest::addColumn<QString>("refusal");

    QTest::newRow("zero-byte .cr2") << synthetic("empty.cr2") << QSize() << false << QString();
    QTest::newRow("text named .nef") << synthetic("text.nef") << QSize() << false << QString();
    QTest::newRow("JPEG named .cr2") << synthetic("jpeg.cr2") << QSize() << false << QString();
    QTest::newRow("CR2 cut at 1 MiB, full read")
        << material("derived/IMG_5952_truncated_1MiB.CR2") << QSize() << true << QString();
    QTest::newRow("NEF cut short, full read")
        << material("raw/imagemeta_truncated_nikon-d7100.nef") << QSize() << true << QString();
    QTest::newRow("DNG header only")
        << synthetic("header-only.dng") << QSize() << true << QString();
    QTest::newRow("RW2 metadata shell, full read")
        << testData("panasonic-lx3-shell.rw2") << QSize() << true
        << "the file ends before its sensor data";
    QTest::newRow("DNG cut in its raw data")
        << synthetic("cut-in-raw-data.dng") << QSize() << true << QString();
    QTest::newRow("DNG announcing 60000x60000")
        << synthetic("60000x60000.dng") << QSize() << false << "megapixels";
    QTest::newRow("DNG announcing 20000x20000")
        << synthetic("20000x20000.dng") << QSize() << false << "megapixels";
    QTest::newRow("lossy DNG announcing 1.7 billion opcodes")
        << synthetic("opcode-count-1.7-billion.dng") << QSize() << false << "opcode list";
    QTest::newRow("DNG sensor over budget, crop within")
        << synthetic("sensor-over-budget.dng") << QSize() << false << "megapixels";
    // Opens: the budget leaves room for the largest sensors; the data is missing.
    QTest::newRow("DNG at the budget, no data")
        << synthetic("at-budget.dng") << QSize() << true << QString();
    QTest::newRow("preview without quantisation tables")
        << synthetic("preview-without-tables.dng") << QSize(24, 16) << true << QString();
    QTest::newRow("preview announcing 15000x15000")
        << synthetic("preview-announcing-15000x15000.dng") << QSize(24, 16) << true << QString();
    QTest::newRow("preview LibRaw cannot take")
        << synthetic("preview-not-jpeg.dng") << QSize(24, 16) << true << QString();
    // A scaled size over the budget fails the read even on a file that opens.
    QTest::newRow("scaled size over the budget")
        << testData("lg-g4-600x338.dng") << QSize(15000, 15000) << true << QString();
    // QSize(0, 0) counts as valid, so the option is set to an empty size and the read must still
    // fail.
    QTest::newRow("scaled size empty")
        << testData("lg-g4-600x338.dng") << QSize(0, 0) << true << QString();
    QTest::newRow("CRW shell, full read")
        << material("raw-broken/exiftool_canon-300d_shell.crw") << QSize() << true << QString();
    QTest::newRow("NEF shell, preview claimed but missing")
        << material("raw-broken/exiftool_nikon-d70_shell.nef") << QSize(80, 53) << true
        << QString();
    QTest::newRow("CR3 LibRaw cannot open")
        << material("raw-broken/exiv2_canon-r6_pruned.CR3") << QSize() << false << QString();
    QTest::newRow("ORF header only")
        << material("raw-broken/filetype_header-only_128B.orf") << QSize() << false << QString();
}

void tst_RawIOHandler::badInputFails()
{
    QFETCH(QString, path);
    QFETCH(QSize, scaledSize);
    QFETCH(bool, opens);
    QFETCH(QString, refusal);
    SKIP_UNLESS_PRESENT(path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    RawIOHandler handler;
    handler.setDevice(&file);
    // Checked before the read: a picture over the budget that got through would take the
    // read into gigabytes.
    QCOMPARE(handler.canRead(), opens);
    // Size is valid exactly when the file opens, so no size is ever announced for a refused file.
    QCOMPARE(handler.option(QImageIOHandler::Size).toSize().isValid(), opens);
    if (scaledSize.isValid())
        handler.setOption(QImageIOHandler::ScaledSize, scaledSize);
    QImage image;
    QVERIFY(!handler.read(&image));
    QVERIFY(image.isNull());
    const QString reason = file.property(RAW_FAILURE_PROPERTY).toString();
    // QString::contains is true for an empty string, so rows with an empty refusal accept any
    // reason.
    QVERIFY2(reason.contains(refusal), qPrintable(reason));
}

// A complete DNG padded past the cap, which LibRaw would open: only the size can refuse it.
void tst_RawIOHandler::fileOverSizeCapIsRefusedUnread()
{
    CountingFile file(synthetic("over-size-cap.dng"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    RawIOHandler handler;
    handler.setDevice(&file);
    QVERIFY(!RawIOHandler::canRead(&file));
    QVERIFY(!handler.canRead());
    QCOMPARE(handler.option(QImageIOHandler::Size).toSize(), QSize(-1, -1));
    QImage image;
    QVERIFY(!handler.read(&image));
    QVERIFY(image.isNull());
    // Not a byte read: the refusal rests on the device's size alone.
    QCOMPARE(file.bytesRead, qint64(0));
}

void tst_RawIOHandler::unusableDevicesAreRefused_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("none") << QString();
    QTest::newRow("sequential") << QStringLiteral("sequential");
    QTest::newRow("not open") << QStringLiteral("closed");
}

// Content that decodes well through a file, so only the device can be the reason.
void tst_RawIOHandler::unusableDevicesAreRefused()
{
    QFETCH(QString, device);
    SequentialBuffer sequential;
    QBuffer closed;
    // Stays null for the "none" row, so the handler is given no device at all.
    QIODevice *io = nullptr;
    const QByteArray dng = SyntheticDng().build();
    if (device == QLatin1String("sequential")) {
        sequential.setData(dng);
        QVERIFY(sequential.open(QIODevice::ReadOnly));
        io = &sequential;
    } else if (device == QLatin1String("closed")) {
        // Given data but never opened.
        closed.setData(dng);
        io = &closed;
    }
    RawIOHandler handler;
    handler.setDevice(io);
    QVERIFY(!RawIOHandler::canRead(io));
    QVERIFY(!handler.canRead());
    QCOMPARE(handler.option(QImageIOHandler::Size).toSize(), QSize(-1, -1));
    QImage image;
    QVERIFY(!handler.read(&image));
    QVERIFY(image.isNull());
}

void tst_RawIOHandler::probingLeavesTheDeviceWhereItWas_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("opens");
    QTest::newRow("DNG") << SyntheticDng().build() << true;
    QTest::newRow("text") << QByteArray(200, 'x') << false;
}

void tst_RawIOHandler::probingLeavesTheDeviceWhereItWas()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, opens);
    QBuffer buffer(&content);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // Starts seven bytes in, so a probe that rewound to zero or stayed at the end would be caught.
    QVERIFY(buffer.seek(7));

    QCOMPARE(RawIOHandler::canRead(&buffer), opens);
    QCOMPARE(buffer.pos(), qint64(7));
    RawIOHandler handler;
    handler.setDevice(&buffer);
    QCOMPARE(handler.canRead(), opens);
    QCOMPARE(buffer.pos(), qint64(7));
    // format() names "raw" only for content the handler accepts.
    QCOMPARE(handler.format(), opens ? QByteArray("raw") : QByteArray());
}

// One picture reader and up to ten thumbnail readers decode at once in the application.
void tst_RawIOHandler::parallelDecodesAgreeWithSerial()
{
    const QString developed = testData("lg-g4-600x338.dng");
    const QString previewed = synthetic("jpeg-preview.dng");
    const QSize previewSize(24, 16);
    const QImage serialFull = readFile(developed).image;
    const QImage serialPreview = readFile(previewed, previewSize).image;
    QVERIFY(!serialFull.isNull() && !serialPreview.isNull());

    // QImageReader finds the handler through the imported plug-in by the file's suffix.
    const auto readOnThread = [](const QString &path, const QSize &scaled) {
        QImageReader reader(path);
        if (scaled.isValid())
            reader.setScaledSize(scaled);
        return reader.read();
    };
    // Every thread waits on the shared future until all eleven are started, so the reads overlap
    // as much as possible.
    std::promise<void> go;
    const std::shared_future<void> started = go.get_future().share();
    std::vector<std::future<QImage>> reads;
    for (int i = 0; i < 11; ++i) {
        // i = 0, 3, 6 and 9 develop the full picture; the other seven read the preview.
        const bool full = i % 3 == 0;
        reads.push_back(std::async(std::launch::async, [=] {
            started.wait();
            return readOnThread(full ? developed : previewed, full ? QSize() : previewSize);
        }));
    }
    go.set_value();
    for (size_t i = 0; i < reads.size(); ++i) {
        const QImage image = reads[i].get();
        // Each result is compared, in order of start, with the serial read of the same kind.
        QCOMPARE(image, i % 3 == 0 ? serialFull : serialPreview);
    }
}

void tst_RawIOHandler::imageReaderReadsAsTheApplication_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("scaledSize");
    QTest::addColumn<QByteArray>("handler"); // the format the reader reports, when it says one
    QTest::addColumn<QSize>("expectedSize"); // invalid: no picture

    const QString tiff = material("tiff/sharp_fuji-xt2_adobe-rgb_317x211.tiff");
    QTest::newRow("DNG by suffix") << testData("lg-g4-600x338.dng") << QByteArray() << QSize()
                                   << QByteArray("raw") << QSize(600, 338);
    QTest::newRow("upright DNG, turned once")
        << testData("lg-g4-600x338-orientation6.dng") << QByteArray() << QSize()
        << QByteArray("raw") << QSize(338, 600);
    QTest::newRow("upright DNG preview, turned once")
        << testData("lg-g4-600x338-orientation6.dng") << QByteArray() << QSize(72, 128)
        << QByteArray("raw") << QSize(72, 128);
    // Not TIFF inside, so only the RAW plug-in recognises the content.
    QTest::newRow("RW2 under an unknown suffix, by content")
        << synthetic("shell.bin") << QByteArray() << QSize(4, 4) << QByteArray("raw")
        << QSize(4, 4);
    // When the RAW plug-in turns the file down, Qt goes on to the other readers by content.
    QTest::newRow("JPEG named .cr2, read as JPEG")
        << synthetic("jpeg.cr2") << QByteArray() << QSize() << QByteArray() << QSize(227, 149);
    QTest::newRow("plain TIFF stays with Qt's reader")
        << tiff << QByteArray() << QSize() << QByteArray("tiff") << QSize(317, 211);
    QTest::newRow("plain TIFF read as \"tif\"")
        << tiff << QByteArray("tif") << QSize() << QByteArray("tif") << QSize(317, 211);
    QTest::newRow("zero-byte .cr2")
        << synthetic("empty.cr2") << QByteArray() << QSize() << QByteArray() << QSize();
    QTest::newRow("text named .nef")
        << synthetic("text.nef") << QByteArray() << QSize() << QByteArray() << QSize();
    QTest::newRow("DNG cut in its raw data")
        << synthetic("cut-in-raw-data.dng") << QByteArray() << QSize() << QByteArray() << QSize();
}

void tst_RawIOHandler::imageReaderReadsAsTheApplication()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, scaledSize);
    QFETCH(QByteArray, handler);
    QFETCH(QSize, expectedSize);
    SKIP_UNLESS_PRESENT(path);
    if (handler.startsWith("tif") && !QImageReader::supportedImageFormats().contains("tiff"))
        QSKIP("Qt's TIFF reader (qt5-image-formats-plugins) is not installed");

    QImageReader reader(path, format);
    // The handler does not claim ImageTransformation, so auto-transform must not turn the upright
    // DNG again: it comes out 338 x 600, turned once.
    reader.setAutoTransform(true);
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    const QImage image = reader.read();
    // An invalid expected size means the read must fail entirely.
    if (!expectedSize.isValid()) {
        QVERIFY(image.isNull());
        return;
    }
    QCOMPARE(image.size(), expectedSize);
    // An empty handler column leaves the format unchecked, as for the JPEG that another reader
    // takes.
    if (!handler.isEmpty())
        QCOMPARE(reader.format(), handler);
}

// Reading a file whole can fail for want of memory even below the size cap, with ten thumbnail
// readers at work; the std::bad_alloc that Qt then throws must not end the program.
void tst_RawIOHandler::allocationFailureEndsInFailedRead()
{
#ifdef TINTREEL_SANITIZED
    QSKIP("The sanitizers reserve more address space than the limit leaves");
#endif
    const QString path = synthetic("large-padded.dng");
    // Three quarters of the cap, so the size check passes and only the memory limit in the child
    // can fail the read.
    QVERIFY(writePaddedDng(path, RAW_FILE_BYTES_CAP * 3 / 4));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QStringLiteral(RAW_READ_UNDER_LIMIT), { path, QStringLiteral("256") });
    QVERIFY(child.waitForFinished(60000));
    // Removed before the checks, so a failing check does not leave a file of that size behind.
    QFile::remove(path);
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // Exit code 2 means the child could not set up the limit; anything else but 0 fails the test.
    if (child.exitCode() == 2)
        QSKIP("The address space limit could not be set up here");
    QCOMPARE(child.exitCode(), 0);
}

void tst_RawIOHandler::readUnderCancelledReadDoesNoWork_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("scaledSize");
    QTest::addColumn<bool>("openedBefore"); // by a probe made before the cancellation

    QTest::newRow("development, file not yet read") << synthetic("plain.dng") << QSize() << false;
    QTest::newRow("development, file opened") << synthetic("plain.dng") << QSize() << true;
    QTest::newRow("preview, file opened") << synthetic("jpeg-preview.dng") << QSize(24, 16) << true;
}

void tst_RawIOHandler::readUnderCancelledReadDoesNoWork()
{
    QFETCH(QString, path);
    QFETCH(QSize, scaledSize);
    QFETCH(bool, openedBefore);
    // A normal read of the same file succeeds first, so the later failure can only come from the
    // cancellation.
    QVERIFY(readFile(path, scaledSize).succeeded);

    CountingFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    RawIOHandler handler;
    handler.setDevice(&file);
    if (openedBefore)
        QVERIFY(handler.canRead());
    const qint64 readBefore = file.bytesRead;
    auto cancellation = std::make_shared<ReadCancellation>();
    // Cancelled before the scope puts it in force, so the read finds it cancelled from its very
    // first step.
    cancellation->cancel();
    const ReadCancellationScope scope(cancellation);
    if (scaledSize.isValid())
        handler.setOption(QImageIOHandler::ScaledSize, scaledSize);
    QImage image;
    const DebugMessages log;
    QVERIFY(!handler.read(&image));
    QVERIFY(image.isNull());
    QCOMPARE(file.property(RAW_FAILURE_PROPERTY).toString(), QStringLiteral("cancelled"));
    // Neither the preview nor the development was started, nor the file read.
    QCOMPARE(log.messages(), QStringList());
    QCOMPARE(file.bytesRead, readBefore);
}

// The read holds at a LibRaw stage while another thread cancels. In the sensor decoding LibRaw
// checks its cancel flag, so it stops before its next progress report; the demosaicing does not,
// so it stops at its next report.
void tst_RawIOHandler::cancelWhileLibRawWorksStopsIt_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("reportsAfterCancelAtMost");
    // LOAD_RAW is the sensor decoding; no progress report may follow the cancel.
    QTest::newRow("decoding the sensor data") << int(LIBRAW_PROGRESS_LOAD_RAW) << 0;
    // INTERPOLATE is the demosaicing; at most one report may follow the cancel.
    QTest::newRow("demosaicing") << int(LIBRAW_PROGRESS_INTERPOLATE) << 1;
}

void tst_RawIOHandler::cancelWhileLibRawWorksStopsIt()
{
    QFETCH(int, stage);
    QFETCH(int, reportsAfterCancelAtMost);
    // Without this the read would run in the helper, and the gate would never see a stage to hold
    // at.
    const DecodingInThisProcess inThisProcess;
    const QString path = synthetic("plain.dng");
    // The uncancelled result, later compared with the reads made after the cancellation.
    const QImage uncancelled = readFile(path).image;
    QVERIFY(hasDetail(uncancelled));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    RawIOHandler handler;
    handler.setDevice(&file);
    auto cancellation = std::make_shared<ReadCancellation>();
    ProgressGate gate(stage);
    // The read runs on its own thread with the cancellation in force there, and the gate stops it
    // at the chosen stage.
    auto read = std::async(std::launch::async, [&] {
        const ReadCancellationScope scope(cancellation);
        QImage image;
        const bool succeeded = handler.read(&image);
        return std::make_pair(succeeded, image);
    });
    // The order matters: cancel only once the read is held, then release it, so LibRaw meets the
    // cancellation at that stage.
    const bool held = gate.waitForHeld(1);
    cancellation->cancel();
    gate.open();
    const std::pair<bool, QImage> cancelled = read.get();
    // Checked after get(), once the worker thread has finished with the handler, the file and the
    // gate.
    QVERIFY(held);
    QVERIFY(!cancelled.first);
    QVERIFY(cancelled.second.isNull());
    QCOMPARE(file.property(RAW_FAILURE_PROPERTY).toString(), QStringLiteral("cancelled"));
    // reportsAfterOpening counts the progress reports made after the gate was released.
    QVERIFY2(gate.reportsAfterOpening() <= reportsAfterCancelAtMost,
             qPrintable(QStringLiteral("LibRaw went on for %1 progress reports")
                            .arg(gate.reportsAfterOpening())));

    // LibRaw recycled the processor it was stopped in: the handler opens the file again, and
    // neither it nor a new handler carries anything of the cancelled read.
    const ReadCancellationScope later(std::make_shared<ReadCancellation>());
    QImage again;
    QVERIFY(handler.read(&again));
    QCOMPARE(again, uncancelled);
    // A new handler must read the file the same way too.
    QCOMPARE(readFile(path).image, uncancelled);
}

void tst_RawIOHandler::smallReadsDevelopAtHalfSize_data()
{
    QTest::addColumn<QSize>("scaledSize"); // invalid: the full size, 96 x 64
    QTest::addColumn<bool>("demosaics");
    QTest::newRow("full size") << QSize() << true;
    QTest::newRow("more than half") << QSize(60, 40) << true;
    // 48 x 32 is exactly half of 96 x 64 and already skips demosaicing; 60 x 40 is over half and
    // demosaics.
    QTest::newRow("half") << QSize(48, 32) << false;
    QTest::newRow("a thumbnail") << QSize(24, 16) << false;
}

// A picture wanted at half the sensor's size or less is developed at half size, without the
// demosaicing of a full development, and comes out at the size asked for with the same colours.
void tst_RawIOHandler::smallReadsDevelopAtHalfSize()
{
    QFETCH(QSize, scaledSize);
    QFETCH(bool, demosaics);
    const DecodingInThisProcess inThisProcess;
    std::vector<int> stages;
    // Records every stage LibRaw reports; the observer is removed before stages goes out of scope.
    RawCancellationLink::observeProgress([&stages](int stage, int) { stages.push_back(stage); });
    const HandlerRead read = readFile(synthetic("plain.dng"), scaledSize);
    RawCancellationLink::observeProgress(nullptr);
    QVERIFY(read.succeeded);
    QVERIFY(read.messages.contains(DEVELOPING));
    QCOMPARE(read.image.size(), scaledSize.isValid() ? scaledSize : QSize(96, 64));
    // Demosaicing shows up as an INTERPOLATE report, which the half-size development must not
    // produce.
    const bool interpolated = std::find(stages.begin(), stages.end(),
                                        int(LIBRAW_PROGRESS_INTERPOLATE))
        != stages.end();
    QCOMPARE(interpolated, demosaics);
    // The middle of the ramp has the colour of the full development's middle.
    const QImage full = readFile(synthetic("plain.dng")).image;
    const QRgb expected = full.pixel(full.width() / 2, full.height() / 2);
    const QRgb got = read.image.pixel(read.image.width() / 2, read.image.height() / 2);
    // Each channel must lie within 12 of the full development's middle pixel.
    const auto near = [](int a, int b) { return qAbs(a - b) <= 12; };
    QVERIFY2(near(qRed(got), qRed(expected)) && near(qGreen(got), qGreen(expected))
                 && near(qBlue(got), qBlue(expected)),
             qPrintable(QStringLiteral("%1 against %2").arg(got, 0, 16).arg(expected, 0, 16)));
}

void tst_RawIOHandler::helperDeathCostsThatFileAlone_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    // LibRaw copies the camera's model strings into fixed buffers when it takes the file for a
    // Hasselblad; the fortified C library stops the process.
    QTest::newRow("LibRaw aborts on long model strings")
        << testData("libraw-abort-hassy-model.nef")
        << "LibRaw stopped on this file: buffer overflow detected (Aborted)";
}

// LibRaw runs in a helper process: a file that ends it fails alone, with the reason, and the
// next file is read by a helper started anew.
void tst_RawIOHandler::helperDeathCostsThatFileAlone()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    RawIOHandler handler;
    handler.setDevice(&file);
    // The helper dies while probing too, so canRead refuses the file before any read.
    QVERIFY(!handler.canRead());
    QImage image;
    QVERIFY(!handler.read(&image));
    QVERIFY(image.isNull());
    QCOMPARE(file.property(RAW_FAILURE_PROPERTY).toString(), reason);

    // The next file must succeed at full size, so the dead helper has been replaced.
    const HandlerRead after = readFile(testData("lg-g4-600x338.dng"));
    QVERIFY2(after.succeeded, qPrintable(after.failure));
    QCOMPARE(after.image.size(), QSize(600, 338));
}

// A cancellation reaches the read wherever it is (before the helper is asked, while it works,
// or after its answer): the read fails as cancelled, and the next read finds a working helper.
void tst_RawIOHandler::cancelWhileHelperWorksEndsTheRead()
{
    const QString path = material("raw/rawtran_canon-eos30d_IMG_5952.CR2");
    SKIP_UNLESS_PRESENT(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    RawIOHandler handler;
    handler.setDevice(&file);
    // The probe succeeds, so the file itself is readable and only the cancellation can fail the
    // read.
    QVERIFY(handler.canRead());
    auto cancellation = std::make_shared<ReadCancellation>();
    auto read = std::async(std::launch::async, [&] {
        const ReadCancellationScope scope(cancellation);
        QImage image;
        const bool succeeded = handler.read(&image);
        return std::make_pair(succeeded, image);
    });
    // Cancelled at once, with no wait: the cancellation may land before, during or after the
    // helper's work, and each case must end as cancelled.
    cancellation->cancel();
    const std::pair<bool, QImage> cancelled = read.get();
    QVERIFY(!cancelled.first);
    QVERIFY(cancelled.second.isNull());
    QCOMPARE(file.property(RAW_FAILURE_PROPERTY).toString(), QStringLiteral("cancelled"));

    // A later read on a new handler succeeds, so the helper was left working or was started anew.
    const HandlerRead after = readFile(testData("lg-g4-600x338.dng"));
    QVERIFY2(after.succeeded, qPrintable(after.failure));
}

QTEST_GUILESS_MAIN(tst_RawIOHandler)
#include "tst_rawiohandler.moc"
