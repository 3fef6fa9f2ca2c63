#ifndef IQADJUSTINGFRAME_H
#define IQADJUSTINGFRAME_H

#include <QFrame>
#include <QList>

namespace Ui {
class IQAdjustingFrame;
}

class IQEditSession;
class IQEditingFrame;
class IQEngineController;
class IQFilmProcessingFrame;
class IQProcessingFrame;

// The right-hand panel of the editing frame: a thumbnail of the current picture, the processing
// module (the film panel, the only one) and Save As.
class IQAdjustingFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQAdjustingFrame(QWidget *parent = nullptr);
    ~IQAdjustingFrame() override;

    // The owner that Save As exports through: it is asked with saveRequested.
    void setEditingFrame(IQEditingFrame *frame) { editingFrame = frame; }
    void setImage(const QImage *image, IQEngineController *controller);
    // After setImage: the edit session of the photo on show, for the modules to edit.
    void setSession(IQEditSession *session);
    void selectModule(int index);

    IQFilmProcessingFrame *filmModule() const { return filmFrame; }

signals:
    // Save As was clicked and an owner is set.
    void saveRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_saveButton_clicked();

private:
    void passHeightsToModules();

    Ui::IQAdjustingFrame *ui;
    IQFilmProcessingFrame *filmFrame;
    IQEditingFrame *editingFrame = nullptr;
    QList<IQProcessingFrame *> modules;
    int currentModule = 0;
    IQEngineController *engineController = nullptr; // not owned
};

#endif // IQADJUSTINGFRAME_H
