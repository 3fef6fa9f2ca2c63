#ifndef IQIMAGEPIXMAPITEM_H
#define IQIMAGEPIXMAPITEM_H

#include <QGraphicsPixmapItem>

// The picture of one image view. During a comparison it leaves the part that shows the original
// unpainted, so that an original with transparency is not drawn over the look but over what
// lies behind the picture.
class IQImagePixmapItem : public QGraphicsPixmapItem
{
public:
    using QGraphicsPixmapItem::QGraphicsPixmapItem;

    // Paints only right of `x` (scene units); 0 paints all of it.
    void setPaintedFrom(double x);
    double paintedFrom() const { return from; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    double from = 0;
};

#endif // IQIMAGEPIXMAPITEM_H
