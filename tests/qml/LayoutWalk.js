.pragma library
.import "qrc:/qt/qml/KlarVis/js/ToolTipShape.js" as ToolTipShape

// Walks a window's item tree for what takes the pointer's presses, and finds where two such
// controls lie over each other where the user sees both: a click aimed at the one beneath
// reaches the one above.
//
// A control is a visible, enabled item that takes a press: a MouseArea for some button, an item
// with an enabled TapHandler or DragHandler, a button, slider, spin box, combo box, editable text,
// scroll bar, or a Flickable that can scroll. Its shown part is its rectangle clipped by every
// clipping ancestor and the window. An item and its own descendants never count as overlapping
// (a button's inner parts, a list and its rows); nor does a control that lies wholly inside a
// larger one beneath it (a button on the picture, a chip's "×" on the chip) or lies on a press
// catcher that fills a container holding it, or an overlap an opaque item above both hides.

function isMouseArea(item) {
    return item.preventStealing !== undefined && item.acceptedButtons !== undefined
            && item.pressAndHoldInterval !== undefined
}

function isFlickable(item) {
    return item.contentY !== undefined && item.flicking !== undefined && item.interactive !== undefined
}

function isScrollBar(item) {
    return item.policy !== undefined && item.size !== undefined && item.position !== undefined
            && item.interactive !== undefined
}

function handlers(item) {
    const found = []
    const data = item.data
    for (let i = 0; i < data.length; ++i) {
        const o = data[i]
        if (o && o.grabPermissions !== undefined && o.parent === item)
            found.push(o)
    }
    return found
}

function takesPressThroughHandler(item) {
    for (const h of handlers(item)) {
        if (!h.enabled)
            continue
        // TapHandler
        if (h.tapCount !== undefined && h.gesturePolicy !== undefined)
            return true
        // DragHandler (a PinchHandler or WheelHandler takes no click)
        if (h.xAxis !== undefined && h.translation !== undefined && h.snapMode !== undefined)
            return true
    }
    return false
}

// What kind of control `item` is, or "" where it takes no press.
function controlKind(item) {
    if (isMouseArea(item))
        return item.acceptedButtons !== 0 ? "MouseArea" : ""
    if (isScrollBar(item))
        return item.interactive && item.size < 1 ? "ScrollBar" : ""
    if (item.autoRepeat !== undefined && item.checkable !== undefined && item.pressX !== undefined)
        return "Button"
    if (item.stepSize !== undefined && item.snapMode !== undefined && item.handle !== undefined)
        return "Slider"
    if (item.up !== undefined && item.down !== undefined && item.valueFromText !== undefined)
        return "SpinBox"
    if (item.popup !== undefined && item.currentIndex !== undefined && item.displayText !== undefined)
        return "ComboBox"
    if (item.cursorPosition !== undefined && item.readOnly !== undefined && item.selectByMouse !== undefined)
        return item.readOnly ? "" : "TextInput"
    if (isFlickable(item))
        return item.interactive && (item.contentHeight > item.height + 0.5 || item.contentWidth > item.width + 0.5)
               ? "Flickable" : ""
    return takesPressThroughHandler(item) ? "Handler" : ""
}

function sceneRect(item) {
    const p = item.mapToItem(null, 0, 0)
    return { x: p.x, y: p.y, width: item.width, height: item.height }
}

function intersect(a, b) {
    const x = Math.max(a.x, b.x)
    const y = Math.max(a.y, b.y)
    const r = Math.min(a.x + a.width, b.x + b.width)
    const bottom = Math.min(a.y + a.height, b.y + b.height)
    return { x: x, y: y, width: Math.max(0, r - x), height: Math.max(0, bottom - y) }
}

function contains(outer, inner) {
    return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5
            && inner.x + inner.width <= outer.x + outer.width + 0.5
            && inner.y + inner.height <= outer.y + outer.height + 0.5
}

function text(r) {
    return "(" + Math.round(r.x) + ", " + Math.round(r.y) + ", " + Math.round(r.width) + " × "
            + Math.round(r.height) + ")"
}

// A name a reader finds the item by: its objectName or type, with the nearest named ancestors.
function describe(item) {
    const own = String(item).replace(/\(0x[0-9a-f]+\)/, "").replace(/_QMLTYPE_\d+/, "")
    const names = []
    for (let p = item; p && names.length < 3; p = p.parent) {
        if (p.objectName)
            names.unshift(p.objectName)
    }
    let label = ""
    if (typeof item.text === "string" && item.text !== "")
        label = " \"" + item.text + "\""
    // The row it belongs to, where one carries a label (a slider row's "Radius").
    let row = ""
    for (let p = item.parent; p && row === ""; p = p.parent) {
        if (typeof p.label === "string" && p.label !== "")
            row = " in \"" + p.label + "\""
    }
    return names.join("/") + " " + own + label + row
}

// The chain from the scene's root down to `item`.
function chain(item) {
    const c = []
    for (let p = item; p; p = p.parent)
        c.unshift(p)
    return c
}

function isAncestor(a, b) {
    for (let p = b.parent; p; p = p.parent) {
        if (p === a)
            return true
    }
    return false
}

