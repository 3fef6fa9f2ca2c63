#include "parallelrows.h"

#include <QThread>

#include <thread>
#include <vector>

void forEachRowBand(int rows, const std::function<void(int begin, int end)> &work,
                    int minRowsPerBand)
{
    const int most = rows / qMax(1, minRowsPerBand);
    const int bands = qBound(1, qMin(QThread::idealThreadCount(), most), 64);
    auto bandStart = [rows, bands](int band) { return int(qint64(rows) * band / bands); };
    std::vector<std::thread> helpers;
    int done = 1; // bands taken by helpers are 1..done-1; this thread takes band 0
    try {
        for (; done < bands; ++done)
            helpers.emplace_back(work, bandStart(done), bandStart(done + 1));
    } catch (...) {
        // No further thread: this one takes the bands that found none.
    }
    work(bandStart(0), bandStart(1));
    if (done < bands)
        work(bandStart(done), rows);
    for (std::thread &helper : helpers)
        helper.join();
}
