#include "photolook.h"

#include "applyparam.h"
#include "filmcatalog.h"
#include "imageconversion.h"
#include "iqbgrdata.h"
#include "iqfilmengine.h"
#include "smoothshrink.h"

#include <QImage>

#include <memory>

namespace {

QString engineError(int code)
{
    return code == -2 ? QStringLiteral("not enough memory to apply the film look")
                      : QStringLiteral("the film engine refused the picture (code %1)").arg(code);
}

// The look applied once, in place on the three-byte rows: the engine keeps no copy.
QString runLook(const IQFilmEngineParam &look, unsigned char *pixels, int width, int height,
                int bytesPerLine, int engineThreads)
{
    IQFilmEngine engine;
    engine.setThreadCount(engineThreads);
    const QString error = readyLookInPlace(&engine, look, width, height, bytesPerLine);
    if (!error.isEmpty())
        return error;
    const int result = engine.process(pixels, width, height, bytesPerLine);
    return result == 0 ? QString() : engineError(result);
}

} // namespace

QString readyLookInPlace(IQFilmEngine *engine, const IQFilmEngineParam &look, int width, int height,
                         int bytesPerLine)
{
    int result = engine->setSourceInPlace(width, height, bytesPerLine);
    if (result == 0)
        result = applyParam(*engine, look);
    return result == 0 ? QString() : engineError(result);
}

QString applyLook(const IQFilmEngineParam &look, QImage *image, int engineThreads)
{
    // The engine would give the same bytes back.
    if (filmLookIsEmpty(look))
        return QString();
    // The engine works on a picture of three bytes per pixel as it is. An opaque picture of four
    // lends its own memory to the engine's three-byte rows; one with alpha keeps it and goes
    // through a buffer of its own.
    if (image->format() == QImage::Format_BGR888)
        return runLook(look, image->bits(), image->width(), image->height(),
                       int(image->bytesPerLine()), engineThreads);
    const bool inPicture = image->depth() == 32 && isOpaque(*image);
    std::unique_ptr<IQBGRData> bgr;
    unsigned char *pixels = nullptr;
    int bytesPerLine = 0;
    if (inPicture) {
        packBGRInPlace(image);
        pixels = image->bits();
        bytesPerLine = int(image->bytesPerLine());
    } else {
        bgr.reset(bgrFromImage(*image));
        if (!bgr->data)
            return QStringLiteral("not enough memory for the picture");
        pixels = bgr->data;
        bytesPerLine = bgr->bytesPerLine;
    }
    const QString error = runLook(look, pixels, image->width(), image->height(), bytesPerLine,
                                  engineThreads);
    if (inPicture)
        unpackBGRInPlace(image);
    else if (error.isEmpty())
        copyBGRIntoImage(*bgr, image);
    return error;
}
