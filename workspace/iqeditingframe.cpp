#include "iqeditingframe.h"
#include "reasontranslation.h"

#include "exportpicture.h"
#include "filmcatalog.h"
#include "imageconversion.h"
#include "iqadjustingframe.h"
#include "iqbgrdata.h"
#include "iqeditsession.h"
#include "iqenginecontroller.h"
#include "iqiconreadthread.h"
#include "iqimagedisplaycontroller.h"
#include "iqlooksbrowser.h"
#include "iqsavequeue.h"
#include "iqsessionlist.h"
#include "iqwaitingdialog.h"
#include "poolthreads.h"
#include "qprogressindicator.h"
#include "readcancellation.h"
#include "ui_iqeditingframe.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

constexpr double MAX_SCALE = 2.0;
constexpr double ZOOM_IN_STEP = 1.2;
constexpr double ZOOM_OUT_STEP = 0.8;
constexpr int STRIP_ROW_SIDE = 80;
constexpr int READER_ROLE = Qt::UserRole + 1;
constexpr int PATH_ROLE = Qt::UserRole + 2;
// The photo could not be read: its tile shows its name and a mark, whatever its thumbnail.
constexpr int UNREADABLE_ROLE = Qt::UserRole + 3;
constexpr int MARK_SIDE = 56;
constexpr double SPLIT_KEY_STEP = 0.05;
// The name drawn in a tile, which the strip shows at 72 of its 120 pixels.
constexpr int NAME_PIXELS = 20;

// A thumbnail that could not be read is fully transparent.
bool isBlankTile(const QImage &tile)
{
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (qAlpha(tile.pixel(x, y)) != 0)
                return false;
    return true;
}

// The tile of a photo that cannot be read: the style's warning sign above the photo's name, on
// transparency, so that the strip's small text under the tile is not needed for either.
QIcon unreadableTile(const QStyle *style, const QFont &font, const QString &name)
{
    const int side = IQIconReadThread::TILE_SIDE;
    QPixmap tile(side, side);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    const QIcon mark = style->standardIcon(QStyle::SP_MessageBoxWarning);
    mark.paint(&painter, QRect((side - MARK_SIDE) / 2, 12, MARK_SIDE, MARK_SIDE));
    QFont nameFont = font;
    nameFont.setPixelSize(NAME_PIXELS);
    painter.setFont(nameFont);
    painter.setPen(Qt::white);
    const QRect nameArea(4, 12 + MARK_SIDE + 8, side - 8, side - MARK_SIDE - 24);
    painter.drawText(nameArea, Qt::AlignHCenter | Qt::AlignTop,
                     QFontMetrics(nameFont).elidedText(name, Qt::ElideMiddle, nameArea.width()));
    return QIcon(tile);
}

} // namespace

