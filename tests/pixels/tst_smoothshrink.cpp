/*
 * Tests shrinkSmoothly and smoothlyShrunkPart against QImage::scaled with smooth transformation,
 * pixel for pixel, for RGB32 and premultiplied pictures. It also checks that enlarging, and
 * shrinking non-premultiplied ARGB32, give the toolkit's own result, and it tests isOpaque.
 */
#include "smoothshrink.h"

#include <QtTest>

namespace {

QImage texture(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A fixed seed for repeatable pictures.
    quint32 state = 12345;
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            // Smooth areas, hard edges and noise, and white, where sums are largest.
            const int noise = int(state >> 24);
            // Every other 17-column stripe is full red; the others ramp with x plus a quarter of
            // the noise.
            const int r = (x / 17 % 2) ? 255 : (x * 3 + noise / 4) & 255;
            row[x] = qRgba(r, (y * 5) & 255, noise,
                           format == QImage::Format_RGB32 ? 255 : (x + y) & 255);
        }
    }
    return image.convertToFormat(format);
}

} // namespace

class tst_SmoothShrink : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheToolkit_data();
    void sameAsTheToolkit();
    void othersGoToTheToolkit();
    void opacity();
};

void tst_SmoothShrink::sameAsTheToolkit_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    // Formats are kept in an int column and cast back on fetch.
    const int rgb = QImage::Format_RGB32, premultiplied = QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("fit of a large photo") << QSize(1603, 1069) << QSize(401, 267) << rgb;
    // About 0.8 of the size in each direction.
    QTest::newRow("a zoom step below actual size") << QSize(1203, 797) << QSize(962, 638) << rgb;
    QTest::newRow("barely smaller") << QSize(640, 480) << QSize(639, 479) << rgb;
    QTest::newRow("a thumbnail") << QSize(1200, 801) << QSize(120, 80) << rgb;
    // All 97 x 61 pixels shrink into one.
    QTest::newRow("one pixel") << QSize(97, 61) << QSize(1, 1) << rgb;
    // 1000 to 333 across but 999 to 997 down, very different scales in the two directions.
    QTest::newRow("odd ratios") << QSize(1000, 999) << QSize(333, 997) << rgb;
    QTest::newRow("premultiplied") << QSize(1603, 1069) << QSize(401, 267) << premultiplied;
    // 17 rows shrink to 3 while the width barely changes.
    QTest::newRow("premultiplied, thin") << QSize(300, 17) << QSize(299, 3) << premultiplied;
}

void tst_SmoothShrink::sameAsTheToolkit()
{
    QFETCH(QSize, source);
    QFETCH(QSize, size);
    QFETCH(int, format);
    const QImage picture = texture(source.width(), source.height(), QImage::Format(format));
    const QImage expected = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage shrunk = shrinkSmoothly(picture, size);
    // Format and size must match before the pixels are compared.
    QCOMPARE(shrunk.format(), expected.format());
    QCOMPARE(shrunk.size(), expected.size());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            QVERIFY2(shrunk.pixel(x, y) == expected.pixel(x, y),
                     qPrintable(QStringLiteral("(%1, %2): %3 instead of %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(shrunk.pixel(x, y), 8, 16)
                                    .arg(expected.pixel(x, y), 8, 16)));

    // Any part alone, as a view makes what it shows: the first and last rows and columns, and a
    // part inside that starts on no boundary of the source.
    const QRect whole(QPoint(), size);
    // For a size of 1 x 1, the middle part becomes 0 by 0 and the top-left one is clipped to 1 by
    // 1; parts left empty by such sizes are skipped.
    for (const QRect &part :
         { whole, QRect(0, 0, 37, 29).intersected(whole),
           QRect(size.width() / 3, size.height() / 3, size.width() / 2, size.height() / 2),
           QRect(size.width() - 1, size.height() - 1, 1, 1),
           QRect(0, size.height() - 1, size.width(), 1) }) {
        if (part.isEmpty())
            continue;
        // The part is made alone, without shrinking the rest, and must equal the same rectangle
        // cut from the toolkit's whole result.
        const QImage made = smoothlyShrunkPart(picture, size, part);
        QCOMPARE(made.format(), expected.format());
        QVERIFY2(made == expected.copy(part),
                 qPrintable(QStringLiteral("part %1,%2 %3 x %4")
                                .arg(part.x())
                                .arg(part.y())
                                .arg(part.width())
                                .arg(part.height())));
    }
}

void tst_SmoothShrink::othersGoToTheToolkit()
{
    const QImage picture = texture(200, 100, QImage::Format_RGB32);
    // 300 is wider than 200, so this grows across; the result must equal the toolkit's.
    QCOMPARE(shrinkSmoothly(picture, QSize(300, 50)),
             picture.scaled(300, 50, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QImage argb = texture(200, 100, QImage::Format_ARGB32);
    // Non-premultiplied ARGB32 must also give the toolkit's result.
    QCOMPARE(shrinkSmoothly(argb, QSize(50, 20)),
             argb.scaled(50, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void tst_SmoothShrink::opacity()
{
    // RGB32 counts as opaque whatever its content.
    QVERIFY(isOpaque(texture(64, 300, QImage::Format_RGB32)));
    QImage picture(64, 300, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QVERIFY(isOpaque(picture));
    // Only the very last pixel has alpha 254, so the check has to reach every pixel up to the end.
    picture.setPixel(63, 299, qRgba(255, 0, 0, 254));
    QVERIFY(!isOpaque(picture));
    // The same pixels in another byte order are still found translucent.
    QVERIFY(!isOpaque(picture.convertToFormat(QImage::Format_RGBA8888)));
}

QTEST_MAIN(tst_SmoothShrink)
#include "tst_smoothshrink.moc"
