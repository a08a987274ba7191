.pragma library

// How every tool tip of the window reads and acts.

// Tool tips wrap at this text width: a help text in one line runs across the whole live view and
// cannot be read at a glance.
var readableWidth = 360

// The format of a tip's text: plain, so a preset or telescope name shown in one stays the user's
// text and never turns into markup (Text.PlainText).
var plainText = 0

// Keeps the text of `tip` at most the readable width; a short text keeps its own width.
function bound(tip) {
    if (tip)
        tip.contentWidth = Qt.binding(() => Math.min(tip.implicitContentWidth, readableWidth))
}

// Lets every press and release over `tip` through to the control beneath, as if the tip were not
// there: a tip comes up under the pointer's way to the next control and fades out slowly, and a
// click on what it covers must still reach that. The popup's item then contains no point, so
// neither the window nor the popup layer gives it the click.
function passive(tip) {
    if (!tip || !tip.contentItem || !tip.contentItem.parent)
        return
    tip.contentItem.textFormat = plainText
    const item = tip.contentItem.parent
    if (item.containmentMask)
        return
    item.containmentMask = Qt.createQmlObject(
        "import QtQuick; QtObject { function contains(point: point): bool { return false } }", tip)
}

// Both, for a tip that keeps the readable width. The attached tool tips of a window are one
// shared instance, so shaping it once serves them all.
function shape(tip) {
    bound(tip)
    passive(tip)
}
