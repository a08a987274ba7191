import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// The frame every small dialog of the telescope pages shares: header band with the title in the
// signal colour, body, footer band with a flat secondary button and the confirming button filled
// in the signal colour. Items declared inside go into the body's column.
Dialog {
    id: dialog

    property color signalColor: "#4A9ECA"
    property string secondaryText: ""
    property string primaryText: ""
    default property alias content: body.data

    signal secondaryClicked()
    signal primaryClicked()

    modal: true

    Overlay.modal: Rectangle { color: Theme.scrim }
    anchors.centerIn: parent
    // The body pane brings its own padding; the style's would frame it as a second box.
    padding: 0
    topPadding: 0
    bottomPadding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        color: Theme.dialogBg
        radius: 8
        border.width: 1
        border.color: dialog.signalColor
    }

    header: Pane {
        padding: 18
        background: DialogBand {
            color: Theme.settingsHeaderBg
            roundTop: true
        }

        Label {
            objectName: "dialogTitle"
            width: parent.width
            text: dialog.title
            font.pixelSize: 15
            font.bold: true
            color: dialog.signalColor
            wrapMode: Text.WordWrap
        }
    }

    contentItem: Pane {
        padding: 20
        background: Rectangle {
            color: Theme.dialogBg
        }

        ColumnLayout {
            id: body
            width: parent.width
            spacing: 8
        }
    }

    footer: Pane {
        padding: 14
        background: DialogBand {
            color: Theme.settingsHeaderBg
            roundTop: false
        }

        RowLayout {
            width: parent.width
            spacing: 6

            Item {
                Layout.fillWidth: true
            }

            Button {
                objectName: "secondaryButton"
                flat: true
                text: dialog.secondaryText
                onClicked: dialog.secondaryClicked()
            }

            Button {
                objectName: "primaryButton"
                text: dialog.primaryText
                Material.background: dialog.signalColor
                Material.foreground: "white"
                onClicked: dialog.primaryClicked()
            }
        }
    }
}
