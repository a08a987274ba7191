#pragma once

#include "app/item_window_filter.h"

#include <QObject>
#include <QPointF>
#include <QQuickItem>

namespace klarvis {

// Hands a wheel turned over a popup to that popup while a modal popup lies beneath it. Qt 6.4's
// overlay, filtering the window's wheel events, asks every open popup whether it blocks the item
// under the pointer and does not stop at the popup that holds that item: a modal popup lower down
// (the drawer, a dialog) then swallows the wheel meant for a dialog, a file chooser or a drop-down
// list opened above it, modal or not. The relay sees the wheel before the overlay and, in exactly
// that case, gives it to the window's own delivery, which reaches the items under the pointer from
// the top. Every popup keeps its modality, and a wheel beside the upper popup (over its veil) or
// over a popup that another one covers stays with the overlay. GUI thread.
class PopupWheelRelay : public QObject
{
    Q_OBJECT
    // The window's overlay layer (`Overlay.overlay`), whose window the relay watches.
    Q_PROPERTY(QQuickItem* overlay READ overlay WRITE setOverlay NOTIFY overlayChanged)

public:
    explicit PopupWheelRelay(QObject* parent = nullptr);

    QQuickItem* overlay() const;
    void setOverlay(QQuickItem* overlay);

    // Whether a wheel at `scenePos` is over an open popup that some open modal popup beneath it
    // would keep it from: the topmost shown child of `overlay` there is a popup's item and a
    // modal popup's item lies lower in the overlay's stacking.
    static bool overPopupAboveModal(const QQuickItem* overlay, QPointF scenePos);

signals:
    void overlayChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Installed once the overlay, and with it the overlay's own filter, exists: this one runs first.
    ItemWindowFilter m_overlayWindow{this};
};

} // namespace klarvis
