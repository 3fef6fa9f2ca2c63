/*
 * Ties a prepared run plan to the object's lifetime. Members initialise in declaration order, so
 * the engine's mutex is locked before the plan is prepared. The destructor releases the plan only
 * when preparing succeeded, and the mutex is unlocked last.
 */
#include "iqfilmbandrun.h"

#include "iqfilmengine.h"

IQFilmBandRun::IQFilmBandRun(IQFilmEngine &engine, unsigned char *buffer, int width, int height,
                             int stride, int workers)
    : holding(&engine.mutex)
    , prepared(film_run_prepare(&engine.context, buffer, width, height, stride, workers, &plan))
{
}

IQFilmBandRun::~IQFilmBandRun()
{
    if (prepared == 0)
        film_run_release(&plan);
}

void IQFilmBandRun::runRows(int top, int count, unsigned char *rows, int worker) const
{
    film_run_picture_rows(&plan, worker, top, count, rows);
}
