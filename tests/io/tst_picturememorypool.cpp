/*
 * Tests PictureMemoryPool::picture. It checks that the images it hands out have the same row
 * stride as an ordinary QImage and can be written without a detach. It also checks that their
 * memory is reused once no QImage holds it, and is kept while a copy still shares it.
 */
#include "picturememorypool.h"

#include <QtTest>

class tst_PictureMemoryPool : public QObject
{
    Q_OBJECT

private slots:
    void laidOutAsQImageAndWrittenWithoutACopy();
    void memoryOfAPictureGoneServesTheNext();
    void memoryStaysWithTheLastCopy();
};

// The film engine works on the rows in place: writing must not detach into a copy.
void tst_PictureMemoryPool::laidOutAsQImageAndWrittenWithoutACopy()
{
    for (int width : { 1, 2, 3, 5, 227 }) {
        QImage picture = PictureMemoryPool::picture(width, 7, QImage::Format_BGR888);
        QVERIFY(!picture.isNull());
        // Widths 1, 2, 3 and 5 give BGR888 rows of 3, 6, 9 and 15 bytes, which QImage pads to a
        // multiple of 4, so the pool must pad the same way.
        QCOMPARE(picture.bytesPerLine(), QImage(width, 7, QImage::Format_BGR888).bytesPerLine());
        const uchar *pixels = picture.constBits();
        picture.bits()[0] = 1;
        QCOMPARE(picture.constBits(), pixels);
    }
}

void tst_PictureMemoryPool::memoryOfAPictureGoneServesTheNext()
{
    QImage first = PictureMemoryPool::picture(640, 480, QImage::Format_BGR888);
    const uchar *memory = first.constBits();
    // Dropping the only holder frees the memory for the next picture of the same size and format,
    // which must get the same address.
    first = QImage();
    const QImage second = PictureMemoryPool::picture(640, 480, QImage::Format_BGR888);
    QCOMPARE(second.constBits(), memory);
}

void tst_PictureMemoryPool::memoryStaysWithTheLastCopy()
{
    QImage first = PictureMemoryPool::picture(320, 240, QImage::Format_BGR888);
    first.fill(Qt::red);
    const QImage copy = first;
    first = QImage();
    QImage second = PictureMemoryPool::picture(320, 240, QImage::Format_BGR888);
    // The copy still shares first's memory, so the pool must hand out other memory, and filling
    // second leaves the copy red.
    QVERIFY(second.constBits() != copy.constBits());
    second.fill(Qt::blue);
    QCOMPARE(copy.pixel(319, 239), QColor(Qt::red).rgb());
}

QTEST_APPLESS_MAIN(tst_PictureMemoryPool)

#include "tst_picturememorypool.moc"
