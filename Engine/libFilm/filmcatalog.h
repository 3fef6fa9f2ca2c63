#ifndef FILMCATALOG_H
#define FILMCATALOG_H

#include "iqfilmengineparam.h"

// The numbering shared by the film data, the engine and the film panel: which film belongs to
// which family, its profile and grain numbers, and the English names of every level.

struct FilmFamilyInfo
{
    const char *name;
    int filmCount;
    int firstProfile; // profile number of film index 0; 0 for Original
    int firstGrain; // grain number of film index 0; 0 for Original
    int grainCount; // films from index grainCount on have no grain of their own
    int defaultFilm; // film index chosen when the family is picked
};

constexpr int FILM_FAMILY_COUNT = 5;

// The ranges of grain intensity and size that the film panel offers.
constexpr int FILM_MAX_GRAIN_INTENSITY = 200;
constexpr double FILM_MIN_GRAIN_SIZE = 1.0;
constexpr double FILM_MAX_GRAIN_SIZE = 8.0;

const FilmFamilyInfo &filmFamily(int type); // type 0..4

// Profile and own grain of film `index` of a family (both 0 for Original or out of range).
int filmProfileNumber(int type, int index);
int filmOwnGrain(int type, int index);

// Family of a profile number 1..28, or Original when out of range.
FilmType filmFamilyOfProfile(int profile);
// Index of a profile in its family's film list.
int filmIndexOfProfile(int profile);

// English names; null when the number is out of range. Grains share their film's name.
const char *filmProfileName(int profile); // 1..28
const char *filmGrainName(int grain); // 1..23
const char *filmContrastName(int level); // 1..4
const char *filmSaturationName(int level); // 1..4
const char *filmSpecialName(int level); // 1..7

// Profile number whose film owns grain 1..23, or 0.
int filmProfileOfGrain(int grain);

// The grain of a film's own, 0 for profile 0 and for films without one (the Generic slides).
int filmOwnGrainOfProfile(int profile);

// The grain the engine applies for a record: none, the film's own, or the grain chosen.
int filmAppliedGrain(const IQFilmEngineParam &param);

// The grain size the engine uses for a record on a picture whose longer side is `longEdge`
// pixels and whose own size factor is `pictureFactor`: the format's, the record's, or the
// picture's own.
double filmAppliedGrainSize(const IQFilmEngineParam &param, double pictureFactor, int longEdge);

// The grain size of a film format for a picture whose longer side is `longEdge` pixels: the
// picture's pixels per millimetre of the format's long edge, scaled so that a 35 mm frame of
// 4000 pixels gets the size such a picture starts with (5.0), within the engine's sizes 1.0 to
// 10.0. 0 for FILM_FORMAT_NONE.
double filmFormatGrainSize(int format, int longEdge);
// The format's name on the command line and in preset files ("35mm", "6x6", "4x5"); null for
// none or out of range.
const char *filmFormatName(int format);
// The format's long edge in millimetres; 0 for none or out of range.
double filmFormatLongEdgeMillimetres(int format);

// The grain size a picture of this size starts with: the picture-size factor of the engine's
// low scale.
double filmPictureGrainSize(int width, int height);

// Whether the engine leaves a picture as it is under this record: no film, no contrast,
// saturation or toning level and no grain applied, or a strength of 0. A one-shot caller may
// then skip the run.
bool filmLookIsEmpty(const IQFilmEngineParam &param);

#endif // FILMCATALOG_H
