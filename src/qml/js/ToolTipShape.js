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

// The height of `text` wrapped at `width`, measured with `metrics`. A pixel to spare: the tip's
// text lays its lines out a shade wider than measured, and each line at whole pixels.
function _textHeight(text, metrics, width) {
    const lineHeight = Math.ceil(Math.max(metrics.lineSpacing, metrics.height))
    return lineCount(text, width - 1, t => metrics.advanceWidth(t)) * lineHeight
}

// The sizes a tip of `text` may take at each of `widths` ({ textWidth, width, height }), its
// text measured with `metrics` (a FontMetrics in the tip's font), in a frame of `pads`
// ({ left, right, top, bottom }) no lower than `least`.
function sizesAt(text, metrics, pads, least, widths) {
    const whole = Math.ceil(Math.max(...String(text).split("\n").map(t => metrics.advanceWidth(t))))
    const sizes = []
    for (const width of widths) {
        // A short text keeps its own width.
        const textWidth = Math.min(width, whole)
        if (sizes.some(size => size.textWidth === textWidth))
            continue
        // A few pixels to spare: a tip taller than its place would be turned to the other side
        // of its owner by the popup's own placement.
        sizes.push({ textWidth: textWidth, width: textWidth + pads.left + pads.right,
                     height: Math.max(least, _textHeight(text, metrics, textWidth) + pads.top + pads.bottom + 4) })
    }
    return sizes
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
// side.
var footPads = { left: 12, right: 12, top: 3, bottom: 3 }
var footPixelSizes = [11, 10]
var footJoin = "  ·  "

// The forms the help line tries for `text`, in this order: its own lines in each of `fonts`
// ({ metrics, font }, the largest first), then side by side in each ({ text, metrics, font }).
function footForms(text, fonts) {
    const forms = fonts.map(f => ({ text: text, metrics: f.metrics, font: f.font }))
    const joined = String(text).split("\n").filter(line => line.trim() !== "").join(footJoin)
    if (joined !== text)
        forms.push(...fonts.map(f => ({ text: joined, metrics: f.metrics, font: f.font })))
    return forms
}

// The help line's place in `area` (the window's content, a scene rect) for the first of `forms`
// (see footForms) at which it lies `gap` clear of every one of `obstacles` and of `owner`: the
// scene's x and y with its size, text width, text and font, and `foot` true; null where it meets
// one in each.
function footSpot(area, obstacles, owner, forms, gap) {
    const textWidth = area.width - footPads.left - footPads.right
    for (const form of forms) {
        // The band keeps its whole width, whatever the text's: its lines are counted there.
        const size = { height: _textHeight(form.text, form.metrics, textWidth) + footPads.top + footPads.bottom }
        const spot = { x: area.x, y: area.y + area.height - size.height, width: area.width, height: size.height }
        const clear = { x: spot.x, y: spot.y - gap / 2, width: spot.width, height: spot.height + gap / 2 }
        if (spot.y < area.y || _meets(clear, owner) || obstacles.some(o => _meets(clear, o)))
            continue
        return Object.assign(spot, { textWidth: textWidth, text: form.text, font: form.font, foot: true })
    }
    return null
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

// The part of rect `a` within rect `b`, or null where they do not meet.
function _within(a, b) {
    if (!b)
        return a
    const x = Math.max(a.x, b.x)
    const y = Math.max(a.y, b.y)
    const right = Math.min(a.x + a.width, b.x + b.width)
    const bottom = Math.min(a.y + a.height, b.y + b.height)
    return right > x && bottom > y ? Qt.rect(x, y, right - x, bottom - y) : null
}

// The part of `item` in sight (a scene rect): within every view that clips it; null where none.
function shownRect(item) {
    let shown = sceneRect(item, 0)
    for (let at = item.parent; at && shown; at = at.parent) {
        if (at.clip)
            shown = _within(shown, sceneRect(at, 0))
    }
    return shown
}

// The scene rects of the controls shown under `root` that take presses: only their parts in
// sight, so a control scrolled out of a clipping view leaves its place free.
function controlRects(root) {
    const rects = []
    const visit = (item, view) => {
        if (!item.visible || !item.enabled || item.opacity <= 0.001)
            return
        if (item !== root && _takesPresses(item)) {
            const r = sceneRect(item, 0)
            const shown = r ? _within(r, view) : null
            if (shown)
                rects.push(shown)
            return
        }
        let inner = view
        if (item.clip) {
            const r = sceneRect(item, 0)
            inner = r ? _within(r, view) : null
            if (!inner)
                return
        }
        const children = item.children
        for (let i = 0; i < children.length; ++i)
            visit(children[i], inner)
    }
    visit(root, null)
    return rects
}

// Where each tip placed so far is worked out: once each time the tip or its room changes, and
// read by each of the tip's bindings. A window that places the shared tip again takes over the
// one of the window before, whose room is gone with it.
var _places = []

function _placeOf(tip) {
    let entry = _places.find(e => e.tip === tip)
    if (!entry) {
        entry = { tip: tip, state: Qt.createQmlObject(`import QtQuick
            QtObject {
                property var spot: null
                property var frame
                property var footFonts: []
            }`, tip) }
        entry.state.frame = _frameOf(tip)
        entry.state.footFonts = footPixelSizes.map(px => {
            const metrics = Qt.createQmlObject("import QtQuick; FontMetrics {}", entry.state)
            metrics.font = Qt.font({ family: tip.font.family, pixelSize: px })
            return { metrics: metrics, font: metrics.font }
        })
        // Tips gone with their owners leave no entry behind.
        _places = _places.filter(e => e.tip && e.state).concat([entry])
    }
    return entry.state
}

// Lets `tip` show where it covers none of the controls around its owner: `roomOf(owner)` gives
// the free `bounds` and the `obstacles` (scene rects) there, and the window's content `area`
// whose foot holds the help line, or null where the tip keeps the style's place above its owner.
// The text wraps as narrow as the room asks; `metrics` (a FontMetrics in the tip's font) measures
// it.
function placeFree(tip, roomOf, metrics) {
    if (!tip)
        return
    const state = _placeOf(tip)
    // Taken when the tip was first placed: the bindings below set the paddings in its stead.
    const frame = state.frame
    state.spot = Qt.binding(() => {
        const owner = tip.parent
        if (!owner || !tip.visible || tip.text === "")
            return null
        const room = roomOf(owner)
        if (!room)
            return null
        // The part of its owner in sight: one half scrolled out of its view leaves that room.
        const ownerRect = shownRect(owner)
        if (!ownerRect)
            return null
        const sizes = sizesAt(tip.text, metrics, frame.pads, frame.least, textWidths)
        const near = freeSpot(room.bounds, room.obstacles, ownerRect, sizes, 8)
        if (near || !room.area)
            return near
        return footSpot(room.area, room.obstacles, ownerRect,
                        footForms(tip.text, [{ metrics: metrics, font: tip.font }].concat(state.footFonts)), 8)
    })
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
            return s.x - tip.parent.mapToItem(null, 0, 0).x
        return tip.parent ? (tip.parent.width - tip.implicitWidth) / 2 : 0
    })
    tip.y = Qt.binding(() => {
        const s = state.spot
        // The style's own place: above the owner.
        return s ? s.y - tip.parent.mapToItem(null, 0, 0).y : -tip.implicitHeight - 24
    })
    // On the help line the band reaches the window's edges, in its own frame and font, and no
    // lower style's least height pushes it past the foot (the popup would turn it to the top).
    tip.margins = Qt.binding(() => foot() ? 0 : frame.margins)
    tip.height = Qt.binding(() => foot() ? state.spot.height : tip.implicitHeight)
    const pads = frame.pads
    tip.leftPadding = Qt.binding(() => foot() ? footPads.left : pads.left)
    tip.rightPadding = Qt.binding(() => foot() ? footPads.right : pads.right)
    tip.topPadding = Qt.binding(() => foot() ? footPads.top : pads.top)
    tip.bottomPadding = Qt.binding(() => foot() ? footPads.bottom : pads.bottom)
    // Opaque there: the status line's own words would show through a see-through band.
    if (tip.background)
        tip.background.opacity = Qt.binding(() => foot() ? 1 : frame.opacity)
    if (tip.contentItem) {
        tip.contentItem.font = Qt.binding(() => foot() ? state.spot.font : tip.font)
        tip.contentItem.text = Qt.binding(() => foot() ? state.spot.text : tip.text)
    }
}
