.pragma library

// Geometry of the live view: which zoom is shown, where the frame lies on screen, how a frame
// (sensor) point maps to a view point and back, the hit tests of circles and crosshair arms, and
// the calibration sector. Frame points are pixels of the configured capture resolution; view
// points are logical pixels of the capture area, which the video item and the overlay share.

var zoomMin = 1.0
var zoomMax = 5.0
var wheelStep = 0.05
var circleTolerance = 12
var armToleranceDeg = 7
var armDeadZone = 24
var radiusMin = 10
var radiusMax = 5000
var sectorHalfWidth = 12.0

function clamp(v, lo, hi) {
    return Math.max(lo, Math.min(hi, v))
}

// During a calibration the whole frame is shown, whatever zoom is stored.
function displayZoom(calibrationActive, zoom) {
    return calibrationActive ? 1.0 : Math.max(0.01, zoom)
}

function effectiveCentre(centerX, centerY, offsetX, offsetY, offsetEnabled) {
    return offsetEnabled ? Qt.point(centerX + offsetX, centerY + offsetY) : Qt.point(centerX, centerY)
}

// Where the picture lies in the area at display zooms of 1 and above: full height, centred.
function displayRect(areaW, areaH, resX, resY, zoom) {
    const frameOnScreenW = (resX > 0 && resY > 0) ? resX * (areaH / resY) : areaW
    const effectiveW = frameOnScreenW * zoom
    const w = effectiveW >= areaW ? areaW : effectiveW
    return { x: (areaW - w) / 2, y: 0, width: w, height: areaH, frameOnScreenW: frameOnScreenW }
}

// The frame point the zoomed view centres on: from the frame centre at zoom 1 towards the
// effective centre, so that the effective centre keeps its place on screen while zooming.
function zoomAnchor(resX, resY, cx, cy, zoom) {
    const a = zoom > 1.0 ? 1.0 - 1.0 / zoom : 0.0
    return Qt.point(resX / 2 + (cx - resX / 2) * a, resY / 2 + (cy - resY / 2) * a)
}

// View pixels per frame pixel; the same on both axes.
function pxScale(src, dst) {
    return src.height > 0 ? dst.height / src.height : 0
}

function frameToView(src, dst, fx, fy) {
    const s = pxScale(src, dst)
    return Qt.point(dst.x + (fx - src.x) * s, dst.y + (fy - src.y) * s)
}

// The exact inverse of frameToView; null while the mapping has no scale.
function viewToFrame(src, dst, px, py) {
    const s = pxScale(src, dst)
    if (s <= 0)
        return null
    return Qt.point(src.x + (px - dst.x) / s, src.y + (py - dst.y) / s)
}

// Borders count as inside.
function containsPoint(r, px, py) {
    return !(px < r.x || px > r.x + r.width || py < r.y || py > r.y + r.height)
}

// The frame point of a tap, or null when the tap lies beside the picture or no mapping exists.
function tapToFrame(src, dst, px, py) {
    if (!containsPoint(dst, px, py))
        return null
    return viewToFrame(src, dst, px, py)
}

// Canvas dash lengths count in line widths here, so the pattern is given in those units.
// Styles outside 0-3 have no pattern and draw solid.
function dashPattern(style) {
    switch (style) {
    case 1: return [6, 3]
    case 2: return [1, 4]
    case 3: return [6, 3, 1, 3]
    default: return []
    }
}

// A dashed stroke without a pattern draws nothing in the software renderer and Qt's own dashes
// with OpenGL, so only a style with a pattern is stroked dashed.
function strokeDashed(style) {
    return dashPattern(style).length > 0
}

function crossBases(crossType) {
    return crossType === 1 ? [0, 90, 180, 270] : [0, 120, 240]
}

// Direction of arm `base` on screen, in degrees as atan2(dx, dy): 180 points up.
function armDirection(base, crossAngle) {
    return base - crossAngle - 180
}

function angularDistance(a, b) {
    return Math.abs(((a - b) % 360 + 540) % 360 - 180)
}

// radiiOnScreen: three entries, each the on-screen radius of an enabled circle or null.
function circleAtEdge(dx, dy, radiiOnScreen) {
    const dist = Math.sqrt(dx * dx + dy * dy)
    let best = 0
    let bestDelta = circleTolerance
    for (let i = 0; i < 3; ++i) {
        if (radiiOnScreen[i] === null || radiiOnScreen[i] === undefined)
            continue
        const delta = Math.abs(dist - radiiOnScreen[i])
        if (delta < bestDelta) {
            bestDelta = delta
            best = i + 1
        }
    }
    return best
}

// The base angle of the arm nearest to the pointer's direction, NaN when none is near enough.
function crossBaseAt(dx, dy, crossEnabled, crossType, crossAngle) {
    if (!crossEnabled)
        return NaN
    if (Math.sqrt(dx * dx + dy * dy) < armDeadZone)
        return NaN
    const mouseDeg = Math.atan2(dx, dy) * 180 / Math.PI
    let best = NaN
    let bestDelta = armToleranceDeg
    const bases = crossBases(crossType)
    for (let i = 0; i < bases.length; ++i) {
        const d = angularDistance(mouseDeg, armDirection(bases[i], crossAngle))
        if (d < bestDelta) {
            bestDelta = d
            best = bases[i]
        }
    }
    return best
}

// The crosshair angle, in [0, 360), at which arm `base` points along (dx, dy).
function angleForArm(base, dx, dy) {
    const mouseDeg = Math.atan2(dx, dy) * 180 / Math.PI
    const a = base - 180 - mouseDeg
    const r = ((a % 360) + 360) % 360
    return r >= 360 ? 0 : r
}

function clampRadius(v) {
    return clamp(v, radiusMin, radiusMax)
}

