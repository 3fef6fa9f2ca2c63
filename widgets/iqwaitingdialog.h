#ifndef IQWAITINGDIALOG_H
#define IQWAITINGDIALOG_H

#include <QDialog>

namespace Ui {
class IQWaitingDialog;
}

// The modal busy indicator shown while a photo is read: a small, partly transparent, frameless
// square with a white spinning indicator. It lives on its caller's stack for one busy period.
class IQWaitingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit IQWaitingDialog(QWidget *parent = nullptr);
    ~IQWaitingDialog() override;

private:
    Ui::IQWaitingDialog *ui;
};

#endif // IQWAITINGDIALOG_H
