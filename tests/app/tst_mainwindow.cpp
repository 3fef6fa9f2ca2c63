// The main window driven as a user would: menus, drops and the question before closing.

#include "filmtexts.h"
#include "iqadjustingframe.h"
#include "iqbatchdialog.h"
#include "iqeditingframe.h"
#include "iqeditsession.h"
#include "iqenginecontroller.h"
#include "iqfilmprocessingframe.h"
#include "iqimagedisplaycontroller.h"
#include "iqsessionlist.h"
#include "iqwaitingdialog.h"
#include "iqwizardframe.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "testfiles.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtTest>

#include <memory>

// Q_IMPORT_PLUGIN pulls the statically linked plugin's instance into this test binary.
Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

// The catalogue is not loaded here: every item shows its key.
QAction *menuItem(MainWindow &window, const QString &key)
{
    // Only the menu bar's top-level menus and their direct items are searched, not submenus. The
    // first item whose text equals the key wins. With no translator loaded, that text is the raw
    // key, such as "IDS_OPEN", or a literal like "E&xit" with its mnemonic marker.
    const QList<QAction *> menus = window.menuBar()->actions();
    for (QAction *menu : menus) {
        if (!menu->menu())
            continue;
        const QList<QAction *> items = menu->menu()->actions();
        for (QAction *item : items) {
            if (item->text() == key)
                return item;
        }
    }
    return nullptr;
}

// Drags the files over `onto` (the window itself, or a widget in it) and drops them there, as a
// file manager does; tells whether the drop was taken.
bool drop(QWidget *onto, const QList<QUrl> &urls)
{
    // The mime data lives on the stack through both events, which only point to it.
    QMimeData data;
    data.setUrls(urls);
    // The centre of onto, in its own coordinates.
    const QPoint at(onto->width() / 2, onto->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto, &enter);
    // This mirrors a real drag: a widget that refuses the enter event never gets the drop, so
    // false is returned without sending one.
    if (!enter.isAccepted())
        return false;
    QDropEvent dropEvent(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto, &dropEvent);
    // The accepted flag shows what the widget's drop handler did with the event.
    return dropEvent.isAccepted();
}

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menusFollowTheEditingFrame();
    void dropsTakeOnlySupportedFiles();
    void commandLineFilesAreImported();
    void closeAsksOnlyAboutUnsavedWork_data();
    void closeAsksOnlyAboutUnsavedWork();
    void closeSavesEveryPhotoWithUnsavedWork();
    void closeWaitsForASaveOnItsWay();
    void closeAsksToStopARunningBatch_data();
    void closeAsksToStopARunningBatch();
    void undoAndRedoFromTheEditMenu();
    void menuCheckFollowsTheBeforeAfterButton();
    void filmPreviewsShowAndHideFromTheViewMenu();

private:
    // Imports photo and sets the film combo to BlackAndWhite. Unless told otherwise, it waits
    // until the engine reports a processed result.
    void importAndFilm(bool waitForTheResult = true);
    // Finds the combo by object name under the film module of the adjusting panel, or returns
    // null.
    QComboBox *panelCombo(const char *name) const
    {
        return window->editingFrame()->adjustingPanel()->filmModule()->findChild<QComboBox *>(
            QLatin1String(name));
    }

    // Holds every file the tests make. It lives across all tests of the class.
    QTemporaryDir dir;
    // photo is 1600x1000, second is 800x600, and text is no image at all. The distinct sizes let
    // tests tell from image()->size() which photo is shown.
    QString photo;
    QString text;
    QString second;
    // A fresh window is created for each test in init and destroyed in cleanup, so no state
    // carries over from one test to the next.
    std::unique_ptr<MainWindow> window;
};

void tst_MainWindow::initTestCase()
{
    photo = dir.filePath(QStringLiteral("photo.png"));
    text = dir.filePath(QStringLiteral("notes.txt"));
    QImage picture(1600, 1000, QImage::Format_RGB32);
    picture.fill(QColor(120, 140, 160));
    QVERIFY(picture.save(photo));
    QVERIFY(writeFile(text, "just words\n"));
    second = dir.filePath(QStringLiteral("second.png"));
    QImage other(800, 600, QImage::Format_RGB32);
    other.fill(QColor(200, 90, 40));
    QVERIFY(other.save(second));
}

