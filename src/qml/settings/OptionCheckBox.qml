import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KlarVis

// A check box of the settings drawer's columns: on exactly while its member is true. A click sets
// `checked` from C++, which keeps the binding, so a change made elsewhere still shows.
CheckBox {
    property string tooltip: ""

    Layout.fillWidth: true
    Layout.leftMargin: -8
    hoverEnabled: true
    onPressed: optionTip.dismissed = true
    ToolTip.text: tooltip
    ToolTip.delay: 0
    ToolTip.visible: tooltip !== "" && optionTip.showTip && Settings.showTooltips

    TipHover {
        id: optionTip
    }
}
