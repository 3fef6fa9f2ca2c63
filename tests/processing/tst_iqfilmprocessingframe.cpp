// The film panel driven through its own widgets: it shows the look of a photo's edit session
// and turns every accepted change into one undoable step of that look.

#include "appsetup.h"
#include "filmcatalog.h"
#include "filmtexts.h"
#include "iqadjustingframe.h"
#include "iqeditsession.h"
#include "iqfilmprocessingframe.h"
#include "iqpresetsbox.h"
#include "modalscript.h"
#include "qcontinuesslider.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTranslator>
#include <QWheelEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Each pixel's colour comes from its position, so the channels differ across the picture: at (10,
// 4) red is 40, green 20 and blue 28. qRgb keeps only the low 8 bits of each channel, so on wider
// pictures such as 4000 pixels red wraps around instead of overflowing.
QImage testPicture(int width = 64, int height = 48)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, (x + y) * 2));
    return image;
}

} // namespace

// Each test gets a fresh picture, a freshly read session, an empty preset folder and a new panel
// from init(), so no look, undo history or preset carries over from one test to the next.
class tst_IQFilmProcessingFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void familyPicksItsDefaultFilm_data();
    void familyPicksItsDefaultFilm();
    void ownGrainFollowsTheFilm();
    void noGrainThenOwnGrainGivesTheFilmsGrain();
    void grainChosenFromTheList();
    void originalClearsTheFilm();
    void changeIsOneUndoableStep_data();
    void changeIsOneUndoableStep();
    void labelsShowTheValues();
    void grainSizeFollowsTheFilmFormat();
    void restoreOnlyOffTheDefault();
    void panelFollowsUndoAndAnotherSession();
    void withoutSessionNothingHappens();
    void unreadablePhotoCannotBeEdited();
    void wheelOverAListScrollsThePanel();
    void strengthWorksFromTheKeyboard();
    void adjustingFrameThumbnailAndSave();
    void presetGivesItsLookAsOneStep();
    void presetsSavedRenamedExportedImportedDeleted();
    void unreadablePresetFilesAreNamed();
    void everyEntryShowsWholeInEveryLanguage_data();
    void everyEntryShowsWholeInEveryLanguage();

private:
    // findChild searches all of the panel's descendants by object name and returns null when no
    // widget has that name.
    QComboBox *combo(const char *name) const
    {
        return panel->findChild<QComboBox *>(QLatin1String(name));
    }
    QContinuesSlider *slider(const char *name) const
    {
        return panel->findChild<QContinuesSlider *>(QLatin1String(name));
    }
    QPushButton *restoreButton() const
    {
        return panel->findChild<QPushButton *>(QStringLiteral("restoreButton"));
    }
    // Checks read the look the session holds, not what the widgets show, so they prove that a
    // widget change reached the session.
    const IQFilmEngineParam &look() const { return session->look(); }
    QListWidget *presetsList() const
    {
        return panel->findChild<QListWidget *>(QStringLiteral("presetsList"));
    }
    // An exact match on the shown text; none or more than one match both give null, so a
    // duplicated name fails the lookup just as a missing one does.
    QListWidgetItem *presetItem(const QString &shown) const
    {
        const QList<QListWidgetItem *> items = presetsList()->findItems(shown, Qt::MatchExactly);
        return items.size() == 1 ? items.first() : nullptr;
    }
    void clickPreset(const QString &shown) const
    {
        QListWidgetItem *item = presetItem(shown);
        QVERIFY2(item, qPrintable(shown));
        // The item is scrolled into view first, because a click at the rectangle of an item
        // outside the viewport would not land on it.
        presetsList()->scrollToItem(item);
        QTest::mouseClick(presetsList()->viewport(), Qt::LeftButton, {},
                          presetsList()->visualItemRect(item).center());
    }
    void triggerPresetAction(const char *name) const
    {
        auto *action = panel->findChild<QAction *>(QLatin1String(name));
        // The action must be enabled, because QAction::trigger does nothing on a disabled action
        // and the test would then go on silently.
        QVERIFY2(action && action->isEnabled(), name);
        action->trigger();
    }
    // Builds a session for a photo called photo.png and hands it the picture as already read, with
    // empty metadata and an empty message.
    static std::unique_ptr<IQEditSession> readSession(const QImage &picture);

    // The panel is given this picture's address, so it is a member that lives until the next init
    // rather than a local.
    QImage picture;
    // The user's data folder of each test, where the panel keeps its presets.
    std::unique_ptr<QTemporaryDir> dataFolder;
    // Set in init to the presets subfolder of the temporary data folder, where the preset tests
    // look for written files.
    QString presetFolder;
    std::unique_ptr<IQEditSession> session;
    std::unique_ptr<IQFilmProcessingFrame> panel;
};

