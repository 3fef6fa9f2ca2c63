#ifndef IQIMAGESCENE_H
#define IQIMAGESCENE_H

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointF>
#include <QPointer>

// The scene of one image view. A left-button drag scrolls the view by fixed steps of 10 in the
// pointer's direction; the wheel keeps the view's own handling and never zooms. Every scroll
// movement of the view is reported with both values.
class IQImageScene : public QGraphicsScene
{
    Q_OBJECT

public:
    IQImageScene(QObject *parent, QGraphicsView *view);
    ~IQImageScene() override;

    static constexpr int DRAG_STEP = 10;

signals:
    void scrollValueChanged(IQImageScene *imageScene, int x, int y);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    void reportScroll();
    QPointF viewPosition(const QPointF &scenePosition) const;

    QPointer<QGraphicsView> view; // not owned; it may go first

    bool dragging = false;
    QPointF lastPos;
};

#endif // IQIMAGESCENE_H
