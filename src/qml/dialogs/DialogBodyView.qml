import QtQuick
import QtQuick.Controls

// A dialog's body in a view that scrolls when the window leaves the dialog less room than the
// body needs: its user sets the implicit height to the body's own, the dialog's height follows
// it up to the window's room, and below that the body scrolls under the wheel and the scroll bar.
// With `fill` the body takes the view's height instead, for a part that grows with the dialog.
Flickable {
    id: view

    property bool fill: false

    objectName: "dialogBody"
    contentWidth: width
    contentHeight: fill ? height : implicitHeight
    // Clipped only while it scrolls, so nothing of a body that fits is cut at its edges.
    clip: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds

    // Layout rounding must not show a scroll bar when everything is visible.
    ScrollBar.vertical: ScrollBar {
        policy: view.contentHeight - view.height > 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }
}
