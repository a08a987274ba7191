import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/CalibrationRun.js" as CalibrationRun

// The run part of the calibration tab: positions and frames per position, the start, and during
// a run the counter, the measure button with its progress and the guidance line.
ColumnLayout {
    id: runControls

    // Without frames there is nothing to measure; the pane passes the camera's state.
    property bool controlsEnabled: true
    // No new picture comes: a blob seen before is no longer where the camera points.
    property bool pictureMissing: false

    readonly property int runTotal: CalibrationRun.runTotal(Collimation.totalGuidePositions,
                                                            Collimation.calibrationPositions)
    readonly property bool fitFailed: CalibrationRun.fitFailed(Collimation.calibrationActive,
                                                               Collimation.currentGuideIndex, runTotal)

    spacing: 8

    SectionLabel {
        text: qsTr("Kalibrierung")
    }

    RowLayout {
        objectName: "positionsRow"
        Layout.fillWidth: true
        spacing: 8
        enabled: runControls.controlsEnabled

        Label {
            text: qsTr("Messpositionen")
            font.pixelSize: 12
            color: Theme.rowLabel
            // In a narrowed panel the label gives way by wrapping, so the field keeps its room.
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            wrapMode: Text.Wrap
        }
        InfoTooltip {
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Anzahl Mess-Punkte für die Sensor-Kalibrierung (3–15). Mehr Punkte = robusteres Ergebnis. Bei genau 3 Punkten lässt sich die Standardabweichung nicht bewerten; ab 5 Punkten bestimmt klarVis zusätzlich die Rundheitsform.")
        }
        Item {
            Layout.fillWidth: true
        }
        ToolButton {
            id: positionsWarning
            objectName: "positionsWarning"
            visible: CalibrationRun.fewPositionsWarning(Collimation.calibrationPositions)
            implicitWidth: 26
            implicitHeight: 26
            padding: 0
            icon.source: "qrc:/icon_warning.svg"
            icon.width: 18
            icon.height: 18
            icon.color: Theme.caution
            ToolTip.visible: warningHover.hovered && Settings.showTooltips
            ToolTip.text: qsTr("Weniger als 6 Messpunkte: Formabweichungen wie ein Dreikant sind dann nicht erkennbar und verschieben den berechneten Mittelpunkt. Die angezeigte Genauigkeit ist in diesem Fall zu optimistisch. Klicken für Details im Handbuch.")
            onClicked: Qt.openUrlExternally(AppInfo.docsUrl)

            // The warning comes up beside the count the pointer is changing: its tip waits for a
            // move onto it.
            PointerHover {
                id: warningHover
                item: positionsWarning
            }
        }
        SpinBox {
            id: positionsSpinBox
            objectName: "positionsSpinBox"
            from: 3
            to: 15
            editable: true
            // Two digits need far less than the style's 192 px, which a narrowed panel lacks.
            implicitWidth: 120
            implicitHeight: 36
            font.pixelSize: 12
            onValueModified: Collimation.calibrationPositions = value

            // While the user types, the stored value must not overwrite the text.
            Binding on value {
                when: !positionsSpinBox.activeFocus
                value: Collimation.calibrationPositions
                restoreMode: Binding.RestoreNone
            }
        }
    }

    RowLayout {
        objectName: "framesRow"
        Layout.fillWidth: true
        spacing: 8
        enabled: runControls.controlsEnabled

        Label {
            text: qsTr("Frames / Position")
            font.pixelSize: 12
            color: Theme.rowLabel
            // In a narrowed panel the label gives way by wrapping, so the field keeps its room.
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            wrapMode: Text.Wrap
        }
        InfoTooltip {
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Wie viele Bilder pro Mess-Punkt gemittelt werden. Mehr Frames glätten das Rauschen, dauert aber länger.")
        }
        Item {
            Layout.fillWidth: true
        }
        SpinBox {
            id: framesSpinBox
            objectName: "framesSpinBox"
            from: 1
            to: 10
            stepSize: 1
            editable: true
            // Two digits need far less than the style's 192 px, which a narrowed panel lacks.
            implicitWidth: 120
            implicitHeight: 36
            font.pixelSize: 12
            onValueModified: Collimation.calibrationMeasureFrames = value

            Binding on value {
                when: !framesSpinBox.activeFocus
                value: Collimation.calibrationMeasureFrames
                restoreMode: Binding.RestoreNone
            }
        }
    }

    Button {
        objectName: "startButton"
        Layout.fillWidth: true
        text: Collimation.calibrationActive ? qsTr("Kalibrierung läuft…") : qsTr("Kalibrierung starten")
        enabled: runControls.controlsEnabled && !Collimation.calibrationActive
        Material.background: Theme.success
        onClicked: Collimation.startCalibration()
    }

    Label {
        objectName: "positionCounter"
        Layout.fillWidth: true
        visible: Collimation.calibrationActive
        text: CalibrationRun.counterText(Collimation.measurements.length, runControls.runTotal)
        font.pixelSize: 12
        font.bold: true
        color: Theme.textTableHeader
    }

    RowLayout {
        objectName: "measureRow"
        Layout.fillWidth: true
        spacing: 8
        visible: Collimation.calibrationActive

        Item {
            id: measureButton
            objectName: "measureButton"

            readonly property bool busy: Collimation.measureInProgress
            readonly property bool canMeasure: CalibrationRun.canMeasure(Collimation.blobCount,
                                                                         Collimation.blobInSector,
                                                                         runControls.pictureMissing)
            readonly property real progress: Collimation.measureProgressRatio

            Layout.fillWidth: true
            implicitHeight: 40

            Rectangle {
                id: measureBtnBg
                objectName: "measureBtnBg"
                anchors.fill: parent
                radius: 4
                color: CalibrationRun.measureColor(measureButton.canMeasure, measureButton.busy)

                Behavior on color {
                    ColorAnimation { duration: 150 }
                }
            }

            Rectangle {
                id: measureBtnFill
                objectName: "measureBtnFill"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                radius: 4
                color: Theme.measureFill
                visible: measureButton.busy
                width: measureButton.busy ? measureButton.width * measureButton.progress : 0

                Behavior on width {
                    NumberAnimation { duration: 100 }
                }
            }

            Label {
                objectName: "measureLabel"
                anchors.centerIn: parent
                text: CalibrationRun.measureLabel(measureButton.busy, Collimation.measureFramesDone,
                                                  Collimation.measureFramesTotal)
                color: "white"
                font.pixelSize: 13
                font.bold: true
            }

            MouseArea {
                id: measureArea
                objectName: "measureArea"
                anchors.fill: parent
                enabled: !measureButton.busy && measureButton.canMeasure
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: Collimation.measurePosition()
            }
        }

        Button {
            objectName: "cancelButton"
            text: qsTr("Abbrechen")
            Material.background: Material.Red
            onClicked: Collimation.cancelCalibration()
        }
    }

    // Why the last measurement gave no point; it stays until the user measures again, cancels
    // or stops the camera, whatever the camera does meanwhile.
    Label {
        objectName: "measureFailureLine"
        Layout.fillWidth: true
        visible: Collimation.calibrationActive && !Collimation.measureInProgress && Collimation.measureFailure !== ""
        text: qsTranslate("klarvis::CameraController", Collimation.measureFailure)
        textFormat: Text.PlainText
        color: Theme.danger
        font.pixelSize: 13
        wrapMode: Text.WordWrap
    }

    Label {
        id: guidanceLine
        objectName: "guidanceLine"

        readonly property var guidance: CalibrationRun.guidance(Collimation.blobCount, Collimation.blobInSector,
                                                                runControls.fitFailed, runControls.pictureMissing)

        Layout.fillWidth: true
        visible: Collimation.calibrationActive && !Collimation.measureInProgress
        text: guidance.text
        color: CalibrationRun.toneColor(guidance.tone, { ready: runControls.Material.accent, error: Theme.danger,
                                                         warning: Theme.caution })
        font.pixelSize: 13
        wrapMode: Text.WordWrap
    }
}
