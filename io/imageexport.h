#ifndef IMAGEEXPORT_H
#define IMAGEEXPORT_H

#include <QString>

class QImage;

// Writes picture to path in the format its suffix names (png, jpg, jpeg, bmp, or another format
// Qt can write). The file at path changes only once every byte has reached the disk: on any
// failure an existing file stays as it was and no new one appears. Returns an empty string on
// success, otherwise the reason, naming the system's error where there is one. A quality of
// 0..100 goes to the encoder (JPEG); -1 keeps the encoder's default.
QString writePictureFile(const QImage &picture, const QString &path, int quality = -1);

#endif // IMAGEEXPORT_H
