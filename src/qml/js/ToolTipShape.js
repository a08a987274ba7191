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

// The frame of `tip` as its style draws it, taken before a place at the help line sets paddings
// and margins of its own: `pads` ({ left, right, top, bottom }), `least`, its lowest height,
// `margins` and the `opacity` of its plate.
function _frameOf(tip) {
    return { pads: { left: tip.leftPadding, right: tip.rightPadding, top: tip.topPadding, bottom: tip.bottomPadding },
             least: tip.implicitBackgroundHeight + tip.topInset + tip.bottomInset, margins: tip.margins,
             opacity: tip.background ? tip.background.opacity : 1 }
}

// The help line: a tip shows there where no place near its owner is free (a long help text in
// the smallest window). It is a band across the whole window along its foot, over the status
// line, which takes no click. Its text wraps at the band's width in the tip's font or, where that
// is too tall, in the status line's and a size below; where even that is, its lines stand side by
// side. TipPlace works it out, with the band's paddings.

// Where each tip placed so far is worked out: a TipPlace, read by each of the tip's bindings. A
// window that places the shared tip again takes over the one of the window before, whose room is
// gone with it.
var _places = []

function _placeOf(tip) {
    let entry = _places.find(e => e.tip === tip)
    if (!entry) {
        const frame = _frameOf(tip)
        entry = { tip: tip, frame: frame, state: Qt.createQmlObject("import KlarVis; TipPlace {}", tip) }
        const pads = frame.pads
        entry.state.setFrame(pads.left, pads.top, pads.right, pads.bottom, frame.least)
        // Tips gone with their owners leave no entry behind.
        _places = _places.filter(e => e.tip && e.state).concat([entry])
    }
    return entry
}

// Lets `tip` show where it covers none of the controls around its owner: `roomOf(owner)` gives
// the room (see TipPlace.roomOf), or null where the tip keeps the style's place above its owner.
// The text wraps as narrow as the room asks.
function placeFree(tip, roomOf) {
    if (!tip)
        return
    const entry = _placeOf(tip)
    const state = entry.state
    // Taken when the tip was first placed: the bindings below set the paddings in its stead.
    const frame = entry.frame
    state.roomOf = roomOf
    state.owner = Qt.binding(() => tip.parent)
    state.text = Qt.binding(() => tip.text)
    state.font = Qt.binding(() => tip.font)
    state.active = Qt.binding(() => tip.visible && tip.text !== "")
    const foot = () => state.spot !== null && state.spot.foot === true
    tip.contentWidth = Qt.binding(() => {
        const s = state.spot
        if (foot())
            return s.textWidth
        return Math.min(tip.implicitContentWidth, s ? s.textWidth : readableWidth)
    })
    tip.x = Qt.binding(() => {
        const s = state.spot
        if (s)
            return s.x - s.ownerX
        return tip.parent ? (tip.parent.width - tip.implicitWidth) / 2 : 0
    })
    tip.y = Qt.binding(() => {
        const s = state.spot
        // The style's own place: above the owner.
        return s ? s.y - s.ownerY : -tip.implicitHeight - 24
    })
    // On the help line the band reaches the window's edges, in its own frame and font, and no
    // lower style's least height pushes it past the foot (the popup would turn it to the top).
    tip.margins = Qt.binding(() => foot() ? 0 : frame.margins)
    tip.height = Qt.binding(() => foot() ? state.spot.height : tip.implicitHeight)
    const pads = frame.pads
    tip.leftPadding = Qt.binding(() => foot() ? state.spot.leftPadding : pads.left)
    tip.rightPadding = Qt.binding(() => foot() ? state.spot.rightPadding : pads.right)
    tip.topPadding = Qt.binding(() => foot() ? state.spot.topPadding : pads.top)
    tip.bottomPadding = Qt.binding(() => foot() ? state.spot.bottomPadding : pads.bottom)
    // Opaque there: the status line's own words would show through a see-through band.
    if (tip.background)
        tip.background.opacity = Qt.binding(() => foot() ? 1 : frame.opacity)
    if (tip.contentItem) {
        tip.contentItem.font = Qt.binding(() => foot() ? state.spot.font : tip.font)
        tip.contentItem.text = Qt.binding(() => foot() ? state.spot.text : tip.text)
    }
}
