.pragma library

// Widths of the label column of the settings rows. The overlay tab's short labels fit the narrow
// column. The camera and calibration tabs take the wide one, which holds their longest label in
// any of the five languages ("Desplazamiento Y" beside its help icon) with room to spare.
var narrow = 100
var wide = 136