IQEditingFrame::IQEditingFrame(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::IQEditingFrame)
    , sessions(std::make_unique<IQSessionList>())
    , thumbnailCancellation(std::make_shared<ReadCancellation>())
{
    ui->setupUi(this);
    afterController = new IQImageDisplayController(ui->graphicsView);
    beforeController = new IQImageDisplayController(ui->graphicsView_before);
    beforeController->shareScaledPixmapsWith(afterController);
    connect(afterController, &IQImageDisplayController::controllerScrollValueChanged, this,
            &IQEditingFrame::syncScroll);
    connect(beforeController, &IQImageDisplayController::controllerScrollValueChanged, this,
            &IQEditingFrame::syncScroll);
    iconPool.setMaxThreadCount(10);
    startPoolThreadsForGood(&iconPool);

    for (QGraphicsView *view : { ui->graphicsView_before, ui->graphicsView }) {
        view->setStyleSheet(QStringLiteral("QScrollArea {background-color:transparent;}"));
        view->viewport()->setStyleSheet(QStringLiteral("background-color:transparent;"));
        // The views take no drops of their own: a photo dropped on them goes to the window,
        // which imports drops from anywhere on it.
        view->setAcceptDrops(false);
        view->viewport()->setAcceptDrops(false);
    }
    ui->graphicsView_before->hide();
    ui->graphicsLayout->setStretchFactor(ui->graphicsView_before, 1);
    ui->graphicsLayout->setStretchFactor(ui->graphicsView, 1);

    // Why a photo cannot be read, over its empty view.
    readFailureLabel = new QLabel(ui->graphicsView);
    readFailureLabel->setObjectName(QStringLiteral("readFailureLabel"));
    readFailureLabel->setAlignment(Qt::AlignCenter);
    readFailureLabel->setWordWrap(true);
    readFailureLabel->setMargin(24);
    readFailureLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    readFailureLabel->hide();
    ui->graphicsView->installEventFilter(this);

    damageBar = new QLabel(this);
    damageBar->setObjectName(QStringLiteral("damageBar"));
    damageBar->setWordWrap(true);
    damageBar->setMargin(6);
    damageBar->setTextInteractionFlags(Qt::TextSelectableByMouse);
    damageBar->setStyleSheet(
        QStringLiteral("QLabel#damageBar { background-color: #6b4a12; color: #ffe9b8; }"));
    damageBar->hide();
    ui->verticalLayout->insertWidget(0, damageBar);

    adjustingFrame = new IQAdjustingFrame(this);
    adjustingFrame->setEditingFrame(this);
    connect(adjustingFrame, &IQAdjustingFrame::saveRequested, this, &IQEditingFrame::save);
    ui->processLayout->addRow(adjustingFrame);

    ui->fileListWidget->setMovement(QListView::Static);
    ui->fileListWidget->setViewMode(QListView::IconMode);
    ui->fileListWidget->setWrapping(false);
    // Several photos may be selected, for a batch; the current one is the one on show.
    ui->fileListWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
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

    // The file being written, beside the busy indicator, while a save runs.
    saves = new IQSaveQueue(this, this);
    const int statusAt = ui->horizontalLayout_2->indexOf(ui->warningLabel);
    ui->horizontalLayout_2->insertWidget(statusAt, saves->statusBar());
    ui->horizontalLayout_2->insertWidget(statusAt, saves->statusLabel());
    connect(saves, &IQSaveQueue::saveFinished, this, [this](const QString &, bool written) {
        if (written)
            emit lookChanged();
    });

    connect(ui->zoomSlider, QOverload<double>::of(&QDoubleSlider::valueChanged), this,
            &IQEditingFrame::zoomSliderValueChanged);
    addComparisonControls();
    // The films to choose from by looking, between the views and the strip of photos.
    browser = new IQLooksBrowser(this);
    ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(ui->verticalLayout_7), browser);
    connect(sessions.get(), &IQSessionList::shownChanged, this, &IQEditingFrame::showSession);
    connect(sessions.get(), &IQSessionList::firstPictureArrived, this,
            &IQEditingFrame::showFirstPicture);
    // A read that ended without bringing its picture (abandoned, or left for another photo)
    // leaves the photo on show as it was.
    connect(sessions.get(), &IQSessionList::readEnded, this, &IQEditingFrame::dropFirstPicture);
    connect(sessions.get(), &IQSessionList::resultReady, this,
            [this](IQEditSession *, const IQBGRData *result) { bgrAlgorithmFinished(result, 0); });
    connect(sessions->engineController(), &IQEngineController::busyChanged, this,
            &IQEditingFrame::showBusy);
    // The photo's own result comes before the previews of other films.
    connect(sessions->engineController(), &IQEngineController::busyChanged, browser,
            &IQLooksBrowser::setHeldBack);
}

IQEditingFrame::~IQEditingFrame()
{
    // Readers not yet started are dropped; those decoding stop at once. Then every reader goes
    // with its strip item.
    stopReading();
    iconPool.waitForDone();
    for (int row = 0; row < ui->fileListWidget->count(); ++row)
        delete ui->fileListWidget->item(row)->data(READER_ROLE).value<IQIconReadThread *>();
    // Before the views it reports to.
    sessions.reset();
    delete beforeController;
    delete afterController;
    delete ui;
}

void IQEditingFrame::addFiles(const QStringList &paths)
{
    const bool wasEmpty = sessions->count() == 0;
    const QVector<IQEditSession *> added = sessions->add(paths);
    for (IQEditSession *session : added) {
        const int row = sessions->indexOf(session);
        const QString name = session->fileName();
        auto *item = new QListWidgetItem(name);
        item->setSizeHint(QSize(STRIP_ROW_SIDE, STRIP_ROW_SIDE));
        item->setToolTip(name);
        ui->fileListWidget->addItem(item);
        auto *reader = new IQIconReadThread(session->path(), row);
        reader->setAutoDelete(false);
        reader->setCancellation(thumbnailCancellation);
        connect(reader, &IQIconReadThread::readFinished, this, &IQEditingFrame::iconReadFinished);
        connect(reader, &IQIconReadThread::readFailed, this, &IQEditingFrame::iconReadFailed);
        iconPool.start(reader);
        item->setData(READER_ROLE, QVariant::fromValue(reader));
        item->setData(PATH_ROLE, session->path());
    }
    if (wasEmpty && sessions->count() > 0)
        ui->fileListWidget->setCurrentRow(0);
}

