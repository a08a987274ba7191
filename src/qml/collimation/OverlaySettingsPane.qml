import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/LabelColumn.js" as LabelColumn

// The overlay tab: three measuring circles and the crosshair. Every control shows a property of
// Collimation and assigns it only on a user action, so changes from the live view or a preset
// show here without being written back.
Pane {
    id: overlayPane

    // The label column of the choice rows: the sliders' wherever the pane has room; a narrowed
    // panel narrows all of them alike, down to the labels themselves, so the boxes still start in
    // one line and keep their longest entry.
    readonly property real choiceLabelWidth: _choiceLabelWidth
    readonly property real _choiceLabelWanted: LabelColumn.besideBox(
        availableWidth, typeRow.spacing, Math.max(typeLabel.implicitWidth, crossStyleLabel.implicitWidth),
        Math.max(typeBox.widestEntryWidth, crossStyleBox.widestEntryWidth))
    property real _choiceLabelWidth: LabelColumn.narrow

    // Taken over after the layouts' pass: the widths it is reckoned from change during that pass,
    // and a label width changed then is never laid out.
    function _takeChoiceLabelWidth() {
        _choiceLabelWidth = _choiceLabelWanted
    }

    on_ChoiceLabelWantedChanged: choiceLabelTimer.restart()
    Component.onCompleted: choiceLabelTimer.restart()

    Timer {
        id: choiceLabelTimer
        interval: 0
        onTriggered: overlayPane._takeChoiceLabelWidth()
    }

    padding: 16
    background: Item {}
    contentHeight: overlayCol.implicitHeight

    ColumnLayout {
        id: overlayCol
        objectName: "overlayCol"
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 4

        SectionLabel {
            text: qsTr("Messkreise")
        }

        CircleSettingsRow {
            objectName: "circleRow1"
            circleIndex: 1
            choiceLabelWidth: overlayPane.choiceLabelWidth
            separator: false
            Layout.topMargin: 6
            switchedOn: Collimation.circle1Enabled
            radius: Collimation.circle1Radius
            lineWidth: Collimation.circle1LineWidth
            lineStyle: Collimation.circle1LineStyle
            circleColor: Collimation.circle1Color
            onSwitchToggled: on => Collimation.circle1Enabled = on
            onRadiusMoved: value => Collimation.circle1Radius = value
            onLineWidthMoved: value => Collimation.circle1LineWidth = value
            onLineStyleChosen: index => Collimation.circle1LineStyle = index
            onColorChosen: value => Collimation.circle1Color = value
        }

        CircleSettingsRow {
            objectName: "circleRow2"
            circleIndex: 2
            choiceLabelWidth: overlayPane.choiceLabelWidth
            switchedOn: Collimation.circle2Enabled
            radius: Collimation.circle2Radius
            lineWidth: Collimation.circle2LineWidth
            lineStyle: Collimation.circle2LineStyle
            circleColor: Collimation.circle2Color
            onSwitchToggled: on => Collimation.circle2Enabled = on
            onRadiusMoved: value => Collimation.circle2Radius = value
            onLineWidthMoved: value => Collimation.circle2LineWidth = value
            onLineStyleChosen: index => Collimation.circle2LineStyle = index
            onColorChosen: value => Collimation.circle2Color = value
        }

        CircleSettingsRow {
            objectName: "circleRow3"
            circleIndex: 3
            choiceLabelWidth: overlayPane.choiceLabelWidth
            switchedOn: Collimation.circle3Enabled
            radius: Collimation.circle3Radius
            lineWidth: Collimation.circle3LineWidth
            lineStyle: Collimation.circle3LineStyle
            circleColor: Collimation.circle3Color
            onSwitchToggled: on => Collimation.circle3Enabled = on
            onRadiusMoved: value => Collimation.circle3Radius = value
            onLineWidthMoved: value => Collimation.circle3LineWidth = value
            onLineStyleChosen: index => Collimation.circle3LineStyle = index
            onColorChosen: value => Collimation.circle3Color = value
        }

        CollapsibleSection {
            id: crossSection
            objectName: "crossSection"
            Layout.fillWidth: true
            title: qsTr("Fadenkreuz")
            persistKey: "crosshair"

            headerRight: [
                Switch {
                    objectName: "crossSwitch"
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    Material.accent: Theme.accent
                    checked: Collimation.crossEnabled
                    onToggled: Collimation.crossEnabled = checked
                },
                ColorButton {
                    objectName: "crossColor"
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    pickedColor: Collimation.crossColor
                    enabled: Collimation.crossEnabled
                    onColorPicked: newColor => Collimation.crossColor = newColor
                }
            ]

            SettingsSlider {
                objectName: "angleSlider"
                label: qsTr("Winkel")
                editable: true
                enabled: Collimation.crossEnabled
                from: 0
                to: 360
                stepSize: 1
                value: Collimation.crossAngle
                onMoved: v => Collimation.crossAngle = v
            }

            SettingsSlider {
                objectName: "crossWidthSlider"
                label: qsTr("Breite")
                editable: true
                enabled: Collimation.crossEnabled
                from: 1
                to: 10
                stepSize: 0.5
                decimals: 1
                value: Collimation.crossLineWidth
                onMoved: v => Collimation.crossLineWidth = v
            }

            RowLayout {
                id: typeRow
                Layout.fillWidth: true
                enabled: Collimation.crossEnabled

                Label {
                    id: typeLabel
                    Layout.preferredWidth: overlayPane.choiceLabelWidth
                    text: qsTr("Typ")
                    font.pixelSize: 12
                    color: Collimation.crossEnabled ? Theme.rowLabelEnabled : Theme.rowLabel
                }

                SettingsComboBox {
                    id: typeBox
                    objectName: "typeBox"
                    Layout.fillWidth: true
                    Layout.minimumWidth: widestEntryWidth
                    model: [qsTr("Lines (3)"), qsTr("Kreuz (4)")]
                    // A language switch builds the translated list anew, which resets the box to
                    // its first entry; naming the list here takes the stored choice again.
                    currentIndex: model.length > 0 ? Collimation.crossType : -1
                    onActivated: index => Collimation.crossType = index
                }
            }

            RowLayout {
                Layout.fillWidth: true
                enabled: Collimation.crossEnabled

                Label {
                    id: crossStyleLabel
                    Layout.preferredWidth: overlayPane.choiceLabelWidth
                    text: qsTr("Stil")
                    font.pixelSize: 12
                    color: Collimation.crossEnabled ? Theme.rowLabelEnabled : Theme.rowLabel
                }

                SettingsComboBox {
                    id: crossStyleBox
                    objectName: "crossStyleBox"
                    Layout.fillWidth: true
                    Layout.minimumWidth: widestEntryWidth
                    model: [qsTr("Durchgehend"), qsTr("Gestrichelt"), qsTr("Gepunktet"), qsTr("Strich-Punkt")]
                    // A language switch builds the translated list anew, which resets the box to
                    // its first entry; naming the list here takes the stored choice again.
                    currentIndex: model.length > 0 ? Collimation.crossLineStyle : -1
                    onActivated: index => Collimation.crossLineStyle = index
                }
            }
        }
    }
}
