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

// The text widths a tip tries, in this order of preference: the readable width, then narrower
// ones (more lines, the narrowest still a few words a line), and last a long line or two for a
// low room, such as the empty part of the top bar.
var textWidths = [360, 300, 240, 200, 170, 150, 130, 480, 600, 720]

// The lines `text` takes at `width` when wrapped at word boundaries (a word wider than the line
// is broken anywhere), with `advance(string)` the text's width in the tip's font.
function lineCount(text, width, advance) {
    let lines = 0
    for (const paragraph of String(text).split("\n")) {
        ++lines
        let line = ""
        for (const word of paragraph.split(" ")) {
            const next = line === "" ? word : line + " " + word
            if (advance(next) <= width) {
                line = next
                continue
            }
            if (line !== "")
                ++lines
            // A word wider than the line fills lines of its own.
            let rest = word
            while (advance(rest) > width && rest.length > 1) {
                let cut = rest.length - 1
                while (cut > 1 && advance(rest.slice(0, cut)) > width)
                    --cut
                rest = rest.slice(cut)
                ++lines
            }
            line = rest
        }
    }
    return lines
}

function _meets(a, b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
}

// How far rect `a` lies from rect `b` (0 where they touch or meet).
function _distance(a, b) {
    const dx = Math.max(0, b.x - (a.x + a.width), a.x - (b.x + b.width))
    const dy = Math.max(0, b.y - (a.y + a.height), a.y - (b.y + b.height))
    return Math.hypot(dx, dy)
}

// Where a tip shows that lies over none of `obstacles` (scene rects of what takes clicks there)
// nor over its `owner` (scene rect), within `bounds`, `gap` clear of each, as near to its owner
// as it can: for each of `sizes` ({ textWidth, width, height }, preferred first) the places
// beside, above and below the owner and along the obstacles' edges are tried; the nearest wins,
// and of equally near ones the size preferred. The scene's x and y with the text width taken, or
// null where no size fits anywhere.
function freeSpot(bounds, obstacles, owner, sizes, gap) {
    const right = bounds.x + bounds.width
    const bottom = bounds.y + bounds.height
    let best = null
    for (let index = 0; index < sizes.length; ++index) {
        const size = sizes[index]
        const w = size.width
        const h = size.height
        if (w > bounds.width || h > bounds.height)
            continue
        const xs = [owner.x + (owner.width - w) / 2, owner.x + owner.width + gap, owner.x - gap - w,
                    owner.x, owner.x + owner.width - w, bounds.x, right - w]
        const ys = [owner.y + (owner.height - h) / 2, owner.y + owner.height + gap, owner.y - gap - h,
                    bounds.y, bottom - h]
        for (const o of obstacles) {
            xs.push(o.x + o.width + gap, o.x - gap - w)
            ys.push(o.y + o.height + gap, o.y - gap - h)
        }
        for (const x0 of xs) {
            const x = Math.round(Math.max(bounds.x, Math.min(right - w, x0)))
            for (const y0 of ys) {
                const y = Math.round(Math.max(bounds.y, Math.min(bottom - h, y0)))
                const spot = { x: x, y: y, width: w, height: h }
                const distance = _distance(spot, owner)
                if (best && distance >= best.distance)
                    continue
                const clear = { x: x - gap / 2, y: y - gap / 2, width: w + gap, height: h + gap }
                // Nor over its owner: the tip explains what stays in sight.
                if (_meets(clear, owner) || obstacles.some(o => _meets(clear, o)))
                    continue
                best = { x: x, y: y, width: w, height: h, textWidth: size.textWidth, distance: distance }
            }
        }
    }
    return best
}

// The scene rect of `item` (an item or a popup), `grow` px larger on every side; null for one
// not shown.
function sceneRect(item, grow) {
    if (item && typeof item.mapToItem !== "function")
        item = item.contentItem ? item.contentItem.parent : null
    if (!item || !item.visible || item.width <= 0 || item.height <= 0)
        return null
    const at = item.mapToItem(null, 0, 0)
    const g = grow ?? 0
    return Qt.rect(at.x - g, at.y - g, item.width + 2 * g, item.height + 2 * g)
}

// The sizes `tip` may take, at each of the text widths in turn ({ textWidth, width, height }),
// its text measured with `metrics` (a FontMetrics in the tip's font).
function sizesOf(tip, metrics) {
    const pads = tip.leftPadding + tip.rightPadding
    const least = tip.implicitBackgroundHeight + tip.topInset + tip.bottomInset
    const whole = Math.ceil(Math.max(...String(tip.text).split("\n").map(t => metrics.advanceWidth(t))))
    const sizes = []
    for (const width of textWidths) {
        // A short text keeps its own width.
        const textWidth = Math.min(width, whole)
        if (sizes.some(size => size.textWidth === textWidth))
            continue
        // A pixel to spare: the tip's text lays its lines out a shade wider than measured, and
        // each line at whole pixels. A tip taller than its place would be turned to the other
        // side of its owner by the popup's own placement.
        const lines = lineCount(tip.text, textWidth - 1, t => metrics.advanceWidth(t))
        const lineHeight = Math.ceil(Math.max(metrics.lineSpacing, metrics.height))
        sizes.push({ textWidth: textWidth, width: textWidth + pads,
                     height: Math.max(least, lines * lineHeight + tip.topPadding + tip.bottomPadding + 4) })
    }
    return sizes
}

// Whether `item` takes presses itself: a button, box, slider or field, an editable text or a
// mouse area. A press catcher that fills the item holding it, beneath what that holds, is not
// one: no one aims at it. (A handler's owner is not seen: its data is no property a binding may
// follow, so a bar whose links are handlers names them itself.)
function _takesPresses(item) {
    if (item.preventStealing !== undefined && item.acceptedButtons !== undefined) {
        const holder = item.parent
        const fills = holder && item.x === 0 && item.y === 0 && item.width === holder.width && item.height === holder.height
        return item.acceptedButtons !== 0 && !(fills && holder.children.length > 1)
    }
    // Buttons, boxes and spin boxes go down, sliders and scroll bars have a position.
    if (item.pressed !== undefined && (item.down !== undefined || item.position !== undefined))
        return true
    if (item.cursorPosition !== undefined && item.readOnly !== undefined)
        return !item.readOnly
    return false
}

// The scene rects of the controls shown under `root` that take presses.
function controlRects(root) {
    const rects = []
    const visit = item => {
        if (!item.visible || !item.enabled || item.opacity <= 0.001)
            return
        if (item !== root && _takesPresses(item)) {
            const r = sceneRect(item, 0)
            if (r)
                rects.push(r)
            return
        }
        const children = item.children
        for (let i = 0; i < children.length; ++i)
            visit(children[i])
    }
    visit(root)
    return rects
}

// Lets `tip` show where it covers none of the controls around its owner: `roomOf(owner)` gives
// the free `bounds` and the `obstacles` (scene rects) there, or null where the tip keeps the
// style's place above its owner. The text wraps as narrow as the room asks; `metrics` (a
// FontMetrics in the tip's font) measures it.
function placeFree(tip, roomOf, metrics) {
    if (!tip)
        return
    const spot = () => {
        const owner = tip.parent
        if (!owner || !tip.visible || tip.text === "")
            return null
        const room = roomOf(owner)
        if (!room)
            return null
        return freeSpot(room.bounds, room.obstacles, sceneRect(owner, 0), sizesOf(tip, metrics), 8)
    }
    tip.contentWidth = Qt.binding(() => {
        const s = spot()
        return Math.min(tip.implicitContentWidth, s ? s.textWidth : readableWidth)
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