void tst_MainWindow::init()
{
    // Made anew before every test function, and before every data row.
    window = std::make_unique<MainWindow>();
    window->show();
    // Menus and drops are driven only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_MainWindow::cleanup()
{
    window.reset();
}

void tst_MainWindow::menusFollowTheEditingFrame()
{
    // These items need a picture, so they are disabled on the import screen.
    const QStringList pictureItems = {
        "IDS_SAVEAS",      "IDS_MENU_ACTUALSIZE", "IDS_MENU_FITIN",
        "IDS_MENU_ZOOMIN", "IDS_MENU_ZOOMOUT",    "IDS_BEFORE_AFTER"
    };
    for (const QString &key : pictureItems)
        QVERIFY2(!menuItem(*window, key)->isEnabled(), qPrintable(key));
    // "E&xit" is a literal that is not run through the catalogue, so it keeps its ampersand. The
    // others are keys.
    for (const char *key : { "IDS_OPEN", "E&xit", "IDS_MENU_ONLINE_HELP", "IDS_ABOUT" })
        QVERIFY2(menuItem(*window, QString::fromLatin1(key))->isEnabled(), key);

    // Screen mode 1 is the editing screen and 0 the import screen, as the checks here and in the
    // drop test show.
    QVERIFY(window->importFiles({ photo }));
    QCOMPARE(window->screenMode(), 1);
    QVERIFY(window->importScreen()->isHidden());
    QVERIFY(!window->editingFrame()->isHidden());
    // Fitted: nothing smaller to fit to or zoom out to.
    QVERIFY(!menuItem(*window, "IDS_MENU_FITIN")->isEnabled());
    QVERIFY(!menuItem(*window, "IDS_MENU_ZOOMOUT")->isEnabled());
    for (const char *key :
         { "IDS_SAVEAS", "IDS_MENU_ACTUALSIZE", "IDS_MENU_ZOOMIN", "IDS_BEFORE_AFTER" })
        QVERIFY2(menuItem(*window, QString::fromLatin1(key))->isEnabled(), key);

    // At actual size, Actual Size itself is disabled and Fit In becomes possible.
    menuItem(*window, "IDS_MENU_ACTUALSIZE")->trigger();
    QVERIFY(!menuItem(*window, "IDS_MENU_ACTUALSIZE")->isEnabled());
    QVERIFY(menuItem(*window, "IDS_MENU_FITIN")->isEnabled());
    // Six zoom-ins from actual size are expected to reach ZoomMax, after which Zoom In is
    // disabled.
    for (int i = 0; i < 6; ++i)
        menuItem(*window, "IDS_MENU_ZOOMIN")->trigger();
    QCOMPARE(window->editingFrame()->zoomMode(), ZoomMax);
    QVERIFY(!menuItem(*window, "IDS_MENU_ZOOMIN")->isEnabled());
    menuItem(*window, "IDS_BEFORE_AFTER")->trigger();
    QVERIFY(menuItem(*window, "IDS_BEFORE_AFTER")->isChecked());
    QVERIFY(window->editingFrame()->isBeforeShown());
}

void tst_MainWindow::dropsTakeOnlySupportedFiles()
{
    // A text file and a folder hold nothing supported, so the drop is refused and the import
    // screen stays.
    QVERIFY(!drop(window.get(), { QUrl::fromLocalFile(text), QUrl::fromLocalFile(dir.path()) }));
    QCOMPARE(window->screenMode(), 0);
    QVERIFY(!window->importScreen()->isHidden());

    // A mixed drop is taken, but only the photo is imported. The strip count of 1 and the
    // 1600x1000 size show which file it was.
    QVERIFY(drop(window.get(), { QUrl::fromLocalFile(text), QUrl::fromLocalFile(photo) }));
    QCOMPARE(window->screenMode(), 1);
    auto *strip = window->editingFrame()->findChild<QListWidget *>("fileListWidget");
    QCOMPARE(strip->count(), 1);
    QCOMPARE(window->editingFrame()->image()->size(), QSize(1600, 1000));

    // On the editing screen a drop adds to the strip, wherever it lands: on the after view, and
    // on the before view beside it.
    IQEditingFrame *editing = window->editingFrame();
    // The drop goes to the viewport, the widget of a QGraphicsView that receives its events.
    QVERIFY(drop(editing->afterDisplay()->view()->viewport(), { QUrl::fromLocalFile(second) }));
    QCOMPARE(strip->count(), 2);
    // beforeAfter is called first so that the before view is on show when the next drop is sent to
    // it.
    editing->beforeAfter();
    const QString third = dir.filePath(QStringLiteral("third.png"));
    QVERIFY(QImage(40, 30, QImage::Format_RGB32).save(third));
    QVERIFY(drop(editing->beforeDisplay()->view()->viewport(), { QUrl::fromLocalFile(third) }));
    QCOMPARE(strip->count(), 3);
}

void tst_MainWindow::commandLineFilesAreImported()
{
    // importFiles returns false when no supported file is among its arguments, here a text file
    // and a missing path. The screen stays at 0.
    QVERIFY(!window->importFiles({ text, QStringLiteral("/no/such/file.jpg") }));
    QCOMPARE(window->screenMode(), 0);
    QVERIFY(window->importFiles({ text, photo }));
    QCOMPARE(window->screenMode(), 1);
}

void tst_MainWindow::importAndFilm(bool waitForTheResult)
{
    QVERIFY(window->importFiles({ photo }));
    IQEditingFrame *editing = window->editingFrame();
    // The spy is made before the combo change, so a result emitted by that change is recorded.
    QSignalSpy results(editing->engineControllerIfAny(), &IQEngineController::processBGRFinished);
    panelCombo("colorProfileCombo")->setCurrentIndex(BlackAndWhite);
    if (!waitForTheResult)
        return;
    QVERIFY(results.wait());
    QVERIFY(editing->hasResult());
}

void tst_MainWindow::closeAsksOnlyAboutUnsavedWork_data()
{
    // Values of before are "import", "film", "film, no wait", "film, restore" and "film, other
    // photo". answer is the untranslated text of the button to click.
    QTest::addColumn<QString>("before"); // what is done before closing
    QTest::addColumn<QString>("answer"); // empty: no question expected
    QTest::addColumn<bool>("closes");
    QTest::newRow("no look, no question") << "import" << QString() << true;
    QTest::newRow("Cancel keeps the window") << "film"
                                             << "IDS_CANCEL" << false;
    QTest::newRow("Don't Save closes") << "film"
                                       << "IDS_DONT_SAVE" << true;
    QTest::newRow("Save, then cancelling the dialog, keeps it") << "film"
                                                                << "IDS_SAVE" << false;
    // Quit pressed while the first run of the look is still going: the look is work all the
    // same.
    QTest::newRow("a look whose run is still going") << "film, no wait"
                                                     << "IDS_CANCEL" << false;
    QTest::newRow("restored to the original, no question") << "film, restore" << QString() << true;
    QTest::newRow("another photo's look is asked about") << "film, other photo"
                                                         << "IDS_CANCEL" << false;
}

void tst_MainWindow::closeAsksOnlyAboutUnsavedWork()
{
    QFETCH(QString, before);
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    IQEditingFrame *editing = window->editingFrame();
    // "import" only imports. Every other value films the photo and waits for the result, except
    // "film, no wait".
    if (before == QLatin1String("import"))
        QVERIFY(window->importFiles({ photo }));
    else
        importAndFilm(before != QLatin1String("film, no wait"));
    if (before == QLatin1String("film, restore")) {
        // The restore button takes the photo back to the original, leaving nothing unsaved.
        QTest::mouseClick(
            editing->adjustingPanel()->filmModule()->findChild<QPushButton *>("restoreButton"),
            Qt::LeftButton);
    } else if (before == QLatin1String("film, other photo")) {
        // The second photo is imported and shown, so the unsaved look belongs to the photo that is
        // not on show.
        QVERIFY(window->importFiles({ second }));
        editing->findChild<QListWidget *>("fileListWidget")->setCurrentRow(1);
        QCOMPARE(editing->image()->size(), QSize(800, 600));
    }
    // Made after the reading, whose waiting dialog is modal too.
    ModalScript script;
    if (!answer.isEmpty()) {
        // Clicks the button whose untranslated text equals the answer. The answer is captured by
        // value because the lambda runs later, inside close().
        script.then<QMessageBox>([answer](QMessageBox *box) {
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == answer)
                    button->click();
            }
        });
        // Save opens a file dialog. Rejecting it cancels the close, which is why that row expects
        // false.
        if (answer == QLatin1String("IDS_SAVE"))
            script.then<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    }
    // close() returns whether the window accepted closing.
    QCOMPARE(window->close(), closes);
    // Every then-step must have met its dialog, and no dialog may have appeared without a step for
    // it.
    QVERIFY(script.allStepsRan());
    QCOMPARE(script.unexpectedDialogs(), QStringList());
    QCOMPARE(window->isVisible(), !closes);
}

