/*
 * Reports the slider only on release: a press blocks the slider's signals, and the release
 * unblocks them and emits valueChanged once with the final value. setValue blocks signals or not
 * for one programmatic move.
 */
#include "qcontinuesslider.h"

#include <QWheelEvent>

QContinuesSlider::QContinuesSlider(QWidget *parent) : QSlider(parent)
{
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
}

void QContinuesSlider::setValue(int Value, bool BlockSignals)
{
    blockSignals(BlockSignals);
    QSlider::setValue(Value);
    if (!BlockSignals)
        emit valueChanged(Value);
    // Always unblocks, even when a press had blocked the signals, so a call during a drag lets the
    // drag's later steps through.
    blockSignals(false);
}

void QContinuesSlider::mousePressEvent(QMouseEvent *event)
{
    blockSignals(true);
    QSlider::mousePressEvent(event);
}

void QContinuesSlider::mouseMoveEvent(QMouseEvent *event)
{
    QSlider::mouseMoveEvent(event);
    emit valueChanging(value());
}

void QContinuesSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    blockSignals(false);
    emit valueChanged(value());
}

void QContinuesSlider::wheelEvent(QWheelEvent *event)
{
    // Ignoring the wheel event passes it on to the parent widget, so a surrounding scroll area
    // still scrolls.
    event->ignore();
}
