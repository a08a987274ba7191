import QtQuick
import QtQuick.Controls
import KlarVis

// Stand-in for the settings drawer from the top edge.
Drawer {
    id: settingsPanel

    property bool profileContext: false

    signal openBugReportDialog()
    signal openFeatureRequestDialog()
    signal openFeedbackDialog()
    signal openAboutDialog()
    signal openScreenshotPathDialog()

    edge: Qt.TopEdge
    modal: true
    width: parent ? parent.width : 0
    height: parent ? Math.min(implicitHeight, parent.height * 0.9) : implicitHeight
    implicitHeight: 240

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.25)
    }

    background: Rectangle {
        color: Theme.settingsPanelBg
    }
}
