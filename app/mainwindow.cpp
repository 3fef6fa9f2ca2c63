/*
 * Runs the application's window as two screens in one layout: the import frame (mode 0) and the
 * editing frame (mode 1), swapped once photos arrive. Photos come in by the Open dialog, by a
 * drop, or through importFiles from the command line and from later starts handed over by
 * SingleApplication. All three routes filter through acceptedFiles and end in
 * showEditingFrameWith. The menu actions are kept as fields, and updateActions sets which are
 * enabled or checked after each change of mode, zoom, look or view. Closing checks a running
 * batch, then pending saves, then unsaved work, in that order, and only then releases the primary.
 */
#include "mainwindow.h"

#include "appsetup.h"
#include "filedialogs.h"
#include "helppages.h"
#include "imagefiles.h"
#include "iqbatchdialog.h"
#include "iqeditingframe.h"
#include "iqsettings.h"
#include "iqwizardframe.h"
#include "singleapplication.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

namespace {

// The maker line at the foot of the About box, kept as UTF-8 bytes and read with QString::fromUtf8
// there.
const char MAKER_NOTICE[] = "\u00a9 2026 Velmora";

// Keeps, in their order, the paths that isSupportedImageFile accepts; duplicates pass as they
// come, and an empty list gives an empty list.
QStringList acceptedFiles(const QStringList &paths)
{
    QStringList accepted;
    for (const QString &path : paths) {
        if (isSupportedImageFile(path))
            accepted.append(path);
    }
    return accepted;
}

} // namespace

// The editing frame must exist before createMenus, which reads its looks-browser state and whose
// lambdas call into it.
MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    applyStyleSheet();
    ui->setupUi(this);

    // Both frames share horizontalLayout; the editing frame stays hidden until
    // showEditingFrameWith swaps them.
    wizardFrame = new IQWizardFrame(this);
    ui->horizontalLayout->addWidget(wizardFrame);
    connect(wizardFrame, &IQWizardFrame::select_file, this, &MainWindow::openImageFile);

    editing = new IQEditingFrame(this);
    ui->horizontalLayout->addWidget(editing);
    editing->hide();
    connect(editing, &IQEditingFrame::imageChanged, this, &MainWindow::imageChanged);
    connect(editing, &IQEditingFrame::zoomChanged, this, &MainWindow::zoomChanged);
    connect(editing, &IQEditingFrame::lookChanged, this, &MainWindow::updateActions);
    // The B/A button changes what the menu's check mark says.
    connect(editing, &IQEditingFrame::beforeShownChanged, this, &MainWindow::updateActions);
    connect(editing, &IQEditingFrame::splitViewChanged, this, &MainWindow::updateActions);

    // Starts on the import screen, so the updateActions at the end turns off every action that
    // needs a picture.
    mode = 0;
    createMenus();
    // Drops are taken by the window itself, over either frame.
    setAcceptDrops(true);
    setWindowTitle(QApplication::applicationDisplayName());
    updateActions();
}

MainWindow::~MainWindow()
{
    delete ui;
    delete editing;
    delete wizardFrame;
}

