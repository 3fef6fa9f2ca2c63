/*
 * The slider's own integer valueChanged feeds setValue(int), which re-emits it divided by 10000.
 * The double setters multiply by 10000 and truncate; for example 0.12345 is stored as 1234 and
 * reported back as 0.1234.
 */
#include "qdoubleslider.h"

QDoubleSlider::QDoubleSlider(QWidget *parent) : QSlider(parent), scaleFactor(10000.0)
{
    // QOverload picks the int versions, since both valueChanged and setValue are overloaded here.
    connect(this, QOverload<int>::of(&QSlider::valueChanged), this,
            QOverload<int>::of(&QDoubleSlider::setValue));
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
}

void QDoubleSlider::setValue(int value)
{
    emit valueChanged(value / scaleFactor);
}

void QDoubleSlider::setValue(double Value, bool BlockSignals)
{
    blockSignals(BlockSignals);
    QSlider::setValue(int(Value * scaleFactor));
    if (!BlockSignals)
        emit valueChanged(Value);
    blockSignals(false);
}

void QDoubleSlider::setMinimum(double minimum)
{
    QSlider::setMinimum(int(minimum * scaleFactor));
    emitRange();
}

void QDoubleSlider::setMaximum(double maximum)
{
    QSlider::setMaximum(int(maximum * scaleFactor));
    emitRange();
}

void QDoubleSlider::emitRange()
{
    emit rangeChanged(minimum() / scaleFactor, maximum() / scaleFactor);
}
