import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import KlarVis

// A multi-line input with its hint laid into the field at the first line: the Material
// placeholder would float onto the frame. Goes into a ScrollView, which scrolls it.
TextArea {
    id: area

    property string hint: ""
    property color accentColor: Theme.accent

    verticalAlignment: TextEdit.AlignTop
    wrapMode: TextEdit.Wrap
    font.pixelSize: 12
    color: Theme.text
    selectionColor: area.accentColor
    topPadding: 10
    bottomPadding: 10
    leftPadding: 12
    rightPadding: 12
    placeholderText: ""

    Label {
        objectName: "hintLabel"
        x: area.leftPadding
        y: area.topPadding
        visible: area.text.length === 0
        text: area.hint
        font: area.font
        color: Theme.hintText
    }

    background: Rectangle {
        radius: 6
        color: Theme.settingsPanelBg
        border.width: area.activeFocus ? 2 : 1
        border.color: area.activeFocus ? area.accentColor : Theme.separatorLine
    }
}
