import QtQuick
import QtTest
import "qrc:/qt/qml/KlarVis/js/CalibrationRun.js" as CalibrationRun

// The rules of the run controls: the guidance line and the measure control rest on one
// condition, and the counter never passes the total of the running calibration.
TestCase {
    name: "CalibrationRun"

    function test_guidance_data() {
        return [
            { tag: "one blob in the sector", count: 1, inSector: true, text: "✓ Blob im Sektor – bereit zum Messen", tone: "ready", can: true },
            { tag: "one blob outside", count: 1, inSector: false, text: "⟳ Kamera auf Sektor drehen", tone: "warning", can: false },
            { tag: "no blob", count: 0, inSector: false, text: "⚠ Kein Blob sichtbar", tone: "warning", can: false },
            { tag: "no blob, stale sector flag", count: 0, inSector: true, text: "⚠ Kein Blob sichtbar", tone: "warning", can: false },
            { tag: "two blobs", count: 2, inSector: false, text: "2 Blobs – bitte einen wählen", tone: "warning", can: false },
            { tag: "two blobs, stale sector flag", count: 2, inSector: true, text: "2 Blobs – bitte einen wählen", tone: "warning", can: false },
            { tag: "twelve blobs", count: 12, inSector: false, text: "12 Blobs – bitte einen wählen", tone: "warning", can: false },
            // Without a moving picture the last blob seen says nothing about the camera now.
            { tag: "no picture, no blob", count: 0, inSector: false, noPicture: true, text: "⚠ Kein Bild von der Kamera", tone: "warning", can: false },
            { tag: "no picture, blob in the sector", count: 1, inSector: true, noPicture: true, text: "⚠ Kein Bild von der Kamera", tone: "warning", can: false },
            { tag: "no picture, two blobs", count: 2, inSector: false, noPicture: true, text: "⚠ Kein Bild von der Kamera", tone: "warning", can: false },
        ]
    }

    function test_guidance(data) {
        const noPicture = data.noPicture === true
        const g = CalibrationRun.guidance(data.count, data.inSector, false, noPicture)
        compare(g.text, data.text)
        compare(g.tone, data.tone)
        compare(CalibrationRun.canMeasure(data.count, data.inSector, noPicture), data.can)
        // The line reads "ready" exactly when a click measures.
        compare(g.tone === "ready", CalibrationRun.canMeasure(data.count, data.inSector, noPicture))
    }

    function test_failedFitWins() {
        const g = CalibrationRun.guidance(1, true, true, true)
        compare(g.tone, "error")
        compare(g.text, "⚠ Kein Zentrum berechenbar – bitte abbrechen und neu starten")
        verify(CalibrationRun.fitFailed(true, 6, 6))
        verify(!CalibrationRun.fitFailed(true, 5, 6))
        verify(!CalibrationRun.fitFailed(false, 6, 6))
        verify(!CalibrationRun.fitFailed(true, 0, 0))
    }

    function test_counter_data() {
        return [
            { tag: "before the first capture", measured: 0, total: 8, text: "Position 1 von 8" },
            { tag: "after seven captures", measured: 7, total: 8, text: "Position 8 von 8" },
            { tag: "after the last capture", measured: 8, total: 8, text: "Position 8 von 8" },
        ]
    }

    function test_counter(data) {
        compare(CalibrationRun.counterText(data.measured, data.total), data.text)
    }

    function test_runTotal() {
        // The running calibration's count wins over the spin box.
        compare(CalibrationRun.runTotal(6, 9), 6)
        compare(CalibrationRun.runTotal(0, 9), 9)
    }

    function test_measureControl_data() {
        return [
            { tag: "ready", can: true, busy: false, colour: "#4CAF50" },
            { tag: "measuring", can: true, busy: true, colour: "#1B5E20" },
            { tag: "blob left during a measurement", can: false, busy: true, colour: "#2E3A2E" },
            { tag: "nothing to measure", can: false, busy: false, colour: "#2E3A2E" },
        ]
    }

    function test_measureControl(data) {
        compare(CalibrationRun.measureColor(data.can, data.busy), data.colour)
    }

    function test_measureLabel() {
        compare(CalibrationRun.measureLabel(false, 0, 0), "Position messen")
        compare(CalibrationRun.measureLabel(true, 3, 10), "Messe… 3 / 10")
    }

    function test_warning_data() {
        return [3, 4, 5, 6, 15].map(n => ({ tag: String(n), positions: n, shown: n < 6 }))
    }

    function test_warning(data) {
        compare(CalibrationRun.fewPositionsWarning(data.positions), data.shown)
    }
}
