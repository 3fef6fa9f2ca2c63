#include "iqwaitingdialog.h"

#include "ui_iqwaitingdialog.h"

IQWaitingDialog::IQWaitingDialog(QWidget *parent) : QDialog(parent), ui(new Ui::IQWaitingDialog)
{
    ui->setupUi(this);
    ui->progressIndictor->startAnimation();
    // A frameless sub-window until its caller runs it as a frameless dialog.
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    setModal(true);
}

IQWaitingDialog::~IQWaitingDialog()
{
    ui->progressIndictor->stopAnimation();
    delete ui;
}
