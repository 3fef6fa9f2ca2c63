#ifndef IQIMAGESCENE_H
#define IQIMAGESCENE_H

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointF>
#include <QPointer>

#include <functional>

// The scene of one image view. A left-button drag scrolls the view by fixed steps of 10 in the
// pointer's direction; the wheel keeps the view's own handling and never zooms. Every scroll
// movement of the view is reported with both values.
//
// For a comparison the scene draws an original picture (another view's picture at the same
// scale) over its own: left of a divider that a drag near it moves, or over the whole picture.
// The view shows the scene at scale 1 (its picture is drawn scaled already), so scene units are
// the view's pixels, and the scene rectangle is the shown picture.
class IQImageScene : public QGraphicsScene
{
    Q_OBJECT

public:
    IQImageScene(QObject *parent, QGraphicsView *view);
    ~IQImageScene() override;

    static constexpr int DRAG_STEP = 10;
    // How near the divider, in view pixels, a press takes the divider instead of the picture.
    static constexpr int DIVIDER_GRIP = 8;

    // Draws a part of the original picture at its own place, in scene units.
    using OriginalPainter = std::function<void(QPainter *painter, const QRectF &area)>;

    // Draws the original over the picture left of `dividerX` (scene units), or over all of it
    // when `whole`; an empty painter ends the comparison.
    void setComparison(OriginalPainter original, double dividerX, bool whole);
    double dividerX() const { return divider; }

signals:
    void scrollValueChanged(IQImageScene *imageScene, int x, int y);
    // The divider was dragged to `x`, in scene units.
    void dividerDragged(double x);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void reportScroll();
    QPointF viewPosition(const QPointF &scenePosition) const;

    QPointer<QGraphicsView> view; // not owned; it may go first

    void updateAroundDivider(double from, double to);

    bool dragging = false;
    QPointF lastPos;
    OriginalPainter original;
    double divider = 0;
    bool wholeOriginal = false;
    bool draggingDivider = false;
};

#endif // IQIMAGESCENE_H
