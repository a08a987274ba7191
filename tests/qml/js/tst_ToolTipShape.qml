import QtQuick
import QtTest
import "qrc:/qt/qml/KlarVis/js/ToolTipShape.js" as ToolTipShape

// Where a tip finds its place: clear of every control, as near its owner as the room allows, at
// the width it prefers where more than one fits; and how many lines its text takes.
TestCase {
    name: "ToolTipShape"

    // Characters of 10 px.
    function advance(text) {
        return text.length * 10
    }

    function test_lineCount_data() {
        return [
            { tag: "fits one line", text: "ab cd", width: 50, lines: 1 },
            { tag: "wraps at a space", text: "ab cd", width: 40, lines: 2 },
            { tag: "line breaks", text: "ab\ncd\nef", width: 100, lines: 3 },
            { tag: "a word wider than the line", text: "abcdefgh", width: 30, lines: 3 },
            { tag: "words after a long one", text: "abcdefgh ij", width: 30, lines: 4 },
        ]
    }

    function test_lineCount(data) {
        compare(ToolTipShape.lineCount(data.text, data.width, advance), data.lines)
    }

    readonly property var bounds: ({ x: 0, y: 0, width: 400, height: 300 })
    readonly property var owner: ({ x: 20, y: 120, width: 20, height: 20 })
    readonly property var wide: ({ textWidth: 200, width: 220, height: 40 })
    readonly property var narrow: ({ textWidth: 100, width: 120, height: 80 })

    function overlaps(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
    }

    function test_freeSpot_data() {
        return [
            { tag: "open room: beside the owner, the preferred width", obstacles: [], sizes: [wide, narrow],
              expected: { textWidth: 200, distance: 8 } },
            { tag: "a column right of the owner takes the narrow width",
              obstacles: [{ x: 190, y: 0, width: 210, height: 300 }, { x: 0, y: 0, width: 190, height: 60 },
                          { x: 0, y: 200, width: 190, height: 100 }],
              sizes: [wide, narrow], expected: { textWidth: 100, distance: 8 } },
            { tag: "nothing free", obstacles: [{ x: 0, y: 0, width: 400, height: 115 }, { x: 0, y: 145, width: 400, height: 155 },
                                               { x: 45, y: 0, width: 355, height: 300 }],
              sizes: [wide, narrow], expected: null },
            { tag: "far room, when it is the only one", obstacles: [{ x: 0, y: 0, width: 400, height: 250 }],
              sizes: [wide, narrow], expected: { textWidth: 200, distance: 118 } },
        ]
    }

    function test_freeSpot(data) {
        const spot = ToolTipShape.freeSpot(bounds, data.obstacles, owner, data.sizes, 8)
        if (data.expected === null) {
            compare(spot, null)
            return
        }
        verify(spot !== null)
        compare(spot.textWidth, data.expected.textWidth)
        compare(Math.round(spot.distance), data.expected.distance)
        const rect = { x: spot.x, y: spot.y, width: spot.width, height: spot.height }
        verify(rect.x >= bounds.x && rect.y >= bounds.y && rect.x + rect.width <= bounds.x + bounds.width
               && rect.y + rect.height <= bounds.y + bounds.height, "within the bounds")
        for (const o of data.obstacles)
            verify(!overlaps(rect, o), "clear of " + JSON.stringify(o))
        verify(!overlaps(rect, owner), "clear of its owner")
    }

    // Where no place near its owner is free, the tip shows as the help line: a band across the
    // whole window at its foot, in the largest font at which it clears every control, its lines
    // side by side only where none fits them apart.
    readonly property var area: ({ x: 0, y: 0, width: 424, height: 300 })
    // Fonts of 10 and 5 px a character, in lines of 20 and 10 px.
    readonly property var bigFont: ({ metrics: { advanceWidth: t => t.length * 10, lineSpacing: 20, height: 20 }, font: "big" })
    readonly property var smallFont: ({ metrics: { advanceWidth: t => t.length * 5, lineSpacing: 10, height: 10 }, font: "small" })

    function test_footSpot_data() {
        // The band's text is 400 px wide: 40 big characters or 80 small ones a line.
        const line = "x".repeat(39)
        return [
            { tag: "the tip's own font where the foot is clear", text: line, free: 100,
              expected: { font: "big", height: 26, text: line } },
            { tag: "a smaller font where the own one is too tall", text: line + " " + line, free: 30,
              expected: { font: "small", height: 16, text: line + " " + line } },
            { tag: "lines side by side where apart they are too tall", text: "ab\ncd", free: 20,
              expected: { font: "small", height: 16, text: "ab" + ToolTipShape.footJoin + "cd" } },
            { tag: "no form fits", text: line + " " + line + " " + line, free: 20, expected: null },
        ]
    }

    function test_footSpot(data) {
        // A control ends `free` px above the window's foot.
        const obstacles = [{ x: 100, y: 0, width: 50, height: area.height - data.free }]
        const forms = ToolTipShape.footForms(data.text, [bigFont, smallFont])
        const spot = ToolTipShape.footSpot(area, obstacles, { x: 0, y: 0, width: 20, height: 20 }, forms, 8)
        if (data.expected === null) {
            compare(spot, null)
            return
        }
        verify(spot !== null)
        verify(spot.foot)
        compare(spot.font, data.expected.font)
        compare(spot.text, data.expected.text)
        compare(spot.height, data.expected.height)
        compare(Qt.rect(spot.x, spot.y, spot.width, spot.textWidth), Qt.rect(0, area.height - spot.height, area.width, 400))
        verify(!overlaps({ x: spot.x, y: spot.y - 4, width: spot.width, height: spot.height + 4 }, obstacles[0]))
    }
}
