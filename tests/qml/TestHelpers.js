.pragma library

// Lookups and checks the Quick Tests share. A library cannot reach a TestCase's own functions, so
// each helper takes the running test (the TestCase) first and fails through it.

// How long a wait may take before it fails: only a hang should reach it, even beside many busy
// processes (a wait ends as soon as its condition holds). Like every wait of the Quick Tests it
// grows by the suite's time-limit factor (`testTimeoutFactor`, set by quick_test_main.cpp).
const waitLimit = 30000 * testTimeoutFactor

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

// What the user set in the controls under `root`, one text per control in tree order: the
// number of each slider row and spin box, the choice of each box, each switch.
function controlValues(root) {
    const values = []
    const visit = (item, path) => {
        if (item.moved !== undefined && item.stacked !== undefined)
            values.push(path + " slider " + item.value)
        else if (item.currentIndex !== undefined && item.popup !== undefined)
            values.push(path + " box " + item.currentIndex)
        else if (item.valueModified !== undefined && item.up !== undefined)
            values.push(path + " spin box " + item.value)
        else if (item.checked !== undefined && item.toggled !== undefined)
            values.push(path + " switch " + item.checked)
        for (let i = 0; i < item.children.length; ++i)
            visit(item.children[i], path + "/" + (item.children[i].objectName || i))
    }
    visit(root, root.objectName)
    return values
}

// Counts from now on what the slider rows under `root` hand on through `moved`: a function
// that returns the names of the rows moved so far.
function watchMoves(root) {
    const moved = []
    const visit = item => {
        if (item.moved !== undefined && item.stacked !== undefined)
            item.moved.connect(() => moved.push(item.objectName || item.label))
        for (let i = 0; i < item.children.length; ++i)
            visit(item.children[i])
    }
    visit(root)
    return () => moved.slice()
}

// Turns the wheel down over the point (x, y) of `page` as a hand does, a notch every 40 ms of
// the held animation clock, until the page reaches its end, and `after` notches more; the wheel
// is still turning when it returns.
function wheelDownToEnd(test, clock, page, x, y, after) {
    wheelToEdge(test, clock, page, x, y, -120, after, 40)
}

// Turns the wheel by `dy` a notch (down below 0, up above 0) over the point (x, y) of `page`,
// a notch every `gap` ms of the held animation clock, until the page reaches that edge, and
// `after` notches more; `eachNotch`, when given, is called after every notch.
function wheelToEdge(test, clock, page, x, y, dy, after, gap, eachNotch) {
    const atEdge = () => dy < 0 ? page.atYEnd : page.atYBeginning
    clock.hold()
    let more = after
    for (let i = 0; i < 300 && more >= 0; ++i) {
        test.mouseWheel(page, x, y, 0, dy)
        stepClock(test, clock, gap)
        if (eachNotch)
            eachNotch()
        if (atEdge())
            --more
    }
    test.verify(atEdge(), "the wheel stopped at " + page.contentY + " of "
                + (page.contentHeight - page.height))
}

// Moves the held clock on until the page's wheel gesture has come to rest. On a busy machine the
// last notch's rest can begin to count only after a first step, so one long step is not enough.
function waitForWheelRest(test, clock, page) {
    test.tryVerify(() => {
        stepClock(test, clock, 100)
        return !page.wheelScrolling
    }, 5000 * testTimeoutFactor, "the wheel gesture never came to rest")
}

// Lets the wheel rest for `ms` of the held clock, and on until the page's wheel gesture has ended.
function restWheel(test, clock, page, ms) {
    for (let t = 0; t < ms; t += 100)
        stepClock(test, clock, 100)
    waitForWheelRest(test, clock, page)
}

// Moves the held animation clock on by `ms` once the events posted so far are handled: a
// flick or a timer started by an event begins to run only then.
function stepClock(test, clock, ms) {
    test.wait(0)
    clock.step(ms)
}

// The contrast of `text` laid with its own alpha over the opaque `ground`, as the web's
// accessibility rules count it (1 to 21).
function contrast(text, ground) {
    const lin = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
    const luminance = c => 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
    const mix = (t, g) => g + (t - g) * text.a
    const a = luminance({ r: mix(text.r, ground.r), g: mix(text.g, ground.g), b: mix(text.b, ground.b) })
    const b = luminance(ground)
    return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
}
