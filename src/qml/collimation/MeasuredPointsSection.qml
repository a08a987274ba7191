import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/NumberText.js" as NumberText

// The points measured in the calibration run, one line per position.
CollapsibleSection {
    title: qsTr("Gemessene Punkte")
    persistKey: "measuredPoints"
    visible: Collimation.measurements.length > 0

    Rectangle {
        objectName: "pointsBox"
        Layout.fillWidth: true
        implicitHeight: 24 * Collimation.measurements.length + 36
        visible: Collimation.measurements.length > 0
        color: Theme.tableBg
        radius: 4
        clip: true

        ListView {
            objectName: "pointsList"
            anchors.fill: parent
            anchors.margins: 8
            spacing: 2
            interactive: false
            model: Collimation.measurements

            header: Row {
                height: 22

                Label {
                    width: 70
                    text: qsTr("Schritt")
                    font.pixelSize: 12
                    color: Theme.textTableHeader
                }
                Label {
                    width: 100
                    text: qsTr("X")
                    font.pixelSize: 12
                    color: Theme.textTableHeader
                }
                Label {
                    width: 100
                    text: qsTr("Y")
                    font.pixelSize: 12
                    color: Theme.textTableHeader
                }
            }

            delegate: Row {
                id: pointRow

                required property var modelData

                width: ListView.view.width
                height: 22

                Label {
                    width: 70
                    text: NumberText.integer(pointRow.modelData.step)
                    font.pixelSize: 12
                    color: Theme.text
                }
                Label {
                    width: 100
                    text: NumberText.fixed(pointRow.modelData.x, 1)
                    font.pixelSize: 12
                    color: Theme.accent
                }
                Label {
                    width: 100
                    text: NumberText.fixed(pointRow.modelData.y, 1)
                    font.pixelSize: 12
                    color: Theme.accent
                }
            }
        }
    }
}
