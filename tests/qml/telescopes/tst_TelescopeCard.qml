import QtQuick
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// One tile of the home grid: its three forms, their colours by theme and pointer, and which
// signal a tap gives.
TestCase {
    id: testCase
    name: "TelescopeCard"
    when: windowShown
    visible: true
    width: 400
    height: 300

    readonly property var plainProfile: ({ id: "a", name: "Dobson", kind: "Newton", apertureMm: 254, focalLengthMm: 1200,
                                           focalRatio: 1200 / 254, photoUrl: "", cropX: 0.5, cropY: 0.5, cropSize: 1, rotation: 0 })

    Component {
        id: cardComponent
        TelescopeCard {
            width: 198
            height: 186
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    SignalSpy {
        id: removeSpy
        signalName: "removeRequested"
    }

    function init() {
        failOnWarning(/.*/)
        Theme.dark = true
        mouseMove(testCase, 390, 290)
    }

    function cleanup() {
        Theme.dark = true
    }

    function makeCard(props) {
        const card = createTemporaryObject(cardComponent, testCase, props)
        verify(card)
        clickSpy.clear()
        removeSpy.clear()
        clickSpy.target = card
        removeSpy.target = card
        return card
    }

    function tryColour(read, expected) {
        tryVerify(() => Qt.colorEqual(read(), expected), 1000 * testTimeoutFactor, "colour " + read() + " is not " + expected)
    }

    function test_addTile() {
        const card = makeCard({ addCard: true })
        Helpers.sameColor(testCase, card.plateTop, Qt.color("transparent"))
        Helpers.sameColor(testCase, card.plateBottom, Qt.color("transparent"))
        Helpers.sameColor(testCase, card.border.color, Theme.dividerStrong)
        verify(Helpers.part(testCase, card, "addLabel").visible)
        verify(!Helpers.part(testCase, card, "infoBlock").visible)
        verify(!Helpers.part(testCase, card, "lightEdge").visible)
        verify(!Helpers.part(testCase, card, "photo").visible)

        mouseMove(card, 100, 100)
        tryCompare(card, "hot", true)
        Helpers.sameColor(testCase, card.plateTop, Qt.color("transparent"))
        verify(!Helpers.part(testCase, card, "removeButton").visible)
        tryColour(() => card.border.color, Qt.color("#4A9ECA"))
        mouseClick(card, 100, 100)
        compare(clickSpy.count, 1)
        compare(removeSpy.count, 0)
    }

    function test_plateColours_data() {
        return [
            { tag: "dark at rest", dark: true, hover: false, top: "#272727", bottom: "#1D1D1D", edge: 0.08 },
            { tag: "dark hovered", dark: true, hover: true, top: "#2E2E2E", bottom: "#212121", edge: 0.08 },
            { tag: "light at rest", dark: false, hover: false, top: "#FBFBFB", bottom: "#EEEEEE", edge: 0.85 },
            { tag: "light hovered", dark: false, hover: true, top: "#FFFFFF", bottom: "#F2F2F2", edge: 0.85 },
        ]
    }

    function test_plateColours(data) {
        Theme.dark = data.dark
        const card = makeCard({ profile: plainProfile })
        if (data.hover)
            mouseMove(card, 60, 120)
        tryCompare(card, "hot", data.hover)
        Helpers.sameColor(testCase, card.plateTop, Qt.color(data.top))
        Helpers.sameColor(testCase, card.plateBottom, Qt.color(data.bottom))
        const edge = Helpers.part(testCase, card, "lightEdge")
        verify(edge.visible)
        fuzzyCompare(edge.color.a, data.edge, 0.01)
        tryColour(() => card.border.color, data.hover ? Qt.color("#4A9ECA") : Theme.divider)
        compare(Helpers.part(testCase, card, "removeButton").visible, data.hover)
        Helpers.sameColor(testCase, Helpers.part(testCase, card, "nameLabel").color, Theme.text)
        Helpers.sameColor(testCase, Helpers.part(testCase, card, "kindLabel").color, Theme.textSecondary)
        fuzzyCompare(Helpers.part(testCase, card, "nameLabel").styleColor.a, data.dark ? 0.65 : 0.8, 0.01)
    }

    function test_captionLines() {
        const card = makeCard({ profile: plainProfile })
        compare(Helpers.part(testCase, card, "nameLabel").text, "Dobson")
        compare(Helpers.part(testCase, card, "specsLabel").text, "254/1200 mm  ·  f/4.7")
        compare(Helpers.part(testCase, card, "statusLabel").text, "Noch keine Kollimation")
        card.profile = Object.assign({}, plainProfile, { kind: "", apertureMm: 0, focalLengthMm: 0, focalRatio: 0 })
        verify(!Helpers.part(testCase, card, "kindLabel").visible)
        verify(!Helpers.part(testCase, card, "specsLabel").visible)
        // Without design the figures line stands right under the name.
        card.profile = Object.assign({}, plainProfile, { kind: "" })
        const name = Helpers.part(testCase, card, "nameLabel")
        tryCompare(Helpers.part(testCase, card, "specsLabel"), "y", name.y + name.height + 3)
    }

    function test_longNameTwoLines() {
        const card = makeCard({ profile: Object.assign({}, plainProfile,
                                                       { name: "Ein sehr langer Teleskopname der nicht auf zwei Zeilen passt und weiter geht" }) })
        const name = Helpers.part(testCase, card, "nameLabel")
        compare(name.lineCount, 2)
        verify(name.truncated)
    }

    function test_photoForm() {
        const path = testFiles.scratchFolder("card") + "/sky.jpg"
        verify(testFiles.writeImage(path, 1024, 768))
        const card = makeCard({ profile: Object.assign({}, plainProfile, { photoUrl: String(testFiles.fileUrl(path)) }) })
        verify(card.hasPhoto)
        verify(Helpers.part(testCase, card, "photo").visible)
        verify(Helpers.part(testCase, card, "veil").visible)
        verify(!Helpers.part(testCase, card, "lightEdge").visible)
        Helpers.sameColor(testCase, Helpers.part(testCase, card, "nameLabel").color, Qt.color("#EDEDED"))
        Helpers.sameColor(testCase, Helpers.part(testCase, card, "kindLabel").color, Qt.color("#C4C4C4"))
        Helpers.sameColor(testCase, Helpers.part(testCase, card, "statusLabel").color, Qt.color("#9E9E9E"))
        const info = Helpers.part(testCase, card, "infoBlock")
        compare(info.y + info.height, card.height - 14)
        mouseMove(card, 60, 120)
        tryCompare(Helpers.part(testCase, card, "removeButton"), "visible", true)
        fuzzyCompare(Helpers.part(testCase, card, "removeButton").color.a, 0.55, 0.01)
        // The photo is decoded for the tile, not at its full size.
        tryCompare(Helpers.part(testCase, card, "photo"), "ready", true)
        compare(Helpers.part(testCase, card, "photo").srcWidth, 512)
    }

    function test_unloadablePhotoKeepsPhotoForm() {
        ignoreWarning(/missing\.jpg/)
        const card = makeCard({ profile: Object.assign({}, plainProfile,
                                                       { photoUrl: String(testFiles.fileUrl(testFiles.scratchFolder("gone") + "/missing.jpg")) }) })
        tryVerify(() => Helpers.part(testCase, Helpers.part(testCase, card, "photo"), "img").status
                        === Image.Error)
        verify(Helpers.part(testCase, card, "veil").visible)
        verify(!Helpers.part(testCase, card, "lightEdge").visible)
    }

    function test_tapVersusCross() {
        const card = makeCard({ profile: plainProfile })
        mouseMove(card, 60, 120)
        tryCompare(card, "hot", true)
        mouseClick(card, 60, 120)
        compare(clickSpy.count, 1)
        compare(removeSpy.count, 0)

        const cross = Helpers.part(testCase, card, "removeButton")
        const cx = cross.x + cross.width / 2
        const cy = cross.y + cross.height / 2
        mouseMove(card, cx, cy)
        tryColour(() => cross.color, Qt.color("#F44336"))
        Helpers.sameColor(testCase, cross.border.color, Qt.color("#F44336"))
        mouseClick(card, cx, cy)
        compare(removeSpy.count, 1)
        compare(clickSpy.count, 1)

        // Leaving the tile hides the cross and brings the resting border back.
        mouseMove(testCase, 390, 290)
        tryCompare(cross, "visible", false)
        tryColour(() => card.border.color, Theme.divider)
    }

    // A tile built or moved under a resting pointer (a page change, a grid laid out anew) stays at
    // rest, its cross hidden, until the pointer moves on it; leaving brings the rest back.
    function test_restingPointerLeavesTheTileAtRest_data() {
        return [
            { tag: "built under it", how: "built" },
            { tag: "moved under it", how: "moved" },
        ]
    }

    function test_restingPointerLeavesTheTileAtRest(data) {
        mouseMove(testCase, 59, 120)
        mouseMove(testCase, 60, 120)
        const card = makeCard({ profile: plainProfile })
        if (data.how === "moved") {
            card.x = 200
            wait(50)
            card.x = 0
        }
        const cross = Helpers.part(testCase, card, "removeButton")
        wait(250)
        verify(!card.hot, "the tile lit under the resting pointer")
        verify(!cross.visible, "the cross came up under the resting pointer")
        tryColour(() => card.border.color, Theme.divider)
        mouseMove(testCase, 61, 120)
        tryCompare(card, "hot", true)
        verify(cross.visible)
        tryColour(() => card.border.color, Qt.color("#4A9ECA"))
        mouseMove(testCase, 390, 290)
        tryCompare(card, "hot", false)
        verify(!cross.visible)
    }

    function test_themeSwitchWithoutPointer() {
        const card = makeCard({ profile: plainProfile })
        Theme.dark = false
        Helpers.sameColor(testCase, card.plateTop, Qt.color("#FBFBFB"))
        Helpers.sameColor(testCase, Helpers.part(testCase, card, "nameLabel").color, Theme.text)
        tryColour(() => card.border.color, Theme.divider)
    }

    TextMetrics {
        id: literal
    }

    // Name and design are the user's or a file's text: drawn character for character.
    function test_namesAreShownAsText() {
        const card = makeCard({ profile: Object.assign({}, plainProfile, { name: "<b>Dob</b>", kind: "<i>Newton</i>" }) })
        for (const [name, raw] of [["nameLabel", "<b>Dob</b>"], ["kindLabel", "<i>Newton</i>"]]) {
            const label = Helpers.part(testCase, card, name)
            compare(label.text, raw)
            literal.font = label.font
            literal.text = raw
            verify(Math.abs(label.contentWidth - literal.advanceWidth) < 2,
                   name + " drawn " + label.contentWidth + " wide, the text is " + literal.advanceWidth)
        }
    }
}
