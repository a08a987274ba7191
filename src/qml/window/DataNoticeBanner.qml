import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/PopupLayers.js" as PopupLayers

// What the loads found wrong with the user's files (settings restored from their backup or reset,
// a list read in part, a damaged catalogue, preset or backup file, something in the crash report's
// place that is no report), and a save or a removal that found its file changed by another
// program or a link in its place, said once: what happened and where the copy that was set aside lies;
// a removed telescope's folder that stays, by the telescope's name and with what it keeps;
// and, once, a data folder whose file system cannot guard the lists against another program. A band across the window's
// top edge, in the room the window leaves for it (WindowRoom), above the dialogs so it can be
// closed while one is open.
// It stays until the user closes it.
Popup {
    id: dataNoticeBanner

    readonly property var notices: Startup.dataNotices
    readonly property bool shown: notices.length > 0
    // The height the band takes from the window's top, 0 while it is closed.
    readonly property real room: shown ? height : 0
    // The most of the window's height it takes; beyond that its notices scroll.
    property real maximumHeight: 200

    // The sentence for one notice, in the interface's language.
    function noticeText(notice) {
        const time = notice.backupTime
        const date = time && !isNaN(time.getTime())
                ? time.toLocaleString(Qt.locale(Settings.language), Locale.ShortFormat) : ""
        switch (notice.kind) {
        case "settingsFromBackup":
            return date !== ""
                    ? qsTr("Deine Einstellungen ließen sich nicht lesen. Es gilt der Stand aus der Sicherungskopie vom %1.")
                      .arg(date)
                    : qsTr("Deine Einstellungen ließen sich nicht lesen. Es gilt der Stand aus der Sicherungskopie.")
        case "settingsMissing":
            return date !== ""
                    ? qsTr("Die Datei deiner Einstellungen fehlte. Sie wurden aus der Sicherungskopie vom %1 wiederhergestellt.")
                      .arg(date)
                    : qsTr("Die Datei deiner Einstellungen fehlte. Sie wurden aus der Sicherungskopie wiederhergestellt.")
        case "settingsDefaults":
            return qsTr("Deine Einstellungen und ihre Sicherungskopie ließen sich nicht lesen. Es gelten die Vorgabewerte.")
        case "settingsInPart":
            return qsTr("Deine Einstellungen ließen sich nur teilweise lesen. Was nicht lesbar war, hat seinen Vorgabewert.")
        case "settingsBackupDamaged":
            return qsTr("Die Sicherungskopie deiner Einstellungen ließ sich nicht lesen. Deine Einstellungen selbst sind vollständig und gelten weiter.")
        case "profilesInPart":
            return qsTr("Die Liste deiner Teleskope ließ sich nur teilweise lesen. Was nicht lesbar war, fehlt in der Liste.")
        case "typesDamaged":
            return qsTr("Die Liste deiner eigenen Bauarten ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Auswahl.")
        case "correctorsDamaged":
            return qsTr("Die Liste deiner eigenen Korrektoren ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Auswahl.")
        case "presetsDamaged":
            return qsTr("Eine Datei deiner Fokus-Presets ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Liste.")
        case "crashReportSetAside":
            return qsTr("Die Datei „crash.txt“ ist kein Absturzbericht, den das Programm anbieten darf: Sie hat einen zweiten Namen, ist eine Verknüpfung oder enthält keinen Bericht. Sie wurde beiseitegelegt und wird nicht gesendet.")
        case "otherVersionKept":
            // Copying the kept version back would lose what the user changed since: a change of
            // the other program is taken over by making it in KlarVis.
            return qsTr("Ein anderes Programm hat %1 geändert, während KlarVis lief. KlarVis hat seinen Stand gespeichert und die Fassung des anderen Programms aufbewahrt. Sie zeigt die Datei so, wie das andere Programm sie hinterlassen hat, ohne das, was du zuletzt in KlarVis geändert hast. Um eine Änderung daraus zu übernehmen, nimm sie in KlarVis selbst vor. Kopiere die Fassung nicht an die Stelle der Datei: Was du zuletzt in KlarVis geändert hast, ginge verloren.")
                    .arg(listName(notice.file))
        case "entrySetAside":
            return qsTr("Wo KlarVis %1 speichert, lag keine gewöhnliche Datei, sondern eine Verknüpfung oder ein anderer Eintrag. KlarVis hat ihn beiseitegelegt, ohne ihm zu folgen, und die Datei neu gespeichert.")
                    .arg(listName(notice.file))
        // Switching preset keeping off removes a list, and so does removing a telescope.
        case "otherVersionKeptAtRemoval":
            return qsTr("Beim Abschalten von „Presets beim Start wiederherstellen“ hat KlarVis die Datei deiner Fokus-Presets entfernt. Ein anderes Programm hatte sie geändert; seine Fassung ist aufbewahrt. Solange das Wiederherstellen abgeschaltet ist, liest KlarVis keine Preset-Datei, auch keine zurückkopierte. Um ihre Presets zu übernehmen, kopiere die Fassung unter dem Namen der entfernten Datei zurück und schalte das Wiederherstellen wieder ein: KlarVis liest sie dann ein und behält die Presets, die es gerade zeigt.")
        case "listTakenBack":
            return qsTr("KlarVis wurde beendet, während es %1 speicherte, und die Datei fehlte danach. KlarVis hat die Fassung davor wieder an ihren Platz gelegt: Was du zuletzt vor dem Beenden geändert hattest, fehlt darin.")
                    .arg(listName(notice.file))
        case "savedVersionPutInPlace":
            return qsTr("KlarVis wurde beendet, während es %1 speicherte, und die Datei fehlte danach. KlarVis hat die Fassung, die es schon vollständig geschrieben hatte, an ihren Platz gelegt.")
                    .arg(listName(notice.file))
        // Found at a start: nothing tells who made them or when (the program's own, where a full
        // disk kept it from recording them, among them), and this start changed nothing.
        case "keptCopiesFound":
            return notice.copies.length > 1
                    ? qsTr("KlarVis hat beim Start neben der Datei %2 Fassungen für %1 gefunden, die es nicht als seine eigenen nachweisen kann: seine eigenen aus einem abgebrochenen Speichern, Kopien von dir oder Fassungen eines anderen Programms. Sie bleiben, wo sie liegen.")
                      .arg(listName(notice.file)).arg(notice.copies.length)
                    : qsTr("KlarVis hat beim Start neben der Datei eine Fassung für %1 gefunden, die es nicht als seine eigene nachweisen kann: seine eigene aus einem abgebrochenen Speichern, eine Kopie von dir oder die Fassung eines anderen Programms. Sie bleibt, wo sie liegt.")
                      .arg(listName(notice.file))
        case "keptEntriesFound":
            return notice.copies.length > 1
                    ? qsTr("KlarVis hat beim Start neben der Datei für %1 %2 Verknüpfungen oder andere Einträge unter Namen gefunden, unter denen es Fassungen aufbewahrt. KlarVis ist ihnen nicht gefolgt; sie bleiben, wo sie liegen.")
                      .arg(listName(notice.file)).arg(notice.copies.length)
                    : qsTr("KlarVis hat beim Start neben der Datei für %1 eine Verknüpfung oder einen anderen Eintrag unter einem Namen gefunden, unter dem es Fassungen aufbewahrt. KlarVis ist ihm nicht gefolgt; er bleibt, wo er liegt.")
                      .arg(listName(notice.file))
        // Said once: the file system stays what it is, and the user can only keep other
        // programs away from the lists while KlarVis runs.
        case "unguardedFileSystem":
            return qsTr("Der Ordner deiner KlarVis-Daten liegt auf einem Dateisystem, auf dem KlarVis deine Listen nicht vor einem anderen Programm schützen kann: Legt ein anderes Programm eine eigene Fassung einer Liste ab, während KlarVis sie speichert, kann diese Fassung ohne Hinweis verloren gehen. Ändere die Dateien in diesem Ordner nicht mit anderen Programmen, solange KlarVis läuft.")
        case "entrySetAsideAtRemoval":
            return qsTr("Beim Abschalten von „Presets beim Start wiederherstellen“ lag an der Stelle der Datei deiner Fokus-Presets keine gewöhnliche Datei, sondern eine Verknüpfung oder ein anderer Eintrag. KlarVis hat ihn beiseitegelegt, ohne ihm zu folgen; worauf er zeigt, bleibt unberührt.")
        // The presets belong to no telescope any more: nothing the user switches brings them back.
        case "otherVersionKeptAtTelescopeRemoval":
            return qsTr("Beim Entfernen eines Teleskops hat KlarVis die Datei seiner Fokus-Presets gelöscht. Ein anderes Programm hatte sie geändert; seine Fassung ist im Ordner des entfernten Teleskops aufbewahrt. KlarVis liest sie nicht mehr, denn sie gehört zu keinem Teleskop in deiner Liste. Brauchst du sie nicht, kannst du sie mit dem Ordner löschen.")
        case "entrySetAsideAtTelescopeRemoval":
            return qsTr("Beim Entfernen eines Teleskops lag an der Stelle der Datei seiner Fokus-Presets keine gewöhnliche Datei, sondern eine Verknüpfung oder ein anderer Eintrag. KlarVis hat ihn im Ordner des entfernten Teleskops beiseitegelegt, ohne ihm zu folgen; worauf er zeigt, bleibt unberührt.")
        // Presets it could not prove its own stay with the folder: said as kept, never as deleted.
        case "telescopeRemovalFinished":
            if (notice.presetsKept)
                return notice.name
                        ? qsTr("KlarVis wurde beendet, während es das Teleskop „%1“ entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste. Fokus-Presets, die KlarVis nicht als seine eigenen erkennt (etwa aus einem kopierten Datenordner oder von einem anderen Programm geändert), hat es nicht gelöscht: Sie bleiben im Ordner des Teleskops, bis du ihn löschst.")
                          .arg(notice.name)
                        : qsTr("KlarVis wurde beendet, während es ein Teleskop entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste. Fokus-Presets, die KlarVis nicht als seine eigenen erkennt (etwa aus einem kopierten Datenordner oder von einem anderen Programm geändert), hat es nicht gelöscht: Sie bleiben im Ordner des Teleskops, bis du ihn löschst.")
            return notice.name
                    ? qsTr("KlarVis wurde beendet, während es das Teleskop „%1“ entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste, sein Bild und seine Fokus-Presets sind gelöscht.")
                      .arg(notice.name)
                    : qsTr("KlarVis wurde beendet, während es ein Teleskop entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste, sein Bild und seine Fokus-Presets sind gelöscht.")
        // The folder's name is the telescope's id, which the user cannot connect to anything.
        case "telescopeFolderKept":
            return notice.presetsKept
                    ? qsTr("KlarVis hat das Teleskop „%1“ entfernt. Fokus-Presets, die KlarVis nicht als seine eigenen erkennt (etwa von einem anderen Programm geändert oder von dir kopiert), hat es nicht gelöscht: Sie bleiben im Ordner des Teleskops, bis du ihn löschst.")
                      .arg(notice.name)
                    : qsTr("KlarVis hat das Teleskop „%1“ entfernt, sein Bild und seine Fokus-Presets sind gelöscht. Sein Ordner bleibt, denn darin liegt, was KlarVis nicht als sein eigenes erkennt, etwa eine Kopie von dir. Brauchst du es nicht, kannst du den Ordner löschen.")
                      .arg(notice.name)
        case "telescopeRemovalUndone":
            return notice.name
                    ? qsTr("KlarVis wurde beendet, während es das Teleskop „%1“ entfernte, bevor es aus der Liste genommen war. Das Teleskop ist mit Bild und Fokus-Presets noch da. Entferne es erneut, wenn du es nicht mehr brauchst.")
                      .arg(notice.name)
                    : qsTr("KlarVis wurde beendet, während es ein Teleskop entfernte, bevor es aus der Liste genommen war. Das Teleskop ist mit Bild und Fokus-Presets noch da. Entferne es erneut, wenn du es nicht mehr brauchst.")
        }
        return ""
    }

    // Which of the user's lists a data file holds, for the sentences above.
    function listName(file) {
        const name = file.substring(file.lastIndexOf("/") + 1)
        switch (name) {
        case "appsettings.json":
        case "appsettings.json.bak":
            return qsTr("deine Einstellungen")
        case "profiles.json":
            return qsTr("die Liste deiner Teleskope")
        case "correctors.json":
            return qsTr("die Liste deiner eigenen Korrektoren")
        case "telescope_types.json":
            return qsTr("die Liste deiner eigenen Bauarten")
        case "presets.json":
        case "focus_presets.json":
            return qsTr("deine Fokus-Presets")
        }
        return qsTr("eine Datei")
    }

    // Where the copies lie; empty where nothing was set aside and nothing stays damaged (the
    // settings taken from their backup beside a missing file).
    function whereText(notice) {
        if (notice.kind === "settingsMissing" || notice.kind === "listTakenBack"
                || notice.kind === "savedVersionPutInPlace" || notice.kind === "telescopeRemovalUndone")
            return ""
        // What the program could not prove its own stays with its folder.
        if (notice.kind === "telescopeFolderKept" || (notice.kind === "telescopeRemovalFinished" && notice.presetsKept))
            return qsTr("Der Ordner des entfernten Teleskops:")
        if (notice.kind === "telescopeRemovalFinished")
            return notice.copies.length > 0 ? qsTr("Was KlarVis nicht als sein eigenes erkennt, bleibt in seinem Ordner:") : ""
        // Not a copy: the file itself went aside.
        if (notice.kind === "crashReportSetAside" && notice.copies.length === 1)
            return qsTr("Die Datei liegt jetzt unter:")
        if (notice.kind === "otherVersionKept" || notice.kind === "otherVersionKeptAtRemoval"
                || notice.kind === "otherVersionKeptAtTelescopeRemoval")
            return qsTr("Die andere Fassung liegt unter:")
        if (notice.kind === "entrySetAside" || notice.kind === "entrySetAsideAtRemoval"
                || notice.kind === "entrySetAsideAtTelescopeRemoval")
            return qsTr("Der Eintrag liegt jetzt unter:")
        if (notice.kind === "unguardedFileSystem")
            return qsTr("Der Ordner:")
        if (notice.kind === "keptCopiesFound")
            return notice.copies.length > 1 ? qsTr("Die Fassungen liegen unter:") : qsTr("Die Fassung liegt unter:")
        if (notice.kind === "keptEntriesFound")
            return notice.copies.length > 1 ? qsTr("Die Einträge liegen unter:") : qsTr("Der Eintrag liegt unter:")
        if (notice.copies.length === 1)
            return qsTr("Eine Kopie der Datei liegt unter:")
        if (notice.copies.length > 1)
            return qsTr("Kopien der Dateien liegen unter:")
        return qsTr("Es ließ sich keine Kopie anlegen. Die Datei bleibt unverändert, bis sie beiseitegelegt werden kann:")
    }

    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: Math.min(row.implicitHeight + topPadding + bottomPadding, maximumHeight)
    padding: 0
    leftPadding: 16
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    // Above the dialogs and the drawer, below the lists and choosers opened for a moment in them.
    z: PopupLayers.noticeZ
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    visible: shown
    enter: Transition {}
    exit: Transition {}

    background: Rectangle {
        color: Theme.dialogBg

        Rectangle {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 4
            color: Theme.warning
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 2
            color: Theme.warning
        }
    }

    contentItem: RowLayout {
        id: row
        spacing: 12

        Flickable {
            id: noticeView
            objectName: "dataNoticeView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: column.implicitHeight
            contentWidth: width
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            ScrollBar.vertical: ScrollBar {
                policy: noticeView.contentHeight > noticeView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            // A positioner, not a layout, holds the notices: closing them empties the model as
            // the band hides, and a layout of the hidden band kept the delegates it had lost,
            // deleted later, and laid them out again at the window's next resize.
            Column {
                id: column
                width: noticeView.width - (noticeView.contentHeight > noticeView.height ? 14 : 0)
                spacing: 8

                Repeater {
                    model: dataNoticeBanner.notices

                    ColumnLayout {
                        objectName: "dataNotice"
                        required property var modelData
                        readonly property alias message: messageLabel.text
                        readonly property string copies: modelData.copies.length > 0 ? modelData.copies.join("\n")
                                                                                     : whereLabel.text !== "" ? modelData.file : ""

                        width: column.width
                        spacing: 2

                        Label {
                            id: messageLabel
                            objectName: "dataNoticeText"
                            Layout.fillWidth: true
                            text: dataNoticeBanner.noticeText(parent.modelData)
                            // A telescope's name is the user's text, never markup.
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.pixelSize: 13
                            font.bold: true
                            color: Theme.text
                        }

                        Label {
                            id: whereLabel
                            Layout.fillWidth: true
                            visible: text !== ""
                            text: dataNoticeBanner.whereText(parent.modelData)
                            wrapMode: Text.WordWrap
                            font.pixelSize: 12
                            color: Theme.textSecondary
                        }

                        PathText {
                            objectName: "dataNoticePath"
                            Layout.fillWidth: true
                            visible: text !== ""
                            text: parent.copies
                        }
                    }
                }
            }
        }

        Button {
            objectName: "dataNoticeClose"
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Verstanden")
            flat: true
            onClicked: Startup.dismissDataNotices()
        }
    }
}
