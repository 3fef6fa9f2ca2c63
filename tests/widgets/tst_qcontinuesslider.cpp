/*
 * Drives a QContinuesSlider with real mouse, wheel and programmatic input, and records what
 * valueChanged reports. Each test gets a fresh, shown slider ranging 0 to 100 across 400 × 30
 * pixels, set to 10 silently. A drag or a press on the groove reports nothing until the button is
 * released, and then exactly once, even when the value did not change. setValue with true as its
 * second argument moves the value without a signal and leaves signals unblocked afterwards. The
 * wheel does not move the slider at all.
 */
#include "qcontinuesslider.h"

#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

namespace {

// The style option is rebuilt from the slider's current state, so the style places the handle
// where it is painted; its centre is a point where a press grabs the handle.
QPoint handleCentre(QContinuesSlider &slider)
{
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    return slider.style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
        .center();
}

} // namespace

class tst_QContinuesSlider : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dragReportsOnceAtTheRelease();
    void clickWithoutMovingReportsTheUnchangedValue();
    void pageStepIsReportedAtTheRelease();
    void setValueBlockedMovesSilently();
    void wheelDoesNotMoveIt();

private:
    // Replaced in init, so no test sees another test's slider or signals.
    std::unique_ptr<QContinuesSlider> slider;
};

void tst_QContinuesSlider::init()
{
    slider = std::make_unique<QContinuesSlider>();
    slider->setRange(0, 100);
    slider->resize(400, 30);
    slider->setValue(10, true);
    slider->show();
    // Mouse events need the window to be mapped before any test runs.
    QVERIFY(QTest::qWaitForWindowExposed(slider.get()));
}

void tst_QContinuesSlider::dragReportsOnceAtTheRelease()
{
    QSignalSpy changed(slider.get(), &QSlider::valueChanged);
    const QPoint start = handleCentre(*slider);
    QTest::mousePress(slider.get(), Qt::LeftButton, Qt::NoModifier, start);
    // The moves are sent as raw events carrying the held left button, 20 pixels apart out to 160,
    // so the slider treats them as a drag.
    for (int dx = 20; dx <= 160; dx += 20) {
        QMouseEvent move(QEvent::MouseMove, start + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(slider.get(), &move);
    }
    QCOMPARE(changed.size(), 0);
    QTest::mouseRelease(slider.get(), Qt::LeftButton, Qt::NoModifier, start + QPoint(160, 0));
    QCOMPARE(changed.size(), 1);
    // The single report carries the value at release, which lies past 10.
    QVERIFY(changed.at(0).at(0).toInt() > 10);
    QCOMPARE(changed.at(0).at(0).toInt(), slider->value());
}

void tst_QContinuesSlider::clickWithoutMovingReportsTheUnchangedValue()
{
    QSignalSpy changed(slider.get(), &QSlider::valueChanged);
    QTest::mouseClick(slider.get(), Qt::LeftButton, Qt::NoModifier, handleCentre(*slider));
    QCOMPARE(changed.size(), 1);
    // A click on the handle still reports once, with the unchanged 10.
    QCOMPARE(changed.at(0).at(0).toInt(), 10);
}

void tst_QContinuesSlider::pageStepIsReportedAtTheRelease()
{
    QSignalSpy changed(slider.get(), &QSlider::valueChanged);
    // Five pixels from the right end of the groove, far past the handle at 10, so the press pages
    // towards it.
    const QPoint groove(slider->width() - 5, slider->height() / 2);
    QTest::mousePress(slider.get(), Qt::LeftButton, Qt::NoModifier, groove);
    QCOMPARE(changed.size(), 0);
    QTest::mouseRelease(slider.get(), Qt::LeftButton, Qt::NoModifier, groove);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), slider->value());
    QVERIFY(slider->value() > 10);
}

void tst_QContinuesSlider::setValueBlockedMovesSilently()
{
    QSignalSpy changed(slider.get(), &QSlider::valueChanged);
    slider->setValue(42, true);
    QCOMPARE(slider->value(), 42);
    QCOMPARE(changed.size(), 0);
    // Even the silent set must not leave the slider's signals blocked.
    QVERIFY(!slider->signalsBlocked());
    slider->setValue(42);
    QCOMPARE(changed.size(), 1); // unchanged, and still reported once
}

void tst_QContinuesSlider::wheelDoesNotMoveIt()
{
    // One notch (an angle delta of 120) up, over the slider.
    QWheelEvent wheel(QPointF(50, 10), QPointF(slider->mapToGlobal(QPoint(50, 10))), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(slider.get(), &wheel);
    QCOMPARE(slider->value(), 10);
}

QTEST_MAIN(tst_QContinuesSlider)
#include "tst_qcontinuesslider.moc"
