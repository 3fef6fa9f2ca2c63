#ifndef IQSCALEDTILES_H
#define IQSCALEDTILES_H

#include <QHash>
#include <QImage>
#include <QSize>

#include <list>
#include <vector>

class QPainter;
class QRect;

// A picture shown at another size than its own, larger or smaller in both directions, drawn as
// square tiles made when a view first paints them: a zoom step, a scroll or a comparison then
// costs what is seen, not the whole picture. The tiles are the same pixels as the whole picture
// smoothly scaled by the toolkit. Tiles of
// recent pictures and sizes are kept, up to a memory budget, so scrolling back or switching
// before and after costs nothing; two views that show one picture share them.
class IQScaledTiles
{
public:
    static constexpr int TILE_SIZE = 256;
    // About forty views' worth of 1600 x 1000 pixels at four bytes each.
    static constexpr qint64 DEFAULT_BUDGET = 256LL << 20;

    explicit IQScaledTiles(qint64 budgetBytes = DEFAULT_BUDGET) : budget(budgetBytes) { }

    // Draws `area` (in pixels of the shown size) of `picture` shown at `size`, which is at least
    // the picture's own size in both directions or smaller in both; `pictureKey` names the
    // picture's pixels. The
    // picture is RGB32 or premultiplied ARGB32. Tiles that are missing are made on every core.
    void paint(QPainter *painter, const QImage &picture, qint64 pictureKey, const QSize &size,
               const QRect &area);

    // Gives back the memory of every tile.
    void clear();

    // Whether every tile of `area` is made.
    bool holds(qint64 pictureKey, const QSize &size, const QRect &area) const;

private:
    struct TileKey
    {
        qint64 picture;
        int width, height; // of the shown size
        int column, row;
        bool operator==(const TileKey &other) const;
    };
    friend uint qHash(const TileKey &key, uint seed);

    struct Tile
    {
        TileKey key;
        QImage pixels;
    };

    static std::vector<TileKey> keysUnder(qint64 pictureKey, const QSize &size, const QRect &area);
    static QRect placeOf(const TileKey &key);
    static QImage madeTile(const QImage &picture, const QSize &size, const QRect &place);
    const QImage *recentlyUsed(const TileKey &key);
    void makeMissing(const QImage &picture, const QSize &size, const std::vector<TileKey> &keys);
    void dropOldestOverBudget();

    qint64 budget;
    qint64 used = 0;
    // Most recently drawn first.
    std::list<Tile> tiles;
    QHash<TileKey, std::list<Tile>::iterator> index;
};

#endif // IQSCALEDTILES_H
