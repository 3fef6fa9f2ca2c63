/*
 * Holds the fixed family table and name lists and converts between a family with a film index, a
 * profile number and a grain number. Out-of-range input gives Original, 0 or null rather than
 * failing.
 */
#include "filmcatalog.h"

#include "filmconstants.h"
#include "filmcontext.h"

#include <algorithm>
#include <cmath>

namespace {

// Columns follow FilmFamilyInfo. The colour positive family, for example, has films 0..11 with
// profiles 1..12, and only films 0..6 own grains (1..7), so profiles 8..12 have none. Profiles and
// grains continue in order through the later families.
const FilmFamilyInfo families[FILM_FAMILY_COUNT] = {
    { "Original", 1, 0, 0, 0, 0 },
    { "Color Positive Film", 12, 1, 1, 7, 4 },
    { "Color Negative Film", 5, 13, 8, 5, 2 },
    { "Black and White Film", 9, 18, 13, 9, 1 },
    { "Cross Processed Film", 2, 27, 22, 2, 0 },
};

const char *const profileNames[FILM_PROFILE_COUNT] = {
    "Kodak Ektachrome 100VS",
    "Kodak Ektachrome 25",
    "Kodak Ektachrome 64",
    "Kodak Ektachrome 200",
    "Fuji Astia 100F",
    "Fuji Provia 100F",
    "Fuji Velvia 50",
    "Generic Fuji Astia 100VS",
    "Generic Kodak Ektachrome 100VS",
    "Generic Kodak Ektachrome 64",
    "Generic Fuji Provia 100F",
    "Generic Fuji Velvia 100",
    "Kodak Portra 160NC",
    "Kodak Portra 160VC",
    "Fuji Superia Reala 100",
    "Fuji Superia X-tra 800",
    "Fuji Superia HG 1600",
    "Kodak BW 400CN",
    "Kodak Tri-X 400",
    "Kodak T-Max 3200",
    "Fuji Neopan Acros 100",
    "Ilford Pan F Plus 50",
    "Ilford XP2",
    "Ilford Delta 400",
    "Ilford HP5 Plus 400",
    "Ilford HPS 800",
    "Kodak Elite 100",
    "Fuji Superia 200",
};

const char *const contrastNames[FILM_CONTRAST_COUNT] = {
    "High Contrast",
    "Medium High Contrast",
    "Medium Low Contrast",
    "Low Contrast",
};

const char *const saturationNames[FILM_SATURATION_COUNT] = {
    "High Saturation",
    "Medium High Saturation",
    "Medium Low Saturation",
    "Low Saturation",
};

const char *const specialNames[FILM_SPECIAL_COUNT] = {
    "Black and White", // 1
    "Toning - Ferric Sulfate", // 2
    "Toning - Gold", // 3
    "Toning - Selenium", // 4
    "Toning - Sepia Terra", // 5
    "Toning - Sepia Gold", // 6
    "Toning - Sepia", // 7
};

// Original never counts as a family here, so it has no films by index and both lookups below give
// 0 for it.
bool isFilmOfFamily(int type, int index)
{
    return type > Original && type < FILM_FAMILY_COUNT && index >= 0
        && index < families[type].filmCount;
}

} // namespace

const FilmFamilyInfo &filmFamily(int type)
{
    // Any type outside 0..4 falls back to the Original entry, so the result is always a valid
    // reference.
    return families[type >= 0 && type < FILM_FAMILY_COUNT ? type : Original];
}

int filmProfileNumber(int type, int index)
{
    return isFilmOfFamily(type, index) ? families[type].firstProfile + index : 0;
}

// Film 8 of the colour positive family gives 0, because only its first 7 films own a grain.
int filmOwnGrain(int type, int index)
{
    if (!isFilmOfFamily(type, index) || index >= families[type].grainCount)
        return 0;
    return families[type].firstGrain + index;
}

FilmType filmFamilyOfProfile(int profile)
{
    // The families' profile ranges are disjoint, so one match decides. Profile 20 falls in 18..26
    // and gives the black and white family, and filmIndexOfProfile then gives 20 - 18 = 2.
    for (int type = FILM_FAMILY_COUNT - 1; type > Original; --type) {
        if (profile >= families[type].firstProfile
            && profile < families[type].firstProfile + families[type].filmCount)
            return FilmType(type);
    }
    return Original;
}

