import QtQuick

// Lies over a message the user sees (a toast over the live view or a panel), so that a click,
// the wheel or the hover on it reaches none of the controls the message hides.
MouseArea {
    anchors.fill: parent
    hoverEnabled: true
    acceptedButtons: Qt.AllButtons
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
