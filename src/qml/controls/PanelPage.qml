import QtQuick
import QtQuick.Controls
import KlarVis

// One page of a side panel: a vertical scroll area as wide as the panel that hosts one pane and
// takes the pane's implicit height as its content height.
Flickable {
    id: page

    default property Item pane: null
    // A turn of the wheel is scrolling the page, until the wheel rests: the controls it carries
    // under the pointer meanwhile leave the wheel to the page (WheelGesture.js).
    readonly property bool wheelScrolling: wheelRest.running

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
                wheelRest.restart()
                wheel.accepted = false
            }
        },
        // A wheel's notches come some 10 to 100 ms apart while it turns; a pause this long is a
        // wheel at rest.
        Timer {
            id: wheelRest
            interval: 400
        }
    ]

    ScrollBar.vertical: ScrollBar {
        policy: ScrollBar.AsNeeded
        minimumSize: 0.1
    }
}
