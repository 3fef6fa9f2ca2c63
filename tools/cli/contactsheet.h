#ifndef CONTACTSHEET_H
#define CONTACTSHEET_H

#include "clisettings.h"

#include <QImage>
#include <QString>
#include <QVector>

// One photo through every film, side by side with labels, so that a film can be chosen by
// looking. Each tile is the command line's look with one choice varied: the film, or (with
// the levels) the contrast, saturation or toning level.
class ContactSheet
{
public:
    ContactSheet(const CliSettings &settings, bool withLevels);

    // The labelled grid, or a null image with error() set.
    QImage render(const QImage &photo);
    QString error() const { return errorText; }

private:
    struct Tile
    {
        QString label;
        CliSettings settings;
    };

    void planTiles(bool withLevels);
    void addLevelTiles(int count, const char *(*name)(int), int IQFilmEngineParam::*field);
    QImage renderTile(const QImage &small, const Tile &tile);

    CliSettings base;
    QVector<Tile> tiles;
    QString errorText;
};

#endif // CONTACTSHEET_H