std::unique_ptr<IQEditSession> tst_IQFilmProcessingFrame::readSession(const QImage &picture)
{
    auto read = std::make_unique<IQEditSession>(QStringLiteral("photo.png"));
    read->takeRead(1, picture, PhotoMetadata(), QString());
    return read;
}

void tst_IQFilmProcessingFrame::init()
{
    // Values are assigned in this order: the data folder and XDG_DATA_HOME must be set before the
    // panel is built, since the panel reads its presets while being constructed (see
    // unreadablePresetFilesAreNamed).
    picture = testPicture();
    // Reassigning the pointer destroys the previous test's QTemporaryDir, which removes that
    // folder by default.
    dataFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(dataFolder->isValid());
    // On Linux QStandardPaths takes the user's data location from XDG_DATA_HOME, so presets saved
    // here go into the temporary folder and never into the user's real one.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder->path()));
    presetFolder = dataFolder->filePath(QStringLiteral("tintreel/presets"));
    session = readSession(picture);
    panel = std::make_unique<IQFilmProcessingFrame>();
    panel->leaveModule();
    panel->setImage(&picture, nullptr);
    // The session is set after the image, so the panel's first look is the one read from this
    // session.
    panel->setSession(session.get());
}

void tst_IQFilmProcessingFrame::cleanup()
{
    // The panel is released before the session it points at.
    panel.reset();
    session.reset();
}

void tst_IQFilmProcessingFrame::familyPicksItsDefaultFilm_data()
{
    // Each row picks a family by its row in the family list and gives the film row it should then
    // show, the profile it should set, the grain actually applied and how many films the list
    // holds.
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("film");
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("grain");
    QTest::addColumn<int>("films");
    QTest::newRow("colour positive: Fuji Astia 100F") << 1 << 4 << 5 << 5 << 12;
    // For example, family 2 should set profile 15, show five films with the third (row 2) current,
    // and apply grain 10 although look().grain keeps the film's own grain marker.
    QTest::newRow("colour negative: Fuji Superia Reala 100") << 2 << 2 << 15 << 10 << 5;
    QTest::newRow("black and white: Kodak Tri-X 400") << 3 << 1 << 19 << 14 << 9;
    QTest::newRow("cross processed: Kodak Elite 100") << 4 << 0 << 27 << 22 << 2;
}

void tst_IQFilmProcessingFrame::familyPicksItsDefaultFilm()
{
    QFETCH(int, family);
    QFETCH(int, film);
    QFETCH(int, profile);
    QFETCH(int, grain);
    QFETCH(int, films);
    // Only the family is chosen; the film, profile and grain must all follow from that one change.
    combo("colorProfileCombo")->setCurrentIndex(family);
    QCOMPARE(look().profile, profile);
    QCOMPARE(look().grain, FILM_GRAIN_OF_FILM); // the grain list stands at the film's own
    QCOMPARE(filmAppliedGrain(look()), grain);
    QCOMPARE(combo("colorProfileFilmCombo")->count(), films);
    QCOMPARE(combo("colorProfileFilmCombo")->currentIndex(), film);
    QVERIFY(combo("colorProfileFilmCombo")->isEnabled());
}

// The look keeps asking for the film's own grain while the film changes, and filmAppliedGrain
// resolves it to each film's value: 1, then 0 for a film without grain, then 18.
void tst_IQFilmProcessingFrame::ownGrainFollowsTheFilm()
{
    combo("colorProfileCombo")->setCurrentIndex(ColorPositive);
    combo("colorProfileFilmCombo")->setCurrentIndex(0); // Kodak Ektachrome 100VS
    QCOMPARE(look().profile, 1);
    QCOMPARE(filmAppliedGrain(look()), 1);
    combo("colorProfileFilmCombo")->setCurrentIndex(8); // a Generic slide: no grain of its own
    QCOMPARE(filmAppliedGrain(look()), 0);
    combo("colorProfileCombo")->setCurrentIndex(BlackAndWhite);
    combo("colorProfileFilmCombo")->setCurrentIndex(5); // Ilford XP2
    QCOMPARE(filmAppliedGrain(look()), 18);
}

