#ifndef CLIPICTURE_H
#define CLIPICTURE_H

#include "clisettings.h"

#include <QString>

class QImage;

// The three steps of one picture. Each returns an empty string on success, else the reason.

// Runs the film engine over the picture in place at its own size; alpha is kept. The engine
// uses `engineThreads` threads, 0 for as many as there are cores.
QString applyFilm(const CliSettings &settings, QImage *image, int engineThreads = 0);

#endif // CLIPICTURE_H
