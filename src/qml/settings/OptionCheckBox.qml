import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// A check box of the settings drawer's columns: on exactly while its member is true. A click sets
// `checked` from C++, which keeps the binding, so a change made elsewhere still shows.
CheckBox {
    id: box

    property string tooltip: ""

    Layout.fillWidth: true
    Layout.leftMargin: -8
    hoverEnabled: true
    onPressed: optionTip.dismissed = true
    ToolTip.text: tooltip
    ToolTip.delay: 0
    ToolTip.visible: tooltip !== "" && optionTip.showTip && Settings.showTooltips

    // The style's label, but a long one goes on in a second line where a narrow window leaves
    // the column less than its width, instead of being cut.
    contentItem: Text {
        leftPadding: box.indicator && !box.mirrored ? box.indicator.width + box.spacing : 0
        rightPadding: box.indicator && box.mirrored ? box.indicator.width + box.spacing : 0
        text: box.text
        font: box.font
        color: box.enabled ? box.Material.foreground : box.Material.hintTextColor
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
    }

    TipHover {
        id: optionTip
        item: box
    }
}
