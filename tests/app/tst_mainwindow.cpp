// The main window driven as a user would: menus, drops and the question before closing.

#include "iqadjustingframe.h"
#include "iqeditingframe.h"
#include "iqenginecontroller.h"
#include "iqfilmprocessingframe.h"
#include "iqwizardframe.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "testfiles.h"

#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtTest>

#include <memory>

Q_IMPORT_PLUGIN(QRawPlugin)

namespace {

// The catalogue is not loaded here: every item shows its key.
QAction *menuItem(MainWindow &window, const QString &key)
{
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

void drop(MainWindow &window, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(window.width() / 2, window.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropEvent(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &dropEvent);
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
    void closeAsksOnlyWithAResult_data();
    void closeAsksOnlyWithAResult();

private:
    void importAndFilm();

    QTemporaryDir dir;
    QString photo;
    QString text;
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
}

void tst_MainWindow::init()
{
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_MainWindow::cleanup()
{
    window.reset();
}

void tst_MainWindow::menusFollowTheEditingFrame()
{
    const QStringList pictureItems = {
        "IDS_SAVEAS",      "IDS_MENU_ACTUALSIZE", "IDS_MENU_FITIN",
        "IDS_MENU_ZOOMIN", "IDS_MENU_ZOOMOUT",    "IDS_BEFORE_AFTER"
    };
    for (const QString &key : pictureItems)
        QVERIFY2(!menuItem(*window, key)->isEnabled(), qPrintable(key));
    for (const char *key : { "IDS_OPEN", "E&xit", "IDS_MENU_ONLINE_HELP", "IDS_ABOUT" })
        QVERIFY2(menuItem(*window, QString::fromLatin1(key))->isEnabled(), key);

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

    menuItem(*window, "IDS_MENU_ACTUALSIZE")->trigger();
    QVERIFY(!menuItem(*window, "IDS_MENU_ACTUALSIZE")->isEnabled());
    QVERIFY(menuItem(*window, "IDS_MENU_FITIN")->isEnabled());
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
    drop(*window, { QUrl::fromLocalFile(text), QUrl::fromLocalFile(dir.path()) });
    QCOMPARE(window->screenMode(), 0);
    QVERIFY(!window->importScreen()->isHidden());

    drop(*window, { QUrl::fromLocalFile(text), QUrl::fromLocalFile(photo) });
    QCOMPARE(window->screenMode(), 1);
    auto *strip = window->editingFrame()->findChild<QListWidget *>("fileListWidget");
    QCOMPARE(strip->count(), 1);
    QCOMPARE(window->editingFrame()->image()->size(), QSize(1600, 1000));

    // On the editing screen a drop adds to the strip.
    const QString second = dir.filePath(QStringLiteral("second.png"));
    QVERIFY(QImage(40, 30, QImage::Format_RGB32).save(second));
    drop(*window, { QUrl::fromLocalFile(second) });
    QCOMPARE(strip->count(), 2);
}

void tst_MainWindow::commandLineFilesAreImported()
{
    QVERIFY(!window->importFiles({ text, QStringLiteral("/no/such/file.jpg") }));
    QCOMPARE(window->screenMode(), 0);
    QVERIFY(window->importFiles({ text, photo }));
    QCOMPARE(window->screenMode(), 1);
}

void tst_MainWindow::importAndFilm()
{
    QVERIFY(window->importFiles({ photo }));
    IQEditingFrame *editing = window->editingFrame();
    QSignalSpy results(editing->engineControllerIfAny(), &IQEngineController::processBGRFinished);
    editing->adjustingPanel()
        ->filmModule()
        ->findChild<QComboBox *>("colorProfileCombo")
        ->setCurrentIndex(BlackAndWhite);
    QVERIFY(results.wait());
    QVERIFY(editing->hasResult());
}

void tst_MainWindow::closeAsksOnlyWithAResult_data()
{
    QTest::addColumn<QString>("answer"); // empty: no question expected
    QTest::addColumn<bool>("closes");
    QTest::newRow("no result, no question") << QString() << true;
    QTest::newRow("Cancel keeps the window") << "IDS_CANCEL" << false;
    QTest::newRow("Don't Save closes") << "IDS_DONT_SAVE" << true;
    QTest::newRow("Save, then cancelling the dialog, keeps it") << "IDS_SAVE" << false;
}

void tst_MainWindow::closeAsksOnlyWithAResult()
{
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    if (answer.isEmpty())
        QVERIFY(window->importFiles({ photo }));
    else
        importAndFilm();
    // Made after the reading, whose waiting dialog is modal too.
    ModalScript script;
    if (!answer.isEmpty()) {
        script.then<QMessageBox>([answer](QMessageBox *box) {
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == answer)
                    button->click();
            }
        });
        if (answer == QLatin1String("IDS_SAVE"))
            script.then<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    }
    QCOMPARE(window->close(), closes);
    QVERIFY(script.allStepsRan());
    QCOMPARE(script.unexpectedDialogs(), QStringList());
    QCOMPARE(window->isVisible(), !closes);
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
