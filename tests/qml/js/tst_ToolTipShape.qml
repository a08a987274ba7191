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
}
