import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/NumberText.js" as NumberText
import "../js/CalibrationQuality.js" as CalibrationQuality

// The result of a calibration run: the circle fit, and the quality verdict with the residual
// plot. Shown only while a fit result is valid.
ColumnLayout {
    spacing: 8
    visible: Collimation.fitResultValid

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
                    color: Theme.accent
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

        readonly property var levelText: Array.from([0, 1, 2, 3], l => CalibrationQuality.levelText(l))
        readonly property var levelColor: Array.from([0, 1, 2, 3], l => CalibrationQuality.levelColor(l))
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
                    color: Collimation.coveragePoor ? Theme.danger : Theme.text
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
