/*
 * Builds the right-hand panel and forwards the picture, the edit session and the panel's height to
 * every module in modules. The film panel is the only module created; it starts hidden until
 * selectModule shows it. Each picture change refreshes the thumbnail, the Save button's enabled
 * state and the heights given to the modules.
 */
#include "iqadjustingframe.h"

#include "iqfilmprocessingframe.h"
#include "smoothshrink.h"
#include "ui_iqadjustingframe.h"

#include <QImage>
#include <QPixmap>

IQAdjustingFrame::IQAdjustingFrame(QWidget *parent) : QFrame(parent), ui(new Ui::IQAdjustingFrame)
{
    ui->setupUi(this);
    ui->line->setStyleSheet(QStringLiteral("background-color: black;"));
    ui->imageLine->setStyleSheet(QStringLiteral("background-color: black;"));
    filmFrame = new IQFilmProcessingFrame(this);
    filmFrame->setAdjustingFrame(this);
    filmFrame->hide();
    ui->subFrameLayout->addWidget(filmFrame);
    modules.append(filmFrame);
    ui->saveButton->setText(tr("IDS_SAVE"));
    // currentModule starts at 0, so this first call hides and leaves module 0 before entering and
    // showing it again.
    selectModule(0);
}

IQAdjustingFrame::~IQAdjustingFrame()
{
    delete filmFrame;
    delete ui;
}

void IQAdjustingFrame::setImage(const QImage *image, IQEngineController *controller)
{
    engineController = controller;
    const int w = ui->imageThumbLabel->width();
    const int h = ui->imageThumbLabel->height();
    const bool hasPicture = image && !image->isNull();
    if (!hasPicture) {
        // With no picture, the label gets a transparent image of its own size, which clears any
        // earlier thumbnail.
        QImage placeholder(w, h, QImage::Format_RGBA8888);
        placeholder.fill(Qt::transparent);
        ui->imageThumbLabel->setPixmap(QPixmap::fromImage(placeholder));
    } else {
        ui->imageThumbLabel->setAlignment(Qt::AlignCenter);
        ui->imageThumbLabel->setPixmap(
            QPixmap::fromImage(smoothlyScaled(*image, QSize(w, h), Qt::KeepAspectRatio)));
    }
    for (IQProcessingFrame *module : qAsConst(modules)) {
        // Each module is warned before it receives the new picture and controller.
        module->aboutToChangeImage();
        module->setImage(image, controller);
    }
    // Save can be clicked only while a readable picture is shown.
    ui->saveButton->setEnabled(hasPicture);
    passHeightsToModules();
}

void IQAdjustingFrame::setSession(IQEditSession *session)
{
    for (IQProcessingFrame *module : qAsConst(modules))
        module->setSession(session);
}

void IQAdjustingFrame::selectModule(int index)
{
    // index must be a position within modules. The previous module is hidden and left before the
    // new one is entered and shown.
    IQProcessingFrame *previous = modules.at(currentModule);
    currentModule = index;
    previous->hide();
    previous->leaveModule();
    modules.at(index)->enterModule();
    modules.at(index)->show();
}

void IQAdjustingFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Every resize gives the modules new minimum heights from the new panel height.
    passHeightsToModules();
}

void IQAdjustingFrame::passHeightsToModules()
{
    // The parts above and below the modules with the separator and the spacing between them:
    // a module that takes exactly the rest fits, and the panel does not grow by the spacing on
    // every resize.
    const int thumbnailHeight = ui->imageThumbLabel->height() + ui->imageLine->height()
        + ui->verticalLayout_4->spacing();
    const QMargins saveMargins = ui->saveLayout->contentsMargins();
    const int saveAreaHeight = ui->saveButton->height() + saveMargins.top() + saveMargins.bottom()
        + ui->controlLayout->spacing();
    for (IQProcessingFrame *module : qAsConst(modules))
        module->updateHeight(height(), thumbnailHeight, saveAreaHeight);
}

void IQAdjustingFrame::on_saveButton_clicked()
{
    if (editingFrame)
        emit saveRequested();
}