// Builds the four menus and keeps in a field each action that updateActions later changes. Exit
// goes through close, so closeEvent's questions apply to it as well.
void MainWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("IDS_FILE"));
    openAction = file->addAction(tr("IDS_OPEN"), this, &MainWindow::open, QKeySequence::Open);
    saveAsAction = file->addAction(tr("IDS_SAVEAS"), this, &MainWindow::save, QKeySequence::Save);
    batchAction = file->addAction(tr("IDS_BATCH"), this, &MainWindow::batch,
                                  QKeySequence(QStringLiteral("Ctrl+Shift+E")));
    batchAction->setObjectName(QStringLiteral("batchAction"));
    file->addSeparator();
    file->addAction(tr("E&xit"), this, &QWidget::close, QKeySequence(QStringLiteral("Ctrl+Q")));

    QMenu *edit = menuBar()->addMenu(tr("IDS_EDIT"));
    undoAction = edit->addAction(tr("IDS_UNDO"), this, &MainWindow::undo,
                                 QKeySequence(QStringLiteral("Ctrl+Z")));
    redoAction = edit->addAction(tr("IDS_REDO"), this, &MainWindow::redo,
                                 QKeySequence(QStringLiteral("Ctrl+Shift+Z")));

    QMenu *view = menuBar()->addMenu(tr("IDS_VIEW"));
    actualSizeAction = view->addAction(tr("IDS_MENU_ACTUALSIZE"), this, &MainWindow::zoomActual,
                                       QKeySequence(QStringLiteral("Ctrl+0")));
    fitInAction = view->addAction(tr("IDS_MENU_FITIN"), this, &MainWindow::zoomFit,
                                  QKeySequence(QStringLiteral("Ctrl+9")));
    zoomInAction = view->addAction(tr("IDS_MENU_ZOOMIN"), this, &MainWindow::zoomIn,
                                   QKeySequence::ZoomIn);
    // Holding the key repeats zoom in and zoom out, step by step.
    zoomInAction->setAutoRepeat(true);
    zoomOutAction = view->addAction(tr("IDS_MENU_ZOOMOUT"), this, &MainWindow::zoomOut,
                                    QKeySequence::ZoomOut);
    zoomOutAction->setAutoRepeat(true);
    view->addSeparator();
    beforeAfterAction = view->addAction(tr("IDS_BEFORE_AFTER"), this, &MainWindow::beforeAfter,
                                        QKeySequence(QStringLiteral("Ctrl+B")));
    beforeAfterAction->setCheckable(true);
    // Split view goes through triggered, passing the new checked state to the frame; updateActions
    // later resets the mark from the frame through splitViewChanged.
    splitViewAction = view->addAction(tr("IDS_SPLIT_VIEW"));
    splitViewAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+B")));
    splitViewAction->setCheckable(true);
    connect(splitViewAction, &QAction::triggered, this,
            [this](bool on) { editing->setSplitView(on); });
    view->addSeparator();
    // The looks browser follows its mark through toggled, so setting the mark from code also shows
    // or hides the browser. It starts from the frame's state and is left out of updateActions, so
    // it stays enabled on both screens.
    looksBrowserAction = view->addAction(tr("IDS_LOOKS_BROWSER"));
    looksBrowserAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    looksBrowserAction->setCheckable(true);
    looksBrowserAction->setChecked(editing->isLooksBrowserShown());
    connect(looksBrowserAction, &QAction::toggled, this,
            [this](bool on) { editing->setLooksBrowserShown(on); });

    // All three help entries open local pages through openHelpPage.
    QMenu *help = menuBar()->addMenu(tr("IDS_HELP"));
    help->addAction(tr("IDS_MENU_ONLINE_HELP"), this, &MainWindow::onlineHelp,
                    QKeySequence(QStringLiteral("Ctrl+H")));
    help->addAction(tr("IDS_MENU_FAQ"), this, &MainWindow::faq);
    help->addAction(tr("IDS_MENU_CCS"), this, &MainWindow::ccs);
    help->addSeparator();
    help->addAction(tr("IDS_ABOUT"), this, &MainWindow::about);
}

// Recomputes the actions from mode and the editing frame after any change that could move them.
// Batch, undo and redo follow only the mode and the frame. On the import screen, or with a null or
// empty picture, every picture action goes off and the rest is skipped.
void MainWindow::updateActions()
{
    const QList<QAction *> pictureActions = { saveAsAction,   actualSizeAction, fitInAction,
                                              zoomInAction,   zoomOutAction,    beforeAfterAction,
                                              splitViewAction };
    const QImage *picture = editing ? editing->image() : nullptr;
    batchAction->setEnabled(mode == 1 && !editing->photoPaths().isEmpty());
    undoAction->setEnabled(mode == 1 && editing->canUndo());
    redoAction->setEnabled(mode == 1 && editing->canRedo());
    if (mode == 0 || !picture || picture->isNull()) {
        for (QAction *action : pictureActions)
            action->setEnabled(false);
        return;
    }
    // With a picture, each zoom action is off where it would do nothing: fit at ZoomFit, actual
    // size at ZoomActual, zoom in at ZoomMax. Zoom out is also off at ZoomFit.
    const ZoomMode zoom = editing->zoomMode();
    saveAsAction->setEnabled(true);
    beforeAfterAction->setEnabled(true);
    fitInAction->setEnabled(zoom != ZoomFit);
    actualSizeAction->setEnabled(zoom != ZoomActual);
    zoomInAction->setEnabled(zoom != ZoomMax);
    zoomOutAction->setEnabled(zoom != ZoomFit);
    beforeAfterAction->setChecked(editing->isBeforeShown());
    splitViewAction->setEnabled(true);
    splitViewAction->setChecked(editing->isSplitView());
}