// Several photos with unsaved looks: one question for all, and Save saves each in turn, each
// shown while its save dialog asks for a name.
void tst_MainWindow::closeSavesEveryPhotoWithUnsavedWork()
{
    // The first photo gets BlackAndWhite and the second ColorPositive, which leaves two unsaved
    // sessions.
    importAndFilm();
    IQEditingFrame *editing = window->editingFrame();
    QVERIFY(window->importFiles({ second }));
    editing->findChild<QListWidget *>("fileListWidget")->setCurrentRow(1);
    panelCombo("colorProfileCombo")->setCurrentIndex(ColorPositive);
    QCOMPARE(editing->unsavedSessions().size(), 2);

    QString question;
    QList<QSize> shownWhenAsked;
    ModalScript script;
    // Only one question is expected. Its captured text must start with IDS_SAVE_PROMPT_MANY.
    script.then<QMessageBox>([&](QMessageBox *box) {
        question = box->text();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QLatin1String("IDS_SAVE"))
                button->click();
        }
    });
    // The steps are queued per photo in order: an optional waiting dialog, then a file dialog. The
    // first name therefore goes to the first photo.
    for (const QString &name : { QStringLiteral("first-saved"), QStringLiteral("second-saved") }) {
        // The photo is shown and its look run again before it is saved; the save waits for
        // the run, behind a waiting dialog unless the run is over first.
        script.perhaps<IQWaitingDialog>([](IQWaitingDialog *waiting) {
            // Waits up to 30 s for the waiting dialog to hide itself. It is never closed by the
            // script.
            QVERIFY(QTest::qWaitFor([waiting] { return !waiting->isVisible(); }, 30000));
        });
        script.then<QFileDialog>([&, name](QFileDialog *dialog) {
            // Records the size of the image on show when the dialog opens. The expected order,
            // 1600x1000 then 800x600, proves each photo is shown while its own dialog asks for a
            // name.
            shownWhenAsked.append(editing->image()->size());
            dialog->setDirectory(dir.path());
            // The .png files checked below show what filter 0 writes.
            chooseFilterAndType(dialog, 0, name);
            acceptDialog(dialog);
        });
    }
    // The window waits for the files, written off the interface thread, before it closes.
    script.perhaps<QProgressDialog>([](QProgressDialog *progress) {
        QVERIFY(QTest::qWaitFor([progress] { return !progress->isVisible(); }, 60000));
    });
    QVERIFY(window->close());
    QVERIFY(script.allStepsRan());
    QCOMPARE(script.unexpectedDialogs(), QStringList());
    QVERIFY2(question.startsWith(QLatin1String("IDS_SAVE_PROMPT_MANY")), qPrintable(question));
    QCOMPARE(shownWhenAsked, QList<QSize>({ QSize(1600, 1000), QSize(800, 600) }));
    // The sizes tell which photo went to which name.
    QCOMPARE(QImage(dir.filePath("first-saved.png")).size(), QSize(1600, 1000));
    QCOMPARE(QImage(dir.filePath("second-saved.png")).size(), QSize(800, 600));
    // Once both are written, no session counts as unsaved.
    QVERIFY(editing->unsavedSessions().isEmpty());
}

