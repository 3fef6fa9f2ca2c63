// A JPEG made into a JPEG with its look band by band: the file of the whole-picture road, byte
// for byte, on one thread and on several; photos it does not take, and damaged ones, go that
// road and end as they did.

#include "imageexport.h"
#include "jpegbandroad.h"
#include "photofixtures.h"
#include "photojob.h"
#include "photolook.h"
#include "testfiles.h"

#include <QColorSpace>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the whole array was written.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

IQFilmEngineParam filmWithGrain()
{
    IQFilmEngineParam look;
    look.profile = 7;
    look.contrast = 1;
    look.saturation = 2;
    // A film look with grain, the look most of the band tests run through both roads.
    look.grain = FILM_GRAIN_OF_FILM;
    return look;
}

IQFilmEngineParam halfStrength()
{
    IQFilmEngineParam look = filmWithGrain();
    look.strength = 50;
    return look;
}

// The road of the whole picture, step by step: read in three bytes where it can be, the look,
// then the file with the photo's metadata.
QString wholePictureRoad(const QString &input, const IQFilmEngineParam &look, int quality,
                         int threads, const QString &output)
{
    // Any read error is returned as it is, and damage is returned with a "damaged: " prefix so a
    // test can tell the two apart.
    PictureReadResult read = readPicture(input, PictureLayout::ThreeBytesWhereDirect);
    if (!read.error.isEmpty())
        return read.error;
    if (!read.damage.isEmpty())
        return QStringLiteral("damaged: %1").arg(read.damage);
    const QString error = applyLook(look, &read.image, threads);
    if (!error.isEmpty())
        return error;
    PictureExportOptions options;
    options.quality = quality;
    options.metadata = read.metadata;
    return writePicture(read.image, output, options).error;
}

} // namespace

Q_DECLARE_METATYPE(JpegShape)
Q_DECLARE_METATYPE(IQFilmEngineParam)

class tst_JpegBandRoad : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void theWholePictureRoadsFile_data();
    void theWholePictureRoadsFile();
    void aCameraPhotoKeepsItsMetadata();
    void damageEndsAsOnTheWholePictureRoad_data();
    void damageEndsAsOnTheWholePictureRoad();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

void tst_JpegBandRoad::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_JpegBandRoad::theWholePictureRoadsFile_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<JpegShape>("shape");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<IQFilmEngineParam>("look");
    QTest::addColumn<bool>("banded");
    QTest::addColumn<int>("threads");

    // The same odd size serves every row, so rows differ only in how the JPEG is stored, its
    // orientation, its look and the thread count.
    const QSize size(203, 517); // 33 bands, more than any ring holds; rows past the last band
    const JpegShape plain;
    JpegShape h2v1;
    // Taking the name at its word, a luma height of 1 is what turns the default 4:2:0 into 4:2:2.
    h2v1.lumaHeight = 1;
    JpegShape full;
    full.lumaWidth = full.lumaHeight = 1;
    JpegShape progressive;
    progressive.progressive = true;
    JpegShape rgb;
    rgb.rgbComponents = true;
    JpegShape restarts;
    restarts.restartRows = 3;
    JpegShape dense;
    dense.densityUnit = 1;
    dense.xDensity = dense.yDensity = 300;
    JpegShape srgb;
    srgb.profile = QColorSpace(QColorSpace::SRgb).iccProfile();
    JpegShape comment;
    comment.comment = "a comment Qt's reader turns into a text";
    JpegShape grey;
    grey.grey = true;
    JpegShape wide;
    wide.profile = QColorSpace(QColorSpace::AdobeRgb).iccProfile();

    // `banded` says whether the band road must accept the shape; a comment, a grey picture and an
    // Adobe RGB profile must be refused.
    const struct
    {
        const char *name;
        JpegShape shape;
        bool banded;
    } shapes[] = {
        { "4:2:0", plain, true },      { "4:2:2", h2v1, true },
        { "4:4:4", full, true },       { "progressive", progressive, true },
        { "RGB samples", rgb, true },  { "restart markers", restarts, true },
        { "300 dpi", dense, true },    { "sRGB profile", srgb, true },
        { "comment", comment, false }, { "grey", grey, false },
        { "Adobe RGB", wide, false },
    };
    // Each shape is run on one, two and three threads.
    for (const auto &shape : shapes)
        for (int threads : { 1, 2, 3 })
            QTest::addRow("%s, %d threads", shape.name, threads)
                << size << shape.shape << 1 << filmWithGrain() << shape.banded << threads;
    for (int threads : { 1, 2 }) {
        // An Exif orientation of 6 must keep the band road from accepting the photo.
        QTest::addRow("turned by Exif, %d threads", threads)
            << size << plain << 6 << filmWithGrain() << false << threads;
        QTest::addRow("strength 50, %d threads", threads)
            << size << plain << 1 << halfStrength() << true << threads;
        QTest::addRow("no look, %d threads", threads)
            << size << plain << 1 << IQFilmEngineParam() << true << threads;
        QTest::addRow("a whole number of bands, %d threads", threads)
            << QSize(64, 256) << plain << 1 << filmWithGrain() << true << threads;
    }
    // Fewer rows than threads and than one band.
    QTest::newRow("3 rows, 4 threads")
        << QSize(37, 3) << plain << 1 << filmWithGrain() << true << 4;
}

