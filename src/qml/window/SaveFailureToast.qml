import QtQuick
import KlarVis

// Red notice under the top bar when a data file could not be written: the one listener of every
// store's failure, so no save that missed the disk passes silently. A store's failure stays
// shown until one of its saves succeeds; a failure that no later save can mend (a download of
// the legal texts, a signal without a store behind it) shows for a few seconds.
Rectangle {
    id: saveFailureToast

    // What is shown now, kept while the notice fades out.
    property string message: ""
    // A store's failure that shows for a few seconds.
    property string _passing: ""
    // A store's failure that stays until one of its saves succeeds: the first of them.
    readonly property string _lasting: {
        if (Settings.saveFailing)
            return _settingsFailure(Settings.saveFailureReason)
        if (Profiles.saveFailing)
            return _profilesFailure(Profiles.saveFailureReason)
        if (Collimation.focusPresetsSaveFailing)
            return _presetsFailure(Collimation.focusPresetsSaveFailureReason)
        if (TelescopeTypes.saveFailing)
            return _typesFailure(TelescopeTypes.saveFailureReason)
        if (Correctors.saveFailing)
            return _correctorsFailure(Correctors.saveFailureReason)
        return ""
    }
    readonly property string _current: _passing !== "" ? _passing : _lasting

    function show(text) {
        _passing = text
        passingTimer.restart()
    }

    // Each store's message, with the reason it gave where it gave one.
    function _settingsFailure(reason) {
        return reason ? qsTr("Die Einstellungen konnten nicht gespeichert werden: %1").arg(reason)
                      : qsTr("Die Einstellungen konnten nicht gespeichert werden.")
    }
    function _profilesFailure(reason) {
        return reason ? qsTr("Die Teleskop-Profile konnten nicht gespeichert werden: %1").arg(reason)
                      : qsTr("Die Teleskop-Profile konnten nicht gespeichert werden.")
    }
    function _presetsFailure(reason) {
        return reason ? qsTr("Die Fokus-Presets konnten nicht gespeichert werden: %1").arg(reason)
                      : qsTr("Die Fokus-Presets konnten nicht gespeichert werden.")
    }
    function _typesFailure(reason) {
        return reason ? qsTr("Die Liste der Bauarten konnte nicht gespeichert werden: %1").arg(reason)
                      : qsTr("Die Liste der Bauarten konnte nicht gespeichert werden.")
    }
    function _correctorsFailure(reason) {
        return reason ? qsTr("Die Korrektor-Liste konnte nicht gespeichert werden: %1").arg(reason)
                      : qsTr("Die Korrektor-Liste konnte nicht gespeichert werden.")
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
            saveFailureToast.show(saveFailureToast._settingsFailure(reason))
        }
    }
    Connections {
        target: Profiles
        function onSaveFailed() {
            saveFailureToast.show(saveFailureToast._profilesFailure(Profiles.saveFailureReason))
        }
    }
    Connections {
        target: Correctors
        function onSaveFailed() {
            saveFailureToast.show(saveFailureToast._correctorsFailure(Correctors.saveFailureReason))
        }
    }
    Connections {
        target: TelescopeTypes
        function onSaveFailed() {
            saveFailureToast.show(saveFailureToast._typesFailure(TelescopeTypes.saveFailureReason))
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
            saveFailureToast.show(saveFailureToast._presetsFailure(Collimation.focusPresetsSaveFailureReason))
        }
    }

    MessageShield {}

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
