import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KlarVis

// Stand-in for the calibration tab (run controls, blob parameters, measured points, fit and
// quality). Like every pane it is as wide as its page and reports its full height.
Pane {
    id: calibrationPane

    padding: 16
    background: Item {}
    contentHeight: calCol.implicitHeight

    ColumnLayout {
        id: calCol
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 4
    }
}
