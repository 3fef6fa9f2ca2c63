#ifndef PHOTOJOB_H
#define PHOTOJOB_H

#include "iqfilmengineparam.h"
#include "picturereader.h"

#include <QString>

#include <atomic>
#include <functional>

class QImage;

// One photo of a batch: read from `input`, given the look, written to `output` in `format` (an
// export format's suffix).
struct PhotoJob
{
    QString input;
    QString output;
    QString format;
};

// What every photo of a batch gets.
struct PhotoJobSettings
{
    IQFilmEngineParam look;
    int quality = -1; // for JPEG; -1 the encoder's default
    bool stripMetadata = false; // write the pixels and the sRGB profile only
    // How the picture is read, and what is done to it instead of the look (the command line's
    // contact sheet); by default the look, in place on the three-byte rows of a plain JPEG.
    PictureLayout layout = PictureLayout::ThreeBytesWhereDirect;
    std::function<QString(QImage *picture)> render;
};

struct PhotoJobOutcome
{
    QString error; // empty when the output was written
    QString warning; // written, but without something it should carry
    bool stopped = false; // ended by a stop before it wrote (`error` says so too)
    bool writeFailed = false; // `error` is the output's, which the report names
};

// The batch road of one photo, shared by the command line and the window: the application's
// reading (pixel budget, orientation, sRGB, at the picture's own width), the look in place on
// the engine's `engineThreads` threads (0 for every core), the photo's metadata unless stripped,
// and the output written to a temporary file beside its target that replaces it only when
// complete. A raised `stop` (may be null) ends the job before it writes: a stopped batch leaves
// no file behind it but whole ones.
PhotoJobOutcome processPhotoJob(const PhotoJob &job, const PhotoJobSettings &settings,
                                int engineThreads, const std::atomic<bool> *stop = nullptr);

// The path with links and dots resolved when the file exists, else its absolute path: two paths
// of one file compare equal.
QString fileIdentity(const QString &path);

#endif // PHOTOJOB_H
