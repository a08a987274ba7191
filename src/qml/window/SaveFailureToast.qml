import QtQuick
import KlarVis

// Red notice when a data file could not be written: the one listener of every store's failure,
// so no save that missed the disk passes silently. It names the folder it could not write into,
// and lies where it covers no control (see PlacedMessage). A store's failure stays shown until
// one of its saves succeeds or the user puts it away, and comes back with the next failed save; a
// failure that no later save can mend (a download of the legal texts, a signal without a store
// behind it) shows for a few seconds.
PlacedMessage {
    id: saveFailureToast

    // What is shown now, kept while the notice fades out, and the folder it could not write into.
    property string message: ""
    property string folder: ""
    // Its one control, which takes the pointer where the rest lets it through.
    readonly property alias putAwayButton: closeButton
    // A store's failure that shows for a few seconds: [message, folder].
    property var _passing: ["", ""]
    // Put away by the user until the next failed save.
    property bool _putAway: false
    // A store's failure that stays until one of its saves succeeds: the first of them.
    readonly property var _lasting: {
        if (Settings.saveFailing)
            return [_settingsFailure(Settings.saveFailureReason), Settings.saveFailureFolder]
        if (Profiles.saveFailing)
            return [_profilesFailure(Profiles.saveFailureReason), Profiles.saveFailureFolder]
        if (Collimation.focusPresetsSaveFailing)
            return [_presetsFailure(Collimation.focusPresetsSaveFailureReason), Collimation.focusPresetsSaveFailureFolder]
        if (TelescopeTypes.saveFailing)
            return [_typesFailure(TelescopeTypes.saveFailureReason), TelescopeTypes.saveFailureFolder]
        if (Correctors.saveFailing)
            return [_correctorsFailure(Correctors.saveFailureReason), Correctors.saveFailureFolder]
        return ["", ""]
    }
    readonly property var _current: _putAway ? ["", ""] : _passing[0] !== "" ? _passing : _lasting

    function show(text, folder) {
        _passing = [text, folder ?? ""]
        _putAway = false
        passingTimer.restart()
    }

    // Until the next failed save.
    function putAway() {
        _putAway = true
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
        if (_current[0] !== "") {
            message = _current[0]
            folder = _current[1]
        }
    }

    on_CurrentChanged: _follow()
    Component.onCompleted: _follow()

    text: folder === "" ? message
                        : message + "\n" + qsTr("Bitte prüfen, ob in den Ordner „%1“ geschrieben werden kann.").arg(folder)
    label.objectName: "messageLabel"
    restWidth: 520
    endRoom: closeButton.width
    color: Theme.danger
    opacity: _current[0] !== "" ? 1 : 0

    Connections {
        target: Settings
        function onSaveFailed(reason) {
            saveFailureToast.show(saveFailureToast._settingsFailure(reason), Settings.saveFailureFolder)
        }
    }
    Connections {
        target: Profiles
        function onSaveFailed() {
            saveFailureToast.show(saveFailureToast._profilesFailure(Profiles.saveFailureReason), Profiles.saveFailureFolder)
        }
    }
    Connections {
        target: Correctors
        function onSaveFailed() {
            saveFailureToast.show(saveFailureToast._correctorsFailure(Correctors.saveFailureReason), Correctors.saveFailureFolder)
        }
    }
    Connections {
        target: TelescopeTypes
        function onSaveFailed() {
            saveFailureToast.show(saveFailureToast._typesFailure(TelescopeTypes.saveFailureReason), TelescopeTypes.saveFailureFolder)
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
            saveFailureToast.show(saveFailureToast._presetsFailure(Collimation.focusPresetsSaveFailureReason),
                                 Collimation.focusPresetsSaveFailureFolder)
        }
    }

    // Puts the notice away; the only part of it that takes a click.
    MouseArea {
        id: closeButton
        objectName: "putAwayButton"
        anchors.right: parent.right
        anchors.top: parent.top
        width: 28
        height: 28
        cursorShape: Qt.PointingHandCursor
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Meldung ausblenden")
        onClicked: saveFailureToast.putAway()

        Text {
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 16
            text: "\u00D7"
        }
    }

    Timer {
        id: passingTimer
        interval: 4150
        onTriggered: saveFailureToast._passing = ["", ""]
    }

    Behavior on opacity {
        NumberAnimation {
            duration: saveFailureToast._current[0] !== "" ? 150 : 300
        }
    }
}
