import QtQuick
import QtQuick.Controls
import KlarVis
import "../js/ToolTipShape.js" as ToolTipShape

// Help icon beside a parameter. Shows its text on hover whatever the tooltip setting says, and
// without a text it takes no room.
Item {
    id: root

    property string text: ""
    property string glyph: "?"
    property int iconSize: 14
    property int hoverDelay: 350

    // Qt 6 delivers hover to disabled items too; a disabled icon stays at rest. Only a pointer
    // that moved onto the icon counts: an icon shown or moved under a resting one stays at rest.
    readonly property bool pointerInside: iconHover.hovered && enabled
    readonly property color tint: pointerInside ? Theme.sliderLabel : Theme.textMuted

    implicitWidth: iconSize
    implicitHeight: iconSize
    visible: text !== ""

    Rectangle {
        id: circle
        objectName: "circle"
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: root.tint

        Behavior on border.color {
            ColorAnimation { duration: 120 }
        }
    }

    Label {
        id: sign
        objectName: "sign"
        anchors.centerIn: parent
        text: root.glyph
        font.bold: true
        font.pixelSize: Math.round(root.iconSize * 0.72)
        color: root.tint

        Behavior on color {
            ColorAnimation { duration: 120 }
        }
    }

    MouseArea {
        id: hoverArea
        objectName: "hoverArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.WhatsThisCursor

        ToolTip.text: root.text
        ToolTip.visible: root.pointerInside && root.text !== ""
        ToolTip.delay: root.hoverDelay

        Component.onCompleted: ToolTipShape.shape(ToolTip.toolTip)

        PointerHover {
            id: iconHover
            item: hoverArea
        }
    }
}
