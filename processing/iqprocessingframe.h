#ifndef IQPROCESSINGFRAME_H
#define IQPROCESSINGFRAME_H

#include <QFrame>

#include <QPointer>

class IQAdjustingFrame;
class IQEditSession;
class IQEngineController;
class QImage;

// Base of the processing modules that the adjusting frame hosts: a panel that receives the
// current picture and the engine controller, and edits the look of the photo's edit session
// from its own controls. The adjusting frame drives a module through the hooks below.
class IQProcessingFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQProcessingFrame(QWidget *parent = nullptr);

    // For every module when a new picture arrives. `image` serves only as a marker that a
    // picture was given: it is never read through after the call. Overrides call this first.
    virtual void setImage(const QImage *image, IQEngineController *controller);
    // On every resize of the adjusting frame and after every new picture.
    virtual void updateHeight(int frameHeight, int thumbnailHeight, int saveAreaHeight);
    // Just before setImage.
    virtual void aboutToChangeImage();
    // For the module being shown, and for the module being hidden.
    virtual void enterModule();
    virtual void leaveModule();
    // For every module, after setImage: the edit session of the photo on show, whose look the
    // module edits; null when no photo is shown. Overrides call this first.
    virtual void setSession(IQEditSession *session);

    void setAdjustingFrame(IQAdjustingFrame *frame) { adjustingFrame = frame; }

protected:
    IQAdjustingFrame *adjustingFrame = nullptr;
    IQEngineController *engineController = nullptr; // not owned
    const QImage *image = nullptr;
    QPointer<IQEditSession> session; // not owned
};

#endif // IQPROCESSINGFRAME_H
