#include "qprogressindicator.h"
#include "iqwaitingdialog.h"

#include <QtTest>

namespace {

// The opaque pixels the indicator paints on a transparent image.
int paintedPixels(QProgressIndicator &indicator)
{
    QImage image(indicator.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    indicator.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0;
    return painted;
}

} // namespace

class tst_QProgressIndicator : public QObject
{
    Q_OBJECT

private slots:
    void stoppedPaintsOnlyWhenAskedTo();
    void oneTimerWhateverTheStarts();
    void delayWhileStoppedDoesNotStart();
    void capsuleWidth_data();
    void capsuleWidth();
    void waitingDialogShowsAWhiteSpinner();
};

void tst_QProgressIndicator::stoppedPaintsOnlyWhenAskedTo()
{
    QProgressIndicator indicator;
    indicator.resize(40, 40);
    indicator.setColor(Qt::black);
    QCOMPARE(paintedPixels(indicator), 0);
    indicator.setDisplayedWhenStopped(true);
    QVERIFY(paintedPixels(indicator) > 0);
}

void tst_QProgressIndicator::oneTimerWhateverTheStarts()
{
    // Had the second start made a timer of its own, stopping would leave it turning.
    QProgressIndicator indicator;
    indicator.setAnimationDelay(5);
    indicator.startAnimation();
    indicator.startAnimation();
    QVERIFY(indicator.isAnimated());
    QTRY_VERIFY(indicator.angle() != 0);
    indicator.stopAnimation();
    const int stoppedAt = indicator.angle();
    QTest::qWait(60);
    QCOMPARE(indicator.angle(), stoppedAt);
    QVERIFY(!indicator.isAnimated());
}

void tst_QProgressIndicator::delayWhileStoppedDoesNotStart()
{
    QProgressIndicator indicator;
    indicator.setAnimationDelay(10);
    QVERIFY(!indicator.isAnimated());
    QCOMPARE(indicator.animationDelay(), 10);
}

void tst_QProgressIndicator::capsuleWidth_data()
{
    // The thinner factor applies above 32 pixels: a 33-pixel indicator has thinner capsules.
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("width");
    QTest::newRow("20") << 20 << 2;
    QTest::newRow("32") << 32 << 3;
    QTest::newRow("33") << 33 << 2;
    QTest::newRow("120") << 120 << 8;
}

void tst_QProgressIndicator::capsuleWidth()
{
    // At angle 0 the opaque capsule points up from the centre: its width is the run of opaque
    // pixels across the column of the centre, half way up the capsule.
    QFETCH(int, side);
    QFETCH(int, width);
    QProgressIndicator indicator;
    indicator.resize(side, side);
    indicator.setColor(Qt::black);
    indicator.setDisplayedWhenStopped(true);
    QImage image(indicator.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    indicator.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const int outer = (side - 1) / 2;
    const int inner = int((side - 1) * 0.5 * 0.38);
    const int y = (side - 1) / 2 - (outer + inner) / 2;
    const int centre = (side - 1) / 2;
    auto solid = [&](int x) { return x >= 0 && x < side && qAlpha(image.pixel(x, y)) >= 128; };
    int opaque = solid(centre) ? 1 : 0;
    for (int x = centre - 1; solid(x); --x)
        ++opaque;
    for (int x = centre + 1; solid(x); ++x)
        ++opaque;
    QVERIFY2(qAbs(opaque - width) <= 1, qPrintable(QString::number(opaque)));
}

void tst_QProgressIndicator::waitingDialogShowsAWhiteSpinner()
{
    IQWaitingDialog dialog;
    auto *indicator = dialog.findChild<QProgressIndicator *>(QStringLiteral("progressIndictor"));
    QVERIFY(indicator);
    QVERIFY(indicator->isAnimated());
    QCOMPARE(indicator->color(), QColor(Qt::white));
    QCOMPARE(indicator->minimumSize(), QSize(120, 120));
    // As the editing frame runs it: a frameless dialog window.
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    QVERIFY(qAbs(dialog.windowOpacity() - 0.7) < 0.01); // kept in 256 steps
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.isModal());
    dialog.adjustSize();
    QVERIFY(dialog.width() >= 144 && dialog.height() >= 144);
}

QTEST_MAIN(tst_QProgressIndicator)
#include "tst_qprogressindicator.moc"
