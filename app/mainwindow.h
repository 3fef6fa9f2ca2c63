#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>
#include <QStringList>

namespace Ui {
class MainWindow;
}

class IQBatchDialog;
class IQEditingFrame;
class IQWizardFrame;
class SingleApplication;
class QAction;
class QImage;

// The application's only window: the import screen until the first photos are imported, then
// the editing frame; the File, Edit, View and Help menus; drops of photos anywhere on it; and a
// question before closing while any photo has a look that is not saved.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Takes in the photos among `paths` that the application reads (command line, hand-over from
    // a later start); the others are left out. False when none was taken.
    bool importFiles(const QStringList &paths);

    // The running instance this window belongs to: a later start brings the window to the front
    // and hands it its photos, and once the window has closed a start becomes the primary
    // itself, however long this process still takes to end.
    void attachToInstance(SingleApplication *instance);

    int screenMode() const { return mode; }
    IQWizardFrame *importScreen() const { return wizardFrame; }
    IQEditingFrame *editingFrame() const { return editing; }
    // File > Batch, made when first opened.
    IQBatchDialog *batchDialog() const { return batchWindow; }

public slots:
    // A later start handed over: bring this window to the front.
    void raiseAndActivate();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void open();
    void save();
    void batch();
    void undo();
    void redo();
    void zoomFit();
    void zoomActual();
    void zoomIn();
    void zoomOut();
    void beforeAfter();
    void onlineHelp();
    void faq();
    void ccs();
    void about();
    void openImageFile();
    void imageChanged(const QImage *image);
    void zoomChanged();

private:
    void createMenus();
    void updateActions();
    void showEditingFrameWith(const QStringList &paths);
    void openHelpPage(const QString &page);
    // Asks about the unsaved work, if there is any, and saves it when asked to; false when the
    // window must stay.
    bool unsavedWorkMayGo();
    // Asks whether to stop a batch still running, and stops it when told to; false when the
    // window is to stay.
    bool runningBatchMayStop();

    int mode = 0; // 0 the import screen, 1 the editing frame
    QAction *actualSizeAction = nullptr;
    QAction *fitInAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QAction *beforeAfterAction = nullptr;
    QAction *looksBrowserAction = nullptr;
    QAction *splitViewAction = nullptr;
    QAction *openAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *batchAction = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    Ui::MainWindow *ui;
    IQWizardFrame *wizardFrame = nullptr;
    IQEditingFrame *editing = nullptr;
    IQBatchDialog *batchWindow = nullptr;
    SingleApplication *runningInstance = nullptr;
};

#endif // MAINWINDOW_H
