import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/CalibrationQuality.js" as CalibrationQuality

// Offers the centre of a finished calibration: the fit, its quality verdict and the residual
// plot; Yes takes the centre over (and into the camera profile when ticked), No discards it.
// It opens and closes with the controller's pending centre.
Dialog {
    id: centerDialog

    readonly property bool stdDevMeaningful: CalibrationQuality.stdDevMeaningful(Collimation.fitPointCount)
    readonly property string qualityText: CalibrationQuality.verdictText(Collimation.fitResultValid,
                                                                          Collimation.qualityAssessable,
                                                                          Collimation.qualityLevel)
    readonly property color qualityColor: Collimation.qualityAssessable
                                          ? CalibrationQuality.levelColor(Collimation.qualityLevel) : Theme.textMuted
    readonly property alias updateProfileCheck: updateProfileCheck

    // The left panel goes to its camera tab, where the accepted centre shows.
    signal cameraTabRequested()

    function followPendingCentre() {
        if (Collimation.hasPendingCenter)
            open()
        else
            close()
    }

    anchors.centerIn: parent
    width: 440
    // No higher than the window leaves, a margin above and below and the start notice's room;
    // the body scrolls below that.
    margins: 12
    topMargin: margins + WindowRoom.top
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height - topMargin - bottomMargin
                                                     : implicitHeight)
    title: qsTranslate("Main", "Kalibrierung abgeschlossen")
    modal: true
    Overlay.modal: Rectangle { color: Theme.scrim }
    standardButtons: Dialog.Yes | Dialog.No

    onAccepted: {
        Collimation.acceptPendingCenter()
        if (updateProfileCheck.checked && Collimation.selectedCameraName !== "") {
            Collimation.profileRestoreOnConnect = true
            Collimation.profileRestoreCalibration = true
            Collimation.saveCameraProfile()
        }
        cameraTabRequested()
    }
    onRejected: Collimation.discardPendingCenter()

    Component.onCompleted: followPendingCentre()

    Connections {
        target: Collimation
        function onPendingCenterChanged() {
            centerDialog.followPendingCentre()
        }
    }

    DialogBodyView {
        id: bodyView
        anchors.fill: parent
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight

        ColumnLayout {
            id: content
            width: bodyView.width
            spacing: 10

            Label {
                Layout.fillWidth: true
                text: qsTranslate("Main", "Gemessenes Zentrum übernehmen?")
                font.pixelSize: 13
                wrapMode: Text.WordWrap
            }

            GridLayout {
                objectName: "fitTable"
                Layout.fillWidth: true
                Layout.topMargin: 4
                visible: Collimation.fitResultValid
                columns: 2
                columnSpacing: 12
                rowSpacing: 4

                Label {
                    objectName: "fitHeading"
                    Layout.columnSpan: 2
                    text: qsTranslate("Main", "Taubin-Fit (%1 Punkte)").arg(Collimation.fitPointCount)
                    font.pixelSize: 12
                    font.bold: true
                    color: Theme.textTableHeader
                }

                Label {
                    text: qsTranslate("Main", "Center")
                    font.pixelSize: 12
                    color: Theme.textMuted
                }
                Label {
                    objectName: "centerValue"
                    Layout.fillWidth: true
                    text: Collimation.pendingCenterX.toFixed(2) + "  /  " + Collimation.pendingCenterY.toFixed(2)
                    font.pixelSize: 12
                    font.family: Theme.monoFont
                    color: centerDialog.Material.accent
                }

                Label {
                    text: qsTranslate("Main", "Radius")
                    font.pixelSize: 12
                    color: Theme.textMuted
                }
                Label {
                    objectName: "radiusValue"
                    Layout.fillWidth: true
                    text: Collimation.fitRadius.toFixed(2) + " px"
                    font.pixelSize: 12
                    font.family: Theme.monoFont
                    color: Theme.text
                }

                Label {
                    text: qsTranslate("Main", "Zentrum ±")
                    font.pixelSize: 12
                    color: Theme.textMuted
                }
                Label {
                    objectName: "sigmaValue"
                    Layout.fillWidth: true
                    text: Collimation.qualityAssessable ? Collimation.centerSigma.toFixed(2) + " px"
                                                        : qsTranslate("Main", "n. def.")
                    font.pixelSize: 12
                    font.family: Theme.monoFont
                    color: centerDialog.qualityColor
                }

                Label {
                    text: qsTranslate("Main", "Std-Abw.")
                    font.pixelSize: 12
                    color: Theme.textMuted
                }
                Label {
                    objectName: "stdDevValue"
                    Layout.fillWidth: true
                    text: centerDialog.stdDevMeaningful ? Collimation.fitStdDev.toFixed(3) + " px"
                                                        : qsTranslate("Main", "n. def.")
                    font.pixelSize: 12
                    font.family: Theme.monoFont
                    color: Theme.text
                }
            }

            Label {
                objectName: "verdict"
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 4
                visible: Collimation.fitResultValid
                text: centerDialog.qualityText
                color: centerDialog.qualityColor
                font.pixelSize: 16
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            Label {
                objectName: "fewPointsNote"
                Layout.fillWidth: true
                visible: Collimation.fitResultValid && !centerDialog.stdDevMeaningful
                text: qsTranslate("Main", "Mit drei oder vier Messpunkten schmiegt sich der Kreis so eng an die Punkte, dass Streuung und Genauigkeit nicht mehr aussagekräftig sind — eine Formabweichung verschiebt den Mittelpunkt dann unbemerkt. Das Zentrum ist als Näherung verwendbar. Für eine belastbare Bewertung bitte mit mindestens sechs Positionen messen.")
                font.pixelSize: 11
                color: Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            ColumnLayout {
                objectName: "evidence"
                Layout.fillWidth: true
                spacing: 0
                visible: Collimation.fitResultValid && Collimation.measurements.length >= 3

                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    height: 1
                    color: Theme.separatorLine
                }

                ResidualPlot {
                    objectName: "residualPlot"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    height: 1
                    color: Theme.separatorLine
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 2

                CheckBox {
                    id: updateProfileCheck
                    objectName: "updateProfileCheck"
                    // As wide as the dialog: sized by its text alone, the box kept the width of the
                    // language it was first laid out in and cut a longer text after a switch.
                    Layout.fillWidth: true
                    Layout.leftMargin: -8
                    text: qsTranslate("Main", "Profil aktualisieren")
                    font.pixelSize: 13
                    checked: true
                    enabled: Collimation.selectedCameraName !== ""
                }

                Label {
                    Layout.fillWidth: true
                    Layout.leftMargin: 4
                    text: qsTranslate("Main", "Bildmitte ins Kamera-Profil speichern und beim nächsten Verbinden wiederherstellen.")
                    font.pixelSize: 11
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                    opacity: updateProfileCheck.enabled ? 1.0 : 0.5
                }
            }
        }
    }
}
