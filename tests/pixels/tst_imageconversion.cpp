/*
 * Tests the conversions between QImage and the three-byte BGR buffer. bgrFromImage copies colours
 * and drops alpha, while copyBGRIntoImage writes colours back, keeping each pixel's alpha, and
 * refuses a size mismatch. packBGRInPlace and unpackBGRInPlace do the same work inside one image's
 * own rows, and fitScale finds how far a picture must shrink to fit an area.
 */
#include "imageconversion.h"
#include "iqbgrdata.h"

#include <QImage>
#include <QtTest>

#include <cstring>
#include <memory>

class tst_ImageConversion : public QObject
{
    Q_OBJECT

private slots:
    void bgrFromImageDropsAlpha();
    void copyBackKeepsAlpha();
    void packingInPlace_data();
    void packingInPlace();
    void fitScale_data();
    void fitScale();
};

void tst_ImageConversion::bgrFromImageDropsAlpha()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(0xFF, 0, 0, 0xFF));
    image.setPixel(2, 1, qRgba(0x12, 0x34, 0x56, 0x78));
    // bgrFromImage returns a buffer that the caller owns; the unique_ptr frees it.
    const std::unique_ptr<IQBGRData> bgr(bgrFromImage(image));
    QVERIFY(bgr->data);
    // The buffer stores blue, green, red, so opaque red is 00 00 FF.
    const unsigned char red[3] = { 0x00, 0x00, 0xFF };
    QCOMPARE(memcmp(bgr->data, red, 3), 0);
    const unsigned char last[3] = { 0x56, 0x34, 0x12 };
    // Pixel (2, 1) starts one padded row in, plus 2 pixels of 3 bytes, which is offset 6; its
    // alpha of 0x78 has no place in the buffer.
    QCOMPARE(memcmp(bgr->data + bgr->bytesPerLine + 6, last, 3), 0);
}

void tst_ImageConversion::copyBackKeepsAlpha()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(1, 2, 3, 40));
    image.setPixel(1, 0, qRgba(4, 5, 6, 255));
    IQBGRData bgr(2, 1);
    // Each triple is blue, green, red, so 10, 20, 30 becomes qRgba(30, 20, 10), with alpha 40 kept
    // from the image.
    const unsigned char pixels[6] = { 10, 20, 30, 40, 50, 60 };
    memcpy(bgr.data, pixels, 6);
    QVERIFY(copyBGRIntoImage(bgr, &image));
    QCOMPARE(image.pixel(0, 0), qRgba(30, 20, 10, 40));
    QCOMPARE(image.pixel(1, 0), qRgba(60, 50, 40, 255));

    QImage other(3, 1, QImage::Format_ARGB32);
    other.fill(0);
    // A 3-wide image does not match the 2-wide buffer, so the call returns false and the image
    // keeps its zeros.
    QVERIFY(!copyBGRIntoImage(bgr, &other));
    QCOMPARE(other.pixel(0, 0), 0u);
}

void tst_ImageConversion::fitScale_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSizeF>("fitted");
    // QRect's corner points are inclusive, so the box is 120 by 120.
    const QRect box(QPoint(0, 0), QPoint(119, 119));
    // The fitted sizes fill the area exactly: 4000 x 3000 into 120 gives 120 x 90, while the
    // expected scale is 0.029, a little below the exact ratio of 0.03. The area away from the
    // origin likewise gives 200 x 100 with 0.249 for a ratio of 0.25.
    QTest::newRow("4000 x 3000 into 120 x 120")
        << QSize(4000, 3000) << box << 0.029 << QSizeF(120, 90);
    QTest::newRow("portrait 3000 x 4000") << QSize(3000, 4000) << box << 0.029 << QSizeF(90, 120);
    // A picture that already fits gets a scale of 1.0 and keeps its own size.
    QTest::newRow("100 x 50 is not enlarged") << QSize(100, 50) << box << 1.0 << QSizeF(100, 50);
    QTest::newRow("exactly the area") << QSize(120, 120) << box << 1.0 << QSizeF(120, 120);
    QTest::newRow("area not at the origin")
        << QSize(800, 400) << QRect(10, 20, 200, 300) << 0.249 << QSizeF(200, 100);
}

void tst_ImageConversion::fitScale()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, area);
    QFETCH(double, scale);
    QFETCH(QSizeF, fitted);
    // Both start at -1, so a call that does not write the sizes is caught.
    double width = -1, height = -1;
    QVERIFY(qAbs(::fitScale(picture, area, &width, &height) - scale) < 1e-12);
    QVERIFY(qAbs(width - fitted.width()) < 1e-9);
    QVERIFY(qAbs(height - fitted.height()) < 1e-9);
    // The overload without size outputs must return the same scale.
    QVERIFY(qAbs(::fitScale(picture, area) - scale) < 1e-12);
}

void tst_ImageConversion::packingInPlace_data()
{
    QTest::addColumn<int>("width");
    // Small widths of every remainder up to 9, then 16, 33 and 6000.
    for (int width : { 1, 2, 3, 4, 5, 7, 8, 9, 16, 33, 6000 })
        QTest::addRow("%d wide", width) << width;
}

// Packed in place, the rows hold what bgrFromImage would give; unpacked, the picture is back.
void tst_ImageConversion::packingInPlace()
{
    QFETCH(int, width);
    const int height = 70; // more than one band of rows
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             qRgb((x * 7 + y) & 255, (x * 13 + 3 * y) & 255, (x + y * 5) & 255));
    // Reference rows come from the copying conversion.
    const std::unique_ptr<IQBGRData> expected(bgrFromImage(picture));

    QImage packed = picture.copy();
    packBGRInPlace(&packed);
    // Only the first 3 * width bytes of each row are compared; the rest of a packed row is not
    // checked.
    for (int y = 0; y < height; ++y)
        QCOMPARE(memcmp(packed.constScanLine(y),
                        expected->data + size_t(y) * expected->bytesPerLine, size_t(3 * width)),
                 0);
    unpackBGRInPlace(&packed);
    // The picture is opaque, so this equality needs unpacking to restore alpha 255 as well as
    // every colour.
    QVERIFY(packed == picture);
}

QTEST_APPLESS_MAIN(tst_ImageConversion)
#include "tst_imageconversion.moc"
