import QtQuick
import QtTest
import "qrc:/qt/qml/KlarVis/js/CameraPaneRules.js" as CameraRules
import "qrc:/qt/qml/KlarVis/js/PresetStripRules.js" as StripRules
import "qrc:/qt/qml/KlarVis/js/PaneIcons.js" as Icons

// The pure rules of the side panels: slider ranges and pills, the zoom scale, the centre's save
// question, the strip's widths and marks; and the inline icons load.
TestCase {
    name: "PaneRules"
    when: windowShown

    Component {
        id: imageComponent
        Image {}
    }

    function test_controlRange_data() {
        return [
            { tag: "supported", args: [true, -13, -1, 1, -6, 6], expected: { from: -13, to: -1, step: 1 } },
            { tag: "supported, step 0 steps by 1", args: [true, 0, 255, 0, 0, 255], expected: { from: 0, to: 255, step: 1 } },
            { tag: "supported, step 5", args: [true, 0, 100, 5, 0, 255], expected: { from: 0, to: 100, step: 5 } },
            { tag: "unsupported exposure", args: [false, 0, 0, 1, -6, 6], expected: { from: -6, to: 6, step: 1 } },
            { tag: "unsupported brightness", args: [false, 0, 0, 1, -128, 128], expected: { from: -128, to: 128, step: 1 } },
            { tag: "unsupported keeps no reported step", args: [false, 0, 0, 10, 0, 255], expected: { from: 0, to: 255, step: 1 } },
        ]
    }

    function test_controlRange(data) {
        const r = CameraRules.controlRange(...data.args)
        compare(r.from, data.expected.from)
        compare(r.to, data.expected.to)
        compare(r.step, data.expected.step)
    }

    function test_pills_data() {
        return [
            { tag: "supported with auto", supported: true, canAuto: true, pill: true },
            { tag: "supported without auto", supported: true, canAuto: false, pill: false },
            { tag: "unsupported, auto reported", supported: false, canAuto: true, pill: false },
            { tag: "unsupported", supported: false, canAuto: false, pill: false },
        ]
    }

    function test_pills(data) {
        compare(CameraRules.showsAutoPill(data.supported, data.canAuto), data.pill)
    }

    function test_upperEnds() {
        compare(CameraRules.focusUpperEnd(0), 1000)
        compare(CameraRules.focusUpperEnd(-5), 1000)
        compare(CameraRules.focusUpperEnd(250), 250)
        compare(CameraRules.centreUpperEnd(3264), 3264)
        compare(CameraRules.centreUpperEnd(0), 10000)
        compare(CameraRules.controlValue(12.4), 12)
        compare(CameraRules.controlValue(12.5), 13)
        compare(CameraRules.controlValue(-3.6), -4)
    }

    function test_zoomScale_data() {
        return [
            { tag: "1.0", zoom: 1.0, value: 0 },
            { tag: "5.0", zoom: 5.0, value: 100 },
            { tag: "3.0", zoom: 3.0, value: 50 },
            { tag: "1.37 from a pinch stays fractional", zoom: 1.37, value: 9.25 },
            { tag: "1.5", zoom: 1.5, value: 12.5 },
        ]
    }

    function test_zoomScale(data) {
        fuzzyCompare(CameraRules.zoomSliderValue(data.zoom), data.value, 1e-9)
    }

    function test_zoomWritten_data() {
        return [
            { tag: "37", v: 37, zoom: 2.48 },
            { tag: "0", v: 0, zoom: 1.0 },
            { tag: "100", v: 100, zoom: 5.0 },
            { tag: "typed 12.5 unrounded", v: 12.5, zoom: 1.5 },
        ]
    }

    function test_zoomWritten(data) {
        fuzzyCompare(CameraRules.zoomFromSlider(data.v), data.zoom, 1e-12)
    }

    function test_centreQuestion_data() {
        return [
            { tag: "camera, centre unsaved", name: "Cam", unsaved: true, asks: true },
            { tag: "camera, centre saved", name: "Cam", unsaved: false, asks: false },
            { tag: "no camera", name: "", unsaved: true, asks: false },
        ]
    }

    function test_centreQuestion(data) {
        compare(CameraRules.asksToSaveCentre(data.name, data.unsaved), data.asks)
    }

    function test_centreText() {
        compare(CameraRules.centreText(1632), "1632.00")
        compare(CameraRules.centreText(1224.456), "1224.46")
    }

    function test_stripWidth_data() {
        return [
            { tag: "header only", w: 86, expected: 150 },
            { tag: "in between", w: 211.5, expected: 211.5 },
            { tag: "a long name", w: 900, expected: 320 },
            { tag: "at the top", w: 320, expected: 320 },
            { tag: "a long name, room for it", w: 900, room: 500, expected: 320 },
            { tag: "a long name, little room", w: 900, room: 204, expected: 204 },
            { tag: "a short name, little room", w: 180, room: 204, expected: 180 },
            { tag: "less room than the least width", w: 86, room: 120, expected: 120 },
            { tag: "no room", w: 211.5, room: -10, expected: 0 },
        ]
    }

    function test_stripWidth(data) {
        compare(StripRules.stripWidth(data.w, data.room), data.expected)
    }

    function test_chipWidth() {
        // Remove 18, icon 22, a 40 px name: 80 + 2 gaps + 8 margins.
        compare(StripRules.chipWidth([18, 22, 40]), 96)
        // With the update button and the value pill.
        compare(StripRules.chipWidth([18, 22, 22, 40, 30]), 132 + 16 + 8)
    }

    function test_updateMark_data() {
        return [
            { tag: "active and dirty", index: 2, active: 2, dirty: true, shows: true },
            { tag: "active and clean", index: 2, active: 2, dirty: false, shows: false },
            { tag: "another chip", index: 1, active: 2, dirty: true, shows: false },
            { tag: "none active", index: 0, active: -1, dirty: true, shows: false },
        ]
    }

    function test_updateMark(data) {
        compare(StripRules.showsUpdate(data.index, data.active, data.dirty), data.shows)
    }

    function test_valueText() {
        compare(StripRules.valueText(0), "f=0")
        compare(StripRules.valueText(1234), "f=1234")
    }

    function test_inlineIconsLoad_data() {
        return [
            { tag: "refresh", url: Icons.refresh },
            { tag: "locked", url: Icons.lockClosed },
            { tag: "unlocked", url: Icons.lockOpen },
        ]
    }

    function test_inlineIconsLoad(data) {
        verify(data.url.startsWith("data:image/svg+xml,"))
        const image = createTemporaryObject(imageComponent, this, { source: data.url })
        tryCompare(image, "status", Image.Ready)
        compare(image.implicitWidth, 24)
    }
}
