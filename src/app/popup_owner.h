#pragma once

#include <QObject>

class QQuickItem;

namespace klarvis {

// The popup behind an item of the window's overlay, for QML, which sees a popup's item but not the
// popup that owns it. Qt's own dialogs (file, folder, colour) are popups that the application does
// not build itself: it reaches them only through what their opening adds to the overlay.
class PopupOwner : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The popup whose item `item` is, else null. It stays its owner's: QML never deletes it.
    Q_INVOKABLE QObject* popupOf(QQuickItem* item) const;
};

} // namespace klarvis
