.pragma library

// Lookups and checks the Quick Tests share. A library cannot reach a TestCase's own functions, so
// each helper takes the running test (the TestCase) first and fails through it.

// How long a wait may take before it fails: only a hang should reach it, even beside many busy
// processes (a wait ends as soon as its condition holds).
const waitLimit = 30000

// The item or object named `name` below `root`; fails the test when there is none.
function part(test, root, name) {
    const found = test.findChild(root, name)
    test.verify(found, name)
    return found
}

// The part of a dialog named `name`, wherever the dialog keeps it: its content, its footer or
// its header (a Popup's parts are not children of the popup itself).
function dialogPart(test, dialog, name) {
    const found = test.findChild(dialog.contentItem, name) ?? test.findChild(dialog.footer, name)
                  ?? test.findChild(dialog.header, name)
    test.verify(found, name)
    return found
}

// Fails the test unless both colours are the same, whatever way each was written.
function sameColor(test, actual, expected) {
    test.verify(Qt.colorEqual(actual, expected), actual + " is not " + expected)
}

// The file names that Qt's own file dialog, open in `window`, lists once it has read `count`
// of them, sorted.
function listedFileNames(test, window, count) {
    let root = window.contentItem
    while (root.parent)
        root = root.parent
    const view = test.findChild(root, "fileDialogListView")
    test.verify(view, "fileDialogListView")
    // The dialog's folder model reads the folder on a thread of its own.
    test.tryVerify(() => view.model.count === count, waitLimit, "files listed: " + view.model.count)
    const names = []
    for (let i = 0; i < view.model.count; ++i)
        names.push(view.model.get(i, "fileName"))
    return names.sort()
}

// Waits until the layouts holding `item` have placed it: no item from it up to the scene's root
// has a polish pending. A fixed wait bets on the frame rate, which a busy machine lowers.
function settle(test, item) {
    test.tryVerify(() => {
        for (let i = item; i; i = i.parent) {
            if (test.isPolishScheduled(i))
                return false
        }
        return true
    }, waitLimit, "laid out: " + item)
}
