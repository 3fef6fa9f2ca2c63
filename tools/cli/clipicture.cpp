#include "clipicture.h"

#include "filmcatalog.h"
#include "imageconversion.h"
#include "iqbgrdata.h"
#include "iqfilmengine.h"

#include <QImage>

#include <memory>

namespace {

int grainNumber(const CliSettings &settings)
{
    switch (settings.grainChoice) {
    case CliSettings::NoGrain:
        return 0;
    case CliSettings::NumberedGrain:
        return settings.grainNumber;
    case CliSettings::FilmGrain:
        break;
    }
    return filmOwnGrain(filmFamilyOfProfile(settings.profile),
                        filmIndexOfProfile(settings.profile));
}

// The calls the film panel makes for the same choices, in its order.
void configureEngine(IQFilmEngine *engine, const CliSettings &settings)
{
    engine->setFilmType(filmFamilyOfProfile(settings.profile));
    engine->setProfile(settings.profile);
    engine->setContrast(settings.contrast);
    engine->setSaturation(settings.saturation);
    engine->setSpecial(settings.special);
    engine->setGrainIntensity(settings.intensity);
    if (settings.grainSize > 0)
        engine->setGrainSize(settings.grainSize);
    engine->setGrain(grainNumber(settings));
}

QString engineError(int code)
{
    return code == -2 ? QStringLiteral("not enough memory to apply the film look")
                      : QStringLiteral("the film engine refused the picture (code %1)").arg(code);
}

} // namespace

QString applyFilm(const CliSettings &settings, QImage *image, int engineThreads)
{
    std::unique_ptr<IQBGRData> bgr(bgrFromImage(*image));
    if (!bgr->data)
        return QStringLiteral("not enough memory for the picture");

    IQFilmEngine engine;
    engine.setThreadCount(engineThreads);
    int result = engine.setSource(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine);
    if (result != 0)
        return engineError(result);
    configureEngine(&engine, settings);
    result = engine.process(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine);
    if (result != 0)
        return engineError(result);
    copyBGRIntoImage(*bgr, image);
    return QString();
}
