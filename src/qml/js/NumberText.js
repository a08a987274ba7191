.pragma library

// Reads a number that a user typed, with a comma or a point as the decimal separator: leading
// white space is skipped and the longest leading part that forms a number is taken ("0,95 mm"
// reads 0.95). Gives NaN when there is none; a text that reads as infinite ("1e400",
// "Infinity") counts as none too, since no field can use it.
function parse(text) {
    const value = parseFloat(String(text === undefined || text === null ? "" : text).replace(",", "."))
    return isFinite(value) ? value : NaN
}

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
