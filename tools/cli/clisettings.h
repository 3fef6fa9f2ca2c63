#ifndef CLISETTINGS_H
#define CLISETTINGS_H

#include "iqfilmengineparam.h"

#include <QString>
#include <QStringList>

// Everything the command line asked for, validated.
struct CliSettings
{
    QStringList inputs;
    QString output;
    QString folderFormat = QStringLiteral("png"); // used when the output is a folder
    bool formatGiven = false;
    int quality = -1; // the encoder's default
    // The look, as the film panel would hold it: the film's own grain unless --grain says
    // otherwise, and without --grain-size each picture's own picture-size factor as grain size,
    // as in the application until its size slider is moved.
    IQFilmEngineParam look;
    bool grainGiven = false;
    bool list = false;
    bool contactSheet = false; // one input through every film, into one labelled grid
    bool sheetLevels = false; // the sheet also varies contrast, saturation and toning
    bool stripMetadata = false; // write the pixels and the sRGB profile only
    bool verbose = false; // show what the picture libraries say
};

#endif // CLISETTINGS_H