// Whether `a` is painted above `b`: by z, then by order among siblings, at the first ancestor
// they do not share.
function paintsAbove(a, b) {
    const ca = chain(a)
    const cb = chain(b)
    let k = 0
    while (k < ca.length && k < cb.length && ca[k] === cb[k])
        ++k
    if (k === ca.length)
        return false
    if (k === cb.length)
        return true
    const x = ca[k]
    const y = cb[k]
    if (x.z !== y.z)
        return x.z > y.z
    const siblings = ca[k - 1].children
    let ix = -1
    let iy = -1
    for (let i = 0; i < siblings.length; ++i) {
        if (siblings[i] === x)
            ix = i
        else if (siblings[i] === y)
            iy = i
    }
    return ix > iy
}

function isOpaqueCover(item) {
    return item.color !== undefined && item.radius !== undefined && item.border !== undefined
            && item.color.a !== undefined && item.color.a >= 0.999 && item.width > 0 && item.height > 0
}

// Every control shown under `root` and every opaque rectangle, with their shown parts.
function collect(root, windowRect) {
    const controls = []
    const covers = []
    const visit = (item, clip, opacity) => {
        if (!item.visible)
            return
        const own = opacity * item.opacity
        if (own <= 0.001)
            return
        const r = intersect(sceneRect(item), clip)
        const shown = r.width >= 1 && r.height >= 1
        if (shown && item.enabled) {
            const kind = controlKind(item)
            if (kind !== "")
                controls.push({ item: item, kind: kind, rect: r })
        }
        if (shown && own >= 0.999 && isOpaqueCover(item))
            covers.push({ item: item, rect: r })
        const inner = item.clip ? r : clip
        if (item.clip && !shown)
            return
        const children = item.children
        for (let i = 0; i < children.length; ++i)
            visit(children[i], inner, own)
    }
    visit(root, windowRect, 1)
    return { controls: controls, covers: covers }
}

// A press catcher laid over the whole of a container beneath what the container holds (a bar
// or panel that keeps presses from the picture): whatever lies above it there is meant to.
function isGroundOf(lower, upper) {
    const holder = lower.parent
    if (!holder || !isAncestor(holder, upper))
        return false
    return Math.abs(lower.x) < 0.5 && Math.abs(lower.y) < 0.5 && Math.abs(lower.width - holder.width) < 0.5
            && Math.abs(lower.height - holder.height) < 0.5
}

function hiddenBy(covers, rect, items) {
    for (const c of covers) {
        if (!contains(c.rect, rect))
            continue
        let above = true
        for (const item of items) {
            if (c.item === item || isAncestor(c.item, item) || isAncestor(item, c.item) || !paintsAbove(c.item, item)) {
                above = false
                break
            }
        }
        if (above)
            return true
    }
    return false
}

// The controls of `root`'s tree that lie over each other where both are seen: one text per
// pair, empty where none do.
function overlaps(root, windowRect) {
    const found = collect(root, windowRect)
    // A control an opaque item above it hides wholly is not seen.
    const controls = found.controls.filter(c => !hiddenBy(found.covers, c.rect, [c.item]))
    const faults = []
    for (let i = 0; i < controls.length; ++i) {
        for (let j = i + 1; j < controls.length; ++j) {
            const a = controls[i]
            const b = controls[j]
            const r = intersect(a.rect, b.rect)
            if (r.width < 1 || r.height < 1)
                continue
            if (isAncestor(a.item, b.item) || isAncestor(b.item, a.item))
                continue
            const aAbove = paintsAbove(a.item, b.item)
            const upper = aAbove ? a : b
            const lower = aAbove ? b : a
            if (contains(lower.rect, upper.rect) || isGroundOf(lower.item, upper.item))
                continue
            if (hiddenBy(found.covers, r, [a.item, b.item]))
                continue
            faults.push(upper.kind + " " + describe(upper.item) + " " + text(upper.rect) + " lies over "
                        + lower.kind + " " + describe(lower.item) + " " + text(lower.rect) + " in " + text(r))
        }
    }
    return faults
}

// The shown rectangle of every control under `root`, keyed by the control, to compare later.
function places(root, windowRect) {
    return collect(root, windowRect).controls
}

// A press catcher laid over the whole of the bar or panel holding it, beneath what that holds
// (the top bar's, a side panel's): it keeps presses from the picture, and no one aims at it.
function isGround(item) {
    const holder = item.parent
    if (!holder || !isMouseArea(item) || Math.abs(item.x) >= 0.5 || Math.abs(item.y) >= 0.5 || Math.abs(item.width - holder.width) >= 0.5
            || Math.abs(item.height - holder.height) >= 0.5)
        return false
    const children = holder.children
    for (let i = 0; i < children.length; ++i) {
        if (children[i] !== item && children[i].visible)
            return true
    }
    return false
}

// The controls a shown tip lies over where the user sees them: any but the one it belongs to
// (with what holds it and what it holds), a bar's or panel's press catcher, a page that scrolls
// (what it holds counts on its own), and those it lies wholly inside (the picture). One text per
// control, empty where it covers none.
function tipOverlaps(root, windowRect, tipItem, owner) {
    const tipRect = intersect(sceneRect(tipItem), windowRect)
    const found = collect(root, windowRect)
    const faults = []
    for (const c of found.controls) {
        if (c.item === owner || isAncestor(c.item, owner) || isAncestor(owner, c.item) || isGround(c.item)
                || c.kind === "Flickable")
            continue
        const r = intersect(tipRect, c.rect)
        if (r.width < 1 || r.height < 1 || contains(c.rect, tipRect))
            continue
        if (hiddenBy(found.covers, r, [c.item]))
            continue
        faults.push("the tip " + text(tipRect) + " of " + describe(owner) + " lies over " + c.kind + " "
                    + describe(c.item) + " " + text(c.rect))
    }
    return faults
}
