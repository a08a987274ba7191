.pragma library

// The geometry of the two diagrams of the residual plot, computed apart from the drawing so the
// canvases only draw what these functions return. Sensor pixels come in, canvas pixels go out;
// angles are taken in picture coordinates (y downwards) and drawn unchanged.

var scaleSteps = [0.25, 0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500]

// The first step at or above `v`, so the scale does not drift from one run to the next; 500 for
// anything larger and for a value that is not a number.
function niceScale(v) {
    for (let i = 0; i < scaleSteps.length; ++i) {
        if (scaleSteps[i] >= v)
            return scaleSteps[i]
    }
    return 500
}

// Side by side from 380 px, stacked below.
function columnsFor(width) {
    return width >= 380 ? 2 : 1
}

// Radial deviation of every measured point from the fitted circle, in measuring order.
function deviations(measurements, centerX, centerY, radius) {
    const points = []
    let maxDev = 1e-9
    for (let i = 0; i < measurements.length; ++i) {
        const dx = measurements[i].x - centerX
        const dy = measurements[i].y - centerY
        const dev = Math.sqrt(dx * dx + dy * dy) - radius
        points.push({ dev: dev, angle: Math.atan2(dy, dx) })
        maxDev = Math.max(maxDev, Math.abs(dev))
    }
    return { points: points, maxDev: maxDev }
}

// The roundness diagram on a canvas of `width` × `height`. `fit` holds measurements, centerX,
// centerY, radius, centerSigma, assessable and level; `scale` holds fixed and fixedFullScale.
// `drawable` false means an empty canvas and no change of the state shown beside it.
function roundness(width, height, fit, scale) {
    const cx = width / 2
    const cy = height / 2
    const R = Math.min(width, height) / 2 - 14
    if (R <= 20)
        return { drawable: false }
    const list = fit.measurements
    if (!list || list.length < 3 || !(fit.radius > 0))
        return { drawable: false }

    const d = deviations(list, fit.centerX, fit.centerY, fit.radius)
    const autoFull = niceScale(d.maxDev)
    const full = scale.fixed ? scale.fixedFullScale : autoFull
    const baseR = 0.62 * R
    const band = 0.30 * R
    const k = band / full
    const outer = baseR + band

    const spokes = []
    const points = []
    let clipped = false
    for (let i = 0; i < d.points.length; ++i) {
        const a = d.points[i].angle
        const cos = Math.cos(a)
        const sin = Math.sin(a)
        spokes.push({ x1: cx + 0.10 * R * cos, y1: cy + 0.10 * R * sin, x2: cx + outer * cos, y2: cy + outer * sin })
        let r = baseR + k * d.points[i].dev
        let pulled = false
        if (r > 0.99 * R) {
            r = 0.99 * R
            pulled = true
        } else if (r < 3) {
            r = 3
            pulled = true
        }
        clipped = clipped || pulled
        points.push({ x: cx + r * cos, y: cy + r * sin, r: r, angle: a, clipped: pulled })
    }
    const path = points.slice().sort((p, q) => p.angle - q.angle)

    let disc = null
    if (fit.centerSigma > 0 && fit.assessable)
        disc = { radius: Math.max(2.5, k * fit.centerSigma), good: fit.level <= 1 }

    return {
        drawable: true,
        cx: cx, cy: cy, R: R,
        baseR: baseR, band: band, k: k,
        autoFull: autoFull, full: full,
        spokes: spokes, points: points, path: path,
        clipped: clipped, disc: disc
    }
}

// The centre diagram: the measured centre against the middle of a sensor of resX × resY.
// `drawable` false with `clearOffset` true hides the offset; without it the offset stays.
function centre(width, height, resX, resY, fitValid, centerX, centerY) {
    const cx = width / 2
    const cy = height / 2
    const R = Math.min(width, height) / 2 - 16
    if (R <= 20)
        return { drawable: false, clearOffset: false }
    if (!(resX > 0) || !(resY > 0) || !fitValid)
        return { drawable: false, clearOffset: true }
    const ox = centerX - resX / 2
    const oy = centerY - resY / 2
    const off = Math.sqrt(ox * ox + oy * oy)
    const full = niceScale(Math.max(off, 0.5))
    const k = R / full
    return {
        drawable: true,
        cx: cx, cy: cy, R: R, full: full, k: k,
        offX: ox, offY: oy, offTotal: off,
        px: cx + k * ox, py: cy + k * oy
    }
}
