#ifndef IQWIZARDFRAME_H
#define IQWIZARDFRAME_H

#include <QFrame>

namespace Ui {
class IQWizardFrame;
}

// The first screen: a centred Import button and, below it, "Or" and "Drag your photos here".
// It takes no drops itself: they reach the main window.
class IQWizardFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQWizardFrame(QWidget *parent = nullptr);
    ~IQWizardFrame() override;

signals:
    void select_file();

private slots:
    void on_importButn_clicked();

private:
    Ui::IQWizardFrame *ui;
};

#endif // IQWIZARDFRAME_H
