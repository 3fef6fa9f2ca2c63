#ifndef CMYKJPEG_H
#define CMYKJPEG_H

#include <QByteArray>
#include <QString>

// The samples of a CMYK JPEG as they are stored (the prepress files of Adobe's applications
// among them), so that the press profile embedded beside them can be applied: Qt's reader turns
// them into RGB by a formula of its own, which shifts every colour.
struct CmykJpeg
{
    QByteArray samples; // width x height x 4 bytes, rows without padding; empty on failure
    int width = 0;
    int height = 0;
    bool inverted = false; // Adobe's files store 255 for no ink
    QString error;
};

// Whether bytes are a JPEG whose samples are CMYK (or YCCK, which decodes to CMYK).
bool isCmykJpeg(const QByteArray &bytes);

// Decodes the CMYK samples, holding the announced size to the pixel budget before any pixel
// memory is taken.
CmykJpeg decodeCmykJpeg(const QByteArray &bytes);

#endif // CMYKJPEG_H