// After choosing no grain, going back to the film's own grain gives the current film's value (10
// here) rather than any earlier choice.
void tst_IQFilmProcessingFrame::noGrainThenOwnGrainGivesTheFilmsGrain()
{
    combo("colorProfileCombo")->setCurrentIndex(ColorNegative);
    QCOMPARE(filmAppliedGrain(look()), 10);
    combo("grainCombo")->setCurrentIndex(0); // No Grain
    QCOMPARE(look().grain, FILM_GRAIN_NONE);
    QCOMPARE(filmAppliedGrain(look()), 0);
    // "Current Color Profile" is the chosen film's own grain, whatever came before.
    combo("grainCombo")->setCurrentIndex(1);
    QCOMPARE(filmAppliedGrain(look()), 10);
}

void tst_IQFilmProcessingFrame::grainChosenFromTheList()
{
    combo("colorProfileCombo")->setCurrentIndex(ColorPositive);
    // grainListIndex turns a grain value into its row in the grain list; grain 20 sits at row 21
    // of 25, as checked below.
    combo("grainCombo")->setCurrentIndex(IQFilmProcessingFrame::grainListIndex(20));
    QCOMPARE(look().grain, 20);
    // Another film keeps the chosen grain.
    combo("colorProfileFilmCombo")->setCurrentIndex(0);
    QCOMPARE(filmAppliedGrain(look()), 20);
    QCOMPARE(combo("grainCombo")->count(), 25);
    QCOMPARE(combo("grainCombo")->currentIndex(), 21);
}

// Choosing Original after another family sets profile 0 and applies no grain; the film list
// shrinks to a single entry and is disabled.
void tst_IQFilmProcessingFrame::originalClearsTheFilm()
{
    combo("colorProfileCombo")->setCurrentIndex(CrossProcessed);
    combo("colorProfileCombo")->setCurrentIndex(Original);
    QCOMPARE(look().profile, 0);
    QCOMPARE(filmAppliedGrain(look()), 0);
    QCOMPARE(combo("colorProfileFilmCombo")->count(), 1);
    QVERIFY(!combo("colorProfileFilmCombo")->isEnabled());
}

void tst_IQFilmProcessingFrame::changeIsOneUndoableStep_data()
{
    // Each row names a control, the value to set on it, and whether that value differs from the
    // one the panel shows after init.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("changes");
    QTest::newRow("new contrast") << "contrastCombo" << 2 << true;
    // The shown rows set the starting values, contrast 0, family 0, grain row 1, intensity 100,
    // size 10 and strength 100; none of them may add a step.
    QTest::newRow("the contrast shown") << "contrastCombo" << 0 << false;
    QTest::newRow("new saturation") << "saturationCombo" << 1 << true;
    QTest::newRow("new toning") << "specialCombo" << 7 << true;
    QTest::newRow("the family shown") << "colorProfileCombo" << 0 << false;
    QTest::newRow("the grain entry shown") << "grainCombo" << 1 << false;
    QTest::newRow("new intensity") << "intensitySlider" << 150 << true;
    QTest::newRow("the intensity shown") << "intensitySlider" << 100 << false;
    QTest::newRow("new size") << "sizeSlider" << 35 << true;
    QTest::newRow("the size shown") << "sizeSlider" << 10 << false;
    QTest::newRow("new strength") << "strengthSlider" << 40 << true;
    QTest::newRow("the strength shown") << "strengthSlider" << 100 << false;
}

// Exactly one lookChanged and one undo step per real change, none for a value already shown; undo
// must then bring back the whole earlier look and make redo possible.
void tst_IQFilmProcessingFrame::changeIsOneUndoableStep()
{
    QFETCH(QString, widget);
    QFETCH(int, value);
    QFETCH(bool, changes);
    // The spy is made before the change, so it counts only the signal this change causes.
    QSignalSpy changed(session.get(), &IQEditSession::lookChanged);
    const IQFilmEngineParam before = look();
    // Sliders are not combo boxes, so this lookup returns null for them and the slider branch runs
    // instead.
    if (auto *box = panel->findChild<QComboBox *>(widget))
        box->setCurrentIndex(value);
    else
        panel->findChild<QContinuesSlider *>(widget)->setValue(value);
    QCOMPARE(changed.size(), changes ? 1 : 0);
    QCOMPARE(session->canUndo(), changes);
    if (!changes)
        return;
    QVERIFY(look() != before);
    session->undo();
    QVERIFY(look() == before);
    QVERIFY(session->canRedo());
}