void tst_JpegBandRoad::theWholePictureRoadsFile()
{
    QFETCH(QSize, size);
    QFETCH(JpegShape, shape);
    QFETCH(int, orientation);
    QFETCH(IQFilmEngineParam, look);
    QFETCH(bool, banded);
    QFETCH(int, threads);
    const QString input = dir->filePath(QStringLiteral("photo.jpg"));
    QVERIFY(writeRgbJpeg(input, noisePicture(size.width(), size.height(), QImage::Format_RGB32),
                         shape));
    if (orientation != 1)
        QVERIFY(setExifOrientation(input, orientation));
    const QString expected = dir->filePath(QStringLiteral("whole.jpg"));
    // The whole-picture road must succeed; its file is the one every row compares against.
    QCOMPARE(wholePictureRoad(input, look, 88, threads, expected), QString());

    JpegBandRoad road(input, look, 88);
    // ready() must accept exactly the shapes marked `banded`; a refused photo must still give the
    // same file through processPhotoJob.
    QCOMPARE(road.ready(threads), banded);
    if (banded) {
        // A banded photo must run to Encoded and report the input's size.
        QCOMPARE(road.run(nullptr), JpegBandRoad::End::Encoded);
        QCOMPARE(road.size(), size);
    }

    PhotoJobSettings settings;
    settings.look = look;
    settings.quality = 88;
    const QString output = dir->filePath(QStringLiteral("banded.jpg"));
    const PhotoJobOutcome outcome = processPhotoJob({ input, output, QStringLiteral("jpg") },
                                                    settings, threads);
    QCOMPARE(outcome.error, QString());
    QCOMPARE(outcome.warning, QString());
    // Whether banded or not, the job's file must match the whole-picture road byte for byte, with
    // no error and no warning.
    QVERIFY(bytesOf(output) == bytesOf(expected));
}

void tst_JpegBandRoad::aCameraPhotoKeepsItsMetadata()
{
    // A real camera file in place of a generated one, so the Exif metadata is real too.
    const QString input = testData(QStringLiteral("olympus-113x85.jpg"));
    JpegBandRoad road(input, filmWithGrain(), 92);
    QVERIFY(road.ready(2));
    const QString expected = dir->filePath(QStringLiteral("whole.jpg"));
    QCOMPARE(wholePictureRoad(input, filmWithGrain(), 92, 2, expected), QString());
    PhotoJobSettings settings;
    settings.look = filmWithGrain();
    settings.quality = 92;
    const QString output = dir->filePath(QStringLiteral("banded.jpg"));
    QCOMPARE(processPhotoJob({ input, output, QStringLiteral("jpg") }, settings, 2).error,
             QString());
    QVERIFY(bytesOf(output) == bytesOf(expected));
    QCOMPARE(metadataEntries(output).value(QStringLiteral("Exif.Image.Model")),
             metadataEntries(input).value(QStringLiteral("Exif.Image.Model")));
    // The model must be non-empty, or the equality above would hold between two missing entries.
    QVERIFY(!metadataEntries(output).value(QStringLiteral("Exif.Image.Model")).isEmpty());
}

void tst_JpegBandRoad::damageEndsAsOnTheWholePictureRoad_data()
{
    QTest::addColumn<double>("kept");
    QTest::addColumn<int>("threads");
    // Cut in the header's wake, and far into the picture, where the bands before the cut have
    // gone through already.
    for (double kept : { 0.05, 0.7 })
        for (int threads : { 1, 2, 3 })
            QTest::addRow("%d %% kept, %d threads", int(kept * 100), threads) << kept << threads;
}

void tst_JpegBandRoad::damageEndsAsOnTheWholePictureRoad()
{
    QFETCH(double, kept);
    QFETCH(int, threads);
    const QString whole = dir->filePath(QStringLiteral("whole.jpg"));
    QVERIFY(writeRgbJpeg(whole, noisePicture(203, 517, QImage::Format_RGB32), JpegShape()));
    const QByteArray bytes = bytesOf(whole);
    const QString input = dir->filePath(QStringLiteral("cut.jpg"));
    // Only the first `kept` of the file is written: of a 20000-byte file, 0.05 keeps 1000 bytes.
    QVERIFY(writeBytes(input, bytes.left(int(bytes.size() * kept))));

    // The header is whole: the bands start, and their decoding meets the cut.
    JpegBandRoad road(input, filmWithGrain(), 90);
    // The header survives the cut, so the band road accepts the file and only meets the damage
    // while decoding.
    QVERIFY(road.ready(threads));
    QCOMPARE(road.run(nullptr), JpegBandRoad::End::Damaged);
    const QString expected = wholePictureRoad(input, filmWithGrain(), 90, threads,
                                              dir->filePath("x.jpg"));
    // The whole-picture road has to report the cut as damage, giving the exact message expected
    // from the job.
    QVERIFY(expected.startsWith(QStringLiteral("damaged: ")));

    PhotoJobSettings settings;
    settings.look = filmWithGrain();
    settings.quality = 90;
    const QString output = dir->filePath(QStringLiteral("out.jpg"));
    const PhotoJobOutcome outcome = processPhotoJob({ input, output, QStringLiteral("jpg") },
                                                    settings, threads);
    // The job must end with the same message as the whole-picture road and leave no output file.
    QCOMPARE(outcome.error, expected);
    QVERIFY(!QFile::exists(output));
}

QTEST_MAIN(tst_JpegBandRoad)
#include "tst_jpegbandroad.moc"
