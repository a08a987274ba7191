import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import KlarVis

// A 40 px input with its hint laid into the field: the Material placeholder would float onto the
// frame. Material pads a field by 8 and 16; the text is centred here instead.
TextField {
    id: field

    property string hint: ""
    property color accentColor: Theme.accent

    implicitHeight: 40
    implicitWidth: 0
    topInset: 0
    bottomInset: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 12
    rightPadding: 12
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: 12
    color: Theme.text
    selectionColor: field.accentColor
    Material.accent: field.accentColor
    placeholderText: ""

    background: Rectangle {
        radius: 6
        color: Theme.settingsPanelBg
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? field.accentColor : Theme.separatorLine
    }

    Label {
        objectName: "hintLabel"
        x: field.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: field.text.length === 0
        text: field.hint
        font: field.font
        color: Theme.hintText
    }
}
