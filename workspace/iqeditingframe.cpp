#include "iqeditingframe.h"

#include "exportpicture.h"
#include "imageconversion.h"
#include "iqadjustingframe.h"
#include "iqbgrdata.h"
#include "iqenginecontroller.h"
#include "iqiconreadthread.h"
#include "iqimagedisplaycontroller.h"
#include "iqimagereadthread.h"
#include "iqwaitingdialog.h"
#include "poolthreads.h"
#include "qprogressindicator.h"
#include "ui_iqeditingframe.h"

#include <QFileInfo>
#include <QIcon>
#include <QScrollBar>

#include <cmath>

namespace {

constexpr double MAX_SCALE = 2.0;
constexpr double ZOOM_IN_STEP = 1.2;
constexpr double ZOOM_OUT_STEP = 0.8;
constexpr int STRIP_ROW_SIDE = 80;
constexpr int READER_ROLE = Qt::UserRole + 1;
constexpr int PATH_ROLE = Qt::UserRole + 2;

// The before view has not been shown yet in this run of the program.
bool firstComparison = true;

} // namespace

IQEditingFrame::IQEditingFrame(QWidget *parent) : QFrame(parent), ui(new Ui::IQEditingFrame)
{
    ui->setupUi(this);
    afterController = new IQImageDisplayController(ui->graphicsView);
    beforeController = new IQImageDisplayController(ui->graphicsView_before);
    connect(afterController, &IQImageDisplayController::controllerScrollValueChanged, this,
            &IQEditingFrame::syncScroll);
    connect(beforeController, &IQImageDisplayController::controllerScrollValueChanged, this,
            &IQEditingFrame::syncScroll);
    iconPool.setMaxThreadCount(10);
    startPoolThreadsForGood(&iconPool);

    for (QGraphicsView *view : { ui->graphicsView_before, ui->graphicsView }) {
        view->setStyleSheet(QStringLiteral("QScrollArea {background-color:transparent;}"));
        view->viewport()->setStyleSheet(QStringLiteral("background-color:transparent;"));
    }
    ui->graphicsView_before->hide();
    ui->graphicsLayout->setStretchFactor(ui->graphicsView_before, 1);
    ui->graphicsLayout->setStretchFactor(ui->graphicsView, 1);

    adjustingFrame = new IQAdjustingFrame(this);
    adjustingFrame->setEditingFrame(this);
    connect(adjustingFrame, &IQAdjustingFrame::saveRequested, this, &IQEditingFrame::save);
    ui->processLayout->addRow(adjustingFrame);

    ui->fileListWidget->setMovement(QListView::Static);
    ui->fileListWidget->setViewMode(QListView::IconMode);
    ui->fileListWidget->setWrapping(false);
    ui->fileListWidget->setMaximumHeight(STRIP_ROW_SIDE);
    ui->baButn->setText(tr("IDS_BEFORE_AFTER"));
    ui->baButn->setToolTip(tr("IDS_BEFORE_AFTER"));

    // Shows that a change on a large photo is being worked on; it paints nothing when stopped.
    busyIndicator = new QProgressIndicator(this);
    busyIndicator->setObjectName(QStringLiteral("busyIndicator"));
    busyIndicator->setFixedSize(16, 16);
    busyIndicator->setColor(palette().color(QPalette::WindowText));
    ui->horizontalLayout_2->insertWidget(ui->horizontalLayout_2->indexOf(ui->warningLabel),
                                         busyIndicator);

    connect(ui->zoomSlider, QOverload<double>::of(&QDoubleSlider::valueChanged), this,
            &IQEditingFrame::zoomSliderValueChanged);
    // Its worker thread is made now, while memory is plentiful (see startPoolThreadsForGood).
    engineController();
}

IQEditingFrame::~IQEditingFrame()
{
    // Readers not yet started are dropped; those decoding finish their file first. Then every
    // reader goes with its strip item.
    iconPool.clear();
    iconPool.waitForDone();
    for (int row = 0; row < ui->fileListWidget->count(); ++row)
        delete ui->fileListWidget->item(row)->data(READER_ROLE).value<IQIconReadThread *>();
    delete engine;
    delete beforeController;
    delete afterController;
    delete ui;
}

