import QtQuick
import KlarVis

// Red notice under the top bar when a data file could not be written: the one listener of every
// store's failure, so no save that missed the disk passes silently.
Rectangle {
    id: saveFailureToast

    property string message: ""

    function show(text) {
        message = text
        toastAnim.restart()
    }

    width: Math.min(520, messageLabel.implicitWidth + 32)
    height: 36
    radius: 6
    color: Theme.danger
    opacity: 0
    visible: opacity > 0

    Connections {
        target: Settings
        function onSaveFailed() {
            saveFailureToast.show(qsTr("Die Einstellungen konnten nicht gespeichert werden."))
        }
    }
    Connections {
        target: Profiles
        function onSaveFailed() {
            saveFailureToast.show(qsTr("Die Teleskop-Profile konnten nicht gespeichert werden."))
        }
    }
    Connections {
        target: Correctors
        function onSaveFailed() {
            saveFailureToast.show(qsTr("Die Korrektor-Liste konnte nicht gespeichert werden."))
        }
    }
    Connections {
        target: TelescopeTypes
        function onSaveFailed() {
            saveFailureToast.show(qsTr("Die Liste der Bauarten konnte nicht gespeichert werden."))
        }
    }
    Connections {
        target: LegalDocs
        function onSaveFailed() {
            saveFailureToast.show(qsTr("Die Rechtstexte konnten nicht gespeichert werden."))
        }
    }
    Connections {
        target: Collimation
        function onFocusPresetsSaveFailed() {
            saveFailureToast.show(qsTr("Die Fokus-Presets konnten nicht gespeichert werden."))
        }
    }

    Text {
        id: messageLabel
        objectName: "messageLabel"
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: 12
        textFormat: Text.PlainText
        text: saveFailureToast.message
    }

    SequentialAnimation {
        id: toastAnim
        NumberAnimation {
            target: saveFailureToast
            property: "opacity"
            to: 1
            duration: 150
        }
        PauseAnimation {
            duration: 4000
        }
        NumberAnimation {
            target: saveFailureToast
            property: "opacity"
            to: 0
            duration: 300
        }
    }
}
