import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/LabelColumn.js" as LabelColumn

// The blob detector's parameters in the calibration tab: brightness window, and the area,
// circularity and inertia filters, each with its switch; a reset to the factory values.
CollapsibleSection {
    title: qsTr("Blob-Parameter")
    persistKey: "blobParams"

    SettingsSlider {
        objectName: "minThresholdSlider"
        labelWidth: LabelColumn.wide
        label: qsTr("Min Threshold")
        tooltipText: qsTr("Untere Helligkeits-Grenze für die Punkt-Erkennung. Pixel darunter werden ignoriert.")
        from: 1
        to: 235
        editable: true
        value: Collimation.blobMinThreshold
        onMoved: newValue => Collimation.blobMinThreshold = newValue
    }
    SettingsSlider {
        objectName: "maxThresholdSlider"
        labelWidth: LabelColumn.wide
        label: qsTr("Max Threshold")
        tooltipText: qsTr("Obere Helligkeits-Grenze für die Punkt-Erkennung. Pixel darüber werden ignoriert.")
        from: 21
        to: 255
        editable: true
        value: Collimation.blobMaxThreshold
        onMoved: newValue => Collimation.blobMaxThreshold = newValue
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Switch {
            objectName: "filterAreaSwitch"
            text: qsTr("Filter Area")
            Material.accent: Theme.accent
            checked: Collimation.blobFilterArea
            onToggled: Collimation.blobFilterArea = checked
        }
        InfoTooltip {
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Filtert erkannte Punkte nach Größe. Schließt zu kleine oder zu große Flecken aus.")
        }
        Item {
            Layout.fillWidth: true
        }
    }
    SettingsSlider {
        objectName: "minAreaSlider"
        labelWidth: LabelColumn.wide
        label: qsTr("Min Area")
        tooltipText: qsTr("Kleinste bzw. größte erlaubte Pixelfläche eines erkannten Punkts.")
        from: 20
        to: 100000
        editable: true
        enabled: Collimation.blobFilterArea
        value: Collimation.blobMinArea
        onMoved: newValue => Collimation.blobMinArea = newValue
    }
    SettingsSlider {
        objectName: "maxAreaSlider"
        labelWidth: LabelColumn.wide
        label: qsTr("Max Area")
        tooltipText: qsTr("Kleinste bzw. größte erlaubte Pixelfläche eines erkannten Punkts.")
        from: 50
        to: 1000000
        editable: true
        enabled: Collimation.blobFilterArea
        value: Collimation.blobMaxArea
        onMoved: newValue => Collimation.blobMaxArea = newValue
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Switch {
            objectName: "filterCircularitySwitch"
            text: qsTr("Filter Circularity")
            Material.accent: Theme.accent
            checked: Collimation.blobFilterCircularity
            onToggled: Collimation.blobFilterCircularity = checked
        }
        InfoTooltip {
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Filtert nach Rundheit. Verhindert dass kantige oder unförmige Flecken erkannt werden.")
        }
        Item {
            Layout.fillWidth: true
        }
    }
    // The detector keeps both minima as fractions; the sliders work in percent.
    SettingsSlider {
        objectName: "minCircularitySlider"
        labelWidth: LabelColumn.wide
        label: qsTr("Min Circularity")
        tooltipText: qsTr("Wie rund ein Punkt mindestens sein muss. 0 = beliebig, 100 = perfekt rund. Falls keine Zentriermarken erkannt werden, kann dieser Regler etwas verkleinert werden — z.B. auf 80.")
        from: 0
        to: 100
        editable: true
        enabled: Collimation.blobFilterCircularity
        value: Collimation.blobMinCircularity * 100
        onMoved: newValue => Collimation.blobMinCircularity = newValue / 100
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Switch {
            objectName: "filterInertiaSwitch"
            text: qsTr("Filter Inertia")
            Material.accent: Theme.accent
            checked: Collimation.blobFilterInertia
            onToggled: Collimation.blobFilterInertia = checked
        }
        InfoTooltip {
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Filtert nach Form-Symmetrie. Schließt langgestreckte oder elliptische Flecken aus.")
        }
        Item {
            Layout.fillWidth: true
        }
    }
    SettingsSlider {
        objectName: "minInertiaSlider"
        labelWidth: LabelColumn.wide
        label: qsTr("Min Inertia")
        tooltipText: qsTr("Wie symmetrisch ein Punkt mindestens sein muss. 0 = beliebig, 100 = perfekt symmetrisch.")
        from: 0
        to: 100
        editable: true
        enabled: Collimation.blobFilterInertia
        value: Collimation.blobMinInertiaRatio * 100
        onMoved: newValue => Collimation.blobMinInertiaRatio = newValue / 100
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 2

        Item {
            Layout.fillWidth: true
        }
        Button {
            id: resetBlobButton
            objectName: "resetBlobButton"
            flat: true
            text: qsTr("Auf Standard zurücksetzen")
            Material.foreground: Theme.accent
            ToolTip.visible: resetHover.hovered
            ToolTip.text: qsTr("Setzt alle Blob-Parameter auf die Werksvorgaben zurück.")
            onClicked: Collimation.resetBlobSettings()

            // The section unfolds under a resting pointer: its tip waits for a move.
            PointerHover {
                id: resetHover
                item: resetBlobButton
            }
        }
    }
}
