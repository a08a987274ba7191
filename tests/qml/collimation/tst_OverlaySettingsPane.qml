import QtQuick
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The overlay tab against the real backend: each circle row and the crosshair write their own
// property only on a user action, a switched-off group greys its controls and its swatch, and
// the colour button reports only an accepted colour.
TestCase {
    id: testCase
    name: "OverlaySettingsPane"
    when: windowShown
    visible: true
    width: 360
    height: 900

    property var saved: ({})

    Component {
        id: paneComponent
        OverlaySettingsPane {
            width: 340
        }
    }

    Component {
        id: buttonComponent
        ColorButton {
            x: 10
            y: 10
            pickedColor: "#336699"
        }
    }

    SignalSpy {
        id: overlaySpy
        target: Collimation
        signalName: "overlaySettingsChanged"
    }

    SignalSpy {
        id: pickedSpy
        signalName: "colorPicked"
    }

    function initTestCase() {
        saved = { c1: Collimation.circle1Radius, e2: Collimation.circle2Enabled, s3: Collimation.circle3LineStyle,
                  ce: Collimation.crossEnabled, ct: Collimation.crossType, cc: Collimation.crossColor,
                  c2: Collimation.circle2Radius }
    }

    function cleanupTestCase() {
        Collimation.circle1Radius = saved.c1
        Collimation.circle2Radius = saved.c2
        Collimation.circle2Enabled = saved.e2
        Collimation.circle3LineStyle = saved.s3
        Collimation.crossEnabled = saved.ce
        Collimation.crossType = saved.ct
        Collimation.crossColor = saved.cc
    }

    function init() {
        failOnWarning(/.*/)
        overlaySpy.clear()
        pickedSpy.clear()
    }

    function row(pane, i) {
        return findChild(pane, "circleRow" + i)
    }

    function test_switchedOffCircle() {
        Collimation.circle2Enabled = false
        const pane = createTemporaryObject(paneComponent, testCase)
        overlaySpy.clear()
        const r = row(pane, 2)
        const swatch = findChild(r, "circleColor")
        compare(swatch.opacity, 0.35)
        verify(!findChild(r, "radiusSlider").enabled)
        verify(!findChild(r, "widthSlider").enabled)
        verify(!findChild(r, "styleBox").enabled)
        mouseClick(swatch)
        verify(!findChild(swatch, "colorDialog").visible)
        compare(overlaySpy.count, 0)
        Collimation.circle2Enabled = true
        compare(swatch.opacity, 1.0)
        verify(findChild(r, "radiusSlider").enabled)
    }

    function test_switchOfFoldedGroup() {
        const pane = createTemporaryObject(paneComponent, testCase)
        const section = findChild(row(pane, 2), "circleSection")
        if (section.expanded)
            section.toggle()
        const before = Collimation.circle2Enabled
        mouseClick(findChild(row(pane, 2), "circleSwitch"))
        compare(Collimation.circle2Enabled, !before)
        compare(section.expanded, false)
        section.toggle()
    }

    function test_changeElsewhereIsNotWrittenBack() {
        const pane = createTemporaryObject(paneComponent, testCase)
        Collimation.circle1Radius = 321
        compare(findChild(row(pane, 1), "radiusSlider").value, 321)
        compare(overlaySpy.count, 1)
    }

    function test_rowsWriteTheirOwnCircle_data() {
        return [
            { tag: "radius of circle 1 with decimals", row: 1, control: "radiusSlider", value: 123.4,
              property: "circle1Radius" },
            { tag: "width of circle 2", row: 2, control: "widthSlider", value: 2.5, property: "circle2LineWidth" },
        ]
    }

    function test_rowsWriteTheirOwnCircle(data) {
        Collimation.circle2Enabled = true
        const pane = createTemporaryObject(paneComponent, testCase)
        overlaySpy.clear()
        findChild(row(pane, data.row), data.control).moved(data.value)
        compare(Collimation[data.property], data.value)
        compare(overlaySpy.count, 1)
    }

    function test_lineStyleAndType_data() {
        return [
            { tag: "circle 3 dotted", item: "circleRow3", box: "styleBox", index: 2, property: "circle3LineStyle" },
            { tag: "circle 3 solid", item: "circleRow3", box: "styleBox", index: 0, property: "circle3LineStyle" },
            { tag: "cross of four", item: "", box: "typeBox", index: 1, property: "crossType" },
            { tag: "lines of three", item: "", box: "typeBox", index: 0, property: "crossType" },
        ]
    }

    function test_lineStyleAndType(data) {
        Collimation.crossEnabled = true
        const pane = createTemporaryObject(paneComponent, testCase)
        const box = findChild(data.item ? findChild(pane, data.item) : pane, data.box)
        box.activated(data.index)
        compare(Collimation[data.property], data.index)
        compare(box.currentIndex, data.index)
    }

    function test_dividers() {
        const pane = createTemporaryObject(paneComponent, testCase)
        verify(!findChild(findChild(row(pane, 1), "circleSection"), "divider").visible)
        verify(findChild(findChild(row(pane, 2), "circleSection"), "divider").visible)
        verify(findChild(findChild(row(pane, 3), "circleSection"), "divider").visible)
        verify(findChild(findChild(pane, "crossSection"), "divider").visible)
    }

    function test_choiceLabelsLineUp_data() {
        return [
            { tag: "panel with room", width: 340, label: 100 },
            { tag: "narrowed panel", width: 255, label: 0 },
        ]
    }

    // The labels of the choice rows take the sliders' label column wherever the panel has room;
    // a narrowed panel narrows them alike to leave each box its longest entry: either way the
    // boxes start in one line. The pane takes its final width only after its rows were laid out,
    // as in the side panel.
    function test_choiceLabelsLineUp(data) {
        Collimation.crossEnabled = true
        const pane = createTemporaryObject(paneComponent, testCase, { width: 120 })
        Helpers.settle(testCase, findChild(pane, "crossStyleBox"))
        pane.width = data.width
        const boxes = [findChild(row(pane, 1), "styleBox"), findChild(row(pane, 3), "styleBox"),
                       findChild(pane, "typeBox"), findChild(pane, "crossStyleBox")]
        const firstX = () => boxes[0].mapToItem(pane, 0, 0).x
        for (const box of boxes) {
            const label = box.parent.children[0]
            const wanted = data.label > 0 ? data.label : pane.availableWidth - box.parent.spacing
                                                         - Math.max(boxes[0].widestEntryWidth, boxes[2].widestEntryWidth)
            // The label column is taken over after a layout pass, and laid out in the next.
            tryVerify(() => Math.abs(label.width - wanted) < 0.5 && box.mapToItem(pane, 0, 0).x === firstX(),
                      3000 * testTimeoutFactor, box.objectName + ": \"" + label.text + "\" " + label.width + " px, box at "
                      + box.mapToItem(pane, 0, 0).x + " not " + firstX())
            verify(label.width < 100.5 && label.width >= label.implicitWidth - 0.5, label.text + " " + label.width)
            verify(box.width >= box.widestEntryWidth - 0.5, box.objectName + " " + box.width)
            verify(box.x + box.width <= box.parent.width + 0.5, box.objectName + " leaves its row")
        }
    }

    function test_crossOffGreysItsControls() {
        Collimation.crossEnabled = false
        const pane = createTemporaryObject(paneComponent, testCase)
        verify(!findChild(pane, "angleSlider").enabled)
        verify(!findChild(pane, "typeBox").enabled)
        compare(findChild(pane, "crossColor").opacity, 0.35)
        Collimation.crossEnabled = true
        verify(findChild(pane, "angleSlider").enabled)
    }

    function test_colorAcceptedAssigns() {
        Collimation.crossEnabled = true
        const pane = createTemporaryObject(paneComponent, testCase)
        const button = findChild(pane, "crossColor")
        const dialog = findChild(button, "colorDialog")
        mouseClick(button)
        tryCompare(dialog, "visible", true)
        compare(dialog.selectedColor, Collimation.crossColor)
        dialog.selectedColor = "#12ab34"
        dialog.accept()
        compare(Collimation.crossColor, Qt.color("#12ab34"))
        compare(button.color, Qt.color("#12ab34"))
    }

    function test_colorRejectedChangesNothing() {
        const button = createTemporaryObject(buttonComponent, testCase)
        pickedSpy.target = button
        const dialog = findChild(button, "colorDialog")
        mouseClick(button)
        tryCompare(dialog, "visible", true)
        dialog.selectedColor = "#ff0000"
        dialog.reject()
        compare(pickedSpy.count, 0)
        compare(button.pickedColor, Qt.color("#336699"))
        // The next opening preselects the swatch's colour, not the one cancelled.
        mouseClick(button)
        tryCompare(dialog, "visible", true)
        compare(dialog.selectedColor, Qt.color("#336699"))
        dialog.accept()
        compare(pickedSpy.count, 1)
        compare(pickedSpy.signalArguments[0][0], Qt.color("#336699"))
    }

    function test_disabledSwatchIgnoresClicks() {
        const button = createTemporaryObject(buttonComponent, testCase)
        button.enabled = false
        mouseClick(button)
        verify(!findChild(button, "colorDialog").visible)
        compare(button.opacity, 0.35)
    }
}
