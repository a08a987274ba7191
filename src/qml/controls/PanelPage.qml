import QtQuick
import QtQuick.Controls
import KlarVis

// One page of a side panel: a vertical scroll area as wide as the panel that hosts one pane and
// takes the pane's implicit height as its content height.
Flickable {
    id: page

    default property Item pane: null
    // A turn of the wheel that scrolls the page keeps scrolling it until the wheel has rested
    // for 1.5 s or the pointer moves, as web browsers hold a wheel to the box it scrolls.
    readonly property bool wheelScrolling: wheelRest.running
    // The wheel scrolled the page and the pointer has not moved since: the controls the page
    // carried under the pointer leave the wheel to the page, during the turn and after it, until
    // the pointer moves onto one of them (WheelGesture.js).
    readonly property bool holdsWheel: pointerRest.resting

    contentWidth: width
    contentHeight: pane ? pane.implicitHeight : 0
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    clip: true

    function _host() {
        if (!pane || pane.parent === contentItem)
            return
        pane.parent = contentItem
        pane.width = Qt.binding(() => page.contentWidth)
    }

    onPaneChanged: _host()
    Component.onCompleted: _host()

    data: [
        // Below the pane, it meets only the wheel that no control under the pointer took, and
        // hands it on to the page, which scrolls by it.
        MouseArea {
            parent: page.contentItem
            anchors.fill: parent
            z: -1
            acceptedButtons: Qt.NoButton
            onWheel: wheel => {
                pointerRest.rest(mapToItem(null, wheel.x, wheel.y))
                wheelRest.restart()
                wheel.accepted = false
            }
        },
        // A careful hand turns a notch a second; a pause this long is a wheel at rest.
        Timer {
            id: wheelRest
            interval: 1500
        },
        PointerRest {
            id: pointerRest
            item: page
            onMoved: wheelRest.stop()
        }
    ]

    ScrollBar.vertical: ScrollBar {
        policy: ScrollBar.AsNeeded
        minimumSize: 0.1
    }
}
