#include "iqimageitem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

IQImageItem::IQImageItem(PartPainter painter) : paintPart(std::move(painter))
{
    // The exposed part, not the whole item, comes with each paint.
    setFlag(ItemUsesExtendedStyleOption);
}

void IQImageItem::setShownSize(const QSizeF &size)
{
    if (size == shown) {
        update();
        return;
    }
    prepareGeometryChange();
    shown = size;
}

void IQImageItem::setPaintedFrom(double x)
{
    if (x == from)
        return;
    from = x;
    update();
}

QRectF IQImageItem::boundingRect() const
{
    return QRectF(QPointF(), shown);
}

void IQImageItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const QRectF shownPart = boundingRect().adjusted(from > 0 ? from : 0, 0, 0, 0);
    const QRectF area = option->exposedRect.intersected(shownPart);
    if (area.isEmpty())
        return;
    if (from <= 0) {
        paintPart(painter, area);
        return;
    }
    // The part painter draws whole pixels: the clip keeps the original's side free.
    painter->save();
    painter->setClipRect(shownPart, Qt::IntersectClip);
    paintPart(painter, area);
    painter->restore();
}