// Every import route ends here: it hides the import frame, adds the paths to the editing frame,
// sets mode 1 and refreshes the actions. Called again on the editing screen, it only adds more
// photos.
void MainWindow::showEditingFrameWith(const QStringList &paths)
{
    wizardFrame->close();
    editing->show();
    editing->addFiles(paths);
    mode = 1;
    updateActions();
}

// Only paths naming an existing regular file go on to the type check. For example, given a folder,
// a missing file and one supported photo, only the photo is taken and true is returned.
bool MainWindow::importFiles(const QStringList &paths)
{
    // Names from outside (a command line, a later start) may name nothing at all.
    QStringList existing;
    for (const QString &path : paths) {
        if (QFileInfo(path).isFile())
            existing.append(path);
    }
    const QStringList kept = acceptedFiles(existing);
    if (kept.isEmpty())
        return false;
    showEditingFrameWith(kept);
    return true;
}

// A cancelled dialog, or one with no supported file, changes nothing. Otherwise the folder of the
// first kept file is remembered for the next dialog, after the import.
void MainWindow::openImageFile()
{
    QStringList chosen;
    if (openFilesDialog(this, lastOpenDir(), QFileDialog::ExistingFiles, &chosen)
        != QDialog::Accepted)
        return;
    const QStringList kept = acceptedFiles(chosen);
    if (kept.isEmpty())
        return;
    showEditingFrameWith(kept);
    setLastOpenDir(QFileInfo(kept.first()).path());
}

void MainWindow::open()
{
    openImageFile();
}

void MainWindow::save()
{
    editing->save();
}

void MainWindow::undo()
{
    editing->undo();
}

void MainWindow::redo()
{
    editing->redo();
}

// Each zoom command refreshes the actions at once, since the zoom mode may have reached a limit.
void MainWindow::zoomFit()
{
    editing->zoomFit();
    updateActions();
}

void MainWindow::zoomActual()
{
    editing->zoomActual();
    updateActions();
}

void MainWindow::zoomIn()
{
    editing->zoomIn();
    updateActions();
}

void MainWindow::zoomOut()
{
    editing->zoomOut();
    updateActions();
}

void MainWindow::beforeAfter()
{
    editing->beforeAfter();
    updateActions();
}

// Image and zoom changes from the frame only need the actions recomputed; the image pointer itself
// is not used.
void MainWindow::imageChanged(const QImage *)
{
    updateActions();
}

void MainWindow::zoomChanged()
{
    updateActions();
}

// Opens the page for the current locale's catalogue code in the desktop's handler. When no help
// folder exists the address is empty, and an empty QUrl is invalid, so nothing opens.
void MainWindow::openHelpPage(const QString &page)
{
    const QUrl address = HelpPages::pageAddress(page, catalogueCode(QLocale()));
    if (address.isValid())
        QDesktopServices::openUrl(address);
}

void MainWindow::onlineHelp()
{
    openHelpPage(QStringLiteral("guide.html"));
}

void MainWindow::faq()
{
    openHelpPage(QStringLiteral("faq.html"));
}

void MainWindow::ccs()
{
    openHelpPage(QStringLiteral("contact.html"));
}

// The About text is rich text: display name, version and maker line, separated by empty
// paragraphs.
void MainWindow::about()
{
    const QString name = QApplication::applicationDisplayName();
    QMessageBox::about(this, name,
                       name + QStringLiteral("<p></p>") + QApplication::applicationVersion()
                           + QStringLiteral("<p></p>") + QString::fromUtf8(MAKER_NOTICE));
}

// Keeps the instance for closeEvent, which releases the primary. A hand-over's paths go through
// importFiles, so names of missing or unsupported files are dropped there.
void MainWindow::attachToInstance(SingleApplication *instance)
{
    runningInstance = instance;
    connect(instance, &SingleApplication::instanceStarted, this, &MainWindow::raiseAndActivate);
    connect(instance, &SingleApplication::filesHandedOver, this,
            [this](const QStringList &paths) { importFiles(paths); });
}

