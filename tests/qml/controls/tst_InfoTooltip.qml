import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

TestCase {
    id: testCase
    name: "InfoTooltip"
    when: windowShown
    visible: true
    // Wide enough that a tool tip is not held in by the window's edges.
    width: 1200
    height: 200

    Component {
        id: rowComponent
        RowLayout {
            property alias icon: icon
            property alias neighbour: neighbour
            x: 50
            y: 50
            spacing: 0
            InfoTooltip {
                id: icon
            }
            Label {
                id: neighbour
                text: "Positionen"
            }
        }
    }

    // Moves the pointer away from every icon.
    Item {
        id: away
        x: 250
        y: 150
        width: 40
        height: 40
    }

    // Qt Test forgets the pattern after each test function, so it is set for every one.
    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        mouseMove(away)
        tryCompare(ToolTip.toolTip, "visible", false)
        Settings.showTooltips = true
        Theme.dark = true
    }

    function createRow(properties) {
        const row = createTemporaryObject(rowComponent, testCase)
        verify(row)
        for (const key in properties)
            row.icon[key] = properties[key]
        return row
    }

    function test_emptyTextTakesNoRoom() {
        const row = createRow({})
        verify(!row.icon.visible)
        compare(row.neighbour.x, 0)
        row.icon.text = "Hilfe"
        verify(row.icon.visible)
        tryCompare(row.neighbour, "x", 14)
    }

    function test_size_data() {
        return [
            { tag: "default", iconSize: 14, signSize: 10 },
            { tag: "notice size", iconSize: 15, signSize: 11 },
            { tag: "large", iconSize: 25, signSize: 18 }
        ]
    }

    function test_size(data) {
        const row = createRow({ text: "Hinweis", glyph: "!", iconSize: data.iconSize })
        compare(row.icon.width, data.iconSize)
        compare(row.icon.height, data.iconSize)
        const sign = Helpers.part(testCase, row.icon, "sign")
        compare(sign.font.pixelSize, data.signSize)
        verify(sign.font.bold)
        compare(sign.text, "!")
        compare(Helpers.part(testCase, row.icon, "circle").radius, data.iconSize / 2)
    }

    function test_hoverColour() {
        const row = createRow({ text: "Hilfe" })
        const sign = Helpers.part(testCase, row.icon, "sign")
        const circle = Helpers.part(testCase, row.icon, "circle")
        verify(Qt.colorEqual(sign.color, Theme.textMuted))
        mouseMove(row.icon)
        tryVerify(function() { return Qt.colorEqual(sign.color, Theme.sliderLabel) })
        tryVerify(function() { return Qt.colorEqual(circle.border.color, Theme.sliderLabel) })
        mouseMove(away)
        tryVerify(function() { return Qt.colorEqual(sign.color, Theme.textMuted) })
    }

    function test_paletteSwitchIsAnimated() {
        const row = createRow({ text: "Hilfe" })
        const sign = Helpers.part(testCase, row.icon, "sign")
        Theme.dark = false
        verify(!Qt.colorEqual(sign.color, Theme.textMuted), "the colour fades, it does not jump")
        tryVerify(function() { return Qt.colorEqual(sign.color, Theme.textMuted) })
        tryVerify(function() {
            return Qt.colorEqual(Helpers.part(testCase, row.icon, "circle").border.color, Theme.textMuted)
        })
    }

    function test_tooltipIgnoresTooltipSetting_data() {
        return [
            { tag: "tooltips on", showTooltips: true },
            { tag: "tooltips off", showTooltips: false }
        ]
    }

    function test_tooltipIgnoresTooltipSetting(data) {
        Settings.showTooltips = data.showTooltips
        const row = createRow({ text: "Anzahl der Messpositionen" })
        mouseMove(row.icon)
        wait(200)
        verify(!ToolTip.toolTip.visible, "not before the 350 ms delay")
        tryCompare(ToolTip.toolTip, "visible", true)
        compare(ToolTip.toolTip.text, "Anzahl der Messpositionen")
        mouseMove(away)
        tryCompare(ToolTip.toolTip, "visible", false)
    }

    function test_briefPassShowsNothing() {
        const row = createRow({ text: "Hilfe" })
        mouseMove(row.icon)
        wait(150)
        mouseMove(away)
        wait(400)
        verify(!ToolTip.toolTip.visible)
    }

    // An icon built, shown or moved under a resting pointer stays at rest and shows no tip until
    // the pointer moves onto it; then it does, and leaving takes both away.
    function test_restingPointerBringsNoTip_data() {
        return [
            { tag: "built under it", how: "built" },
            { tag: "shown under it", how: "shown" },
            { tag: "moved under it", how: "moved" },
        ]
    }

    function test_restingPointerBringsNoTip(data) {
        // Where the icon's middle will lie.
        mouseMove(testCase, 56, 57)
        mouseMove(testCase, 57, 57)
        const row = createRow({ hoverDelay: 0, text: data.how === "shown" ? "" : "Hilfe" })
        if (data.how !== "built") {
            if (data.how === "moved")
                row.x = 400
            wait(50)
            if (data.how === "moved")
                row.x = 50
            else
                row.icon.text = "Hilfe"
        }
        verify(row.icon.contains(row.icon.mapFromItem(testCase, 57, 57)), "the icon is not under the pointer")
        const sign = Helpers.part(testCase, row.icon, "sign")
        wait(250)
        verify(!ToolTip.toolTip.visible, "the tip came up under the resting pointer")
        verify(Qt.colorEqual(sign.color, Theme.textMuted), "hover colour " + sign.color + " under the resting pointer")
        mouseMove(testCase, 58, 57)
        tryCompare(ToolTip.toolTip, "visible", true)
        compare(ToolTip.toolTip.text, "Hilfe")
        tryVerify(() => Qt.colorEqual(sign.color, Theme.sliderLabel))
        mouseMove(away)
        tryCompare(ToolTip.toolTip, "visible", false)
        tryVerify(() => Qt.colorEqual(sign.color, Theme.textMuted))
    }

    // Qt 6 delivers hover to disabled items, so the icon has to ignore it itself.
    function test_disabledIconIsInert() {
        const row = createRow({ text: "Hilfe" })
        row.enabled = false
        mouseMove(row.icon)
        wait(500)
        verify(!ToolTip.toolTip.visible)
        verify(Qt.colorEqual(Helpers.part(testCase, row.icon, "sign").color, Theme.textMuted))
    }

    // A help text longer than a glance wraps at a readable width; a short one keeps its own.
    function test_longTextWraps_data() {
        return [
            { tag: "short", text: "Hilfe", lines: 1 },
            { tag: "long", lines: 3, text: "Bildgröße und Bildrate aus den von der Kamera unterstützten Modi. Nur im "
                  + "gestoppten Zustand änderbar. Die Kalibrierung wird pro Auflösung gespeichert und beim "
                  + "Verbinden dieser Auflösung wiederhergestellt." },
        ]
    }

    function test_longTextWraps(data) {
        const row = createRow({ text: data.text })
        mouseMove(row.icon)
        const tip = ToolTip.toolTip
        tryCompare(tip, "visible", true)
        compare(tip.text, data.text)
        verify(tip.width <= 400, "tool tip " + tip.width + " px wide")
        verify(tip.contentItem.lineCount >= data.lines, tip.contentItem.lineCount + " lines")
        if (data.lines === 1) {
            compare(tip.contentItem.lineCount, 1)
            compare(tip.contentWidth, tip.implicitContentWidth)
        }
        // The whole text stands inside the tip.
        verify(tip.contentItem.contentWidth <= tip.contentItem.width + 1)
        verify(tip.contentItem.contentHeight <= tip.contentItem.height + 1)
    }

    // A button where a tip comes up: the shared tip of a help icon above it, or a placed tip
    // laid over it.
    Component {
        id: coveredComponent
        Item {
            property alias icon: coveredIcon
            property alias button: coveredButton
            property alias placed: placedTip
            property int clicks: 0
            x: 40
            y: 20
            width: 600
            height: 160
            Button {
                id: coveredButton
                x: 0
                y: 0
                width: 500
                height: 60
                text: "Einstellungen"
                onClicked: parent.clicks++
            }
            InfoTooltip {
                id: coveredIcon
                x: 240
                y: 80
                text: "Ein Hinweis, der sich über die Schaltfläche darüber legt"
                hoverDelay: 0
            }
            PlacedToolTip {
                id: placedTip
                parent: coveredButton
                x: 20
                y: 10
                text: "Ein platzierter Hinweis über der Schaltfläche"
            }
        }
    }

    // A tip takes no click: one on the control it covers reaches that control, while the tip is
    // shown and while it fades out after the pointer left its owner.
    function test_tipLetsClicksThrough_data() {
        return [
            { tag: "help icon's tip, shown", tip: "shared", leave: false },
            { tag: "help icon's tip, fading", tip: "shared", leave: true },
            { tag: "placed tip", tip: "placed", leave: false },
        ]
    }

    function test_tipLetsClicksThrough(data) {
        const scene = createTemporaryObject(coveredComponent, testCase)
        let tip = scene.placed
        if (data.tip === "shared") {
            mouseMove(scene.icon)
            tip = ToolTip.toolTip
        } else {
            tip.visible = true
        }
        tryCompare(tip, "opened", true)
        // Where the tip lies over the button, clear of the icon.
        const item = tip.contentItem.parent
        const corner = item.mapToItem(scene.button, 0, 0)
        verify(corner.y + item.height > 0 && corner.y < scene.button.height, "the tip lies over the button")
        const x = Math.max(corner.x, 0) + 10
        const y = Math.min(corner.y + item.height, scene.button.height) - 5
        if (data.leave)
            mouseMove(scene.button, x, y)
        mouseClick(scene.button, x, y)
        compare(scene.clicks, 1)
        tip.visible = false
    }
}