void tst_IQFilmProcessingFrame::labelsShowTheValues()
{
    // Strength is shown with a percent sign, and intensity as the bare number.
    slider("strengthSlider")->setValue(65);
    QCOMPARE(panel->findChild<QLabel *>("strengthValueLabel")->text(), QStringLiteral("65 %"));
    QCOMPARE(look().strength, 65);
    slider("intensitySlider")->setValue(7);
    QCOMPARE(panel->findChild<QLabel *>("intensityValueLabel")->text(), QStringLiteral("7"));
    QCOMPARE(look().intensity, 7);
    // The size slider counts tenths, so 80 becomes a size of 8.0 shown as 8.00.
    slider("sizeSlider")->setValue(80);
    QCOMPARE(panel->findChild<QLabel *>("sizeVauleLabel")->text(), QStringLiteral("8.00"));
    QCOMPARE(look().size, 8.0);
}

// Without a film format the label shows 1.00 while the engine uses the picture's own size
// factor, until the slider is moved; a film format sizes the grain from the picture's long edge,
// and the label then shows the size the engine uses.
void tst_IQFilmProcessingFrame::grainSizeFollowsTheFilmFormat()
{
    // A 4000 by 8 picture, whose long edge of 4000 pixels decides the grain sizes checked below.
    const QImage wide = testPicture(4000, 8);
    const std::unique_ptr<IQEditSession> wideSession = readSession(wide);
    panel->setImage(&wide, nullptr);
    // The panel moves to a second session; the fixture's session is left untouched.
    panel->setSession(wideSession.get());
    auto *label = panel->findChild<QLabel *>("sizeVauleLabel");
    QCOMPARE(label->text(), QStringLiteral("1.00"));
    QCOMPARE(slider("sizeSlider")->value(), 10);
    QCOMPARE(wideSession->appliedGrainSize(), 5.0); // 4000 pixels: the engine's factor
    // Letting go of the slider where it stands is no change.
    slider("sizeSlider")->setValue(10);
    QVERIFY(!wideSession->canUndo());

    // For the 4000-pixel long edge, each film format gives the label text and the grain size the
    // engine should apply; while a format is set, the size slider is disabled because the format
    // decides the size.
    const struct
    {
        int format;
        const char *label;
        double size;
    } formats[] = { { FILM_FORMAT_35MM, "5.00", 5.0 },
                    { FILM_FORMAT_6X6, "3.20", 3.2 },
                    { FILM_FORMAT_4X5, "1.40", 1.4 } };
    for (const auto &format : formats) {
        combo("filmFormatCombo")->setCurrentIndex(format.format);
        QCOMPARE(wideSession->look().filmFormat, format.format);
        QCOMPARE(label->text(), QLatin1String(format.label));
        QCOMPARE(wideSession->appliedGrainSize(), format.size);
        QVERIFY(!slider("sizeSlider")->isEnabled());
    }
    // Going back to no format restores the 1.00 label, enables the slider and lets the engine use
    // the picture's own factor of 5.0 again.
    combo("filmFormatCombo")->setCurrentIndex(FILM_FORMAT_NONE);
    QCOMPARE(label->text(), QStringLiteral("1.00"));
    QVERIFY(slider("sizeSlider")->isEnabled());
    QCOMPARE(wideSession->appliedGrainSize(), 5.0);
    // The panel lets go of the local session before it is destroyed when the test returns.
    panel->setSession(nullptr);
}

// Restore is enabled only while the look differs from the default look; clicking it resets every
// control and the look in a single step that one undo takes back.
void tst_IQFilmProcessingFrame::restoreOnlyOffTheDefault()
{
    QVERIFY(!restoreButton()->isEnabled());
    slider("sizeSlider")->setValue(40); // the grain size alone is still the default look
    QVERIFY(!restoreButton()->isEnabled());
    // Contrast and family are both changed, so the undo below must bring back two settings at
    // once.
    combo("contrastCombo")->setCurrentIndex(3);
    combo("colorProfileCombo")->setCurrentIndex(BlackAndWhite);
    QVERIFY(restoreButton()->isEnabled());
    const IQFilmEngineParam edited = look();

    QTest::mouseClick(restoreButton(), Qt::LeftButton);
    QVERIFY(look() == IQEditSession::originalLook());
    QVERIFY(!restoreButton()->isEnabled());
    QCOMPARE(combo("contrastCombo")->currentIndex(), 0);
    QCOMPARE(combo("colorProfileCombo")->currentIndex(), 0);
    QCOMPARE(panel->findChild<QLabel *>("sizeVauleLabel")->text(), QStringLiteral("1.00"));
    // Restore is one step: undo brings the whole look back.
    session->undo();
    QVERIFY(look() == edited);
    // After undo, the widgets follow the session back to black and white, not only the look.
    QCOMPARE(combo("colorProfileCombo")->currentIndex(), int(BlackAndWhite));
}