void IQEditingFrame::iconReadFinished(const QImage &tile, int index)
{
    QListWidgetItem *item = ui->fileListWidget->item(index);
    // Without a thumbnail the tile keeps the photo's name.
    if (!item || item->data(UNREADABLE_ROLE).toBool() || isBlankTile(tile))
        return;
    item->setText(QString());
    item->setIcon(QIcon(QPixmap::fromImage(tile)));
}

void IQEditingFrame::on_fileListWidget_currentRowChanged(int currentRow)
{
    if (!followingShown && currentRow >= 0)
        showRow(currentRow);
}

void IQEditingFrame::showRow(int row)
{
    const QWidget *view = afterController->view();
    sessions->setFirstPictureBox(view->size());
    if (!sessions->show(row))
        waitForRead();
}

void IQEditingFrame::waitForRead()
{
    IQEditSession *awaited = sessions->awaited();
    if (!awaited)
        return;
    IQWaitingDialog dialog(this);
    connect(sessions.get(), &IQSessionList::readEnded, &dialog, &QDialog::close);
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog.exec();
    // Closed before the read ended (Escape): the wait is abandoned, and the strip shows the
    // photo on show again.
    if (sessions->awaited() == awaited) {
        sessions->abandonRead();
        selectOnlyShownRow();
        // The key or click that chose the row may still be inside the strip, which selects that
        // row again once it is done: the selection follows the photo on show after that too.
        QMetaObject::invokeMethod(this, &IQEditingFrame::selectOnlyShownRow, Qt::QueuedConnection);
    }
}

void IQEditingFrame::selectShownRow()
{
    // The photo on show is the strip's current row already: the selection is the strip's own.
    // A click with Ctrl or Shift (photos for a batch) makes the row current before it changes
    // the selection, and this runs in between.
    if (sessions->shownIndex() < 0 || ui->fileListWidget->currentRow() != sessions->shownIndex())
        selectOnlyShownRow();
}

void IQEditingFrame::selectOnlyShownRow()
{
    QListWidget *strip = ui->fileListWidget;
    const int row = sessions->shownIndex();
    followingShown = true;
    strip->selectionModel()->setCurrentIndex(strip->model()->index(row, 0),
                                             QItemSelectionModel::ClearAndSelect);
    if (row < 0)
        strip->clearSelection();
    followingShown = false;
}

void IQEditingFrame::showSession(IQEditSession *session)
{
    const QImage picture = session->picture();
    afterController->setImage(picture);
    beforeController->setImage(picture);
    adjustingFrame->setImage(&picture, sessions->engineController());
    adjustingFrame->setSession(session);
    browser->setSession(session);
    disconnect(shownLookConnection);
    shownLookConnection = connect(session, &IQEditSession::lookChanged, this,
                                  &IQEditingFrame::lookChanged);
    showDamage(session);
    if (session->readState() == IQEditSession::ReadFailed) {
        ui->sizeLabel->clear();
        showReadFailure(session);
    } else {
        ui->sizeLabel->setText(QString::asprintf("%d x %d ", picture.width(), picture.height())
                               + tr("IDS_PIX"));
        readFailureLabel->hide();
        unmarkReadable(sessions->indexOf(session));
    }
    mode = ZoomFit;
    scale = fitted = fitScaleOf(afterController->image()->size());
    setZoomRange(fitted);
    applyZoomMode(afterController);
    applyZoomMode(beforeController);
    ui->zoomSlider->setValue(fitted, true);
    resultShown = false;
    selectShownRow();
    updateComparisonLabels();
    emit imageChanged(image());
    emit lookChanged();
}

void IQEditingFrame::showDamage(const IQEditSession *session)
{
    const QString damage = session ? session->readDamage() : QString();
    damageBar->setText(damage.isEmpty()
                           ? QString()
                           : tr("IDS_PHOTO_DAMAGED")
                                 .arg(session->fileName(), ReasonTranslation::translated(damage)));
    damageBar->setVisible(!damage.isEmpty());
}

