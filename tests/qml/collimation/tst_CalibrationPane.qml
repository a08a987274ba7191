import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The calibration tab against the real controller. No camera runs on a test machine: the pane is
// told that one does, and the camera controller's signals report what its worker would.
TestCase {
    id: testCase
    name: "CalibrationPane"
    when: windowShown
    visible: true
    width: 420
    height: 1600

    property var saved: ({})

    Component {
        id: paneComponent
        CalibrationPane {
            width: 400
            cameraRunning: true
            Material.accent: "#4A9ECA" // the window's
        }
    }

    // Takes the focus from a spin box, as a click elsewhere does.
    TextField {
        id: elsewhere
        x: 0
        y: 1560
        width: 100
    }

    function initTestCase() {
        for (const k of ["calibrationPositions", "calibrationMeasureFrames"])
            saved[k] = Collimation[k]
    }

    function cleanupTestCase() {
        for (const k in saved)
            Collimation[k] = saved[k]
        Collimation.resetBlobSettings()
    }

    function init() {
        failOnWarning(/.*/)
        openedUrls.clear()
        Collimation.calibrationPositions = 6
        Collimation.calibrationMeasureFrames = 3
    }

    function cleanup() {
        if (Collimation.calibrationActive)
            Collimation.cancelCalibration()
        Collimation.discardPendingCenter()
        const c = Collimation.controller
        c.blobsDetected(0)
        c.blobInSectorChanged(false)
        Settings.language = "de"
    }

    function makePane(properties) {
        const p = createTemporaryObject(paneComponent, testCase, properties || {})
        verify(p)
        return p
    }

    // A finished run of `points` positions on a circle of 306.4 px around (812.5, 604).
    function finishRun(points, stdDev, sigma, gap, order, amp) {
        Collimation.startCalibration()
        const c = Collimation.controller
        for (let i = 0; i < points; ++i) {
            const a = i * 2 * Math.PI / points
            c.blobMeasurementCaptured(Qt.point(812.5 + 306.4 * Math.cos(a), 604 + 306.4 * Math.sin(a)), i)
        }
        c.guideIndexChanged(points, points)
        c.calibrationFitDetails(points, 306.4, stdDev)
        c.calibrationQualityDetails(sigma, gap, order, amp)
        c.calibrationCompleted(Qt.point(812.5, 604))
    }

    function test_reportsItsHeight() {
        const p = makePane()
        const col = Helpers.part(testCase, p, "calCol")
        compare(p.implicitHeight, col.implicitHeight + 32)
        const before = p.implicitHeight
        finishRun(6, 0.4, 0.1, 60, 2, 1.2)
        tryVerify(() => p.implicitHeight > before + 200)
        compare(p.implicitHeight, col.implicitHeight + 32)
    }

    function test_stoppedCamera() {
        const p = makePane({ cameraRunning: false })
        verify(!p.controlsEnabled)
        verify(!Helpers.part(testCase, p, "positionsRow").enabled)
        verify(!Helpers.part(testCase, p, "framesRow").enabled)
        verify(!Helpers.part(testCase, p, "startButton").enabled)
        compare(Helpers.part(testCase, p, "startButton").text, "Kalibrierung starten")
        verify(!Helpers.part(testCase, p, "minThresholdSlider").enabled)
        verify(!Helpers.part(testCase, p, "resetBlobButton").enabled)

        // The section header still folds and unfolds.
        const section = Helpers.part(testCase, p, "blobSection")
        const wasExpanded = section.expanded
        mouseClick(findChild(section, "header"))
        compare(section.expanded, !wasExpanded)
        mouseClick(findChild(section, "header"))
        compare(section.expanded, wasExpanded)

        p.cameraRunning = true
        verify(Helpers.part(testCase, p, "positionsRow").enabled)
        verify(Helpers.part(testCase, p, "startButton").enabled)
        verify(Helpers.part(testCase, p, "minThresholdSlider").enabled)
    }

    function test_warningButton_data() {
        return [3, 4, 5, 6, 15].map(n => ({ tag: n + " positions", positions: n, shown: n < 6 }))
    }

    function test_warningButton(data) {
        Collimation.calibrationPositions = data.positions
        const p = makePane()
        const warning = Helpers.part(testCase, p, "positionsWarning")
        compare(warning.visible, data.shown)
        compare(Helpers.part(testCase, p, "positionsSpinBox").value, data.positions)
        if (!data.shown)
            return
        mouseClick(warning)
        compare(openedUrls.urls, [AppInfo.docsUrl])
    }

    function test_focusedSpinBoxIsNotOverwritten() {
        const p = makePane()
        const spin = Helpers.part(testCase, p, "positionsSpinBox")
        compare(spin.value, 6)
        spin.forceActiveFocus()
        verify(spin.activeFocus)
        Collimation.calibrationPositions = 11
        compare(spin.value, 6)

        // A step of the user's is written at once.
        keyClick(Qt.Key_Up)
        compare(spin.value, 7)
        compare(Collimation.calibrationPositions, 7)

        Collimation.calibrationPositions = 12
        compare(spin.value, 7)
        elsewhere.forceActiveFocus()
        compare(spin.value, 12)

        const frames = Helpers.part(testCase, p, "framesSpinBox")
        frames.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(Collimation.calibrationMeasureFrames, 4)
    }

    function test_counterFollowsTheRunningCalibration() {
        const p = makePane()
        const counter = Helpers.part(testCase, p, "positionCounter")
        const guidance = Helpers.part(testCase, p, "guidanceLine")
        verify(!counter.visible)
        mouseClick(Helpers.part(testCase, p, "startButton"))
        verify(Collimation.calibrationActive)
        compare(Helpers.part(testCase, p, "startButton").text, "Kalibrierung läuft…")
        verify(!Helpers.part(testCase, p, "startButton").enabled)
        verify(counter.visible)
        compare(counter.text, "Position 1 von 6")

        // The spin box may change during the run; the run keeps its count.
        Collimation.calibrationPositions = 9
        compare(Helpers.part(testCase, p, "positionsSpinBox").value, 9)
        compare(counter.text, "Position 1 von 6")

        const c = Collimation.controller
        for (let i = 0; i < 5; ++i) {
            c.blobMeasurementCaptured(Qt.point(100 + i, 100), i)
            c.guideIndexChanged(i + 1, 6)
        }
        compare(counter.text, "Position 6 von 6")
        c.blobsDetected(1)
        compare(guidance.text, "⟳ Kamera auf Sektor drehen")

        // The last capture, and the fit finds no centre: the run stays active.
        c.blobMeasurementCaptured(Qt.point(105, 100), 5)
        c.guideIndexChanged(6, 6)
        compare(counter.text, "Position 6 von 6")
        verify(guidance.visible)
        compare(guidance.text, "⚠ Kein Zentrum berechenbar – bitte abbrechen und neu starten")
        verify(Qt.colorEqual(guidance.color, "#E53935"))
        verify(!Helpers.part(testCase, p, "measureArea").enabled)

        mouseClick(Helpers.part(testCase, p, "cancelButton"))
        verify(!Collimation.calibrationActive)
        verify(!guidance.visible)
        verify(Helpers.part(testCase, p, "startButton").enabled)
    }

    function test_guidance_data() {
        return [
            { tag: "one blob in the sector", count: 1, inSector: true,
              text: "✓ Blob im Sektor – bereit zum Messen", colour: "#4A9ECA", can: true },
            { tag: "one blob outside", count: 1, inSector: false,
              text: "⟳ Kamera auf Sektor drehen", colour: "#F57F17", can: false },
            { tag: "no blob", count: 0, inSector: false,
              text: "⚠ Kein Blob sichtbar", colour: "#F57F17", can: false },
            { tag: "two blobs, one in the sector", count: 2, inSector: true,
              text: "2 Blobs – bitte einen wählen", colour: "#F57F17", can: false },
        ]
    }

    function test_guidance(data) {
        const p = makePane()
        Collimation.startCalibration()
        const c = Collimation.controller
        c.blobsDetected(data.count)
        c.blobInSectorChanged(data.inSector)
        const guidance = Helpers.part(testCase, p, "guidanceLine")
        verify(guidance.visible)
        compare(guidance.text, data.text)
        verify(Qt.colorEqual(guidance.color, data.colour), String(guidance.color))
        const button = Helpers.part(testCase, p, "measureButton")
        tryVerify(() => button.width > 0)
        compare(button.canMeasure, data.can)
        compare(Helpers.part(testCase, p, "measureArea").enabled, data.can)
        tryVerify(() => Qt.colorEqual(Helpers.part(testCase, p, "measureBtnBg").color,
                                      data.can ? "#4CAF50" : "#2E3A2E"))

        // A click measures only when the line says so.
        mouseClick(button)
        compare(Collimation.measureInProgress, data.can)
    }

    function test_measureAndCancel() {
        const p = makePane()
        Collimation.startCalibration()
        const c = Collimation.controller
        c.blobsDetected(1)
        c.blobInSectorChanged(true)
        const button = Helpers.part(testCase, p, "measureButton")
        const fill = Helpers.part(testCase, p, "measureBtnFill")
        const label = Helpers.part(testCase, p, "measureLabel")
        tryVerify(() => button.width > 0)
        compare(label.text, "Position messen")
        verify(!fill.visible)

        mouseClick(button)
        verify(button.busy)
        compare(label.text, "Messe… 0 / 3")
        verify(!Helpers.part(testCase, p, "guidanceLine").visible)
        tryVerify(() => Qt.colorEqual(Helpers.part(testCase, p, "measureBtnBg").color, "#1B5E20"))

        c.measureProgressChanged(2, 4)
        compare(label.text, "Messe… 2 / 4")
        verify(fill.visible)
        tryCompare(fill, "width", button.width / 2)

        // The blob leaves the sector: the fill and the count go on.
        c.blobInSectorChanged(false)
        tryVerify(() => Qt.colorEqual(Helpers.part(testCase, p, "measureBtnBg").color, "#2E3A2E"))
        verify(fill.visible)
        compare(label.text, "Messe… 2 / 4")
        verify(!Helpers.part(testCase, p, "measureArea").enabled)

        mouseClick(Helpers.part(testCase, p, "cancelButton"))
        verify(!Collimation.calibrationActive)
        verify(!Collimation.measureInProgress)
        verify(!fill.visible)
        verify(!Helpers.part(testCase, p, "measureRow").visible)
        verify(Helpers.part(testCase, p, "startButton").enabled)
    }

    // A measurement that ended because no frame came says why under the measure row, in the
    // language of the moment; the camera coming up again (its path set up anew) leaves it, a
    // new measurement takes it away.
    // A running camera that sends no picture, or whose picture stands still, is said on the tab
    // in place of the blob it last showed, in the language of the moment, and nothing is measured.
    function test_noPicture_data() {
        return [
            { tag: "de", text: "⚠ Kein Bild von der Kamera" },
            { tag: "en", text: "⚠ No picture from the camera" },
            { tag: "es", text: "⚠ No llega imagen de la cámara" },
            { tag: "fr", text: "⚠ Aucune image de la caméra" },
            { tag: "it", text: "⚠ Nessuna immagine dalla fotocamera" },
        ]
    }

    function test_noPicture(data) {
        const p = makePane({ pictureMissing: true })
        Collimation.startCalibration()
        const c = Collimation.controller
        c.blobsDetected(1)
        c.blobInSectorChanged(true)
        Settings.language = data.tag
        const guidance = Helpers.part(testCase, p, "guidanceLine")
        verify(guidance.visible)
        compare(guidance.text, data.text)
        verify(Qt.colorEqual(guidance.color, "#F57F17"), String(guidance.color))
        const button = Helpers.part(testCase, p, "measureButton")
        tryVerify(() => button.width > 0)
        verify(!button.canMeasure)
        mouseClick(button)
        verify(!Collimation.measureInProgress)

        // The picture moves again: the blob in the sector is measurable.
        p.pictureMissing = false
        verify(button.canMeasure)
        mouseClick(button)
        verify(Collimation.measureInProgress)
    }

    function test_measureFailure_data() {
        return [
            { tag: "de", text: "Messung abgebrochen: Die Kamera liefert keine Bilder. Bitte erneut messen." },
            { tag: "en", text: "Measurement stopped: the camera delivers no pictures. Please measure again." },
            { tag: "es", text: "Medición cancelada: la cámara no entrega imágenes. Vuelve a medir." },
            { tag: "fr", text: "Mesure interrompue : la caméra ne fournit aucune image. Relance la mesure." },
            { tag: "it", text: "Misurazione interrotta: la fotocamera non fornisce immagini. Ripeti la misura." },
        ]
    }

    function test_measureFailure(data) {
        const p = makePane()
        Collimation.startCalibration()
        const c = Collimation.controller
        c.blobsDetected(1)
        c.blobInSectorChanged(true)
        const line = Helpers.part(testCase, p, "measureFailureLine")
        verify(!line.visible)
        const button = Helpers.part(testCase, p, "measureButton")
        tryVerify(() => button.width > 0)
        mouseClick(button)
        verify(Collimation.measureInProgress)
        c.measureProgressChanged(0, 0)
        c.measurementFailed("Messung abgebrochen: Die Kamera liefert keine Bilder. Bitte erneut messen.")
        Settings.language = data.tag
        verify(line.visible)
        compare(line.text, data.text)
        verify(Qt.colorEqual(line.color, "#E53935"), String(line.color))
        verify(Helpers.part(testCase, p, "guidanceLine").visible)

        c.runningChanged(true)
        verify(line.visible)
        compare(line.text, data.text)

        Settings.language = "de"
        mouseClick(button)
        verify(!line.visible)
        compare(Collimation.measureFailure, "")
    }

    function test_blobPercentAndThresholds() {
        Collimation.resetBlobSettings()
        const p = makePane()
        const minT = Helpers.part(testCase, p, "minThresholdSlider")
        const maxT = Helpers.part(testCase, p, "maxThresholdSlider")
        compare(minT.value, 10)
        compare(maxT.value, 230)

        // The slider moved keeps its value; the other one jumps at once.
        minT.moved(220)
        compare(Collimation.blobMinThreshold, 220)
        compare(maxT.value, 240)
        minT.moved(235)
        compare(maxT.value, 255)
        minT.moved(100)
        maxT.moved(110)
        compare(minT.value, 90)
        maxT.moved(230)
        compare(minT.value, 90)
        maxT.moved(21)
        compare(minT.value, 1)

        const circ = Helpers.part(testCase, p, "minCircularitySlider")
        compare(circ.value, 85)
        compare(findChild(circ, "valueLabel").text, "85")
        mouseClick(findChild(circ, "plusButton"))
        fuzzyCompare(Collimation.blobMinCircularity, 0.86, 1e-9)
        fuzzyCompare(Helpers.part(testCase, p, "minInertiaSlider").value, 95, 1e-9)

        // A filter off greys its sliders and keeps their values.
        const area = Helpers.part(testCase, p, "filterAreaSwitch")
        mouseClick(area)
        compare(Collimation.blobFilterArea, false)
        verify(!Helpers.part(testCase, p, "minAreaSlider").enabled)
        compare(Helpers.part(testCase, p, "minAreaSlider").value, 500)
        mouseClick(area)
        verify(Helpers.part(testCase, p, "minAreaSlider").enabled)

        mouseClick(Helpers.part(testCase, p, "filterCircularitySwitch"))
        mouseClick(Helpers.part(testCase, p, "filterInertiaSwitch"))
        compare(Collimation.blobFilterInertia, false)
        mouseClick(Helpers.part(testCase, p, "resetBlobButton"))
        compare(minT.value, 10)
        compare(maxT.value, 230)
        compare(circ.value, 85)
        verify(Helpers.part(testCase, p, "filterCircularitySwitch").checked)
        verify(Helpers.part(testCase, p, "filterInertiaSwitch").checked)
        verify(circ.enabled)
    }

    function test_readouts_data() {
        const muted = Theme.textMuted
        return [
            { tag: "3 points", points: 3, sd: 0.8, text: "n. def.", colour: muted },
            { tag: "4 points", points: 4, sd: 0.8, text: "n. def.", colour: muted },
            { tag: "0.499", points: 5, sd: 0.499, text: "0.499 px", colour: "#4CAF50" },
            { tag: "0.5", points: 6, sd: 0.5, text: "0.500 px", colour: "#8BC34A" },
            { tag: "1.0", points: 7, sd: 1.0, text: "1.000 px", colour: "#F57F17" },
            { tag: "3.0", points: 8, sd: 3.0, text: "3.000 px", colour: "#E53935" },
            { tag: "0.0421", points: 8, sd: 0.0421, text: "0.042 px", colour: "#4CAF50" },
        ]
    }

    function test_readouts(data) {
        const p = makePane()
        const fit = Helpers.part(testCase, p, "fitSection")
        Collimation.startCalibration()
        verify(!fit.visible)
        finishRun(data.points, data.sd, 0.1, 360 / data.points, 0, 0)
        verify(fit.visible)
        compare(fit.title, "Taubin-Fit (" + data.points + " Punkte)")
        compare(Helpers.part(testCase, p, "centerValue").text, "812.50  /  604.00")
        compare(Helpers.part(testCase, p, "radiusValue").text, "306.40 px")
        const sd = Helpers.part(testCase, p, "stdDevValue")
        compare(sd.text, data.text)
        verify(Qt.colorEqual(sd.color, data.colour), String(sd.color))
    }

    function test_measuredPoints() {
        const p = makePane()
        const section = Helpers.part(testCase, p, "measuredSection")
        const box = Helpers.part(testCase, p, "pointsBox")
        Collimation.startCalibration()
        verify(!section.visible)
        const c = Collimation.controller
        c.blobMeasurementCaptured(Qt.point(1012.25, 604.04), 0)
        verify(section.visible)
        compare(box.height, 60)
        c.blobMeasurementCaptured(Qt.point(-3.25, 17), 1)
        compare(box.height, 84)
        const list = Helpers.part(testCase, p, "pointsList")
        tryCompare(list, "count", 2)
        tryVerify(() => list.itemAtIndex(1) !== null)
        const row = list.itemAtIndex(1)
        compare(row.children[0].text, "2")
        compare(row.children[1].text, "-3.3")
        compare(row.children[2].text, "17.0")
        compare(list.itemAtIndex(0).children[1].text, "1012.3")

        // Cancelling leaves the rows; a new start empties them.
        Collimation.cancelCalibration()
        verify(section.visible)
        verify(!Helpers.part(testCase, p, "fitSection").visible)
        Collimation.startCalibration()
        verify(!section.visible)
    }

    function test_qualityBox_data() {
        const muted = Theme.textMuted
        return [
            { tag: "3 points", points: 3, sigma: 0, gap: 120, order: 0, amp: 0,
              centre: "n. def.", centreColour: muted, coverage: "größte Lücke 120°", roundness: "",
              explanation: "Mit weniger als fünf" },
            { tag: "4 points, oval", points: 4, sigma: 0, gap: 90, order: 2, amp: 0.4,
              centre: "n. def.", centreColour: muted, coverage: "größte Lücke 90°", roundness: "oval  0.40 px",
              explanation: "Mit weniger als fünf" },
            { tag: "5 points: good at best", points: 5, sigma: 0.1, gap: 72, order: 2, amp: 0.3,
              centre: "0.10 px  (gut)", centreColour: "#8BC34A", coverage: "größte Lücke 72°",
              roundness: "oval  0.30 px", explanation: "Die Bahn ist oval" },
            { tag: "order 5", points: 12, sigma: 0.15, gap: 30, order: 5, amp: 0.8,
              centre: "0.15 px  (exzellent)", centreColour: "#4CAF50", coverage: "größte Lücke 30°",
              roundness: "5-Kant  0.80 px", explanation: "Die Bahn zeigt einen 5-Kant (5. Ordnung)" },
            { tag: "poor coverage", points: 8, sigma: 0.15, gap: 200, order: 3, amp: 0.8,
              centre: "0.15 px  (brauchbar)", centreColour: "#F57F17", coverage: "größte Lücke 200°",
              roundness: "Dreikant  0.80 px", explanation: "Die Messpunkte decken" },
            { tag: "no gap", points: 8, sigma: 2, gap: 0, order: 0, amp: 0,
              centre: "2.00 px  (ungenau)", centreColour: "#E53935", coverage: "—", roundness: "",
              explanation: "Die Streuung ist zufällig" },
        ]
    }

    function test_qualityBox(data) {
        const p = makePane()
        const box = Helpers.part(testCase, p, "qualityBox")
        verify(!box.visible)
        finishRun(data.points, 0.4, data.sigma, data.gap, data.order, data.amp)
        verify(box.visible)
        const centre = Helpers.part(testCase, p, "centerSigmaValue")
        compare(centre.text, data.centre)
        verify(Qt.colorEqual(centre.color, data.centreColour), String(centre.color))
        const coverage = Helpers.part(testCase, p, "coverageValue")
        compare(coverage.text, data.coverage)
        verify(Qt.colorEqual(coverage.color, data.gap > 180 ? "#E53935" : Theme.text))
        compare(Helpers.part(testCase, p, "roundnessValue").visible, data.roundness !== "")
        compare(Helpers.part(testCase, p, "roundnessLabel").visible, data.roundness !== "")
        if (data.roundness !== "")
            compare(Helpers.part(testCase, p, "roundnessValue").text, data.roundness)
        const explanation = Helpers.part(testCase, p, "explanation").text
        verify(explanation.startsWith(data.explanation), explanation)
        verify(explanation.indexOf("%") < 0)

        // The detail section holds the plot without its own header, stacked in the narrow tab.
        const plot = Helpers.part(testCase, p, "residualPlot")
        verify(!plot.showHeader)
        verify(plot.width < 380)
        compare(findChild(plot, "plotGrid").columns, 1)

        // A new start hides the box until the next fit.
        Collimation.startCalibration()
        verify(!box.visible)
    }
}
