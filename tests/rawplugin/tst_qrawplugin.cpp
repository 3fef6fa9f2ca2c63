/*
 * Tests QRawPlugin through its capability probe, through the metadata compiled into it and through
 * the command-line tool. The probe test feeds in-memory devices made by content() with various
 * format keys. The metadata test compares the plug-in's keys and MIME types with
 * CAMERA_RAW_FORMATS and with what QImageReader reports. The tool test develops a DNG from the
 * test data into a PNG.
 */
#include "camerarawformats.h"
#include "qrawplugin.h"
#include "rawtestfiles.h"
#include "syntheticdng.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtTest>

// Registers the statically linked plug-in, so that QPluginLoader::staticPlugins and QImageReader
// can find it.
Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

// Keeps the order of CAMERA_RAW_FORMATS; the metadata comparison depends on it, because QCOMPARE
// on lists is order-sensitive.
QStringList rawFormats()
{
    QStringList formats;
    for (const CameraRawFormat &format : CAMERA_RAW_FORMATS)
        formats.append(QString::fromLatin1(format.suffix));
    return formats;
}

QStringList rawMimeTypes()
{
    QStringList types;
    for (const CameraRawFormat &format : CAMERA_RAW_FORMATS)
        types.append(QString::fromLatin1(format.mimeType));
    return types;
}

// Empty when no writer handles the format, which the probe test reads as a missing TIFF writer.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return QImageWriter(&buffer, format).write(image) ? bytes : QByteArray();
}

// Any unmatched kind, such as "text", yields plain text; the default DNG has no preview.
QByteArray content(const QString &kind)
{
    const QImage picture = quarteredPicture(QSize(16, 16));
    if (kind == QLatin1String("DNG"))
        return SyntheticDng().build();
    if (kind == QLatin1String("JPEG"))
        return jpegBytes(picture);
    if (kind == QLatin1String("plain TIFF"))
        return encoded(picture, "tiff");
    return QByteArray("Only a few words of plain text, no picture at all.\n");
}

QStaticPlugin rawStaticPlugin()
{
    const QVector<QStaticPlugin> plugins = QPluginLoader::staticPlugins();
    for (const QStaticPlugin &plugin : plugins) {
        if (plugin.metaData().value(QLatin1String("className")).toString()
            == QLatin1String("QRawPlugin"))
            return plugin;
    }
    // Its instance is null, which registeredForEveryRawFormat checks for.
    return QStaticPlugin();
}

// A non-array value gives an empty list, and non-string items give empty strings.
QStringList strings(const QJsonValue &value)
{
    QStringList list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &item : array)
        list.append(item.toString());
    return list;
}

} // namespace

class tst_QRawPlugin : public QObject
{
    Q_OBJECT

private slots:
    void capabilitiesByFormatAndContent_data();
    void capabilitiesByFormatAndContent();
    void registeredForEveryRawFormat();
    void commandLineToolReadsRawFiles();
};

void tst_QRawPlugin::capabilitiesByFormatAndContent_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("device"); // "none", "closed DNG" or the content of an open one
    QTest::addColumn<bool>("canRead");

    // The cr2 key is accepted whatever the content; tif and tiff depend on the content; other keys
    // are refused; an empty key leaves the decision to the content alone.
    QTest::newRow("cr2 is decided by the name") << QByteArray("cr2") << "text" << true;
    QTest::newRow("upper-case CR2 is not a key") << QByteArray("CR2") << "DNG" << false;
    QTest::newRow("tif, plain TIFF") << QByteArray("tif") << "plain TIFF" << false;
    QTest::newRow("tiff, plain TIFF") << QByteArray("tiff") << "plain TIFF" << false;
    QTest::newRow("tif, DNG") << QByteArray("tif") << "DNG" << true;
    QTest::newRow("tiff, DNG") << QByteArray("tiff") << "DNG" << true;
    QTest::newRow("tif, no device") << QByteArray("tif") << "none" << false;
    QTest::newRow("png, DNG") << QByteArray("png") << "DNG" << false;
    QTest::newRow("no format, DNG") << QByteArray() << "DNG" << true;
    QTest::newRow("no format, JPEG") << QByteArray() << "JPEG" << false;
    QTest::newRow("no format, text") << QByteArray() << "text" << false;
    QTest::newRow("no format, DNG not open") << QByteArray() << "closed DNG" << false;
    QTest::newRow("no format, no device") << QByteArray() << "none" << false;
}