void tst_MainWindow::menuCheckFollowsTheBeforeAfterButton()
{
    QVERIFY(window->importFiles({ photo }));
    QAction *menu = menuItem(*window, "IDS_BEFORE_AFTER");
    auto *button = window->editingFrame()->findChild<QPushButton *>(QStringLiteral("baButn"));
    window->editingFrame()->zoomIn();
    // Clicking the button, not the menu item, must move the menu's check both ways.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(window->editingFrame()->isBeforeShown());
    QVERIFY(menu->isChecked());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!window->editingFrame()->isBeforeShown());
    QVERIFY(!menu->isChecked());
}

void tst_MainWindow::filmPreviewsShowAndHideFromTheViewMenu()
{
    QVERIFY(window->importFiles({ photo }));
    QAction *menu = menuItem(*window, "IDS_LOOKS_BROWSER");
    // After an import, the item carries Ctrl+L and starts out checked.
    QCOMPARE(menu->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    QVERIFY(menu->isChecked());
    QVERIFY(window->editingFrame()->isLooksBrowserShown());
    // Each trigger toggles the looks browser.
    menu->trigger();
    QVERIFY(!window->editingFrame()->isLooksBrowserShown());
    menu->trigger();
    QVERIFY(window->editingFrame()->isLooksBrowserShown());
}

// Closing while a Save As is still being written waits for the file, with its progress shown,
// instead of cutting it off; the window then closes without a question about the saved look.
void tst_MainWindow::closeWaitsForASaveOnItsWay()
{
    importAndFilm();
    IQEditingFrame *editing = window->editingFrame();
    ModalScript script;
    // This step runs inside save() below and gives the Save As a name in the temporary folder.
    script.then<QFileDialog>([this](QFileDialog *dialog) {
        dialog->setDirectory(dir.path());
        chooseFilterAndType(dialog, 0, QStringLiteral("on-its-way"));
        acceptDialog(dialog);
    });
    script.perhaps<QProgressDialog>([](QProgressDialog *progress) {
        QVERIFY(QTest::qWaitFor([progress] { return !progress->isVisible(); }, 60000));
    });
    // When save() returns, the file is still being written, as isSaving shows.
    QCOMPARE(editing->save(), 1);
    QVERIFY(editing->isSaving());
    // close() waits for the writing to end. No question appears, because the look now counts as
    // saved.
    QVERIFY(window->close());
    QVERIFY(!editing->isSaving());
    QVERIFY(script.allStepsRan());
    QCOMPARE(script.unexpectedDialogs(), QStringList());
    // The file read back is converted to ARGB32 before it is compared with the image on show.
    QCOMPARE(QImage(dir.filePath(QStringLiteral("on-its-way.png")))
                 .convertToFormat(QImage::Format_ARGB32),
             *editing->image());
}

void tst_MainWindow::closeAsksToStopARunningBatch_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("stop it and close") << true;
    QTest::newRow("keep the window") << false;
}

