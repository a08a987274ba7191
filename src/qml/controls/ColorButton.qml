import QtQuick
import QtQuick.Dialogs
import KlarVis

// A colour swatch that opens a colour dialog. It never changes `pickedColor` itself: the owner
// binds it and assigns what `colorPicked` reports.
Rectangle {
    id: colorButton

    property color pickedColor: "white"

    signal colorPicked(color newColor)

    function openDialog() {
        // A dialog cancelled after a change keeps that change as its selection; it opens again
        // on the colour the swatch shows.
        colorDialogHolder.object.selectedColor = pickedColor
        colorDialogHolder.open()
    }

    width: 32
    height: 32
    radius: 4
    color: pickedColor
    border.width: 1
    border.color: Theme.dividerStrong
    opacity: enabled ? 1.0 : 0.35

    MouseArea {
        id: swatchMouse
        objectName: "swatchMouse"
        anchors.fill: parent
        enabled: colorButton.enabled
        cursorShape: colorButton.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: colorButton.openDialog()
    }

    QtDialogHolder {
        id: colorDialogHolder
        parentWindow: colorButton.Window.window
        delegate: ColorDialog {
            objectName: "colorDialog"
            // The system's colour dialog bears this title; Qt's own would open without one.
            title: qsTr("Farbe")
            selectedColor: colorButton.pickedColor
            onAccepted: colorButton.colorPicked(selectedColor)
        }
    }
}
