/*
 * Turns a view's scroll bars into reports of both values, scrolls the view in fixed steps against
 * a left-button drag, and draws a comparison original over the picture with a draggable divider.
 * The constructor installs the scene on the view and connects both bars, and the destructor
 * disconnects them first. A press near the divider starts a divider drag and any other left press
 * starts a scroll drag. Moves update whichever drag is active, and a release ends both.
 */
#include "iqimagescene.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// The scroll value moves against the pointer, so that the picture follows it.
int steppedValue(int value, double pointer, double last)
{
    // Rounding to whole pixels makes sub-pixel motion move nothing: a pointer at 12.4 after 11.6
    // rounds to 12 both times, so the value stays.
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
        // The QPointer is null when the view was destroyed first, and then there is nothing to
        // disconnect.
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

void IQImageScene::setComparison(OriginalPainter originalPainter, double dividerX, bool whole)
{
    original = std::move(originalPainter);
    divider = dividerX;
    wholeOriginal = whole;
    // A divider drag in progress survives only while a comparison that has a divider remains.
    draggingDivider = draggingDivider && original && !whole;
    update();
}

void IQImageScene::updateAroundDivider(double from, double to)
{
    // Only the band the divider crossed, and the line itself, change.
    const double left = std::min(from, to) - DIVIDER_GRIP;
    // For example, a move from 100 to 60 repaints x from 52 to 108, over the full height of the
    // scene rectangle.
    const double right = std::max(from, to) + DIVIDER_GRIP;
    update(QRectF(left, sceneRect().top(), right - left, sceneRect().height()));
}

void IQImageScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    const QRectF picture = sceneRect();
    if (!original || picture.isEmpty())
        return;
    // Unless the original is shown whole, its side is the strip from the left edge up to the
    // divider, and only the exposed part of that strip is handed to the painter.
    const QRectF originalSide = wholeOriginal ? picture : QRectF(0, 0, divider, picture.height());
    const QRectF shown = rect.intersected(originalSide);
    if (!shown.isEmpty()) {
        // Whole pixels are drawn: the clip keeps the look's side of the divider.
        painter->save();
        painter->setClipRect(originalSide, Qt::IntersectClip);
        original(painter, shown);
        painter->restore();
    }
    if (wholeOriginal)
        return;
    // The divider: a light line with dark edges, seen on any picture.
    const QRectF line(divider - 1, 0, 2, picture.height());
    if (!line.intersects(rect))
        return;
    // The dark band is one pixel wider on each side, so the light line drawn next covers its
    // middle and leaves dark edges.
    painter->fillRect(line.adjusted(-1, 0, 1, 0), QColor(0, 0, 0, 160));
    painter->fillRect(line, QColor(255, 255, 255, 230));
}

void IQImageScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The divider takes the press over a scroll drag only when a split comparison is active and
    // the press lands within DIVIDER_GRIP scene units of it.
    if (event->button() == Qt::LeftButton && original && !wholeOriginal
        && std::abs(event->scenePos().x() - divider) <= DIVIDER_GRIP) {
        draggingDivider = true;
        QGraphicsScene::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        dragging = true;
        // Positions are kept in view coordinates, so the scrolling that the drag causes does not
        // shift the reference point.
        lastPos = viewPosition(event->scenePos());
    }
    QGraphicsScene::mousePressEvent(event);
}

void IQImageScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (draggingDivider) {
        const double x = std::clamp(event->scenePos().x(), 0.0, sceneRect().width());
        const double from = divider;
        divider = x;
        updateAroundDivider(from, x);
        emit dividerDragged(x);
    } else if (dragging) {
        const QPointF p = viewPosition(event->scenePos());
        const int h = steppedValue(view->horizontalScrollBar()->value(), p.x(), lastPos.x());
        const int v = steppedValue(view->verticalScrollBar()->value(), p.y(), lastPos.y());
        // The reference moves only on an axis whose rounded position changed, so slow motion
        // builds up until it crosses a whole pixel.
        if (std::lround(p.x()) != std::lround(lastPos.x()))
            lastPos.setX(p.x());
        if (std::lround(p.y()) != std::lround(lastPos.y()))
            lastPos.setY(p.y());
        // Each bar whose value changes emits valueChanged, so one move can produce two reports
        // through reportScroll.
        view->verticalScrollBar()->setValue(v);
        view->horizontalScrollBar()->setValue(h);
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void IQImageScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        dragging = false;
        draggingDivider = false;
    }
    QGraphicsScene::mouseReleaseEvent(event);
}

void IQImageScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    QGraphicsScene::wheelEvent(event);
}
