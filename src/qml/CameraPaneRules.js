.pragma library
.import "LiveViewGeometry.js" as Geo

// Rules of the camera tab: slider ranges from the camera's report with their fallbacks, the
// automatic-mode pills, the zoom scale of the slider and when locking asks to save the centre.

// The range a picture-control slider spans: the camera's own while it reports the control, the
// fixed fallback otherwise. A reported step below 1 steps by 1.
function controlRange(supported, min, max, step, fallbackFrom, fallbackTo) {
    if (supported)
        return { from: min, to: max, step: Math.max(1, step) }
    return { from: fallbackFrom, to: fallbackTo, step: 1 }
}

// "AUTO" marks the slider's lower end only where the camera has an automatic mode for it.
function showsAutoPill(supported, canAuto) {
    return supported && canAuto
}

// 1000 covers most USB cameras while the camera reports no focus range.
function focusUpperEnd(focusRangeMax) {
    return focusRangeMax > 0 ? focusRangeMax : 1000
}

// The picture controls are whole numbers; a typed value with decimals is rounded.
function controlValue(v) {
    return Math.round(v)
}

// The centre sliders end at the capture size, or at 10000 while none is known.
function centreUpperEnd(resolution) {
    return resolution > 0 ? resolution : 10000
}

// The zoom slider stands on the exact scale value: its − and + and its wheel add whole steps to
// it (zoom 1.37 is 9.25, and + gives 10.25), and the slider only shows it as a whole number.
function zoomSliderValue(zoom) {
    return Geo.zoomToUi(zoom)
}

function zoomFromSlider(v) {
    return Geo.uiToZoom(v)
}

// Locking asks only when there is a camera whose profile lacks this centre.
function asksToSaveCentre(cameraName, centreUnsaved) {
    return cameraName !== "" && centreUnsaved
}

// "1632.00" whatever the interface language.
function centreText(v) {
    return Number(v).toFixed(2)
}
