#ifndef CLISETTINGS_H
#define CLISETTINGS_H

#include <QString>
#include <QStringList>

// Everything the command line asked for, validated.
struct CliSettings
{
    enum GrainChoice { FilmGrain, NoGrain, NumberedGrain };

    QStringList inputs;
    QString output;
    QString folderFormat = QStringLiteral("png"); // used when the output is a folder
    bool formatGiven = false;
    int quality = -1; // the encoder's default
    int profile = 0; // 0 no film
    int contrast = 0;
    int saturation = 0;
    int special = 0;
    GrainChoice grainChoice = FilmGrain;
    bool grainGiven = false;
    int grainNumber = 0; // with NumberedGrain
    int intensity = 100;
    double grainSize = 0; // 0: the engine's picture-size factor
    bool list = false;
    bool contactSheet = false; // one input through every film, into one labelled grid
    bool sheetLevels = false; // the sheet also varies contrast, saturation and toning
};

#endif // CLISETTINGS_H
