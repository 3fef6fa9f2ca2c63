#ifndef SYNTHETICDNG_H
#define SYNTHETICDNG_H

#include <QByteArray>
#include <QImage>
#include <QRect>

// A small DNG written byte by byte: a 16-bit colour filter array (RGGB) image in IFD0 and,
// optionally, an embedded preview in IFD1. Every field a fault test needs to bend is here: the
// announced sizes, the sensor area in use, the orientation and the preview's bytes; cuts are
// made by the caller on the returned bytes.
struct SyntheticDng
{
    int width = 96;
    int height = 64;
    // The part of the sensor LibRaw develops (DNG ActiveArea); empty for the whole sensor.
    QRect activeArea;
    int orientation = 1;
    // No preview when null. Stored as a baseline JPEG, or as 8-bit RGB samples.
    QImage preview;
    bool previewAsJpeg = true;
    // When set, stored as the preview's data in place of the encoded picture. LibRaw parses a
    // JPEG preview's markers up to the scan header while it opens the file and drops a preview
    // that fails there; what passes is handed over undecoded.
    QByteArray previewBytes;
    // Whether the raw samples are written. Without them the header announces strip data that
    // the file does not hold; lets huge announced sizes stay tiny files.
    bool withRawData = true;

    QByteArray build() const;
    // Where the raw samples begin in build()'s bytes: everything before is header and preview.
    qint64 rawDataOffset() const;
};

#endif // SYNTHETICDNG_H