int filmIndexOfProfile(int profile)
{
    const FilmType type = filmFamilyOfProfile(profile);
    return type == Original ? 0 : profile - families[type].firstProfile;
}

const char *filmProfileName(int profile)
{
    return profile >= 1 && profile <= FILM_PROFILE_COUNT ? profileNames[profile - 1] : nullptr;
}

int filmProfileOfGrain(int grain)
{
    for (int type = Original + 1; type < FILM_FAMILY_COUNT; ++type) {
        const FilmFamilyInfo &family = families[type];
        // Grain 13 is the first black and white grain and maps to that family's first profile, 18;
        // grain 22 maps to 27.
        if (grain >= family.firstGrain && grain < family.firstGrain + family.grainCount)
            return family.firstProfile + grain - family.firstGrain;
    }
    return 0;
}

int filmOwnGrainOfProfile(int profile)
{
    return filmOwnGrain(filmFamilyOfProfile(profile), filmIndexOfProfile(profile));
}

int filmAppliedGrain(const IQFilmEngineParam &param)
{
    // FILM_GRAIN_OF_FILM is resolved through the profile, so with profile 0 or a film without its
    // own grain no grain is applied.
    if (param.grain == FILM_GRAIN_OF_FILM)
        return filmOwnGrainOfProfile(param.profile);
    return param.grain >= 1 && param.grain <= FILM_GRAIN_COUNT ? param.grain : 0;
}

double filmAppliedGrainSize(const IQFilmEngineParam &param, double pictureFactor, int longEdge)
{
    // A chosen film format overrides the record's size, and the size then depends on the picture's
    // long edge.
    if (param.filmFormat != FILM_FORMAT_NONE)
        return filmFormatGrainSize(param.filmFormat, longEdge);
    return param.size == FILM_GRAIN_SIZE_OF_PICTURE ? pictureFactor : param.size;
}

const char *filmFormatName(int format)
{
    switch (format) {
    case FILM_FORMAT_35MM:
        return "35mm";
    case FILM_FORMAT_6X6:
        return "6x6";
    case FILM_FORMAT_4X5:
        return "4x5";
    }
    return nullptr;
}

double filmFormatLongEdgeMillimetres(int format)
{
    switch (format) {
    case FILM_FORMAT_35MM:
        return 36.0;
    case FILM_FORMAT_6X6:
        return 56.0;
    case FILM_FORMAT_4X5:
        return 127.0;
    }
    return 0.0;
}

double filmFormatGrainSize(int format, int longEdge)
{
    const double millimetres = filmFormatLongEdgeMillimetres(format);
    if (millimetres <= 0 || longEdge <= 0)
        return 0.0;
    // 5.0 for 4000 pixels over 36 mm: 0.045 of a pixel per millimetre, rounded to the grain
    // slider's tenths so that the size shown is the size used.
    constexpr double SIZE_PER_PIXEL_PER_MM = 5.0 * 36.0 / 4000.0;
    // 4000 pixels on 36 mm give 4000 / 36 x 0.045 = 5.0. On 56 mm they give 3.21, which rounds to
    // 3.2.
    const double size = std::round(longEdge / millimetres * SIZE_PER_PIXEL_PER_MM * 10) / 10;
    return std::clamp(size, FILM_MIN_GRAIN_SIZE, FILM_SIZE_FACTOR_MAX);
}

double filmPictureGrainSize(int width, int height)
{
    return film_size_factor(width > height ? width : height, FILM_SIZE_SCALE_LOW);
}

bool filmLookIsEmpty(const IQFilmEngineParam &param)
{
    // At strength 0 the whole look is blended away.
    return param.strength == 0
        || (param.profile == 0 && param.contrast == 0 && param.saturation == 0 && param.special == 0
            && filmAppliedGrain(param) == 0);
}

const char *filmGrainName(int grain)
{
    // A grain's name is the name of the profile that owns it, and grains outside 1..23 give null.
    return filmProfileName(filmProfileOfGrain(grain));
}

const char *filmContrastName(int level)
{
    return level >= 1 && level <= FILM_CONTRAST_COUNT ? contrastNames[level - 1] : nullptr;
}

const char *filmSaturationName(int level)
{
    return level >= 1 && level <= FILM_SATURATION_COUNT ? saturationNames[level - 1] : nullptr;
}

const char *filmSpecialName(int level)
{
    return level >= 1 && level <= FILM_SPECIAL_COUNT ? specialNames[level - 1] : nullptr;
}