// Part of a damaged photo is the decoder's fill, not the photo: written as it stands only when
// the user says so.
bool IQEditingFrame::saveOfDamagedPhotoConfirmed(const IQEditSession &session)
{
    if (session.readDamage().isEmpty())
        return true;
    QMessageBox question(QMessageBox::Warning, tr("IDS_SAVE_DAMAGED_TITLE"),
                         tr("IDS_SAVE_DAMAGED_QUESTION").arg(session.fileName()),
                         QMessageBox::Save | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("saveDamagedQuestion"));
    question.setInformativeText(session.readDamage());
    question.setDefaultButton(QMessageBox::Cancel);
    return question.exec() == QMessageBox::Save;
}

void IQEditingFrame::showReadFailure(IQEditSession *session)
{
    readFailureLabel->setText(
        tr("IDS_CANNOT_READ")
            .arg(session->fileName(), ReasonTranslation::translated(session->readFailure())));
    readFailureLabel->setGeometry(ui->graphicsView->rect());
    readFailureLabel->show();
    readFailureLabel->raise();
    markUnreadable(sessions->indexOf(session));
}

void IQEditingFrame::markUnreadable(int row)
{
    markUnreadable(row, readFailureLabel->text());
}

void IQEditingFrame::markUnreadable(int row, const QString &why)
{
    QListWidgetItem *item = ui->fileListWidget->item(row);
    if (!item)
        return;
    IQEditSession *session = sessions->at(row);
    item->setData(UNREADABLE_ROLE, true);
    item->setText(QString());
    item->setIcon(unreadableTile(style(), font(), session->fileName()));
    item->setToolTip(why);
}

// A thumbnail that cannot be read marks its tile at once, with the reason, before the photo is
// ever shown.
void IQEditingFrame::iconReadFailed(const QString &reason, int index)
{
    // A read of the photo itself has said why already.
    QListWidgetItem *item = ui->fileListWidget->item(index);
    if (!item || item->data(UNREADABLE_ROLE).toBool())
        return;
    if (IQEditSession *session = sessions->at(index))
        markUnreadable(
            index,
            tr("IDS_CANNOT_READ").arg(session->fileName(), ReasonTranslation::translated(reason)));
}

void IQEditingFrame::unmarkReadable(int row)
{
    // A file that could not be read before (a copy still being written, say) can be now.
    QListWidgetItem *item = ui->fileListWidget->item(row);
    if (!item || !item->data(UNREADABLE_ROLE).toBool())
        return;
    item->setData(UNREADABLE_ROLE, false);
    item->setIcon(QIcon());
    item->setText(sessions->at(row)->fileName());
    item->setToolTip(item->text());
}

bool IQEditingFrame::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && isVisible()
        && QApplication::activeWindow() == window()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Backslash && !key->isAutoRepeat()
            && !QApplication::activeModalWidget()) {
            holdOriginal(type == QEvent::KeyPress);
            return true;
        }
    }
    if (type == QEvent::Resize
        && (watched == ui->graphicsView || watched == ui->graphicsView_before)) {
        readFailureLabel->setGeometry(ui->graphicsView->rect());
        updateComparisonLabels();
    }
    // The window going to the background would never see the key come up.
    if (type == QEvent::WindowDeactivate && watched == window())
        holdOriginal(false);
    return QFrame::eventFilter(watched, event);
}

