/*
 * Tests ReadCancellation and ReadCancellationScope. A table of add, remove and cancel steps
 * checks, after each step, how often a hook has run and whether the object reports itself
 * cancelled. A nested-scope test checks that current() follows the innermost open scope, falls
 * back to the outer one on leaving it, and is empty on another thread.
 */
#include "readcancellation.h"

#include <QtTest>

#include <future>

class tst_ReadCancellation : public QObject
{
    Q_OBJECT

private slots:
    void hooksRunOnceWhileRegistered_data();
    void hooksRunOnceWhileRegistered();
    void scopesNestAndStayOnTheirThread();
};

// Steps, in order: "add" registers the hook, "remove" removes it, "cancel" cancels.
void tst_ReadCancellation::hooksRunOnceWhileRegistered_data()
{
    QTest::addColumn<QStringList>("steps");
    // Running total of hook runs expected after each step, one entry per step.
    QTest::addColumn<QList<int>>("runsAfterEachStep");

    QTest::newRow("registered, then cancelled")
        << QStringList { "add", "cancel", "remove" } << QList<int> { 0, 1, 1 };
    QTest::newRow("cancelled twice")
        << QStringList { "add", "cancel", "cancel" } << QList<int> { 0, 1, 1 };
    // A hook added after the cancel runs once inside addHook, and the second cancel adds no run.
    QTest::newRow("added after the cancel runs at once")
        << QStringList { "cancel", "add", "cancel", "remove" } << QList<int> { 0, 1, 1, 1 };
    // A hook removed before the cancel never runs.
    QTest::newRow("removed before the cancel")
        << QStringList { "add", "remove", "cancel" } << QList<int> { 0, 0, 0 };
}

void tst_ReadCancellation::hooksRunOnceWhileRegistered()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, runsAfterEachStep);

    ReadCancellation cancellation;
    int runs = 0;
    // Stays -1 until the first "add"; no row removes before it adds.
    int hook = -1;
    bool cancelled = false;
    for (int i = 0; i < steps.size(); ++i) {
        const QString &step = steps.at(i);
        if (step == QLatin1String("add")) {
            hook = cancellation.addHook([&runs] { ++runs; });
        } else if (step == QLatin1String("remove")) {
            cancellation.removeHook(hook);
        } else {
            cancellation.cancel();
            cancelled = true;
        }
        QVERIFY2(runs == runsAfterEachStep.at(i),
                 qPrintable(QStringLiteral("%1 runs after step %2").arg(runs).arg(i + 1)));
        // Once a cancel step has run, isCancelled must stay true through every later step.
        QCOMPARE(cancellation.isCancelled(), cancelled);
    }
}

void tst_ReadCancellation::scopesNestAndStayOnTheirThread()
{
    const auto outer = std::make_shared<ReadCancellation>();
    const auto inner = std::make_shared<ReadCancellation>();
    QVERIFY(!ReadCancellationScope::current());
    {
        const ReadCancellationScope outerScope(outer);
        QCOMPARE(ReadCancellationScope::current(), outer);
        {
            const ReadCancellationScope innerScope(inner);
            QCOMPARE(ReadCancellationScope::current(), inner);
            // std::launch::async runs the lambda on a new thread, where no scope is open, so
            // current() there must be empty even with two scopes open here.
            auto onAnotherThread = std::async(std::launch::async,
                                              [] { return ReadCancellationScope::current(); });
            QVERIFY(!onAnotherThread.get());
        }
        QCOMPARE(ReadCancellationScope::current(), outer);
    }
    QVERIFY(!ReadCancellationScope::current());
}

QTEST_GUILESS_MAIN(tst_ReadCancellation)
#include "tst_readcancellation.moc"