void tst_QRawPlugin::capabilitiesByFormatAndContent()
{
    QFETCH(QByteArray, format);
    QFETCH(QString, device);
    QFETCH(bool, canRead);
    // content() returns empty bytes when no TIFF writer is available.
    if (device == QLatin1String("plain TIFF") && content(device).isEmpty())
        QSKIP("Qt's TIFF writer (qt5-image-formats-plugins) is not installed");

    QBuffer buffer;
    QIODevice *io = nullptr;
    // The data is set but the buffer is left closed, so the probe must refuse a device that is not
    // open.
    if (device == QLatin1String("closed DNG")) {
        buffer.setData(content(QStringLiteral("DNG")));
        io = &buffer;
    } else if (device != QLatin1String("none")) {
        buffer.setData(content(device));
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // Starting at 3 rather than 0 makes the position check after the probe meaningful.
        QVERIFY(buffer.seek(3));
        io = &buffer;
    }
    const QRawPlugin plugin;
    // An empty flag set when the row expects refusal.
    const QImageIOPlugin::Capabilities expected = canRead ? QImageIOPlugin::CanRead
                                                          : QImageIOPlugin::Capabilities();
    QCOMPARE(plugin.capabilities(io, format), expected);
    // Rows with no device or a closed one have no position to keep.
    if (buffer.isOpen())
        QCOMPARE(buffer.pos(), qint64(3)); // a probe leaves the device where it was
}

// The metadata compiled into the plug-in is what Qt's readers choose handlers by, and what the
// application's acceptance test lists as readable.
void tst_QRawPlugin::registeredForEveryRawFormat()
{
    const QStaticPlugin registered = rawStaticPlugin();
    QVERIFY2(registered.instance, "QRawPlugin is not among the static plug-ins");
    const QJsonObject metaData = registered.metaData();
    QCOMPARE(metaData.value(QLatin1String("IID")).toString(),
             QStringLiteral("org.qt-project.Qt.QImageIOHandlerFactoryInterface"));
    const QJsonObject own = metaData.value(QLatin1String("MetaData")).toObject();
    // The metadata file and the list the code uses are kept by hand: they must agree.
    QCOMPARE(strings(own.value(QLatin1String("Keys"))), rawFormats());
    QCOMPARE(strings(own.value(QLatin1String("MimeTypes"))), rawMimeTypes());

    // The instance must be a QImageIOPlugin for its capabilities to be queried directly.
    const auto *plugin = qobject_cast<QImageIOPlugin *>(registered.instance());
    QVERIFY(plugin);
    // These lists come from every image plug-in Qt knows, the static one included.
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    const QList<QByteArray> mimeTypes = QImageReader::supportedMimeTypes();
    for (const QString &format : rawFormats()) {
        QVERIFY2(formats.contains(format.toLatin1()), qPrintable(format));
        // With no device, the key alone must be enough for CanRead.
        QCOMPARE(plugin->capabilities(nullptr, format.toLatin1()),
                 QImageIOPlugin::Capabilities(QImageIOPlugin::CanRead));
    }
    for (const QString &mimeType : rawMimeTypes())
        QVERIFY2(mimeTypes.contains(mimeType.toLatin1()), qPrintable(mimeType));
}

void tst_QRawPlugin::commandLineToolReadsRawFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString output = dir.filePath(QStringLiteral("developed.png"));
    QProcess cli;
    cli.start(QStringLiteral(TINTREEL_CLI),
              { QStringLiteral("--film"), QStringLiteral("1"), testData("lg-g4-600x338.dng"),
                QStringLiteral("-o"), output });
    // Sixty seconds; false when the process fails to start or times out.
    QVERIFY(cli.waitForFinished(60000));
    // The tool's standard error becomes the failure message.
    QVERIFY2(cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0,
             cli.readAllStandardError().constData());
    // Reading only the PNG header; the expected size is the one in the test file's name.
    QCOMPARE(QImageReader(output).size(), QSize(600, 338));
}

QTEST_GUILESS_MAIN(tst_QRawPlugin)
#include "tst_qrawplugin.moc"
