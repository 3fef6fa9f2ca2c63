#ifndef PHOTOLOOK_H
#define PHOTOLOOK_H

#include "iqfilmengineparam.h"

#include <QString>

class IQFilmEngine;
class QImage;

// Runs the film engine over the picture in place at its own size, with the look; alpha is kept.
// The engine uses `engineThreads` threads, 0 for as many as there are cores. Returns an empty
// string on success, else the reason.
QString applyLook(const IQFilmEngineParam &look, QImage *image, int engineThreads = 0);

// The engine made ready to apply the look in place to a picture of three bytes per pixel, blue
// first, of this geometry. Returns an empty string on success, else the reason.
QString readyLookInPlace(IQFilmEngine *engine, const IQFilmEngineParam &look, int width, int height,
                         int bytesPerLine);

#endif // PHOTOLOOK_H
