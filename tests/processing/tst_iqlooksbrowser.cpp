// The strip of film previews driven through its own widgets: tiles of the photo through each
// film with the rest of the look, made again when the photo or that rest changes, and a film
// chosen by a click or by the arrow keys and Enter, as one undoable step.

#include "filmcatalog.h"
#include "filmtexts.h"
#include "iqeditsession.h"
#include "iqlooksbrowser.h"
#include "iqlooktilerenderer.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include <cstdlib>
#include <memory>

namespace {

// Colourful, with a different picture for each seed.
QImage testPicture(int seed, const QSize &size = QSize(600, 400))
{
    // The seed shifts red and blue, so each seed gives another picture: at x = 0 red is 0 for seed
    // 0 and 120 for seed 3. The mask keeps every channel between 0 and 255.
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qRgb((x + seed * 40) & 255, (y * 2) & 255, ((x + y) / 3 + seed) & 255));
    return image;
}

// The session is handed the picture as already read, with empty metadata and an empty message.
std::unique_ptr<IQEditSession> readSession(const QImage &picture)
{
    auto session = std::make_unique<IQEditSession>(QStringLiteral("photo.png"));
    session->takeRead(1, picture, PhotoMetadata(), QString());
    return session;
}

// The largest difference between two channels of any pixel.
int colourfulness(const QImage &tile)
{
    int most = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb pixel = tile.pixel(x, y);
            most = std::max({ most, std::abs(qRed(pixel) - qGreen(pixel)),
                              std::abs(qGreen(pixel) - qBlue(pixel)) });
        }
    return most;
}

// The mean difference per channel between two pictures of one size.
double meanDifference(const QImage &one, const QImage &other)
{
    double sum = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                + std::abs(qBlue(a) - qBlue(b));
        }
    return sum / (3.0 * one.width() * one.height());
}

} // namespace

// Each test gets a fresh session of seed 0's picture and a new browser 900 pixels wide, as tall as
// its size hint.
class tst_IQLooksBrowser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tilesShowThePhotoThroughEveryFilm_data();
    void tilesShowThePhotoThroughEveryFilm();
    void aClickOrEnterChoosesTheFilm();
    void aFamilyStripFollowsTheChosenFilm();
    void tilesFollowThePhotoAndTheLookButNotTheFilm();
    void aHiddenStripMakesNothing();
    void tilesWaitWhileHeldBack();
    void anUnreadPhotoHasNoTiles();

private:
    QListWidget *tileList() const { return browser->findChild<QListWidget *>("looksList"); }
    // Looked up by profile number, not by row in the list.
    QImage tile(int profile) const { return browser->tilePixmap(profile).toImage(); }
    QListWidgetItem *itemOf(int profile) const;
    bool waitForTiles();

    std::unique_ptr<IQEditSession> session;
    std::unique_ptr<IQLooksBrowser> browser;
};

void tst_IQLooksBrowser::init()
{
    session = readSession(testPicture(0));
    browser = std::make_unique<IQLooksBrowser>();
    browser->resize(900, browser->sizeHint().height());
    browser->setSession(session.get());
}

void tst_IQLooksBrowser::cleanup()
{
    browser.reset();
    session.reset();
}

// The browser's listed profiles are in the same order as the list's rows, so a profile's index
// among them is its row; a profile not listed gives null.
QListWidgetItem *tst_IQLooksBrowser::itemOf(int profile) const
{
    const int row = browser->listedProfiles().indexOf(profile);
    return row < 0 ? nullptr : tileList()->item(row);
}

// Returns false at once when no refresh is pending, so a test expecting new tiles fails instead of
// waiting; otherwise waits up to 30 seconds for refreshed and requires the refresh to have ended.
bool tst_IQLooksBrowser::waitForTiles()
{
    if (!browser->isRefreshing())
        return false;
    QSignalSpy refreshed(browser.get(), &IQLooksBrowser::refreshed);
    return refreshed.wait(30000) && !browser->isRefreshing();
}

void tst_IQLooksBrowser::tilesShowThePhotoThroughEveryFilm_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QVector<int>>("profiles");

    QVector<int> all;
    // Profiles run from 0 to FILM_PROFILE_COUNT inclusive; each list, like the family lists below,
    // starts with 0.
    for (int profile = 0; profile <= FILM_PROFILE_COUNT; ++profile)
        all << profile;
    QTest::newRow("all films") << int(IQLooksBrowser::ALL_FILMS) << all;
    QTest::newRow("black and white")
        << int(BlackAndWhite) << QVector<int> { 0, 18, 19, 20, 21, 22, 23, 24, 25, 26 };
    QTest::newRow("cross-processed") << int(CrossProcessed) << QVector<int> { 0, 27, 28 };
}

