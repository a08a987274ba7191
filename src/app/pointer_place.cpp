#include "app/pointer_place.h"

#include "app/tip_place.h"

#include <QQuickWindow>
#include <QSinglePointEvent>

#include <algorithm>

namespace klarvis {

PointerPlace::PointerPlace(QObject* parent)
    : QObject(parent)
{ }

QQuickItem* PointerPlace::item() const
{
    return m_itemWindow.item();
}

void PointerPlace::setItem(QQuickItem* item)
{
    if (m_itemWindow.setItem(item))
        emit itemChanged();
}

int PointerPlace::revision() const
{
    return m_revision;
}

void PointerPlace::bump()
{
    ++m_revision;
    emit revisionChanged();
}

void PointerPlace::followFrames()
{
    disconnect(m_frames);
    // After each frame's polish the layout of the frame is done: what it moved under a resting
    // pointer (or away from it) is where it shows.
    if (QQuickWindow* window = m_itemWindow.window())
        m_frames = connect(window, &QQuickWindow::afterAnimating, this, &PointerPlace::bump);
}

bool PointerPlace::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_itemWindow.window())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        m_position = static_cast<const QSinglePointEvent*>(event)->scenePosition();
        m_inside = true;
        bump();
        break;
    case QEvent::Leave:
        m_inside = false;
        bump();
        break;
    default: break;
    }
    return false;
}

bool PointerPlace::hiddenByModalPopup(QQuickItem* control) const
{
    QQuickWindow* window = m_itemWindow.window();
    if (!window)
        return false;
    // The overlay holds the popups' items, stacked in paint order.
    QQuickItem* overlay = nullptr;
    for (QQuickItem* child : window->contentItem()->childItems()) {
        if (child->inherits("QQuickOverlay"))
            overlay = child;
    }
    if (!overlay)
        return false;

    QList<QQuickItem*> layers = overlay->childItems();
    std::stable_sort(layers.begin(), layers.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    // The control's own popup, if it lies in one.
    QQuickItem* own = nullptr;
    for (QQuickItem* at = control; at; at = at->parentItem()) {
        if (at->parentItem() == overlay)
            own = at;
    }
    bool above = false;
    for (QQuickItem* layer : layers) {
        if (layer == own) {
            above = true;
            continue;
        }
        QObject* popup = layer->parent();
        const bool modal =
            layer->isVisible() && popup && popup->inherits("QQuickPopup") && popup->property("modal").toBool();
        // A modal popup over the page, or over the popup the control lies in.
        if (modal && (!own || above))
            return true;
    }
    return false;
}

bool PointerPlace::reaches(QQuickItem* control) const
{
    if (!m_inside || !control || control->window() != m_itemWindow.window())
        return false;
    const std::optional<QRectF> shown = TipPlace::shownRect(control);
    return shown && shown->contains(m_position) && !hiddenByModalPopup(control);
}

} // namespace klarvis
