import QtQuick
import QtQuick.Controls.Material
import QtTest
import KlarVis

import "../TestHelpers.js" as Helpers

// The focus-preset strip against the real backend with its scripted camera: its width, the
// update mark, the chip buttons, the focus-tap toggle, and the naming and renaming keys.
TestCase {
    id: testCase
    name: "FocusPresetOverlay"
    when: windowShown
    visible: true
    width: 500
    height: 500

    property bool savedShowValue: false
    property int savedFocus: 0

    Component {
        id: stripComponent
        FocusPresetOverlay {
            x: 10
            y: 10
        }
    }

    // The strip in a window of either theme, lower than its list.
    Component {
        id: lightStripComponent
        Item {
            property alias strip: lightStrip
            width: 400
            height: 300
            Material.theme: Material.Light
            FocusPresetOverlay {
                id: lightStrip
                x: 10
                y: 10
                maximumHeight: 280
            }
        }
    }

    Component {
        id: darkStripComponent
        Item {
            property alias strip: darkStrip
            width: 400
            height: 300
            Material.theme: Material.Dark
            FocusPresetOverlay {
                id: darkStrip
                x: 10
                y: 10
                maximumHeight: 280
            }
        }
    }

    // Something else that takes the keyboard focus.
    TextInput {
        id: elsewhere
        x: 10
        y: 460
        width: 100
        height: 20
    }

    function initTestCase() {
        savedShowValue = Settings.focusPresetShowValue
        savedFocus = Collimation.focusValue
    }

    function cleanupTestCase() {
        Settings.focusPresetShowValue = savedShowValue
        Collimation.focusValue = savedFocus
    }

    function init() {
        failOnWarning(/.*/)
        Settings.focusPresetShowValue = false
        Collimation.focusTapModeActive = false
        verify(Collimation.selectedCameraName !== "")
    }

    function cleanup() {
        if (Collimation.calibrationActive)
            Collimation.cancelCalibration()
        while (Collimation.focusPresets.length > 0)
            Collimation.removeFocusPreset(0)
    }

    function names() {
        return Collimation.focusPresets.map(p => p.name)
    }

    // Lets the layout place rebuilt chips before the pointer goes to them.
    function settle(strip) {
        waitForItemPolished(findChild(strip, "presetCol"))
        wait(20)
    }

    // The current delegate; chips of an earlier list may linger until deleted.
    function chip(strip, i) {
        return findChild(strip, "presetCol").itemAtIndex(i)
    }

    function test_emptyListShowsTheHeaderOnly() {
        const strip = createTemporaryObject(stripComponent, testCase)
        compare(strip.width, 150)
        verify(!findChild(strip, "presetBox").visible)
        compare(strip.height, 40)
    }

    function test_width() {
        const strip = createTemporaryObject(stripComponent, testCase)
        Collimation.addFocusPreset("Nah")
        settle(strip)
        compare(strip.width, 150)
        Collimation.addFocusPreset("Ein sehr langer Name für einen Fokuspunkt am Rand des Feldes")
        tryCompare(strip, "width", 320)
        verify(findChild(chip(strip, 1), "nameLabel").truncated)
        // The value pill keeps its size while the name gives way.
        Settings.focusPresetShowValue = true
        compare(strip.width, 320)
        verify(findChild(chip(strip, 1), "valuePill").visible)
        Collimation.removeFocusPreset(1)
        tryCompare(strip, "width", 150)
    }

    // Below its largest width the strip is as wide as its longest name needs: no name is cut,
    // with or without the value pill and the update mark, whatever fraction of a pixel the
    // texts' widths end in.
    function test_namesWholeBelowTheLimit_data() {
        return [
            { tag: "long name with value", names: ["Mond", "Saturn Barlow 2x Nacht"], showValue: true, dirty: false },
            { tag: "numbered with value", names: ["Preset Nr 9", "Preset Nr 10", "Preset Nr 11"], showValue: true,
              dirty: false },
            { tag: "numbered, update mark", names: ["Preset Nr 10", "Preset Nr 11"], showValue: true, dirty: true },
            { tag: "without value", names: ["Saturn Barlow 2x Nacht", "Jupiter"], showValue: false, dirty: false },
            { tag: "narrow letters", names: ["ill.ill.ill.ill.ill.ill", "fiji"], showValue: true, dirty: false },
            { tag: "wide letters", names: ["WMWMWMWMWMWMWM", "Venus"], showValue: true, dirty: true },
        ]
    }

    function test_namesWholeBelowTheLimit(data) {
        Settings.focusPresetShowValue = data.showValue
        const strip = createTemporaryObject(stripComponent, testCase)
        for (let i = 0; i < data.names.length; ++i) {
            Collimation.focusValue = 1000 + 7 * i
            Collimation.addFocusPreset(data.names[i])
        }
        if (data.dirty)
            Collimation.focusValue = 4242
        compare(Collimation.activeFocusPresetDirty, data.dirty)
        settle(strip)
        verify(strip.width < strip.maxWidth, "the strip is " + strip.width + " px wide")
        for (let i = 0; i < data.names.length; ++i) {
            const label = findChild(chip(strip, i), "nameLabel")
            waitForItemPolished(findChild(chip(strip, i), "chipRow"))
            verify(!label.truncated, "\"" + data.names[i] + "\" is cut at " + label.width + " px in a strip "
                   + strip.width + " px wide")
        }
    }

    // The plate is as wide as the widest chip would be, built or not.
    function test_widthFromTheChipsTexts_data() {
        return [
            { tag: "name", name: "Nahe Einstellung", showValue: false, focus: 5 },
            { tag: "name and value", name: "Mond", showValue: true, focus: 123456 },
        ]
    }

    function test_widthFromTheChipsTexts(data) {
        Settings.focusPresetShowValue = data.showValue
        Collimation.focusValue = data.focus
        const strip = createTemporaryObject(stripComponent, testCase)
        Collimation.addFocusPreset(data.name)
        settle(strip)
        compare(findChild(strip, "presetBox").implicitWidth, chip(strip, 0).implicitWidth + 2 * strip.platePadding)
        Collimation.focusValue = data.focus + 1
        compare(findChild(strip, "presetBox").implicitWidth, chip(strip, 0).implicitWidth + 2 * strip.platePadding)
    }

    // Many presets: only the chips within the window are built, one rename field each; the strip
    // still takes its width and height from all of them.
    function test_manyPresetsBuildOnlyWhatShows() {
        for (let i = 0; i < 300; ++i)
            Collimation.addFocusPreset(i === 250 ? "Ein sehr langer Name für einen Fokuspunkt am Rand des Feldes"
                                                 : "P" + i)
        const strip = createTemporaryObject(stripComponent, testCase)
        settle(strip)
        compare(strip.width, 320)
        compare(findChild(strip, "presetBox").implicitHeight, 300 * 32 - 2 + 2 * strip.platePadding)
        const shown = Math.ceil(testCase.height / (strip.chipHeight + 2))
        const built = () => {
            const items = findChild(strip, "presetCol").contentItem.children
            const chips = []
            for (let i = 0; i < items.length; ++i) {
                if (items[i].objectName.startsWith("chip"))
                    chips.push(items[i])
            }
            return chips
        }
        const chips = built().length
        verify(chips >= shown - 3 && chips <= shown + 1, chips + " chips, " + shown + " rows in the window")
        compare(built().filter(item => findChild(item, "renameField")).length, 0)
        // A rename field comes with its rename, and only one.
        mouseDoubleClickSequence(findChild(chip(strip, 3), "chipMouse"))
        compare(strip.renamingIndex, 3)
        compare(built().filter(item => findChild(item, "renameField")).length, 1)
        keyClick(Qt.Key_Escape)
        compare(strip.renamingIndex, -1)
    }

    function test_valuePill() {
        Collimation.focusValue = 0
        const strip = createTemporaryObject(stripComponent, testCase)
        Collimation.addFocusPreset("Stern")
        const pill = findChild(chip(strip, 0), "valuePill")
        verify(!pill.visible)
        Settings.focusPresetShowValue = true
        verify(pill.visible)
        compare(findChild(chip(strip, 0), "valueLabel").text, "f=0")
    }

    function test_updateMarkOnlyOnTheActiveChangedChip() {
        Collimation.focusValue = 100
        const strip = createTemporaryObject(stripComponent, testCase)
        Collimation.addFocusPreset("A")
        Collimation.addFocusPreset("B")
        settle(strip)
        verify(!findChild(chip(strip, 0), "updateButton").visible)
        verify(!findChild(chip(strip, 1), "updateButton").visible)
        Collimation.focusValue = 130
        verify(!findChild(chip(strip, 0), "updateButton").visible)
        verify(findChild(chip(strip, 1), "updateButton").visible)
        Collimation.focusValue = 100
        verify(!findChild(chip(strip, 1), "updateButton").visible)
        Collimation.focusValue = 140
        settle(strip)
        // The button takes its place in the chip's row when that row is laid out again.
        const update = findChild(chip(strip, 1), "updateMouse")
        Helpers.settle(testCase, update)
        mouseClick(update)
        compare(Collimation.focusPresets[1].focusValue, 140)
        compare(names(), ["A", "B"])
        verify(!findChild(chip(strip, 1), "updateButton").visible)
    }

    function test_chipClickAppliesAndCrossRemoves() {
        Collimation.focusValue = 100
        const strip = createTemporaryObject(stripComponent, testCase)
        Collimation.addFocusPreset("A")
        Collimation.focusValue = 200
        Collimation.addFocusPreset("B")
        settle(strip)
        mouseClick(findChild(chip(strip, 0), "chipMouse"))
        compare(Collimation.focusValue, 100)
        compare(Collimation.activeFocusPresetIndex, 0)
        mouseClick(findChild(chip(strip, 0), "removeMouse"))
        compare(names(), ["B"])
        compare(Collimation.activeFocusPresetIndex, -1)
    }

    function test_focusToggle() {
        const strip = createTemporaryObject(stripComponent, testCase)
        const toggle = findChild(strip, "focusToggle")
        mouseClick(toggle)
        verify(Collimation.focusTapModeActive)
        tryCompare(findChild(toggle, "led"), "color", Qt.color("#37D067"))
        verify(findChild(toggle, "ledGlow").visible)
        mouseClick(toggle)
        verify(!Collimation.focusTapModeActive)
        verify(!findChild(toggle, "ledGlow").visible)
    }

    // Taps wait for the end of a calibration: the toggle is dimmed and inert meanwhile.
    function test_focusToggleInertDuringCalibration() {
        const strip = createTemporaryObject(stripComponent, testCase)
        const toggle = findChild(strip, "focusToggle")
        Collimation.startCalibration()
        verify(Collimation.calibrationActive)
        tryCompare(toggle, "opacity", 0.3)
        mouseClick(toggle)
        verify(!Collimation.focusTapModeActive)
        Collimation.cancelCalibration()
        mouseClick(toggle)
        verify(Collimation.focusTapModeActive)
    }

    function test_naming_data() {
        return [
            { tag: "Enter adds the typed name, trimmed", text: "  Nah  ", key: Qt.Key_Return, names: ["Nah"], adding: false },
            { tag: "Enter on an empty field adds the default name", text: "", key: Qt.Key_Return, names: ["Preset 1"], adding: false },
            { tag: "Enter on blanks adds the default name", text: "   ", key: Qt.Key_Return, names: ["Preset 1"], adding: false },
            { tag: "Escape adds nothing", text: "Nah", key: Qt.Key_Escape, names: [], adding: false },
            { tag: "focus loss keeps a field with text", text: "Nah", key: "focus", names: [], adding: true },
            { tag: "focus loss closes an empty field", text: "", key: "focus", names: [], adding: false },
        ]
    }

    function test_naming(data) {
        const strip = createTemporaryObject(stripComponent, testCase)
        mouseClick(findChild(strip, "addMouse"))
        verify(strip.adding)
        const field = findChild(strip, "namingField")
        verify(field.activeFocus)
        field.text = data.text
        if (data.key === "focus")
            elsewhere.forceActiveFocus()
        else
            keyClick(data.key)
        compare(strip.adding, data.adding)
        compare(names(), data.names)
        if (data.adding)
            compare(field.text, data.text)
    }

    function test_rename_data() {
        return [
            { tag: "Enter renames", text: "  Fern ", act: "enter", names: ["A", "Fern"] },
            { tag: "Enter with blanks keeps the name", text: "  ", act: "enter", names: ["A", "B"] },
            { tag: "Escape keeps the name", text: "Fern", act: "escape", names: ["A", "B"] },
            { tag: "focus loss keeps the edit", text: "Fern", act: "focus", names: ["A", "Fern"] },
            { tag: "focus loss with blanks drops it", text: " ", act: "focus", names: ["A", "B"] },
            { tag: "the add button takes the focus and keeps the edit", text: "Fern", act: "add", names: ["A", "Fern"] },
            { tag: "another chip's rename drops the edit", text: "Fern", act: "other", names: ["A", "B"] },
        ]
    }

    function test_rename(data) {
        const strip = createTemporaryObject(stripComponent, testCase)
        Collimation.addFocusPreset("A")
        Collimation.addFocusPreset("B")
        settle(strip)
        const c = chip(strip, 1)
        mouseDoubleClickSequence(findChild(c, "chipMouse"))
        compare(strip.renamingIndex, 1)
        const field = findChild(c, "renameField")
        verify(field.activeFocus)
        compare(field.selectedText, "B")
        verify(!findChild(c, "chipRow").visible)
        field.text = data.text
        if (data.act === "enter")
            keyClick(Qt.Key_Return)
        else if (data.act === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.act === "focus")
            elsewhere.forceActiveFocus()
        else if (data.act === "add") {
            // Past the double-click interval: a press within it would end the double-click.
            wait(600)
            mouseClick(findChild(strip, "addMouse"))
        }
        else if (data.act === "other")
            mouseDoubleClickSequence(findChild(chip(strip, 0), "chipMouse"))
        compare(names(), data.names)
        compare(strip.renamingIndex, data.act === "other" ? 0 : -1)
    }

    // A rebuilt list may hold another preset at the renamed index: the rename closes unsaved.
    function test_listChangeClosesTheRename() {
        const strip = createTemporaryObject(stripComponent, testCase)
        Collimation.addFocusPreset("A")
        Collimation.addFocusPreset("B")
        Collimation.addFocusPreset("C")
        settle(strip)
        mouseDoubleClickSequence(findChild(chip(strip, 1), "chipMouse"))
        compare(strip.renamingIndex, 1)
        findChild(chip(strip, 1), "renameField").text = "Neu"
        Collimation.removeFocusPreset(0)
        compare(strip.renamingIndex, -1)
        keyClick(Qt.Key_Return)
        compare(names(), ["B", "C"])
        // The closed field goes with the next deferred deletion.
        tryVerify(() => !findChild(chip(strip, 0), "renameField"))
    }

    // Forty presets, the list scrolled so that the one at place 22 is first: a change of the list,
    // made in the strip or by the controller, leaves the list where it was; the removed preset's
    // place goes to the next one.
    function test_listKeepsItsPlace_data() {
        return [
            { tag: "removed by the controller", act: "remove", first: "P24" },
            { tag: "removed by its cross", act: "cross", first: "P24" },
            { tag: "renamed by the controller", act: "rename", first: "Neu" },
            { tag: "renamed in its field", act: "field", first: "Neu" },
            { tag: "updated", act: "update", first: "P23" },
            { tag: "applied", act: "apply", first: "P23" },
            { tag: "one added", act: "add", first: "P23" },
        ]
    }

    function test_listKeepsItsPlace(data) {
        for (let i = 1; i <= 40; ++i) {
            Collimation.focusValue = i
            Collimation.addFocusPreset("P" + i)
        }
        const strip = createTemporaryObject(stripComponent, testCase)
        const list = findChild(strip, "presetCol")
        settle(strip)
        verify(list.interactive, "the list does not scroll")
        list.positionViewAtIndex(22, ListView.Beginning)
        settle(strip)
        const place = list.contentY
        verify(place > 0)
        const first = () => list.itemAt(list.width / 2, list.contentY + 1)
        compare(first().index, 22)
        const c = chip(strip, 22)
        if (data.act === "remove") {
            Collimation.removeFocusPreset(22)
        } else if (data.act === "cross") {
            mouseClick(findChild(c, "removeMouse"))
        } else if (data.act === "rename") {
            Collimation.renameFocusPreset(22, "Neu")
        } else if (data.act === "field") {
            mouseDoubleClickSequence(findChild(c, "chipMouse"))
            findChild(c, "renameField").text = "Neu"
            keyClick(Qt.Key_Return)
        } else if (data.act === "update") {
            Collimation.applyFocusPreset(22)
            Collimation.focusValue = 777
            Collimation.updateFocusPreset(22)
            compare(Collimation.focusPresets[22].focusValue, 777)
        } else if (data.act === "apply") {
            mouseClick(findChild(c, "chipMouse"))
            compare(Collimation.activeFocusPresetIndex, 22)
        } else if (data.act === "add") {
            Collimation.addFocusPreset("P41")
        }
        settle(strip)
        compare(list.contentY, place)
        compare(first().index, 22)
        compare(first().name, data.first)
    }

    // A double click on a cross takes its preset only: the list closes up under the pointer, and
    // the second click lands on the cross of the preset that moved there. A click after the
    // double-click interval is a deliberate one and removes.
    function test_doubleClickOnCrossRemovesOne() {
        for (let i = 1; i <= 40; ++i)
            Collimation.addFocusPreset("P" + i)
        const strip = createTemporaryObject(stripComponent, testCase)
        const list = findChild(strip, "presetCol")
        settle(strip)
        list.positionViewAtIndex(24, ListView.Beginning)
        settle(strip)
        const cross = findChild(chip(strip, 26), "removeMouse")
        const spot = cross.mapToItem(testCase, cross.width / 2, cross.height / 2)
        mouseDoubleClickSequence(testCase, spot.x, spot.y)
        compare(names().length, 39)
        verify(names().indexOf("P27") < 0)
        compare(names()[26], "P28")
        wait(Qt.styleHints.mouseDoubleClickInterval + 50)
        settle(strip)
        mouseClick(testCase, spot.x, spot.y)
        compare(names().length, 38)
        verify(names().indexOf("P28") < 0)
    }

    function test_namesArePlainText() {
        const strip = createTemporaryObject(stripComponent, testCase)
        Collimation.addFocusPreset("<b>fett</b>")
        const label = findChild(chip(strip, 0), "nameLabel")
        compare(label.textFormat, Text.PlainText)
        compare(label.text, "<b>fett</b>")
    }

    // A double click on "↻" stores the live values once: the mark goes with the first click, and
    // the second lands on the chip's body, which must not open the rename field (the next key
    // would rename the preset) nor apply the preset.
    function test_doubleClickOnUpdateUpdatesOnce() {
        Collimation.focusValue = 100
        const strip = createTemporaryObject(stripComponent, testCase)
        Collimation.addFocusPreset("A")
        Collimation.addFocusPreset("B")
        Collimation.focusValue = 140
        settle(strip)
        const update = findChild(chip(strip, 1), "updateMouse")
        Helpers.settle(testCase, update)
        const spot = update.mapToItem(testCase, update.width / 2, update.height / 2)
        const changes = signalSpy.createObject(testCase, { target: Collimation, signalName: "focusPresetsChanged" })
        mouseDoubleClickSequence(testCase, spot.x, spot.y)
        compare(changes.count, 1)
        compare(Collimation.focusPresets[1].focusValue, 140)
        compare(strip.renamingIndex, -1)
        verify(!findChild(chip(strip, 1), "renameField"))
        keyClick(Qt.Key_X)
        compare(names(), ["A", "B"])
        compare(Collimation.activeFocusPresetIndex, 1)
        verify(!Collimation.activeFocusPresetDirty)
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    // The colour `top` at its alpha over `bottom`, opaque.
    function over(top, bottom) {
        const a = top.a
        return Qt.rgba(top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a), top.b * a + bottom.b * (1 - a), 1)
    }

    function luminance(c) {
        return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b
    }

    // The plate is dark in either theme, so its scroll bar must stand out from it in either: over
    // a black picture and a white one, the handle differs from the plate around it.
    function test_scrollBarStandsOutFromThePlate_data() {
        return [
            { tag: "light theme", component: lightStripComponent },
            { tag: "dark theme", component: darkStripComponent },
        ]
    }

    function test_scrollBarStandsOutFromThePlate(data) {
        for (let i = 1; i <= 40; ++i)
            Collimation.addFocusPreset("P" + i)
        const holder = createTemporaryObject(data.component, testCase)
        const strip = holder.strip
        settle(strip)
        const bar = findChild(strip, "presetScrollBar")
        verify(bar.visible)
        tryCompare(bar.contentItem, "opacity", 1)
        const handle = bar.contentItem.color
        for (const picture of [Qt.rgba(0, 0, 0, 1), Qt.rgba(1, 1, 1, 1)]) {
            const plate = over(strip.plateColor, picture)
            const shown = over(Qt.rgba(handle.r, handle.g, handle.b, handle.a * bar.contentItem.opacity), plate)
            const difference = Math.abs(luminance(shown) - luminance(plate))
            verify(difference >= 0.15, "handle " + handle + " on the plate over " + picture + ": luminance differs by "
                   + difference.toFixed(3))
        }
    }

    // At its narrowest the strip elides a long name: the chip's tip shows it whole, beside the
    // strip, where it covers none of the other chips.
    function test_chipTipShowsTheWholeNameBesideTheStrip() {
        const name = "Ein sehr langer Name für einen Fokuspunkt am Rand des Feldes"
        Collimation.addFocusPreset("Oben")
        Collimation.addFocusPreset(name)
        Collimation.addFocusPreset("Unten")
        const strip = createTemporaryObject(stripComponent, testCase, { maximumWidth: 150, tipRoomWidth: 470 })
        settle(strip)
        verify(findChild(chip(strip, 1), "nameLabel").truncated)
        const body = findChild(chip(strip, 1), "chipMouse")
        mouseMove(body, body.width / 2, body.height / 2)
        const tip = findChild(strip, "stripTip")
        verify(tip, "the strip's tip")
        tryCompare(tip, "opened", true)
        verify(tip.text.startsWith(name + "\n"), tip.text)
        const box = findChild(strip, "presetBox")
        const plate = box.mapToItem(null, 0, 0)
        const shown = tip.contentItem.parent.mapToItem(null, 0, 0)
        verify(shown.x >= plate.x + box.width, "the tip at x " + shown.x + " lies over the plate, which ends at "
               + (plate.x + box.width))
        mouseMove(testCase, 5, testCase.height - 5)
        tryCompare(tip, "visible", false)
    }

    // Modal popups over the strip: a plain one, a drawer as the settings are, a dialog as About is.
    Component {
        id: modalComponent
        Popup {
            modal: true
            x: 0
            y: 0
            width: 500
            height: 500
        }
    }

    Component {
        id: modalDrawerComponent
        Drawer {
            modal: true
            edge: Qt.LeftEdge
            width: 400
            height: 500
        }
    }

    Component {
        id: modalDialogComponent
        Dialog {
            modal: true
            title: "Über"
            x: 0
            y: 0
            width: 400
            height: 400
        }
    }

    // Under a modal popup (the settings drawer, a dialog) no control of the strip shows a tip or a
    // hover look: not the one the pointer comes onto below the popup, nor one whose hover was on
    // when the popup opened over the resting pointer and whose tip's text is asked anew (a
    // language picked in the drawer).
    function test_noTipBelowAModalPopup_data() {
        const rows = []
        for (const popup of [["popup", modalComponent], ["drawer", modalDrawerComponent], ["dialog", modalDialogComponent]]) {
            rows.push({ tag: popup[0] + ", pointer on the strip before", before: true, popup: popup[1] })
            rows.push({ tag: popup[0] + ", pointer onto the strip below", before: false, popup: popup[1] })
        }
        return rows
    }

    function test_noTipBelowAModalPopup(data) {
        Collimation.addFocusPreset("Eins")
        const strip = createTemporaryObject(stripComponent, testCase)
        settle(strip)
        const cross = findChild(chip(strip, 0), "removeMouse")
        const tip = findChild(strip, "stripTip")
        if (data.before) {
            mouseMove(cross, 8, 9)
            mouseMove(cross, 9, 9)
            tryCompare(tip, "visible", true)
            compare(tip.text, "Preset entfernen")
            tryVerify(() => !Qt.colorEqual(findChild(chip(strip, 0), "removeButton").color, "transparent"), 2000,
                      "no hover look on the cross under the pointer")
        }
        const popup = createTemporaryObject(data.popup, testCase)
        popup.open()
        tryCompare(popup, "opened", true)
        if (data.before) {
            // Opened over the resting pointer: the look goes at once, with no move of the pointer.
            tryCompare(findChild(chip(strip, 0), "removeButton"), "color", Qt.color("transparent"))
            tryVerify(() => !tip.visible, 2000, "the strip's tip stays below the modal popup: \"" + tip.text + "\"")
        }
        mouseMove(cross, 8, 9)
        mouseMove(cross, 9, 9)
        // The tip's text is asked anew, as a language switch asks every text.
        Settings.showTooltips = false
        Settings.showTooltips = true
        tryVerify(() => !tip.visible, 2000, "the strip's tip shows below the modal popup: \"" + tip.text + "\"")
        wait(100)
        verify(!tip.visible, "the strip's tip comes back below the modal popup: \"" + tip.text + "\"")
        compare(findChild(chip(strip, 0), "removeButton").color, Qt.color("transparent"))
        popup.close()
        tryCompare(popup, "visible", false)
    }

    // The strip moves away from under a resting pointer (a narrower window moves it): the control
    // it took away keeps neither its hover look nor its tip.
    function test_noHoverLeftWhereTheStripMovedAway() {
        Collimation.addFocusPreset("Eins")
        const strip = createTemporaryObject(stripComponent, testCase)
        settle(strip)
        const cross = findChild(chip(strip, 0), "removeMouse")
        const tip = findChild(strip, "stripTip")
        mouseMove(cross, 8, 9)
        mouseMove(cross, 9, 9)
        tryCompare(tip, "visible", true)
        strip.x = 300
        tryCompare(findChild(chip(strip, 0), "removeButton"), "color", Qt.color("transparent"))
        tryVerify(() => !tip.visible, 2000, "the strip's tip stays where the strip moved away from")
    }

    // The chips that show a hover look, as "index part".
    function hoverLooks(strip) {
        const shown = []
        for (let i = 0; i < Collimation.focusPresets.length; ++i) {
            const c = chip(strip, i)
            if (!c)
                continue
            if (!Qt.colorEqual(findChild(c, "removeButton").color, "transparent"))
                shown.push(i + " removeMouse")
            if (!Qt.colorEqual(findChild(c, "hoverPlate").color, "transparent"))
                shown.push(i + " chipMouse")
        }
        return shown
    }

    // The text of a chip's tip where the strip shows one, else "".
    function chipTip(strip) {
        const tip = findChild(strip, "stripTip")
        return tip.visible && (tip.text === "Preset entfernen" || tip.text.indexOf("Doppelklick") >= 0) ? tip.text : ""
    }

    // No chip shows a hover look or tip, nor comes to show one in the frames that follow, in
    // which Qt Quick hovers what changed under the pointer.
    function verifyNoChipHover(strip, when) {
        tryVerify(() => hoverLooks(strip).length === 0 && chipTip(strip) === "", 2000,
                  "hover look " + hoverLooks(strip) + " or chip tip \"" + chipTip(strip) + "\" " + when)
        wait(250)
        compare(hoverLooks(strip), [], "hover look " + when)
        compare(chipTip(strip), "", "chip tip " + when)
    }

    // A chip shows its hover look and tip only once the pointer comes onto it: not where it was
    // built or moved under a pointer resting on the add button, on the chip's own place or on
    // another chip, nor later while the pointer goes elsewhere; the look and tip go when the
    // pointer leaves.
    function test_chipHoverOnlyWhereThePointerCame_data() {
        const rows = []
        for (const part of ["removeMouse", "chipMouse"]) {
            rows.push({ tag: "first preset named under the pointer on the add button, then " + part,
                        change: "first", under: "addMouse", part: part })
            rows.push({ tag: "first preset built under the pointer on its " + part, change: "first", under: part,
                        part: part })
            rows.push({ tag: "a removal moves chips under the pointer on " + part, change: "removal", part: part })
        }
        return rows
    }

    function test_chipHoverOnlyWhereThePointerCame(data) {
        const strip = createTemporaryObject(stripComponent, testCase)
        let target = 0
        if (data.change === "first") {
            let restAt = null
            if (data.under === "addMouse") {
                const add = findChild(strip, "addMouse")
                mouseMove(add, 19, 20)
                mouseClick(add, 20, 20)
            } else {
                // Where the first chip's part will lie: a chip shown there once, and taken away.
                Collimation.addFocusPreset("Probe")
                settle(strip)
                const place = findChild(chip(strip, 0), data.part)
                restAt = place.mapToItem(testCase, place.width / 2, place.height / 2)
                Collimation.removeFocusPreset(0)
                settle(strip)
                mouseMove(testCase, restAt.x - 1, restAt.y)
                mouseMove(testCase, restAt.x, restAt.y)
                strip.startAdding()
            }
            verify(strip.adding)
            keyClick(Qt.Key_N)
            keyClick(Qt.Key_Return)
            compare(names(), ["n"])
            settle(strip)
            if (restAt) {
                const area = findChild(chip(strip, 0), data.part)
                verify(area.contains(area.mapFromItem(testCase, restAt.x, restAt.y)), "the chip is not under the pointer")
            }
            verifyNoChipHover(strip, "on the chip built while the pointer rests")
            if (!restAt) {
                mouseMove(testCase, 300, 300)
                mouseMove(testCase, 320, 320)
                Collimation.addFocusPreset("Zwei")
                Collimation.addFocusPreset("Drei")
                settle(strip)
                verifyNoChipHover(strip, "with the pointer over the picture")
            }
        } else {
            for (const name of ["Eins", "Zwei", "Drei"])
                Collimation.addFocusPreset(name)
            settle(strip)
            const area = findChild(chip(strip, 1), data.part)
            mouseMove(area, area.width / 2 - 1, area.height / 2)
            mouseMove(area, area.width / 2, area.height / 2)
            tryVerify(() => hoverLooks(strip).join() === "1 " + data.part, 2000, "the look under the pointer")
            // The chip under the pointer moves up; the one below comes under the resting pointer.
            Collimation.removeFocusPreset(0)
            compare(names(), ["Zwei", "Drei"])
            settle(strip)
            verifyNoChipHover(strip, "after the chips moved under the resting pointer")
            target = 1
        }
        // One step of the pointer onto the chip, or on it where it came under the pointer.
        const area = findChild(chip(strip, target), data.part)
        mouseMove(area, area.width / 2 + 1, area.height / 2)
        tryVerify(() => hoverLooks(strip).join() === target + " " + data.part, 2000,
                  "no hover look where the pointer came: " + hoverLooks(strip))
        const name = Collimation.focusPresets[target].name
        tryVerify(() => data.part === "removeMouse" ? chipTip(strip) === "Preset entfernen"
                                                   : chipTip(strip).startsWith(name + "\n"),
                  2000, "no tip where the pointer came: \"" + chipTip(strip) + "\"")
        mouseMove(testCase, 320, 320)
        tryVerify(() => hoverLooks(strip).length === 0, 2000, "the look stays after the pointer left")
        tryCompare(findChild(strip, "stripTip"), "visible", false)
    }
}
