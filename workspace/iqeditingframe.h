#ifndef IQEDITINGFRAME_H
#define IQEDITINGFRAME_H

#include <QFrame>
#include <QImage>
#include <QStringList>
#include <QThreadPool>

namespace Ui {
class IQEditingFrame;
}

class IQAdjustingFrame;
class IQBGRData;
class IQEngineController;
class IQImageDisplayController;
class QProgressIndicator;

// The zoom of both views: fitted into the view (never enlarged), exactly 1.0, any other scale,
// or the upper limit 2.0.
enum ZoomMode {
    ZoomFit = 0,
    ZoomActual = 1,
    ZoomFree = 2,
    ZoomMax = 3,
};

// The workspace once photos are imported: the strip of files with their thumbnails, the before
// and after views (the before one on request), the status row with the picture size, the zoom
// slider and the before/after button, and on the right the adjusting frame with the film panel
// and Save As. The frame owns the zoom and keeps both views at one scale and scroll position.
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

    // The export of the shown picture; 1 when it was written.
    int save();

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
    IQEngineController *engineControllerIfAny() const { return engine; }

signals:
    void imageChanged(const QImage *image);
    void zoomChanged();

public slots:
    void bgrAlgorithmFinished(const IQBGRData *bgrData, int errorCode);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_fileListWidget_currentRowChanged(int currentRow);
    void on_baButn_clicked();
    void iconReadFinished(const QImage &tile, int index);
    void imageReadFinished(const QImage &image);
    void zoomSliderValueChanged(double value);
    void syncScroll(IQImageDisplayController *displayController, int x, int y);

private:
    void readImage(const QString &path);
    IQEngineController *engineController();
    double fitScaleOf(IQImageDisplayController *controller) const;
    void applyZoomMode(IQImageDisplayController *controller);
    void setZoomRange(double minimum);
    void zoomTo(double target);
    void showBusy(bool busy);

    Ui::IQEditingFrame *ui;
    IQAdjustingFrame *adjustingFrame;
    IQImageDisplayController *afterController;
    IQImageDisplayController *beforeController;
    IQEngineController *engine = nullptr;
    QProgressIndicator *busyIndicator;
    ZoomMode mode = ZoomFit;
    double scale = 1.0;
    double fitted = 1.0;
    bool resultShown = false;
    bool zooming = false;
    QStringList filePaths;
    // The file being read, then the file of the picture shown, whose metadata a save keeps.
    QString readingPath;
    QString shownPath;
    QThreadPool iconPool;
};

#endif // IQEDITINGFRAME_H
