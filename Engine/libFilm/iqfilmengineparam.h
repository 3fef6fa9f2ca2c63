#ifndef IQFILMENGINEPARAM_H
#define IQFILMENGINEPARAM_H

#include "filmconstants.h"

// Film families, in the order the panel lists them.
enum FilmType {
    Original = 0,
    ColorPositive = 1,
    ColorNegative = 2,
    BlackAndWhite = 3,
    CrossProcessed = 4,
};

// A grain choice of a look: none, the chosen film's own grain (none for a film without one), or
// one of the grains 1..23.
constexpr int FILM_GRAIN_NONE = 0;
constexpr int FILM_GRAIN_OF_FILM = -1;

// A grain size of a look that stands for the picture's own size factor (the engine's
// sizeFactorLow), which a picture starts with.
constexpr double FILM_GRAIN_SIZE_OF_PICTURE = 0.0;

// The film format a look's grain is sized for: none (the grain size as set, or the picture's own
// size factor), or a format whose long edge the picture's long edge is taken to span, so that
// the grain keeps its size on the film at any resolution.
enum FilmFormat {
    FILM_FORMAT_NONE = 0,
    FILM_FORMAT_35MM = 1, // 24 x 36 mm
    FILM_FORMAT_6X6 = 2, // 56 x 56 mm
    FILM_FORMAT_4X5 = 3, // 4 x 5 in, 102 x 127 mm
};
constexpr int FILM_FORMAT_COUNT = 3;

// The record of a film look in the terms of the film data: the film by its profile number, the
// grain choice, the levels, the grain's intensity and size. What the panel edits, what the
// command line fills from its options, what an edit session keeps per photo, and what the engine
// records for itself (there with the grain it applies and the size it uses). Plain value;
// applyParam brings an engine to it.
struct IQFilmEngineParam
{
    int profile = 0; // the film, 1..28; 0 none (the Original family)
    int grain = FILM_GRAIN_OF_FILM; // FILM_GRAIN_NONE, FILM_GRAIN_OF_FILM or a grain 1..23
    int intensity = FILM_DEFAULT_GRAIN_INTENSITY;
    double size = FILM_GRAIN_SIZE_OF_PICTURE; // 1.0..8.0, or FILM_GRAIN_SIZE_OF_PICTURE
    // With a format the grain size follows it, and `size` waits until the format is dropped.
    int filmFormat = FILM_FORMAT_NONE;
    // The picture-size factors of the engine's source; 1.0 in a look.
    double sizeFactorLow = 1.0;
    double sizeFactorHigh = 1.0;
    double sizeFactorMid = 1.0;
    // The longer side of the engine's source, in pixels; 0 in a look.
    int pictureLongEdge = 0;
    int contrast = 0;
    int saturation = 0;
    int special = 0;
    // How much of the look lies over the original, 0..100 percent.
    int strength = 100;

    // No film, no level and no grain applied, at the default intensity: the grain size, the
    // film format and the strength do not count (they change nothing without a film, a level
    // or a grain), so a record that differs only in them is still the default look.
    bool isDefault() const;

    bool operator==(const IQFilmEngineParam &other) const;
    bool operator!=(const IQFilmEngineParam &other) const { return !(*this == other); }
};

IQFilmEngineParam makeDefaultParam();

#endif // IQFILMENGINEPARAM_H
