#pragma once

#include "app/item_window_filter.h"

#include <QObject>
#include <QPointF>
#include <QQuickItem>

namespace klarvis {

// Whether the pointer lies on a control where the user sees that control, for a hover look or a
// tip that must belong only to the control under the pointer. Qt Quick can leave a control's hover
// on after it moved away from under a resting pointer (a new list row first laid out beneath it),
// and on below a modal drawer or dialog that opened over it; only the window's own input says
// where the pointer is. Read `revision` with `reaches` in a binding: it changes with each move of
// the pointer and after each frame's layout, when what lies under the pointer may have moved. GUI
// thread.
class PointerPlace : public QObject
{
    Q_OBJECT
    // An item of the window whose pointer is followed.
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    explicit PointerPlace(QObject* parent = nullptr);

    QQuickItem* item() const;
    void setItem(QQuickItem* item);
    int revision() const;

    // Whether the pointer lies on the part of `control` in sight, and no modal popup above it
    // (a drawer, a dialog) hides it.
    Q_INVOKABLE bool reaches(QQuickItem* control) const;

signals:
    void itemChanged();
    void revisionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bump();
    void followFrames();
    bool hiddenByModalPopup(QQuickItem* control) const;

    int m_revision = 0;
    bool m_inside = false;
    QPointF m_position;
    QMetaObject::Connection m_frames;
    ItemWindowFilter m_itemWindow{this, [this] {
                                      m_inside = false;
                                      followFrames();
                                      bump();
                                  }};
};

} // namespace klarvis
