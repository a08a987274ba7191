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

// The least text width a tip takes beside its control; a narrower room is not taken.
var leastTextWidth = 160

// The text width a tip takes in the free `room` at its `side`, or null where there is none.
function textWidthIn(room, side, pads) {
    if (!room || (side !== "start" && side !== "end" && side !== "below") || room.width - pads < leastTextWidth)
        return null
    return room.width - pads
}

// Where a tip `size` big shows in the free `room` (scene rect), at its `side` ("start" or "end")
// and level with its owner at scene rect `owner`, or ("below") at the room's top under the owner: the scene's x and y, or null where the room is
// narrower than the least text width (`pads` is the tip's horizontal padding) or lower than the
// tip.
function spotIn(room, side, owner, size, pads) {
    if (textWidthIn(room, side, pads) === null || room.height < size.height)
        return null
    const width = Math.min(size.width, room.width)
    if (side === "below") {
        const under = owner.x + (owner.width - width) / 2
        return { x: Math.round(Math.max(room.x, Math.min(room.x + room.width - width, under))), y: Math.round(room.y) }
    }
    const x = side === "start" ? room.x : room.x + room.width - width
    const level = owner.y + (owner.height - size.height) / 2
    const y = Math.max(room.y, Math.min(room.y + room.height - size.height, level))
    return { x: Math.round(x), y: Math.round(y) }
}

// Lets the shared tip show, for an owner `sideOf(owner)` places in a side panel or the drawer,
// in the free `roomOf(side)` beside that panel or below the drawer instead of above the owner,
// where it would cover the row above.
// Elsewhere it keeps the style's place, centred above its owner.
function placeBeside(tip, sideOf, roomOf) {
    if (!tip)
        return
    const spot = () => {
        const owner = tip.parent
        if (!owner || !tip.visible)
            return null
        const at = owner.mapToItem(null, 0, 0)
        const side = sideOf(owner)
        return spotIn(roomOf(side), side, Qt.rect(at.x, at.y, owner.width, owner.height),
                      Qt.size(tip.implicitWidth, tip.implicitHeight), tip.leftPadding + tip.rightPadding)
    }
    // The width follows the room alone: the place follows the size.
    tip.contentWidth = Qt.binding(() => {
        const room = tip.parent && tip.visible
            ? textWidthIn(roomOf(sideOf(tip.parent)), sideOf(tip.parent), tip.leftPadding + tip.rightPadding) : null
        return Math.min(tip.implicitContentWidth, readableWidth, room ?? Infinity)
    })
    tip.x = Qt.binding(() => {
        const s = spot()
        if (s)
            return s.x - tip.parent.mapToItem(null, 0, 0).x
        return tip.parent ? (tip.parent.width - tip.implicitWidth) / 2 : 0
    })
    tip.y = Qt.binding(() => {
        const s = spot()
        // The style's own place: above the owner.
        return s ? s.y - tip.parent.mapToItem(null, 0, 0).y : -tip.implicitHeight - 24
    })
}
