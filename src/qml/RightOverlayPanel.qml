import QtQuick
import KlarVis

// Stand-in for the right side panel (overlay circles and crosshair). Its width is its own: the
// handle alone when folded, the content beside it when open.
Rectangle {
    id: rightPanel

    property bool expanded: Settings.overlayPanelExpandedAtStart
    readonly property int contentWidth: 340
    readonly property int handleWidth: 28

    width: expanded ? contentWidth + handleWidth : handleWidth
    color: Theme.panelBg

    Behavior on width {
        NumberAnimation { duration: 180; easing.type: Easing.InOutCubic }
    }

    // Presses and hover over the panel stay with it; the picture underneath reacts to them.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
    }

    // Wheel events over the panel never reach the zoom of the picture.
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => event.accepted = true
    }

    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: rightPanel.handleWidth
        color: Theme.handleBg

        TapHandler {
            onTapped: rightPanel.expanded = !rightPanel.expanded
        }
    }
}
