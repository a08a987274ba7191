import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import KlarVis
import "../js/SelectionKeys.js" as SelectionKeys

// The log lines as they would go to the service along with a bug report, for a look before sending.
Dialog {
    id: preview

    property color accentColor: Theme.accent
    property alias text: logPreviewText.text

    anchors.centerIn: parent
    width: 640
    // Out of the start notice's room; a low window makes it lower.
    margins: 12
    topMargin: margins + WindowRoom.top
    height: Math.min(480, Overlay.overlay ? Overlay.overlay.height - topMargin - bottomMargin : 480)
    modal: true
    Overlay.modal: Rectangle { color: Theme.scrim }
    title: qsTr("Log-Vorschau (so geht es an den Server)")
    standardButtons: Dialog.Close
    Material.accent: preview.accentColor

    // The keys of a reader reach the lines at once, not only after a click into them.
    onOpened: logPreviewText.forceActiveFocus()

    // The style's title and button bands are filled and square and would lie over the frame's
    // line and round corners; these are clear, so the frame shows whole.
    header: Label {
        text: preview.title
        elide: Label.ElideRight
        padding: 24
        bottomPadding: 0
        font.bold: true
        font.pixelSize: 16
        background: null
    }

    // Ctrl+A and Ctrl+C take the log lines also with the focus on the close button.
    footer: DialogButtonBox {
        background: null
        Keys.onPressed: event => event.accepted = SelectionKeys.take(event, logPreviewText)
    }

    background: Rectangle {
        color: Theme.dialogBg
        radius: 6
        border.width: 1
        border.color: preview.accentColor
    }

    ScrollView {
        anchors.fill: parent
        clip: true

        TextArea {
            id: logPreviewText
            objectName: "logPreviewText"
            readOnly: true
            wrapMode: TextEdit.NoWrap
            font.family: Theme.monoFont
            font.pixelSize: 10
            color: Theme.textMuted
            background: null
        }
    }
}
