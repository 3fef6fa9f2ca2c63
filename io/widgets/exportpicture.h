#ifndef EXPORTPICTURE_H
#define EXPORTPICTURE_H

#include "imageexport.h"
#include "photometadata.h"

#include <QString>

class QImage;
class QWidget;

// The save dialog in the remembered save folder, suggesting `suggestedName` (without an
// extension); the chosen folder is remembered. Returns false when the dialog was cancelled.
bool chooseExportPath(QWidget *parent, const QString &suggestedName, QString *path);

// Tells the user, in a message box over parent, that the picture could not be written or that
// not all of its metadata was kept. Returns whether the file was written.
bool reportExport(QWidget *parent, const QString &path, const PictureWriteResult &written);

// The whole export in one call: chooseExportPath, writePicture with the photo's metadata, and
// reportExport. Returns 1 when the file was written, 0 when the dialog was cancelled or writing
// failed. Interface thread only; encoding blocks it (the window writes with a PictureSaver).
int exportPicture(QWidget *parent, const QImage &picture,
                  const PhotoMetadata &metadata = PhotoMetadata(),
                  const QString &suggestedName = QString());

#endif // EXPORTPICTURE_H