void IQEditingFrame::addFiles(const QStringList &paths)
{
    QStringList kept;
    for (const QString &path : paths) {
        if (!filePaths.contains(path, Qt::CaseInsensitive))
            kept.append(path);
    }
    const bool wasEmpty = filePaths.isEmpty();
    for (const QString &path : qAsConst(kept)) {
        filePaths.append(path);
        const QString name = QFileInfo(path).fileName();
        auto *item = new QListWidgetItem(name);
        item->setSizeHint(QSize(STRIP_ROW_SIDE, STRIP_ROW_SIDE));
        item->setToolTip(name);
        ui->fileListWidget->addItem(item);
        auto *reader = new IQIconReadThread(path, filePaths.size() - 1);
        reader->setAutoDelete(false);
        connect(reader, &IQIconReadThread::readFinished, this, &IQEditingFrame::iconReadFinished);
        iconPool.start(reader);
        item->setData(READER_ROLE, QVariant::fromValue(reader));
        item->setData(PATH_ROLE, path);
    }
    if (wasEmpty && !filePaths.isEmpty())
        ui->fileListWidget->setCurrentRow(0);
}

void IQEditingFrame::iconReadFinished(const QImage &tile, int index)
{
    QListWidgetItem *item = ui->fileListWidget->item(index);
    if (!item)
        return;
    item->setText(QString());
    item->setIcon(QIcon(QPixmap::fromImage(tile)));
}

void IQEditingFrame::on_fileListWidget_currentRowChanged(int currentRow)
{
    if (currentRow >= 0 && currentRow < filePaths.size())
        readImage(filePaths.at(currentRow));
}

void IQEditingFrame::readImage(const QString &path)
{
    IQWaitingDialog dialog(this);
    readingPath = path;
    auto *reader = new IQImageReadThread(path);
    connect(reader, &IQImageReadThread::readFinished, this, &IQEditingFrame::imageReadFinished);
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    connect(reader, &QThread::finished, &dialog, &QDialog::close);
    reader->start(QThread::InheritPriority);
    if (!reader->isRunning() && !reader->isFinished()) {
        // No thread could be made (no address space left for its stack): nothing would end
        // the dialog. The view shows no picture, as for a file that cannot be read.
        delete reader;
        imageReadFinished(QImage());
        return;
    }
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog.exec();
}

IQEngineController *IQEditingFrame::engineController()
{
    if (!engine) {
        engine = new IQEngineController;
        connect(engine, &IQEngineController::processBGRFinished, this,
                &IQEditingFrame::bgrAlgorithmFinished);
        connect(engine, &IQEngineController::busyChanged, this, &IQEditingFrame::showBusy);
    }
    return engine;
}

void IQEditingFrame::imageReadFinished(const QImage &image)
{
    shownPath = image.isNull() ? QString() : readingPath;
    afterController->setImage(image);
    beforeController->setImage(image);
    engineController()->setImage(image);
    adjustingFrame->setImage(&image, engine);
    ui->sizeLabel->setText(QString::asprintf("%d x %d ", image.width(), image.height())
                           + tr("IDS_PIX"));
    mode = ZoomFit;
    scale = fitted = fitScaleOf(afterController);
    setZoomRange(fitted);
    applyZoomMode(afterController);
    applyZoomMode(beforeController);
    ui->zoomSlider->setValue(fitted, true);
    resultShown = false;
    emit imageChanged(this->image());
}

void IQEditingFrame::bgrAlgorithmFinished(const IQBGRData *bgrData, int errorCode)
{
    // A result of another size belongs to a picture read before this one.
    const QImage *shown = afterController->image();
    if (errorCode != 0 || !bgrData || !bgrData->data || bgrData->width != shown->width()
        || bgrData->height != shown->height())
        return;
    resultShown = afterController->updatePixels(bgrData->data, bgrData->width, bgrData->height,
                                                bgrData->bytesPerLine);
}

void IQEditingFrame::showBusy(bool busy)
{
    if (busy)
        busyIndicator->startAnimation();
    else
        busyIndicator->stopAnimation();
}

double IQEditingFrame::fitScaleOf(IQImageDisplayController *controller) const
{
    const QWidget *view = controller->view();
    return fitScale(controller->image()->size(), QRect(0, 0, view->width(), view->height()));
}

