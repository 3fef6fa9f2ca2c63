/*
 * Pushes each setting of a record into the engine through its setters, makes every call even after
 * one fails, and returns the first nonzero result, or 0 when all succeed.
 */
#include "applyparam.h"

#include "filmcatalog.h"
#include "iqfilmengine.h"
#include "iqfilmengineparam.h"

int applyParam(IQFilmEngine &engine, const IQFilmEngineParam &param)
{
    int firstFailure = 0;
    // Only the first failure is kept; later results are dropped, so a setter failing after another
    // reports nothing.
    auto keep = [&firstFailure](int result) {
        if (firstFailure == 0)
            firstFailure = result;
    };
    keep(engine.setFilmType(filmFamilyOfProfile(param.profile)));
    keep(engine.setProfile(param.profile));
    keep(engine.setContrast(param.contrast));
    keep(engine.setSaturation(param.saturation));
    keep(engine.setSpecial(param.special));
    keep(engine.setGrainIntensity(param.intensity));
    // Read after the earlier setters, so the grain size is derived from the engine's size factor
    // and picture edge as they now stand.
    const IQFilmEngineParam source = engine.param();
    keep(engine.setGrainSize(
        filmAppliedGrainSize(param, source.sizeFactorLow, source.pictureLongEdge)));
    keep(engine.setGrain(filmAppliedGrain(param)));
    keep(engine.setStrength(param.strength));
    return firstFailure;
}
