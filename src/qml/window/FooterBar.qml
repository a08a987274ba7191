import QtQuick
import QtQuick.Layouts
import KlarVis

// The status line along the bottom of the main window: camera, frame size and calibration on
// the live view, the installed version on every page.
Rectangle {
    id: footerBar

    required property string page
    // Follows the camera; a test sets it to show the running camera without a device.
    property bool running: Collimation.running
    // The name the bar used before; it forwards the same state.
    readonly property bool _cameraRunning: running

    readonly property bool _onCollimation: page === "collimation"
    readonly property bool _calibrated: Collimation.calibrated
    readonly property string _cameraName: Collimation.selectedCameraName
    readonly property string _frameInfo: Collimation.frameInfo

    height: 28
    color: Theme.topBarBg

    // Opaque to the pointer, like the top bar: nothing reaches the picture underneath.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 8

        Text {
            id: cameraLabel
            objectName: "cameraLabel"
            visible: footerBar._onCollimation && footerBar._cameraName !== ""
            Layout.maximumWidth: 320
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: footerBar.running ? Theme.text : Theme.textMuted
            text: footerBar._frameInfo !== ""
                  ? footerBar._cameraName + "  (" + footerBar._frameInfo + ")"
                  : footerBar._cameraName
        }

        Rectangle {
            objectName: "cameraSeparator"
            visible: footerBar._onCollimation && footerBar.running
            Layout.preferredWidth: 1
            Layout.preferredHeight: 14
            color: Theme.dividerMid
        }

        Row {
            id: calibrationIndicator
            objectName: "calibrationIndicator"
            visible: footerBar._onCollimation && footerBar.running
            spacing: 6

            Rectangle {
                objectName: "calibrationDot"
                anchors.verticalCenter: parent.verticalCenter
                width: 9
                height: 9
                radius: 4.5
                color: footerBar._calibrated ? Theme.success : Theme.error
            }

            Text {
                objectName: "calibrationLabel"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 11
                color: footerBar._calibrated ? Theme.success : Theme.textMuted
                text: footerBar._calibrated ? qsTranslate("Main", "Kalibriert")
                                            : qsTranslate("Main", "Nicht kalibriert")
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Rectangle {
            objectName: "versionSeparator"
            Layout.preferredWidth: 1
            Layout.preferredHeight: 14
            color: Theme.dividerMid
        }

        Text {
            objectName: "versionLabel"
            font.pixelSize: 11
            color: Theme.textMuted
            text: "v" + AppInfo.appVersion
        }
    }
}
