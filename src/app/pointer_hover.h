#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

class QHoverEvent;

namespace klarvis {

// Whether the pointer came onto an item by moving and is still over it. Qt Quick also reports
// hover on an item built, shown or moved under a pointer standing still, and Qt 6.4 gives that
// report before the layout has placed the item, so it can hold for an item that then lies
// elsewhere; nor does it take hover away from an item the layout moved off the pointer. Here only
// a hover that the pointer's own move brings counts, and it ends with the item's hover leave, its
// hiding or disabling, or the item (or an item it lies in, or its window) moving off the pointer.
// GUI thread.
class PointerHover : public QObject
{
    Q_OBJECT
    // The item whose hover events are watched: a MouseArea or control with hoverEnabled, or a
    // plain item (one with a HoverHandler), which is made to take hover events since a handler's
    // hover reaches no event filter. Not a Text, which sets that switch anew as it lays out, nor
    // a disabled control, which takes no hover: a plain item filling it stands in for either.
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)

public:
    explicit PointerHover(QObject* parent = nullptr);
    ~PointerHover() override;

    QQuickItem* item() const;
    void setItem(QQuickItem* item);

    bool hovered() const;

    // Whether the hover event `event` was brought by a move of the pointer: the hover Qt Quick
    // sends once a frame where items changed stands where the last one stood and has no time.
    static bool movedHere(const QHoverEvent* event);

signals:
    void itemChanged();
    void hoveredChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHovered(bool hovered);
    // Ends the hover where the item can no longer be under the pointer.
    void check();
    // While hovered, every item from the item up to the scene reports a move.
    void watchPlace();
    void unwatchPlace();

    bool m_hovered = false;
    QPointF m_pointerScenePos;
    QPointer<QQuickItem> m_item;
    QList<QMetaObject::Connection> m_itemConnections;
    QList<QMetaObject::Connection> m_placeConnections;
};

} // namespace klarvis
