.pragma library
.import QtQuick as Quick

// Ctrl+A and Ctrl+C of a dialog that is there to be read, from whichever of its parts has the
// focus: a button has no use for those keys, and the reader means the text. `text` offers
// `selectAll()` and `copy()`; null leaves the keys alone. Returns whether the key was taken.
function take(event, text) {
    if (!text)
        return false
    if (event.matches(Quick.StandardKey.SelectAll))
        text.selectAll()
    else if (event.matches(Quick.StandardKey.Copy))
        text.copy()
    else
        return false
    return true
}