// Undo and redo in the session move the widgets, and a change made while another session is set
// goes only into that session.
void tst_IQFilmProcessingFrame::panelFollowsUndoAndAnotherSession()
{
    combo("colorProfileCombo")->setCurrentIndex(ColorNegative);
    combo("saturationCombo")->setCurrentIndex(2);
    session->undo();
    QCOMPARE(combo("saturationCombo")->currentIndex(), 0);
    QCOMPARE(combo("colorProfileCombo")->currentIndex(), int(ColorNegative));
    // Redo brings saturation back to 2, so the panel follows the history both ways.
    session->redo();
    QCOMPARE(combo("saturationCombo")->currentIndex(), 2);

    // Another photo shows its own look; coming back shows this one's again.
    const std::unique_ptr<IQEditSession> other = readSession(picture);
    panel->setSession(other.get());
    QCOMPARE(combo("colorProfileCombo")->currentIndex(), int(Original));
    QCOMPARE(combo("saturationCombo")->currentIndex(), 0);
    combo("specialCombo")->setCurrentIndex(3);
    QCOMPARE(other->look().special, 3);
    QCOMPARE(look().special, 0);
    panel->setSession(session.get());
    QCOMPARE(combo("colorProfileCombo")->currentIndex(), int(ColorNegative));
    QCOMPARE(combo("specialCombo")->currentIndex(), 0);
    // Row 2 is the colour negative family's default film, as in the family row of
    // familyPicksItsDefaultFilm_data.
    QCOMPARE(combo("colorProfileFilmCombo")->currentIndex(), 2);
}

// A panel with no session ignores its controls: the settings stay default, restore stays disabled
// and picking a family does not fill the film list.
void tst_IQFilmProcessingFrame::withoutSessionNothingHappens()
{
    IQFilmProcessingFrame lone;
    lone.leaveModule();
    lone.findChild<QComboBox *>("colorProfileCombo")->setCurrentIndex(ColorPositive);
    lone.findChild<QComboBox *>("contrastCombo")->setCurrentIndex(2);
    QVERIFY(lone.settings().isDefault());
    QVERIFY(!lone.findChild<QPushButton *>("restoreButton")->isEnabled());
    QCOMPARE(lone.findChild<QComboBox *>("colorProfileFilmCombo")->count(), 1);
}

// A session whose read failed leaves every control disabled, and even a change forced onto a
// widget does not reach its look.
void tst_IQFilmProcessingFrame::unreadablePhotoCannotBeEdited()
{
    IQEditSession unreadable(QStringLiteral("broken.jpg"));
    unreadable.takeRead(2, QImage(), PhotoMetadata(), QStringLiteral("not a picture"));
    const QImage none;
    panel->setImage(&none, nullptr);
    panel->setSession(&unreadable);
    for (const char *name : { "colorProfileCombo", "colorProfileFilmCombo", "contrastCombo",
                              "saturationCombo", "specialCombo", "grainCombo", "intensitySlider",
                              "sizeSlider", "restoreButton", "presetsList", "savePresetButton" }) {
        auto *control = panel->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(control && !control->isEnabled(), name);
    }
    // setCurrentIndex still changes a disabled combo and emits its signals, so this checks the
    // panel itself ignores the change, not just the disabled widget.
    combo("grainCombo")->setCurrentIndex(5);
    QVERIFY(unreadable.look() == IQEditSession::originalLook());
    // Detached before the local session is destroyed.
    panel->setSession(nullptr);
}

