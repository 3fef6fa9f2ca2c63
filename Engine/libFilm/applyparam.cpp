#include "applyparam.h"

#include "filmcatalog.h"
#include "iqfilmengine.h"
#include "iqfilmengineparam.h"

int applyParam(IQFilmEngine &engine, const IQFilmEngineParam &param)
{
    // The calls of a braced list are made in the order written.
    const int results[] = {
        engine.setFilmType(param.type),
        engine.setProfile(filmProfileOfParam(param)),
        engine.setContrast(param.contrast),
        engine.setSaturation(param.saturation),
        engine.setSpecial(param.special),
        engine.setGrainIntensity(param.intensity),
        engine.setGrainSize(param.size),
        engine.setGrain(filmAppliedGrain(param)),
    };
    for (int result : results) {
        if (result != 0)
            return result;
    }
    return 0;
}
