#ifndef APPLYPARAM_H
#define APPLYPARAM_H

class IQFilmEngine;
struct IQFilmEngineParam;

// Brings a sourced engine to the look of a record, every setting in this order: film type (the
// profile's family), profile, contrast, saturation, special, grain intensity, grain size (the
// film format's for a look with one, the picture's own size factor for
// FILM_GRAIN_SIZE_OF_PICTURE), grain, strength. Every call is made; the result is 0, or that of
// the first setter that failed.
int applyParam(IQFilmEngine &engine, const IQFilmEngineParam &param);

#endif // APPLYPARAM_H
