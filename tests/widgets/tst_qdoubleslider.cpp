/*
 * QDoubleSlider keeps doubles as integer ten-thousandths on its integer range. Setting a bound
 * stores the truncated integer and emits rangeChanged with the double bounds. A change of value
 * emits valueChanged(double) twice, first the truncated value and then the exact one; setting the
 * same value emits once; and a blocked set emits nothing. After a blocked set, signals are
 * unblocked even if they were blocked before it.
 */
#include "qdoubleslider.h"

#include <QSignalSpy>
#include <QtTest>

class tst_QDoubleSlider : public QObject
{
    Q_OBJECT

private slots:
    void rangeIsCarriedInTenThousandths();
    void setValue_data();
    void setValue();
    void blockingLeavesSignalsUnblocked();
};

void tst_QDoubleSlider::rangeIsCarriedInTenThousandths()
{
    QDoubleSlider slider;
    QSignalSpy ranges(&slider, &QDoubleSlider::rangeChanged);
    slider.setMinimum(0.25);
    slider.setMaximum(2.0);
    // 0.25 × 10000 = 2500, and 2.0 gives 20000.
    QCOMPARE(slider.minimum(), 2500);
    QCOMPARE(slider.maximum(), 20000);
    // One signal per setter, and each carries the bounds as doubles.
    QCOMPARE(ranges.size(), 2);
    QCOMPARE(ranges.last().at(0).toDouble(), 0.25);
    QCOMPARE(ranges.last().at(1).toDouble(), 2.0);
}

void tst_QDoubleSlider::setValue_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("block");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QList<double>>("emitted");
    QTest::newRow("a change reports the truncated and the exact value")
        << 0.5 << 1.0 << false << 10000 << QList<double> { 1.0, 1.0 };
    QTest::newRow("no change reports once")
        << 1.0 << 1.0 << false << 10000 << QList<double> { 1.0 };
    QTest::newRow("a third, blocked") << 0.5 << 1.0 / 3 << true << 3333 << QList<double> {};
    // 0.99999 × 10000 = 9999.9, which is stored as 9999, so 0.9999 is emitted before the exact
    // 0.99999.
    QTest::newRow("0.99999 is truncated, not rounded")
        << 0.5 << 0.99999 << false << 9999 << QList<double> { 0.9999, 0.99999 };
}

void tst_QDoubleSlider::setValue()
{
    QFETCH(double, start);
    QFETCH(double, value);
    QFETCH(bool, block);
    QFETCH(int, stored);
    QFETCH(QList<double>, emitted);
    QDoubleSlider slider;
    slider.setMinimum(0.0);
    slider.setMaximum(2.0);
    // The start value is set silently, and before the spy exists, so only the set under test is
    // recorded.
    slider.setValue(start, true);
    // QOverload picks the double form of valueChanged.
    QSignalSpy spy(&slider, QOverload<double>::of(&QDoubleSlider::valueChanged));
    slider.setValue(value, block);
    QCOMPARE(slider.value(), stored);
    QList<double> seen;
    for (const QList<QVariant> &arguments : qAsConst(spy))
        seen.append(arguments.at(0).toDouble());
    QCOMPARE(seen, emitted);
}

void tst_QDoubleSlider::blockingLeavesSignalsUnblocked()
{
    QDoubleSlider slider;
    slider.setMaximum(2.0);
    slider.blockSignals(true);
    slider.setValue(1.5, true);
    QVERIFY(!slider.signalsBlocked());
}

QTEST_MAIN(tst_QDoubleSlider)
#include "tst_qdoubleslider.moc"
