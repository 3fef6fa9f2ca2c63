#include "clipicture.h"

#include "filmcatalog.h"
#include "imageconversion.h"
#include "iqbgrdata.h"
#include "iqfilmengine.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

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

QString writePicture(const QImage &image, const QString &path, const QString &format,
                     int quality)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write: %1").arg(file.errorString());
    QImageWriter writer(&file, format.toLatin1());
    if (quality >= 0 && format == "jpg")
        writer.setQuality(quality);
    if (!writer.write(image)) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                    : writer.errorString();
        file.cancelWriting();
        return QStringLiteral("cannot write: %1").arg(reason);
    }
    // commit() ignores a failed flush and would put a truncated file in place.
    if (!file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("cannot write: %1").arg(reason);
    }
    if (!file.commit())
        return QStringLiteral("cannot write: %1").arg(file.errorString());
    return QString();
}
