import QtQuick
import KlarVis

// Red hint when a screenshot could not be saved, beside or below the screenshot button where
// the window gives it a room (see PlacedMessage): it hides no control and takes no click.
PlacedMessage {
    id: screenshotHintToast

    function show() {
        toastAnim.restart()
    }

    color: Theme.danger
    opacity: 0
    label.objectName: "hintLabel"
    text: Settings.screenshotPath === ""
          ? qsTranslate("Main", "Screenshot: zuerst in den Einstellungen einen Ordner wählen")
          : qsTranslate("Main", "Screenshot fehlgeschlagen — siehe Log")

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
