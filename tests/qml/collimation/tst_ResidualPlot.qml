import QtQuick
import QtTest
import KlarVis

// The residual plot against the real controller, whose camera controller reports a finished run
// as its worker does: the measured points, fit details, quality details, then the centre.
TestCase {
    id: testCase
    name: "ResidualPlot"
    when: windowShown
    visible: true
    width: 800
    height: 900

    property var saved: ({})

    Component {
        id: plotComponent
        ResidualPlot {}
    }

    function initTestCase() {
        saved = { x: Collimation.resolutionX, y: Collimation.resolutionY }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        if (Collimation.calibrationActive)
            Collimation.cancelCalibration()
        Collimation.discardPendingCenter()
        Collimation.resolutionX = saved.x
        Collimation.resolutionY = saved.y
        // Here rather than in a finally block, which the compiled test function leaves the script
        // engine's collector a dead frame for.
        Settings.language = "de"
    }

    // A run of points at `radius` + devs[i] around (cx, cy), ending in that centre.
    function finishRun(cx, cy, radius, devs, sigma) {
        Collimation.startCalibration()
        const c = Collimation.controller
        for (let i = 0; i < devs.length; ++i) {
            const a = -Math.PI + (i + 0.5) * 2 * Math.PI / devs.length
            c.blobMeasurementCaptured(Qt.point(cx + (radius + devs[i]) * Math.cos(a),
                                               cy + (radius + devs[i]) * Math.sin(a)), i)
        }
        c.calibrationFitDetails(devs.length, radius, 0.5)
        c.calibrationQualityDetails(sigma, 360 / devs.length, 0, 0)
        c.calibrationCompleted(Qt.point(cx, cy))
    }

    function makePlot(width) {
        const p = createTemporaryObject(plotComponent, testCase, { width: width })
        verify(p)
        return p
    }

    function test_scaleStaysInItsColumn_data() {
        const rows = []
        for (const language of ["en", "de"]) {
            for (const width of [380, 392, 300, 200, 150])
                rows.push({ tag: language + ", " + width + " px", language: language, width: width })
        }
        return rows
    }

    // The scale's caption and buttons under the roundness diagram stand whole in that diagram's
    // column, however narrow it is: where they do not fit beside each other they stand above
    // each other, rather than running out over the column's edges into the neighbour or under
    // a clipping edge.
    function test_scaleStaysInItsColumn(data) {
        Settings.language = data.language
        finishRun(812, 604, 200, [0, 0.1, -0.1, 0.05, -0.05, 0, 0.1, -0.1], 0.3)
        const p = makePlot(data.width)
        const column = findChild(p, "roundnessPlot").parent
        tryVerify(() => !isPolishScheduled(column) && column.width > 0)
        const left = column.mapToItem(null, 0, 0).x
        for (const name of ["scaleCaption", "autoScaleButton", "fixedScaleButton"]) {
            const part = findChild(p, name)
            verify(part && part.visible, name)
            const x = part.mapToItem(null, 0, 0).x
            verify(x >= left - 0.5 && x + part.width <= left + column.width + 0.5,
                   name + " at " + (x - left).toFixed(1) + " to " + (x - left + part.width).toFixed(1)
                   + " of a column " + column.width.toFixed(1) + " px wide")
        }
    }

    function test_columns_data() {
        return [
            { tag: "380 px: side by side", width: 380, columns: 2 },
            { tag: "379 px: stacked", width: 379, columns: 1 },
        ]
    }

    function test_columns(data) {
        const p = makePlot(data.width)
        const grid = findChild(p, "plotGrid")
        compare(grid.columns, data.columns)
        const roundness = findChild(p, "roundnessPlot")
        const centre = findChild(p, "centerPlot")
        tryVerify(() => roundness.width > 0 && roundness.height > 0)
        waitForItemPolished(grid)
        if (data.columns === 2) {
            compare(roundness.parent.y, centre.parent.y)
            compare(roundness.width, (data.width - 12) / 2)
            compare(centre.width, (data.width - 12) / 2)
        } else {
            verify(centre.parent.y > roundness.parent.y + roundness.height)
            compare(roundness.width, data.width)
        }
        verify(roundness.height <= 230 && roundness.height <= roundness.width)
    }

    function test_centreAtTheSensorCentre() {
        Collimation.resolutionX = 640
        Collimation.resolutionY = 480
        const p = makePlot(600)
        finishRun(320, 240, 150, [0, 0, 0, 0, 0, 0], 0)
        const centre = findChild(p, "centerPlot")
        tryCompare(centre, "haveOffset", true)
        compare(centre.offTotal, 0)
        compare(findChild(p, "offsetText").text, "Versatz 0.0 px   (x +0.0 / y +0.0)")
        // Points exactly on the circle: the smallest automatic scale.
        const roundness = findChild(p, "roundnessPlot")
        tryCompare(roundness, "autoScale", 0.25)
        compare(findChild(p, "autoScaleButton").label, "Auto (±0.25 px)")
        compare(findChild(p, "uncertaintyLegend").label, "Messunsicherheit n. def.")
    }

    // The capture size changed after the run: the centre is still compared with the middle of the
    // sensor it was measured on, not shown 1300 px off.
    function test_resolutionChangedAfterTheRun() {
        Collimation.resolutionX = 3264
        Collimation.resolutionY = 2448
        const p = makePlot(600)
        finishRun(1642, 1219, 900, [0.4, -0.3, 0.2, -0.1, 0.3, -0.2], 0.1)
        const centre = findChild(p, "centerPlot")
        const text = findChild(p, "offsetText")
        tryCompare(text, "text", "Versatz 11.2 px   (x +10.0 / y -5.0)")

        Collimation.resolutionX = 640
        Collimation.resolutionY = 480
        centre.requestPaint()
        wait(50)
        compare(text.text, "Versatz 11.2 px   (x +10.0 / y -5.0)")
        compare(p.runResolutionX, 3264)

        // A new run at the new size takes the new size.
        finishRun(330, 240, 150, [0.4, -0.3, 0.2, -0.1, 0.3, -0.2], 0.1)
        tryCompare(text, "text", "Versatz 10.0 px   (x +10.0 / y +0.0)")
    }

    function test_newStartHidesTheOffset() {
        const p = makePlot(600)
        finishRun(330, 240, 150, [0.4, -0.3, 0.2, -0.1, 0.3, -0.2], 0.1)
        tryVerify(() => findChild(p, "offsetText").visible)
        Collimation.startCalibration()
        tryVerify(() => !findChild(p, "offsetText").visible)
    }

    function test_scaleButtons() {
        const p = makePlot(600)
        // One point 8 px outwards: the automatic scale is 10 px, the fixed one 5 px.
        finishRun(500, 400, 150, [8, 0, 0, 0, 0, 0], 0.3)
        const roundness = findChild(p, "roundnessPlot")
        const note = findChild(p, "clipNote")
        tryCompare(roundness, "autoScale", 10)
        verify(!roundness.clipped)
        verify(!note.visible)
        compare(findChild(p, "fixedScaleButton").label, "fest ±5 px")
        verify(findChild(p, "autoScaleButton").active)

        mouseClick(findChild(p, "fixedScaleButton"))
        compare(p.fixedScale, true)
        verify(findChild(p, "fixedScaleButton").active)
        tryCompare(roundness, "clipped", true)
        verify(note.visible)
        compare(findChild(p, "autoScaleButton").label, "Auto (±10 px)") // still what auto would use

        mouseClick(findChild(p, "autoScaleButton"))
        compare(p.fixedScale, false)
        tryCompare(roundness, "clipped", false)
        verify(!note.visible)
    }

    function test_uncertaintyLegend() {
        const p = makePlot(600)
        finishRun(500, 400, 150, [0.4, -0.3, 0.2, -0.1, 0.3, -0.2], 0.42)
        const legend = findChild(p, "uncertaintyLegend")
        tryCompare(legend, "label", "Messunsicherheit ±0.42 px")
        verify(Qt.colorEqual(legend.swatch, p.colIdeal)) // level 1
        finishRun(500, 400, 150, [0.4, -0.3, 0.2, -0.1, 0.3, -0.2], 0.8)
        tryCompare(legend, "label", "Messunsicherheit ±0.80 px")
        verify(Qt.colorEqual(legend.swatch, "#E53935")) // level 2 draws red, unlike the orange verdict
    }

    function test_header() {
        const p = makePlot(600)
        verify(findChild(p, "plotHeader").visible)
        p.showHeader = false
        verify(!findChild(p, "plotHeader").visible)
    }
}
