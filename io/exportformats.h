#ifndef EXPORTFORMATS_H
#define EXPORTFORMATS_H

#include <QString>
#include <QStringList>
#include <QVector>

// The formats a picture is exported in, one row each, in the order the save dialog offers them:
// the export, the save dialog and the command-line tool all take them from here.
struct ExportFormat
{
    const char *suffix; // the suffix given to a name typed without one; --format's name
    const char *otherSuffix; // a second suffix that names the format; null when there is none
    const char *filterName; // the save dialog's name of the format
    bool carriesMetadata; // Exif, IPTC and XMP travel with the picture
    bool hasQuality; // the encoder takes a quality
};

const QVector<ExportFormat> &exportFormats();

// The format a path's suffix names (case-insensitive), or null.
const ExportFormat *exportFormatOfPath(const QString &path);
// The format named by its own suffix ("png", "jpg", "bmp"; case-insensitive), or null.
const ExportFormat *exportFormatNamed(const QString &name);

// The save dialog's filter of a format: its name and the patterns of its suffixes.
QString exportFilter(const ExportFormat &format);
// "png, jpg or bmp", for messages that list them.
QString exportFormatNames();
// ".png, .jpg, .jpeg or .bmp".
QString exportSuffixList();

#endif // EXPORTFORMATS_H
