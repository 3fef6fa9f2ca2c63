/*
 * Default bodies for the module hooks: setImage and setSession store the picture marker,
 * controller and session for subclasses to read; the remaining hooks do nothing.
 */
#include "iqprocessingframe.h"

#include "iqeditsession.h"

IQProcessingFrame::IQProcessingFrame(QWidget *parent) : QFrame(parent) { }

void IQProcessingFrame::setImage(const QImage *picture, IQEngineController *controller)
{
    image = picture;
    engineController = controller;
}

void IQProcessingFrame::updateHeight(int, int, int) { }

void IQProcessingFrame::aboutToChangeImage() { }

void IQProcessingFrame::enterModule() { }

void IQProcessingFrame::leaveModule() { }

void IQProcessingFrame::setSession(IQEditSession *edited)
{
    // Held in a QPointer, so it reads as null once that edit session is destroyed.
    session = edited;
}
