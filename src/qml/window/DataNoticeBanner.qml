import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// What the loads found wrong with the user's files (settings restored from their backup or reset,
// a list read in part, a damaged catalogue or preset file), said once per start: what happened
// and where the copy that was set aside lies. It stays until the user closes it.
Rectangle {
    id: dataNoticeBanner

    readonly property var notices: Startup.dataNotices

    // The sentence for one notice, in the interface's language.
    function noticeText(notice) {
        switch (notice.kind) {
        case "settingsFromBackup": {
            const time = notice.backupTime
            return time && !isNaN(time.getTime())
                    ? qsTr("Deine Einstellungen ließen sich nicht lesen. Es gilt der Stand aus der Sicherungskopie vom %1.")
                      .arg(time.toLocaleString(Qt.locale(Settings.language), Locale.ShortFormat))
                    : qsTr("Deine Einstellungen ließen sich nicht lesen. Es gilt der Stand aus der Sicherungskopie.")
        }
        case "settingsDefaults":
            return qsTr("Deine Einstellungen und ihre Sicherungskopie ließen sich nicht lesen. Es gelten die Vorgabewerte.")
        case "settingsInPart":
            return qsTr("Deine Einstellungen ließen sich nur teilweise lesen. Was nicht lesbar war, hat seinen Vorgabewert.")
        case "profilesInPart":
            return qsTr("Die Liste deiner Teleskope ließ sich nur teilweise lesen. Was nicht lesbar war, fehlt in der Liste.")
        case "typesDamaged":
            return qsTr("Die Liste deiner eigenen Bauarten ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Auswahl.")
        case "correctorsDamaged":
            return qsTr("Die Liste deiner eigenen Korrektoren ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Auswahl.")
        case "presetsDamaged":
            return qsTr("Eine Datei deiner Fokus-Presets ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Liste.")
        }
        return ""
    }

    function whereText(notice) {
        if (notice.copies.length === 1)
            return qsTr("Eine Kopie der Datei liegt unter:")
        if (notice.copies.length > 1)
            return qsTr("Kopien der Dateien liegen unter:")
        return qsTr("Es ließ sich keine Kopie anlegen. Die Datei bleibt unverändert, bis sie beiseitegelegt werden kann:")
    }

    width: 560
    height: column.implicitHeight + 28
    radius: 8
    color: Theme.dialogBg
    border.color: Theme.warning
    border.width: 2
    visible: notices.length > 0

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 14
        spacing: 10

        Repeater {
            model: dataNoticeBanner.notices

            ColumnLayout {
                objectName: "dataNotice"
                required property var modelData
                readonly property alias message: messageLabel.text
                readonly property string copies: modelData.copies.length > 0 ? modelData.copies.join("\n")
                                                                             : modelData.file

                Layout.fillWidth: true
                spacing: 4

                Label {
                    id: messageLabel
                    objectName: "dataNoticeText"
                    Layout.fillWidth: true
                    text: dataNoticeBanner.noticeText(parent.modelData)
                    wrapMode: Text.WordWrap
                    font.pixelSize: 13
                    font.bold: true
                    color: Theme.text
                }

                Label {
                    id: whereLabel
                    Layout.fillWidth: true
                    text: dataNoticeBanner.whereText(parent.modelData)
                    wrapMode: Text.WordWrap
                    font.pixelSize: 12
                    color: Theme.textSecondary
                }

                PathText {
                    objectName: "dataNoticePath"
                    Layout.fillWidth: true
                    text: parent.copies
                }
            }
        }

        Button {
            objectName: "dataNoticeClose"
            Layout.alignment: Qt.AlignRight
            text: qsTr("Verstanden")
            flat: true
            onClicked: Startup.dismissDataNotices()
        }
    }
}
