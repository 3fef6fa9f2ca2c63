/*
 * Runs one picture through the film engine. The QImage is copied into a BGR buffer, and the engine
 * takes that buffer as its source. The look's parameters are then applied, and the engine
 * processes the buffer before it is copied back into the image. Each failure comes back as a
 * one-line reason; success is an empty string.
 */
#include "clipicture.h"

#include "applyparam.h"
#include "filmcatalog.h"
#include "imageconversion.h"
#include "iqbgrdata.h"
#include "iqfilmengine.h"

#include <QImage>

#include <memory>

namespace {

QString engineError(int code)
{
    // Code -2 is the one engine result read as running out of memory; any other non-zero code is
    // reported with its number.
    return code == -2 ? QStringLiteral("not enough memory to apply the film look")
                      : QStringLiteral("the film engine refused the picture (code %1)").arg(code);
}

} // namespace

QString applyFilm(const CliSettings &settings, QImage *image, int engineThreads)
{
    // The engine would give the same bytes back.
    if (filmLookIsEmpty(settings.look))
        return QString();
    std::unique_ptr<IQBGRData> bgr(bgrFromImage(*image));
    if (!bgr->data)
        return QStringLiteral("not enough memory for the picture");

    IQFilmEngine engine;
    engine.setThreadCount(engineThreads);
    int result = engine.setSource(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine);
    if (result != 0)
        return engineError(result);
    IQFilmEngineParam look = settings.look;
    // Without an explicit grain size, the look takes the grain size the engine holds once the
    // source is set, in place of the one parsed from the command line.
    if (!settings.grainSizeGiven)
        look.size = engine.param().size;
    result = applyParam(engine, look);
    if (result != 0)
        return engineError(result);
    result = engine.process(bgr->data, bgr->width, bgr->height, bgr->bytesPerLine);
    if (result != 0)
        return engineError(result);
    copyBGRIntoImage(*bgr, image);
    return QString();
}
