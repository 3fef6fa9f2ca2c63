#ifndef APPLYPARAM_H
#define APPLYPARAM_H

class IQFilmEngine;
struct IQFilmEngineParam;

// Brings an engine to the look of a record with the calls the film panel makes when it restores
// its settings, in its order: film type, profile, contrast, saturation, special, grain
// intensity, grain size, grain. Every call is made; the result is 0, or that of the first
// setter that failed.
int applyParam(IQFilmEngine &engine, const IQFilmEngineParam &param);

#endif // APPLYPARAM_H
