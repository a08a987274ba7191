import QtQuick
import KlarVis

// The short-lived ring at the point of a focus tap; the sweep's feedback is placed on its point.
Rectangle {
    id: focusTapMarker

    property real cx: 0
    property real cy: 0

    function flashAt(px, py) {
        cx = px
        cy = py
        focusMarkerAnim.restart()
    }

    x: cx - 23
    y: cy - 23
    width: 46
    height: 46
    radius: 23
    color: "transparent"
    border.color: Theme.focusActive
    border.width: 2
    antialiasing: true
    opacity: 0
    visible: opacity > 0

    NumberAnimation {
        id: focusMarkerAnim
        target: focusTapMarker
        property: "opacity"
        from: 1.0
        to: 0.0
        duration: 750
        easing.type: Easing.OutQuad
    }
}
