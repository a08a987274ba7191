import QtQuick
import KlarVis

// Red notice under the top bar when a data file could not be written: the one listener of every
// store's failure, so no save that missed the disk passes silently. A failure of the settings
// stays shown until one of their saves succeeds; the others show for a few seconds.
Rectangle {
    id: saveFailureToast

    // What is shown now, kept while the notice fades out.
    property string message: ""
    // A store's failure that shows for a few seconds.
    property string _passing: ""
    readonly property string _lasting: Settings.saveFailing
                                       ? (Settings.saveFailureReason
                                          ? qsTr("Die Einstellungen konnten nicht gespeichert werden: %1").arg(Settings.saveFailureReason)
                                          : qsTr("Die Einstellungen konnten nicht gespeichert werden."))
                                       : ""
    readonly property string _current: _passing !== "" ? _passing : _lasting

    function show(text) {
        _passing = text
        passingTimer.restart()
    }

    function _follow() {
        if (_current !== "")
            message = _current
    }

    on_CurrentChanged: _follow()
    Component.onCompleted: _follow()

    // A long message (one that carries the system's reason) wraps instead of running out.
    width: Math.min(520, messageLabel.implicitWidth + 32)
    height: Math.max(36, messageLabel.height + 18)
    radius: 6
    color: Theme.danger
    opacity: _current !== "" ? 1 : 0
    visible: opacity > 0

    Connections {
        target: Settings
        function onSaveFailed(reason) {
            saveFailureToast.show(reason
                                  ? qsTr("Die Einstellungen konnten nicht gespeichert werden: %1").arg(reason)
                                  : qsTr("Die Einstellungen konnten nicht gespeichert werden."))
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
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: "white"
        font.pixelSize: 12
        textFormat: Text.PlainText
        text: saveFailureToast.message
    }

    Timer {
        id: passingTimer
        interval: 4150
        onTriggered: saveFailureToast._passing = ""
    }

    Behavior on opacity {
        NumberAnimation {
            duration: saveFailureToast._current !== "" ? 150 : 300
        }
    }
}