// A minimized window is restored first, since raising and activating it alone would leave it
// minimized.
void MainWindow::raiseAndActivate()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// The three checks stop at the first refusal: the batch is stopped or kept, pending saves finish,
// then comes the unsaved-work question. Any false ignores the event and the window stays.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // A save on its way is never cut off: the window waits for it, showing its progress, and
    // then asks only about the work it has not saved.
    if (!runningBatchMayStop() || !editing->waitForSaves() || !unsavedWorkMayGo()) {
        event->ignore();
        return;
    }
    event->accept();
    // Leaving: the next start is a primary of its own, and nothing still being read is worth
    // waiting for.
    if (runningInstance)
        runningInstance->releasePrimary();
    editing->stopReading();
}

// The dialog is made once and kept. Its look-following connections are made only then, so they are
// never doubled.
void MainWindow::batch()
{
    if (!batchWindow) {
        batchWindow = new IQBatchDialog(this);
        // The look on show follows the photo and its changes while the dialog is open.
        const auto followLook = [this] { batchWindow->setLookOnShow(editing->lookOnShow()); };
        connect(editing, &IQEditingFrame::lookChanged, batchWindow, followLook);
        connect(editing, &IQEditingFrame::imageChanged, batchWindow, followLook);
    }
    // While a batch runs its photo list is left alone, and showing the dialog only brings it
    // forward.
    if (!batchWindow->isRunning())
        batchWindow->setPhotos(editing->photoPaths(), editing->selectedRows(),
                               editing->lookOnShow());
    batchWindow->show();
    batchWindow->raise();
    batchWindow->activateWindow();
}

// With no dialog or no batch running, the close goes on without asking. Only Yes stops the batch,
// No is the default, and stopAndWait blocks until the batch has stopped.
bool MainWindow::runningBatchMayStop()
{
    if (!batchWindow || !batchWindow->isRunning())
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, QApplication::applicationDisplayName(), tr("IDS_BATCH_STOP_QUESTION"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    batchWindow->stopAndWait();
    return true;
}

// With nothing unsaved the window may go. One session gets the single prompt; more get the plural
// prompt, with the session count filled in by arg.
bool MainWindow::unsavedWorkMayGo()
{
    const QVector<IQEditSession *> unsaved = editing->unsavedSessions();
    if (unsaved.isEmpty())
        return true;
    const QString text = unsaved.size() == 1 ? tr("IDS_SAVE_PROMPT")
                                             : tr("IDS_SAVE_PROMPT_MANY").arg(unsaved.size());
    QMessageBox question(QMessageBox::Question, QApplication::applicationDisplayName(), text,
                         QMessageBox::NoButton, this);
    QPushButton *saveButton = question.addButton(tr("IDS_SAVE"), QMessageBox::AcceptRole);
    QPushButton *cancelButton = question.addButton(tr("IDS_CANCEL"), QMessageBox::RejectRole);
    // Don't Save is the only button besides Save and Cancel, so any click that is neither lets the
    // work go.
    question.addButton(tr("IDS_DONT_SAVE"), QMessageBox::DestructiveRole);
    question.setDefaultButton(saveButton);
    // Escape, or closing the question itself, keeps the window and the work: it answers Cancel.
    question.setEscapeButton(cancelButton);
    question.exec();
    if (question.clickedButton() == cancelButton)
        return false;
    if (question.clickedButton() != saveButton)
        return true;
    // Each photo in turn, shown as it is saved; a save that is cancelled or fails keeps the
    // window open with the rest of the work.
    for (IQEditSession *session : unsaved) {
        if (!editing->saveSession(session))
            return false;
    }
    // The files are written off the interface thread; one that could not be written keeps its
    // photo's work unsaved, and the window open.
    if (!editing->waitForSaves())
        return false;
    // A session still listed as unsaved after the wait means its file was not written, and any
    // such session keeps the window open.
    for (IQEditSession *session : unsaved) {
        if (editing->unsavedSessions().contains(session))
            return false;
    }
    return true;
}

// Any drag that carries URLs is accepted on entry; what they point to is checked only on the drop.
void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasUrls())
        return;
    QStringList paths;
    const QList<QUrl> urls = event->mimeData()->urls();
    // URLs that are not local files give empty strings here.
    for (const QUrl &url : urls)
        paths.append(url.toLocalFile());
    // A drop with no supported photo is not accepted and leaves the screen as it is.
    const QStringList kept = acceptedFiles(paths);
    if (kept.isEmpty())
        return;
    // The sender learns that the drop was taken (a file manager may say so, or move on).
    event->acceptProposedAction();
    showEditingFrameWith(kept);
}
