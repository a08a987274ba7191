.pragma library

// Widths of the label column of the settings rows. The overlay tab's short labels fit the narrow
// column. The camera and calibration tabs take the wide one, which holds their longest label in
// any of the five languages ("Desplazamiento Y" beside its help icon) with room to spare.
var narrow = 100
var wide = 136

// The least length of a slider's track: shorter, a drag of a few pixels crosses the range.
var leastTrack = 80

// The label column of a row that holds a choice box: the narrow column where the row has room,
// less in a narrowed panel, down to the label's own width, so the box keeps `boxWidth`.
function besideBox(rowWidth, spacing, labelWidth, boxWidth) {
    return Math.max(labelWidth, Math.min(narrow, rowWidth - spacing - boxWidth))
}