// The frame radius for a pointer at view distance `dist` from the centre.
function radiusForDistance(dist, scale) {
    return clampRadius(dist / Math.max(1e-6, scale))
}

// The point on a circle of on-screen radius r in the direction of (dx, dy) from (cx, cy).
function handleOnCircle(cx, cy, dx, dy, r) {
    const len = Math.max(1e-6, Math.sqrt(dx * dx + dy * dy))
    return Qt.point(cx + dx / len * r, cy + dy / len * r)
}

function handleOnArm(cx, cy, base, crossAngle, canvasW, canvasH) {
    const t = armDirection(base, crossAngle) * Math.PI / 180
    const d = 0.32 * Math.min(canvasW, canvasH)
    return Qt.point(cx + Math.sin(t) * d, cy + Math.cos(t) * d)
}

// Zoom after one wheel event; null when the event has no vertical movement (a sideways tilt or
// a horizontal swipe is no zoom request).
function wheelZoom(zoom, angleDeltaY) {
    if (angleDeltaY === 0)
        return null
    return clamp(zoom + (angleDeltaY > 0 ? wheelStep : -wheelStep), zoomMin, zoomMax)
}

// Zoom during a pinch: the gesture's scale is measured against its start, so it multiplies the
// zoom of that moment, not the zoom already changed by the gesture itself.
function pinchZoom(zoomAtStart, activeScale) {
    return clamp(zoomAtStart * activeScale, zoomMin, zoomMax)
}

// The zoom bar's 0..100 scale, linear over zoom 1..5.
function zoomToUi(zoom) {
    return (zoom - zoomMin) / (zoomMax - zoomMin) * 100
}

function uiToZoom(v) {
    return zoomMin + clamp(v, 0, 100) / 100 * (zoomMax - zoomMin)
}

// Half up, also for negative values: 12.5 gives 13.
function roundHalfUp(v) {
    return Math.floor(v + 0.5)
}

// Calibration guide: position `index` of `total` lies at −45° − index × 360°/max(3, total),
// screen angles with y pointing down.
function sectorInterval(total) {
    return 360 / Math.max(3, total)
}

function sectorNominalDeg(index, total) {
    return -45 - sectorInterval(total) * index
}

function sectorVisible(running, calibrationActive, index, total) {
    return running && calibrationActive && total > 0 && index < total
}

// Hue from red (0) through yellow to green (1).
function sectorHue(alignment) {
    return clamp(alignment, 0, 1) * 120 / 360
}

// The rectangles the sector maps through: those of the picture shown, or, before the first
// frame, the height-fill of the configured resolution into the display rectangle.
function sectorMapping(src, dst, display, resX, resY) {
    if (pxScale(src, dst) > 0)
        return { src: src, dst: dst }
    const h = Math.max(1, resY)
    const s = display.height / h
    const shownW = s > 0 ? Math.min(resX, display.width / s) : resX
    return { src: Qt.rect((resX - shownW) / 2, 0, shownW, h),
             dst: Qt.rect(display.x, display.y, display.width, display.height) }
}

// The apex and outer corners of the sector in the coordinates of the rectangle `clip` (the
// picture's place in the view), mapped from the effective centre through the same rectangles
// as the overlay.
function sectorShape(src, dst, clip, cx, cy, index, total) {
    const apex = frameToView(src, dst, cx, cy)
    const ax = apex.x - clip.x
    const ay = apex.y - clip.y
    const radius = Math.max(clip.width, clip.height) * 1.4
    const nominal = sectorNominalDeg(index, total)
    const a1 = (nominal - sectorHalfWidth) * Math.PI / 180
    const a2 = (nominal + sectorHalfWidth) * Math.PI / 180
    return {
        cx: ax, cy: ay, radius: radius, nominalDeg: nominal,
        edge1X: ax + Math.cos(a1) * radius, edge1Y: ay + Math.sin(a1) * radius,
        edge2X: ax + Math.cos(a2) * radius, edge2Y: ay + Math.sin(a2) * radius
    }
}

// The picture's width between both side panels when open, where the window has it: what the
// narrowest window the panels were laid out for (1024 px, panels 428 and 368 px wide) leaves.
var pictureKeep = 228
// A panel narrower than this share of its own width squeezes its sliders to nothing; a window
// too narrow for both at that width shows less of the picture instead.
var panelLeastShare = 0.75

// The content widths the two side panels open to in a window `windowWidth` wide. Where their own
// widths would leave less than `pictureKeep` of the picture, both give up what is
// lacking in proportion to their widths, down to `panelLeastShare` of them. The share follows
// the window alone, not whether the other panel is open: shutting one panel must not move the
// other's handle from under the pointer.
function panelContentWidths(windowWidth, handleWidth, leftWidth, rightWidth) {
    const wanted = leftWidth + rightWidth
    const room = windowWidth - pictureKeep - 2 * handleWidth
    if (wanted <= room)
        return { left: leftWidth, right: rightWidth }
    const share = Math.max(panelLeastShare, room / wanted)
    return { left: Math.floor(leftWidth * share), right: Math.floor(rightWidth * share) }
}

// The zoom bar's place between the inner edges `left` and `right` (window x) of the side panels,
// `margin` from each: centred on the window where it has room there, else moved into the picture
// between the panels and, where that is narrower than `fullWidth`, as narrow as it, so that no
// panel lies under the bar.
function zoomBarPlace(windowWidth, left, right, fullWidth, margin) {
    const from = left + margin
    const to = right - margin
    const width = Math.max(0, Math.min(fullWidth, to - from))
    const centred = Math.round((windowWidth - width) / 2)
    return { x: Math.max(from, Math.min(centred, to - width)), width: width }
}
