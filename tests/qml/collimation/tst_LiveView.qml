import QtQuick
import QtTest
import KlarVis

// The live view against the real controller and video item: geometry chain at several zooms,
// frame delivery and stop, wheel and pinch.
TestCase {
    id: testCase
    name: "LiveView"
    when: windowShown
    visible: true
    width: 1600
    height: 900

    // A 400 × 300 frame: 4:3, a third of the view's height per frame pixel.
    property var frame: null
    property var saved: ({})

    Component {
        id: viewComponent
        LiveView {
            width: testCase.width
            height: testCase.height
            running: false
        }
    }

    Rectangle {
        id: frameSource
        width: 400
        height: 300
        color: "#808080"
        visible: false
    }

    function initTestCase() {
        frameSource.visible = true
        verify(frameSource.grabToImage(result => testCase.frame = result.image))
        tryVerify(() => testCase.frame !== null)
        frameSource.visible = false
        for (const k of ["resolutionX", "resolutionY", "centerX", "centerY", "offsetX", "offsetY",
                         "offsetEnabled", "zoom"])
            saved[k] = Collimation[k]
    }

    function init() {
        failOnWarning(/.*/)
        Collimation.resolutionX = 400
        Collimation.resolutionY = 300
        Collimation.offsetEnabled = false
        Collimation.zoom = 1
    }

    function cleanup() {
        if (Collimation.calibrationActive)
            Collimation.cancelCalibration()
    }

    function cleanupTestCase() {
        for (const k in saved)
            Collimation[k] = saved[k]
    }

    function liveView() {
        const v = createTemporaryObject(viewComponent, testCase)
        verify(v)
        v.running = true
        Collimation.controller.frameReady(frame)
        verify(v.hasFirstFrame)
        // The rectangles reach the overlay with the video item's queued change signal.
        tryVerify(() => v.overlayCanvas.ovlPxScale > 0)
        return v
    }

    function compareRect(actual, expected, tag) {
        fuzzyCompare(actual.x, expected[0], 1e-6, tag + " x")
        fuzzyCompare(actual.y, expected[1], 1e-6, tag + " y")
        fuzzyCompare(actual.width, expected[2], 1e-6, tag + " width")
        fuzzyCompare(actual.height, expected[3], 1e-6, tag + " height")
    }

    // Frame 400 × 300 in a 1600 × 900 view: 3 view pixels per frame pixel at zoom 1.
    function test_geometry_data() {
        return [
            { tag: "4:3 in a wide view", zoom: 1, cx: 225, cy: 140, calibrating: false,
              src: [0, 0, 400, 300], dst: [200, 0, 1200, 900], centre: [875, 420] },
            { tag: "below the width threshold", zoom: 1.3, cx: 225, cy: 140, calibrating: false,
              src: [0, 150 + (140 - 150) * (1 - 1 / 1.3) - 150 / 1.3, 400, 300 / 1.3],
              dst: [20, 0, 1560, 900], centre: [20 + 225 * 3.9, 420] },
            { tag: "past the width threshold", zoom: 2, cx: 225, cy: 140, calibrating: false,
              src: [212.5 - 1600 / 12, 145 - 75, 1600 / 6, 150], dst: [0, 0, 1600, 900], centre: [875, 420] },
            { tag: "calibration forces zoom 1", zoom: 3, cx: 225, cy: 140, calibrating: true,
              src: [0, 0, 400, 300], dst: [200, 0, 1200, 900], centre: [875, 420] },
            { tag: "centre near the left edge is held by the clamp", zoom: 5, cx: 10, cy: 150, calibrating: false,
              src: [0, 120, 1600 / 15, 60], dst: [0, 0, 1600, 900], centre: [150, 450] },
        ]
    }

    function test_geometry(data) {
        Collimation.centerX = data.cx
        Collimation.centerY = data.cy
        Collimation.zoom = data.zoom
        if (data.calibrating)
            Collimation.startCalibration()
        const v = liveView()
        const item = v.videoItem
        const canvas = v.overlayCanvas
        compareRect(item.viewSourceRect, data.src, "source")
        compareRect(item.viewDestRect, data.dst, "dest")
        // The display rectangle the sector clips to is the picture's place.
        compareRect(Qt.rect(v.captureArea.displayX, v.captureArea.displayY, v.captureArea.displayWidth,
                            v.captureArea.displayHeight), data.dst, "display")
        fuzzyCompare(canvas.ovlPxScale, data.dst[3] / data.src[3], 1e-9)
        fuzzyCompare(canvas.ovlScx, data.centre[0], 1e-6)
        fuzzyCompare(canvas.ovlScy, data.centre[1], 1e-6)
    }

    function test_centreKeepsItsPixelWhileZooming() {
        Collimation.centerX = 260
        Collimation.centerY = 120
        const v = liveView()
        const canvas = v.overlayCanvas
        const x1 = canvas.ovlScx
        const y1 = canvas.ovlScy
        for (const z of [2, 3.5, 5]) {
            Collimation.zoom = z
            tryVerify(() => Math.abs(canvas.ovlPxScale - 3 * z) < 1e-9)
            fuzzyCompare(canvas.ovlScx, x1, 1e-6)
            fuzzyCompare(canvas.ovlScy, y1, 1e-6)
        }
        // The offset moves the overlay and, at zoom 1, not the picture.
        Collimation.zoom = 1
        Collimation.offsetX = 10
        Collimation.offsetY = -5
        Collimation.offsetEnabled = true
        tryCompare(canvas, "ovlScx", x1 + 30)
        compare(canvas.ovlScy, y1 - 15)
        compareRect(v.videoItem.viewSourceRect, [0, 0, 400, 300], "picture unmoved")
        Collimation.offsetEnabled = false
    }

    function test_framesOnlyWhileRunning() {
        const v = createTemporaryObject(viewComponent, testCase)
        Collimation.controller.frameReady(frame)
        verify(!v.hasFirstFrame)
        compare(v.videoItem.viewSourceRect.height, -1)
        verify(!v.overlayCanvas.visible)
        verify(findChild(v, "watermark").visible)

        v.running = true
        verify(!v.overlayCanvas.visible, "hidden until the first frame")
        Collimation.controller.frameReady(frame)
        verify(v.hasFirstFrame)
        verify(v.overlayCanvas.visible)

        v.running = false
        verify(!v.hasFirstFrame)
        verify(!v.overlayCanvas.visible)
        tryCompare(v.videoItem.viewSourceRect, "height", -1)
        compare(v.overlayCanvas.ovlPxScale, 0)
        // A late frame does not bring the picture back.
        Collimation.controller.frameReady(frame)
        wait(20)
        compare(v.videoItem.viewSourceRect.height, -1)
    }

    function test_wheel_data() {
        return [
            { tag: "up", zoom: 2, delta: Qt.point(0, 120), expected: 2.05 },
            { tag: "down", zoom: 2, delta: Qt.point(0, -120), expected: 1.95 },
            { tag: "clamped at 5", zoom: 5, delta: Qt.point(0, 120), expected: 5 },
            { tag: "clamped at 1", zoom: 1, delta: Qt.point(0, -120), expected: 1 },
            { tag: "horizontal only: unchanged", zoom: 2, delta: Qt.point(120, 0), expected: 2 },
        ]
    }

    function test_wheel(data) {
        const v = liveView()
        Collimation.zoom = data.zoom
        mouseWheel(v, 800, 450, data.delta.x, data.delta.y)
        fuzzyCompare(Collimation.zoom, data.expected, 1e-9)
    }

    function test_wheelDuringCalibration() {
        const v = liveView()
        Collimation.zoom = 2
        Collimation.startCalibration()
        mouseWheel(v, 800, 450, 0, 120)
        fuzzyCompare(Collimation.zoom, 2.05, 1e-9)
        compare(v.captureArea.displayZoom, 1)
    }

    function test_pinchReachesTheGesturesZoom() {
        const v = liveView()
        Collimation.zoom = 2
        const pinch = findChild(v, "pinchZoom")
        verify(pinch)
        const t = touchEvent(v)
        t.press(0, v, 700, 450).press(1, v, 900, 450).commit()
        let lastScale = 1
        for (let step = 1; step <= 20; ++step) {
            t.move(0, v, 700 - step * 3, 450).move(1, v, 900 + step * 3, 450).commit()
            if (pinch.active)
                lastScale = pinch.activeScale
        }
        verify(pinch.active, "the pinch took over")
        verify(lastScale > 1.1, "scale " + lastScale)
        fuzzyCompare(Collimation.zoom, 2 * lastScale, 1e-9)
        verify(Collimation.zoom < 5)
        t.release(0, v, 640, 450).release(1, v, 960, 450).commit()
    }
}