// The wheel turned over a list the pointer passes scrolls the panel and leaves the look; a list
// the user has put the focus in takes the wheel as its own.
void tst_IQFilmProcessingFrame::wheelOverAListScrollsThePanel()
{
    // This size is too small for the panel's content, so the scroll area has a range to move in;
    // the check below makes sure of it.
    panel->resize(310, 260); // too low for all of it: the panel scrolls
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    auto *scroll = panel->findChild<QScrollArea *>(QStringLiteral("filmScrollArea"));
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QComboBox *contrast = combo("contrastCombo");
    // Sends one wheel notch downward, an angle delta of -120, straight to the widget, so it
    // arrives without moving the pointer or the focus.
    const auto turn = [](QWidget *widget) {
        const QPoint middle = widget->rect().center();
        QWheelEvent wheel(middle, widget->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &wheel);
    };
    // Without focus the combo keeps its index, no undo step is added, and the scroll area moves
    // instead.
    turn(contrast);
    QCOMPARE(contrast->currentIndex(), 0);
    QVERIFY(!session->canUndo());
    QVERIFY(scroll->verticalScrollBar()->value() > 0);

    // Focus arrives asynchronously through the window system, hence the wait before the wheel is
    // turned.
    contrast->setFocus();
    QVERIFY(QTest::qWaitFor([contrast] { return contrast->hasFocus(); }));
    turn(contrast);
    // With focus, the notch moves contrast from row 0 to row 1, and the look follows.
    QCOMPARE(contrast->currentIndex(), 1);
    QCOMPARE(look().contrast, 1);
}

// From 100, Left takes one step to 99, PageDown ten steps to 89 and Home goes to 0; each key is
// its own undo step, so one undo returns to 89.
void tst_IQFilmProcessingFrame::strengthWorksFromTheKeyboard()
{
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    QContinuesSlider *strength = slider("strengthSlider");
    strength->setFocus();
    QVERIFY(QTest::qWaitFor([strength] { return strength->hasFocus(); }));
    QTest::keyClick(strength, Qt::Key_Left);
    QCOMPARE(look().strength, 99);
    QTest::keyClick(strength, Qt::Key_PageDown);
    QCOMPARE(look().strength, 89);
    QTest::keyClick(strength, Qt::Key_Home);
    QCOMPARE(look().strength, 0);
    session->undo();
    QCOMPARE(strength->value(), 89); // each key one step of the look's history
}

void tst_IQFilmProcessingFrame::adjustingFrameThumbnailAndSave()
{
    // The adjusting frame holds the film panel; a 4000 by 3000 image in a 200 by 120 label keeps
    // its ratio: 120/3000 is 0.04, and 4000 times 0.04 gives 160 by 120.
    IQAdjustingFrame frame;
    frame.resize(300, 700);
    auto *label = frame.findChild<QLabel *>("imageThumbLabel");
    label->resize(200, 120);
    QImage large(4000, 3000, QImage::Format_ARGB32);
    large.fill(Qt::red);
    frame.setImage(&large, nullptr);
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(160, 120));
    auto *save = frame.findChild<QPushButton *>("saveButton");
    QVERIFY(save->isEnabled());
    const QImage none;
    // With a null image Save is disabled and the thumbnail's pixmap takes the full label size of
    // 200 by 120.
    frame.setImage(&none, nullptr);
    QVERIFY(!save->isEnabled());
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(200, 120));

    // Save As without an owner does nothing (with one, the editing frame's tests show it).
    QSignalSpy saves(&frame, &IQAdjustingFrame::saveRequested);
    frame.setImage(&large, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(saves.size(), 0);
    // The frame holds exactly one film panel, and it is not hidden.
    QCOMPARE(frame.findChildren<IQFilmProcessingFrame *>().size(), 1);
    QVERIFY(!frame.filmModule()->isHidden());
}

// One click on a preset gives the photo its look as one undoable step, the same look as the
// panel's controls give by hand; the preset of the look shown is marked.
void tst_IQFilmProcessingFrame::presetGivesItsLookAsOneStep()
{
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    // Contrast 4 makes the starting look differ from the preset, so the click must change the look
    // and the undo has something to return to.
    combo("contrastCombo")->setCurrentIndex(4);
    const IQFilmEngineParam before = look();
    clickPreset(QStringLiteral("IDS_PRESET_PUNCHY_SLIDE"));
    // The list shows the entry as IDS_PRESET_PUNCHY_SLIDE, while the store finds the same preset
    // under the name Punchy Slide.
    const LookPreset *slide = panel->findChild<IQPresetsBox *>()->store().find("Punchy Slide");
    QVERIFY(slide && look() == slide->look);
    QCOMPARE(combo("colorProfileFilmCombo")->currentText(), filmProfileText(7));
    QCOMPARE(presetsList()->currentItem(), presetItem(QStringLiteral("IDS_PRESET_PUNCHY_SLIDE")));
    session->undo();
    QVERIFY(look() == before);
    // Once the look matches no preset, nothing is marked in the list.
    QCOMPARE(presetsList()->currentItem(), nullptr);

    // The same look through the panel's own controls.
    combo("colorProfileCombo")->setCurrentIndex(ColorPositive);
    // filmIndexOfProfile turns profile 7 into its row in the film list of the family just chosen.
    combo("colorProfileFilmCombo")->setCurrentIndex(filmIndexOfProfile(7));
    combo("contrastCombo")->setCurrentIndex(2);
    combo("saturationCombo")->setCurrentIndex(1);
    combo("filmFormatCombo")->setCurrentIndex(FILM_FORMAT_35MM);
    // Built by hand, the same look marks the preset again, so marking compares whole looks and not
    // how the look was made.
    QVERIFY(look() == slide->look);
    QCOMPARE(presetsList()->currentItem(), presetItem(QStringLiteral("IDS_PRESET_PUNCHY_SLIDE")));

    // From the keyboard: the arrow keys move, Enter chooses.
    presetsList()->setFocus();
    // Down only moves the current entry; the look stays the Punchy Slide look until Return applies
    // the entry now current, checked against the store's third preset.
    QTest::keyClick(presetsList(), Qt::Key_Down);
    QVERIFY(look() == slide->look);
    QTest::keyClick(presetsList(), Qt::Key_Return);
    QVERIFY(look() == panel->findChild<IQPresetsBox *>()->store().presets().at(2).look);
}

