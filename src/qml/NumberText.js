.pragma library

// Measured values as the calibration tab writes them: fixed decimals, a point as the decimal
// separator and no grouping in every language, so they never go through the locale.

function fixed(value, decimals) {
    return Number(value).toFixed(decimals)
}

// A leading "+" for 0 and above; a negative value keeps its own minus.
function signed(value, decimals) {
    const v = Number(value)
    return (v >= 0 ? "+" : "") + v.toFixed(decimals)
}

// A whole number as plain decimal digits.
function integer(value) {
    return Math.round(Number(value)).toFixed(0)
}

// A scale step without trailing zeros: 0.25, 0.5, 2.5, 5, 500.
function trimmed(value) {
    return String(parseFloat(Number(value).toFixed(6)))
}
