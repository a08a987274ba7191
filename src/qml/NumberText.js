.pragma library

// Reads a number that a user typed, with a comma or a point as the decimal separator: leading
// white space is skipped and the longest leading part that forms a number is taken ("0,95 mm"
// reads 0.95). Gives NaN when there is none; a text that reads as infinite ("1e400",
// "Infinity") counts as none too, since no field can use it.
function parse(text) {
    const value = parseFloat(String(text === undefined || text === null ? "" : text).replace(",", "."))
    return isFinite(value) ? value : NaN
}
