#ifndef QDOUBLESLIDER_H
#define QDOUBLESLIDER_H

#include <QSlider>

// A slider whose value is a double, carried on the integer slider with a resolution of 1/10000.
// Integer values, minimum and maximum are the double ones times 10000, truncated.
class QDoubleSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QDoubleSlider(QWidget *parent = nullptr);

    void setMinimum(double minimum);
    void setMaximum(double maximum);
    double doubleValue() const { return value() / scaleFactor; }
    double doubleMinimum() const { return minimum() / scaleFactor; }
    double doubleMaximum() const { return maximum() / scaleFactor; }

signals:
    void valueChanged(double Value);
    void rangeChanged(double Min, double Max);

public slots:
    // Re-emits an integer value as the double it stands for.
    void setValue(int value);
    // Without blocking, emits valueChanged(double) with the exact argument, after the integer
    // slider's own report of a changed value; with blocking, emits nothing. The signals are
    // unblocked afterwards in any case.
    void setValue(double Value, bool BlockSignals = false);

private:
    void emitRange();

    double scaleFactor;
};

#endif // QDOUBLESLIDER_H
