#ifndef EXPORTPICTURE_H
#define EXPORTPICTURE_H

#include "photometadata.h"

#include <QString>

class QImage;
class QWidget;

// The export: asks for a file with the save dialog in the remembered save folder (suggesting
// `suggestedName`, without an extension), writes the picture with the photo's metadata and
// remembers the chosen folder, also when writing failed.
// A failure is shown in a message box over parent, as is metadata that could not all be kept.
// Returns 1 when the file was written, 0 when the dialog was cancelled or writing failed.
// Interface thread only; encoding blocks it.
int exportPicture(QWidget *parent, const QImage &picture,
                  const PhotoMetadata &metadata = PhotoMetadata(),
                  const QString &suggestedName = QString());

#endif // EXPORTPICTURE_H
