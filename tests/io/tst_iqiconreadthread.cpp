#include "iqiconreadthread.h"
#include "testfiles.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtPlugin>
#include <QtTest>

Q_IMPORT_PLUGIN(QRawPlugin)

#include <memory>

namespace {

// The smallest rectangle holding every pixel that is not fully transparent.
QRect opaqueArea(const QImage &tile)
{
    QRect area;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (qAlpha(tile.pixel(x, y)) != 0)
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

class tst_IQIconReadThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tiles_data();
    void tiles();
    void manyReadersInAPool();

private:
    QImage readTile(const QString &path, int index);
    QTemporaryDir dir;
};

void tst_IQIconReadThread::initTestCase()
{
    QVERIFY(dir.isValid());
    QImage large(4000, 3000, QImage::Format_RGB32);
    large.fill(qRgb(200, 120, 40));
    QVERIFY(large.save(dir.filePath("large.jpg"), "JPEG", 50));
    QImage small(100, 60, QImage::Format_RGB32);
    small.fill(qRgb(20, 120, 240));
    QVERIFY(small.save(dir.filePath("small.png")));
    QVERIFY(writeFile(dir.filePath("header-100000.png"), pngHeaderOnly(100000, 100000)));
}

QImage tst_IQIconReadThread::readTile(const QString &path, int index)
{
    std::unique_ptr<IQIconReadThread> reader(new IQIconReadThread(path, index));
    reader->setAutoDelete(false);
    // Delivered queued on this thread, as the editing frame receives it.
    QVector<QPair<QImage, int>> delivered;
    connect(reader.get(), &IQIconReadThread::readFinished, this,
            [&delivered](const QImage &tile, int row) {
                delivered.append({ tile, row });
            });
    QThreadPool::globalInstance()->start(reader.get());
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    if (delivered.size() != 1 || delivered.at(0).second != index)
        return QImage();
    return delivered.at(0).first;
}

void tst_IQIconReadThread::tiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("picture"); // where the picture lands in the tile; empty: none
    // 4000 x 3000 is read at 120 x 90, then fitted into the 110 x 110 area at (5, 0).
    QTest::newRow("large JPEG") << dir.filePath("large.jpg") << QRect(5, 14, 110, 82);
    QTest::newRow("small PNG is not enlarged")
        << dir.filePath("small.png") << QRect(10, 25, 100, 60);
    // Stored 311 x 450 with orientation 6: upright it is wider than tall.
    QTest::newRow("orientation 6 upright")
        << testData("cybershot-orientation6.jpg") << QRect(5, 17, 110, 75);
    // The camera's embedded preview, turned upright: 256 x 144 stored, shot with a quarter turn.
    QTest::newRow("DNG preview upright")
        << testData("lg-g4-600x338-orientation6.dng") << QRect(29, 0, 61, 110);
    QTest::newRow("missing file") << dir.filePath("missing.jpg") << QRect();
    QTest::newRow("PNG header 100000 x 100000") << dir.filePath("header-100000.png") << QRect();
    QTest::newRow("JPEG bomb") << testData("bomb-64250x64250.jpg") << QRect();
}

void tst_IQIconReadThread::tiles()
{
    QFETCH(QString, path);
    QFETCH(QRect, picture);
    QElapsedTimer timer;
    timer.start();
    const QImage tile = readTile(path, 7);
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(tile.size(), QSize(120, 120));
    QCOMPARE(opaqueArea(tile), picture);
}

void tst_IQIconReadThread::manyReadersInAPool()
{
    // Twelve readers in a pool of ten: every row gets its tile, in whatever order.
    QThreadPool pool;
    pool.setMaxThreadCount(10);
    std::vector<std::unique_ptr<IQIconReadThread>> readers;
    QSet<int> rows;
    for (int i = 0; i < 12; ++i) {
        readers.emplace_back(
            new IQIconReadThread(i % 2 ? dir.filePath("small.png") : testData("testorig.jpg"), i));
        readers.back()->setAutoDelete(false);
        connect(readers.back().get(), &IQIconReadThread::readFinished,
                [&rows](const QImage &tile, int index) {
                    if (!opaqueArea(tile).isEmpty())
                        rows.insert(index);
                });
        pool.start(readers.back().get());
    }
    QTRY_COMPARE(rows.size(), 12);
    pool.waitForDone();
}

QTEST_MAIN(tst_IQIconReadThread)
#include "tst_iqiconreadthread.moc"
