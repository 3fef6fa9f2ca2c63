// The list of edit sessions with the photo on show: reads and runs go to the photo they were
// made for, or nowhere.

#include "iqbgrdata.h"
#include "iqeditsession.h"
#include "iqsessionlist.h"
#include "syntheticdng.h"
#include "testfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtTest>

// Imports the statically linked plugin class QRawPlugin into this test binary.
Q_IMPORT_PLUGIN(QRawPlugin)

class tst_IQSessionList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addKeepsEachPathOnce();
    void theLastChosenPhotoIsShown();
    void anAbandonedReadIsNeverShown();
    void runsReachOnlyThePhotoOnShow();
    void aPhotoComesBackWithItsLook();
    void picturesAreKeptWithinTheBudget();
    void anUnreadablePhotoIsShownWithItsReason();

private:
    // Writes a solid-colour image into the temporary directory and returns its path, or an empty
    // string if saving fails, which initTestCase checks.
    QString picture(const QString &name, const QSize &size, QRgb colour);
    bool waitUntilShown(IQSessionList &list, int index);

    // Holds every file the tests write. small, other and slowRaw are set once in initTestCase and
    // shared by all tests.
    QTemporaryDir dir;
    QString small;
    QString other;
    QString slowRaw;
};

QString tst_IQSessionList::picture(const QString &name, const QSize &size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

void tst_IQSessionList::initTestCase()
{
    QVERIFY(dir.isValid());
    small = picture(QStringLiteral("small.png"), QSize(64, 48), qRgb(200, 100, 50));
    other = picture(QStringLiteral("other.png"), QSize(48, 64), qRgb(20, 100, 250));
    QVERIFY(!small.isEmpty() && !other.isEmpty());
    // A camera RAW without a preview: seconds to develop, so that its read is still going.
    SyntheticDng dng;
    dng.width = 4000;
    dng.height = 3000;
    slowRaw = dir.filePath(QStringLiteral("slow.dng"));
    QVERIFY(writeFile(slowRaw, dng.build()));
}

// The spy exists before show is called, so an emission during show is not missed. show returning
// true means the photo was shown at once; otherwise this waits up to 30 s. A timeout gives false
// instead of failing here.
bool tst_IQSessionList::waitUntilShown(IQSessionList &list, int index)
{
    QSignalSpy shown(&list, &IQSessionList::shownChanged);
    if (!list.show(index))
        shown.wait(30000);
    return list.shown() == list.at(index);
}

void tst_IQSessionList::addKeepsEachPathOnce()
{
    IQSessionList list;
    QCOMPARE(list.add({ small, other }).size(), 2);
    QCOMPARE(list.add({ small.toUpper(), slowRaw, slowRaw }).size(), 2);
    QCOMPARE(list.count(), 4);
    QCOMPARE(list.at(2)->path(), slowRaw);
    // indexOf returns the position that at takes.
    QCOMPARE(list.indexOf(list.at(3)), 3);
}

// Two photos are chosen in turn, the slow RAW first. Only the later choice may ever reach the
// screen: shownChanged fires once, and the RAW session is left NotRead even after its read ends.
void tst_IQSessionList::theLastChosenPhotoIsShown()
{
    IQSessionList list;
    list.add({ slowRaw, small });
    QSignalSpy shown(&list, &IQSessionList::shownChanged);
    QVERIFY(!list.show(0));
    QCOMPARE(list.awaited(), list.at(0));
    // Chosen before the RAW arrives: the RAW's read is dropped whenever it ends.
    QVERIFY(!list.show(1));
    QVERIFY(shown.wait(30000));
    QCOMPARE(list.shown(), list.at(1));
    // The RAW read may already have ended; waiting only while one is running avoids a spurious
    // timeout. processEvents then delivers any queued signals before the counts are checked.
    if (list.isReading())
        QVERIFY(QSignalSpy(&list, &IQSessionList::readsEnded).wait(60000));
    QCoreApplication::processEvents();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(list.shown(), list.at(1));
    QCOMPARE(list.at(0)->readState(), IQEditSession::NotRead);
}

void tst_IQSessionList::anAbandonedReadIsNeverShown()
{
    IQSessionList list;
    list.add({ small, slowRaw });
    QVERIFY(waitUntilShown(list, 0));
    QSignalSpy shown(&list, &IQSessionList::shownChanged);
    QSignalSpy ended(&list, &IQSessionList::readEnded);
    QVERIFY(!list.show(1));
    // Abandoning clears the awaited photo and reports readEnded at once, while photo 0 stays on
    // show.
    list.abandonRead();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(list.awaited(), nullptr);
    if (list.isReading())
        QVERIFY(QSignalSpy(&list, &IQSessionList::readsEnded).wait(60000));
    QCoreApplication::processEvents();
    QCOMPARE(shown.size(), 0);
    QCOMPARE(list.shown(), list.at(0));
}

void tst_IQSessionList::runsReachOnlyThePhotoOnShow()
{
    IQSessionList list;
    list.add({ small, other });
    QVERIFY(waitUntilShown(list, 0));
    QSignalSpy results(&list, &IQSessionList::resultReady);
    QSignalSpy settled(&list, &IQSessionList::runsSettled);
    IQFilmEngineParam look = list.at(0)->look();
    look.profile = 19;
    list.at(0)->setLook(look);
    // A look set on the photo on show starts a run straight away.
    QVERIFY(list.isRunning());
    // A photo not on show runs nothing.
    list.at(1)->setLook(look);
    QVERIFY(settled.wait(30000));
    QCOMPARE(results.size(), 1);
    // In resultReady, argument 0 is the session and argument 2 is the look that was run; argument
    // 1 carries the picture data.
    QCOMPARE(results.at(0).at(0).value<IQEditSession *>(), list.at(0));
    QVERIFY(results.at(0).at(2).value<IQFilmEngineParam>() == look);
    QVERIFY(list.shownResultLook() == look);

    // A run still queued when another photo comes on show reports nothing.
    look.contrast = 3;
    list.at(0)->setLook(look);
    // show may succeed at once if photo 1 is still held in memory. Photo 1 was given the
    // profile-19 look while hidden, so coming on show runs it, and the queued contrast-3 run for
    // photo 0 yields nothing.
    QVERIFY(list.show(1) || waitUntilShown(list, 1));
    // Events already queued are handled before the spy below starts counting.
    QCoreApplication::processEvents();
    QSignalSpy later(&list, &IQSessionList::resultReady);
    QVERIFY(later.wait(30000)); // the look of the photo now on show
    QCOMPARE(later.size(), 1);
    QCOMPARE(later.at(0).at(0).value<IQEditSession *>(), list.at(1));
}

void tst_IQSessionList::aPhotoComesBackWithItsLook()
{
    IQSessionList list;
    list.add({ small, other });
    QVERIFY(waitUntilShown(list, 0));
    IQFilmEngineParam look = list.at(0)->look();
    look.profile = 27;
    list.at(0)->setLook(look);
    QSignalSpy results(&list, &IQSessionList::resultReady);
    QVERIFY(results.wait(30000));
    const auto *first = results.at(0).at(1).value<const IQBGRData *>();
    Q_UNUSED(first); // lent during the signal only
    QVERIFY(waitUntilShown(list, 1));
    // Photo 1's look was never changed, so its result is the original look.
    QVERIFY(list.shownResultLook() == IQEditSession::originalLook());
    // Back: shown at once from memory, and its look run again.
    QVERIFY(list.show(0));
    QVERIFY(list.isRunning());
    QVERIFY(results.wait(30000));
    QVERIFY(list.shownResultLook() == look);
}

void tst_IQSessionList::picturesAreKeptWithinTheBudget()
{
    const QString a = picture(QStringLiteral("a.png"), QSize(100, 100), qRgb(1, 2, 3));
    const QString b = picture(QStringLiteral("b.png"), QSize(100, 100), qRgb(4, 5, 6));
    const QString c = picture(QStringLiteral("c.png"), QSize(100, 100), qRgb(7, 8, 9));
    IQSessionList list;
    // Room for one picture besides the one on show.
    list.setKeptPictureBytes(100 * 100 * 4 + 1);
    list.add({ a, b, c });
    QVERIFY(waitUntilShown(list, 0));
    QVERIFY(waitUntilShown(list, 1));
    QVERIFY(list.at(0)->holdsPicture());
    QVERIFY(waitUntilShown(list, 2));
    QVERIFY(!list.at(0)->holdsPicture()); // shown longest ago: let go
    QVERIFY(list.at(1)->holdsPicture());
    QCOMPARE(list.at(0)->pictureSize(), QSize(100, 100)); // still known
    // Let go means read again when it is wanted.
    QVERIFY(!list.show(0));
    QVERIFY(QSignalSpy(&list, &IQSessionList::shownChanged).wait(30000));
    QVERIFY(list.at(0)->holdsPicture());
}

// The empty file still comes on show, as ReadFailed with a non-empty reason.
void tst_IQSessionList::anUnreadablePhotoIsShownWithItsReason()
{
    const QString empty = dir.filePath(QStringLiteral("empty.jpg"));
    QVERIFY(writeFile(empty, QByteArray()));
    IQSessionList list;
    list.add({ small, empty });
    QVERIFY(waitUntilShown(list, 0));
    QVERIFY(waitUntilShown(list, 1));
    QCOMPARE(list.shown()->readState(), IQEditSession::ReadFailed);
    QVERIFY(!list.shown()->readFailure().isEmpty());
    // Its look cannot run: there is no picture.
    IQFilmEngineParam look = list.shown()->look();
    look.profile = 3;
    list.shown()->setLook(look);
    QVERIFY(!list.isRunning());
}

// An application object is created here, which the spy waits and processEvents calls need.
QTEST_MAIN(tst_IQSessionList)
#include "tst_iqsessionlist.moc"
