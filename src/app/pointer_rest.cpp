/*
 * Holds one scene position and drops it at the first window input that leads away: rest() sets it,
 * then eventFilter() tests events through leavesRest().
 */
#include "app/pointer_rest.h"

#include <QGuiApplication>
#include <QLineF>
#include <QQuickWindow>
#include <QSinglePointEvent>
#include <QStyleHints>

namespace klarvis {

PointerRest::PointerRest(QObject* parent)
    : QObject(parent)
{
}

QQuickItem* PointerRest::item() const
{
    return m_itemWindow.item();
}

void PointerRest::setItem(QQuickItem* item)
{
    if (m_itemWindow.setItem(item))
        emit itemChanged();
}

bool PointerRest::resting() const
{
    return m_resting;
}

void PointerRest::rest(QPointF scenePos)
{
    m_restPos = scenePos;
    // While already resting, this emits nothing; only the place has changed.
    setResting(true);
}

bool PointerRest::leavesRest(const QEvent* event, QPointF restPos)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Leave:
        return true;
    case QEvent::MouseMove:
    case QEvent::Wheel: {
        // A hand that turns the wheel nudges the mouse by a pixel or two; that is no move.
        const QPointF at = static_cast<const QSinglePointEvent*>(event)->scenePosition();
        // Measured from the resting place, not the previous event, so small steps add up: with a
        // start distance of 10, an offset of (6, 8) leaves.
        return QLineF(at, restPos).length() >= QGuiApplication::styleHints()->startDragDistance();
    }
    default:
        return false;
    }
}

void PointerRest::setResting(bool resting)
{
    if (m_resting == resting)
        return;
    m_resting = resting;
    emit restingChanged();
}

bool PointerRest::eventFilter(QObject* watched, QEvent* event)
{
    if (m_resting && watched == m_itemWindow.window() && leavesRest(event, m_restPos)) {
        // Cleared first, so slots on moved() already read resting() as false.
        setResting(false);
        emit moved();
    }
    // The event is only observed and goes on to the window.
    return false;
}

} // namespace klarvis
