#pragma once

#include <QPointer>
#include <QQuickItem>

#include <functional>

class QQuickWindow;

namespace klarvis {

// Keeps an event filter installed on the window an item is shown in, and follows the item into
// another window or out of every window. For a QML helper that must see a window's input before
// the items do, and knows the window only through an item it is handed. GUI thread.
class ItemWindowFilter
{
public:
    // `filter` receives the window's events; `windowChanged`, when given, is called after each
    // change of the watched window.
    explicit ItemWindowFilter(QObject* filter, std::function<void()> windowChanged = {});
    ~ItemWindowFilter();
    ItemWindowFilter(const ItemWindowFilter&) = delete;
    ItemWindowFilter& operator=(const ItemWindowFilter&) = delete;

    QQuickItem* item() const;
    // Whether the item changed.
    bool setItem(QQuickItem* item);
    QQuickWindow* window() const;

private:
    void watch(QQuickWindow* window);

    QObject* m_filter;
    std::function<void()> m_windowChanged;
    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_itemConnection;
};

} // namespace klarvis