void IQEditingFrame::applyZoomMode(IQImageDisplayController *controller)
{
    double applied = scale;
    switch (mode) {
    case ZoomFit:
        // The before view takes the after view's fit (always applied first): a hidden view has
        // no size of its own to fit, and the two must show one scale.
        applied = controller == afterController ? qMin(1.0, fitScaleOf(controller)) : scale;
        controller->setScale(applied);
        break;
    case ZoomActual:
        controller->zoomBy(1.0 / scale);
        applied = 1.0;
        break;
    case ZoomFree:
    case ZoomMax:
        break;
    }
    if (controller == afterController)
        scale = applied;
}

void IQEditingFrame::setZoomRange(double minimum)
{
    ui->zoomSlider->setMinimum(minimum);
    ui->zoomSlider->setMaximum(MAX_SCALE);
}

void IQEditingFrame::zoomTo(double target)
{
    afterController->zoomBy(target / scale);
    beforeController->zoomBy(target / scale);
    scale = target;
    ui->zoomSlider->setValue(scale, true);
    emit zoomChanged();
}

void IQEditingFrame::zoomIn()
{
    zooming = true;
    double target = ZOOM_IN_STEP * scale;
    mode = ZoomFree;
    if (target > MAX_SCALE) {
        mode = ZoomMax;
        target = MAX_SCALE;
    }
    zoomTo(target);
    zooming = false;
}

void IQEditingFrame::zoomOut()
{
    zooming = true;
    double target = ZOOM_OUT_STEP * scale;
    mode = ZoomFree;
    if (fitted > target) {
        mode = ZoomFit;
        target = fitted;
    }
    zoomTo(target);
    zooming = false;
}

void IQEditingFrame::zoomFit()
{
    zooming = true;
    mode = ZoomFit;
    applyZoomMode(afterController);
    applyZoomMode(beforeController);
    fitted = scale;
    setZoomRange(scale);
    ui->zoomSlider->setValue(scale, true);
    emit zoomChanged();
    zooming = false;
}

void IQEditingFrame::zoomActual()
{
    zooming = true;
    mode = ZoomActual;
    // The slider's own signal does the scaling.
    ui->zoomSlider->setValue(1.0);
    emit zoomChanged();
    zooming = false;
}

void IQEditingFrame::zoomSliderValueChanged(double value)
{
    if (afterController->image()->isNull())
        return;
    const bool wasZooming = zooming;
    zooming = true;
    if (value <= fitted)
        mode = ZoomFit;
    else if (value >= MAX_SCALE)
        mode = ZoomMax;
    else
        mode = ZoomFree;
    if (std::abs(value - 1.0) < 1e-6)
        mode = ZoomActual;
    afterController->zoomBy(value / scale);
    beforeController->zoomBy(value / scale);
    scale = value;
    emit zoomChanged();
    zooming = wasZooming;
}

void IQEditingFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitted = fitScaleOf(afterController);
    setZoomRange(fitted);
    if (mode != ZoomFit)
        return;
    scale = fitted;
    afterController->setScale(scale);
    beforeController->setScale(scale);
    ui->zoomSlider->setValue(scale, true);
}

void IQEditingFrame::beforeAfter()
{
    ui->graphicsView_before->setVisible(ui->graphicsView_before->isHidden());
    // Two resizes make the layout place the views at once and refit them in ZoomFit.
    const QSize size = this->size();
    resize(size.width() - 1, size.height() - 1);
    resize(size);
    if (ui->graphicsView_before->isHidden())
        return;
    if (firstComparison) {
        zoomFit();
        firstComparison = false;
        return;
    }
    applyZoomMode(afterController);
    applyZoomMode(beforeController);
    const QGraphicsView *afterView = ui->graphicsView;
    beforeController->setScrollValue(afterView->horizontalScrollBar()->value(),
                                     afterView->verticalScrollBar()->value());
}

void IQEditingFrame::on_baButn_clicked()
{
    beforeAfter();
}

void IQEditingFrame::syncScroll(IQImageDisplayController *displayController, int x, int y)
{
    if (zooming)
        return;
    if (displayController == afterController)
        beforeController->setScrollValue(x, y);
    else if (displayController == beforeController)
        afterController->setScrollValue(x, y);
}

int IQEditingFrame::save()
{
    return exportPicture(this, *image(), shownPath);
}

QImage *IQEditingFrame::image()
{
    return afterController->image();
}

bool IQEditingFrame::isBeforeShown() const
{
    return !ui->graphicsView_before->isHidden();
}
