// The edit session of one photo: its look's history and what counts as unsaved work.

#include "filmcatalog.h"
#include "iqeditsession.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Every field other than profile and contrast comes from originalLook, so two results compare
// equal exactly when both arguments match; contrast defaults to 0, which makes lookWith(19) and
// lookWith(19, 0) the same look.
IQFilmEngineParam lookWith(int profile, int contrast = 0)
{
    IQFilmEngineParam look = IQEditSession::originalLook();
    look.profile = profile;
    look.contrast = contrast;
    return look;
}

} // namespace

class tst_IQEditSession : public QObject
{
    Q_OBJECT

private slots:
    void undoAndRedoWalkTheHistory();
    void unsavedWork_data();
    void unsavedWork();
    void aFailedReadKeepsNoPicture();
};

// The history built here runs original → 19 → (19, 2) → original. Restore adds a step rather than
// rewinding, so undo walks back through the two film looks.
void tst_IQEditSession::undoAndRedoWalkTheHistory()
{
    IQEditSession session(QStringLiteral("/photos/a.jpg"));
    QSignalSpy changed(&session, &IQEditSession::lookChanged);
    QVERIFY(!session.canUndo() && !session.canRedo());
    session.setLook(session.look()); // the same look is no step
    QCOMPARE(changed.size(), 0);
    session.setLook(lookWith(19));
    session.setLook(lookWith(19, 2));
    // This counts as the third change, since the current look (19, 2) differs from the original.
    session.restore();
    QCOMPARE(changed.size(), 3);
    QVERIFY(session.look() == IQEditSession::originalLook());

    session.undo(); // Restore is one step
    QVERIFY(session.look() == lookWith(19, 2));
    session.undo();
    QVERIFY(session.look() == lookWith(19));
    QVERIFY(session.canRedo());
    session.redo();
    QVERIFY(session.look() == lookWith(19, 2));
    // A new look after an undo drops what could have been redone.
    session.undo();
    // Before this line the history is original → 19 (current), with (19, 2) redoable. The new look
    // replaces that redo, so two undos now reach the original: 7 → 19 → original.
    session.setLook(lookWith(7));
    QVERIFY(!session.canRedo());
    session.undo();
    session.undo();
    QVERIFY(session.look() == IQEditSession::originalLook());
    QVERIFY(!session.canUndo());
    session.undo(); // nothing left: nothing happens
    QVERIFY(session.look() == IQEditSession::originalLook());
}

void tst_IQEditSession::unsavedWork_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("intensity");
    // A savedProfile of -1 skips markSaved entirely, rather than saving a look with profile -1.
    QTest::addColumn<int>("savedProfile"); // -1: never saved
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("the original look") << 0 << 100 << -1 << false;
    // Intensity without a grain leaves the picture as it is.
    QTest::newRow("intensity alone") << 0 << 150 << -1 << false;
    QTest::newRow("a film, never saved") << 19 << 100 << -1 << true;
    QTest::newRow("a film, saved") << 19 << 100 << 19 << false;
    QTest::newRow("another film since the save") << 7 << 100 << 19 << true;
}

// The session is first given the savedProfile look and marked saved, and then given the row's
// look. For "a film, saved", profile 19 at intensity 100 equals the saved look, so nothing is
// unsaved.
void tst_IQEditSession::unsavedWork()
{
    QFETCH(int, profile);
    QFETCH(int, intensity);
    QFETCH(int, savedProfile);
    QFETCH(bool, unsaved);
    IQEditSession session(QStringLiteral("/photos/a.jpg"));
    if (savedProfile >= 0) {
        session.setLook(lookWith(savedProfile));
        // markSaved records the look it is given, here the one just set, as the saved state.
        session.markSaved(session.look());
    }
    IQFilmEngineParam look = lookWith(profile);
    look.intensity = intensity;
    session.setLook(look);
    QCOMPARE(session.hasUnsavedWork(), unsaved);
}

void tst_IQEditSession::aFailedReadKeepsNoPicture()
{
    IQEditSession session(QStringLiteral("/photos/b.png"));
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // The arguments are a read number, the picture, its metadata and a failure text; the empty
    // text here goes with a successful read.
    session.takeRead(3, picture, PhotoMetadata(), QString());
    QCOMPARE(session.readState(), IQEditSession::Read);
    QCOMPARE(session.pictureRead(), quint64(3));
    // Read number 4 fails. The assertions below show that the earlier picture is dropped and
    // pictureRead falls to 0 rather than taking 4.
    session.takeRead(4, QImage(), PhotoMetadata(), QStringLiteral("the file is empty"));
    QCOMPARE(session.readState(), IQEditSession::ReadFailed);
    QCOMPARE(session.readFailure(), QStringLiteral("the file is empty"));
    QVERIFY(!session.holdsPicture());
    QCOMPARE(session.pictureRead(), quint64(0));
}

// No application object is created; nothing in these tests waits on an event loop.
QTEST_APPLESS_MAIN(tst_IQEditSession)
#include "tst_iqeditsession.moc"
