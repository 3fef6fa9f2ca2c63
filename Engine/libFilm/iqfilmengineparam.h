#ifndef IQFILMENGINEPARAM_H
#define IQFILMENGINEPARAM_H

#include "filmconstants.h"

// Film families; the value is the index in the panel's family list.
enum FilmType {
    Original = 0,
    ColorPositive = 1,
    ColorNegative = 2,
    BlackAndWhite = 3,
    CrossProcessed = 4,
};

// The record of a film look: what the panel edits, what the command line fills from its options,
// and what the engine keeps for itself. Plain value; applyParam brings an engine to it.
struct IQFilmEngineParam
{
    int type = Original;
    int grain = 0; // 0 none, 1..23: the last chosen film's own grain, or the last chosen grain
    int grainMode = 1; // grain list index: 0 none, 1 the film's own, n >= 2 grain n - 1
    int intensity = FILM_DEFAULT_GRAIN_INTENSITY;
    double size = FILM_DEFAULT_GRAIN_SIZE;
    double sizeFactorLow = 1.0;
    double sizeFactorHigh = 1.0;
    double sizeFactorMid = 1.0;
    int contrast = 0;
    int saturation = 0;
    int special = 0;
    int film = 0; // index in the film list of the current family

    // Grain size, grain list mode, film index and the size factors do not count: a record
    // that differs only in grain size is still the default look.
    bool isDefault() const;
};

IQFilmEngineParam makeDefaultParam();

#endif // IQFILMENGINEPARAM_H
