import QtQuick
import QtTest
import "qrc:/qt/qml/KlarVis/js/ResidualPlotModel.js" as Model

// The geometry of the residual plot's diagrams, apart from any canvas.
TestCase {
    name: "ResidualPlotModel"

    // Points at `radius` + devs[i] around (cx, cy), evenly spread.
    function ring(cx, cy, radius, devs) {
        const list = []
        for (let i = 0; i < devs.length; ++i) {
            const a = -Math.PI + (i + 0.5) * 2 * Math.PI / devs.length
            list.push({ step: i + 1, x: cx + (radius + devs[i]) * Math.cos(a), y: cy + (radius + devs[i]) * Math.sin(a) })
        }
        return list
    }

    function fit(list, extra) {
        const f = { measurements: list, centerX: 500, centerY: 400, radius: 100,
                    centerSigma: 0, assessable: false, level: 3 }
        for (const k in extra)
            f[k] = extra[k]
        return f
    }

    readonly property var auto: ({ fixed: false, fixedFullScale: 5 })
    readonly property var fixed5: ({ fixed: true, fixedFullScale: 5 })

    function test_niceScale_data() {
        return [
            { tag: "0", v: 0, s: 0.25 },
            { tag: "0.25", v: 0.25, s: 0.25 },
            { tag: "0.2501", v: 0.2501, s: 0.5 },
            { tag: "1", v: 1, s: 1 },
            { tag: "1.01", v: 1.01, s: 2 },
            { tag: "499", v: 499, s: 500 },
            { tag: "500", v: 500, s: 500 },
            { tag: "501", v: 501, s: 500 },
            { tag: "NaN", v: NaN, s: 500 },
        ]
    }

    function test_niceScale(data) {
        compare(Model.niceScale(data.v), data.s)
    }

    function test_columns() {
        compare(Model.columnsFor(380), 2)
        compare(Model.columnsFor(379), 1)
    }

    function test_pointsOnTheCircle() {
        const m = Model.roundness(200, 200, fit(ring(500, 400, 100, [0, 0, 0, 0, 0, 0])), auto)
        verify(m.drawable)
        compare(m.autoFull, 0.25)
        compare(m.full, 0.25)
        verify(!m.clipped)
        for (const p of m.points)
            fuzzyCompare(p.r, m.baseR, 1e-6)
        compare(m.R, 86)
        fuzzyCompare(m.baseR, 0.62 * 86, 1e-9)
        fuzzyCompare(m.band, 0.30 * 86, 1e-9)
    }

    function test_pathInAngleOrder() {
        // Measured out of order: the path runs by angle from -180 degrees upwards.
        const list = ring(500, 400, 100, [0.1, -0.2, 0.3, 0, 0.2, -0.1])
        const shuffled = [list[3], list[0], list[5], list[1], list[4], list[2]]
        const m = Model.roundness(200, 200, fit(shuffled), auto)
        for (let i = 1; i < m.path.length; ++i)
            verify(m.path[i].angle > m.path[i - 1].angle)
        compare(m.points[0].angle, m.path[3].angle) // points stay in measuring order
        compare(m.spokes.length, 6)
    }

    function test_pulledBack_data() {
        // Full scale 5 px in the fixed mode: the outer ring at 5 px, the canvas edge at 0.99 R,
        // that is at 0.37 / 0.30 of the full scale (about 6.17 px).
        return [
            { tag: "fixed: 5 px on the outer ring", scale: fixed5, dev: 5, clipped: false },
            { tag: "fixed: 6 px outside the ring, not red", scale: fixed5, dev: 6, clipped: false },
            { tag: "fixed: 6.2 px pulled back", scale: fixed5, dev: 6.2, clipped: true },
            { tag: "fixed: far inwards pulled to 3", scale: fixed5, dev: -11, clipped: true },
            { tag: "auto: 500 px fits", scale: auto, dev: 500, clipped: false },
            { tag: "auto: 600 px outside the ring, not red", scale: auto, dev: 600, clipped: false },
            { tag: "auto: 700 px pulled back", scale: auto, dev: 700, clipped: true },
        ]
    }

    function test_pulledBack(data) {
        const m = Model.roundness(200, 200, fit(ring(500, 400, 1000, [data.dev, 0, 0, 0, 0, 0]), { radius: 1000 }),
                                  data.scale)
        compare(m.clipped, data.clipped)
        compare(m.points[0].clipped, data.clipped)
        const p = m.points[0]
        if (data.dev > 0)
            verify(p.r <= 0.99 * m.R + 1e-9)
        else
            compare(p.r, 3)
        // The automatic choice is known in both modes.
        compare(m.autoFull, Model.niceScale(Math.abs(data.dev)))
    }

    function test_uncertaintyDisc() {
        const list = ring(500, 400, 100, [0.5, -0.5, 0.5, -0.5, 0.5, -0.5])
        let m = Model.roundness(200, 200, fit(list, { centerSigma: 0.001, assessable: true, level: 1 }), auto)
        verify(m.disc.good)
        compare(m.disc.radius, 2.5) // never smaller than drawn
        m = Model.roundness(200, 200, fit(list, { centerSigma: 0.4, assessable: true, level: 2 }), auto)
        verify(!m.disc.good)
        fuzzyCompare(m.disc.radius, m.k * 0.4, 1e-9)
        m = Model.roundness(200, 200, fit(list, { centerSigma: 0.4, assessable: false, level: 3 }), auto)
        compare(m.disc, null)
    }

    function test_roundnessNotDrawn_data() {
        return [
            { tag: "canvas 68 px", w: 68, h: 300, list: ring(500, 400, 100, [0, 0, 0]), radius: 100, drawable: false },
            { tag: "canvas 69 px", w: 300, h: 69, list: ring(500, 400, 100, [0, 0, 0]), radius: 100, drawable: true },
            { tag: "two points", w: 200, h: 200, list: ring(500, 400, 100, [0, 0]), radius: 100, drawable: false },
            { tag: "no list", w: 200, h: 200, list: undefined, radius: 100, drawable: false },
            { tag: "radius 0", w: 200, h: 200, list: ring(500, 400, 100, [0, 0, 0]), radius: 0, drawable: false },
        ]
    }

    function test_roundnessNotDrawn(data) {
        compare(Model.roundness(data.w, data.h, fit(data.list, { radius: data.radius }), auto).drawable, data.drawable)
    }

    function test_centre_data() {
        return [
            { tag: "at the sensor centre", cx: 320, cy: 240, full: 0.5, off: 0 },
            { tag: "12 px right, 5 px up", cx: 332, cy: 235, full: 20, off: 13 },
            { tag: "beyond 500 px", cx: 320 + 900, cy: 240, full: 500, off: 900 },
        ]
    }

    function test_centre(data) {
        const m = Model.centre(200, 200, 640, 480, true, data.cx, data.cy)
        verify(m.drawable)
        compare(m.full, data.full)
        fuzzyCompare(m.offTotal, data.off, 1e-9)
        fuzzyCompare(m.px, 100 + m.k * (data.cx - 320), 1e-9)
        fuzzyCompare(m.py, 100 + m.k * (data.cy - 240), 1e-9)
        compare(m.R, 84)
    }

    function test_centreNotDrawn_data() {
        return [
            { tag: "canvas 72 px keeps the offset", w: 72, resX: 640, valid: true, clear: false },
            { tag: "no resolution hides it", w: 200, resX: 0, valid: true, clear: true },
            { tag: "no fit hides it", w: 200, resX: 640, valid: false, clear: true },
        ]
    }

    function test_centreNotDrawn(data) {
        const m = Model.centre(data.w, data.w, data.resX, 480, data.valid, 330, 240)
        verify(!m.drawable)
        compare(m.clearOffset, data.clear)
        verify(Model.centre(73, 73, 640, 480, true, 330, 240).drawable)
    }
}
