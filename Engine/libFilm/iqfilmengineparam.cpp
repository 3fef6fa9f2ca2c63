/*
 * Compares and classifies film look records. makeDefaultParam yields the values of the member
 * initialisers.
 */
#include "iqfilmengineparam.h"

#include "filmcatalog.h"

bool IQFilmEngineParam::isDefault() const
{
    return profile == 0 && contrast == 0 && saturation == 0 && special == 0
        && filmAppliedGrain(*this) == 0 && intensity == FILM_DEFAULT_GRAIN_INTENSITY;
}

bool IQFilmEngineParam::operator==(const IQFilmEngineParam &other) const
{
    // Covers all thirteen fields, with the doubles compared exactly, so a size computed
    // differently but printing the same makes two records differ.
    return profile == other.profile && grain == other.grain && intensity == other.intensity
        && size == other.size && filmFormat == other.filmFormat
        && sizeFactorLow == other.sizeFactorLow && pictureLongEdge == other.pictureLongEdge
        && sizeFactorHigh == other.sizeFactorHigh && sizeFactorMid == other.sizeFactorMid
        && contrast == other.contrast && saturation == other.saturation && special == other.special
        && strength == other.strength;
}

IQFilmEngineParam makeDefaultParam()
{
    return IQFilmEngineParam();
}
