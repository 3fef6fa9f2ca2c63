#ifndef DECODINGDAMAGE_H
#define DECODINGDAMAGE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

class QImage;

// Whether a picture a decoder delivered is damaged: its data ran out or was corrupt, and the
// decoder filled what it could not decode. libjpeg warns ("Corrupt JPEG data: premature end of
// data segment", "... extraneous bytes before marker 0xd9") and fills every block it could not
// decode with mid-grey. The warning alone does not tell: cameras write harmless padding before
// the end marker, and a file can be corrupt in a marker segment yet decode whole. A picture is
// damaged when a data warning came with mid-grey blocks amounting to a band of blocks the
// picture's width or more.
//
// The decoder's words for the damage, or an empty string for a whole picture.
QString decodingDamage(const QByteArray &format, const QStringList &warnings,
                       const QImage &picture);

#endif // DECODINGDAMAGE_H
