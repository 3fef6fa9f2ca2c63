/*
 * Builds a contact sheet. The plan is a list of tiles: an "Original" tile with profile 0, one tile
 * per film profile and, with the levels, rows of contrast, saturation and toning tiles. Each tile
 * is a copy of the base settings with one field changed. render shrinks the photo once, lays the
 * tiles out in a fixed six-column grid and paints each labelled tile after applying its look. The
 * first failure stops the sheet, leaving error() set. Blank padding tiles have empty labels and
 * are left as background.
 */
#include "contactsheet.h"

#include "photolook.h"
#include "filmcatalog.h"
#include "filmconstants.h"

#include <QPainter>

namespace {

constexpr int TILE_SIDE = 360; // the longer side of a tile's picture
constexpr int COLUMNS = 6;
constexpr int GAP = 12;
constexpr int LABEL_HEIGHT = 28;
const QColor background(32, 32, 32);
const QColor labelColour(230, 230, 230);

// Pictures already within 360 by 360 come back unchanged. Larger ones are fitted into 360 by 360
// with their aspect kept, so 4000 by 3000 becomes 360 by 270, and converted to ARGB32.
QImage shrink(const QImage &photo)
{
    if (photo.width() <= TILE_SIDE && photo.height() <= TILE_SIDE)
        return photo;
    return photo.scaled(TILE_SIDE, TILE_SIDE, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

ContactSheet::ContactSheet(const CliSettings &settings, bool withLevels) : base(settings)
{
    // Grain at tile size would look many times coarser than on the photo: only an explicit
    // --grain puts it on the sheet.
    if (!base.grainGiven)
        base.look.grain = FILM_GRAIN_NONE;
    // The sheet shows each film itself: its tiles are at full strength.
    base.look.strength = IQFilmEngineParam().strength;
    // The base look is settled before planning, because every tile copies base.
    planTiles(withLevels);
}

void ContactSheet::planTiles(bool withLevels)
{
    Tile original { QStringLiteral("Original"), base };
    // Profile 0 is the choice this tile uses for the unfiltered picture.
    original.settings.look.profile = 0;
    tiles.append(original);
    for (int profile = 1; profile <= FILM_PROFILE_COUNT; ++profile) {
        Tile tile { QStringLiteral("%1  %2").arg(profile).arg(filmProfileName(profile)), base };
        tile.settings.look.profile = profile;
        tiles.append(tile);
    }
    if (!withLevels)
        return;
    addLevelTiles(FILM_CONTRAST_COUNT, filmContrastName, &IQFilmEngineParam::contrast);
    addLevelTiles(FILM_SATURATION_COUNT, filmSaturationName, &IQFilmEngineParam::saturation);
    addLevelTiles(FILM_SPECIAL_COUNT, filmSpecialName, &IQFilmEngineParam::special);
}

// Blank tiles pad the list to a multiple of COLUMNS. With 7 tiles, 5 blanks bring the count to 12,
// so the first level tile opens the third row.
void ContactSheet::addLevelTiles(int count, const char *(*name)(int), int IQFilmEngineParam::*field)
{
    // Each kind starts a row of its own; the level names say which kind it is.
    while (tiles.size() % COLUMNS != 0)
        tiles.append(Tile());
    for (int level = 1; level <= count; ++level) {
        Tile tile { QStringLiteral("%1  %2").arg(level).arg(name(level)), base };
        // The member pointer picks which look field this kind varies, so one loop serves contrast,
        // saturation and toning.
        tile.settings.look.*field = level;
        tiles.append(tile);
    }
}

// The tile's look runs on a copy of the shrunk photo. A failure is kept in errorText, which render
// checks after each tile.
QImage ContactSheet::renderTile(const QImage &small, const Tile &tile)
{
    QImage picture = small;
    const QString failure = applyLook(tile.settings.look, &picture);
    if (!failure.isEmpty())
        errorText = failure;
    return picture;
}

QImage ContactSheet::render(const QImage &photo)
{
    const QImage small = shrink(photo);
    // The row count is rounded up: 13 tiles in 6 columns give (13 + 5) / 6 = 3 rows.
    const int rows = (tiles.size() + COLUMNS - 1) / COLUMNS;
    const int cellWidth = small.width() + GAP;
    const int cellHeight = small.height() + LABEL_HEIGHT + GAP;
    // A 360 by 270 tile gives cells 372 wide and 310 high, so three rows make a sheet of 6 × 372 +
    // 12 = 2244 by 3 × 310 + 12 = 942 pixels.
    QImage sheet(COLUMNS * cellWidth + GAP, rows * cellHeight + GAP, QImage::Format_ARGB32);
    if (sheet.isNull()) {
        errorText = QStringLiteral("not enough memory for the contact sheet");
        return QImage();
    }
    sheet.fill(background);

    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(labelColour);
    for (int i = 0; i < tiles.size(); ++i) {
        const Tile &tile = tiles.at(i);
        if (tile.label.isEmpty())
            continue;
        // Tile i sits in column i % 6 and row i / 6, each offset by the outer gap.
        const QPoint corner(GAP + (i % COLUMNS) * cellWidth, GAP + (i / COLUMNS) * cellHeight);
        const QImage picture = renderTile(small, tile);
        // errorText is only ever set here by renderTile, so a non-empty value means this tile's
        // look failed.
        if (!errorText.isEmpty())
            return QImage();
        painter.drawImage(corner, picture);
        const QRect labelArea(corner.x(), corner.y() + small.height(), small.width(), LABEL_HEIGHT);
        // The label sits in the strip below the picture and is elided on the right to the
        // picture's width.
        painter.drawText(labelArea, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(tile.label, Qt::ElideRight,
                                                          small.width()));
    }
    return sheet;
}