// Save, apply, rename, export, delete and import, as a user does them through the dialogs.
void tst_IQFilmProcessingFrame::presetsSavedRenamedExportedImportedDeleted()
{
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    // Black and white picks its default film, profile 19 (see the family rows above), whose name
    // the save dialog offers.
    combo("colorProfileCombo")->setCurrentIndex(BlackAndWhite);
    combo("specialCombo")->setCurrentIndex(3);
    slider("strengthSlider")->setValue(40);
    const IQFilmEngineParam mine = look();
    {
        // As used here, each then() answers the next dialog of that type in order; afterwards the
        // test checks that every step ran and that no other dialog appeared.
        ModalScript script;
        script.then<QInputDialog>([](QInputDialog *dialog) {
            // The film's name is offered.
            QCOMPARE(dialog->textValue(), filmProfileText(19));
            // The leading and trailing spaces are dropped from the shown name, and the file name
            // below is made from it in lower case with a hyphen.
            dialog->setTextValue(QStringLiteral("  Quiet Streets "));
            dialog->accept();
        });
        panel->findChild<QToolButton *>(QStringLiteral("savePresetButton"))->click();
        QVERIFY(script.allStepsRan());
        QCOMPARE(script.unexpectedDialogs(), QStringList());
    }
    QVERIFY(QFile::exists(presetFolder + QStringLiteral("/quiet-streets.json")));
    QCOMPARE(presetsList()->currentItem(), presetItem(QStringLiteral("Quiet Streets")));

    // Moving away to Original first makes the click on the preset a real change.
    combo("colorProfileCombo")->setCurrentIndex(Original);
    clickPreset(QStringLiteral("Quiet Streets"));
    QVERIFY(look() == mine);

    const QString exported = dataFolder->filePath(QStringLiteral("shared.json"));
    {
        ModalScript script;
        script.then<QInputDialog>([](QInputDialog *dialog) {
            dialog->setTextValue(QStringLiteral("Night"));
            dialog->accept();
        });
        // Used twice, for the export's save dialog and then for the import's open dialog, both
        // pointing at shared.json in the data folder.
        const auto chooseExported = [this](QFileDialog *dialog) {
            dialog->setDirectory(dataFolder->path());
            chooseFilterAndType(dialog, 0, QStringLiteral("shared.json"));
            acceptDialog(dialog);
        };
        script.then<QFileDialog>(chooseExported);
        // The steps run in order: rename asks for a name, export asks for a file, delete asks for
        // confirmation, which is answered Yes, and import asks for a file.
        script.then<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        script.then<QFileDialog>(chooseExported);
        triggerPresetAction("renamePresetAction");
        QVERIFY(presetItem(QStringLiteral("Night")) && !presetItem("Quiet Streets"));
        triggerPresetAction("exportPresetAction");
        QVERIFY(QFile::exists(exported));
        triggerPresetAction("deletePresetAction");
        QVERIFY(!presetItem(QStringLiteral("Night")));
        // Deleting removes the preset's file, so the preset folder is left empty.
        QCOMPARE(QDir(presetFolder).entryList(QDir::Files), QStringList());
        triggerPresetAction("importPresetAction");
        QVERIFY(script.allStepsRan());
        QCOMPARE(script.unexpectedDialogs(), QStringList());
    }
    // The imported preset comes back under its exported name and is marked, and applying it gives
    // the saved look.
    QCOMPARE(presetsList()->currentItem(), presetItem(QStringLiteral("Night")));
    combo("colorProfileCombo")->setCurrentIndex(Original);
    clickPreset(QStringLiteral("Night"));
    QVERIFY(look() == mine);
    // Built-in presets keep their names and stay.
    clickPreset(QStringLiteral("IDS_PRESET_WARM_PORTRAIT"));
    QVERIFY(!panel->findChild<QAction *>(QStringLiteral("renamePresetAction"))->isEnabled());
    QVERIFY(!panel->findChild<QAction *>(QStringLiteral("deletePresetAction"))->isEnabled());
}

