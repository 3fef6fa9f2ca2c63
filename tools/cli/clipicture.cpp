#include "clipicture.h"

#include "filmcatalog.h"
#include "imageconversion.h"
#include "iqbgrdata.h"
#include "iqfilmengine.h"

#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <memory>

namespace {

// Qt 5 has no allocation limit of its own: a tiny file can announce a picture of tens of
// gigabytes. The largest camera sensors (about 151 MP) stay well inside this budget.
constexpr qint64 PIXEL_BUDGET = 200'000'000;

bool withinBudget(const QSize &size)
{
    return qint64(size.width()) * size.height() <= PIXEL_BUDGET;
}

QString budgetError(const QSize &size)
{
    return QStringLiteral("%1 x %2 pixels is more than the %3 megapixels a picture may have")
        .arg(size.width())
        .arg(size.height())
        .arg(PIXEL_BUDGET / 1'000'000);
}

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

QString readPicture(const QString &path, QImage *image)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return QStringLiteral("cannot read: %1").arg(reader.errorString());
    const QSize announced = reader.size();
    if (announced.isValid() && !withinBudget(announced))
        return budgetError(announced);
    QImage read;
    if (!reader.read(&read))
        return QStringLiteral("cannot read: %1").arg(reader.errorString());
    if (!withinBudget(read.size()))
        return budgetError(read.size());
    // The film tables are made for sRGB: a picture in another colour space (Adobe RGB, Display
    // P3) is converted first, or the looks would act on the wrong colours.
    const QColorSpace space = read.colorSpace();
    if (space.isValid() && space != QColorSpace(QColorSpace::SRgb))
        read.convertToColorSpace(QColorSpace::SRgb);
    *image = read.convertToFormat(QImage::Format_ARGB32);
    if (image->isNull())
        return QStringLiteral("not enough memory for the picture");
    return QString();
}

QString applyFilm(const CliSettings &settings, QImage *image)
{
    std::unique_ptr<IQBGRData> bgr(bgrFromImage(*image));
    if (!bgr->data)
        return QStringLiteral("not enough memory for the picture");

    IQFilmEngine engine;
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
