import QtQuick
import KlarVis

// A short message under the tap point when a focus sweep could not focus. It takes no click: the
// focus-tap mode stays on, and a tap on the picture beneath it is the user's next try.
Rectangle {
    id: focusResultToast

    readonly property alias text: focusToastLabel.text

    function show(msg) {
        focusToastLabel.text = msg
        focusToastAnim.restart()
    }

    width: focusToastLabel.implicitWidth + 20
    height: focusToastLabel.implicitHeight + 12
    color: Qt.rgba(0, 0, 0, 0.82)
    radius: 6
    border.color: Theme.toastBorder
    border.width: 1
    opacity: 0
    visible: opacity > 0

    Text {
        id: focusToastLabel
        objectName: "focusToastLabel"
        anchors.centerIn: parent
        color: Theme.toastText
        font.pixelSize: 12
        font.bold: true
    }

    SequentialAnimation {
        id: focusToastAnim
        NumberAnimation {
            target: focusResultToast
            property: "opacity"
            from: 0
            to: 1
            duration: 150
        }
        PauseAnimation {
            duration: 2200
        }
        NumberAnimation {
            target: focusResultToast
            property: "opacity"
            to: 0
            duration: 400
        }
    }
}
