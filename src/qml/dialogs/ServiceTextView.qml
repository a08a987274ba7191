import QtQuick
import QtQuick.Controls
import KlarVis

// A Markdown text of the service (release notes, a legal text), read by a linear-time reader into
// blocks of bounded size. Only the blocks on screen are laid out, so a long or hostile text holds
// the window no longer than a short one; a long text is read off the GUI thread. Within a block
// the reader selects with the mouse; Ctrl+A selects the whole text, and Ctrl+C copies what is
// selected. The keys that page stay the view's, wherever the focus lies in it.
ListView {
    id: view

    // The Markdown to show; links are only reported, through linkActivated.
    property string markdown: ""
    property color textColor: Theme.text
    property int fontSize: 12
    property real padding: 16
    readonly property string hoveredLink: hover.link
    // The text as shown, without marks, and its length.
    readonly property string plainText: textModel.plainText
    readonly property int length: textModel.plainText.length
    readonly property bool busy: textModel.busy
    // Ctrl+A selects the whole text, also the blocks not built yet; a press into the text ends it.
    readonly property bool allSelected: _allSelected
    property bool _allSelected: false

    signal linkActivated(string link)
    // Each block shows the selection anew, also one that dropped its own meanwhile.
    signal _selectionAsked()

    // Rich text takes its link colour from a style sheet, not from linkColor.
    readonly property string _linkStyle: textModel.linkStyle

    function getText(start, end) {
        return textModel.plainText.substring(start, end)
    }

    function selectAll() {
        _allSelected = true
        _selectionAsked()
    }

    function deselect() {
        _allSelected = false
        _selectionAsked()
    }

    // Shows the text from its start, the top margin included.
    function toStart() {
        // The first blocks are built first: the estimate of the heights above is then gone.
        view.positionViewAtBeginning()
        view.contentY = view.originY - view.topMargin
    }

    // Copies the whole text while it is selected; a selection within a block is the block's to
    // copy, as long as it has the focus.
    function copy() {
        if (_allSelected)
            textModel.copyAll()
    }

    // The keys of a reader, from the view or from the block that has the focus. Returns whether
    // the key was taken.
    function _readerKey(event) {
        const control = (event.modifiers & Qt.ControlModifier) !== 0
        if (event.matches(StandardKey.SelectAll)) {
            selectAll()
            return true
        }
        if (event.matches(StandardKey.Copy)) {
            if (!_allSelected)
                return false
            copy()
            return true
        }
        const page = Math.max(view.height - 40, 20)
        const top = view.originY - view.topMargin
        const bottom = Math.max(top, view.originY + view.contentHeight + view.bottomMargin - view.height)
        let y = view.contentY
        if (event.key === Qt.Key_PageDown || event.key === Qt.Key_Space)
            y += page
        else if (event.key === Qt.Key_PageUp)
            y -= page
        else if (event.key === Qt.Key_Down)
            y += 40
        else if (event.key === Qt.Key_Up)
            y -= 40
        else if (event.key === Qt.Key_Home && (control || event.modifiers === Qt.NoModifier)) {
            toStart()
            return true
        } else if (event.key === Qt.Key_End && (control || event.modifiers === Qt.NoModifier)) {
            // The last blocks are built first; with them the height is known, margin included.
            view.positionViewAtEnd()
            view.contentY = Math.max(view.originY - view.topMargin,
                                     view.originY + view.contentHeight + view.bottomMargin - view.height)
            return true
        } else
            return false
        view.contentY = Math.max(top, Math.min(bottom, y))
        return true
    }

    onMarkdownChanged: deselect()

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    topMargin: padding
    bottomMargin: padding
    activeFocusOnTab: true
    focus: true
    reuseItems: true
    model: ServiceTextModel {
        id: textModel
        markdown: view.markdown
        linkColor: Theme.accent
    }

    ScrollBar.vertical: ScrollBar {
        objectName: "textScrollBar"
        policy: ScrollBar.AsNeeded
    }

    Keys.onPressed: event => event.accepted = view._readerKey(event)

    // A block's text, read-only: the mouse selects (a double click a word), Ctrl+C copies, a click
    // on a link reports it. A word longer than the line is broken: a text may be one long word.
    component ServiceTextBlockText: TextEdit {
        id: blockText
        // The view this block belongs to: an inline component sees none of the file's ids.
        property var reader: null
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        selectionColor: Theme.accent
        selectedTextColor: "white"
        // Shown selected with the whole text; a block built while it is selected comes so too.
        property bool _selecting: false
        function showWholeSelection() {
            // A rich text reports a changed text for a new selection, which would come back here.
            if (_selecting)
                return
            _selecting = true
            if (reader && reader._allSelected)
                blockText.select(0, blockText.length)
            else if (!blockText.activeFocus && blockText.selectionEnd > blockText.selectionStart)
                blockText.deselect()
            _selecting = false
        }
        Keys.priority: Keys.BeforeItem
        Keys.onPressed: event => event.accepted = reader !== null && reader._readerKey(event)
        onTextChanged: showWholeSelection()
        // A text edit drops its selection when the focus leaves it: the block last clicked into
        // would stand unselected within the whole text's selection.
        onActiveFocusChanged: showWholeSelection()
        Component.onCompleted: showWholeSelection()
        Connections {
            target: blockText.reader
            function on_SelectionAsked() { blockText.showWholeSelection() }
        }
        // A press into the text begins a selection of its own there. The handler only watches:
        // the text goes on selecting as before.
        TapHandler {
            gesturePolicy: TapHandler.DragThreshold
            grabPermissions: PointerHandler.ApprovesTakeOverByAnything
            onPressedChanged: {
                if (pressed && blockText.reader)
                    blockText.reader.deselect()
            }
        }
    }

    // The style's text font, as the controls show it.
    Label {
        id: styleFont
        visible: false
    }

    HoverHandler {
        id: hover
        property string link: ""
        cursorShape: link.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    delegate: Item {
        id: block

        required property string html
        required property int kind
        required property int level
        required property int heading
        required property bool quoted
        required property string marker
        required property var cells
        required property bool continued
        required property int index

        // Kinds as the model gives them.
        readonly property bool isCode: kind === 2
        readonly property bool isRule: kind === 3
        readonly property bool isRow: kind === 4 || kind === 5
        readonly property real indent: view.padding + level * 20

        // A heading stands apart from the text before it, as a reader expects of a document.
        readonly property real above: heading > 0 && !continued && index > 0 ? 14 : 0

        width: ListView.view ? ListView.view.width : 0
        height: above + (isRule ? 17 : isRow ? rowLine.height : textItem.height)
                + (isRow || continued ? 0 : heading > 0 ? 6 : 10)

        Rectangle {
            visible: block.quoted
            x: block.indent - 12
            width: 3
            height: parent.height
            color: Theme.separatorLine
        }

        Text {
            id: markerItem
            objectName: "blockMarker"
            visible: block.marker.length > 0
            anchors.right: textItem.left
            anchors.rightMargin: 6
            y: textItem.y
            text: block.marker
            textFormat: Text.PlainText
            color: view.textColor
            font.pixelSize: view.fontSize
        }

        ServiceTextBlockText {
            id: textItem
            objectName: "blockText"
            reader: view
            visible: !block.isRule && !block.isRow
            x: block.indent
            y: block.above
            width: Math.max(0, block.width - block.indent - view.padding)
            text: visible ? (block.isCode ? block.html : view._linkStyle + block.html) : ""
            textFormat: block.isCode ? TextEdit.PlainText : TextEdit.RichText
            color: view.textColor
            font.pixelSize: block.heading === 1 ? 20 : block.heading === 2 ? 17 : block.heading === 3 ? 15
                            : block.heading > 3 ? 13 : view.fontSize
            font.bold: block.heading > 0
            font.family: block.isCode ? Theme.monoFont : styleFont.font.family
            onLinkActivated: link => view.linkActivated(link)
            onLinkHovered: link => hover.link = link
        }

        Rectangle {
            visible: block.isRule
            x: block.indent
            y: 8
            width: Math.max(0, block.width - block.indent - view.padding)
            height: 1
            color: Theme.separatorLine
        }

        Row {
            id: rowLine
            visible: block.isRow
            x: block.indent
            readonly property real cellWidth: block.cells.length > 0
                                              ? Math.max(0, block.width - block.indent - view.padding) / block.cells.length
                                              : 0

            Repeater {
                model: block.isRow ? block.cells : []

                Rectangle {
                    required property string modelData
                    width: rowLine.cellWidth
                    height: Math.max(cellText.implicitHeight + 8, rowLine.tallest)
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.separatorLine

                    ServiceTextBlockText {
                        id: cellText
                        reader: view
                        x: 6
                        y: 4
                        width: parent.width - 12
                        text: view._linkStyle + parent.modelData
                        textFormat: TextEdit.RichText
                        color: view.textColor
                        font.pixelSize: view.fontSize
                        font.bold: block.kind === 5
                        onLinkActivated: link => view.linkActivated(link)
                        onLinkHovered: link => hover.link = link
                        onImplicitHeightChanged: rowLine.measure()
                    }
                }
            }

            // Every cell of a row is as tall as the tallest.
            property real tallest: 0
            function measure() {
                let most = 0
                for (let i = 0; i < children.length; ++i) {
                    const cell = children[i]
                    if (cell.children.length > 0 && cell.children[0].implicitHeight !== undefined)
                        most = Math.max(most, cell.children[0].implicitHeight + 8)
                }
                tallest = most
            }
        }
    }
}
