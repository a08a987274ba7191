.pragma library

// Sizes and marks of the focus-preset strip.

var minWidth = 150
var maxWidth = 320
var chipSpacing = 4
// The chip row's 2 px left and 6 px right margins.
var chipMargins = 8

// The strip grows with its widest row and elides names beyond the largest width. Where the
// window leaves it less `room` than that, it is as narrow as the room, names elided.
function stripWidth(contentWidth, room) {
    const limit = room === undefined ? Infinity : Math.max(0, room)
    return Math.min(limit, Math.max(minWidth, Math.min(maxWidth, contentWidth)))
}

// A chip is as wide as its visible elements with the spacing between them and its margins.
function chipWidth(elementWidths) {
    let sum = 0
    for (const w of elementWidths)
        sum += w
    return sum + chipSpacing * Math.max(0, elementWidths.length - 1) + chipMargins
}

// A chip's width from its parts' natural widths, built without the chip: the "↻" and the value
// count only where they show. A text's width is taken up to the whole pixel, as the chip's row
// lays it out; a fraction less would cut the name's last letter.
function chipWidthOf(iconSize, nameWidth, valueWidth, withUpdate, showValue) {
    const parts = [18]
    if (withUpdate)
        parts.push(iconSize)
    parts.push(iconSize, Math.ceil(nameWidth))
    if (showValue)
        parts.push(Math.ceil(valueWidth) + 10)
    return chipWidth(parts)
}

// "↻" shows only on the active preset, and only while the live values differ from it.
function showsUpdate(index, activeIndex, dirty) {
    return index === activeIndex && dirty
}

// The strip's rows (FocusPresetRows::valueText) measure the same text for the widest chip.
function valueText(focusValue) {
    return "f=" + Math.round(focusValue).toFixed(0)
}