void tst_IQLooksBrowser::tilesShowThePhotoThroughEveryFilm()
{
    QFETCH(int, family);
    QFETCH(QVector<int>, profiles);

    browser->setFamily(family);
    browser->show();
    QVERIFY(waitForTiles());

    QCOMPARE(browser->listedProfiles(), profiles);
    QCOMPARE(tileList()->count(), profiles.size());
    // The photo is scaled to the tile's size, so it can be compared with the tiles pixel by pixel.
    const QImage photo = session->picture().scaled(tile(0).size(), Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
    for (int row = 0; row < profiles.size(); ++row) {
        const int profile = profiles.at(row);
        const QString where = filmProfileText(profile);
        QCOMPARE(tileList()->item(row)->toolTip(), filmProfileText(profile));
        // Names are shown whole, in at most two lines.
        QCOMPARE(tileList()->item(row)->text().replace('\n', ' '), filmProfileText(profile));
        const QImage shown = tile(profile);
        QVERIFY2(!shown.isNull(), qPrintable(where));
        // The 600 by 400 photo gives 120 by 80 tiles, the same 3:2 ratio.
        QCOMPARE(shown.size(), QSize(120, 80));
        // Profile 0 must look like the photo itself, black and white films grey, and every other
        // film colourful and different from the photo.
        if (profile == 0)
            QVERIFY2(meanDifference(shown, photo) < 2.0, qPrintable(where));
        else if (filmFamilyOfProfile(profile) == BlackAndWhite)
            QVERIFY2(colourfulness(shown) <= 2, qPrintable(where));
        else
            QVERIFY2(colourfulness(shown) > 40 && meanDifference(shown, photo) > 2.0,
                     qPrintable(where));
    }
}

void tst_IQLooksBrowser::aClickOrEnterChoosesTheFilm()
{
    browser->show();
    QVERIFY(waitForTiles());
    QListWidget *list = tileList();

    const QRect tileArea = list->visualItemRect(itemOf(3));
    // A click chooses the film at once, and the tile becomes current.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, tileArea.center());
    QCOMPARE(session->look().profile, 3);
    QCOMPARE(list->currentItem(), itemOf(3));

    // The arrow keys point at a tile without choosing it; Enter chooses.
    list->setFocus();
    // Two steps right from profile 3 make profile 5 current, while the selection stays on 3, the
    // film the look has.
    QTest::keyClick(list, Qt::Key_Right);
    QTest::keyClick(list, Qt::Key_Right);
    QCOMPARE(session->look().profile, 3);
    QCOMPARE(list->currentItem(), itemOf(5));
    QVERIFY(itemOf(3)->isSelected());
    QTest::keyClick(list, Qt::Key_Left);
    // Left goes back to profile 4, and Return chooses it.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(session->look().profile, 4);
    QVERIFY(itemOf(4)->isSelected());
    // Right to left, the left arrow goes on along the strip.
    browser->setLayoutDirection(Qt::RightToLeft);
    // In a right-to-left layout the strip runs the other way, so Left moves on from 4 to 5.
    QTest::keyClick(list, Qt::Key_Left);
    QCOMPARE(list->currentItem(), itemOf(5));
    browser->setLayoutDirection(Qt::LeftToRight);

    // Each choice is one step; the strip marks the film the look takes again.
    session->undo();
    QCOMPARE(session->look().profile, 3);
    QVERIFY(itemOf(3)->isSelected());
    session->undo();
    QCOMPARE(session->look().profile, 0);
    QVERIFY(!session->canUndo());
}

// When the look takes a film outside the family shown, the strip switches to that film's family
// and marks the film; showing all films is kept whatever the film.
void tst_IQLooksBrowser::aFamilyStripFollowsTheChosenFilm()
{
    browser->setFamily(BlackAndWhite);
    IQFilmEngineParam look = session->look();
    look.profile = 14; // a colour negative
    session->setLook(look);
    QCOMPARE(browser->family(), int(ColorNegative));
    QCOMPARE(browser->listedProfiles(), QVector<int>({ 0, 13, 14, 15, 16, 17 }));
    QVERIFY(itemOf(14)->isSelected());

    // Every film stays on show when all are.
    browser->setFamily(IQLooksBrowser::ALL_FILMS);
    look.profile = 20;
    session->setLook(look);
    QCOMPARE(browser->family(), int(IQLooksBrowser::ALL_FILMS));
    QVERIFY(itemOf(20)->isSelected());
}

// Tiles are made again when the rest of the look or the photo changes, but not when only the film
// changes, since each tile shows its own film anyway.
void tst_IQLooksBrowser::tilesFollowThePhotoAndTheLookButNotTheFilm()
{
    browser->setFamily(CrossProcessed);
    browser->show();
    QVERIFY(waitForTiles());
    const QImage before = tile(27);

    IQFilmEngineParam look = session->look();
    look.profile = 27;
    session->setLook(look);
    QVERIFY2(!browser->isRefreshing(), "a film alone changes no tile");

    look.contrast = 1;
    look.special = 6;
    session->setLook(look);
    QVERIFY(waitForTiles());
    const QImage withLevels = tile(27);
    // Contrast and toning change the cross-processed tile by more than a mean of 2 per channel.
    QVERIFY(meanDifference(withLevels, before) > 2.0);

    auto other = readSession(testPicture(3));
    other->setLook(look);
    // Another photo with the same look must give visibly different tiles.
    browser->setSession(other.get());
    QVERIFY(waitForTiles());
    QVERIFY(meanDifference(tile(27), withLevels) > 2.0);
    // The browser lets go of the local session before it is destroyed.
    browser->setSession(nullptr);
}

// A browser never shown makes no tiles, even after the look changes; showing it starts the
// refresh.
void tst_IQLooksBrowser::aHiddenStripMakesNothing()
{
    QVERIFY(!browser->isRefreshing());
    IQFilmEngineParam look = session->look();
    look.saturation = 2;
    session->setLook(look);
    QVERIFY(!browser->isRefreshing());
    QVERIFY(browser->tilePixmap(0).isNull());

    browser->show();
    QVERIFY(waitForTiles());
    QVERIFY(!browser->tilePixmap(0).isNull());
}

// While the photo's own look is run, no tile is made; afterwards every tile has the look of
// then, as a strip that never waited makes them.
void tst_IQLooksBrowser::tilesWaitWhileHeldBack()
{
    // Showing starts rendering at once; holding back stops it.
    browser->setFamily(CrossProcessed);
    browser->show();
    QVERIFY(browser->tileRenderer()->isRendering());
    browser->setHeldBack(true);
    QVERIFY(!browser->tileRenderer()->isRendering());
    IQFilmEngineParam look = session->look();
    look.contrast = 4;
    look.grain = 5;
    // A change while held back marks a refresh as pending but starts no rendering.
    session->setLook(look);
    QVERIFY(!browser->tileRenderer()->isRendering());
    QVERIFY(browser->isRefreshing());

    browser->setHeldBack(false);
    QVERIFY(waitForTiles());
    // A second browser on the same session, never held back, makes the tiles that the held one
    // must match pixel for pixel.
    IQLooksBrowser unheld;
    unheld.setFamily(CrossProcessed);
    unheld.setSession(session.get());
    unheld.show();
    QSignalSpy refreshed(&unheld, &IQLooksBrowser::refreshed);
    QVERIFY(refreshed.wait(30000));
    for (int profile : browser->listedProfiles())
        QCOMPARE(tile(profile), unheld.tilePixmap(profile).toImage());
}

// A session whose read failed starts no refresh, disables the list and has no tiles, and a click
// on a tile leaves its look at profile 0.
void tst_IQLooksBrowser::anUnreadPhotoHasNoTiles()
{
    browser->show();
    QVERIFY(waitForTiles());
    auto unreadable = std::make_unique<IQEditSession>(QStringLiteral("broken.jpg"));
    unreadable->takeRead(2, QImage(), PhotoMetadata(), QStringLiteral("not a picture"));
    browser->setSession(unreadable.get());

    QVERIFY(!browser->isRefreshing());
    QVERIFY(!tileList()->isEnabled());
    QVERIFY(browser->tilePixmap(0).isNull());
    QTest::mouseClick(tileList()->viewport(), Qt::LeftButton, {},
                      tileList()->visualItemRect(itemOf(2)).center());
    QCOMPARE(unreadable->look().profile, 0);
    browser->setSession(nullptr);
}

QTEST_MAIN(tst_IQLooksBrowser)
#include "tst_iqlooksbrowser.moc"
