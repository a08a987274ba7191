#include "app/popup_wheel_relay.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include <algorithm>

namespace klarvis {

namespace {

// The popup whose item `item` is (a popup's item is a child of the popup object), else null.
const QObject* popupOf(const QQuickItem* item)
{
    const QObject* owner = item->parent();
    return owner && owner->inherits("QQuickPopup") ? owner : nullptr;
}

// The overlay's children bottom to top, as they are drawn: by z, and at equal z in their order.
QList<QQuickItem*> stackingOrder(const QQuickItem* overlay)
{
    QList<QQuickItem*> items = overlay->childItems();
    std::stable_sort(items.begin(), items.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return items;
}

} // namespace

PopupWheelRelay::PopupWheelRelay(QObject* parent)
    : QObject(parent)
{
}

QQuickItem* PopupWheelRelay::overlay() const
{
    return m_overlayWindow.item();
}

void PopupWheelRelay::setOverlay(QQuickItem* overlay)
{
    if (m_overlayWindow.setItem(overlay))
        emit overlayChanged();
}

bool PopupWheelRelay::overPopupAboveModal(const QQuickItem* overlay, QPointF scenePos)
{
    if (!overlay || !overlay->isVisible())
        return false;
    const QList<QQuickItem*> items = stackingOrder(overlay);
    qsizetype top = -1;
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        const QQuickItem* item = items.at(i);
        if (item->isVisible() && item->contains(item->mapFromScene(scenePos))) {
            top = i;
            break;
        }
    }
    // Over nothing, or over a veil: the overlay's own answer is the right one.
    if (top < 0 || !popupOf(items.at(top)))
        return false;
    for (qsizetype i = 0; i < top; ++i) {
        const QQuickItem* item = items.at(i);
        const QObject* popup = popupOf(item);
        if (popup && item->isVisible() && popup->property("modal").toBool())
            return true;
    }
    return false;
}

bool PopupWheelRelay::eventFilter(QObject* watched, QEvent* event)
{
    QQuickWindow* window = m_overlayWindow.window();
    if (event->type() != QEvent::Wheel || !window || watched != window)
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (!overPopupAboveModal(m_overlayWindow.item(), wheel->position()))
        return false;
    // QObject::event is public: called directly, the window delivers the event without passing
    // it through the event filters again, the overlay's among them.
    static_cast<QObject*>(window)->event(event);
    return true;
}

} // namespace klarvis
