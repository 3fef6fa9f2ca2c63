/*
 * Implements the engine as a mutex-guarded wrapper around a FilmContext. Each setter locks the
 * mutex, forwards to the film core and, on success, updates ownParam, the engine's own record of
 * the look. Selections that read the film store also take its shared lock, so they never copy from
 * it while another engine's constructor reloads it. process prepares a plan with one band per
 * usable thread, spreads its rows over threads and releases it, falling back to the plain
 * film_process when the plan lacked memory.
 */
#include "iqfilmengine.h"

#include "filmcolor.h"
#include "filmcontext.h"
#include "filmgrain.h"
#include "filmrun.h"
#include "filmrunthreads.h"
#include "filmstoreloader.h"
#include "filmstrength.h"

#include <QMutexLocker>
#include <shared_mutex>
#include <QThread>

IQFilmEngine::IQFilmEngine() : context(), threadCount(0)
{
    // A failed load is not reported: every selection then copies nothing and a run passes
    // the picture through unchanged.
    loadFilmStore();
}

IQFilmEngine::~IQFilmEngine()
{
    QMutexLocker locker(&mutex);
    film_release(&context);
}

int IQFilmEngine::setSource(const unsigned char *pixels, int width, int height, int stride,
                            int keepOrder)
{
    QMutexLocker locker(&mutex);
    // The record is reset whatever the result; on failure it keeps the defaults without
    // picture-size factors.
    const int result = film_set_source(&context, pixels, width, height, stride, keepOrder);
    recordGeometry(result, width, height);
    return result;
}

int IQFilmEngine::setSourceInPlace(int width, int height, int stride)
{
    QMutexLocker locker(&mutex);
    const int result = film_set_source_in_place(&context, width, height, stride);
    recordGeometry(result, width, height);
    return result;
}

void IQFilmEngine::recordGeometry(int result, int width, int height)
{
    // What a fresh source applies: nothing, at the size the core starts with.
    IQFilmEngineParam param = makeDefaultParam();
    param.grain = FILM_GRAIN_NONE;
    param.size = FILM_DEFAULT_GRAIN_SIZE;
    if (result == 0) {
        // For example, a 6000 x 4000 source gives a longer side of 6000, from which all three size
        // factors are derived.
        const int longerSide = width > height ? width : height;
        param.sizeFactorLow = film_size_factor(longerSide, FILM_SIZE_SCALE_LOW);
        param.sizeFactorHigh = film_size_factor(longerSide, FILM_SIZE_SCALE_HIGH);
        param.sizeFactorMid = film_size_factor(longerSide, FILM_SIZE_SCALE_MID);
        // A new source starts its grain at the low picture-size factor.
        param.size = param.sizeFactorLow;
        param.pictureLongEdge = longerSide;
    }
    ownParam = param;
}

// Locks are taken in the order engine mutex, then store shared lock. The number is recorded only
// on success, and only when a field is given.
int IQFilmEngine::selectFromStore(int (*select)(FilmState *, int), int number,
                                  int IQFilmEngineParam::*recorded)
{
    QMutexLocker locker(&mutex);
    FilmState *state = film_ensure_state(&context);
    if (!state)
        return -1;
    // A shared lock lets many engines copy tables at once while excluding a store reload.
    const std::shared_lock<std::shared_mutex> storeLocker(filmStoreLock());
    const int result = select(state, number);
    if (result == 0 && recorded)
        ownParam.*recorded = number;
    return result;
}

int IQFilmEngine::setFilmType(int type)
{
    QMutexLocker locker(&mutex);
    // The record names the film by its profile, which implies its family.
    return film_select_film_type(film_ensure_state(&context), type);
}

int IQFilmEngine::setProfile(int number)
{
    return selectFromStore(film_select_profile, number, &IQFilmEngineParam::profile);
}

int IQFilmEngine::setGrain(int number)
{
    return selectFromStore(film_select_grain, number, &IQFilmEngineParam::grain);
}

int IQFilmEngine::setContrast(int level)
{
    return selectFromStore(film_select_contrast, level, &IQFilmEngineParam::contrast);
}

int IQFilmEngine::setSaturation(int level)
{
    return selectFromStore(film_select_saturation, level, &IQFilmEngineParam::saturation);
}

int IQFilmEngine::setSpecial(int level)
{
    return selectFromStore(film_select_special, level, &IQFilmEngineParam::special);
}

int IQFilmEngine::setGrainIntensity(int value)
{
    QMutexLocker locker(&mutex);
    // These setters do not read the store, so they take only the engine mutex.
    const int result = film_set_grain_intensity(film_ensure_state(&context), value);
    if (result == 0)
        ownParam.intensity = value;
    return result;
}

int IQFilmEngine::setGrainSize(double value)
{
    QMutexLocker locker(&mutex);
    const int result = film_set_grain_size(film_ensure_state(&context), value);
    if (result == 0)
        ownParam.size = value;
    return result;
}

int IQFilmEngine::setStrength(int percent)
{
    QMutexLocker locker(&mutex);
    const int result = film_set_strength(film_ensure_state(&context), percent);
    if (result == 0)
        ownParam.strength = percent;
    return result;
}

int IQFilmEngine::process(unsigned char *destination, int width, int height, int stride)
{
    QMutexLocker locker(&mutex);
    FilmRunPlan plan;
    // The thread count also becomes the band count, so each thread gets scratch of its own.
    const int prepared = film_run_prepare(&context, destination, width, height, stride,
                                          runThreadCount(height), &plan);
    // A geometry or state failure is final. Any other failure is retried with the plain run, which
    // needs less memory.
    if (prepared == -1)
        return -1;
    if (prepared != 0) // short of memory for the fast run: the plain run needs less of it
        return film_process(&context, destination, width, height, stride);
    runFilmOnThreads(plan);
    film_run_release(&plan);
    return 0;
}

void IQFilmEngine::setThreadCount(int count)
{
    QMutexLocker locker(&mutex);
    threadCount = count;
}

// Called from process with the mutex held. For example, 8 threads on a 100-row picture give min(8,
// 100 / 16 = 6) = 6, and a 10-row picture gives max(1, 0) = 1.
int IQFilmEngine::runThreadCount(int height) const
{
    const int threads = threadCount > 0 ? threadCount : QThread::idealThreadCount();
    // A few rows are not worth a thread.
    constexpr int MIN_ROWS_PER_THREAD = 16;
    const int most = height / MIN_ROWS_PER_THREAD;
    return qMax(1, qMin(threads, most));
}

void IQFilmEngine::release()
{
    QMutexLocker locker(&mutex);
    film_release(&context);
}

IQFilmEngineParam IQFilmEngine::param() const
{
    QMutexLocker locker(&mutex);
    return ownParam;
}
