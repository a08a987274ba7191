import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// The drawer's screenshot and focus-preset column: the target folder, whether marks go into the
// picture, and what a focus preset keeps.
ColumnLayout {
    id: screenshotColumn

    // The drawer's text sizes.
    required property int labelSize
    required property int valueSize

    spacing: 4

    signal openScreenshotPathDialog()

    SectionLabel {
        Layout.fillWidth: true
        text: qsTr("Screenshots")
    }

    Label {
        Layout.fillWidth: true
        Layout.topMargin: 2
        text: qsTr("Zielordner")
        font.pixelSize: screenshotColumn.labelSize
        color: Theme.textMuted
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 6

        Label {
            objectName: "screenshotFolderText"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: Settings.screenshotPath !== "" ? Settings.screenshotPath : qsTr("Nicht festgelegt")
            font.pixelSize: screenshotColumn.valueSize
            color: Settings.screenshotPath !== "" ? Theme.text : Theme.textDisabled
            elide: Text.ElideMiddle
        }

        ToolButton {
            id: folderButton
            objectName: "screenshotFolderButton"
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            topInset: 0
            bottomInset: 0
            padding: 0
            icon.source: "qrc:/icon_folder.svg"
            icon.width: 16
            icon.height: 16
            icon.color: Theme.textMuted
            hoverEnabled: true
            ToolTip.text: qsTr("Ordner wählen…")
            ToolTip.delay: 0
            ToolTip.visible: folderTip.showTip && Settings.showTooltips
            onPressed: folderTip.dismissed = true
            onClicked: screenshotColumn.openScreenshotPathDialog()

            TipHover {
                id: folderTip
                item: folderButton
            }
        }
    }

    OptionCheckBox {
        objectName: "includeOverlaysBox"
        font.pixelSize: screenshotColumn.valueSize
        Layout.topMargin: 2
        text: qsTr("Markierungen einschließen")
        tooltip: qsTr("Fadenkreuz und Messkreise im Screenshot mit aufnehmen.")
        checked: Settings.screenshotIncludeOverlays
        onToggled: Settings.screenshotIncludeOverlays = checked
    }

    SectionLabel {
        Layout.fillWidth: true
        Layout.topMargin: 10
        text: qsTr("Fokus-Presets")
    }

    OptionCheckBox {
        objectName: "presetMarkersBox"
        font.pixelSize: screenshotColumn.valueSize
        text: qsTr("Markierungen mit speichern")
        tooltip: qsTr("Beim Anlegen eines Fokus-Preset werden Kreise und Fadenkreuz mit gespeichert\nund beim Anfahren wiederhergestellt. Aus = nur Fokuswert wird angefahren.")
        checked: Settings.focusPresetIncludeMarkers
        onToggled: Settings.focusPresetIncludeMarkers = checked
    }

    OptionCheckBox {
        objectName: "presetValueBox"
        font.pixelSize: screenshotColumn.valueSize
        text: qsTr("Fokuswert mit anzeigen")
        tooltip: qsTr("Im Overlay-Chip wird der gespeicherte Fokuswert (f=NNN) eingeblendet.")
        checked: Settings.focusPresetShowValue
        onToggled: Settings.focusPresetShowValue = checked
    }

    OptionCheckBox {
        objectName: "presetsPersistedBox"
        font.pixelSize: screenshotColumn.valueSize
        text: qsTr("Presets beim Start wiederherstellen")
        // Presets live with the telescope profile (or with the work without one).
        tooltip: qsTr("Fokus-Presets bleiben über das Beenden hinaus erhalten, getrennt je Teleskop-Profil.\nAus = die Presets gelten nur für die laufende Sitzung und werden beim\nAbschalten von der Platte entfernt.")
        checked: Collimation.focusPresetsPersisted
        onToggled: Collimation.focusPresetsPersisted = checked
    }
}
