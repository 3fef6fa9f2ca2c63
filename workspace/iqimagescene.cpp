#include "iqimagescene.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QScrollBar>

#include <cmath>

namespace {

// The scroll value moves against the pointer, so that the picture follows it.
int steppedValue(int value, double pointer, double last)
{
    const long p = std::lround(pointer), l = std::lround(last);
    if (p > l)
        return value - IQImageScene::DRAG_STEP;
    if (p < l)
        return value + IQImageScene::DRAG_STEP;
    return value;
}

} // namespace

IQImageScene::IQImageScene(QObject *parent, QGraphicsView *view)
    : QGraphicsScene(parent), view(view)
{
    view->setScene(this);
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &IQImageScene::reportScroll);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &IQImageScene::reportScroll);
}

IQImageScene::~IQImageScene()
{
    // The base destructor takes the scene off the view, which moves the scroll bars: nothing
    // may be reported from a scene halfway through its destruction.
    if (view) {
        disconnect(view->verticalScrollBar(), nullptr, this, nullptr);
        disconnect(view->horizontalScrollBar(), nullptr, this, nullptr);
    }
}

void IQImageScene::reportScroll()
{
    emit scrollValueChanged(this, view->horizontalScrollBar()->value(),
                            view->verticalScrollBar()->value());
}

QPointF IQImageScene::viewPosition(const QPointF &scenePosition) const
{
    return view->mapFromScene(scenePosition);
}

void IQImageScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dragging = true;
        lastPos = viewPosition(event->scenePos());
    }
    QGraphicsScene::mousePressEvent(event);
}

void IQImageScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (dragging) {
        const QPointF p = viewPosition(event->scenePos());
        const int h = steppedValue(view->horizontalScrollBar()->value(), p.x(), lastPos.x());
        const int v = steppedValue(view->verticalScrollBar()->value(), p.y(), lastPos.y());
        if (std::lround(p.x()) != std::lround(lastPos.x()))
            lastPos.setX(p.x());
        if (std::lround(p.y()) != std::lround(lastPos.y()))
            lastPos.setY(p.y());
        view->verticalScrollBar()->setValue(v);
        view->horizontalScrollBar()->setValue(h);
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void IQImageScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragging = false;
    QGraphicsScene::mouseReleaseEvent(event);
}

void IQImageScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    QGraphicsScene::wheelEvent(event);
}
