.pragma library

// Number rules of the settings slider: shown with a point in every language, typed with a point
// or a comma, always limited to the slider's range.

function effectiveDecimals(decimals, stepSize) {
    if (decimals > 0)
        return decimals
    return stepSize < 1 ? 2 : 0
}

function format(value, decimals) {
    return Number(value).toFixed(decimals)
}

function clamp(value, from, to) {
    return Math.max(from, Math.min(to, value))
}

// A typed text as a number, or NaN when it holds none ("", "-", ".", "-."); a trailing point is
// ignored.
function parse(text) {
    return parseFloat(String(text).replace(/,/g, "."))
}

// Each wheel event is one step of at least 1, ten of them with Ctrl, whatever its angle delta.
function wheelStep(stepSize, withControl) {
    const base = Math.max(1, Math.round(stepSize))
    return withControl ? base * 10 : base
}

// The value after one wheel event, or NaN for an event without vertical movement (a sideways
// scroll must not step the value down).
function wheelTarget(value, angleDeltaY, stepSize, withControl, from, to) {
    if (angleDeltaY === 0)
        return NaN
    const step = wheelStep(stepSize, withControl)
    return clamp(angleDeltaY > 0 ? value + step : value - step, from, to)
}
