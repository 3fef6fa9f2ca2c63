#ifndef IQFILMBANDRUN_H
#define IQFILMBANDRUN_H

#include "filmrun.h"

#include <QMutexLocker>

class IQFilmEngine;

// One film run over a picture that is changed in place a band of rows at a time, while the
// later rows are still arriving (a decoder filling a small buffer band after band): prepared
// once, after which any band may be run, in any order, by any of `workers` threads, each under
// a worker number of its own. The bytes are those of IQFilmEngine::process on the whole
// picture, whatever the bands, their order, where they lie and the threads. The engine must
// have the picture's geometry from setSourceInPlace and its look; it is held from the run's
// making to its end (its setters wait), both on the thread that made it.
class IQFilmBandRun
{
public:
    // `buffer` is where the bands will lie (any of their rows; nothing is read from it here).
    IQFilmBandRun(IQFilmEngine &engine, unsigned char *buffer, int width, int height, int stride,
                  int workers);
    ~IQFilmBandRun();
    IQFilmBandRun(const IQFilmBandRun &) = delete;
    IQFilmBandRun &operator=(const IQFilmBandRun &) = delete;

    // 0 when bands may be run; else the engine's code (-1 the geometry is not the source's, -2
    // memory is short), and nothing may be run.
    int result() const { return prepared; }
    // The picture's rows top..top+count-1 (counted from its top), which lie at `rows`, a stride
    // apart, on worker number `worker` (0..workers-1). Two threads never use one worker number,
    // nor run one row, at once.
    void runRows(int top, int count, unsigned char *rows, int worker) const;

private:
    QMutexLocker holding;
    FilmRunPlan plan {};
    int prepared;
};

#endif // IQFILMBANDRUN_H
