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
                                  : supportButton.hovered ? Qt.lighter(supportButton.fill, 1.08)
                                                          : supportButton.fill
    }
    // A disabled button gets no hover from the control itself: the tooltip needs its own.
    HoverHandler {
        id: supportHover
    }
    ToolTip.text: disabledTooltip
    ToolTip.visible: !enabled && disabledTooltip !== "" && supportHover.hovered && Settings.showTooltips
}
