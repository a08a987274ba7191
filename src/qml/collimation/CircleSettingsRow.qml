import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/LabelColumn.js" as LabelColumn

// The settings group of one overlay circle: switch and colour in the header, radius, width and
// line style below. The holder hands over this circle's values and stores what the user sets.
ColumnLayout {
    id: circleRow

    // The circle's number, for the title and the remembered fold.
    property int circleIndex: 1
    property bool separator: true
    // The width of the style label, which the pane shares among its choice rows.
    property real choiceLabelWidth: LabelColumn.narrow

    required property bool switchedOn
    required property real radius
    required property real lineWidth
    required property int lineStyle
    required property color circleColor
    // The circle's values under their short names.
    readonly property bool en: switchedOn
    readonly property real lw: lineWidth
    readonly property int ls: lineStyle
    readonly property color col: circleColor

    signal switchToggled(bool on)
    signal radiusMoved(real value)
    signal lineWidthMoved(real value)
    signal lineStyleChosen(int index)
    signal colorChosen(color value)

    // Set a value of the circle as the controls do: the holder stores it.
    function setEnabled(v) {
        switchToggled(v)
    }

    function setRadius(v) {
        radiusMoved(v)
    }

    function setLw(v) {
        lineWidthMoved(v)
    }

    function setLs(v) {
        lineStyleChosen(v)
    }

    function setColor(v) {
        colorChosen(v)
    }

    Layout.fillWidth: true
    spacing: 4

    CollapsibleSection {
        id: section
        objectName: "circleSection"
        Layout.fillWidth: true
        title: qsTr("Kreis %1").arg(circleRow.circleIndex)
        persistKey: "circle" + circleRow.circleIndex
        topPadding: 0
        separator: circleRow.separator

        headerRight: [
            Switch {
                objectName: "circleSwitch"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                Material.accent: Theme.accent
                checked: circleRow.switchedOn
                onToggled: circleRow.switchToggled(checked)
            },
            ColorButton {
                objectName: "circleColor"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                pickedColor: circleRow.circleColor
                enabled: circleRow.switchedOn
                onColorPicked: newColor => circleRow.colorChosen(newColor)
            }
        ]

        SettingsSlider {
            objectName: "radiusSlider"
            label: qsTr("Radius")
            editable: true
            enabled: circleRow.switchedOn
            from: 10
            to: 5000
            stepSize: 1
            value: circleRow.radius
            onMoved: v => circleRow.radiusMoved(v)
        }

        SettingsSlider {
            objectName: "widthSlider"
            label: qsTr("Breite")
            editable: true
            enabled: circleRow.switchedOn
            from: 1
            to: 10
            stepSize: 0.5
            decimals: 1
            value: circleRow.lineWidth
            onMoved: v => circleRow.lineWidthMoved(v)
        }

        RowLayout {
            Layout.fillWidth: true
            enabled: circleRow.switchedOn

            Label {
                Layout.preferredWidth: circleRow.choiceLabelWidth
                text: qsTr("Stil")
                font.pixelSize: 12
                color: circleRow.switchedOn ? Theme.rowLabelEnabled : Theme.rowLabel
            }

            SettingsComboBox {
                id: styleBox
                objectName: "styleBox"
                Layout.fillWidth: true
                Layout.minimumWidth: widestEntryWidth
                model: [qsTr("Durchgehend"), qsTr("Gestrichelt"), qsTr("Gepunktet"), qsTr("Strich-Punkt")]
                // A language switch builds the translated list anew, which resets the box to its
                // first entry; naming the list here takes the stored choice again.
                currentIndex: model.length > 0 ? circleRow.lineStyle : -1
                onActivated: index => circleRow.lineStyleChosen(index)
            }
        }
    }
}
