import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The calibration result dialog against the real controller, whose camera controller reports a
// finished run as its worker does: fit details, quality details, then the centre.
TestCase {
    id: testCase
    name: "CalibrationResultDialog"
    when: windowShown
    visible: true
    width: 1200
    height: 900

    property var saved: ({})

    Component {
        id: dialogComponent
        CalibrationResultDialog {}
    }

    SignalSpy {
        id: cameraTabSpy
        signalName: "cameraTabRequested"
    }

    function initTestCase() {
        for (const k of ["centerX", "centerY", "offsetX", "offsetY", "offsetEnabled",
                         "profileRestoreOnConnect", "profileRestoreCalibration"])
            saved[k] = Collimation[k]
    }

    function cleanupTestCase() {
        Collimation.discardPendingCenter()
        for (const k of ["centerX", "centerY", "offsetX", "offsetY", "offsetEnabled"])
            Collimation[k] = saved[k]
    }

    function init() {
        failOnWarning(/.*/)
        Collimation.centerX = 100
        Collimation.centerY = 80
        Collimation.offsetX = 3
        Collimation.offsetY = 4
        Collimation.offsetEnabled = true
    }

    function cleanup() {
        Collimation.discardPendingCenter()
    }

    // A run of `points` positions ending in the pending centre (812.345, 604.5).
    function finishRun(points, sigma, gap, stdDev) {
        Collimation.startCalibration()
        const c = Collimation.controller
        for (let i = 0; i < points; ++i) {
            const a = i * 2 * Math.PI / Math.max(1, points)
            c.blobMeasurementCaptured(Qt.point(812 + 200 * Math.cos(a), 604 + 200 * Math.sin(a)), i)
        }
        c.calibrationFitDetails(points, 200.456, stdDev)
        c.calibrationQualityDetails(sigma, gap, 0, 0)
        c.calibrationCompleted(Qt.point(812.345, 604.5))
    }

    function makeDialog() {
        const d = createTemporaryObject(dialogComponent, testCase)
        verify(d)
        cameraTabSpy.target = d
        cameraTabSpy.clear()
        return d
    }

    function test_texts_data() {
        const muted = Theme.textMuted
        return [
            { tag: "3 points", points: 3, sigma: 0.4, gap: 120, sd: 0.8,
              heading: "Taubin-Fit (3 Punkte)", verdict: "Güte nicht bewertbar", colour: muted,
              sigmaText: "n. def.", sdText: "n. def.", note: true },
            { tag: "4 points", points: 4, sigma: 0.4, gap: 90, sd: 0.8,
              heading: "Taubin-Fit (4 Punkte)", verdict: "Güte nicht bewertbar", colour: muted,
              sigmaText: "n. def.", sdText: "n. def.", note: true },
            { tag: "5 points: never excellent", points: 5, sigma: 0.1, gap: 72, sd: 0.8,
              heading: "Taubin-Fit (5 Punkte)", verdict: "Zentrum gut bestimmt", colour: "#8BC34A",
              sigmaText: "0.10 px", sdText: "0.800 px", note: false },
            { tag: "6 points, no centre uncertainty", points: 6, sigma: 0, gap: 60, sd: 0,
              heading: "Taubin-Fit (6 Punkte)", verdict: "Güte nicht bewertbar", colour: muted,
              sigmaText: "n. def.", sdText: "0.000 px", note: false },
            { tag: "8 points, excellent", points: 8, sigma: 0.15, gap: 45, sd: 1.2345,
              heading: "Taubin-Fit (8 Punkte)", verdict: "Zentrum exzellent bestimmt", colour: "#4CAF50",
              sigmaText: "0.15 px", sdText: "1.234 px", note: false },
            { tag: "poor coverage: usable", points: 6, sigma: 0.3, gap: 200, sd: 0.5,
              heading: "Taubin-Fit (6 Punkte)", verdict: "Zentrum brauchbar — mehr Positionen empfohlen",
              colour: "#F57F17", sigmaText: "0.30 px", sdText: "0.500 px", note: false },
            { tag: "imprecise", points: 7, sigma: 2.0, gap: 52, sd: 0.5,
              heading: "Taubin-Fit (7 Punkte)", verdict: "Zentrum ungenau — bitte neu messen",
              colour: "#E53935", sigmaText: "2.00 px", sdText: "0.500 px", note: false },
        ]
    }

    function test_texts(data) {
        const d = makeDialog()
        verify(!d.opened)
        finishRun(data.points, data.sigma, data.gap, data.sd)
        tryCompare(d, "opened", true)
        compare(d.title, "Kalibrierung abgeschlossen")
        compare(Helpers.part(testCase, d.contentItem, "fitHeading").text, data.heading)
        compare(Helpers.part(testCase, d.contentItem, "centerValue").text, "812.35  /  604.50")
        compare(Helpers.part(testCase, d.contentItem, "radiusValue").text, "200.46 px")
        compare(Helpers.part(testCase, d.contentItem, "sigmaValue").text, data.sigmaText)
        compare(Helpers.part(testCase, d.contentItem, "stdDevValue").text, data.sdText)
        compare(d.qualityText, data.verdict)
        compare(Helpers.part(testCase, d.contentItem, "verdict").text, data.verdict)
        compare(Qt.colorEqual(d.qualityColor, data.colour), true, "verdict colour " + d.qualityColor)
        compare(Qt.colorEqual(Helpers.part(testCase, d.contentItem, "sigmaValue").color, data.colour), true)
        compare(Helpers.part(testCase, d.contentItem, "fewPointsNote").visible, data.note)
        verify(Helpers.part(testCase, d.contentItem, "fitTable").visible)
        verify(Helpers.part(testCase, d.contentItem, "evidence").visible)
    }

    function test_withoutValidFit() {
        const d = makeDialog()
        finishRun(2, 0, 0, 0)
        tryCompare(d, "opened", true)
        compare(d.qualityText, "")
        verify(!Helpers.part(testCase, d.contentItem, "fitTable").visible)
        verify(!Helpers.part(testCase, d.contentItem, "verdict").visible)
        verify(!Helpers.part(testCase, d.contentItem, "fewPointsNote").visible)
        verify(!Helpers.part(testCase, d.contentItem, "evidence").visible)
        verify(Helpers.part(testCase, d.contentItem, "updateProfileCheck").visible)
    }

    function test_accept() {
        const d = makeDialog()
        const restoreBefore = Collimation.profileRestoreOnConnect
        finishRun(6, 0.3, 60, 0.5)
        tryCompare(d, "opened", true)
        // With the box unticked no camera profile is written.
        d.updateProfileCheck.checked = false
        mouseClick(d.standardButton(Dialog.Yes))
        tryCompare(d, "visible", false)
        compare(Collimation.hasPendingCenter, false)
        compare(Collimation.centerX, 812.345)
        compare(Collimation.centerY, 604.5)
        compare(Collimation.offsetEnabled, false)
        compare(Collimation.offsetX, 0)
        verify(Collimation.calibrated)
        compare(Collimation.profileRestoreOnConnect, restoreBefore)
        compare(cameraTabSpy.count, 1)

        // The dialog comes back with the next run.
        finishRun(5, 0.3, 72, 0.5)
        tryCompare(d, "opened", true)
    }

    function test_reject_data() {
        return [
            { tag: "No button", how: "no" },
            { tag: "Escape", how: "escape" },
        ]
    }

    function test_reject(data) {
        const d = makeDialog()
        finishRun(6, 0.3, 60, 0.5)
        tryCompare(d, "opened", true)
        if (data.how === "no")
            mouseClick(d.standardButton(Dialog.No))
        else
            keyClick(Qt.Key_Escape)
        tryCompare(d, "visible", false)
        compare(Collimation.hasPendingCenter, false)
        compare(Collimation.centerX, 100)
        compare(Collimation.offsetEnabled, true)
        compare(cameraTabSpy.count, 0)
    }

    function test_opensWhenCreatedWithAPendingCentre() {
        finishRun(6, 0.3, 60, 0.5)
        const d = makeDialog()
        tryCompare(d, "opened", true)
        Collimation.discardPendingCenter()
        tryCompare(d, "visible", false)
    }
}
