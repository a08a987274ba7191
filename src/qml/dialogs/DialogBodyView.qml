import QtQuick
import QtQuick.Controls

// A dialog's body in a view that scrolls when the window leaves the dialog less room than the
// body needs: its user sets the implicit height to the body's own, the dialog's height follows
// it up to the window's room, and below that the body scrolls under the wheel and the scroll bar.
// With `fill` the body takes the view's height instead, for a part that grows with the dialog.
Flickable {
    id: view

    property bool fill: false
    // The part `keepInView` was last asked for, followed through the layout runs that place it.
    property Item _kept: null
    property real _keptMargin: 0

    objectName: "dialogBody"
    contentWidth: width
    contentHeight: fill ? height : implicitHeight
    // Clipped only while it scrolls, so nothing of a body that fits is cut at its edges.
    clip: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds

    // Scrolls as little as it takes for `item`, a part of the body, to show whole with `margin`
    // around it where there is room; of an item higher than the view its top shows.
    function bringIntoView(item, margin) {
        const room = margin ?? 0
        const top = item.mapToItem(contentItem, 0, 0).y - room
        const bottom = top + item.height + 2 * room
        let y = contentY
        if (bottom > y + height)
            y = bottom - height
        if (top < y)
            y = top
        contentY = Math.max(0, Math.min(y, contentHeight - height))
    }

    // Brings `item` into view now and again whenever the body's layout moves it, until it hides
    // or the user scrolls: a part shown a moment ago has its place only once the layout has run.
    function keepInView(item, margin) {
        _kept = item
        _keptMargin = margin ?? 0
        bringIntoView(item, _keptMargin)
    }

    function _followKept() {
        if (!_kept)
            return
        if (!_kept.visible)
            _kept = null
        else
            bringIntoView(_kept, _keptMargin)
    }

    onContentHeightChanged: _followKept()
    onHeightChanged: _followKept()
    onMovementStarted: _kept = null

    Connections {
        target: view._kept
        function onYChanged() { view._followKept() }
        function onHeightChanged() { view._followKept() }
        function onVisibleChanged() { view._followKept() }
    }

    // Layout rounding must not show a scroll bar when everything is visible.
    ScrollBar.vertical: ScrollBar {
        policy: view.contentHeight - view.height > 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }
}
