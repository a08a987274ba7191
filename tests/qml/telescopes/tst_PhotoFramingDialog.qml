import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis
import "qrc:/qt/qml/KlarVis/js/FileUrl.js" as FileUrl
import "../TestHelpers.js" as Helpers

// The framing dialog on photos drawn at test time: dragging, wheel and slider zoom, turns, and
// the values it hands back shown through a tile-sized cropped photo.
TestCase {
    id: testCase
    name: "PhotoFramingDialog"
    when: windowShown
    visible: true
    width: 1000
    height: 900

    property var photos: ({})

    Component {
        id: dialogComponent
        PhotoFramingDialog {}
    }

    Component {
        id: photoComponent
        CroppedPhoto {}
    }

    Component {
        id: canvasComponent
        Rectangle {
            color: "#808080"
            Rectangle { width: parent.width / 2; height: parent.height / 3; color: "#2060C0" }
        }
    }

    SignalSpy {
        id: chosenSpy
        signalName: "framingChosen"
    }

    function drawPhoto(name, w, h) {
        const item = createTemporaryObject(canvasComponent, testCase, { width: w, height: h })
        const path = testDataFolder + "/framing-" + name + ".png"
        let saved = false
        item.grabToImage(result => { saved = result.saveToFile(path) })
        tryVerify(() => saved, 5000 * testTimeoutFactor, name)
        photos[name] = FileUrl.fromLocalFile(path)
    }

    function initTestCase() {
        drawPhoto("landscape", 400, 300)
        drawPhoto("portrait", 300, 400)
        drawPhoto("square", 300, 300)
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makeDialog() {
        const d = createTemporaryObject(dialogComponent, testCase)
        verify(d)
        chosenSpy.target = d
        chosenSpy.clear()
        return d
    }

    function openOn(d, photo, x, y, size, rotation) {
        d.openWith(photos[photo] || photo, x, y, size, rotation)
        tryCompare(d, "opened", true)
        const preview = findChild(d.contentItem, "preview")
        if (photos[photo])
            tryVerify(() => preview.ready, 5000 * testTimeoutFactor, "photo loaded")
        return preview
    }

    function apply(d) {
        mouseClick(Helpers.dialogPart(testCase, d, "applyButton"))
        tryCompare(d, "visible", false)
        compare(chosenSpy.count, 1)
        return Array.from(chosenSpy.signalArguments[0])
    }

    function drag(area, dx, dy) {
        mousePress(area, 200, 200)
        mouseMove(area, 200 + dx / 2, 200 + dy / 2)
        mouseMove(area, 200 + dx, 200 + dy)
        mouseRelease(area, 200 + dx, 200 + dy)
    }

    // The body pane's own 20 px are the only room between the header band and the preview.
    function test_bodyRightUnderTheHeader() {
        const d = makeDialog()
        openOn(d, "square", 0.5, 0.5, 1, 0)
        const viewport = Helpers.dialogPart(testCase, d, "viewport")
        Helpers.settle(testCase, viewport)
        Helpers.settle(testCase, d.header)
        const headerBottom = d.header.mapToItem(d.background, 0, d.header.height).y
        compare(viewport.mapToItem(d.background, 0, 0).y - headerBottom, 20)
    }

    function test_emptyUrlKeepsDialogClosed() {
        const d = makeDialog()
        d.openWith("", 0.1, 0.2, 0.3, 90)
        verify(!d.visible)
        compare(d.cropSize, 1.0)
        compare(d.photoRotation, 0)
    }

    function test_untouchedValuesComeBackUnchanged() {
        const d = makeDialog()
        openOn(d, "landscape", 0.3, 0.7, 0.42, 450)
        compare(apply(d), [0.3, 0.7, 0.42, 450])
    }

    function test_cancelHandsBackNothing_data() {
        return [{ tag: "button", escape: false }, { tag: "escape", escape: true }]
    }

    function test_cancelHandsBackNothing(data) {
        const d = makeDialog()
        openOn(d, "landscape", 0.5, 0.5, 1, 0)
        mouseClick(Helpers.dialogPart(testCase, d, "turnRight"))
        // A press outside the dialog does not close it.
        mouseClick(testCase, 5, 5)
        verify(d.opened)
        if (data.escape)
            keyClick(Qt.Key_Escape)
        else
            mouseClick(Helpers.dialogPart(testCase, d, "cancelButton"))
        tryCompare(d, "visible", false)
        compare(chosenSpy.count, 0)
    }

    function test_drag_data() {
        return [
            { tag: "square, whole edge", photo: "square", size: 1, dx: 40, dy: 40, movesX: false, movesY: false },
            { tag: "square, one step closer", photo: "square", size: 0.95, dx: 10, dy: 10, movesX: true, movesY: true },
            { tag: "landscape, whole edge", photo: "landscape", size: 1, dx: 40, dy: 40, movesX: true, movesY: false },
            { tag: "portrait, whole edge", photo: "portrait", size: 1, dx: 40, dy: 40, movesX: false, movesY: true },
        ]
    }

    function test_drag(data) {
        const d = makeDialog()
        const preview = openOn(d, data.photo, 0.5, 0.5, data.size, 0)
        const rangeX = preview.panRangeX, rangeY = preview.panRangeY
        drag(Helpers.dialogPart(testCase, d, "dragArea"), data.dx, data.dy)
        // The photo follows the pointer: dragging right shows more of the left side.
        fuzzyCompare(d.cropX, data.movesX ? 0.5 - data.dx / rangeX : 0.5, 1e-9)
        fuzzyCompare(d.cropY, data.movesY ? 0.5 - data.dy / rangeY : 0.5, 1e-9)
    }

    function test_dragStopsAtEdgeAndComesBack() {
        const d = makeDialog()
        const preview = openOn(d, "landscape", 0.5, 0.5, 1, 0)
        const area = Helpers.dialogPart(testCase, d, "dragArea")
        const range = preview.panRangeX
        mousePress(area, 200, 200)
        mouseMove(area, 200 + range, 200)
        compare(d.cropX, 0)
        mouseMove(area, 200 + range / 4, 200)
        fuzzyCompare(d.cropX, 0.25, 1e-9)
        mouseRelease(area, 200 + range / 4, 200)
    }

    // Notches of 120 units; touchpads send fractions of one.
    function test_wheel_data() {
        return [
            { tag: "one notch closer", start: 1.0, deltas: [120], size: 0.95 },
            { tag: "one notch away", start: 0.5, deltas: [-120], size: 0.55 },
            { tag: "half a notch", start: 0.5, deltas: [60], size: 0.5 },
            { tag: "two half notches", start: 0.5, deltas: [60, 60], size: 0.45 },
            { tag: "many small deltas", start: 0.5, deltas: Array(12).fill(10), size: 0.45 },
            { tag: "back and forth", start: 0.5, deltas: [90, -90, 90], size: 0.5 },
            { tag: "two notches at once", start: 0.5, deltas: [240], size: 0.4 },
            { tag: "zero delta", start: 0.5, deltas: [0], size: 0.5 },
            { tag: "clamped at the smallest", start: 0.15, deltas: [120], size: 0.15 },
            { tag: "clamped at the whole edge", start: 1.0, deltas: [-120], size: 1.0 },
            { tag: "seventeen notches", start: 1.0, deltas: Array(17).fill(120), size: 0.15 },
        ]
    }

    function test_wheel(data) {
        const d = makeDialog()
        openOn(d, "square", 0.5, 0.5, data.start, 0)
        const area = Helpers.dialogPart(testCase, d, "dragArea")
        for (const delta of data.deltas)
            mouseWheel(area, 200, 200, delta === 0 ? 120 : 0, delta)
        compare(d.cropSize, data.size)
        // The slider runs opposite to the crop size and follows the wheel.
        fuzzyCompare(Helpers.dialogPart(testCase, d, "zoomSlider").value, 1.15 - data.size, 1e-9)
    }

    function test_sliderEnds_data() {
        return [{ tag: "left end", value: 0.15, size: 1.0 }, { tag: "right end", value: 1.0, size: 0.15 }]
    }

    function test_sliderEnds(data) {
        const d = makeDialog()
        openOn(d, "square", 0.5, 0.5, 0.5, 0)
        const slider = Helpers.dialogPart(testCase, d, "zoomSlider")
        mouseClick(slider, data.value < 0.5 ? 1 : slider.width - 1, slider.height / 2)
        compare(d.cropSize, data.size)
        fuzzyCompare(slider.value, data.value, 1e-9)
        mouseClick(Helpers.dialogPart(testCase, d, "resetButton"))
        compare(slider.value, 0.15)
    }

    function test_turns_data() {
        return [
            { tag: "left from 0", start: 0, button: "turnLeft", times: 1, rotation: 270 },
            { tag: "right from 270", start: 270, button: "turnRight", times: 1, rotation: 0 },
            { tag: "four right from 0", start: 0, button: "turnRight", times: 4, rotation: 0 },
            { tag: "four right from 90", start: 90, button: "turnRight", times: 4, rotation: 90 },
            { tag: "four right from 180", start: 180, button: "turnRight", times: 4, rotation: 180 },
            { tag: "four left from 270", start: 270, button: "turnLeft", times: 4, rotation: 270 },
        ]
    }

    function test_turns(data) {
        const d = makeDialog()
        openOn(d, "landscape", 1, 0, 0.6, data.start)
        for (let i = 0; i < data.times; ++i)
            mouseClick(Helpers.dialogPart(testCase, d, data.button))
        compare(d.photoRotation, data.rotation)
        compare(d.cropX, 0.5)
        compare(d.cropY, 0.5)
        compare(d.cropSize, 0.6)
    }

    function test_resetIncludesRotation() {
        const d = makeDialog()
        openOn(d, "landscape", 0.1, 0.9, 0.3, 180)
        mouseClick(Helpers.dialogPart(testCase, d, "resetButton"))
        compare(apply(d), [0.5, 0.5, 1.0, 0])
    }

    function test_whileLoadingOnlyDragIsIdle() {
        const d = makeDialog()
        ignoreWarning(/(Cannot open|Fehlschlag beim Öffnen)/) // Qt words it in the interface language
        openOn(d, FileUrl.fromLocalFile(testDataFolder + "/missing.jpg"), 0.2, 0.2, 0.5, 0)
        const preview = Helpers.dialogPart(testCase, d, "preview")
        tryCompare(findChild(preview, "img"), "status", Image.Error)
        verify(!preview.ready)
        const area = Helpers.dialogPart(testCase, d, "dragArea")
        drag(area, 50, 50)
        compare(d.cropX, 0.2)
        mouseWheel(area, 200, 200, 0, 120)
        mouseClick(Helpers.dialogPart(testCase, d, "turnRight"))
        compare(apply(d), [0.5, 0.5, 0.45, 90])
    }

    // A file that is no picture says so in the preview instead of loading for ever; the way out
    // stays open.
    function test_unreadablePhotoSaysSo() {
        const d = makeDialog()
        const path = testDataFolder + "/framing-not-a-photo.jpg"
        verify(testFiles.writeText(path, "kein Bild"))
        ignoreWarning(/(Error decoding|Fehler beim Dekodieren).*framing-not-a-photo\.jpg/)
        openOn(d, FileUrl.fromLocalFile(path), 0.5, 0.5, 1.0, 0)
        const preview = Helpers.dialogPart(testCase, d, "preview")
        tryCompare(findChild(preview, "img"), "status", Image.Error)
        const viewport = Helpers.dialogPart(testCase, d, "viewport")
        const shown = []
        for (let i = 0; i < viewport.children.length; ++i) {
            const item = viewport.children[i]
            if (item.visible && item.text !== undefined)
                shown.push(item.text)
        }
        compare(shown, ["Das Foto lässt sich nicht lesen."])
        mouseClick(Helpers.dialogPart(testCase, d, "cancelButton"))
        tryCompare(d, "visible", false)
    }

    // A phone photo stored lying on its side with an orientation tag is framed upright.
    function test_phonePhotoIsFramedUpright() {
        const d = makeDialog()
        const preview = openOn(d, Qt.resolvedUrl("../../fixtures/photo_exif_rotated.jpg"), 0.5, 0.5, 1, 0)
        tryVerify(() => preview.ready)
        compare(preview.srcWidth, 32)
        compare(preview.srcHeight, 48)
        compare(preview.panRangeX, 0)
        verify(preview.panRangeY > 0.5)
        drag(Helpers.dialogPart(testCase, d, "dragArea"), 0, 30)
        fuzzyCompare(d.cropY, 0.5 - 30 / preview.panRangeY, 1e-9)
        compare(d.cropX, 0.5)
    }

    // What the dialog hands back, shown by a tile-sized photo decoded at another width, is the
    // region that the dialog's preview showed.
    function test_roundTripShowsTheFramedRegion_data() {
        return [
            // Decode widths that scale the photo without rounding its height.
            { tag: "landscape", photo: "landscape", turns: 0, loadWidth: 100 },
            { tag: "portrait turned", photo: "portrait", turns: 1, loadWidth: 150 },
            { tag: "square turned back", photo: "square", turns: 3, loadWidth: 100 },
        ]
    }

    function test_roundTripShowsTheFramedRegion(data) {
        const d = makeDialog()
        const preview = openOn(d, data.photo, 0.5, 0.5, 1, 0)
        for (let i = 0; i < data.turns; ++i)
            mouseClick(Helpers.dialogPart(testCase, d, "turnRight"))
        const area = Helpers.dialogPart(testCase, d, "dragArea")
        mouseWheel(area, 200, 200, 0, 360)
        drag(area, 60, -45)
        const region = normalisedRegion(preview)
        const values = apply(d)
        const tile = createTemporaryObject(photoComponent, testCase, {
            width: 168, height: 168, source: photos[data.photo], loadWidth: data.loadWidth,
            cropX: values[0], cropY: values[1], cropSize: values[2], photoRotation: values[3] })
        tryVerify(() => tile.ready)
        const shown = normalisedRegion(tile)
        for (const k of ["x", "y", "width", "height"])
            fuzzyCompare(shown[k], region[k], 1e-9, k)
    }

    // The shown part of the turned photo, as fractions of its size.
    function normalisedRegion(p) {
        const h = findChild(p, "holder")
        return Qt.rect(-h.x / h.width, -h.y / h.height, p.width / h.width, p.height / h.height)
    }
}
