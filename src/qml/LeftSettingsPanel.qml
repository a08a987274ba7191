import QtQuick
import KlarVis

// Stand-in for the left side panel (camera and calibration tabs). Its width is its own: the
// handle alone when folded, the content beside it when open.
Rectangle {
    id: leftPanel

    property bool expanded: Settings.cameraPanelExpandedAtStart
    readonly property int contentWidth: 400
    readonly property int handleWidth: 28

    function switchToCamera() {
        expanded = true
    }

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
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: leftPanel.handleWidth
        color: Theme.handleBg

        TapHandler {
            onTapped: leftPanel.expanded = !leftPanel.expanded
        }
    }
}
