import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/LabelColumn.js" as LabelColumn

// The settings group of one overlay circle: switch and colour in the header, radius, width and
// line style below. Values pass through unchanged to the circle `circleIndex` selects.
ColumnLayout {
    id: circleRow

    property int circleIndex: 1
    property bool separator: true

    readonly property bool en: circleIndex === 1 ? Collimation.circle1Enabled
                             : circleIndex === 2 ? Collimation.circle2Enabled : Collimation.circle3Enabled
    readonly property real radius: circleIndex === 1 ? Collimation.circle1Radius
                                 : circleIndex === 2 ? Collimation.circle2Radius : Collimation.circle3Radius
    readonly property real lw: circleIndex === 1 ? Collimation.circle1LineWidth
                             : circleIndex === 2 ? Collimation.circle2LineWidth : Collimation.circle3LineWidth
    readonly property int ls: circleIndex === 1 ? Collimation.circle1LineStyle
                            : circleIndex === 2 ? Collimation.circle2LineStyle : Collimation.circle3LineStyle
    readonly property color col: circleIndex === 1 ? Collimation.circle1Color
                               : circleIndex === 2 ? Collimation.circle2Color : Collimation.circle3Color

    function setEnabled(v) {
        if (circleIndex === 1)
            Collimation.circle1Enabled = v
        else if (circleIndex === 2)
            Collimation.circle2Enabled = v
        else
            Collimation.circle3Enabled = v
    }

    function setRadius(v) {
        if (circleIndex === 1)
            Collimation.circle1Radius = v
        else if (circleIndex === 2)
            Collimation.circle2Radius = v
        else
            Collimation.circle3Radius = v
    }

    function setLw(v) {
        if (circleIndex === 1)
            Collimation.circle1LineWidth = v
        else if (circleIndex === 2)
            Collimation.circle2LineWidth = v
        else
            Collimation.circle3LineWidth = v
    }

    function setLs(v) {
        if (circleIndex === 1)
            Collimation.circle1LineStyle = v
        else if (circleIndex === 2)
            Collimation.circle2LineStyle = v
        else
            Collimation.circle3LineStyle = v
    }

    function setColor(v) {
        if (circleIndex === 1)
            Collimation.circle1Color = v
        else if (circleIndex === 2)
            Collimation.circle2Color = v
        else
            Collimation.circle3Color = v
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
                Material.accent: "#4A9ECA"
                checked: circleRow.en
                onToggled: circleRow.setEnabled(checked)
            },
            ColorButton {
                objectName: "circleColor"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                pickedColor: circleRow.col
                enabled: circleRow.en
                onColorPicked: newColor => circleRow.setColor(newColor)
            }
        ]

        SettingsSlider {
            objectName: "radiusSlider"
            label: qsTr("Radius")
            editable: true
            enabled: circleRow.en
            from: 10
            to: 5000
            stepSize: 1
            value: circleRow.radius
            onMoved: v => circleRow.setRadius(v)
        }

        SettingsSlider {
            objectName: "widthSlider"
            label: qsTr("Breite")
            editable: true
            enabled: circleRow.en
            from: 1
            to: 10
            stepSize: 0.5
            decimals: 1
            value: circleRow.lw
            onMoved: v => circleRow.setLw(v)
        }

        RowLayout {
            Layout.fillWidth: true
            enabled: circleRow.en

            Label {
                Layout.preferredWidth: LabelColumn.narrow
                text: qsTr("Stil")
                font.pixelSize: 12
                color: circleRow.en ? Theme.rowLabelEnabled : Theme.rowLabel
            }

            SettingsComboBox {
                objectName: "styleBox"
                Layout.fillWidth: true
                model: [qsTr("Durchgehend"), qsTr("Gestrichelt"), qsTr("Gepunktet"), qsTr("Strich-Punkt")]
                // A language switch builds the translated list anew, which resets the box to its
                // first entry; naming the list here takes the stored choice again.
                currentIndex: model.length > 0 ? circleRow.ls : -1
                onActivated: index => circleRow.setLs(index)
            }
        }
    }
}
