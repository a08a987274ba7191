import QtQuick
import QtTest
import KlarVis

// The camera tab against the real backend with its scripted camera: enabling by the running
// state, the property sliders' fallbacks and pills, the zoom scale, the lock with its save-centre
// question, and choices that reach Collimation only when the user makes them.
TestCase {
    id: testCase
    name: "CameraSettingsPane"
    when: windowShown
    visible: true
    width: 420
    // Tall enough for the whole pane: a wheel turns only what lies inside the window.
    height: 1060

    property var saved: ({})

    Component {
        id: paneComponent
        CameraSettingsPane {
            width: 400
            running: false
        }
    }

    function initTestCase() {
        saved = { zoom: Collimation.zoom, cx: Collimation.centerX, cy: Collimation.centerY,
                  focus: Collimation.focusValue, res: Collimation.selectedResolutionIndex }
    }

    function cleanupTestCase() {
        Collimation.selectedResolutionIndex = saved.res
        Collimation.zoom = saved.zoom
        Collimation.centerX = saved.cx
        Collimation.centerY = saved.cy
        Collimation.focusValue = saved.focus
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Collimation.unlockCalibration()
        Collimation.clearCameraProfile()
    }

    function slider(pane, name) {
        return findChild(pane, name)
    }

    function test_runningDecidesWhatIsUsable() {
        const pane = createTemporaryObject(paneComponent, testCase)
        const camera = findChild(pane, "cameraBox")
        const refresh = findChild(pane, "refreshButton")
        const resolution = findChild(pane, "resolutionBox")
        compare(camera.count, 1)
        compare(camera.displayText, "Testkamera")
        verify(resolution.visible)
        verify(camera.enabled && refresh.enabled && resolution.enabled)
        for (const name of ["exposureSlider", "brightnessSlider", "contrastSlider", "saturationSlider",
                            "focusSlider"])
            verify(!slider(pane, name).enabled, name)
        verify(!findChild(pane, "lockButton").visible)

        pane.running = true
        verify(!camera.enabled && !refresh.enabled && !resolution.enabled)
        for (const name of ["exposureSlider", "brightnessSlider", "contrastSlider", "saturationSlider",
                            "focusSlider"])
            verify(slider(pane, name).enabled, name)
        verify(findChild(pane, "lockButton").visible)
        verify(findChild(pane, "lockButton").enabled)
    }

    // Without a capability report every control reads unsupported: the fallbacks, no gain row,
    // no AUTO pill; focus 0 still shows AF.
    function test_fallbacksWithoutReport() {
        const pane = createTemporaryObject(paneComponent, testCase)
        pane.running = true
        const expected = [["exposureSlider", -6, 6], ["brightnessSlider", -128, 128],
                          ["contrastSlider", 0, 255], ["saturationSlider", 0, 255]]
        for (const [name, from, to] of expected) {
            compare(slider(pane, name).from, from, name)
            compare(slider(pane, name).to, to, name)
            compare(slider(pane, name).stepSize, 1, name)
            compare(slider(pane, name).atMinLabel, "", name)
        }
        verify(!slider(pane, "gainSlider").visible)
        const focus = slider(pane, "focusSlider")
        compare(focus.to, 1000)
        Collimation.focusValue = 0
        verify(findChild(focus, "zeroPill").visible)
        Collimation.focusValue = 120
        verify(!findChild(focus, "zeroPill").visible)
        compare(findChild(focus, "valueLabel").text, "120")
    }

    function test_propertyMoveWritesWholeNumbers() {
        const pane = createTemporaryObject(paneComponent, testCase)
        pane.running = true
        slider(pane, "focusSlider").moved(241.6)
        compare(Collimation.focusValue, 242)
    }

    function test_zoomScale_data() {
        return [
            { tag: "1.0 shows 0", zoom: 1.0, shown: 0, plus: 1.04, minus: 1.0, wheelUp: 1.04 },
            { tag: "5.0 shows 100", zoom: 5.0, shown: 100, plus: 5.0, minus: 4.96, wheelUp: 5.0 },
            { tag: "3.0 shows 50", zoom: 3.0, shown: 50, plus: 3.04, minus: 2.96, wheelUp: 3.04 },
            // Whole steps from the exact scale value 9.25, not from the 9 shown.
            { tag: "pinched 1.37 shows 9", zoom: 1.37, shown: 9, plus: 1.41, minus: 1.33, wheelUp: 1.41 },
            { tag: "1.5 shows 13", zoom: 1.5, shown: 13, plus: 1.54, minus: 1.46, wheelUp: 1.54 },
        ]
    }

    function test_zoomScale(data) {
        const pane = createTemporaryObject(paneComponent, testCase)
        const zoom = slider(pane, "zoomSlider")
        Collimation.zoom = data.zoom
        compare(findChild(zoom, "valueLabel").text, String(data.shown))
        if (data.zoom < 5.0)
            mouseClick(findChild(zoom, "plusButton"))
        fuzzyCompare(Collimation.zoom, data.plus, 1e-9)

        Collimation.zoom = data.zoom
        if (data.zoom > 1.0)
            mouseClick(findChild(zoom, "minusButton"))
        fuzzyCompare(Collimation.zoom, data.minus, 1e-9)

        Collimation.zoom = data.zoom
        const track = findChild(zoom, "slider")
        mouseWheel(track, track.width / 2, track.height / 2, 0, 120)
        fuzzyCompare(Collimation.zoom, data.wheelUp, 1e-9)
    }

    function test_zoomMoveAndTypedValue() {
        const pane = createTemporaryObject(paneComponent, testCase)
        const zoom = slider(pane, "zoomSlider")
        zoom.moved(37)
        fuzzyCompare(Collimation.zoom, 2.48, 1e-9)
        zoom.moved(12.5)
        fuzzyCompare(Collimation.zoom, 1.5, 1e-9)
    }

    function test_centreRange() {
        const pane = createTemporaryObject(paneComponent, testCase)
        compare(slider(pane, "centerXSlider").to, Collimation.resolutionX)
        compare(slider(pane, "centerYSlider").to, Collimation.resolutionY)
        compare(slider(pane, "centerXSlider").decimals, 2)
        slider(pane, "centerXSlider").moved(1500.25)
        compare(Collimation.centerX, 1500.25)
        Collimation.lockCalibration()
        verify(!slider(pane, "centerXSlider").enabled)
        verify(!slider(pane, "centerYSlider").enabled)
    }

    function test_offsetSwitch() {
        const pane = createTemporaryObject(paneComponent, testCase)
        Collimation.offsetEnabled = false
        verify(!slider(pane, "offsetXSlider").enabled)
        mouseClick(findChild(pane, "offsetSwitch"))
        compare(Collimation.offsetEnabled, true)
        verify(slider(pane, "offsetXSlider").enabled)
        mouseClick(findChild(pane, "offsetSwitch"))
        compare(Collimation.offsetEnabled, false)
    }

    // A choice of the same size leaves the centre; another size moves it to the middle.
    function test_resolutionActivated() {
        const pane = createTemporaryObject(paneComponent, testCase)
        const box = findChild(pane, "resolutionBox")
        compare(box.count, 3)
        compare(box.currentIndex, 2)
        Collimation.centerX = 1000
        box.activated(2)
        compare(Collimation.centerX, 1000)
        box.activated(1)
        compare(Collimation.resolutionX, 1920)
        compare(Collimation.centerX, 960)
        compare(box.currentIndex, 1)
        box.activated(2)
        compare(Collimation.resolutionX, 3264)
    }

    function test_lockIcons() {
        const pane = createTemporaryObject(paneComponent, testCase)
        pane.running = true
        const lock = findChild(pane, "lockButton")
        const openIcon = String(lock.icon.source)
        mouseClick(lock)
        verify(Collimation.locked)
        verify(String(lock.icon.source) !== openIcon)
        // A locked centre stays in view, greyed, with the camera stopped.
        pane.running = false
        verify(lock.visible)
        verify(!lock.enabled)
    }

    function test_lockFlow() {
        const pane = createTemporaryObject(paneComponent, testCase)
        pane.running = true
        const lock = findChild(pane, "lockButton")
        const dialog = findChild(pane, "mitteUebernehmen")
        verify(!Collimation.profileExists)

        // Locking with a camera and no saved centre asks.
        mouseClick(lock)
        verify(Collimation.locked)
        tryCompare(dialog, "opened", true)
        mouseClick(findChild(dialog.footer, "primaryButton"))
        tryCompare(dialog, "visible", false)
        verify(Collimation.profileExists)
        verify(Collimation.profileRestoreOnConnect)
        verify(!Collimation.centerUnsavedInProfile())
        verify(Collimation.locked)

        // Unlocking never asks, and the saved centre locks silently.
        mouseClick(lock)
        verify(!Collimation.locked)
        mouseClick(lock)
        verify(Collimation.locked)
        wait(50)
        verify(!dialog.visible)
    }

    function test_escapeSavesNothing() {
        const pane = createTemporaryObject(paneComponent, testCase)
        pane.running = true
        const dialog = findChild(pane, "mitteUebernehmen")
        mouseClick(findChild(pane, "lockButton"))
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        verify(Collimation.locked)
        verify(!Collimation.profileExists)
        verify(Collimation.centerUnsavedInProfile())
    }

    function test_dialogTexts() {
        const pane = createTemporaryObject(paneComponent, testCase)
        const dialog = findChild(pane, "mitteUebernehmen")
        Collimation.centerX = 1632
        Collimation.centerY = 1224
        dialog.open()
        tryCompare(dialog, "opened", true)
        compare(findChild(dialog.contentItem, "numbersLabel").text, "Zentrum 1632.00 / 1224.00  ·  3264×2448")
        verify(Collimation.workingWithoutProfile)
        verify(findChild(dialog.contentItem, "questionLabel").text.indexOf("„") < 0)
        // A centre moved by hand is not calibrated, and the note says so.
        verify(!Collimation.calibrated)
        verify(findChild(dialog.contentItem, "noteLabel").visible)
        dialog.close()
        tryCompare(dialog, "visible", false)
    }
}
