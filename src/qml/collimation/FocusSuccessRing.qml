import QtQuick
import KlarVis

// Green ring with a check mark where a focus sweep found its sharpest position.
Item {
    id: focusSuccessRing

    function flash() {
        successAnim.restart()
    }

    width: 54
    height: 54
    opacity: 0
    visible: opacity > 0

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: Theme.focusActive
        border.width: 3
        antialiasing: true
    }

    Text {
        anchors.centerIn: parent
        text: "✓"
        color: Theme.focusActive
        font.pixelSize: 26
        font.bold: true
    }

    NumberAnimation {
        id: successAnim
        target: focusSuccessRing
        property: "opacity"
        from: 1.0
        to: 0.0
        duration: 900
        easing.type: Easing.OutQuad
    }
}
