#include "iqfilmengineparam.h"

bool IQFilmEngineParam::isDefault() const
{
    return type == Original && contrast == 0 && saturation == 0 && special == 0 && grain == 0
        && intensity == FILM_DEFAULT_GRAIN_INTENSITY;
}

IQFilmEngineParam makeDefaultParam()
{
    return IQFilmEngineParam();
}
