/*
 * Moves an event filter from window to window along with an item. setItem() and the item's
 * windowChanged signal both lead to watch(), which takes the filter off the old window, puts it on
 * the new one and then runs the callback, so the callback already sees the new window().
 */
#include "app/item_window_filter.h"

#include <QQuickWindow>

namespace klarvis {

ItemWindowFilter::ItemWindowFilter(QObject* filter, std::function<void()> windowChanged)
    : m_filter(filter)
    , m_windowChanged(std::move(windowChanged))
{
}

ItemWindowFilter::~ItemWindowFilter()
{
    // The connection's context is the filter, not this object, so it must be cut here: its lambda
    // holds this.
    QObject::disconnect(m_itemConnection);
    if (m_window)
        m_window->removeEventFilter(m_filter);
}

QQuickItem* ItemWindowFilter::item() const
{
    return m_item;
}

bool ItemWindowFilter::setItem(QQuickItem* item)
{
    if (m_item == item)
        return false;
    QObject::disconnect(m_itemConnection);
    m_item = item;
    if (m_item)
        m_itemConnection = QObject::connect(m_item, &QQuickItem::windowChanged, m_filter,
                                            [this](QQuickWindow* window) { watch(window); });
    watch(m_item ? m_item->window() : nullptr);
    return true;
}

QQuickWindow* ItemWindowFilter::window() const
{
    return m_window;
}

void ItemWindowFilter::watch(QQuickWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(m_filter);
    m_window = window;
    // Filters installed later run first: one installed after Qt Quick's own filters (the overlay's)
    // sees the events before them.
    if (m_window)
        m_window->installEventFilter(m_filter);
    if (m_windowChanged)
        m_windowChanged();
}

} // namespace klarvis
