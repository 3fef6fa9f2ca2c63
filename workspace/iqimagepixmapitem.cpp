/*
 * Paints the view's pixmap as the base item does, except that during a comparison it clips
 * painting to the part right of a set x.
 */
#include "iqimagepixmapitem.h"

#include <QPainter>

void IQImagePixmapItem::setPaintedFrom(double x)
{
    if (x == from)
        return;
    from = x;
    update();
}

void IQImagePixmapItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                              QWidget *widget)
{
    if (from <= 0) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    const QRectF shown = boundingRect().adjusted(from, 0, 0, 0);
    // An x at or past the right edge leaves an empty rectangle, so nothing is painted.
    if (shown.isEmpty())
        return;
    painter->save();
    painter->setClipRect(shown, Qt::IntersectClip);
    QGraphicsPixmapItem::paint(painter, option, widget);
    painter->restore();
}
