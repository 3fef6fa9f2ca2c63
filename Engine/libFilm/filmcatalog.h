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

#endif // FILMCATALOG_H
