import QtQuick
import KlarVis

// The half-transparent plate under controls that float over the picture, readable on a dark
// star field and on a bright flat alike. Accent-coloured while its tool is switched on.
Rectangle {
    id: plate

    property bool active: false
    property color restColor: Qt.rgba(0, 0, 0, 0.55)
    property color activeColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.45)

    radius: 8
    color: active ? activeColor : restColor
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.15)

    Behavior on color {
        ColorAnimation { duration: 120 }
    }

    // The plate is chrome: presses, hover and wheel on it stay off the picture beneath.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
}
