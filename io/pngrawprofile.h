#ifndef PNGRAWPROFILE_H
#define PNGRAWPROFILE_H

#include <QByteArray>
#include <QString>

// The Exif block a PNG keeps as a "Raw profile type exif" (or "APP1") text chunk: a line with
// the profile's name, one with its length, then its bytes in hexadecimal. exiv2 0.27 takes it
// only after an "Exif\0\0" header and drops the whole block, with one warning, when a writer left
// that header out, or throws when the hexadecimal is cut or damaged. This reads it as far as it
// goes: the TIFF-structured Exif bytes (without the header), up to the first damage; empty when
// the file has no such profile or it holds no TIFF structure.
QByteArray exifOfPngRawProfile(const QString &path);

#endif // PNGRAWPROFILE_H
