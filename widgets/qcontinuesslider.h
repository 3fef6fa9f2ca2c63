#ifndef QCONTINUESSLIDER_H
#define QCONTINUESSLIDER_H

#include <QSlider>

// A slider that reports only when the user lets go: from a mouse press to its release every
// signal is blocked, and the release emits valueChanged once with the final value. So a drag
// starts one engine run, not one per step. The wheel does not move it.
class QContinuesSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QContinuesSlider(QWidget *parent = nullptr);

signals:
    void valueChanging(int Value);

public slots:
    // Without blocking, emits valueChanged(Value) once more even when the value is unchanged;
    // with blocking, moves the handle silently. The signals are unblocked afterwards.
    void setValue(int Value, bool BlockSignals = false);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

#endif // QCONTINUESSLIDER_H
