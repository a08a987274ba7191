import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import KlarVis

// What the two side panels share: the open state with its animated width, the handle on the
// inner edge, the translucent background with its tab bar, and the catchers that keep presses
// and wheels over the panel away from the picture behind it. Pages are written inside.
Item {
    id: panel

    property bool expanded: true
    // Set by each panel; read from outside as `contentWidth`.
    property int openContentWidth: 400
    readonly property int contentWidth: openContentWidth
    // The content width it opens to: its own, or less where the window is too narrow to show
    // the picture between both panels (the window sets it).
    property int shownContentWidth: contentWidth
    readonly property int handleWidth: 28
    // The handle's round button, for what the window lays beside the panel to keep clear of.
    readonly property Item handleItem: handle
    // The window edge the panel lies at; its handle is on the other side.
    property bool atLeftEdge: true
    // The panel's TabButtons.
    property alias tabButtons: tabBar.contentData
    property alias selectedTab: tabBar.currentIndex
    default property alias pages: pageArea.data

    // The start width is taken without animation.
    property bool _animated: false

    function toggle() {
        expanded = !expanded
    }

    width: expanded ? shownContentWidth + handleWidth : handleWidth
    clip: true

    Behavior on width {
        enabled: panel._animated
        NumberAnimation { duration: 180; easing.type: Easing.InOutCubic }
    }

    Component.onCompleted: _animated = true

    // Presses and hover over the panel stay with it; the picture underneath would react to them.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
    }

    // Whatever wheel the controls and the page leave ends here, open or shut, and never zooms
    // the picture.
    WheelHandler {
        target: null
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => event.accepted = true
    }

    Item {
        id: handleStrip
        objectName: "handleStrip"
        x: panel.atLeftEdge ? panel.width - panel.handleWidth : 0
        width: panel.handleWidth
        height: panel.height

        Rectangle {
            id: handle
            objectName: "handle"
            anchors.centerIn: parent
            width: 20
            height: 60
            radius: 10
            color: Theme.handleBg

            Label {
                id: handleGlyph
                objectName: "handleGlyph"
                anchors.centerIn: parent
                // Points the way the inner edge moves on the next click.
                text: (panel.expanded === panel.atLeftEdge) ? "\u2039" : "\u203A"
                font.pixelSize: 16
                font.bold: true
                color: Theme.handleText
            }

            MouseArea {
                id: handleMouse
                objectName: "handleMouse"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: panel.toggle()
            }
        }
    }

    Item {
        id: background
        objectName: "panelBackground"
        x: panel.atLeftEdge ? 0 : panel.handleWidth
        width: Math.max(0, panel.width - panel.handleWidth)
        height: panel.height
        clip: true
        // Shut, nothing of the pages shows: a clip of no width does not hide what a page lays
        // out wider than its column.
        visible: width > 0

        DialogBand {
            anchors.fill: parent
            radius: 10
            roundedSide: panel.atLeftEdge ? "right" : "left"
            color: Theme.panelBg
        }

        Column {
            anchors.fill: parent

            TabBar {
                id: tabBar
                objectName: "tabBar"
                width: parent.width
                Material.accent: Theme.accent
                background: Item {}
            }

            Item {
                id: pageArea
                objectName: "pageArea"
                width: parent.width
                height: Math.max(0, parent.height - tabBar.height)
            }
        }
    }
}
