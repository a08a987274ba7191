#include "app/popup_owner.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace klarvis {

QObject* PopupOwner::popupOf(QQuickItem* item) const
{
    // A popup's item is a child of the popup object.
    QObject* owner = item ? item->parent() : nullptr;
    if (!owner || !owner->inherits("QQuickPopup"))
        return nullptr;
    QQmlEngine::setObjectOwnership(owner, QQmlEngine::CppOwnership);
    return owner;
}

} // namespace klarvis
