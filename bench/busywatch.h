#ifndef BUSYWATCH_H
#define BUSYWATCH_H

#include <atomic>
#include <thread>

class QObject;

// The longest time the interface thread keeps an event waiting: a helper thread posts a stamped
// event every millisecond and the interface thread notes how late each one arrives. Made on the
// interface thread, whose event loop must run for the figures to come in.
class BusyWatch
{
public:
    BusyWatch();
    ~BusyWatch();
    void reset() { longest = 0; }
    double longestMilliseconds() const { return longest; }

private:
    void tick();

    QObject *receiver; // lives on the interface thread
    std::atomic<bool> running { true };
    double longest = 0; // written on the interface thread only
    std::thread ticker;
};

#endif // BUSYWATCH_H
