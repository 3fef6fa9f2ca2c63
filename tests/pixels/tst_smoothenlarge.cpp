// A part of a picture made larger is that part of the toolkit's smooth enlargement of the whole,
// byte for byte, wherever the part lies; other formats and sizes are refused.

#include "smoothenlarge.h"

#include <QtTest>

namespace {

// The picture is built in ARGB32 and converted at the end, so for premultiplied formats the
// conversion does the premultiplying.
QImage texture(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A fixed seed, so every run sees the same picture and a failure can be repeated.
    quint32 state = 2024;
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // A linear congruential step; only the top byte is used, as noise.
            state = state * 1103515245u + 12345u;
            // Noise and hard edges, where every rounding step shows; and white, the largest sums.
            const int noise = int(state >> 24);
            // Every other stripe of 7 columns is full red, giving hard edges between noise and
            // 255.
            const int red = (x / 7 % 2) ? 255 : noise;
            row[x] = qRgba(red, (y * 9) & 255, noise ^ 0x5a,
                           format == QImage::Format_RGB32 ? 255 : (x * 5 + y) & 255);
        }
    }
    return image.convertToFormat(format);
}

} // namespace

class tst_SmoothEnlarge : public QObject
{
    Q_OBJECT

private slots:
    void partOfTheToolkitsEnlargement_data();
    void partOfTheToolkitsEnlargement();
    void refusals_data();
    void refusals();
};

void tst_SmoothEnlarge::partOfTheToolkitsEnlargement_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QRect>("part");
    QTest::addColumn<QImage::Format>("format");
    const auto rgb = QImage::Format_RGB32;
    const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
    // 100 x 67 to 144 x 96 is 1.44 across and about 1.433 down, so the two scales differ.
    QTest::newRow("zoom step 1.44, whole")
        << QSize(100, 67) << QSize(144, 96) << QRect(0, 0, 144, 96) << rgb;
    QTest::newRow("zoom step 1.44, a view's part inside")
        << QSize(100, 67) << QSize(144, 96) << QRect(37, 21, 61, 40) << rgb;
    // The single pixel at the far corner, where sampling reaches the source's last row and column.
    QTest::newRow("the last row and column")
        << QSize(100, 67) << QSize(144, 96) << QRect(143, 95, 1, 1) << rgb;
    QTest::newRow("the first row and column")
        << QSize(100, 67) << QSize(144, 96) << QRect(0, 0, 1, 1) << rgb;
    QTest::newRow("the largest zoom, 2")
        << QSize(61, 43) << QSize(122, 86) << QRect(13, 50, 100, 36) << rgb;
    // Scales of about 3.21 across and 5.48 down.
    QTest::newRow("an uneven scale")
        << QSize(97, 31) << QSize(311, 170) << QRect(200, 3, 111, 120) << rgb;
    QTest::newRow("one direction the same size")
        << QSize(40, 30) << QSize(40, 77) << QRect(5, 10, 30, 60) << rgb;
    QTest::newRow("the same size") << QSize(40, 30) << QSize(40, 30) << QRect(3, 4, 20, 20) << rgb;
    // With one source column, every output column is made from the same pixels.
    QTest::newRow("a picture one pixel wide")
        << QSize(1, 20) << QSize(3, 60) << QRect(0, 0, 3, 60) << rgb;
    QTest::newRow("premultiplied, with alpha")
        << QSize(70, 50) << QSize(101, 72) << QRect(10, 5, 80, 60) << premultiplied;
}

void tst_SmoothEnlarge::partOfTheToolkitsEnlargement()
{
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    QFETCH(QRect, part);
    QFETCH(QImage::Format, format);
    const QImage picture = texture(source.width(), source.height(), format);
    const QImage whole
        = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).copy(part);
    const QImage enlarged = smoothlyEnlargedPart(picture, target, part);
    // The result keeps the source format and has the part's size, with the part's corner as its
    // origin.
    QCOMPARE(enlarged.format(), format);
    QCOMPARE(enlarged.size(), part.size());
    for (int y = 0; y < part.height(); ++y) {
        const auto *expected = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
        const auto *got = reinterpret_cast<const QRgb *>(enlarged.constScanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            // Raw 32-bit words are compared, so premultiplied alpha must match too; the message
            // shows both in hex.
            if (got[x] != expected[x])
                QFAIL(qPrintable(QStringLiteral("at %1,%2 of the part: %3, the toolkit %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(got[x], 8, 16)
                                     .arg(expected[x], 8, 16)));
        }
    }
}

void tst_SmoothEnlarge::refusals_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QRect>("part");
    // Each row must be turned down with a null image; the source is 20 by 20.
    QTest::newRow("not premultiplied")
        << QImage::Format_ARGB32 << QSize(40, 40) << QRect(0, 0, 10, 10);
    QTest::newRow("three bytes a pixel")
        << QImage::Format_RGB888 << QSize(40, 40) << QRect(0, 0, 10, 10);
    // 19 rows is fewer than the source's 20, so this target would shrink the picture.
    QTest::newRow("smaller in one direction")
        << QImage::Format_RGB32 << QSize(40, 19) << QRect(0, 0, 10, 10);
    // 35 plus 10 reaches past 40.
    QTest::newRow("a part outside")
        << QImage::Format_RGB32 << QSize(40, 40) << QRect(35, 0, 10, 10);
    // Width 0.
    QTest::newRow("an empty part") << QImage::Format_RGB32 << QSize(40, 40) << QRect(5, 5, 0, 3);
}

void tst_SmoothEnlarge::refusals()
{
    QFETCH(QImage::Format, format);
    QFETCH(QSize, target);
    QFETCH(QRect, part);
    QVERIFY(smoothlyEnlargedPart(texture(20, 20, format), target, part).isNull());
}

QTEST_APPLESS_MAIN(tst_SmoothEnlarge)
#include "tst_smoothenlarge.moc"
