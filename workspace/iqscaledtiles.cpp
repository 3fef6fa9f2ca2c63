/*
 * Draws a picture at a given shown size from a cache of square scaled tiles, keyed by picture key,
 * shown size, column and row. A paint finds the tiles under the area and makes the missing ones.
 * It then draws each tile from the cache, moving it to the front of a recency list, and finally
 * drops the least recently used tiles until the bytes held fit the budget.
 */
#include "iqscaledtiles.h"

#include "parallelrows.h"
#include "smoothenlarge.h"
#include "smoothshrink.h"

#include <QPainter>
#include <QRect>

bool IQScaledTiles::TileKey::operator==(const TileKey &other) const
{
    return picture == other.picture && width == other.width && height == other.height
        && column == other.column && row == other.row;
}

uint qHash(const IQScaledTiles::TileKey &key, uint seed)
{
    return qHash(key.picture, seed) ^ qHash(key.width * 31 + key.height, seed)
        ^ qHash(key.column * 65537 + key.row, seed);
}

std::vector<IQScaledTiles::TileKey> IQScaledTiles::keysUnder(qint64 pictureKey, const QSize &size,
                                                             const QRect &area)
{
    std::vector<TileKey> keys;
    const QRect shown = area.intersected(QRect(QPoint(), size));
    if (shown.isEmpty())
        return keys;
    // Integer division picks the tiles that cover the clipped area: an area spanning x from
    // TILE_SIZE + 1 to 3 * TILE_SIZE - 1 takes columns 1 and 2.
    for (int row = shown.top() / TILE_SIZE; row <= shown.bottom() / TILE_SIZE; ++row)
        for (int column = shown.left() / TILE_SIZE; column <= shown.right() / TILE_SIZE; ++column)
            keys.push_back({ pictureKey, size.width(), size.height(), column, row });
    return keys;
}

QRect IQScaledTiles::placeOf(const TileKey &key)
{
    // Tiles in the last row or column are cut to the shown size, so they can be smaller than
    // TILE_SIZE.
    return QRect(key.column * TILE_SIZE, key.row * TILE_SIZE, TILE_SIZE, TILE_SIZE)
        .intersected(QRect(0, 0, key.width, key.height));
}

const QImage *IQScaledTiles::recentlyUsed(const TileKey &key)
{
    const auto found = index.constFind(key);
    if (found == index.constEnd())
        return nullptr;
    // splice moves the node to the front without invalidating the iterator stored in the index.
    tiles.splice(tiles.begin(), tiles, found.value());
    return &tiles.front().pixels;
}

bool IQScaledTiles::holds(qint64 pictureKey, const QSize &size, const QRect &area) const
{
    for (const TileKey &key : keysUnder(pictureKey, size, area))
        if (!index.contains(key))
            return false;
    return true;
}

void IQScaledTiles::clear()
{
    tiles.clear();
    index.clear();
    used = 0;
}

QImage IQScaledTiles::madeTile(const QImage &picture, const QSize &size, const QRect &place)
{
    return size.width() < picture.width() ? smoothlyShrunkPart(picture, size, place)
                                          : smoothlyEnlargedPart(picture, size, place);
}

void IQScaledTiles::makeMissing(const QImage &picture, const QSize &size,
                                const std::vector<TileKey> &keys)
{
    std::vector<TileKey> missing;
    for (const TileKey &key : keys)
        if (!index.contains(key))
            missing.push_back(key);
    if (missing.empty())
        return;
    std::vector<QImage> made(missing.size());
    // Each band writes only its own slots of made, and the list and index are changed only after
    // forEachRowBand returns.
    forEachRowBand(
        int(missing.size()),
        [&](int begin, int end) {
            for (int i = begin; i < end; ++i)
                made[size_t(i)] = madeTile(picture, size, placeOf(missing[size_t(i)]));
        },
        1);
    for (size_t i = 0; i < missing.size(); ++i) {
        // A tile that found no memory is left out: that part of the view stays empty until the
        // next paint tries again.
        if (made[i].isNull())
            continue;
        // New tiles go to the front, so they count as the most recently used.
        tiles.push_front({ missing[i], made[i] });
        index.insert(missing[i], tiles.begin());
        used += made[i].sizeInBytes();
    }
}

void IQScaledTiles::dropOldestOverBudget()
{
    // Removal runs from the back, the least recently used end, until used is at most budget or no
    // tiles are left.
    while (used > budget && !tiles.empty()) {
        used -= tiles.back().pixels.sizeInBytes();
        index.remove(tiles.back().key);
        tiles.pop_back();
    }
}

void IQScaledTiles::paint(QPainter *painter, const QImage &picture, qint64 pictureKey,
                          const QSize &size, const QRect &area)
{
    const std::vector<TileKey> keys = keysUnder(pictureKey, size, area);
    makeMissing(picture, size, keys);
    for (const TileKey &key : keys) {
        const QImage *tile = recentlyUsed(key);
        if (!tile)
            continue;
        const QRect place = placeOf(key);
        const QRect drawn = place.intersected(area);
        painter->drawImage(drawn.topLeft(), *tile, drawn.translated(-place.topLeft()));
    }
    // The tiles just drawn are the newest: only tiles out of sight go.
    dropOldestOverBudget();
}
