import QtQuick
import QtTest
import KlarVis

// Where a tip finds its place: clear of every control, as near its owner as the room allows, at
// the width it prefers where more than one fits; and how many lines its text takes.
TestCase {
    name: "ToolTipShape"

    TipPlace {
        id: place
    }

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
            { tag: "a long word broken into full lines", text: "x".repeat(200), width: 360, lines: 6 },
            { tag: "a long word between short ones", text: "ab " + "x".repeat(95) + " cd", width: 300, lines: 5 },
        ]
    }

    function test_lineCount(data) {
        compare(place.lineCount(data.text, data.width, advance), data.lines)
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
        const spot = place.freeSpot(bounds, data.obstacles, owner, data.sizes, 8)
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
            { tag: "lines side by side where apart they are too tall", text: "ab.\ncd", free: 20,
              expected: { font: "small", height: 16, text: "ab." + place.footJoin + "cd" } },
            { tag: "a sentence broken over two lines goes on after a space", text: "ab\ncd", free: 20,
              expected: { font: "small", height: 16, text: "ab cd" } },
            { tag: "no form fits", text: line + " " + line + " " + line, free: 20, expected: null },
        ]
    }

    function test_footSpot(data) {
        // A control ends `free` px above the window's foot.
        const obstacles = [{ x: 100, y: 0, width: 50, height: area.height - data.free }]
        const spot = place.footSpot(area, obstacles, { x: 0, y: 0, width: 20, height: 20 }, data.text, [bigFont, smallFont], 8)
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

    // The help line's lines side by side: a line that ends a sentence or an entry is set apart, a
    // line broken inside a sentence goes on after a space.
    function test_joinedLines_data() {
        const dot = place.footJoin
        return [
            { tag: "sentences", text: "Erhalten.\nAus = nur heute.", joined: "Erhalten." + dot + "Aus = nur heute." },
            { tag: "a sentence broken before a small word", text: "werden Kreise gespeichert\nund wiederhergestellt.",
              joined: "werden Kreise gespeichert und wiederhergestellt." },
            { tag: "a sentence broken before a noun", text: "werden beim\nAbschalten entfernt.",
              joined: "werden beim Abschalten entfernt." },
            { tag: "a name above entries", text: "Okular 4 bei 11 Grad\nKlick: Fokus anfahren\nDoppelklick: umbenennen",
              joined: "Okular 4 bei 11 Grad" + dot + "Klick: Fokus anfahren" + dot + "Doppelklick: umbenennen" },
            { tag: "entries of two words", text: "Doble clic: renombrar\nClic : aplicar", joined: "Doble clic: renombrar" + dot + "Clic : aplicar" },
            { tag: "a paragraph apart", text: "Das Log\n\nund mehr", joined: "Das Log" + dot + "und mehr" },
            { tag: "bullets", text: "Enthält:\n• Fehlercode\n• Log-Zeilen", joined: "Enthält:" + dot + "• Fehlercode" + dot + "• Log-Zeilen" },
        ]
    }

    function test_joinedLines(data) {
        compare(place.joinedLines(data.text), data.joined)
    }

    // The place as the tips found it before it was worked out at once for all candidates: every
    // candidate tried against every obstacle (written without objects in its loops, so that it
    // stays quick under the script collector at every allocation too).
    function referenceSpot(bounds, obstacles, owner, sizes, gap) {
        const meets = (x, y, w, h, b) => x < b.x + b.width && b.x < x + w && y < b.y + b.height && b.y < y + h
        const right = bounds.x + bounds.width
        const bottom = bounds.y + bounds.height
        let best = null
        let bestDistance = Infinity
        for (const size of sizes) {
            const w = size.width
            const h = size.height
            if (w > bounds.width || h > bounds.height)
                continue
            const xs = [owner.x + (owner.width - w) / 2, owner.x + owner.width + gap, owner.x - gap - w,
                        owner.x, owner.x + owner.width - w, bounds.x, right - w]
            const ys = [owner.y + (owner.height - h) / 2, owner.y + owner.height + gap, owner.y - gap - h, bounds.y, bottom - h]
            for (const o of obstacles) {
                xs.push(o.x + o.width + gap, o.x - gap - w)
                ys.push(o.y + o.height + gap, o.y - gap - h)
            }
            for (let i = 0; i < xs.length; ++i) {
                const x = Math.round(Math.max(bounds.x, Math.min(right - w, xs[i])))
                for (let j = 0; j < ys.length; ++j) {
                    const y = Math.round(Math.max(bounds.y, Math.min(bottom - h, ys[j])))
                    const d = Math.hypot(Math.max(0, owner.x - (x + w), x - (owner.x + owner.width)),
                                         Math.max(0, owner.y - (y + h), y - (owner.y + owner.height)))
                    if (d >= bestDistance)
                        continue
                    const cx = x - gap / 2
                    const cy = y - gap / 2
                    if (meets(cx, cy, w + gap, h + gap, owner))
                        continue
                    let clear = true
                    for (let k = 0; k < obstacles.length && clear; ++k)
                        clear = !meets(cx, cy, w + gap, h + gap, obstacles[k])
                    if (!clear)
                        continue
                    bestDistance = d
                    best = { x: x, y: y, width: w, height: h, textWidth: size.textWidth }
                }
            }
        }
        return best
    }

    // Rooms of many controls, drawn at random but alike in every run: the place found is the one
    // every candidate tried against every obstacle finds.
    function test_freeSpotAsEveryCandidateTried_data() {
        return [5, 20, 40].map(count => ({ tag: count + " controls", count: count }))
    }

    function test_freeSpotAsEveryCandidateTried(data) {
        let seed = data.count
        const random = () => {
            seed = (seed * 1103515245 + 12345) % 2147483648
            return seed / 2147483648
        }
        const room = { x: 12, y: 12, width: 1000, height: 700 }
        const sizes = [{ textWidth: 360, width: 376, height: 60 }, { textWidth: 240, width: 256, height: 90 },
                       { textWidth: 130, width: 146, height: 150 }, { textWidth: 600, width: 616, height: 40 }]
        for (let round = 0; round < 10; ++round) {
            const obstacles = []
            for (let i = 0; i < data.count; ++i)
                obstacles.push({ x: Math.round(random() * 980), y: Math.round(random() * 680),
                                 width: 10 + Math.round(random() * 200), height: 10 + Math.round(random() * 80) })
            const owner = { x: Math.round(random() * 960) + 0.5, y: Math.round(random() * 660), width: 40, height: 24 }
            const expected = referenceSpot(room, obstacles, owner, sizes, 8)
            const spot = place.freeSpot(room, obstacles, owner, sizes, 8)
            if (expected === null) {
                compare(spot, null, "round " + round)
                continue
            }
            verify(spot !== null, "round " + round)
            compare(Qt.rect(spot.x, spot.y, spot.width, spot.height), Qt.rect(expected.x, expected.y, expected.width, expected.height),
                    "round " + round)
            compare(spot.textWidth, expected.textWidth, "round " + round)
        }
    }
}
