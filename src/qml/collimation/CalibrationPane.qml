import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KlarVis

// The calibration tab: run controls with their guidance, the blob detector's parameters, the
// measured points, the circle fit and its quality verdict with the residual plot. Everything
// shown is bound to Collimation; the pane keeps no state of its own. The holder sets the width;
// the pane reports its full height as its implicit height.
Pane {
    id: pane

    // The holder leaves this to the controller; tests stand in for a camera with it.
    property bool cameraRunning: Collimation.running
    // The running camera gives no picture: none yet, none any more, or a still one. Frames that
    // come late, for a busy machine, are pictures: they are measured as they come.
    property bool pictureMissing: Collimation.framesMissing || Collimation.pictureStill || Collimation.pictureAwaited
                                  || Collimation.cameraLost
    // Without frames there is nothing to analyse. The pane itself is never disabled, or the
    // section headers below would stop folding; the lock sits on the individual controls.
    readonly property bool controlsEnabled: cameraRunning

    padding: 16
    background: Item {}
    contentHeight: calCol.implicitHeight

    ColumnLayout {
        id: calCol
        objectName: "calCol"
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        CalibrationRunControls {
            Layout.fillWidth: true
            controlsEnabled: pane.controlsEnabled
            pictureMissing: pane.pictureMissing
        }

        BlobParameterSection {
            objectName: "blobSection"
            Layout.fillWidth: true
            contentEnabled: pane.controlsEnabled
        }

        MeasuredPointsSection {
            objectName: "measuredSection"
            Layout.fillWidth: true
        }

        CalibrationResultSection {
            Layout.fillWidth: true
        }
    }
}
