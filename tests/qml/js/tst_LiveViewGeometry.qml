import QtQuick
import QtTest
import "qrc:/qt/qml/KlarVis/js/LiveViewGeometry.js" as Geo

// The pure geometry of the live view: display rectangle, zoom anchor, mapping, gestures, hit
// tests, crosshair angles and the guide sector.
TestCase {
    name: "LiveViewGeometry"

    function init() {
        failOnWarning(/.*/)
    }

    function fuzzy(actual, expected, tag) {
        fuzzyCompare(actual, expected, 1e-9, tag)
    }

    function test_displayRect_data() {
        return [
            { tag: "4:3 in a wide area: full height, centred, bands", w: 1600, h: 900, rx: 1600, ry: 1200,
              zoom: 1, x: 200, width: 1200 },
            { tag: "just below the width threshold", w: 1600, h: 900, rx: 1600, ry: 1200,
              zoom: 1.3, x: 20, width: 1560 },
            { tag: "past the threshold: the whole width", w: 1600, h: 900, rx: 1600, ry: 1200,
              zoom: 1.5, x: 0, width: 1600 },
            { tag: "no resolution: the whole area", w: 1600, h: 900, rx: 0, ry: 1200,
              zoom: 1, x: 0, width: 1600 },
        ]
    }

    function test_displayRect(data) {
        const r = Geo.displayRect(data.w, data.h, data.rx, data.ry, data.zoom)
        fuzzy(r.x, data.x, "x")
        fuzzy(r.width, data.width, "width")
        compare(r.y, 0)
        compare(r.height, data.h)
    }

    function test_displayZoom_data() {
        return [
            { tag: "calibration forces 1", calibrating: true, zoom: 3, expected: 1 },
            { tag: "stored zoom otherwise", calibrating: false, zoom: 3, expected: 3 },
            { tag: "below 1 is shown", calibrating: false, zoom: 0.5, expected: 0.5 },
            { tag: "never below 0.01", calibrating: false, zoom: 0, expected: 0.01 },
        ]
    }

    function test_displayZoom(data) {
        compare(Geo.displayZoom(data.calibrating, data.zoom), data.expected)
    }

    function test_zoomAnchor_data() {
        return [
            { tag: "zoom 1: frame centre", zoom: 1, x: 800, y: 600 },
            { tag: "zoom 2: halfway", zoom: 2, x: 850, y: 580 },
            { tag: "zoom 5: four fifths", zoom: 5, x: 880, y: 568 },
            { tag: "below 1: frame centre", zoom: 0.5, x: 800, y: 600 },
        ]
    }

    function test_zoomAnchor(data) {
        const a = Geo.zoomAnchor(1600, 1200, 900, 560, data.zoom)
        fuzzy(a.x, data.x, "x")
        fuzzy(a.y, data.y, "y")
    }

    function test_roundTrip_data() {
        return [
            { tag: "bands", src: Qt.rect(0, 0, 1600, 1200), dst: Qt.rect(200, 0, 1200, 900) },
            { tag: "cropped", src: Qt.rect(250.5, 120, 1600 / 1.5, 600), dst: Qt.rect(0, 0, 1600, 900) },
            { tag: "shrunk", src: Qt.rect(0, 0, 1600, 1200), dst: Qt.rect(500, 225, 600, 450) },
        ]
    }

    function test_roundTrip(data) {
        const points = [[0, 0], [1599, 1199], [900.25, 560.75], [-40, 1300]]
        for (let i = 0; i < points.length; ++i) {
            const v = Geo.frameToView(data.src, data.dst, points[i][0], points[i][1])
            const f = Geo.viewToFrame(data.src, data.dst, v.x, v.y)
            fuzzyCompare(f.x, points[i][0], 1e-9)
            fuzzyCompare(f.y, points[i][1], 1e-9)
        }
        // One scale on both axes: a length keeps its ratio to the frame.
        fuzzy(Geo.pxScale(data.src, data.dst), data.dst.width / data.src.width)
    }

    function test_tapToFrame_data() {
        const src = Qt.rect(0, 0, 1600, 1200)
        const dst = Qt.rect(200, 0, 1200, 900)
        return [
            { tag: "inside", src: src, dst: dst, px: 800, py: 450, expected: Qt.point(800, 600) },
            { tag: "left edge counts", src: src, dst: dst, px: 200, py: 0, expected: Qt.point(0, 0) },
            { tag: "right edge counts", src: src, dst: dst, px: 1400, py: 900, expected: Qt.point(1600, 1200) },
            { tag: "band left", src: src, dst: dst, px: 199.9, py: 450, expected: null },
            { tag: "band right", src: src, dst: dst, px: 1400.1, py: 450, expected: null },
            { tag: "no frame: no scale", src: Qt.rect(0, 0, -1, -1), dst: Qt.rect(0, 0, 1600, 900),
              px: 800, py: 450, expected: null },
        ]
    }

    function test_tapToFrame(data) {
        const p = Geo.tapToFrame(data.src, data.dst, data.px, data.py)
        if (data.expected === null) {
            compare(p, null)
            return
        }
        fuzzy(p.x, data.expected.x, "x")
        fuzzy(p.y, data.expected.y, "y")
    }

    function test_wheel_data() {
        return [
            { tag: "up", zoom: 2, dy: 120, expected: 2.05 },
            { tag: "down", zoom: 2, dy: -120, expected: 1.95 },
            { tag: "a fine step counts as one", zoom: 2, dy: 1, expected: 2.05 },
            { tag: "up at 5 stays", zoom: 5, dy: 120, expected: 5 },
            { tag: "down at 1 stays", zoom: 1, dy: -120, expected: 1 },
            { tag: "below 1 is lifted", zoom: 0.5, dy: -120, expected: 1 },
            { tag: "sideways: no zoom", zoom: 2, dy: 0, expected: null },
        ]
    }

    function test_wheel(data) {
        const z = Geo.wheelZoom(data.zoom, data.dy)
        if (data.expected === null)
            compare(z, null)
        else
            fuzzy(z, data.expected)
    }

    function test_pinch_data() {
        return [
            { tag: "grows by the gesture's scale", start: 2, scale: 1.5, expected: 3 },
            { tag: "shrinks", start: 2, scale: 0.75, expected: 1.5 },
            { tag: "clamped above", start: 2, scale: 4, expected: 5 },
            { tag: "clamped below", start: 2, scale: 0.2, expected: 1 },
        ]
    }

    function test_pinch(data) {
        fuzzy(Geo.pinchZoom(data.start, data.scale), data.expected)
    }

    function test_pinchDoesNotCompound() {
        // A gesture whose scale passes 1.1, 1.2, 1.3 ends at start × 1.3, not at start × 1.1 × 1.2 × 1.3.
        let zoom = 2
        const start = zoom
        for (const s of [1.1, 1.2, 1.3])
            zoom = Geo.pinchZoom(start, s)
        fuzzy(zoom, 2.6)
    }

    function test_zoomUi_data() {
        return [
            { tag: "1.5 reads 13", zoom: 1.5, label: 13, minus: 1.48, plus: 1.56 },
            { tag: "1 reads 0", zoom: 1, label: 0, minus: 1, plus: 1.04 },
            { tag: "5 reads 100", zoom: 5, label: 100, minus: 4.96, plus: 5 },
            { tag: "6 reads 125 and either button sets 5", zoom: 6, label: 125, minus: 5, plus: 5 },
        ]
    }

    function test_zoomUi(data) {
        const ui = Geo.zoomToUi(data.zoom)
        compare(Geo.roundHalfUp(ui), data.label)
        fuzzyCompare(Geo.uiToZoom(Geo.roundHalfUp(ui) - 1), data.minus, 1e-9)
        fuzzyCompare(Geo.uiToZoom(Geo.roundHalfUp(ui) + 1), data.plus, 1e-9)
    }

    function test_dashPattern_data() {
        return [
            { tag: "solid", style: 0, expected: [] },
            { tag: "dashed", style: 1, expected: [6, 3] },
            { tag: "dotted", style: 2, expected: [1, 4] },
            { tag: "dash-dot", style: 3, expected: [6, 3, 1, 3] },
            { tag: "unknown 4", style: 4, expected: [] },
            { tag: "unknown -1", style: -1, expected: [] },
        ]
    }

    function test_dashPattern(data) {
        compare(Geo.dashPattern(data.style), data.expected)
    }

    function test_circleAtEdge_data() {
        return [
            { tag: "11 px off grabs", dx: 111, radii: [100, null, null], expected: 1 },
            { tag: "12 px off grabs nothing", dx: 112, radii: [100, null, null], expected: 0 },
            { tag: "inside too", dx: 89, radii: [100, null, null], expected: 1 },
            { tag: "between two edges: the lower", dx: 103, radii: [100, 106, null], expected: 1 },
            { tag: "the nearer edge", dx: 104, radii: [100, 106, null], expected: 2 },
            { tag: "disabled is skipped", dx: 100, radii: [null, 108, null], expected: 2 },
        ]
    }

    function test_circleAtEdge(data) {
        compare(Geo.circleAtEdge(data.dx, 0, data.radii), data.expected)
    }

    // Screen directions as (dx, dy): up is (0, −1).
    function test_crossBaseAt_data() {
        const off = deg => [Math.sin((180 + deg) * Math.PI / 180) * 100, Math.cos((180 + deg) * Math.PI / 180) * 100]
        return [
            { tag: "up: arm 0", d: [0, -100], type: 1, angle: 0, expected: 0 },
            { tag: "left: arm 90", d: [-100, 0], type: 1, angle: 0, expected: 90 },
            { tag: "right: arm 270", d: [100, 0], type: 1, angle: 0, expected: 270 },
            { tag: "6.9 degrees off", d: off(6.9), type: 1, angle: 0, expected: 0 },
            { tag: "7 degrees off", d: off(7.0), type: 1, angle: 0, expected: NaN },
            { tag: "inside 24 px", d: [0, -23], type: 1, angle: 0, expected: NaN },
            { tag: "three arms: lower right is 240", d: [86.6, 50], type: 0, angle: 0, expected: 240 },
            { tag: "turned by 30: arm 0 up and right", d: off(-30), type: 1, angle: 30, expected: 0 },
        ]
    }

    function test_crossBaseAt(data) {
        const b = Geo.crossBaseAt(data.d[0], data.d[1], true, data.type, data.angle)
        if (isNaN(data.expected))
            verify(isNaN(b), "no arm: " + b)
        else
            fuzzyCompare(b, data.expected, 1e-9)
    }

    function test_crossOff() {
        verify(isNaN(Geo.crossBaseAt(0, -100, false, 1, 0)))
    }

    function test_angleForArm_data() {
        return [
            { tag: "arm 120 up gives 120", base: 120, d: [0, -100], expected: 120 },
            { tag: "arm 0 right gives 90", base: 0, d: [100, 0], expected: 90 },
            { tag: "arm 270 up gives 270", base: 270, d: [0, -100], expected: 270 },
            { tag: "centre: finite", base: 0, d: [0, 0], expected: 180 },
        ]
    }

    function test_angleForArm(data) {
        const a = Geo.angleForArm(data.base, data.d[0], data.d[1])
        verify(a >= 0 && a < 360, "in [0, 360): " + a)
        fuzzyCompare(a, data.expected, 1e-9)
        // The grabbed arm then points at the pointer.
        if (data.d[0] !== 0 || data.d[1] !== 0)
            compare(Geo.crossBaseAt(data.d[0], data.d[1], true, 1, a), data.base % 90 === 0 ? data.base : NaN)
    }

    function test_sectorDirections_data() {
        return [
            { tag: "3 positions, 0", index: 0, total: 3, nominal: -45 },
            { tag: "3 positions, 1", index: 1, total: 3, nominal: -165 },
            { tag: "3 positions, 2", index: 2, total: 3, nominal: -285 },
            { tag: "4 positions, 3", index: 3, total: 4, nominal: -315 },
            { tag: "1 position: step of 120", index: 1, total: 1, nominal: -165 },
        ]
    }

    function test_sectorDirections(data) {
        fuzzy(Geo.sectorNominalDeg(data.index, data.total), data.nominal)
    }

    function test_sectorVisible_data() {
        return [
            { tag: "running calibration", running: true, cal: true, index: 3, total: 4, expected: true },
            { tag: "after the last position", running: true, cal: true, index: 4, total: 4, expected: false },
            { tag: "no positions", running: true, cal: true, index: 0, total: 0, expected: false },
            { tag: "no calibration", running: true, cal: false, index: 0, total: 4, expected: false },
            { tag: "camera stopped", running: false, cal: true, index: 0, total: 4, expected: false },
        ]
    }

    function test_sectorVisible(data) {
        compare(Geo.sectorVisible(data.running, data.cal, data.index, data.total), data.expected)
    }

    function test_sectorHue_data() {
        return [
            { tag: "red", a: 0, hue: 0 },
            { tag: "orange", a: 0.25, hue: 30 },
            { tag: "yellow", a: 0.5, hue: 60 },
            { tag: "green", a: 1, hue: 120 },
            { tag: "below 0", a: -1, hue: 0 },
            { tag: "above 1", a: 2, hue: 120 },
        ]
    }

    function test_sectorHue(data) {
        fuzzy(Geo.sectorHue(data.a) * 360, data.hue)
    }

    function test_sectorShape() {
        // Apex on the mapped centre, corners 12° either side of −45°, in the clip's coordinates.
        const src = Qt.rect(0, 0, 1600, 1200)
        const dst = Qt.rect(200, 0, 1200, 900)
        const s = Geo.sectorShape(src, dst, dst, 900, 560, 0, 4)
        fuzzy(s.cx, 900 * 0.75)
        fuzzy(s.cy, 560 * 0.75)
        fuzzy(s.radius, 1200 * 1.4)
        const a1 = Math.atan2(s.edge1Y - s.cy, s.edge1X - s.cx) * 180 / Math.PI
        const a2 = Math.atan2(s.edge2Y - s.cy, s.edge2X - s.cx) * 180 / Math.PI
        fuzzyCompare(a1, -57, 1e-9)
        fuzzyCompare(a2, -33, 1e-9)
    }

    function test_sectorMappingBeforeFirstFrame() {
        // Without a frame the resolution's height fill stands in, cropped like the video item.
        const m = Geo.sectorMapping(Qt.rect(0, 0, -1, -1), Qt.rect(0, 0, 1000, 900), Qt.rect(0, 0, 1000, 900),
                                    1600, 1200)
        fuzzy(m.src.x, 800 - 1000 / 0.75 / 2)
        fuzzy(m.src.width, 1000 / 0.75)
        fuzzy(Geo.pxScale(m.src, m.dst), 0.75)
    }
}
