#ifndef RAWTESTFILES_H
#define RAWTESTFILES_H

#include "testfiles.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Quarters red, green, blue and white from the top left: any turn or mirror shows.
QImage quarteredPicture(const QSize &size);
QByteArray jpegBytes(const QImage &image);

#endif // RAWTESTFILES_H
