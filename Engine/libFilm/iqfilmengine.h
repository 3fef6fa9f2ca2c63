#ifndef IQFILMENGINE_H
#define IQFILMENGINE_H

#include "filmstate.h"
#include "iqfilmengineparam.h"

#include <QMutex>

// The one object through which a film look is applied to a picture. Pixels are 3 bytes per
// pixel, blue, green, red, rows of `stride` bytes. Results: 0 success, -1 the film state
// cannot be created (or the geometry is unusable), -2 a buffer cannot be allocated.
//
// Setters usually run on the interface thread and process() on a worker: every operation
// holds the engine's mutex for its whole body, so a setter waits for a running process().
class IQFilmEngine
{
public:
    IQFilmEngine();
    virtual ~IQFilmEngine();

    IQFilmEngine(const IQFilmEngine &) = delete;
    IQFilmEngine &operator=(const IQFilmEngine &) = delete;

    int setSource(const unsigned char *pixels, int width, int height, int stride,
                  int keepOrder = 0);
    // Instead of a source: the geometry of a picture that process() then changes in place,
    // reading it from its destination, as setSource(pixels) and process(pixels) would; no copy
    // is kept, so each process() applies the look to what the destination holds. For callers
    // that apply one look to a picture once (the command-line tool).
    int setSourceInPlace(int width, int height, int stride);
    int setFilmType(int type);
    int setProfile(int number);
    int setGrain(int number);
    int setContrast(int level);
    int setSaturation(int level);
    int setSpecial(int level);
    int setGrainIntensity(int value);
    int setGrainSize(double value);
    // 0..100 percent of the look over the original; 100 (the default) is the look itself.
    int setStrength(int percent);

    // Writes height x stride bytes of the finished look to `destination`, which must have the
    // source's geometry; on failure the destination keeps its content. The rows are shared
    // among threads; the bytes are the same whatever their number.
    int process(unsigned char *destination, int width, int height, int stride);

    // Threads a run may use; 0 (the default) means as many as the machine has cores.
    void setThreadCount(int count);
    void release();

    // The engine's own record of what it applies: the profile, the levels, the grain number
    // (never FILM_GRAIN_OF_FILM), the intensity and the grain size in use, and the picture-size
    // factors of its source.
    IQFilmEngineParam param() const;

private:
    // A band run holds the engine's mutex and runs on its context.
    friend class IQFilmBandRun;

    // The record after a new source: the defaults with the picture-size factors of a source
    // that was taken (result 0).
    void recordGeometry(int result, int width, int height);
    int selectFromStore(int (*select)(FilmState *, int), int number,
                        int IQFilmEngineParam::*recorded);
    int runThreadCount(int height) const;

    mutable QMutex mutex;
    FilmContext context;
    IQFilmEngineParam ownParam;
    int threadCount;
};

#endif // IQFILMENGINE_H
