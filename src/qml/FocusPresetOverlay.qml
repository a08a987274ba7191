import QtQuick
import KlarVis

// Stand-in for the strip of focus presets over the picture; it sizes itself.
Item {
    implicitWidth: 150
    implicitHeight: 40

    // Chrome over the picture takes its own presses, hover and wheel.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
}
