/*
 * Tracks whether a moving pointer brought hover onto an item, and ends that hover when the item
 * slips away without an event. eventFilter() turns it on and keeps the pointer's place in the
 * scene. setHovered() then connects to the positions of the item, its ancestors and its window,
 * whose changes lead to check(), which tests the kept place against the item again. These
 * connections last only as long as the hover.
 */
#include "app/pointer_hover.h"

#include <QCursor>
#include <QHoverEvent>
#include <QQuickWindow>

namespace klarvis {

PointerHover::PointerHover(QObject* parent)
    : QObject(parent)
{
}

PointerHover::~PointerHover()
{
    unwatchPlace();
    for (const QMetaObject::Connection& connection : std::as_const(m_itemConnections))
        disconnect(connection);
    if (m_item)
        m_item->removeEventFilter(this);
}

QQuickItem* PointerHover::item() const
{
    return m_item;
}

void PointerHover::setItem(QQuickItem* item)
{
    if (m_item == item)
        return;
    // Ends the hover while the old item is still set, so its place connections go with it and the
    // new item starts without hover.
    setHovered(false);
    for (const QMetaObject::Connection& connection : std::as_const(m_itemConnections))
        disconnect(connection);
    m_itemConnections.clear();
    if (m_item)
        m_item->removeEventFilter(this);
    m_item = item;
    if (m_item) {
        // An item with a hover switch of its own keeps it; a plain item would send no hover.
        if (m_item->metaObject()->indexOfProperty("hoverEnabled") < 0)
            m_item->setAcceptHoverEvents(true);
        m_item->installEventFilter(this);
        m_itemConnections = {
            connect(m_item, &QQuickItem::visibleChanged, this, &PointerHover::check),
            connect(m_item, &QQuickItem::enabledChanged, this, &PointerHover::check),
            connect(m_item, &QQuickItem::windowChanged, this, &PointerHover::check),
        };
    }
    emit itemChanged();
}

bool PointerHover::hovered() const
{
    return m_hovered;
}

bool PointerHover::movedHere(const QHoverEvent* event)
{
    return event->timestamp() != 0 && event->position() != event->oldPosF();
}

bool PointerHover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_item)
        return false;
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        // A hover that stands still leaves the state as it is: it keeps a hover the pointer
        // brought and brings none of its own.
        const auto* hover = static_cast<const QHoverEvent*>(event);
        if (movedHere(hover)) {
            // Kept in scene coordinates, since a position within the item would move along with it
            // and check() could not notice the shift.
            m_pointerScenePos = m_item->mapToScene(hover->position());
            setHovered(true);
        }
        break;
    }
    case QEvent::HoverLeave:
        setHovered(false);
        break;
    default:
        break;
    }
    // The events are only observed; the item still receives them.
    return false;
}

void PointerHover::setHovered(bool hovered)
{
    // Without this return each pointer move would rebuild the connections up the whole parent
    // chain.
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    if (m_hovered)
        watchPlace();
    else
        unwatchPlace();
    emit hoveredChanged();
}

void PointerHover::check()
{
    if (!m_hovered)
        return;
    // With the pointer at scene x 110 over an item from 100 to 140, a layout that moves the item
    // to 200 maps the pointer to -90, outside it, and the hover ends.
    if (!m_item || !m_item->isVisible() || !m_item->isEnabled() || !m_item->window()
        || !m_item->contains(m_item->mapFromScene(m_pointerScenePos)))
        setHovered(false);
}

void PointerHover::watchPlace()
{
    unwatchPlace();
    for (QQuickItem* item = m_item; item; item = item->parentItem()) {
        m_placeConnections << connect(item, &QQuickItem::xChanged, this, &PointerHover::check)
                           << connect(item, &QQuickItem::yChanged, this, &PointerHover::check)
                           << connect(item, &QQuickItem::parentChanged, this, [this] {
                                  // The new parent chain is connected before the check, because
                                  // the check may end the hover and drop the connections; the
                                  // other way round they would outlive it.
                                  watchPlace();
                                  check();
                              });
    }
    m_placeConnections << connect(m_item, &QQuickItem::widthChanged, this, &PointerHover::check)
                       << connect(m_item, &QQuickItem::heightChanged, this, &PointerHover::check);
    // A window moved under a resting pointer sends no hover either: the pointer now stands
    // elsewhere in the scene.
    if (QQuickWindow* window = m_item->window()) {
        const auto windowMoved = [this] {
            // A window moved 30 to the right leaves a resting pointer 30 further left in its
            // scene, so the kept place is read anew before the check.
            if (m_item && m_item->window())
                m_pointerScenePos = m_item->window()->mapFromGlobal(QCursor::pos());
            check();
        };
        m_placeConnections << connect(window, &QWindow::xChanged, this, windowMoved)
                           << connect(window, &QWindow::yChanged, this, windowMoved);
    }
}

void PointerHover::unwatchPlace()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_placeConnections))
        disconnect(connection);
    m_placeConnections.clear();
}

} // namespace klarvis
