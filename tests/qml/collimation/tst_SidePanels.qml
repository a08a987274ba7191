import QtQuick
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The two side panels: start width from the setting and following it until the first click,
// the animated width with its reversal, the handle's hit area, the tabs, and wheels that never
// reach the picture behind a panel.
TestCase {
    id: testCase
    name: "SidePanels"
    when: windowShown
    visible: true
    width: 900
    height: 600

    property bool savedLeft: true
    property bool savedRight: true
    property int pictureWheels: 0

    // Stands for the live view, whose wheel zooms.
    Item {
        id: picture
        anchors.fill: parent

        WheelHandler {
            target: null
            onWheel: testCase.pictureWheels += 1
        }
    }

    Component {
        id: leftComponent
        LeftSettingsPanel {
            height: 560
        }
    }

    Component {
        id: rightComponent
        RightOverlayPanel {
            x: testCase.width - width
            height: 560
        }
    }

    function initTestCase() {
        savedLeft = Settings.cameraPanelExpandedAtStart
        savedRight = Settings.overlayPanelExpandedAtStart
    }

    function cleanupTestCase() {
        Settings.cameraPanelExpandedAtStart = savedLeft
        Settings.overlayPanelExpandedAtStart = savedRight
    }

    function init() {
        failOnWarning(/.*/)
        pictureWheels = 0
    }

    function cleanup() {
        animationClock.release()
    }

    function setStart(left, value) {
        if (left)
            Settings.cameraPanelExpandedAtStart = value
        else
            Settings.overlayPanelExpandedAtStart = value
    }

    function glyph(panel) {
        return findChild(panel, "handleGlyph").text
    }

    function test_startAndFirstClick_data() {
        return [
            { tag: "left shut", left: true, start: false, w0: 28, g0: "\u203A", w1: 428, g1: "\u2039" },
            { tag: "left open", left: true, start: true, w0: 428, g0: "\u2039", w1: 28, g1: "\u203A" },
            { tag: "right shut", left: false, start: false, w0: 28, g0: "\u2039", w1: 368, g1: "\u203A" },
            { tag: "right open", left: false, start: true, w0: 368, g0: "\u203A", w1: 28, g1: "\u2039" },
        ]
    }

    function test_startAndFirstClick(data) {
        setStart(data.left, data.start)
        const panel = createTemporaryObject(data.left ? leftComponent : rightComponent, testCase)
        // Taken at creation, without animation.
        compare(panel.width, data.w0)
        compare(glyph(panel), data.g0)
        mouseClick(findChild(panel, "handle"))
        compare(glyph(panel), data.g1)
        verify(panel.width !== data.w1, "the width animates")
        tryCompare(panel, "width", data.w1)
    }

    function test_followsSettingUntilFirstClick_data() {
        return [
            { tag: "left", left: true, open: 428 },
            { tag: "right", left: false, open: 368 },
        ]
    }

    function test_followsSettingUntilFirstClick(data) {
        setStart(data.left, false)
        const panel = createTemporaryObject(data.left ? leftComponent : rightComponent, testCase)
        setStart(data.left, true)
        tryCompare(panel, "width", data.open)
        setStart(data.left, false)
        tryCompare(panel, "width", 28)

        mouseClick(findChild(panel, "handle"))
        tryCompare(panel, "width", data.open)
        setStart(data.left, false)
        wait(250)
        compare(panel.width, data.open)
        compare(panel.expanded, true)
    }

    function test_switchToCameraReplacesTheBinding() {
        setStart(true, false)
        const panel = createTemporaryObject(leftComponent, testCase)
        panel.currentTab = 1
        panel.switchToCamera()
        compare(panel.expanded, true)
        compare(panel.currentTab, 0)
        tryCompare(panel, "width", 428)
        setStart(true, true)
        setStart(true, false)
        wait(250)
        compare(panel.width, 428)
    }

    function test_secondClickReverses() {
        setStart(true, false)
        const panel = createTemporaryObject(leftComponent, testCase)
        const handle = findChild(panel, "handle")
        // The animation moves only as the test steps its time, so the second click comes half-way
        // however slowly a busy machine draws.
        animationClock.hold()
        mouseClick(handle)
        tryVerify(() => { animationClock.step(10); return panel.width > 100 })
        const reached = panel.width
        verify(reached < 428)
        mouseClick(handle)
        compare(panel.expanded, false)
        // From the width reached, not from a jump to either end: each width on the way back lies
        // between the two, the first ones near the width reached.
        const widths = [panel.width]
        tryVerify(() => { animationClock.step(10); widths.push(panel.width); return panel.width === 28 })
        verify(widths.every(w => w <= reached && w >= 28), widths.join(" "))
        verify(widths[1] > reached - 60, widths.join(" "))
    }

    function test_handleStripOutsideTheHandleDoesNothing() {
        setStart(true, true)
        const panel = createTemporaryObject(leftComponent, testCase)
        const strip = findChild(panel, "handleStrip")
        mouseClick(strip, strip.width / 2, 10)
        mouseClick(strip, strip.width / 2, strip.height - 10)
        wait(250)
        compare(panel.expanded, true)
        compare(panel.width, 428)
    }

    function test_tabsKeepBothPanes() {
        setStart(true, true)
        const panel = createTemporaryObject(leftComponent, testCase)
        const cameraPage = findChild(panel, "cameraPage")
        const calibrationPage = findChild(panel, "calibrationPage")
        verify(cameraPage.visible)
        verify(!calibrationPage.visible)
        const cameraPane = findChild(panel, "cameraPane")
        cameraPage.contentY = 40
        panel.currentTab = 1
        verify(!cameraPage.visible)
        verify(calibrationPage.visible)
        panel.currentTab = 0
        compare(findChild(panel, "cameraPane"), cameraPane)
        compare(cameraPage.contentY, 40)
        // The pane is as wide as its page, and the page scrolls over the pane's full height.
        compare(cameraPane.width, cameraPage.width)
        compare(cameraPage.contentHeight, cameraPane.implicitHeight)
    }

    function test_wheelNeverReachesThePicture_data() {
        return [
            { tag: "open left, handle strip", left: true, open: true, where: "handleStrip" },
            { tag: "open left, tab bar", left: true, open: true, where: "tabBar" },
            { tag: "open left, page", left: true, open: true, where: "cameraPage" },
            { tag: "shut left", left: true, open: false, where: "handleStrip" },
            { tag: "open right, page", left: false, open: true, where: "overlayPage" },
            { tag: "shut right", left: false, open: false, where: "handleStrip" },
        ]
    }

    function test_wheelNeverReachesThePicture(data) {
        setStart(data.left, data.open)
        const panel = createTemporaryObject(data.left ? leftComponent : rightComponent, testCase)
        const target = findChild(panel, data.where)
        verify(target)
        // Down to the end of a scrolling page and well past it.
        for (let i = 0; i < 40; ++i)
            mouseWheel(target, 14, target.height - 30, 0, -120)
        for (let i = 0; i < 40; ++i)
            mouseWheel(target, 14, 30, 0, 120)
        compare(testCase.pictureWheels, 0)
        // The picture itself still takes the wheel.
        mouseWheel(picture, testCase.width / 2, 20, 0, 120)
        compare(testCase.pictureWheels, 1)
    }

    function test_longPageScrollsAndStops() {
        setStart(true, true)
        const panel = createTemporaryObject(leftComponent, testCase)
        panel.height = 300
        const page = findChild(panel, "cameraPage")
        verify(page.contentHeight > page.height)
        // Over the section title, not over a slider, which would take the wheel itself.
        for (let i = 0; i < 60; ++i)
            mouseWheel(page, 20, 20, 0, -120)
        tryCompare(page, "contentY", page.contentHeight - page.height, 2000 * testTimeoutFactor)
        for (let i = 0; i < 60; ++i)
            mouseWheel(page, 20, 20, 0, 120)
        tryCompare(page, "contentY", 0, 2000 * testTimeoutFactor)
        compare(testCase.pictureWheels, 0)
    }

    // A wheel that scrolls the page goes on scrolling it over the sliders it brings under the
    // pointer, down to the end, and changes nothing; once the wheel rests, a turn over a slider's
    // value steps that slider again.
    function test_wheelScrollsPastSliders() {
        setStart(true, true)
        const panel = createTemporaryObject(leftComponent, testCase)
        panel.height = 300
        const page = findChild(panel, "cameraPage")
        const pane = page.pane
        const offset = Collimation.offsetEnabled
        const zoom = Collimation.zoom
        pane.running = true
        Collimation.offsetEnabled = true
        try {
            Helpers.settle(testCase, Helpers.part(testCase, pane, "zoomSlider"))
            const values = Helpers.controlValues(pane)
            const moves = Helpers.watchMoves(pane)
            // In the value column, over the pane's first title.
            const title = pane.contentItem.children[0].children[0]
            Helpers.wheelDownToEnd(testCase, animationClock, page, page.width * 0.7,
                                   title.mapToItem(page, 0, title.height / 2).y, 5)
            compare(moves(), [])
            compare(Helpers.controlValues(pane), values)
            Helpers.waitForWheelRest(testCase, animationClock, page)
            const zoomValue = Helpers.part(testCase, Helpers.part(testCase, pane, "zoomSlider"), "valueLabel")
            mouseWheel(zoomValue, zoomValue.width / 2, zoomValue.height / 2, 0, 120)
            compare(moves(), ["zoomSlider"])
        } finally {
            Collimation.offsetEnabled = offset
            Collimation.zoom = zoom
        }
    }

    function test_restingPointerLeavesTheWheelToThePage_data() {
        return [
            { tag: "resting", move: "", steps: false },
            { tag: "nudged", move: "nudge", steps: false },
            { tag: "moved onto the value line", move: "valueLabel", steps: true },
            { tag: "moved onto the plus button", move: "plusButton", steps: true },
        ]
    }

    // Once the wheel has scrolled a slider's value line or buttons under the resting pointer, a
    // notch after a long rest scrolls the page on, as long as the hand has not moved the pointer
    // onto the slider; a nudge of the mouse is no move.
    function test_restingPointerLeavesTheWheelToThePage(data) {
        setStart(true, true)
        const panel = createTemporaryObject(leftComponent, testCase)
        panel.height = 300
        const page = findChild(panel, "cameraPage")
        const pane = page.pane
        const zoom = Collimation.zoom
        pane.running = true
        try {
            Helpers.settle(testCase, Helpers.part(testCase, pane, "zoomSlider"))
            const title = pane.contentItem.children[0].children[0]
            const rest = Qt.point(page.width * 0.7, title.mapToItem(page, 0, title.height / 2).y)
            // An index loop: with a for-of loop (or find() with a callback) here, Qt 6.4's JIT-compiled
            // test function leaves a stale value on the JS stack that a later garbage collection
            // crashes on; the interpreter runs either form.
            const rowAt = p => {
                const rows = sliderRows(pane)
                for (let i = 0; i < rows.length; ++i) {
                    const part = Helpers.part(testCase, rows[i], "valueColumn")
                    if (part.contains(part.mapFromItem(page, p.x, p.y)))
                        return rows[i]
                }
                return null
            }
            mouseMove(page, rest.x, rest.y)
            animationClock.hold()
            let row = null
            for (let i = 0; i < 100 && !row; ++i) {
                mouseWheel(page, rest.x, rest.y, 0, -120)
                Helpers.stepClock(testCase, animationClock, 1000)
                row = rowAt(rest)
            }
            verify(row, "no slider came under the pointer")
            verify(!page.atYEnd)
            Helpers.restWheel(testCase, animationClock, page, 5000)
            const moves = Helpers.watchMoves(pane)
            let at = rest
            if (data.move === "nudge") {
                at = Qt.point(rest.x + 3, rest.y + 2)
            } else if (data.move !== "") {
                const part = Helpers.part(testCase, row, data.move)
                // The scrolling may have left it above the page's edge, out of the hand's reach.
                page.contentY = Math.min(page.contentY, part.mapToItem(page.contentItem, 0, 0).y)
                at = part.mapToItem(page, part.width / 2, part.height / 2)
            }
            if (at !== rest)
                mouseMove(page, at.x, at.y)
            const before = row.value
            const contentY = page.contentY
            mouseWheel(page, at.x, at.y, 0, -120)
            Helpers.stepClock(testCase, animationClock, 1000)
            compare(moves(), data.steps ? [row.objectName || row.label] : [])
            compare(page.contentY === contentY, data.steps)
            row.moved(before)
        } finally {
            Collimation.zoom = zoom
        }
    }

    // The enabled slider rows under `item`.
    function sliderRows(item) {
        const rows = []
        const visit = i => {
            if (i.moved !== undefined && i.stacked !== undefined && i.visible && i.enabled)
                rows.push(i)
            for (let k = 0; k < i.children.length; ++k)
                visit(i.children[k])
        }
        visit(item)
        return rows
    }

    // In the open overlay panel the choice rows' labels take the sliders' 100 px label column,
    // so the boxes of circles and crosshair start in one line, whatever width the rows had
    // while the panel was built.
    function test_overlayChoiceLabelsLineUp() {
        Collimation.crossEnabled = true
        setStart(false, true)
        const panel = createTemporaryObject(rightComponent, testCase)
        const boxes = [findChild(findChild(panel, "circleRow1"), "styleBox"),
                       findChild(findChild(panel, "circleRow3"), "styleBox"),
                       findChild(panel, "typeBox"), findChild(panel, "crossStyleBox")]
        const firstX = () => boxes[0].mapToItem(panel, 0, 0).x
        for (const box of boxes) {
            verify(box)
            Helpers.settle(testCase, box)
            const label = box.parent.children[0]
            tryVerify(() => label.width === 100 && box.mapToItem(panel, 0, 0).x === firstX(), 3000 * testTimeoutFactor,
                      box.objectName + ": \"" + label.text + "\" " + label.width + " px")
        }
    }

    // A click beside an open list closes it and nothing else: the switch beneath the pointer
    // keeps its state, as beside a desktop's drop-down list.
    function test_clickBesideOpenListOnlyClosesIt() {
        setStart(false, true)
        const panel = createTemporaryObject(rightComponent, testCase)
        const row = findChild(panel, "circleRow1")
        const box = findChild(row, "styleBox")
        const circleSwitch = findChild(row, "circleSwitch")
        Helpers.settle(testCase, box)
        const enabled = circleSwitch.checked
        const style = box.currentIndex
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        const spot = circleSwitch.mapToItem(testCase, circleSwitch.width / 2, circleSwitch.height / 2)
        verify(spot.y > 0 && spot.y < testCase.height, "the switch lies in the window")
        verify(!box.popup.contentItem.contains(box.popup.contentItem.mapFromItem(testCase, spot.x, spot.y)))
        mouseClick(testCase, spot.x, spot.y)
        tryCompare(box.popup, "visible", false)
        compare(circleSwitch.checked, enabled, "the click beside the list reached the switch")
        compare(box.currentIndex, style)
    }

    function test_appearanceRecolours() {
        const dark = Theme.dark
        setStart(true, false)
        const panel = createTemporaryObject(leftComponent, testCase)
        Theme.dark = true
        compare(findChild(panel, "handle").color, Theme.handleBg)
        compare(findChild(panel, "handleGlyph").color, Qt.color("#C8C8C8"))
        Theme.dark = false
        compare(findChild(panel, "handle").color, Theme.handleBg)
        compare(findChild(panel, "handleGlyph").color, Qt.color("#303030"))
        Theme.dark = dark
    }
}
