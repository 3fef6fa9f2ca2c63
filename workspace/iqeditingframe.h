#ifndef IQEDITINGFRAME_H
#define IQEDITINGFRAME_H

#include <QFrame>
#include <QImage>
#include <QStringList>
#include <QThreadPool>
#include <QVector>

#include <memory>

namespace Ui {
class IQEditingFrame;
}

class IQAdjustingFrame;
class IQBGRData;
class IQEditSession;
class IQEngineController;
class IQImageDisplayController;
class IQLooksBrowser;
class IQSaveQueue;
class IQSessionList;
class QLabel;
class QListWidgetItem;
struct FirstPicture;
class QProgressIndicator;
class ReadCancellation;
struct IQFilmEngineParam;

// The zoom of both views: fitted into the view (never enlarged), exactly 1.0, any other scale,
// or the upper limit 2.0.
enum ZoomMode {
    ZoomFit = 0,
    ZoomActual = 1,
    ZoomFree = 2,
    ZoomMax = 3,
};

// The workspace once photos are imported: the strip of photos with their thumbnails, the before
// and after views (the before one on request), the status row with the picture size, the zoom
// slider and the before/after button, and on the right the adjusting frame with the film panel
// and Save As. The frame lays these out, keeps both views at one scale and scroll position, and
// shows the photo on show of its list of edit sessions, which holds the user's work.
class IQEditingFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQEditingFrame(QWidget *parent = nullptr);
    ~IQEditingFrame() override;

    // Appends the files that are not in the strip yet (ignoring case); the first file of an
    // empty strip is selected and read at once.
    void addFiles(const QStringList &paths);

    void zoomIn();
    void zoomOut();
    void zoomFit();
    void zoomActual();
    void beforeAfter();
    // The split view inside the after view: the original left of a divider, the look right of
    // it, at the same zoom and scroll; the divider moves by a drag, or by `step` of the
    // picture's width with moveSplit.
    void setSplitView(bool on);
    bool isSplitView() const;
    void moveSplit(double step);
    // While the original is held (the backslash key), the after view shows it whole.
    void holdOriginal(bool held);
    bool isHoldingOriginal() const { return holdingOriginal; }

    // The strip of the photo through every film, to choose one by looking.
    void setLooksBrowserShown(bool shown);
    bool isLooksBrowserShown() const;
    IQLooksBrowser *looksBrowser() const { return browser; }

    // Saves what is on show: the picture with the result of the photo's look (waiting for a run
    // of it still on its way) and the photo's metadata, taken before the save dialog opens. The
    // file is written off the interface thread, after the saves before it: 1 when it is on its
    // way, 0 when the dialog was cancelled. The look counts as saved once the file is written.
    int save();
    // Shows the photo of `session` (reading it if need be), then saves it as save() does.
    int saveSession(IQEditSession *session);
    // Waits, with the progress shown, until every save asked for has ended; false when the user
    // gave up waiting (the saves go on).
    bool waitForSaves();
    bool isSaving() const;
    IQSaveQueue *saveQueue() const { return saves; }

    // Undo and redo of the look of the photo on show.
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;

    // The photos of the strip in its order, the rows selected in it, and the look of the photo
    // on show (the original look without one), for a batch.
    QStringList photoPaths() const;
    QVector<int> selectedRows() const;
    IQFilmEngineParam lookOnShow() const;

    // The photos whose looks are not saved, in strip order.
    QVector<IQEditSession *> unsavedSessions() const;
    // Stops every read and thumbnail still going, for quitting: none of them is shown.
    void stopReading();

    // The after view's full-resolution picture; never a null pointer.
    QImage *image();
    ZoomMode zoomMode() const { return mode; }
    double currentScale() const { return scale; }
    double fittedScale() const { return fitted; }
    bool isBeforeShown() const;
    bool hasResult() const { return resultShown; }

    IQAdjustingFrame *adjustingPanel() const { return adjustingFrame; }
    IQImageDisplayController *afterDisplay() const { return afterController; }
    IQImageDisplayController *beforeDisplay() const { return beforeController; }
    IQEngineController *engineControllerIfAny() const;
    IQSessionList *sessionList() const { return sessions.get(); }

signals:
    void imageChanged(const QImage *image);
    void zoomChanged();
    // The look of the photo on show, or what undo and redo can do, changed.
    void lookChanged();
    // The before view was shown or hidden, from the menu or the B/A button.
    void beforeShownChanged(bool shown);
    // The split view was turned on or off, from the menu or its button.
    void splitViewChanged(bool on);

public slots:
    void bgrAlgorithmFinished(const IQBGRData *bgrData, int errorCode);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_fileListWidget_currentRowChanged(int currentRow);
    void on_baButn_clicked();
    void iconReadFinished(const QImage &tile, int index);
    void iconReadFailed(const QString &reason, int index);
    void zoomSliderValueChanged(double value);
    void syncScroll(IQImageDisplayController *displayController, int x, int y);

private:
    void showRow(int row);
    void waitForRead();
    bool waitForRuns();
    static QString suggestedSaveName(const IQEditSession &session, const IQFilmEngineParam &look);
    // Makes the photo on show the strip's current row, unless it is already.
    void selectShownRow();
    // Makes it the current row and the only one selected.
    void selectOnlyShownRow();
    void showSession(IQEditSession *session);
    void showReadFailure(IQEditSession *session);
    void showDamage(const IQEditSession *session);
    bool saveOfDamagedPhotoConfirmed(const IQEditSession &session);
    void markUnreadable(int row);
    void markUnreadable(int row, const QString &why);
    void addComparisonControls();
    void updateComparisonLabels();
    void unmarkReadable(int row);
    // The fit scale of a picture of that size in the after view.
    double fitScaleOf(const QSize &pictureSize) const;
    void showFirstPicture(IQEditSession *session, const FirstPicture &first);
    void dropFirstPicture();
    void applyZoomMode(IQImageDisplayController *controller);
    void setZoomRange(double minimum);
    void zoomTo(double target);
    void showBeforeView(bool shown);
    void keepBeforeInStep();
    void showBusy(bool busy);

    Ui::IQEditingFrame *ui;
    IQAdjustingFrame *adjustingFrame;
    IQImageDisplayController *afterController;
    IQImageDisplayController *beforeController;
    IQLooksBrowser *browser;
    std::unique_ptr<IQSessionList> sessions;
    QProgressIndicator *busyIndicator;
    IQSaveQueue *saves;
    QLabel *readFailureLabel;
    // Above the views: the photo on show was read damaged, and is shown as far as it was read.
    QLabel *damageBar;
    // What each part of the views shows while a comparison is on: the original or the look.
    QLabel *beforeViewLabel;
    QLabel *afterLeftLabel;
    QLabel *afterRightLabel;
    bool holdingOriginal = false;
    ZoomMode mode = ZoomFit;
    double scale = 1.0;
    double fitted = 1.0;
    bool resultShown = false;
    bool zooming = false;
    // The before view has not been shown yet: its first showing fits both views.
    bool firstComparison = true;
    // The strip's selection is being moved to the photo on show, not by the user.
    bool followingShown = false;
    QMetaObject::Connection shownLookConnection;
    QThreadPool iconPool;
    std::shared_ptr<ReadCancellation> thumbnailCancellation;
};

#endif // IQEDITINGFRAME_H
