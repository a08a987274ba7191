import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KlarVis

// The question before a telescope is removed, asked alike from the home page and from the sheet.
// `askFor` takes the profile map; "Entfernen" removes it through the store and reports `removed`.
FramedDialog {
    id: dialog

    property string targetId: ""
    property string targetName: ""

    signal removed()

    function askFor(entry) {
        if (entry === null || entry === undefined)
            return
        targetId = entry.id
        targetName = entry.name
        open()
    }

    width: 420
    signalColor: Theme.error
    title: qsTr("Teleskop entfernen?")
    secondaryText: qsTr("Abbrechen")
    primaryText: qsTr("Entfernen")
    onSecondaryClicked: close()
    onPrimaryClicked: {
        Profiles.removeProfile(targetId)
        close()
        removed()
    }

    Label {
        objectName: "questionLabel"
        Layout.fillWidth: true
        text: qsTr("„%1“ wird entfernt.").arg(dialog.targetName)
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Theme.text
        wrapMode: Text.WordWrap
    }

    Label {
        Layout.fillWidth: true
        text: qsTr("Mit dem Teleskop verschwinden auch die dazu gespeicherten Daten — Bild, Fokus-Presets und Kollimationen. Das lässt sich nicht rückgängig machen.")
        font.pixelSize: 12
        color: Theme.textSecondary
        wrapMode: Text.WordWrap
    }
}
