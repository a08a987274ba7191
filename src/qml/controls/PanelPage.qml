import QtQuick
import QtQuick.Controls
import KlarVis

// One page of a side panel: a vertical scroll area as wide as the panel that hosts one pane and
// takes the pane's implicit height as its content height.
Flickable {
    id: page

    default property Item pane: null

    contentWidth: width
    contentHeight: pane ? pane.implicitHeight : 0
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    clip: true

    function _host() {
        if (!pane || pane.parent === contentItem)
            return
        pane.parent = contentItem
        pane.width = Qt.binding(() => page.contentWidth)
    }

    onPaneChanged: _host()
    Component.onCompleted: _host()

    ScrollBar.vertical: ScrollBar {
        policy: ScrollBar.AsNeeded
        minimumSize: 0.1
    }
}