// File > Batch runs while the window is used; closing the window asks whether to stop it.
void tst_MainWindow::closeAsksToStopARunningBatch()
{
    QFETCH(bool, stop);
    // Two photos go into the batch, so two output files are expected when it finishes.
    QVERIFY(window->importFiles({ photo, second }));
    // The batch action is found by object name.
    auto *batchAction = window->findChild<QAction *>(QStringLiteral("batchAction"));
    QVERIFY(batchAction && batchAction->isEnabled());
    batchAction->trigger();
    IQBatchDialog *batch = window->batchDialog();
    QVERIFY(batch && batch->isVisible());
    // The look on show, changed while the dialog is open, is the batch's; the names follow it.
    panelCombo("colorProfileCombo")->setCurrentIndex(BlackAndWhite);
    auto *suffix = batch->findChild<QLineEdit *>(QStringLiteral("batchSuffixEdit"));
    QCOMPARE(suffix->text(), QStringLiteral(" - ") + filmProfileText(19));
    window->editingFrame()->undo();
    QCOMPARE(suffix->text(), QString());
    // arg() turns the bool into a number, giving each row its own folder so the file counts do not
    // mix.
    const QString out = dir.filePath(QStringLiteral("batch-%1").arg(stop));
    batch->findChild<QLineEdit *>(QStringLiteral("batchFolderEdit"))->setText(out);
    QTest::mouseClick(batch->findChild<QPushButton *>(QStringLiteral("batchStartButton")),
                      Qt::LeftButton);
    // The batch is still running when close() is called.
    QVERIFY(batch->isRunning());
    ModalScript script;
    script.then<QMessageBox>([stop](QMessageBox *box) {
        QCOMPARE(box->text(), QStringLiteral("IDS_BATCH_STOP_QUESTION"));
        // Yes stops the batch and the window closes. No keeps both the batch and the window.
        box->button(stop ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    QCOMPARE(window->close(), stop);
    QVERIFY(script.allStepsRan());
    QCOMPARE(script.unexpectedDialogs(), QStringList());
    if (stop) {
        QVERIFY(!batch->isRunning());
        return;
    }
    QSignalSpy finished(batch, &IQBatchDialog::batchFinished);
    // When the batch is already over, the wait is skipped. Otherwise it waits up to 60 s for
    // batchFinished.
    QVERIFY(!batch->isRunning() || finished.wait(60000));
    QCOMPARE(QDir(out).entryList(QDir::Files).size(), 2);
    // With no batch running, the window closes without a question.
    QVERIFY(window->close());
}

void tst_MainWindow::undoAndRedoFromTheEditMenu()
{
    const QList<QAction *> menus = window->menuBar()->actions();
    // The menu bar has four top-level menus, with Edit at index 1.
    QCOMPARE(menus.size(), 4);
    QCOMPARE(menus.at(1)->text(), QStringLiteral("IDS_EDIT")); // between File and View
    QAction *undo = menuItem(*window, "IDS_UNDO");
    QAction *redo = menuItem(*window, "IDS_REDO");
    QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(redo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    // Nothing can be undone before the first change.
    QVERIFY(!undo->isEnabled());
    importAndFilm();
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    undo->trigger();
    // Undo takes the combo back to Original. Redo then brings back BlackAndWhite.
    QCOMPARE(panelCombo("colorProfileCombo")->currentIndex(), int(Original));
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(panelCombo("colorProfileCombo")->currentIndex(), int(BlackAndWhite));
    QVERIFY(undo->isEnabled());
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
