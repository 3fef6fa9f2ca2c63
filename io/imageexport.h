#ifndef IMAGEEXPORT_H
#define IMAGEEXPORT_H

#include <QString>

class QImage;
class QWidget;

// Writes picture to path in the format its suffix names (png, jpg, jpeg, bmp, or another format
// Qt can write). The file at path changes only once every byte has reached the disk: on any
// failure an existing file stays as it was and no new one appears. Returns an empty string on
// success, otherwise the reason, naming the system's error where there is one. A quality of
// 0..100 goes to the encoder (JPEG); -1 keeps the encoder's default.
QString writePictureFile(const QImage &picture, const QString &path, int quality = -1);

// The export: asks for a file with the save dialog in the remembered save folder, writes the
// picture and remembers the chosen folder, also when writing failed. A failure is shown in a
// message box over parent. Returns 1 when the file was written, 0 when the dialog was cancelled
// or writing failed. Interface thread only; encoding blocks it.
int exportPicture(QWidget *parent, const QImage &picture);

#endif // IMAGEEXPORT_H
