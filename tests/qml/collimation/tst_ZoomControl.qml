import QtQuick
import QtTest
import KlarVis

// The zoom bar: its 0..100 label, the minus and plus steps with their clamps, and when it shows.
TestCase {
    id: testCase
    name: "ZoomControl"
    when: windowShown
    visible: true
    width: 600
    height: 200

    property real savedZoom: 1
    property bool savedOverlay: true

    Component {
        id: barComponent
        ZoomControl {
            running: true
        }
    }

    function initTestCase() {
        savedZoom = Collimation.zoom
        savedOverlay = Settings.showZoomOverlay
    }

    function cleanupTestCase() {
        Collimation.zoom = savedZoom
        Settings.showZoomOverlay = savedOverlay
    }

    function init() {
        failOnWarning(/.*/)
        Settings.showZoomOverlay = true
    }

    function cleanup() {
        if (Collimation.calibrationActive)
            Collimation.cancelCalibration()
    }

    function test_steps_data() {
        return [
            { tag: "1.5 reads 13", zoom: 1.5, label: "13", minus: 1.48, plus: 1.56 },
            { tag: "1 reads 0, minus stays", zoom: 1, label: "0", minus: 1, plus: 1.04 },
            { tag: "5 reads 100, plus stays", zoom: 5, label: "100", minus: 4.96, plus: 5 },
            { tag: "6 reads 125, either sets 5", zoom: 6, label: "125", minus: 5, plus: 5 },
        ]
    }

    function test_steps(data) {
        const bar = createTemporaryObject(barComponent, testCase)
        Collimation.zoom = data.zoom
        compare(findChild(bar, "zoomValueLabel").text, data.label)
        mouseClick(findChild(bar, "zoomMinus"))
        fuzzyCompare(Collimation.zoom, data.minus, 1e-9)
        Collimation.zoom = data.zoom
        mouseClick(findChild(bar, "zoomPlus"))
        fuzzyCompare(Collimation.zoom, data.plus, 1e-9)
    }

    function test_sliderFollowsAndWrites() {
        const bar = createTemporaryObject(barComponent, testCase)
        const slider = findChild(bar, "zoomSlider")
        Collimation.zoom = 3
        compare(slider.value, 50)
        mouseClick(slider, slider.width - slider.rightPadding - 1, slider.height / 2)
        verify(Collimation.zoom > 4.9, "zoom " + Collimation.zoom)
    }

    // The bar takes the presses between its controls and still darkens under the pointer.
    function test_hoverDarkensTheBar() {
        const bar = createTemporaryObject(barComponent, testCase)
        fuzzyCompare(bar.color.a, 0.28, 0.01)
        // Two steps: the first into the window brings the pointer, not a move on the bar.
        mouseMove(bar, bar.width - 7, bar.height / 2)
        mouseMove(bar, bar.width - 6, bar.height / 2)
        tryVerify(() => Math.abs(bar.color.a - 0.50) < 0.01)
        mouseMove(testCase, testCase.width - 2, testCase.height - 2)
        tryVerify(() => Math.abs(bar.color.a - 0.28) < 0.01)
    }

    // The bar shown with the camera, or built, under a resting pointer stays light until the
    // pointer moves on it.
    function test_restingPointerLeavesTheBarLight_data() {
        return [
            { tag: "built under it", running: true },
            { tag: "shown with the camera", running: false },
        ]
    }

    function test_restingPointerLeavesTheBarLight(data) {
        mouseMove(testCase, 19, 19)
        mouseMove(testCase, 20, 19)
        const bar = createTemporaryObject(barComponent, testCase, { running: data.running })
        wait(50)
        bar.running = true
        verify(bar.contains(bar.mapFromItem(testCase, 20, 19)), "the bar is not under the pointer")
        wait(250)
        fuzzyCompare(bar.color.a, 0.28, 0.01)
        mouseMove(testCase, 21, 19)
        tryVerify(() => Math.abs(bar.color.a - 0.50) < 0.01)
        mouseMove(testCase, testCase.width - 2, testCase.height - 2)
        tryVerify(() => Math.abs(bar.color.a - 0.28) < 0.01)
    }

    function test_visibility() {
        const bar = createTemporaryObject(barComponent, testCase)
        verify(bar.visible)
        Collimation.startCalibration()
        verify(!bar.visible, "hidden during a calibration")
        Collimation.cancelCalibration()
        verify(bar.visible)
        Settings.showZoomOverlay = false
        verify(!bar.visible)
        Settings.showZoomOverlay = true
        bar.running = false
        verify(!bar.visible)
    }
}