IQEngineController *IQEditingFrame::engineControllerIfAny() const
{
    return sessions->engineController();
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

double IQEditingFrame::fitScaleOf(const QSize &pictureSize) const
{
    const QWidget *view = afterController->view();
    return fitScale(pictureSize, QRect(0, 0, view->width(), view->height()));
}

// Where and as large as the full picture will first be shown, fitted, until it comes.
void IQEditingFrame::showFirstPicture(IQEditSession *session, const FirstPicture &first)
{
    if (session != sessions->awaited())
        return;
    const double fittedScale = qMin(1.0, fitScaleOf(first.fullSize));
    afterController->showFirstPicture(first.picture, first.fullSize, fittedScale);
    beforeController->showFirstPicture(first.picture, first.fullSize, fittedScale);
}

void IQEditingFrame::dropFirstPicture()
{
    if (!afterController->isShowingFirstPicture())
        return;
    // Each view goes back by itself, then the before view follows the after view's place.
    const bool wasZooming = zooming;
    zooming = true;
    afterController->dropFirstPicture();
    beforeController->dropFirstPicture();
    const QGraphicsView *view = afterController->view();
    beforeController->setScrollValue(view->horizontalScrollBar()->value(),
                                     view->verticalScrollBar()->value());
    zooming = wasZooming;
}

void IQEditingFrame::applyZoomMode(IQImageDisplayController *controller)
{
    double applied = scale;
    switch (mode) {
    case ZoomFit:
        // The before view takes the after view's fit (always applied first): a hidden view has
        // no size of its own to fit, and the two must show one scale.
        applied = controller == afterController ? qMin(1.0, fitScaleOf(controller->image()->size()))
                                                : scale;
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
    keepBeforeInStep();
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
    keepBeforeInStep();
    scale = value;
    emit zoomChanged();
    zooming = wasZooming;
}

void IQEditingFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitted = fitScaleOf(afterController->image()->size());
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
    showBeforeView(ui->graphicsView_before->isHidden());
    updateComparisonLabels();
    emit beforeShownChanged(isBeforeShown());
}

void IQEditingFrame::showBeforeView(bool shown)
{
    ui->graphicsView_before->setVisible(shown);
    // Two resizes make the layout place the views at once and refit them in ZoomFit.
    const QSize size = this->size();
    resize(size.width() - 1, size.height() - 1);
    resize(size);
    if (!shown)
        return;
    if (firstComparison) {
        zoomFit();
        firstComparison = false;
        return;
    }
    applyZoomMode(afterController);
    applyZoomMode(beforeController);
    keepBeforeInStep();
}

void IQEditingFrame::setLooksBrowserShown(bool shown)
{
    browser->setVisible(shown);
}

bool IQEditingFrame::isLooksBrowserShown() const
{
    return !browser->isHidden();
}

void IQEditingFrame::addComparisonControls()
{
    afterController->compareWith(beforeController);
    auto *split = new QPushButton(tr("IDS_SPLIT"), this);
    split->setObjectName(QStringLiteral("splitButn"));
    split->setCheckable(true);
    split->setFont(ui->baButn->font());
    split->setSizePolicy(ui->baButn->sizePolicy());
    ui->horizontalLayout_2->insertWidget(ui->horizontalLayout_2->indexOf(ui->baButn), split);
    connect(split, &QPushButton::toggled, this, &IQEditingFrame::setSplitView);
    // The divider from the keyboard, a twentieth of the picture a step.
    auto *left = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    auto *right = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    connect(left, &QShortcut::activated, this, [this] { moveSplit(-SPLIT_KEY_STEP); });
    connect(right, &QShortcut::activated, this, [this] { moveSplit(SPLIT_KEY_STEP); });
    const auto makeLabel = [this](QWidget *view, const char *name, const QString &text) {
        auto *label = new QLabel(text, view);
        label->setObjectName(QLatin1String(name));
        label->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 150); color: white; "
                                            "padding: 2px 6px; border-radius: 3px;"));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        return label;
    };
    beforeViewLabel = makeLabel(ui->graphicsView_before, "beforeViewLabel", tr("IDS_LABEL_BEFORE"));
    afterLeftLabel = makeLabel(ui->graphicsView, "afterLeftLabel", QString());
    afterRightLabel = makeLabel(ui->graphicsView, "afterRightLabel", tr("IDS_LABEL_AFTER"));
    ui->graphicsView_before->installEventFilter(this);
    // The original is held from anywhere in the window, whichever widget has the focus.
    qApp->installEventFilter(this);
}

bool IQEditingFrame::isSplitView() const
{
    return afterController->isSplit();
}

void IQEditingFrame::setSplitView(bool on)
{
    if (on == isSplitView())
        return;
    afterController->setSplit(on);
    if (auto *split = findChild<QPushButton *>(QStringLiteral("splitButn"))) {
        const QSignalBlocker quiet(split);
        split->setChecked(on);
    }
    updateComparisonLabels();
    emit splitViewChanged(on);
}

void IQEditingFrame::moveSplit(double step)
{
    if (isSplitView())
        afterController->setSplitPosition(afterController->splitPosition() + step);
}

void IQEditingFrame::holdOriginal(bool held)
{
    if (held == holdingOriginal || (held && image()->isNull()))
        return;
    holdingOriginal = held;
    afterController->setShowingOriginal(held);
    updateComparisonLabels();
}

