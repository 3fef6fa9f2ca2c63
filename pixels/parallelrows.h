#ifndef PARALLELROWS_H
#define PARALLELROWS_H

#include <functional>

// Runs work(begin, end) over rows 0..rows-1 split into bands, one band per core, this thread
// taking one of them; returns when every band is done. A band of a few rows is not worth a
// thread (`minRowsPerBand` says how few are), and when no thread can be had this thread does
// all the work. The bands must touch disjoint memory.
void forEachRowBand(int rows, const std::function<void(int begin, int end)> &work,
                    int minRowsPerBand = 64);

#endif // PARALLELROWS_H
