import QtQuick
import QtQuick.Shapes
import QtTest
import KlarVis

// The overlay canvas over a 4:3 picture in a wide view (bands left and right, 0.75 view pixels
// per frame pixel): hover and drag write the right members of Collimation, focus taps map back
// into the frame, feedback shows, and nothing is drawn beside the picture.
TestCase {
    id: testCase
    name: "OverlayCanvas"
    when: windowShown
    visible: true
    width: 1600
    height: 900

    readonly property var keys: ["resolutionX", "resolutionY", "centerX", "centerY", "offsetEnabled", "zoom",
        "circle1Enabled", "circle1Radius", "circle1Color", "circle1LineWidth", "circle1LineStyle",
        "circle2Enabled", "circle2Radius", "circle2Color", "circle2LineWidth", "circle2LineStyle",
        "circle3Enabled", "circle3Radius", "circle3Color", "circle3LineWidth",
        "crossEnabled", "crossAngle", "crossType", "crossColor", "crossLineWidth", "crossLineStyle"]
    property var saved: ({})

    Component {
        id: canvasComponent
        OverlayCanvas {
            width: testCase.width
            height: testCase.height
            ovlSrc: Qt.rect(0, 0, 1600, 1200)
            ovlDst: Qt.rect(200, 0, 1200, 900)
            running: true
        }
    }

    SignalSpy {
        id: tapSpy
        target: Collimation
        signalName: "focusTapRequested"
    }

    function initTestCase() {
        for (const k of keys)
            saved[k] = Collimation[k]
    }

    function cleanupTestCase() {
        for (const k in saved)
            Collimation[k] = saved[k]
    }

    // Centre at view (800, 450); circle edges at 75, 112.5 and 750 view pixels from it.
    function init() {
        failOnWarning(/.*/)
        Collimation.resolutionX = 1600
        Collimation.resolutionY = 1200
        Collimation.centerX = 800
        Collimation.centerY = 600
        Collimation.offsetEnabled = false
        Collimation.circle1Enabled = true
        Collimation.circle1Radius = 100
        Collimation.circle2Enabled = true
        Collimation.circle2Radius = 150
        Collimation.circle3Enabled = true
        Collimation.circle3Radius = 1000
        Collimation.crossEnabled = true
        Collimation.crossType = 1
        Collimation.crossAngle = 0
        Collimation.focusTapModeActive = false
        tapSpy.clear()
    }

    function cleanup() {
        Collimation.focusTapModeActive = false
        if (Collimation.calibrationActive)
            Collimation.cancelCalibration()
    }

    function makeCanvas() {
        const c = createTemporaryObject(canvasComponent, testCase)
        verify(c)
        compare(c.ovlScx, 800)
        compare(c.ovlScy, 450)
        return c
    }

    function test_hover_data() {
        return [
            // Along the diagonal towards the lower right, away from the arms.
            { tag: "11 px outside circle 1", dist: 86, circle: 1, cross: NaN },
            { tag: "12 px outside circle 1", dist: 87, circle: 0, cross: NaN },
            { tag: "between circles 1 and 2, nearer 2", dist: 102, circle: 2, cross: NaN },
            { tag: "disabled circle 3 is not found", dist: 750, circle: 0, cross: NaN, off: 3 },
        ]
    }

    function test_hover(data) {
        if (data.off === 3)
            Collimation.circle3Enabled = false
        const c = makeCanvas()
        const d = data.dist / Math.SQRT2
        mouseMove(c, 800 + d, 450 + d)
        compare(c.hoverCircle, data.circle)
        const handle = findChild(c, "resizeHandle")
        compare(handle.visible, data.circle > 0)
        if (data.circle > 0) {
            // On the edge, in the pointer's direction.
            const r = c.circleRadius(data.circle) * 0.75 / Math.SQRT2
            fuzzyCompare(c.handleX, 800 + r, 1e-6)
            fuzzyCompare(c.handleY, 450 + r, 1e-6)
        }
        mouseMove(c, 5, 5)
        mouseMove(c, 6, 6)
    }

    function test_hoverArm() {
        const c = makeCanvas()
        // Straight up, 300 px from the centre and far from every edge: arm 0.
        mouseMove(c, 800, 150)
        compare(c.hoverCircle, 0)
        compare(c.hoverCrossBase, 0)
        verify(c.crossActive)
        // The handle sits on the arm at 0.32 of the shorter side.
        fuzzyCompare(c.handleX, 800, 1e-6)
        fuzzyCompare(c.handleY, 450 - 0.32 * 900, 1e-6)
        // Where an edge crosses an arm the circle wins.
        mouseMove(c, 800, 450 - 112)
        compare(c.hoverCircle, 2)
        verify(isNaN(c.hoverCrossBase))
    }

    function test_dragCircleWritesItsRadius() {
        const c = makeCanvas()
        // Grab circle 2's edge to the right and pull it 60 px further out.
        mouseDrag(c, 800 + 112, 450, 60, 0)
        fuzzyCompare(Collimation.circle2Radius, (112 + 60) / 0.75, 1)
        compare(Collimation.circle1Radius, 100)
        compare(Collimation.circle3Radius, 1000)
        compare(c.dragCircle, 0)
        // Into the centre: the smallest radius.
        mouseDrag(c, 800, 450 - 75, 0, 72)
        compare(Collimation.circle1Radius, 10)
        // The upper bound of the slider holds as well.
        c.setCircleRadius(3, 99999)
        compare(Collimation.circle3Radius, 5000)
    }

    function test_dragArmTurnsTheCrosshair() {
        Collimation.crossType = 0
        const c = makeCanvas()
        // Arm 120 of the three-arm cross points to the lower left; pull it straight up.
        const d = 300
        const px = 800 - Math.sin(60 * Math.PI / 180) * d
        const py = 450 + Math.cos(60 * Math.PI / 180) * d
        mousePress(c, px, py)
        mouseMove(c, px + 20, py - 20)
        mouseMove(c, 800, 450 - 200)
        mouseMove(c, 800, 450 - d)
        compare(c.dragCrossBase, 120)
        fuzzyCompare(Collimation.crossAngle, 120, 1e-6)
        mouseRelease(c, 800, 450 - d)
        verify(isNaN(c.dragCrossBase))
        compare(Collimation.circle1Radius, 100)
    }

    function test_dragOnNothingChangesNothing() {
        const c = makeCanvas()
        mouseDrag(c, 800 + 200, 450 + 250, 40, 40)
        compare(Collimation.circle1Radius, 100)
        compare(Collimation.circle2Radius, 150)
        compare(Collimation.circle3Radius, 1000)
        compare(Collimation.crossAngle, 0)
    }

    function test_focusTapModeTakesThePicture() {
        const c = makeCanvas()
        Collimation.focusTapModeActive = true
        mouseDrag(c, 800 + 112, 450, 60, 0)
        compare(Collimation.circle2Radius, 150)
        mouseMove(c, 800 + 75, 450)
        compare(c.hoverCircle, 0)
    }

    function test_focusTap_data() {
        return [
            { tag: "inside", x: 500, y: 300, request: [400, 400] },
            { tag: "left edge of the picture", x: 200, y: 450, request: [0, 600] },
            { tag: "band beside the picture", x: 150, y: 450, request: null },
            { tag: "right button", x: 500, y: 300, request: null, button: Qt.RightButton },
            { tag: "during a calibration", x: 500, y: 300, request: null, calibrating: true },
        ]
    }

    function test_focusTap(data) {
        const c = makeCanvas()
        Collimation.focusTapModeActive = true
        if (data.calibrating)
            Collimation.startCalibration()
        mouseClick(c, data.x, data.y, data.button ?? Qt.LeftButton)
        const marker = c.focusTapMarker
        if (data.request === null) {
            compare(tapSpy.count, 0)
            compare(marker.opacity, 0)
            return
        }
        compare(tapSpy.count, 1)
        fuzzyCompare(tapSpy.signalArguments[0][0], data.request[0], 1e-6)
        fuzzyCompare(tapSpy.signalArguments[0][1], data.request[1], 1e-6)
        compare(marker.cx, data.x)
        compare(marker.cy, data.y)
        verify(marker.visible)
    }

    function test_feedback_data() {
        return [
            { tag: "found", outcome: 0, ring: true, toast: "" },
            { tag: "no structure", outcome: 1, ring: false, toast: "Keine fokussierbare Struktur gefunden." },
            { tag: "no control", outcome: 2, ring: false, toast: "Fokus dieser Kamera ist nicht steuerbar." },
            { tag: "cancelled", outcome: 3, ring: false, toast: "" },
            { tag: "range pending", outcome: 4, ring: false,
              toast: "Fokusbereich wird noch ermittelt — bitte kurz warten." },
            { tag: "unknown", outcome: 9, ring: false, toast: "" },
        ]
    }

    function test_feedback(data) {
        const c = makeCanvas()
        c.focusTapMarker.flashAt(600, 300)
        Collimation.focusSweepFeedback(data.outcome)
        compare(c.focusSuccessRing.visible, data.ring)
        if (data.toast !== "") {
            compare(c.focusResultToast.text, data.toast)
            tryVerify(() => c.focusResultToast.opacity > 0.5)
            // Under the marker's point.
            compare(c.focusResultToast.y, 326)
            fuzzyCompare(c.focusResultToast.x + c.focusResultToast.width / 2, 600, 1e-6)
        } else {
            wait(50)
            compare(c.focusResultToast.opacity, 0)
        }
    }

    // A failed sweep leaves the mode on, so the user taps again: a tap on the message under the
    // last point is such a tap, and asks for a sweep at the new point.
    function test_tapOnTheFocusResultRequestsASweep_data() {
        return [
            { tag: "no structure", outcome: 1 },
            { tag: "no control", outcome: 2 },
            { tag: "range pending", outcome: 4 },
        ]
    }

    function test_tapOnTheFocusResultRequestsASweep(data) {
        const c = makeCanvas()
        Collimation.focusTapModeActive = true
        c.focusTapMarker.flashAt(600, 300)
        Collimation.focusSweepFeedback(data.outcome)
        const toast = c.focusResultToast
        tryVerify(() => toast.opacity > 0.5)
        const x = Math.round(toast.x + toast.width / 2)
        const y = Math.round(toast.y + toast.height / 2)
        mouseClick(c, x, y)
        compare(tapSpy.count, 1)
        fuzzyCompare(tapSpy.signalArguments[0][0], (x - 200) / 0.75, 1e-6)
        fuzzyCompare(tapSpy.signalArguments[0][1], y / 0.75, 1e-6)
        compare(c.focusTapMarker.cx, x)
        compare(c.focusTapMarker.cy, y)
    }

    function magenta(p) {
        return p.r > 0.8 && p.b > 0.8 && p.g < 0.3
    }

    function markMagenta() {
        Collimation.circle3Color = "#FF00FF"
        Collimation.circle3LineWidth = 4
        Collimation.crossColor = "#FF00FF"
        Collimation.crossLineWidth = 4
    }

    function test_nothingBesideThePicture() {
        markMagenta()
        const c = makeCanvas()
        // Let the canvas paint.
        wait(100)
        const image = grabImage(c)
        let inside = 0
        for (let x = 200; x <= 1400; x += 1)
            inside += magenta(image.pixel(x, 450)) ? 1 : 0
        verify(inside > 100, "the crosshair's horizontal arms are drawn: " + inside)
        // Circle 3 (750 px) and the arms reach far beyond the picture.
        for (const x of [0, 100, 198, 1402, 1500, 1599]) {
            for (let y = 0; y < 900; ++y) {
                if (magenta(image.pixel(x, y)))
                    fail("drawn beside the picture at " + x + "," + y)
            }
        }
    }

    // Around circle 2 (112.5 view pixels) alone: the share of the line that is drawn, and how
    // many dashes, whose lengths count in line widths.
    function test_lineStyles_data() {
        return [
            { tag: "solid", style: 0, share: 1, period: 0 },
            { tag: "dashed", style: 1, share: 6 / 9, period: 9, dashes: 1 },
            { tag: "dotted", style: 2, share: 1 / 5, period: 5, dashes: 1 },
            { tag: "dash-dot", style: 3, share: 7 / 13, period: 13, dashes: 2 },
            { tag: "style 4 draws solid", style: 4, share: 1, period: 0 },
            { tag: "style -1 draws solid", style: -1, share: 1, period: 0 },
        ]
    }

    function test_lineStyles(data) {
        Collimation.circle1Enabled = false
        Collimation.circle3Enabled = false
        Collimation.crossEnabled = false
        Collimation.circle2Color = "#FF00FF"
        Collimation.circle2LineWidth = 4
        Collimation.circle2LineStyle = data.style
        const c = makeCanvas()
        wait(100)
        const image = grabImage(c)
        const r = 150 * 0.75
        const steps = 2880
        let lit = 0
        let runs = 0
        let before = magenta(image.pixel(800 + r, 450))
        for (let i = 1; i <= steps; ++i) {
            const a = 2 * Math.PI * i / steps
            const on = magenta(image.pixel(800 + r * Math.cos(a), 450 + r * Math.sin(a)))
            lit += on ? 1 : 0
            runs += on && !before ? 1 : 0
            before = on
        }
        fuzzyCompare(lit / steps, data.share, 0.08)
        if (data.period > 0)
            fuzzyCompare(runs, data.dashes * 2 * Math.PI * r / (data.period * 4), 2)
        else
            verify(runs <= 1, "unbroken but where the line meets its start: " + runs)
    }

    function test_crosshairArms_data() {
        // Directions on screen in degrees, clockwise from the right.
        return [
            { tag: "four arms", type: 1, angle: 0, arms: [0, 90, 180, 270], free: [45, 135] },
            { tag: "three arms", type: 0, angle: 0, arms: [270, 150, 30], free: [90, 210] },
            { tag: "three arms turned", type: 0, angle: 30, arms: [300, 180, 60], free: [0, 240] },
            { tag: "style 4 draws solid", type: 1, angle: 0, style: 4, arms: [0, 90, 180, 270], free: [45, 135] },
            { tag: "style -1 draws solid", type: 1, angle: 0, style: -1, arms: [0, 90, 180, 270], free: [45, 135] },
        ]
    }

    function test_crosshairArms(data) {
        Collimation.circle1Enabled = false
        Collimation.circle2Enabled = false
        Collimation.circle3Enabled = false
        Collimation.crossType = data.type
        Collimation.crossAngle = data.angle
        Collimation.crossColor = "#FF00FF"
        Collimation.crossLineWidth = 4
        Collimation.crossLineStyle = data.style ?? 0
        const c = makeCanvas()
        wait(100)
        const image = grabImage(c)
        const at = (deg, dist) => image.pixel(800 + dist * Math.cos(deg * Math.PI / 180),
                                              450 + dist * Math.sin(deg * Math.PI / 180))
        // Unbroken along its length: no dash of any pattern leaves every one of these lit.
        for (const deg of data.arms) {
            for (let dist = 40; dist <= 400; dist += 3)
                verify(magenta(at(deg, dist)), "an arm towards " + deg + " at " + dist)
        }
        for (const deg of data.free)
            verify(!magenta(at(deg, 300)), "no arm towards " + deg)
        // A dashed stroke without a pattern would take the renderer's own dashes on some
        // renderers, so the arm must not be stroked dashed at all.
        compare(findChild(c, "crossArm").data[0].strokeStyle, ShapePath.SolidLine)
    }

    function test_smoothEdgesComeBackAfterAChange() {
        const c = makeCanvas()
        tryCompare(c, "smoothEdges", true)
        Collimation.circle2Radius = 180
        verify(!c.smoothEdges)
        tryCompare(c, "smoothEdges", true)
    }

    function test_stoppedCameraPaintsNothing() {
        markMagenta()
        const c = makeCanvas()
        c.running = false
        wait(100)
        const image = grabImage(c)
        for (let x = 200; x <= 1400; x += 1)
            verify(!magenta(image.pixel(x, 450)))
    }
}
