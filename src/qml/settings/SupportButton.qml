import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// A filled button of the settings drawer's support row, with a tool tip saying why it is off.
Button {
    id: supportButton

    property color fill: "white"
    property string disabledTooltip: ""

    Layout.fillWidth: true
    Layout.maximumWidth: 160
    opacity: enabled ? 1.0 : 0.5
    Material.foreground: "white"
    // The fill is drawn here rather than by the style, so it shows with every renderer.
    background: Rectangle {
        implicitHeight: 36
        radius: 4
        color: supportButton.down ? Qt.darker(supportButton.fill, 1.15)
                                  : supportHover.hovered ? Qt.lighter(supportButton.fill, 1.08)
                                                          : supportButton.fill
    }
    // A disabled button gets no hover from the control itself: the look and tip take theirs from
    // the pointer's own moves, which also keeps them off where the drawer slid the button under a
    // resting pointer.
    Item {
        id: supportArea
        anchors.fill: parent
    }
    PointerHover {
        id: supportHover
        item: supportArea
    }
    ToolTip.text: disabledTooltip
    ToolTip.visible: !enabled && disabledTooltip !== "" && supportHover.hovered && Settings.showTooltips
}
