#ifndef IQIMAGEITEM_H
#define IQIMAGEITEM_H

#include <QGraphicsItem>

#include <functional>

// The picture of one image view, at the size it is shown, in scene units. What it paints comes
// from a function that draws any part of the shown picture, so that only the exposed part is
// drawn. During a comparison it leaves the part that shows the original unpainted, so that an
// original with transparency is not drawn over the look but over what lies behind the picture.
class IQImageItem : public QGraphicsItem
{
public:
    // Draws the part `area` (scene units) of the shown picture at its own place.
    using PartPainter = std::function<void(QPainter *painter, const QRectF &area)>;

    explicit IQImageItem(PartPainter painter);

    // The shown size; an empty size paints nothing.
    void setShownSize(const QSizeF &size);
    // Paints only right of `x` (scene units); 0 paints all of it.
    void setPaintedFrom(double x);
    double paintedFrom() const { return from; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    PartPainter paintPart;
    QSizeF shown;
    double from = 0;
};

#endif // IQIMAGEITEM_H
