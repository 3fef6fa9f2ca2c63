#include "applyparam.h"

#include "filmcatalog.h"
#include "iqfilmengine.h"
#include "iqfilmengineparam.h"

int applyParam(IQFilmEngine &engine, const IQFilmEngineParam &param)
{
    int firstFailure = 0;
    auto keep = [&firstFailure](int result) {
        if (firstFailure == 0)
            firstFailure = result;
    };
    keep(engine.setFilmType(param.type));
    keep(engine.setProfile(filmProfileOfParam(param)));
    keep(engine.setContrast(param.contrast));
    keep(engine.setSaturation(param.saturation));
    keep(engine.setSpecial(param.special));
    keep(engine.setGrainIntensity(param.intensity));
    keep(engine.setGrainSize(param.size));
    keep(engine.setGrain(filmAppliedGrain(param)));
    return firstFailure;
}
