#include "iqiconreadthread.h"
#include "progressgate.h"
#include "rawiohandler.h"
#include "readcancellation.h"
#include "syntheticdng.h"
#include "testfiles.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtPlugin>
#include <QtTest>

Q_IMPORT_PLUGIN(QRawPlugin)

#include <memory>

#include <libraw/libraw_const.h>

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
    void cancelledReaderDeliversEmptyTile_data();
    void cancelledReaderDeliversEmptyTile();
    void cancelStopsDevelopmentsAndTheReadersQueuedBehind();

private:
    QImage readTile(const QString &path, int index,
                    const std::shared_ptr<ReadCancellation> &cancellation = nullptr);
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
    // No preview: its thumbnail is a development of the whole sensor.
    QVERIFY(writeFile(dir.filePath("no-preview.dng"), SyntheticDng().build()));
}

QImage tst_IQIconReadThread::readTile(const QString &path, int index,
                                      const std::shared_ptr<ReadCancellation> &cancellation)
{
    std::unique_ptr<IQIconReadThread> reader(new IQIconReadThread(path, index));
    reader->setAutoDelete(false);
    reader->setCancellation(cancellation);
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
    // Developed in full, 96 x 64, and not enlarged.
    QTest::newRow("DNG without preview") << dir.filePath("no-preview.dng") << QRect(12, 23, 96, 64);
    QTest::newRow("missing file") << dir.filePath("missing.jpg") << QRect();
    QTest::newRow("PNG header 100000 x 100000") << dir.filePath("header-100000.png") << QRect();
    QTest::newRow("JPEG bomb") << testData("bomb-64250x64250.jpg") << QRect();
}

void tst_IQIconReadThread::tiles()
{
    QFETCH(QString, path);
    QFETCH(QRect, picture);
    const QImage tile = readTile(path, 7);
    QCOMPARE(tile.size(), QSize(120, 120));
    QCOMPARE(opaqueArea(tile), picture);
}

void tst_IQIconReadThread::manyReadersInAPool()
{
    // Twelve readers in a pool of ten: every row gets its tile, in whatever order. The tiles are
    // received queued on this thread, as the editing frame receives them: taken on the pool's
    // threads, ten at once, they would race for the set.
    QThreadPool pool;
    pool.setMaxThreadCount(10);
    std::vector<std::unique_ptr<IQIconReadThread>> readers;
    QSet<int> rows;
    int delivered = 0;
    for (int i = 0; i < 12; ++i) {
        readers.emplace_back(
            new IQIconReadThread(i % 2 ? dir.filePath("small.png") : testData("testorig.jpg"), i));
        readers.back()->setAutoDelete(false);
        connect(readers.back().get(), &IQIconReadThread::readFinished, this,
                [&rows, &delivered](const QImage &tile, int index) {
                    ++delivered;
                    if (!opaqueArea(tile).isEmpty())
                        rows.insert(index);
                });
        pool.start(readers.back().get());
    }
    pool.waitForDone();
    QCoreApplication::sendPostedEvents(this);
    QCOMPARE(delivered, 12);
    QCOMPARE(rows.size(), 12);
}

// Pictures that give a tile when the read is not cancelled (see tiles()).
void tst_IQIconReadThread::cancelledReaderDeliversEmptyTile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("JPEG") << dir.filePath("large.jpg");
    QTest::newRow("DNG preview") << testData("lg-g4-600x338-orientation6.dng");
    QTest::newRow("DNG without preview") << dir.filePath("no-preview.dng");
}

void tst_IQIconReadThread::cancelledReaderDeliversEmptyTile()
{
    QFETCH(QString, path);
    auto cancellation = std::make_shared<ReadCancellation>();
    cancellation->cancel();
    const QImage tile = readTile(path, 3, cancellation);
    QCOMPARE(tile.size(), QSize(120, 120));
    QCOMPARE(opaqueArea(tile), QRect());
}

// The window closes while the strip reads RAW files without previews: two develop, holding the
// two full-decode permits, and the third waits for a permit. One cancel ends all three with empty
// tiles; the developments stop inside LibRaw, and the third never starts decoding.
void tst_IQIconReadThread::cancelStopsDevelopmentsAndTheReadersQueuedBehind()
{
    // LibRaw's progress reports reach the test only when LibRaw runs in the test's process.
    RawIOHandler::setDecodingRoad(RawDecodingRoad::ThisProcess);
    const auto helperAgain = qScopeGuard(
        [] { RawIOHandler::setDecodingRoad(RawDecodingRoad::HelperProcess); });
    const int readerCount = 3;
    auto cancellation = std::make_shared<ReadCancellation>();
    std::vector<std::unique_ptr<IQIconReadThread>> readers;
    QVector<QPair<QImage, int>> delivered;
    ProgressGate gate(LIBRAW_PROGRESS_LOAD_RAW);
    QThreadPool pool;
    pool.setMaxThreadCount(readerCount);
    for (int i = 0; i < readerCount; ++i) {
        readers.emplace_back(new IQIconReadThread(dir.filePath("no-preview.dng"), i));
        readers.back()->setAutoDelete(false);
        readers.back()->setCancellation(cancellation);
        connect(readers.back().get(), &IQIconReadThread::readFinished, this,
                [&delivered](const QImage &tile, int row) {
                    delivered.append({ tile, row });
                });
        pool.start(readers.back().get());
    }
    const bool developing = gate.waitForHeld(2);
    cancellation->cancel();
    gate.open();
    pool.waitForDone();
    QCoreApplication::processEvents();
    QVERIFY(developing);
    QCOMPARE(gate.heldReads(), 2);
    QCOMPARE(gate.reportsAfterOpening(), 0);
    QCOMPARE(delivered.size(), readerCount);
    QSet<int> rows;
    for (const auto &tile : qAsConst(delivered)) {
        rows.insert(tile.second);
        QCOMPARE(tile.first.size(), QSize(120, 120));
        QCOMPARE(opaqueArea(tile.first), QRect());
    }
    QCOMPARE(rows.size(), readerCount);
}

QTEST_MAIN(tst_IQIconReadThread)
#include "tst_iqiconreadthread.moc"
