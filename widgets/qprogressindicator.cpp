/*
 * Animates a busy spinner. A timer started by startAnimation steps the angle 30 degrees every
 * delay milliseconds and asks for a repaint. paintEvent draws the twelve rounded capsules rotated
 * about the centre. stopAnimation kills the timer and repaints, so the indicator disappears unless
 * displayedWhenStopped is set.
 */
#include "qprogressindicator.h"

#include <QPainter>

namespace {

constexpr int CAPSULES = 12;
// 360 / 12 = 30 degrees between capsules.
constexpr int STEP_DEGREES = 360 / CAPSULES;

} // namespace

QProgressIndicator::QProgressIndicator(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

QSize QProgressIndicator::sizeHint() const
{
    return QSize(20, 20);
}

int QProgressIndicator::heightForWidth(int width) const
{
    return width;
}

void QProgressIndicator::startAnimation()
{
    currentAngle = 0;
    // Only one timer ever runs. A second start only resets the angle.
    if (timerId == -1)
        timerId = startTimer(delay, Qt::CoarseTimer);
}

void QProgressIndicator::stopAnimation()
{
    if (timerId != -1)
        killTimer(timerId);
    timerId = -1;
    // Repaints so that an indicator hidden when stopped clears at once.
    update();
}

void QProgressIndicator::setAnimationDelay(int newDelay)
{
    // A running timer is restarted with the new delay; a stopped indicator only stores it.
    const bool animating = timerId != -1;
    if (animating)
        killTimer(timerId);
    delay = newDelay;
    if (animating)
        timerId = startTimer(delay, Qt::CoarseTimer);
}

void QProgressIndicator::setDisplayedWhenStopped(bool state)
{
    displayedWhenStopped = state;
    update();
}

void QProgressIndicator::setColor(const QColor &color)
{
    capsuleColor = color;
    update();
}

void QProgressIndicator::timerEvent(QTimerEvent *)
{
    // The modulo keeps the angle among 0, 30, ..., 330.
    currentAngle = (currentAngle + STEP_DEGREES) % 360;
    update();
}

void QProgressIndicator::paintEvent(QPaintEvent *)
{
    // When stopped, nothing is painted unless displayedWhenStopped is set.
    if (!displayedWhenStopped && !isAnimated())
        return;
    const int side = qMin(width(), height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Both radii come from the unrounded half of the side.
    const double half = (side - 1) * 0.5;
    // Example: side 20 gives half 9.5, outer radius 9, inner radius int(3.61) = 3, capsule height
    // 6 and width int(2.1) = 2. Side 40 gives outer 19, inner 7, height 12 and width int(2.76) =
    // 2.
    const int outerRadius = int(half);
    const int innerRadius = int(half * 0.38);
    const int capsuleHeight = outerRadius - innerRadius;
    const int capsuleWidth = int(capsuleHeight * (side > 32 ? 0.23 : 0.35));
    const int cornerRadius = capsuleWidth / 2;

    for (int i = 0; i < CAPSULES; ++i) {
        QColor color = capsuleColor;
        // Alpha falls from 1 for the leading capsule to 1/12 for the last.
        color.setAlphaF(1.0 - double(i) / CAPSULES);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.save();
        // Integer division puts the centre on a whole pixel, e.g. 9 for a width of 20.
        painter.translate((width() - 1) / 2, (height() - 1) / 2);
        // Capsule i sits i steps behind the leading angle, so the fading trail follows it round.
        painter.rotate(currentAngle - STEP_DEGREES * i);
        // Before rotation the capsule points up, from the outer radius in to the inner one.
        painter.drawRoundedRect(int(-capsuleWidth * 0.5), -outerRadius, capsuleWidth, capsuleHeight,
                                cornerRadius, cornerRadius);
        painter.restore();
    }
}
