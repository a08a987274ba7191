import QtQuick
import KlarVis

// Red hint under the top bar when a screenshot could not be saved.
Rectangle {
    id: screenshotHintToast

    function show() {
        toastAnim.restart()
    }

    width: Math.min(420, hintLabel.implicitWidth + 32)
    height: 36
    radius: 6
    color: Theme.danger
    opacity: 0
    visible: opacity > 0

    MessageShield {}

    Text {
        id: hintLabel
        objectName: "hintLabel"
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 12
        text: Settings.screenshotPath === ""
              ? qsTranslate("Main", "Screenshot: zuerst in den Einstellungen einen Ordner wählen")
              : qsTranslate("Main", "Screenshot fehlgeschlagen — siehe Log")
    }

    SequentialAnimation {
        id: toastAnim
        NumberAnimation {
            target: screenshotHintToast
            property: "opacity"
            to: 1
            duration: 150
        }
        PauseAnimation {
            duration: 2400
        }
        NumberAnimation {
            target: screenshotHintToast
            property: "opacity"
            to: 0
            duration: 300
        }
    }
}
