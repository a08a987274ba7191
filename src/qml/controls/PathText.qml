import QtQuick
import KlarVis

// A file's path as the program names it: plain text, selectable, so it can be copied into a file
// manager.
TextEdit {
    textFormat: TextEdit.PlainText
    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
    font.family: Theme.monoFont
    font.pixelSize: 12
    color: Theme.text
    selectionColor: Theme.accent
}
