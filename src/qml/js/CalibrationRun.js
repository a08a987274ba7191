.pragma library

.import "NumberText.js" as NumberText

// Rules of the run controls of the calibration tab, over the values the controller reports.

// A position is measured only with exactly one blob, and only once it lies in the sector of the
// position: the camera must really have been turned there. Without a moving picture the blob
// last seen tells nothing about where the camera points now.
function canMeasure(blobCount, blobInSector, pictureMissing) {
    return blobCount === 1 && blobInSector === true && pictureMissing !== true
}

// The running calibration keeps the number of positions it was started with; the spin box may
// already show another one.
function runTotal(totalGuidePositions, calibrationPositions) {
    return totalGuidePositions > 0 ? totalGuidePositions : calibrationPositions
}

// The position being worked on, never past the total.
function counterText(measuredCount, total) {
    return qsTranslate("CalibrationPane", "Position %1 von %2")
        .arg(NumberText.integer(Math.min(measuredCount + 1, total)))
        .arg(NumberText.integer(total))
}

// Every position is measured but the run is still active: the fit found no centre, and nothing
// is analysed any more until the run is cancelled.
function fitFailed(calibrationActive, guideIndex, total) {
    return calibrationActive && total > 0 && guideIndex >= total
}

// The guidance line: `tone` is "ready" (accent colour), "warning" or "error".
function guidance(blobCount, blobInSector, failed, pictureMissing) {
    if (failed)
        return { text: qsTranslate("CalibrationPane", "⚠ Kein Zentrum berechenbar – bitte abbrechen und neu starten"),
                 tone: "error" }
    if (pictureMissing === true)
        return { text: qsTranslate("CalibrationPane", "⚠ Kein Bild von der Kamera"), tone: "warning" }
    if (blobCount === 1 && blobInSector === true)
        return { text: qsTranslate("CalibrationPane", "✓ Blob im Sektor – bereit zum Messen"), tone: "ready" }
    if (blobCount === 1)
        return { text: qsTranslate("CalibrationPane", "⟳ Kamera auf Sektor drehen"), tone: "warning" }
    if (blobCount === 0)
        return { text: qsTranslate("CalibrationPane", "⚠ Kein Blob sichtbar"), tone: "warning" }
    return { text: qsTranslate("CalibrationPane", "%1 Blobs – bitte einen wählen").arg(NumberText.integer(blobCount)),
             tone: "warning" }
}

// `palette` holds the colours of the three tones (the library cannot see the theme).
function toneColor(tone, palette) {
    if (tone === "ready")
        return palette.ready
    return tone === "error" ? palette.error : palette.warning
}

// The measure button's own greens; the table test of this library holds them.
function measureColor(canMeasure, busy) {
    if (!canMeasure)
        return "#2E3A2E"
    return busy ? "#1B5E20" : "#4CAF50"
}

function measureLabel(busy, framesDone, framesTotal) {
    if (!busy)
        return qsTranslate("CalibrationPane", "Position messen")
    return qsTranslate("CalibrationPane", "Messe… %1 / %2")
        .arg(NumberText.integer(framesDone)).arg(NumberText.integer(framesTotal))
}

// Below six positions a three-lobed path cannot be resolved and shifts the centre instead.
function fewPositionsWarning(positions) {
    return positions < 6
}
