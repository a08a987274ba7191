import QtQuick
import QtQuick.Controls
import KlarVis

// The left side panel: the camera tab and the calibration tab. Both panes are created with the
// panel and kept, so each keeps its scroll position and folded sections across tab switches.
SidePanel {
    id: leftPanel

    // Follows its setting until the first handle click or switchToCamera() writes it.
    expanded: Settings.cameraPanelExpandedAtStart
    openContentWidth: 400
    atLeftEdge: true
    tabButtons: [
        TabButton {
            text: qsTr("Kamera")
        },
        TabButton {
            text: qsTr("Kalibrierung")
        }
    ]

    property alias currentTab: leftPanel.selectedTab

    function switchToCamera() {
        expanded = true
        currentTab = 0
    }

    PanelPage {
        id: cameraPage
        objectName: "cameraPage"
        anchors.fill: parent
        visible: leftPanel.currentTab === 0

        CameraSettingsPane {
            objectName: "cameraPane"
        }
    }

    PanelPage {
        id: calibrationPage
        objectName: "calibrationPage"
        anchors.fill: parent
        visible: leftPanel.currentTab === 1

        CalibrationPane {
            objectName: "calibrationPane"
        }
    }
}
