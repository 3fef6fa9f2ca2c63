/*
 * Measures how late queued calls reach the interface thread: the ticker thread stamps and posts
 * one every millisecond to `receiver`, whose lambda keeps the largest delay.
 */
#include "busywatch.h"

#include <QElapsedTimer>
#include <QObject>

#include <algorithm>
#include <chrono>

BusyWatch::BusyWatch() : receiver(new QObject), ticker([this] { tick(); }) { }

BusyWatch::~BusyWatch()
{
    // The ticker is stopped and joined before `receiver` is deleted, so nothing is posted after
    // the delete.
    running = false;
    ticker.join();
    delete receiver;
}

void BusyWatch::tick()
{
    QElapsedTimer clock;
    clock.start();
    while (running) {
        const qint64 posted = clock.nsecsElapsed();
        QMetaObject::invokeMethod(
            receiver,
            [this, posted, &clock] {
                longest = std::max(longest, (clock.nsecsElapsed() - posted) / 1e6);
            },
            Qt::QueuedConnection);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
