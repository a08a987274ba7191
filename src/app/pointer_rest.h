#pragma once

#include "app/item_window_filter.h"

#include <QObject>
#include <QPointF>
#include <QQuickItem>

namespace klarvis {

// Whether the pointer still rests where a wheel scrolled a page under it. While a page scrolls,
// its controls pass under a pointer that stands still, and Qt Quick reports hover at the pointer
// as though it had come onto them; only the window's own input tells a hand that moved: a mouse
// move or a wheel turned farther than a drag's start distance from the resting place, a press,
// or the pointer leaving the window. The filter sees that input before the items do, so a control
// that asks on the next wheel already has the answer. GUI thread.
class PointerRest : public QObject
{
    Q_OBJECT
    // The item whose window's input is watched.
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool resting READ resting NOTIFY restingChanged)

public:
    explicit PointerRest(QObject* parent = nullptr);

    QQuickItem* item() const;
    void setItem(QQuickItem* item);

    bool resting() const;

    // The pointer rests at `scenePos` from now on, until it moves.
    Q_INVOKABLE void rest(QPointF scenePos);

    // Whether the input `event` takes a pointer resting at `restPos` away from there.
    static bool leavesRest(const QEvent* event, QPointF restPos);

signals:
    void itemChanged();
    void restingChanged();
    // The resting pointer moved.
    void moved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setResting(bool resting);

    bool m_resting = false;
    QPointF m_restPos;
    // In another window, or in none, the pointer rests nowhere on the item.
    ItemWindowFilter m_itemWindow{this, [this] { setResting(false); }};
};

} // namespace klarvis
