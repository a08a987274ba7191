.pragma library

// Tool tips wrap at this text width: a help text in one line runs across the whole live view and
// cannot be read at a glance.
var readableWidth = 360

// Keeps the text of `tip` at most the readable width; a short text keeps its own width. The
// attached tool tips of a window are one shared instance, so binding it once serves them all.
function bound(tip) {
    if (tip)
        tip.contentWidth = Qt.binding(() => Math.min(tip.implicitContentWidth, readableWidth))
}
