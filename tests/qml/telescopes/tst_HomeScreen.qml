import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The home page against the real profile store: its two faces, the grid as the store changes,
// the three requests to the window, the removal dialog and the click guard.
TestCase {
    id: testCase
    name: "HomeScreen"
    when: windowShown
    visible: true
    width: 1600
    height: 832

    Component {
        id: hostComponent
        Item {
            id: host
            property int probePresses: 0
            property int probeWheels: 0
            width: 1600
            height: 832

            // Stands in for the live view beneath the page.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                onPressed: host.probePresses += 1
                onWheel: wheel => host.probeWheels += 1
            }

            HomeScreen {
                objectName: "home"
            }
        }
    }

    SignalSpy {
        id: openSpy
        signalName: "openRequested"
    }

    SignalSpy {
        id: createSpy
        signalName: "createRequested"
    }

    SignalSpy {
        id: collimateSpy
        signalName: "collimateRequested"
    }

    function removeAllProfiles() {
        // The list is read again at every access; take the ids first.
        for (const id of Profiles.list.map(p => p.id))
            Profiles.removeProfile(id)
        compare(Profiles.count, 0)
    }

    function init() {
        removeAllProfiles()
        Theme.dark = true
        failOnWarning(/.*/)
    }

    function cleanup() {
        removeAllProfiles()
        Theme.dark = true
    }

    function addProfiles(n) {
        const ids = []
        for (let i = 0; i < n; ++i)
            ids.push(Profiles.createProfile({ name: "Teleskop " + (i + 1), apertureMm: 100 + i, focalLengthMm: 900 }))
        return ids
    }

    function makeHome(w, h) {
        const host = createTemporaryObject(hostComponent, testCase, { width: w ?? 1600, height: h ?? 832 })
        verify(host)
        const home = findChild(host, "home")
        openSpy.target = home
        createSpy.target = home
        collimateSpy.target = home
        openSpy.clear()
        createSpy.clear()
        collimateSpy.clear()
        return home
    }

    function cardAt(home, index) {
        const grid = Helpers.part(testCase, home, "grid")
        let cell = null
        tryVerify(() => { cell = grid.itemAtIndex(index); return cell !== null })
        return cell.children[0]
    }

    function test_firstStart() {
        const home = makeHome()
        verify(Helpers.part(testCase, home, "firstStart").visible)
        verify(!Helpers.part(testCase, home, "tileBlock").visible)
        verify(Helpers.part(testCase, home, "directRow").visible)
        verify(Helpers.part(testCase, home, "directWarning").visible)
        mouseClick(Helpers.part(testCase, home, "createButton"))
        compare(createSpy.count, 1)
    }

    // A telescope list that could not be read is no first start: the page says so and where the
    // file went, and still offers a new telescope.
    function test_unreadableListIsNoFirstStart_data() {
        return [
            { tag: "not JSON", text: "{\"profiles\": [ kaputt" },
            { tag: "another shape", text: "{\"teleskope\": [{\"name\": \"Mein Newton\"}]}" },
        ]
    }

    function test_unreadableListIsNoFirstStart(data) {
        const file = testDataFolder + "/profiles/profiles.json"
        verify(testFiles.writeText(file, data.text))
        ignoreWarning(/\[Profile\] Datei (unlesbar|nur teilweise lesbar)/)
        ignoreWarning(/\[Profile\] Unlesbare Teleskopliste beiseitegelegt: ".*profiles\.json\.kaputt(\.\d+)?"$/)
        testFiles.reloadProfiles()
        const aside = Profiles.setAsidePath
        try {
            verify(Profiles.listUnreadable)
            verify(/profiles\.json\.kaputt(\.\d+)?$/.test(aside), aside)
            const home = makeHome()
            verify(!Helpers.part(testCase, home, "firstStart").visible)
            verify(!Helpers.part(testCase, home, "tileBlock").visible)
            verify(Helpers.part(testCase, home, "unreadableList").visible)
            compare(Helpers.part(testCase, home, "unreadableText").text,
                    "Die Liste deiner Teleskope konnte nicht gelesen werden. Sie wurde unverändert beiseitegelegt unter:")
            compare(Helpers.part(testCase, home, "setAsidePath").text, aside)
            mouseClick(Helpers.part(testCase, home, "createAfterUnreadableButton"))
            compare(createSpy.count, 1)

            // Once a list is saved again, the page shows it; without telescopes, the first start.
            const id = Profiles.createProfile({ name: "Neuer Newton" })
            verify(id !== "")
            verify(!Profiles.listUnreadable)
            verify(Helpers.part(testCase, home, "tileBlock").visible)
            verify(!Helpers.part(testCase, home, "unreadableList").visible)
        } finally {
            testFiles.removeAll(aside)
        }
    }

    function test_subtitle_data() {
        return [
            { tag: "one", n: 1, text: "Ein Teleskop" },
            { tag: "two", n: 2, text: "2 Teleskope" },
            { tag: "twelve", n: 12, text: "12 Teleskope" },
        ]
    }

    function test_subtitle(data) {
        addProfiles(data.n)
        const home = makeHome()
        compare(Helpers.part(testCase, home, "subtitle").text, data.text)
        verify(!Helpers.part(testCase, home, "firstStart").visible)
    }

    function test_gridGeometryOnThePage_data() {
        return [
            { tag: "three on a wide page", w: 1600, h: 832, n: 3, columns: 4, gridWidth: 848, gridHeight: 200 },
            { tag: "nine on a small page scroll", w: 1024, h: 482, n: 9, columns: 4, gridWidth: 848, gridHeight: 288 },
            { tag: "one beside the add tile", w: 488, h: 600, n: 1, columns: 2, gridWidth: 424, gridHeight: 200 },
        ]
    }

    function test_gridGeometryOnThePage(data) {
        addProfiles(data.n)
        const home = makeHome(data.w, data.h)
        compare(home.columns, data.columns)
        const grid = Helpers.part(testCase, home, "grid")
        compare(grid.width, data.gridWidth)
        compare(grid.height, data.gridHeight)
        compare(grid.count, data.n + 1)
        // The block stands in the middle of the page.
        const block = Helpers.part(testCase, home, "tileBlock")
        compare(block.x, (data.w - data.gridWidth) / 2)
        fuzzyCompare(block.y, (data.h - block.height) / 2, 1)
        // The add tile follows the last telescope.
        verify(cardAt(home, data.n).addCard)
        verify(!cardAt(home, 0).addCard)
        compare(cardAt(home, 0).profile.name, "Teleskop 1")
        compare(cardAt(home, 0).width, 198)
    }

    function test_gridThatScrollsShowsItsBar_data() {
        return [
            { tag: "three at 800 x 600", w: 800, h: 430, n: 3, scrolls: true },
            { tag: "three under the update banner at 1024 x 600", w: 1024, h: 380, n: 3, scrolls: true },
            { tag: "nine on a small page", w: 1024, h: 482, n: 9, scrolls: true },
            { tag: "three on a wide page", w: 1600, h: 832, n: 3, scrolls: false },
        ]
    }

    // Tiles below the grid's edge are shown to be there: the bar stands beside the grid, in the
    // page and clear of the tiles, and the wheel brings the add tile into view.
    function test_gridThatScrollsShowsItsBar(data) {
        addProfiles(data.n)
        const home = makeHome(data.w, data.h)
        const grid = Helpers.part(testCase, home, "grid")
        const bar = Helpers.part(testCase, home, "gridScrollBar")
        Helpers.settle(testCase, grid)
        compare(grid.contentHeight > grid.height, data.scrolls)
        compare(bar.policy === ScrollBar.AlwaysOn, data.scrolls)
        if (!data.scrolls)
            return
        tryVerify(() => bar.visible && bar.width > 0 && bar.contentItem.opacity > 0, 5000 * testTimeoutFactor, "the bar is not shown")
        const barRect = bar.mapToItem(home, 0, 0)
        const gridRect = grid.mapToItem(home, 0, 0)
        verify(barRect.x >= gridRect.x + grid.width, "the bar lies over the tiles")
        verify(barRect.x + bar.width <= home.width, "the bar leaves the page")
        compare(barRect.y, gridRect.y)
        compare(bar.height, grid.height)
        verify(bar.size < 1)

        const addCard = cardAt(home, data.n)
        for (let i = 0; i < 20 && addCard.mapToItem(grid, 0, addCard.height).y > grid.height + 0.5; ++i) {
            const before = grid.contentY
            mouseWheel(grid, grid.width / 2, grid.height / 2, 0, -120)
            tryVerify(() => grid.contentY !== before || grid.atYEnd)
        }
        verify(addCard.mapToItem(grid, 0, addCard.height).y <= grid.height + 0.5, "the add tile stays out of view")
        verify(bar.position > 0)
    }

    function test_tapsReachTheWindow() {
        const ids = addProfiles(2)
        const home = makeHome()
        mouseClick(cardAt(home, 1), 40, 150)
        compare(openSpy.count, 1)
        compare(openSpy.signalArguments[0][0], ids[1])
        mouseClick(cardAt(home, 2), 99, 93)
        compare(createSpy.count, 1)
        compare(openSpy.count, 1)
    }

    function test_collimationRowAndWarning() {
        const home = makeHome()
        const row = Helpers.part(testCase, home, "directRow")
        mouseMove(row, 4, row.height / 2)
        mouseMove(row, 5, row.height / 2)
        tryVerify(() => Qt.colorEqual(Helpers.part(testCase, home, "directLabel").color, Theme.text))
        mouseClick(row, row.width - 5, row.height / 2)
        compare(collimateSpy.count, 1)

        // The sign beside the row highlights nothing and starts nothing.
        const sign = Helpers.part(testCase, home, "directWarning")
        mouseMove(sign, sign.width / 2, sign.height / 2)
        tryVerify(() => Qt.colorEqual(Helpers.part(testCase, home, "directLabel").color, Theme.textMuted))
        mouseClick(sign, sign.width / 2, sign.height / 2)
        compare(collimateSpy.count, 1)
    }

    function test_removalThroughTheCross() {
        const ids = addProfiles(3)
        const home = makeHome()
        const dialog = Helpers.part(testCase, home, "deleteDialog")
        const card = cardAt(home, 1)
        mouseMove(card, 60, 100)
        const cross = Helpers.part(testCase, card, "removeButton")
        tryCompare(cross, "visible", true)
        mouseMove(cross, 11, 11)
        mouseClick(cross, 11, 11)
        tryCompare(dialog, "opened", true)
        compare(dialog.targetId, ids[1])
        compare(Helpers.part(testCase, dialog.contentItem, "questionLabel").text,
                "„Teleskop 2“ wird entfernt.")
        compare(openSpy.count, 0)

        mouseClick(Helpers.part(testCase, dialog.footer, "primaryButton"))
        tryCompare(dialog, "visible", false)
        compare(Profiles.count, 2)
        compare(Object.keys(Profiles.profile(ids[1])).length, 0)
        compare(Helpers.part(testCase, home, "subtitle").text, "2 Teleskope")
        compare(Helpers.part(testCase, home, "grid").count, 3)
        compare(home.columns, 3)
    }

    function test_nothingRemovedWithoutConfirmation_data() {
        return [
            { tag: "Abbrechen", how: "cancel" },
            { tag: "Escape", how: "escape" },
            { tag: "press outside", how: "outside" },
        ]
    }

    function test_nothingRemovedWithoutConfirmation(data) {
        addProfiles(1)
        const home = makeHome()
        const dialog = Helpers.part(testCase, home, "deleteDialog")
        dialog.askFor(Profiles.list[0])
        tryCompare(dialog, "opened", true)
        if (data.how === "cancel")
            mouseClick(Helpers.part(testCase, dialog.footer, "secondaryButton"))
        else if (data.how === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(home, 10, 10)
        tryCompare(dialog, "visible", false)
        compare(Profiles.count, 1)
    }

    function test_removalQuestionIsCentredOverThePage_data() {
        return [
            { tag: "one row", count: 1, width: 1600, height: 832 },
            { tag: "two rows", count: 5, width: 1600, height: 832 },
            { tag: "one row on a small screen", count: 2, width: 1366, height: 650 },
            { tag: "many rows", count: 11, width: 1600, height: 832 },
        ]
    }

    // Wherever the tiles stand, the question stands in the middle of the page.
    function test_removalQuestionIsCentredOverThePage(data) {
        addProfiles(data.count)
        const home = makeHome(data.width, data.height)
        const dialog = Helpers.part(testCase, home, "deleteDialog")
        dialog.askFor(Profiles.list[0])
        tryCompare(dialog, "opened", true)
        const frame = dialog.background.mapToItem(home, 0, 0)
        fuzzyCompare(frame.x + dialog.width / 2, home.width / 2, 1)
        fuzzyCompare(frame.y + dialog.height / 2, home.height / 2, 1)
    }

    function test_askForWithoutEntry() {
        const ids = addProfiles(2)
        const home = makeHome()
        const dialog = Helpers.part(testCase, home, "deleteDialog")
        dialog.askFor(Profiles.profile(ids[0]))
        tryCompare(dialog, "opened", true)
        mouseClick(Helpers.part(testCase, dialog.footer, "secondaryButton"))
        tryCompare(dialog, "visible", false)
        dialog.askFor(null)
        dialog.askFor(undefined)
        wait(50)
        verify(!dialog.visible)
        compare(dialog.targetId, ids[0])
        compare(dialog.targetName, "Teleskop 1")
        // Another telescope: the second name, and the second is removed.
        dialog.askFor(Profiles.profile(ids[1]))
        compare(Helpers.part(testCase, dialog.contentItem, "questionLabel").text,
                "„Teleskop 2“ wird entfernt.")
        tryCompare(dialog, "opened", true)
        mouseClick(Helpers.part(testCase, dialog.footer, "primaryButton"))
        tryCompare(dialog, "visible", false)
        compare(Profiles.list.map(p => p.id), [ids[0]])
    }

    function test_removingTheLastShowsTheFirstStart() {
        addProfiles(1)
        const home = makeHome()
        const dialog = Helpers.part(testCase, home, "deleteDialog")
        dialog.askFor(Profiles.list[0])
        tryCompare(dialog, "opened", true)
        mouseClick(Helpers.part(testCase, dialog.footer, "primaryButton"))
        tryCompare(dialog, "visible", false)
        verify(Helpers.part(testCase, home, "firstStart").visible)
        verify(!Helpers.part(testCase, home, "tileBlock").visible)
    }

    function test_addTileOffersNoRemoval() {
        addProfiles(1)
        const home = makeHome()
        const add = cardAt(home, 1)
        verify(add.addCard)
        add.removeRequested()
        wait(50)
        verify(!Helpers.part(testCase, home, "deleteDialog").visible)
    }

    function test_clickGuard() {
        addProfiles(1)
        const home = makeHome()
        const host = home.parent
        mouseClick(home, 20, 20)
        mouseClick(home, 20, 20, Qt.RightButton)
        mouseWheel(home, 20, 20, 0, -120)
        compare(host.probePresses, 0)
        compare(host.probeWheels, 0)
    }

    function test_raisedEdgeFollowsTheTheme() {
        addProfiles(1)
        const home = makeHome()
        const title = Helpers.part(testCase, home, "title")
        compare(title.style, Text.Raised)
        verify(Qt.colorEqual(title.styleColor, Qt.rgba(0, 0, 0, 0.6)))
        Theme.dark = false
        verify(Qt.colorEqual(title.styleColor, Qt.rgba(1, 1, 1, 0.8)))
    }
}
