#ifndef IMAGEFILES_H
#define IMAGEFILES_H

#include <QString>
#include <QStringList>

// Whether a file opened or dropped by the user is taken in: any type that an installed image
// reader announces, or a camera RAW suffix.
bool isSupportedImageFile(const QString &path);

// Suffixes (lower case) of the camera RAW formats the RAW reader handles.
const QStringList &cameraRawSuffixes();

bool hasCameraRawSuffix(const QString &path);

#endif // IMAGEFILES_H