// A damaged preset file and one of a newer version are named under the list, and left as they
// are.
void tst_IQFilmProcessingFrame::unreadablePresetFilesAreNamed()
{
    // Both files are written before the panel below is built, since it reads the folder while
    // being constructed.
    QVERIFY(QDir().mkpath(presetFolder));
    const QByteArray newer("{\"tintreel-look-preset\": 9, \"name\": \"Later\"}");
    for (const auto &file : { qMakePair(QStringLiteral("later.json"), newer),
                              qMakePair(QStringLiteral("broken.json"), QByteArray("{\"tint")) }) {
        // Each QFile closes when the loop step ends, so its bytes are on disk before the panel
        // reads them.
        QFile written(presetFolder + QLatin1Char('/') + file.first);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(file.second);
    }
    // A panel built after the files exist, unlike the fixture's panel, which was built when the
    // folder was still empty.
    IQFilmProcessingFrame fresh;
    auto *label = fresh.findChild<QLabel *>(QStringLiteral("presetProblemsLabel"));
    QVERIFY(label && !label->isHidden());
    // The tooltip names each unreadable file on its own line, so two bad files give two lines.
    QCOMPARE(label->toolTip().split(QLatin1Char('\n')).size(), 2);
    QVERIFY(label->toolTip().contains(QLatin1String("broken.json: not JSON text")));
    QVERIFY(label->toolTip().contains(QLatin1String("later.json: made by a newer Tintreel")));
    // Neither bad file adds an entry, so the list keeps its five.
    QCOMPARE(fresh.findChild<QListWidget *>(QStringLiteral("presetsList"))->count(), 5);
    QFile kept(presetFolder + QStringLiteral("/later.json"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The file from a newer version is left byte for byte as it was.
    QCOMPARE(kept.readAll(), newer);
    // The fixture's panel never saw these files and keeps its problems label hidden.
    QVERIFY(panel->findChild<QLabel *>(QStringLiteral("presetProblemsLabel"))->isHidden());
}

void tst_IQFilmProcessingFrame::everyEntryShowsWholeInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    // One row per translation, loaded from the resource :/qm/tintreel_ plus the code.
    for (const char *code : { "en", "ru", "de", "gr", "ae", "jp", "zh_TW" })
        QTest::newRow(code) << QString::fromLatin1(code);
}

void tst_IQFilmProcessingFrame::everyEntryShowsWholeInEveryLanguage()
{
    QFETCH(QString, code);
    // The translator is installed only while the panel is built, so the panel's texts are
    // translated then; removing it afterwards does not change texts already set.
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/qm/tintreel_") + code));
    QCoreApplication::installTranslator(&catalogue);
    applyStyleSheet(); // its font and padding decide the widths
    IQFilmProcessingFrame languagePanel;
    QCoreApplication::removeTranslator(&catalogue);
    // At its minimum size the layout gives each combo the narrowest width it can, so every entry
    // must fit even there.
    languagePanel.resize(languagePanel.minimumSizeHint());
    languagePanel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&languagePanel));

    const QList<QComboBox *> lists = languagePanel.findChildren<QComboBox *>();
    // At least six combos must be found, so a panel that failed to build cannot pass this check
    // with an empty list.
    QVERIFY(lists.size() >= 6);
    for (QComboBox *list : lists) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        // The style computes the combo's text field from the same stylesheet the application uses,
        // and each entry's pixel width must fit inside it with 2 pixels to spare.
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i) {
            const int needed = list->fontMetrics().horizontalAdvance(list->itemText(i));
            QVERIFY2(needed <= field.width() - 2,
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3 of %4 pixels")
                                    .arg(list->objectName(), list->itemText(i))
                                    .arg(needed)
                                    .arg(field.width() - 2)));
        }
    }
}

QTEST_MAIN(tst_IQFilmProcessingFrame)
#include "tst_iqfilmprocessingframe.moc"
