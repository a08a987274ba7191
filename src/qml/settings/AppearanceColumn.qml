import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/PopupLayers.js" as PopupLayers

// The drawer's appearance column: dark mode, language, the panels' state at start and the
// tool tips and zoom bar.
ColumnLayout {
    id: appearanceColumn

    // The drawer's text sizes.
    required property int labelSize
    required property int valueSize

    spacing: 4

    SectionLabel {
        Layout.fillWidth: true
        text: qsTr("Darstellung")
    }

    OptionCheckBox {
        objectName: "darkModeBox"
        font.pixelSize: appearanceColumn.valueSize
        text: qsTr("Dunkles Design (Dark Mode)")
        checked: Settings.darkMode
        onToggled: Settings.darkMode = checked
    }

    Label {
        objectName: "languageCaption"
        Layout.fillWidth: true
        Layout.topMargin: 6
        text: qsTr("Sprache / Language")
        font.pixelSize: appearanceColumn.labelSize
        color: Theme.textMuted
    }

    ComboBox {
        id: languageCombo
        objectName: "languageCombo"

        // Only a choice of the user writes; following the setting never does.
        function follow() {
            const index = indexOfValue(Settings.language)
            if (index >= 0 && index !== currentIndex)
                currentIndex = index
        }

        Layout.fillWidth: true
        Layout.preferredHeight: 32
        topInset: 0
        bottomInset: 0
        font.pixelSize: appearanceColumn.valueSize
        textRole: "label"
        valueRole: "code"
        popup.z: PopupLayers.transientZ
        // Below the box: laid over it, the list would light up the entry under the
        // pointer instead of the current one.
        popup.y: height
        // A click beside the open list only closes it, as a desktop's drop-down list does: it
        // would otherwise go on to the drawer's option beneath and change it. The box itself
        // closes it too, though it lies beside the list.
        popup.modal: true
        popup.dim: false
        popup.closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        // Each language is named in its own language, whatever the interface speaks.
        model: [
            { code: "de", label: "Deutsch" },
            { code: "en", label: "English" },
            { code: "fr", label: "Français" },
            { code: "es", label: "Español" },
            { code: "it", label: "Italiano" }
        ]
        Component.onCompleted: currentIndex = indexOfValue(Settings.language)
        onActivated: Settings.language = currentValue

        Connections {
            target: Settings
            function onAppSettingsChanged() {
                languageCombo.follow()
            }
        }
    }

    SectionLabel {
        Layout.fillWidth: true
        Layout.topMargin: 10
        text: qsTr("Panels")
    }

    OptionCheckBox {
        objectName: "cameraPanelBox"
        font.pixelSize: appearanceColumn.valueSize
        text: qsTr("Kamera-Einstellungen (links)")
        tooltip: qsTr("Bestimmt nur den Zustand beim App-Start. Während der Session lässt sich das Panel weiter per Pfeil ein-/ausklappen.")
        checked: Settings.cameraPanelExpandedAtStart
        onToggled: Settings.cameraPanelExpandedAtStart = checked
    }

    OptionCheckBox {
        objectName: "rememberSectionsBox"
        font.pixelSize: appearanceColumn.valueSize
        text: qsTr("Ein-/Ausklappen merken")
        tooltip: qsTr("Parametergruppen mit einem Pfeil vor der Überschrift lassen sich ein- und ausklappen. Ist die Option an, bleibt dieser Zustand beim Beenden erhalten; ist sie aus, starten alle Gruppen wieder im Vorgabezustand.")
        checked: Settings.rememberCollapsedSections
        onToggled: Settings.rememberCollapsedSections = checked
    }

    OptionCheckBox {
        objectName: "overlayPanelBox"
        font.pixelSize: appearanceColumn.valueSize
        text: qsTr("Markierungen (rechts)")
        tooltip: qsTr("Bestimmt nur den Zustand beim App-Start. Während der Session lässt sich das Panel weiter per Pfeil ein-/ausklappen.")
        checked: Settings.overlayPanelExpandedAtStart
        onToggled: Settings.overlayPanelExpandedAtStart = checked
    }

    OptionCheckBox {
        objectName: "showTooltipsBox"
        font.pixelSize: appearanceColumn.valueSize
        Layout.topMargin: 6
        text: qsTr("Tooltips anzeigen")
        checked: Settings.showTooltips
        onToggled: Settings.showTooltips = checked
    }

    OptionCheckBox {
        objectName: "zoomOverlayBox"
        font.pixelSize: appearanceColumn.valueSize
        text: qsTr("Zoom-Regler anzeigen")
        tooltip: qsTr("Blendet den Zoom-Regler unten mittig über dem Bild ein/aus.")
        checked: Settings.showZoomOverlay
        onToggled: Settings.showZoomOverlay = checked
    }
}
