import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/SelectionKeys.js" as SelectionKeys

// The frame every small dialog shares: header band with the title in the signal colour, body,
// footer band with a flat secondary button and the confirming button filled in the signal colour.
// Items declared inside go into the body's column. A dialog with more to say in a band hands in
// its own `headerContent` or `footerContent`.
Dialog {
    id: dialog

    property color signalColor: Theme.accent
    property string secondaryText: ""
    property string primaryText: ""
    default property alias content: body.data

    // The frame's corners and border line, read-only as each dialog's design fixes them; a dialog
    // of another shape names it once through `cornerRadius` and `borderWidth`. With `bandInset`
    // at the border's width the bands stay inside the line, rounded to match it.
    readonly property int frameRadius: cornerRadius
    readonly property int frameBorder: borderWidth
    property int cornerRadius: 8
    property int borderWidth: 1
    property int bandInset: 0
    property color headerColor: Theme.settingsHeaderBg
    property real headerPadding: 18
    property real bodyPadding: 20
    property real bodySpacing: 8
    // The body's column takes the body's whole height, for a part that grows with the dialog.
    property bool fillBody: false
    property real footerPadding: 14
    // Room kept between the dialog and the window's edges where the window is too low for it.
    property real windowMargin: 12
    // The most the window lets the dialog be high, below the start notice's room. Below its own
    // height the body scrolls.
    readonly property real maximumHeight: Overlay.overlay ? Overlay.overlay.height - topMargin - bottomMargin
                                                          : implicitHeight
    // In place of the title or the two buttons.
    property Item headerContent: null
    property Item footerContent: null
    readonly property alias footerPane: footerPane

    // The text of a dialog that is there to be read: Ctrl+A selects it whole and Ctrl+C copies
    // it wherever the focus lies in the dialog (SelectionKeys); null leaves the keys to the part
    // that has the focus.
    property Item selectionText: null

    signal secondaryClicked()
    signal primaryClicked()

    // A click on a part that takes no focus (a caption, the dialog's ground) leaves the focus on
    // the dialog itself, which passes no key through the handlers below: while there is a text
    // to select, the body takes that focus over, so Ctrl+A and Ctrl+C reach the text from there
    // as they do from the dialog's parts.
    readonly property bool _focusOnItself: bodyView.Window.activeFocusItem !== null
                                           && bodyView.Window.activeFocusItem === bodyView.parent
    function _keepSelectionKeys() {
        if (_focusOnItself && selectionText)
            bodyView.forceActiveFocus()
    }
    on_FocusOnItselfChanged: _keepSelectionKeys()
    onSelectionTextChanged: _keepSelectionKeys()

    // Scrolls the body so that `item`, one of its parts, shows whole: a message that has just
    // appeared in a body longer than the window's room would otherwise lie out of sight.
    function showInBody(item) {
        bodyView.keepInView(item, dialog.bodyPadding)
    }

    modal: true

    Overlay.modal: Rectangle { color: Theme.scrim }
    anchors.centerIn: parent
    // A dialog centred over a part of the window is moved into it, and out of the start
    // notice's room.
    margins: windowMargin
    topMargin: windowMargin + WindowRoom.top
    height: Math.min(implicitHeight, maximumHeight)
    // The body pane brings its own padding; the style's would frame it as a second box.
    padding: 0
    topPadding: 0
    bottomPadding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        color: Theme.dialogBg
        radius: dialog.frameRadius
        border.width: dialog.frameBorder
        border.color: dialog.signalColor
    }

    header: Pane {
        id: headerPane
        padding: dialog.headerPadding
        Keys.onPressed: event => event.accepted = SelectionKeys.take(event, dialog.selectionText)
        background: DialogBand {
            color: dialog.headerColor
            radius: dialog.frameRadius - dialog.bandInset
            roundTop: true
            inset: dialog.bandInset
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

    // The body scrolls, padding and all, when the window leaves it less than its height; the
    // dialog's own ground shows through it.
    contentItem: DialogBodyView {
        id: bodyView
        implicitWidth: body.implicitWidth + 2 * dialog.bodyPadding
        implicitHeight: body.implicitHeight + 2 * dialog.bodyPadding
        fill: dialog.fillBody
        Keys.onPressed: event => event.accepted = SelectionKeys.take(event, dialog.selectionText)

        ColumnLayout {
            id: body
            x: dialog.bodyPadding
            y: dialog.bodyPadding
            width: bodyView.width - 2 * dialog.bodyPadding
            height: dialog.fillBody ? bodyView.height - 2 * dialog.bodyPadding : implicitHeight
            spacing: dialog.bodySpacing
        }
    }

    footer: Pane {
        id: footerPane
        padding: dialog.footerPadding
        Keys.onPressed: event => event.accepted = SelectionKeys.take(event, dialog.selectionText)
        background: DialogBand {
            color: Theme.settingsHeaderBg
            radius: dialog.frameRadius - dialog.bandInset
            roundTop: false
            inset: dialog.bandInset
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

    // A dialog's own content takes the place of the band's.
    Binding {
        target: headerPane
        property: "contentItem"
        value: dialog.headerContent
        when: dialog.headerContent !== null
    }

    Binding {
        target: footerPane
        property: "contentItem"
        value: dialog.footerContent
        when: dialog.footerContent !== null
    }
}
