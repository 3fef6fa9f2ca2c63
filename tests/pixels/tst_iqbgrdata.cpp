/*
 * Tests the BGR buffer's row layout, its deep copy, and how it behaves for sizes it cannot hold.
 */
#include "iqbgrdata.h"

#include <QtTest>

#include <cstring>
#include <memory>

class tst_IQBGRData : public QObject
{
    Q_OBJECT

private slots:
    void rowsArePaddedToFourBytes_data();
    void rowsArePaddedToFourBytes();
    void cloneCopiesPixels();
    void impossibleSizeGivesNullData_data();
    void impossibleSizeGivesNullData();
};

void tst_IQBGRData::rowsArePaddedToFourBytes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("bytesPerLine");
    // A row of width times 3 bytes is rounded up to a multiple of 4: 1 pixel takes 3 bytes and 4
    // in all, 5 pixels take 15 and 16, while 4 and 6000 pixels already give 12 and 18000.
    QTest::newRow("1") << 1 << 4;
    QTest::newRow("4") << 4 << 12;
    QTest::newRow("5") << 5 << 16;
    QTest::newRow("6000") << 6000 << 18000;
}

void tst_IQBGRData::rowsArePaddedToFourBytes()
{
    QFETCH(int, width);
    QFETCH(int, bytesPerLine);
    const IQBGRData buffer(width, 3);
    QCOMPARE(buffer.bytesPerLine, bytesPerLine);
    QCOMPARE(buffer.width, width);
    QCOMPARE(buffer.height, 3);
    QVERIFY(buffer.data);
}

void tst_IQBGRData::cloneCopiesPixels()
{
    IQBGRData buffer(5, 2);
    // Fills every byte, padding included; i * 11 wraps to a byte.
    for (int i = 0; i < buffer.bytesPerLine * buffer.height; ++i)
        buffer.data[i] = static_cast<unsigned char>(i * 11);
    const std::unique_ptr<IQBGRData> copy(buffer.clone());
    // The copy has its own allocation.
    QVERIFY(copy->data && copy->data != buffer.data);
    QCOMPARE(copy->width, 5);
    QCOMPARE(copy->height, 2);
    QCOMPARE(copy->bytesPerLine, 16);
    // 32 bytes is both rows of 16 bytes, padding included.
    QCOMPARE(memcmp(copy->data, buffer.data, 32), 0);
}

void tst_IQBGRData::impossibleSizeGivesNullData_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // 2^30 pixels of 3 bytes is more than an int holds. 2^28 pixels of 3 bytes fits an int per
    // row, but 8000 such rows make about 6.4 trillion bytes.
    QTest::newRow("a row longer than an int can count") << (1 << 30) << 1;
    QTest::newRow("6 TB in all") << (1 << 28) << 8000;
}

void tst_IQBGRData::impossibleSizeGivesNullData()
{
    // The buffer says that it has no pixels instead of pointing at too few.
    QFETCH(int, width);
    QFETCH(int, height);
    const IQBGRData buffer(width, height);
    QVERIFY(!buffer.data);
    // Cloning a buffer without data gives another buffer without data.
    const std::unique_ptr<IQBGRData> copy(buffer.clone());
    QVERIFY(!copy->data);
}

QTEST_APPLESS_MAIN(tst_IQBGRData)
#include "tst_iqbgrdata.moc"