void IQEditingFrame::updateComparisonLabels()
{
    // The labels say which is which only while two are shown at once, or the original stands
    // in for the look.
    const bool picture = !image()->isNull();
    beforeViewLabel->setVisible(picture && isBeforeShown());
    QString left;
    if (holdingOriginal)
        left = tr("IDS_LABEL_BEFORE");
    else if (isSplitView())
        left = tr("IDS_LABEL_BEFORE");
    else if (isBeforeShown())
        left = tr("IDS_LABEL_AFTER");
    afterLeftLabel->setText(left);
    afterLeftLabel->adjustSize();
    afterLeftLabel->setVisible(picture && !left.isEmpty());
    afterRightLabel->adjustSize();
    afterRightLabel->setVisible(picture && isSplitView() && !holdingOriginal);
    constexpr int margin = 8;
    beforeViewLabel->adjustSize();
    beforeViewLabel->move(margin, margin);
    afterLeftLabel->move(margin, margin);
    afterRightLabel->move(ui->graphicsView->width() - afterRightLabel->width() - margin, margin);
}

void IQEditingFrame::keepBeforeInStep()
{
    // Each view rounds its own way, and clamps to its own range; the before view takes the after
    // view's values, so that the two show the same pixels.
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
    const QPointer<IQEditSession> session = sessions->shown();
    if (!session || image()->isNull() || !waitForRuns())
        return 0;
    // What is on show, taken before the dialog opens: nothing that arrives while it is open
    // changes what is written.
    const QImage picture = *image();
    const PhotoMetadata metadata = session->metadata();
    const IQFilmEngineParam look = sessions->shownResultLook();
    if (!saveOfDamagedPhotoConfirmed(*session) || !session)
        return 0;
    QString path;
    if (!chooseExportPath(this, suggestedSaveName(*session, look), &path) || !session)
        return 0;
    saves->save(session, look, picture, metadata, path);
    return 1;
}

bool IQEditingFrame::waitForSaves()
{
    return saves->waitForAll();
}

bool IQEditingFrame::isSaving() const
{
    return saves->isBusy();
}

QString IQEditingFrame::suggestedSaveName(const IQEditSession &session,
                                          const IQFilmEngineParam &look)
{
    // The photo's name with the film's, so that the looks of one photo do not overwrite each
    // other's files by default.
    const QString photo = QFileInfo(session.path()).completeBaseName();
    const char *film = filmProfileName(look.profile);
    return film ? QStringLiteral("%1 - %2").arg(photo, QString::fromUtf8(film)) : photo;
}

bool IQEditingFrame::waitForRuns()
{
    if (!sessions->isRunning())
        return true;
    IQWaitingDialog dialog(this);
    connect(sessions.get(), &IQSessionList::runsSettled, &dialog, &QDialog::close);
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog.exec();
    // Escape gives the save up.
    return !sessions->isRunning();
}

int IQEditingFrame::saveSession(IQEditSession *session)
{
    const int row = sessions->indexOf(session);
    if (row < 0)
        return 0;
    if (sessions->shown() != session)
        showRow(row);
    return sessions->shown() == session ? save() : 0;
}

void IQEditingFrame::undo()
{
    if (IQEditSession *session = sessions->shown())
        session->undo();
}

void IQEditingFrame::redo()
{
    if (IQEditSession *session = sessions->shown())
        session->redo();
}

bool IQEditingFrame::canUndo() const
{
    const IQEditSession *session = sessions->shown();
    return session && session->canUndo();
}

bool IQEditingFrame::canRedo() const
{
    const IQEditSession *session = sessions->shown();
    return session && session->canRedo();
}

QStringList IQEditingFrame::photoPaths() const
{
    QStringList paths;
    for (int row = 0; row < sessions->count(); ++row)
        paths.append(sessions->at(row)->path());
    return paths;
}

QVector<int> IQEditingFrame::selectedRows() const
{
    QVector<int> rows;
    for (const QModelIndex &index : ui->fileListWidget->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

IQFilmEngineParam IQEditingFrame::lookOnShow() const
{
    const IQEditSession *session = sessions->shown();
    return session ? session->look() : IQEditSession::originalLook();
}

QVector<IQEditSession *> IQEditingFrame::unsavedSessions() const
{
    return sessions->unsavedSessions();
}

void IQEditingFrame::stopReading()
{
    sessions->cancelReads();
    thumbnailCancellation->cancel();
    iconPool.clear();
}

QImage *IQEditingFrame::image()
{
    return afterController->image();
}

bool IQEditingFrame::isBeforeShown() const
{
    return !ui->graphicsView_before->isHidden();
}
