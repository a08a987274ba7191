import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis
import "qrc:/qt/qml/KlarVis/js/SliderValues.js" as SliderValues
import "../TestHelpers.js" as Helpers

TestCase {
    id: testCase
    name: "SettingsSlider"
    when: windowShown
    visible: true
    width: 420
    height: 240

    Component {
        id: sliderComponent
        SettingsSlider {
            width: 400
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
            signalName: "moved"
        }
    }

    // Stands for the page around the rows, which scrolls by the wheel they leave.
    property int wheelsLeft: 0

    WheelHandler {
        target: null
        onWheel: testCase.wheelsLeft += 1
    }

    // Takes the focus from the inline field, as a click elsewhere does.
    TextField {
        id: elsewhere
        y: 200
        width: 100
    }

    // Qt Test forgets the pattern after each test function, so it is set for every one.
    function init() {
        failOnWarning(/.*/)
    }

    // Moves the pointer off every slider.
    Item {
        id: away
        x: 380
        y: 200
        width: 30
        height: 30
    }

    function cleanup() {
        mouseMove(away)
        // After a synthetic double-click the shared tool tip can miss the hover leave.
        if (ToolTip.toolTip.visible) {
            ToolTip.toolTip.hide()
            tryCompare(ToolTip.toolTip, "visible", false)
        }
        Settings.showTooltips = true
    }

    function createSlider(properties) {
        const slider = createTemporaryObject(sliderComponent, testCase, properties)
        verify(slider)
        const spy = createTemporaryObject(spyComponent, testCase, { target: slider })
        verify(spy.valid)
        return { slider: slider, spy: spy }
    }

    // The caller's side of the contract: write the emitted value back.
    function writeBack(slider) {
        slider.moved.connect(function(newValue) { slider.value = newValue })
    }

    function emitted(spy) {
        const values = []
        for (let i = 0; i < spy.count; ++i)
            values.push(spy.signalArguments[i][0])
        return values
    }

    function openEditor(slider) {
        const label = Helpers.part(testCase, slider, "valueLabel")
        mouseDoubleClickSequence(label)
        const field = Helpers.part(testCase, slider, "valueField")
        tryVerify(function() { return field.activeFocus })
        verify(Helpers.part(testCase, slider, "valueDisplay").editing)
        return field
    }

    function typeText(text) {
        for (const ch of text)
            keyClick(ch)
    }

    // --- display -----------------------------------------------------------------------------

    function test_numberText_data() {
        return [
            { tag: "whole step shows no decimals", stepSize: 1, decimals: 0, value: 12.6, text: "13" },
            { tag: "fractional step shows two", stepSize: 0.5, decimals: 0, value: 1.5, text: "1.50" },
            { tag: "explicit decimals win", stepSize: 0.5, decimals: 1, value: 1.5, text: "1.5" },
            { tag: "negative decimals are automatic", stepSize: 0.5, decimals: -1, value: 1.5, text: "1.50" },
            { tag: "rounded to nearest", stepSize: 1, decimals: 2, value: 12.3456, text: "12.35" },
            { tag: "outside the range unchanged", stepSize: 1, decimals: 0, value: 150, text: "150" },
            { tag: "negative value", stepSize: 0.1, decimals: 0, value: -3.25, text: "-3.25" }
        ]
    }

    function test_numberText(data) {
        const t = createSlider({ stepSize: data.stepSize, decimals: data.decimals, value: data.value })
        compare(Helpers.part(testCase, t.slider, "valueLabel").text, data.text)
    }

    function test_numberTextIgnoresLocale() {
        // The test process runs with a German default locale; the point stays.
        const t = createSlider({ stepSize: 0.01, value: 0.25 })
        compare(Helpers.part(testCase, t.slider, "valueLabel").text, "0.25")
    }

    function test_pills_data() {
        return [
            { tag: "zero label at 0", zeroLabel: "AF", atMinLabel: "", from: 0, value: 0, shown: "zero" },
            { tag: "zero label within 1e-9", zeroLabel: "AF", atMinLabel: "", from: 0, value: 5e-10, shown: "zero" },
            { tag: "zero label beyond 1e-9", zeroLabel: "AF", atMinLabel: "", from: 0, value: 2e-9, shown: "number" },
            { tag: "no zero label", zeroLabel: "", atMinLabel: "", from: 0, value: 0, shown: "number" },
            { tag: "min label at from", zeroLabel: "", atMinLabel: "AUTO", from: -5, value: -5, shown: "min" },
            { tag: "min label above from", zeroLabel: "", atMinLabel: "AUTO", from: -5, value: -4, shown: "number" },
            { tag: "zero pill wins at from 0", zeroLabel: "AF", atMinLabel: "AUTO", from: 0, value: 0, shown: "zero" },
            { tag: "min pill when from is not 0", zeroLabel: "AF", atMinLabel: "AUTO", from: 1, value: 1, shown: "min" }
        ]
    }

    function test_pills(data) {
        const t = createSlider({ zeroLabel: data.zeroLabel, atMinLabel: data.atMinLabel,
                                 from: data.from, value: data.value })
        compare(Helpers.part(testCase, t.slider, "valueLabel").visible, data.shown === "number")
        compare(Helpers.part(testCase, t.slider, "zeroPill").visible, data.shown === "zero")
        compare(Helpers.part(testCase, t.slider, "minPill").visible, data.shown === "min")
        if (data.shown === "number")
            compare(Helpers.part(testCase, t.slider, "valueLabel").text, String(Math.round(data.value)))
    }

    function test_pillsStillShowWhileDisabled() {
        const t = createSlider({ zeroLabel: "AF", value: 0, enabled: false })
        verify(Helpers.part(testCase, t.slider, "zeroPill").visible)
    }

    function test_doubleClickOnPill_data() {
        return [
            { tag: "min pill opens nothing", pill: "minPill", editable: true, opens: false },
            { tag: "zero pill opens the field", pill: "zeroPill", editable: true, opens: true },
            { tag: "zero pill inert when not editable", pill: "zeroPill", editable: false, opens: false }
        ]
    }

    function test_doubleClickOnPill(data) {
        const t = createSlider({ zeroLabel: data.pill === "zeroPill" ? "AF" : "",
                                 atMinLabel: data.pill === "minPill" ? "AUTO" : "",
                                 from: 0, value: 0, editable: data.editable })
        const pill = Helpers.part(testCase, t.slider, data.pill)
        verify(pill.visible)
        mouseDoubleClickSequence(pill)
        compare(Helpers.part(testCase, t.slider, "valueDisplay").editing, data.opens)
        if (data.opens) {
            compare(Helpers.part(testCase, t.slider, "valueField").text, "0")
            verify(!pill.visible)
        }
        compare(t.spy.count, 0)
    }

    function test_notEditableOpensNoField() {
        const t = createSlider({ value: 3, editable: false })
        mouseDoubleClickSequence(Helpers.part(testCase, t.slider, "valueLabel"))
        verify(!Helpers.part(testCase, t.slider, "valueDisplay").editing)
        mouseMove(Helpers.part(testCase, t.slider, "valueLabel"))
        verify(!Helpers.part(testCase, t.slider, "hoverFrame").visible)
    }

    function test_hoverFrameWhileEditable() {
        const t = createSlider({ value: 3, editable: true })
        mouseMove(Helpers.part(testCase, t.slider, "valueLabel"))
        tryCompare(Helpers.part(testCase, t.slider, "hoverFrame"), "visible", true)
    }

    function test_trackKeepsItsLength_data() {
        return [
            { tag: "room beside the label", width: 400, labelWidth: 100, stacked: false },
            { tag: "just room beside the label", width: 270, labelWidth: 100, stacked: false },
            { tag: "a narrowed panel", width: 223, labelWidth: 100, stacked: true },
            { tag: "a narrowed panel, wide label column", width: 268, labelWidth: 136, stacked: true },
        ]
    }

    // However narrow the row, the track stays long enough to drag: where the label column would
    // leave it less than 80 px, the label stands above the value and the slider, whole.
    function test_trackKeepsItsLength(data) {
        const t = createSlider({ width: data.width, labelWidth: data.labelWidth, label: "Desplazamiento Y",
                                 tooltipText: "Hilfe", from: 10, to: 5000, value: 637 })
        const track = Helpers.part(testCase, t.slider, "slider")
        const label = Helpers.part(testCase, t.slider, "nameLabel")
        const value = Helpers.part(testCase, t.slider, "valueDisplay")
        tryCompare(t.slider, "stacked", data.stacked)
        Helpers.settle(testCase, track)
        Helpers.settle(testCase, label)
        verify(track.width >= 80, "the track is " + track.width + " px long")
        const labelAt = label.mapToItem(t.slider, 0, 0)
        const valueAt = value.mapToItem(t.slider, 0, 0)
        if (data.stacked) {
            verify(!label.truncated, "the label is cut at " + label.width + " px")
            verify(labelAt.y + label.height <= valueAt.y + 0.5, "the label lies beside the value")
            compare(track.width, data.width - 84)
        } else {
            compare(Helpers.part(testCase, t.slider, "labelColumn").width, data.labelWidth)
            verify(labelAt.x + label.width <= valueAt.x, "the label lies over the value")
        }
        // The row keeps its width and takes the other arrangement when it widens or narrows.
        t.slider.width = data.stacked ? 400 : 223
        tryCompare(t.slider, "stacked", !data.stacked)
    }

    function test_helpIcon_data() {
        return [
            { tag: "no help text", tooltipText: "", iconVisible: false },
            { tag: "with help text", tooltipText: "Hilfe", iconVisible: true }
        ]
    }

    function test_helpIcon(data) {
        const t = createSlider({ label: "Ein sehr langer Beschriftungstext", tooltipText: data.tooltipText })
        const icon = Helpers.part(testCase, t.slider, "helpIcon")
        const label = Helpers.part(testCase, t.slider, "nameLabel")
        compare(icon.visible, data.iconVisible)
        compare(Helpers.part(testCase, t.slider, "labelColumn").width, 100)
        compare(label.width, data.iconVisible ? 100 - 6 - icon.width : 100)
        verify(label.truncated, "a long label ends in an ellipsis")
    }

    function test_hoverTooltips_data() {
        const number = "Doppelklick zum Bearbeiten"
        const autoPill = "Auto-Modus aktiv — Slider bewegen für manuellen Wert"
        const zeroPill = "Doppelklick: manuellen Wert eingeben"
        return [
            { tag: "number", over: "valueLabel", props: { editable: true }, showTooltips: true, text: number },
            { tag: "number, tooltips off", over: "valueLabel", props: { editable: true }, showTooltips: false, text: "" },
            { tag: "number, not editable", over: "valueLabel", props: { editable: false }, showTooltips: true, text: "" },
            { tag: "number, disabled", over: "valueLabel", props: { editable: true, enabled: false }, showTooltips: true, text: "" },
            { tag: "min pill", over: "minPill", props: { atMinLabel: "AUTO", editable: false }, showTooltips: true, text: autoPill },
            { tag: "min pill, tooltips off", over: "minPill", props: { atMinLabel: "AUTO" }, showTooltips: false, text: "" },
            { tag: "min pill, disabled", over: "minPill", props: { atMinLabel: "AUTO", enabled: false }, showTooltips: true, text: "" },
            { tag: "zero pill", over: "zeroPill", props: { zeroLabel: "AF", editable: true }, showTooltips: true, text: zeroPill },
            { tag: "zero pill, not editable", over: "zeroPill", props: { zeroLabel: "AF", editable: false }, showTooltips: true, text: "" }
        ]
    }

    function test_hoverTooltips(data) {
        Settings.showTooltips = data.showTooltips
        const t = createSlider(data.props)
        mouseMove(Helpers.part(testCase, t.slider, data.over))
        if (data.text === "") {
            wait(100)
            verify(!ToolTip.toolTip.visible)
        } else {
            tryCompare(ToolTip.toolTip, "visible", true)
            compare(ToolTip.toolTip.text, data.text)
        }
    }

    // A slider built or moved under a resting pointer shows no hover frame and no tip on its value
    // until the pointer moves on it; then it does, and leaving takes them away.
    function test_restingPointerBringsNoTip_data() {
        const number = "Doppelklick zum Bearbeiten"
        return [
            { tag: "number, built under it", over: "valueLabel", how: "built", props: { editable: true }, text: number },
            { tag: "number, moved under it", over: "valueLabel", how: "moved", props: { editable: true }, text: number },
            { tag: "min pill, built under it", over: "minPill", how: "built",
              props: { atMinLabel: "AUTO", editable: false }, text: "Auto-Modus aktiv — Slider bewegen für manuellen Wert" },
        ]
    }

    function test_restingPointerBringsNoTip(data) {
        Settings.showTooltips = true
        // Where the part will lie: found on a slider built first and taken away.
        const probe = createSlider(data.props)
        const part = Helpers.part(testCase, probe.slider, data.over)
        const spot = part.mapToItem(testCase, part.width / 2, part.height / 2)
        probe.slider.destroy()
        wait(50)
        mouseMove(testCase, spot.x - 1, spot.y)
        mouseMove(testCase, spot.x, spot.y)
        const t = createSlider(data.props)
        if (data.how === "moved") {
            t.slider.y = 120
            wait(50)
            t.slider.y = 0
        }
        const frame = Helpers.part(testCase, t.slider, "hoverFrame")
        const over = Helpers.part(testCase, t.slider, data.over)
        verify(over.contains(over.mapFromItem(testCase, spot.x, spot.y)), "the part is not under the pointer")
        wait(250)
        verify(!ToolTip.toolTip.visible, "the tip came up under the resting pointer")
        verify(!frame.visible, "the hover frame came up under the resting pointer")
        mouseMove(testCase, spot.x + 1, spot.y)
        tryCompare(ToolTip.toolTip, "visible", true)
        compare(ToolTip.toolTip.text, data.text)
        compare(frame.visible, data.over === "valueLabel")
        mouseMove(away)
        tryCompare(ToolTip.toolTip, "visible", false)
        verify(!frame.visible)
    }

    function test_rangeTipIgnoresTooltipSetting() {
        Settings.showTooltips = false
        const t = createSlider({ from: -1.5, to: 2, stepSize: 0.5, value: 0, editable: true })
        const field = openEditor(t.slider)
        mouseMove(field, 5, 5)
        mouseMove(field, 10, 6)
        tryCompare(ToolTip.toolTip, "visible", true)
        compare(ToolTip.toolTip.text, "Bereich -1.50 – 2.00  ·  Punkt (.) als Dezimaltrennzeichen")
    }

    // --- buttons -----------------------------------------------------------------------------

    function test_buttons_data() {
        return [
            { tag: "minus steps down", button: "minusButton", from: 0, to: 100, step: 1, value: 5, enabled: true, emits: 4 },
            { tag: "minus disabled at from", button: "minusButton", from: 0, to: 100, step: 1, value: 0, enabled: false },
            { tag: "minus limited to from", button: "minusButton", from: 0, to: 100, step: 1, value: 0.3, enabled: true, emits: 0 },
            { tag: "minus from above the range", button: "minusButton", from: 0, to: 100, step: 1, value: 150, enabled: true, emits: 149 },
            { tag: "minus by half steps", button: "minusButton", from: 0, to: 10, step: 0.5, value: 2, enabled: true, emits: 1.5 },
            { tag: "plus steps up", button: "plusButton", from: 0, to: 100, step: 1, value: 5, enabled: true, emits: 6 },
            { tag: "plus disabled at to", button: "plusButton", from: 0, to: 100, step: 1, value: 100, enabled: false },
            { tag: "plus limited to to", button: "plusButton", from: 0, to: 100, step: 1, value: 99.7, enabled: true, emits: 100 },
            { tag: "plus from below the range", button: "plusButton", from: 0, to: 100, step: 1, value: -10, enabled: true, emits: -9 },
            { tag: "plus does not round", button: "plusButton", from: 0, to: 100, step: 1, value: 2.25, enabled: true, emits: 3.25 }
        ]
    }

    function test_buttons(data) {
        const t = createSlider({ from: data.from, to: data.to, stepSize: data.step, value: data.value })
        const button = Helpers.part(testCase, t.slider, data.button)
        compare(button.enabled, data.enabled)
        mouseClick(button)
        if (data.enabled) {
            compare(emitted(t.spy), [data.emits])
        } else {
            compare(t.spy.count, 0)
        }
    }

    function test_buttonRepeatSteps() {
        const t = createSlider({ from: 0, to: 100, value: 90 })
        writeBack(t.slider)
        const plus = Helpers.part(testCase, t.slider, "plusButton")
        mousePress(plus)
        wait(450)
        compare(t.spy.count, 0, "nothing before the 600 ms repeat delay")
        // 600 ms delay, then one step every 80 ms, each from the value the caller wrote.
        tryVerify(function() { return t.spy.count >= 4 }, 1000 * testTimeoutFactor)
        mouseRelease(plus)
        const values = emitted(t.spy)
        for (let i = 0; i < values.length; ++i)
            compare(values[i], 91 + i)
        const count = t.spy.count
        wait(250)
        compare(t.spy.count, count, "repeating stops on release")
    }

    function test_buttonRepeatStopsAtBound() {
        const t = createSlider({ from: 0, to: 100, value: 97 })
        writeBack(t.slider)
        const plus = Helpers.part(testCase, t.slider, "plusButton")
        mousePress(plus)
        tryCompare(plus, "enabled", false, 2000 * testTimeoutFactor)
        wait(250)
        mouseRelease(plus)
        compare(emitted(t.spy), [98, 99, 100])
        compare(t.slider.value, 100)
    }

    // --- wheel -------------------------------------------------------------------------------

    function test_wheel_data() {
        return [
            { tag: "up adds one", step: 1, value: 50, dx: 0, dy: 120, mods: Qt.NoModifier, emits: 51 },
            { tag: "down subtracts one", step: 1, value: 50, dx: 0, dy: -120, mods: Qt.NoModifier, emits: 49 },
            { tag: "small delta is one step", step: 1, value: 50, dx: 0, dy: 8, mods: Qt.NoModifier, emits: 51 },
            { tag: "half step moves by one", step: 0.5, value: 50, dx: 0, dy: 120, mods: Qt.NoModifier, emits: 51 },
            { tag: "half step with ctrl moves by ten", step: 0.5, value: 50, dx: 0, dy: -120, mods: Qt.ControlModifier, emits: 40 },
            { tag: "step rounds half up", step: 2.5, value: 50, dx: 0, dy: 120, mods: Qt.NoModifier, emits: 53 },
            { tag: "shift changes nothing", step: 1, value: 50, dx: 0, dy: 120, mods: Qt.ShiftModifier, emits: 51 },
            { tag: "at to emits to again", step: 1, value: 100, dx: 0, dy: 120, mods: Qt.NoModifier, emits: 100 },
            { tag: "limited to from", step: 1, value: 5, dx: 0, dy: -120, mods: Qt.ControlModifier, emits: 0 },
            { tag: "sideways scroll changes nothing", step: 1, value: 50, dx: 120, dy: 0, mods: Qt.NoModifier },
            { tag: "zero delta changes nothing", step: 1, value: 50, dx: 0, dy: 0, mods: Qt.NoModifier }
        ]
    }

    function test_wheel(data) {
        const t = createSlider({ from: 0, to: 100, stepSize: data.step, value: data.value })
        const target = Helpers.part(testCase, t.slider, "slider")
        mouseWheel(target, target.width / 2, target.height / 2, data.dx, data.dy, Qt.NoButton, data.mods)
        if (data.emits === undefined)
            compare(t.spy.count, 0)
        else
            compare(emitted(t.spy), [data.emits])
    }

    // Events that the handler may pass on without vertical movement must not step down.
    function test_wheelTarget_data() {
        return [
            { tag: "up", dy: 120, ctrl: false, expected: 51 },
            { tag: "down", dy: -1, ctrl: false, expected: 49 },
            { tag: "down with ctrl", dy: -120, ctrl: true, expected: 40 },
            { tag: "no vertical movement", dy: 0, ctrl: false, expected: NaN },
            { tag: "no vertical movement with ctrl", dy: 0, ctrl: true, expected: NaN }
        ]
    }

    function test_wheelTarget(data) {
        const next = SliderValues.wheelTarget(50, data.dy, 0.5, data.ctrl, 0, 100)
        if (isNaN(data.expected))
            verify(isNaN(next), "got " + next)
        else
            compare(next, data.expected)
    }

    function test_wheelOverValueLineAndButtons() {
        const t = createSlider({ value: 50 })
        mouseWheel(Helpers.part(testCase, t.slider, "valueLabel"), 10, 5, 0, 120)
        mouseWheel(Helpers.part(testCase, t.slider, "minusButton"), 20, 20, 0, 120)
        compare(emitted(t.spy), [51, 51])
    }

    function test_wheelIgnoredOverLabelAndWhileDisabled() {
        const t = createSlider({ label: "Gain", value: 50 })
        mouseWheel(Helpers.part(testCase, t.slider, "nameLabel"), 5, 5, 0, 120)
        compare(t.spy.count, 0)
        t.slider.enabled = false
        mouseWheel(Helpers.part(testCase, t.slider, "slider"), 20, 10, 0, 120)
        compare(t.spy.count, 0)
    }

    function test_wheelOverTheLabelGoesToThePage_data() {
        return [
            { tag: "label beside the value", width: 400, stacked: false },
            { tag: "label above the value", width: 223, stacked: true },
        ]
    }

    // The label's part of the row, beside the value or above it, leaves the wheel to the page;
    // below a stacked label the value line still steps.
    function test_wheelOverTheLabelGoesToThePage(data) {
        const t = createSlider({ label: "Gain", value: 50, width: data.width })
        tryCompare(t.slider, "stacked", data.stacked)
        Helpers.settle(testCase, Helpers.part(testCase, t.slider, "valueLabel"))
        wheelsLeft = 0
        const label = Helpers.part(testCase, t.slider, "nameLabel")
        mouseWheel(label, 5, label.height / 2, 0, 120)
        // The free end of the label's line, too.
        const line = label.parent.parent
        mouseWheel(line, line.width - 5, line.height / 2, 0, 120)
        compare(t.spy.count, 0)
        compare(wheelsLeft, 2)
        const value = Helpers.part(testCase, t.slider, "valueLabel")
        mouseWheel(value, value.width - 5, value.height / 2, 0, 120)
        compare(emitted(t.spy), [51])
        compare(wheelsLeft, 2)
    }

    function test_wheelWhileEditingKeepsTypedText() {
        const t = createSlider({ value: 50, editable: true })
        const field = openEditor(t.slider)
        typeText("7")
        mouseWheel(Helpers.part(testCase, t.slider, "plusButton"), 20, 20, 0, 120)
        compare(emitted(t.spy), [51])
        compare(field.text, "7")
        verify(Helpers.part(testCase, t.slider, "valueDisplay").editing)
        keyClick(Qt.Key_Return)
        compare(emitted(t.spy), [51, 7])
    }

    // --- slider ------------------------------------------------------------------------------

    function test_sliderKeyboardStepEmits() {
        const t = createSlider({ value: 10 })
        const slider = Helpers.part(testCase, t.slider, "slider")
        slider.forceActiveFocus()
        keyClick(Qt.Key_Right)
        compare(emitted(t.spy), [11])
    }

    function test_sliderClickRoundsToStepAndReturnsWithoutWriteBack() {
        const t = createSlider({ from: 0, to: 10, stepSize: 1, value: 2 })
        const slider = Helpers.part(testCase, t.slider, "slider")
        mouseClick(slider, slider.leftPadding + slider.availableWidth * 0.73, slider.height / 2)
        compare(t.spy.count, 1)
        const v = t.spy.signalArguments[0][0]
        compare(v, Math.round(v), "a whole number of steps")
        verify(v >= 6 && v <= 8, "near the click: " + v)
        compare(slider.value, 2, "the caller did not write, so the handle is back on the value")
    }

    function test_handleKeepsPointerWhileDragging() {
        const t = createSlider({ from: 0, to: 10, value: 2 })
        const slider = Helpers.part(testCase, t.slider, "slider")
        const y = slider.height / 2
        mousePress(slider, slider.leftPadding + slider.availableWidth * 0.2, y)
        mouseMove(slider, slider.leftPadding + slider.availableWidth * 0.8, y)
        verify(t.spy.count > 0)
        t.slider.value = 5
        verify(slider.value > 7, "the caller's value does not move the pressed handle")
        mouseRelease(slider, slider.leftPadding + slider.availableWidth * 0.8, y)
        compare(slider.value, 5)
    }

    function test_rangeChangeResyncsHandle() {
        const t = createSlider({ from: 0, to: 100, value: 150 })
        const slider = Helpers.part(testCase, t.slider, "slider")
        compare(slider.value, 100)
        t.slider.to = 200
        compare(slider.value, 150)
        t.slider.from = 160
        compare(slider.value, 160)
        t.slider.from = 0
        compare(slider.value, 150)
    }

    function test_outsideChangesEmitNothing() {
        const t = createSlider({ value: 10, editable: true })
        t.slider.value = 20
        t.slider.to = 50
        t.slider.from = 30
        t.slider.stepSize = 0.5
        t.slider.value = 40
        compare(Helpers.part(testCase, t.slider, "slider").value, 40)
        compare(t.spy.count, 0)
    }

    // --- inline field ------------------------------------------------------------------------

    function test_openEditorSelectsFormattedValue() {
        const t = createSlider({ value: 12.3456, decimals: 2, editable: true })
        const field = openEditor(t.slider)
        compare(field.text, "12.35")
        compare(field.selectedText, "12.35")
        verify(!Helpers.part(testCase, t.slider, "valueLabel").visible)
    }

    function test_commit_data() {
        return [
            { tag: "whole number", keys: "42", emits: 42 },
            { tag: "point", keys: "1.5", emits: 1.5 },
            { tag: "comma", keys: "1,5", emits: 1.5 },
            { tag: "trailing point", keys: "12.", emits: 12 },
            { tag: "leading point", keys: ".5", emits: 0.5 },
            { tag: "negative", keys: "-2.5", emits: -2.5 },
            { tag: "above to", keys: "150", emits: 100 },
            { tag: "below from", keys: "-50", emits: -10 },
            { tag: "lone minus", keys: "-" },
            { tag: "lone point", keys: "." },
            { tag: "minus and point", keys: "-." },
            { tag: "emptied", keys: "" }
        ]
    }

    function test_commit(data) {
        const t = createSlider({ from: -10, to: 100, value: 3, editable: true })
        openEditor(t.slider)
        keyClick(Qt.Key_Backspace)
        typeText(data.keys)
        keyClick(Qt.Key_Return)
        verify(!Helpers.part(testCase, t.slider, "valueDisplay").editing)
        verify(Helpers.part(testCase, t.slider, "valueLabel").visible)
        if (data.emits === undefined)
            compare(t.spy.count, 0)
        else
            compare(emitted(t.spy), [data.emits])
        // Losing the focus after the commit does not commit a second time.
        elsewhere.forceActiveFocus()
        compare(t.spy.count, data.emits === undefined ? 0 : 1)
    }

    function test_refusedInput_data() {
        return [
            { tag: "letter", keys: "1a2", text: "12" },
            { tag: "second separator", keys: "1.2.3", text: "1.23" },
            { tag: "second comma", keys: "1,2,3", text: "1.23" },
            { tag: "minus after the first character", keys: "1-2", text: "12" },
            { tag: "plus sign", keys: "+5", text: "5" }
        ]
    }

    function test_refusedInput(data) {
        const t = createSlider({ value: 3, editable: true })
        const field = openEditor(t.slider)
        keyClick(Qt.Key_Backspace)
        typeText(data.keys)
        compare(field.text, data.text)
    }

    function test_untouchedFieldCommitsNothing_data() {
        return [
            { tag: "enter", how: "enter" },
            { tag: "focus elsewhere", how: "focus" }
        ]
    }

    function test_untouchedFieldCommitsNothing(data) {
        // The field holds only the rounded value; committing it would change 12.3456 to 12.35.
        const t = createSlider({ value: 12.3456, decimals: 2, editable: true })
        openEditor(t.slider)
        if (data.how === "enter")
            keyClick(Qt.Key_Return)
        else
            elsewhere.forceActiveFocus()
        verify(!Helpers.part(testCase, t.slider, "valueDisplay").editing)
        compare(t.spy.count, 0)
    }

    function test_retypedSameTextCommits() {
        const t = createSlider({ value: 7, editable: true })
        openEditor(t.slider)
        typeText("7")
        keyClick(Qt.Key_Return)
        compare(emitted(t.spy), [7])
    }

    function test_escapeCancels() {
        const t = createSlider({ value: 3, editable: true })
        const field = openEditor(t.slider)
        typeText("42")
        keyClick(Qt.Key_Escape)
        verify(!Helpers.part(testCase, t.slider, "valueDisplay").editing)
        elsewhere.forceActiveFocus()
        verify(!field.activeFocus)
        compare(t.spy.count, 0)
        compare(Helpers.part(testCase, t.slider, "valueLabel").text, "3")
    }

    function test_focusLossCommits_data() {
        return [
            { tag: "focus elsewhere", how: "focus" },
            { tag: "control disabled", how: "disable" }
        ]
    }

    function test_focusLossCommits(data) {
        const t = createSlider({ value: 3, editable: true })
        openEditor(t.slider)
        typeText("42")
        if (data.how === "focus")
            elsewhere.forceActiveFocus()
        else
            t.slider.enabled = false
        verify(!Helpers.part(testCase, t.slider, "valueDisplay").editing)
        compare(emitted(t.spy), [42])
    }

    function test_valueChangeWhileEditingKeepsText() {
        const t = createSlider({ value: 3, editable: true })
        const field = openEditor(t.slider)
        typeText("8")
        t.slider.value = 20
        compare(field.text, "8")
    }

    function test_commaHint() {
        const t = createSlider({ value: 3, editable: true, accentColor: "#E53935" })
        const field = openEditor(t.slider)
        const hint = Helpers.part(testCase, t.slider, "commaHint")
        verify(!hint.visible)
        typeText("15")
        keyClick(Qt.Key_Left)
        keyClick(",")
        compare(field.text, "1.5")
        compare(field.cursorPosition, 2)
        verify(hint.visible)
        tryCompare(hint, "opacity", 1)
        tryVerify(function() { return Qt.colorEqual(field.background.border.color, "#F57F17") })
        wait(1000)
        verify(hint.visible, "still shown before 1800 ms")
        tryCompare(hint, "visible", false, 1500 * testTimeoutFactor)
        tryVerify(function() { return Qt.colorEqual(field.background.border.color, "#E53935") })
        keyClick(Qt.Key_Return)
        compare(emitted(t.spy), [1.5])
    }

    function test_commaHintHiddenByCommit() {
        const t = createSlider({ value: 3, editable: true })
        openEditor(t.slider)
        typeText("2,5")
        verify(Helpers.part(testCase, t.slider, "commaHint").visible)
        keyClick(Qt.Key_Return)
        verify(!Helpers.part(testCase, t.slider, "commaHint").visible)
        compare(emitted(t.spy), [2.5])
    }

    // --- disabled ----------------------------------------------------------------------------

    function test_disabledLook() {
        const t = createSlider({ label: "Fokus", value: 3, editable: true, enabled: false })
        verify(Qt.colorEqual(Helpers.part(testCase, t.slider, "nameLabel").color, Theme.textMuted))
        verify(Qt.colorEqual(Helpers.part(testCase, t.slider, "valueLabel").color, Theme.sliderValueDis))
        verify(!Helpers.part(testCase, t.slider, "minusButton").enabled)
        verify(!Helpers.part(testCase, t.slider, "plusButton").enabled)
        verify(!Helpers.part(testCase, t.slider, "slider").enabled)
        mouseDoubleClickSequence(Helpers.part(testCase, t.slider, "valueLabel"))
        verify(!Helpers.part(testCase, t.slider, "valueDisplay").editing)
        t.slider.enabled = true
        verify(Qt.colorEqual(Helpers.part(testCase, t.slider, "nameLabel").color, Theme.sliderLabel))
        verify(Qt.colorEqual(Helpers.part(testCase, t.slider, "valueLabel").color, Theme.sliderValue))
    }
}
