import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/NumberText.js" as NumberText
import "../js/CalibrationRun.js" as CalibrationRun
import "../js/CalibrationQuality.js" as CalibrationQuality
import "../js/LabelColumn.js" as LabelColumn

// The calibration tab: run controls with their guidance, the blob detector's parameters, the
// measured points, the circle fit and its quality verdict with the residual plot. Everything
// shown is bound to Collimation; the pane keeps no state of its own. The holder sets the width;
// the pane reports its full height as its implicit height.
Pane {
    id: pane

    // The holder leaves this to the controller; tests stand in for a camera with it.
    property bool cameraRunning: Collimation.running
    // Without frames there is nothing to analyse. The pane itself is never disabled, or the
    // section headers below would stop folding; the lock sits on the individual controls.
    readonly property bool controlsEnabled: cameraRunning

    readonly property int runTotal: CalibrationRun.runTotal(Collimation.totalGuidePositions,
                                                            Collimation.calibrationPositions)
    readonly property bool fitFailed: CalibrationRun.fitFailed(Collimation.calibrationActive,
                                                               Collimation.currentGuideIndex, runTotal)

    padding: 16
    background: Item {}
    contentHeight: calCol.implicitHeight

    ColumnLayout {
        id: calCol
        objectName: "calCol"
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        SectionLabel {
            text: qsTr("Kalibrierung")
        }

        RowLayout {
            objectName: "positionsRow"
            Layout.fillWidth: true
            spacing: 8
            enabled: pane.controlsEnabled

            Label {
                text: qsTr("Messpositionen")
                font.pixelSize: 12
                color: Theme.rowLabel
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
                icon.color: "#F57F17"
                ToolTip.visible: hovered && Settings.showTooltips
                ToolTip.text: qsTr("Weniger als 6 Messpunkte: Formabweichungen wie ein Dreikant sind dann nicht erkennbar und verschieben den berechneten Mittelpunkt. Die angezeigte Genauigkeit ist in diesem Fall zu optimistisch. Klicken für Details im Handbuch.")
                onClicked: Qt.openUrlExternally(AppInfo.docsUrl)
            }
            SpinBox {
                id: positionsSpinBox
                objectName: "positionsSpinBox"
                from: 3
                to: 15
                editable: true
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
            enabled: pane.controlsEnabled

            Label {
                text: qsTr("Frames / Position")
                font.pixelSize: 12
                color: Theme.rowLabel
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
            enabled: pane.controlsEnabled && !Collimation.calibrationActive
            Material.background: "#4CAF50"
            onClicked: Collimation.startCalibration()
        }

        Label {
            objectName: "positionCounter"
            Layout.fillWidth: true
            visible: Collimation.calibrationActive
            text: CalibrationRun.counterText(Collimation.measurements.length, pane.runTotal)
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
                                                                             Collimation.blobInSector)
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
                    color: "#81C784"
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

        Label {
            id: guidanceLine
            objectName: "guidanceLine"

            readonly property var guidance: CalibrationRun.guidance(Collimation.blobCount,
                                                                    Collimation.blobInSector, pane.fitFailed)

            Layout.fillWidth: true
            visible: Collimation.calibrationActive && !Collimation.measureInProgress
            text: guidance.text
            color: CalibrationRun.toneColor(guidance.tone, pane.Material.accent)
            font.pixelSize: 13
            wrapMode: Text.WordWrap
        }

        CollapsibleSection {
            objectName: "blobSection"
            Layout.fillWidth: true
            title: qsTr("Blob-Parameter")
            persistKey: "blobParams"
            contentEnabled: pane.controlsEnabled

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
                    Material.accent: "#4A9ECA"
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
                    Material.accent: "#4A9ECA"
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
                    Material.accent: "#4A9ECA"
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
                    objectName: "resetBlobButton"
                    flat: true
                    text: qsTr("Auf Standard zurücksetzen")
                    Material.foreground: "#4A9ECA"
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Setzt alle Blob-Parameter auf die Werksvorgaben zurück.")
                    onClicked: Collimation.resetBlobSettings()
                }
            }
        }

        CollapsibleSection {
            objectName: "measuredSection"
            Layout.fillWidth: true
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
                        required property var modelData

                        width: ListView.view.width
                        height: 22

                        Label {
                            width: 70
                            text: NumberText.integer(modelData.step)
                            font.pixelSize: 12
                            color: Theme.text
                        }
                        Label {
                            width: 100
                            text: NumberText.fixed(modelData.x, 1)
                            font.pixelSize: 12
                            color: "#4A9ECA"
                        }
                        Label {
                            width: 100
                            text: NumberText.fixed(modelData.y, 1)
                            font.pixelSize: 12
                            color: "#4A9ECA"
                        }
                    }
                }
            }
        }

        CollapsibleSection {
            objectName: "fitSection"
            Layout.fillWidth: true
            title: qsTr("Taubin-Fit (%1 Punkte)").arg(NumberText.integer(Collimation.fitPointCount))
            persistKey: "taubinFit"
            visible: Collimation.fitResultValid

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: fitGrid.implicitHeight + 16
                color: Theme.tableBg
                radius: 4

                GridLayout {
                    id: fitGrid
                    objectName: "fitGrid"

                    // 3 and 4 points: the circle hugs the points, so a coloured scatter would
                    // claim an excellent result.
                    readonly property bool meaningful: CalibrationQuality.stdDevMeaningful(Collimation.fitPointCount)

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 8
                    columns: 2
                    columnSpacing: 12
                    rowSpacing: 4

                    Label {
                        text: qsTr("Center")
                        font.pixelSize: 12
                        color: Theme.textMuted
                    }
                    Label {
                        objectName: "centerValue"
                        Layout.fillWidth: true
                        text: NumberText.fixed(Collimation.pendingCenterX, 2) + "  /  "
                              + NumberText.fixed(Collimation.pendingCenterY, 2)
                        font.pixelSize: 12
                        font.family: Theme.monoFont
                        color: "#4A9ECA"
                    }

                    Label {
                        text: qsTr("Radius")
                        font.pixelSize: 12
                        color: Theme.textMuted
                    }
                    Label {
                        objectName: "radiusValue"
                        Layout.fillWidth: true
                        text: NumberText.fixed(Collimation.fitRadius, 2) + " px"
                        font.pixelSize: 12
                        font.family: Theme.monoFont
                        color: Theme.text
                    }

                    Label {
                        text: qsTr("Std-Abw.")
                        font.pixelSize: 12
                        color: Theme.textMuted
                    }
                    Label {
                        objectName: "stdDevValue"
                        Layout.fillWidth: true
                        text: fitGrid.meaningful ? NumberText.fixed(Collimation.fitStdDev, 3) + " px"
                                                 : CalibrationQuality.notDefined()
                        font.pixelSize: 12
                        font.family: Theme.monoFont
                        color: fitGrid.meaningful
                               ? CalibrationQuality.levelColor(CalibrationQuality.stdDevIndex(Collimation.fitStdDev))
                               : Theme.textMuted
                    }
                }
            }
        }

        // Rated by the uncertainty of the centre, which the user goes on to use, not by the
        // scatter of the radii, which also holds the real shape of the rotating part.
        Rectangle {
            id: qualityBox
            objectName: "qualityBox"

            readonly property var levelText: [0, 1, 2, 3].map(l => CalibrationQuality.levelText(l))
            readonly property var levelColor: CalibrationQuality.colors
            readonly property var centerRow: CalibrationQuality.centerRow(Collimation.qualityAssessable,
                                                                          Collimation.centerSigma,
                                                                          Collimation.qualityLevel)

            Layout.fillWidth: true
            Layout.topMargin: 4
            visible: Collimation.fitResultValid
            implicitHeight: qualityCol.implicitHeight + 16
            radius: 4
            color: Theme.tableBg

            ColumnLayout {
                id: qualityCol
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                spacing: 6

                Label {
                    text: qsTr("Messgüte")
                    font.pixelSize: 12
                    font.bold: true
                    color: Theme.textTableHeader
                }

                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: 12
                    rowSpacing: 4

                    Label {
                        text: qsTr("Zentrum ±")
                        font.pixelSize: 12
                        color: Theme.textMuted
                    }
                    Label {
                        objectName: "centerSigmaValue"
                        Layout.fillWidth: true
                        text: qualityBox.centerRow.text
                        font.pixelSize: 12
                        font.family: Theme.monoFont
                        color: qualityBox.centerRow.muted ? Theme.textMuted : qualityBox.centerRow.color
                    }

                    Label {
                        text: qsTr("Winkelabdeckung")
                        font.pixelSize: 12
                        color: Theme.textMuted
                    }
                    Label {
                        objectName: "coverageValue"
                        Layout.fillWidth: true
                        text: CalibrationQuality.coverageText(Collimation.coverageGapDeg)
                        font.pixelSize: 12
                        font.family: Theme.monoFont
                        color: Collimation.coveragePoor ? "#E53935" : Theme.text
                    }

                    Label {
                        objectName: "roundnessLabel"
                        visible: Collimation.dominantOrder > 0
                        text: qsTr("Rundheit")
                        font.pixelSize: 12
                        color: Theme.textMuted
                    }
                    Label {
                        objectName: "roundnessValue"
                        Layout.fillWidth: true
                        visible: Collimation.dominantOrder > 0
                        text: CalibrationQuality.roundnessText(Collimation.dominantOrder, Collimation.dominantAmp)
                        font.pixelSize: 12
                        font.family: Theme.monoFont
                        color: Theme.text
                    }
                }

                Label {
                    objectName: "explanation"
                    Layout.fillWidth: true
                    text: CalibrationQuality.explanation(Collimation.qualityAssessable, Collimation.coveragePoor,
                                                         Collimation.dominantOrder)
                    font.pixelSize: 11
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                }

                CollapsibleSection {
                    objectName: "detailSection"
                    Layout.fillWidth: true
                    title: qsTr("Detailauswertung")
                    persistKey: "detailAnalysis"
                    separator: false

                    ResidualPlot {
                        objectName: "residualPlot"
                        Layout.fillWidth: true
                        showHeader: false
                    }
                }
            }
        }
    }
}
