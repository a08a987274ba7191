import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The release notes of the installed build, the size rule and the links of the notes. The notes
// of an offered update need the service and are tested with the banner (tst_update_banner).
TestCase {
    id: testCase
    name: "WhatsNewDialog"
    when: windowShown
    width: 1000
    height: 700
    visible: true

    Component {
        id: sceneComponent
        Item {
            property alias dialog: dialog
            width: 1000
            height: 700
            WhatsNewDialog { id: dialog }
        }
    }

    // Takes what the clipboard holds, out of the way of the mouse.
    Component {
        id: pasteComponent
        TextEdit { visible: false }
    }

    function init() {
        failOnWarning(/.*/)
        openedUrls.clear()
    }

    function makeDialog(installed) {
        const dialog = createTemporaryObject(sceneComponent, testCase).dialog
        dialog.showInstalled = installed
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function test_installedNotes() {
        const dialog = makeDialog(true)
        compare(findChild(dialog.header, "titleLabel").text, "Was ist neu in Version " + AppInfo.appVersion + "?")
        verify(Updates.installedReleaseNotes.length > 0)
        compare(dialog.notes, Updates.installedReleaseNotes)
        compare(dialog.isBeta, false)
        compare(dialog.accentColor, Qt.color("#4A9ECA"))
        verify(!findChild(dialog.header, "betaTag").visible)
        verify(!findChild(dialog.contentItem, "downloadButton").visible)
        const area = findChild(dialog.contentItem, "notesArea")
        verify(area.getText(0, area.length).indexOf("Version " + AppInfo.appVersion) >= 0)
    }

    // Without update information the offered notes are empty: the plain title and the notice.
    function test_noOfferYet() {
        const dialog = makeDialog(false)
        compare(Updates.updateVersion, "")
        compare(findChild(dialog.header, "titleLabel").text, "Was ist neu?")
        const area = findChild(dialog.contentItem, "notesArea")
        compare(area.getText(0, area.length), "Keine Release-Notes verfügbar.")
        verify(!findChild(dialog.contentItem, "downloadButton").visible)
    }

    function test_switchingModeSwitchesEverything() {
        const dialog = makeDialog(false)
        dialog.showInstalled = true
        compare(dialog.version, AppInfo.appVersion)
        compare(dialog.notes, Updates.installedReleaseNotes)
        dialog.showInstalled = false
        compare(dialog.version, "")
        compare(dialog.notes, "")
    }

    // The text area's first block of text, once the view has laid it out.
    function firstTextBlock(area) {
        let found = null
        tryVerify(() => {
            const items = area.contentItem.children
            for (let i = 0; i < items.length && !found; ++i) {
                for (let j = 0; j < items[i].children.length; ++j) {
                    const child = items[i].children[j]
                    if (child.objectName === "blockText" && child.visible && child.length > 10) {
                        found = child
                        break
                    }
                }
            }
            return found !== null
        })
        Helpers.settle(testCase, found)
        return found
    }

    // The notes are read like the legal texts: a drag selects in them, Ctrl+A and Ctrl+C copy them.
    function test_notesAreSelectedAndCopied() {
        const dialog = makeDialog(true)
        const area = findChild(dialog.contentItem, "notesArea")
        const block = firstTextBlock(area)
        const r0 = block.positionToRectangle(0)
        const r1 = block.positionToRectangle(Math.min(8, block.length))
        mousePress(block, r0.x + 1, r0.y + r0.height / 2)
        mouseMove(block, (r0.x + r1.x) / 2, r0.y + r0.height / 2)
        mouseMove(block, r1.x, r1.y + r1.height / 2)
        mouseRelease(block, r1.x, r1.y + r1.height / 2)
        verify(block.selectedText.length > 0, "nothing selected")
        keyClick(Qt.Key_A, Qt.ControlModifier)
        verify(area.allSelected)
        keyClick(Qt.Key_C, Qt.ControlModifier)
        const paste = createTemporaryObject(pasteComponent, testCase)
        paste.paste()
        compare(paste.text, area.plainText)
        verify(paste.text.indexOf("Version " + AppInfo.appVersion) >= 0)
    }

    // Ctrl+A and Ctrl+C take the whole notes wherever the focus lies in the dialog, on its
    // buttons too; the keys a button or the notes have (Tab, Space, Escape) keep working there.
    function test_selectionKeysWhereverTheFocusIs_data() {
        return [
            { tag: "notes", part: "notesArea" },
            { tag: "cross", part: "closeCross" },
            { tag: "close button", part: "closeButton" },
        ]
    }

    function test_selectionKeysWhereverTheFocusIs(data) {
        const dialog = makeDialog(true)
        const area = findChild(dialog.contentItem, "notesArea")
        const part = Helpers.dialogPart(testCase, dialog, data.part)
        part.forceActiveFocus()
        verify(part.activeFocus)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        verify(area.allSelected, "Ctrl+A on " + data.part)
        const paste = createTemporaryObject(pasteComponent, testCase, { text: "vorher" })
        paste.selectAll()
        paste.copy()
        keyClick(Qt.Key_C, Qt.ControlModifier)
        paste.clear()
        paste.paste()
        compare(paste.text, area.plainText)
        verify(dialog.opened)

        keyClick(Qt.Key_Tab)
        verify(!part.activeFocus, "Tab leaves " + data.part)
        part.forceActiveFocus()
        if (data.part === "notesArea") {
            keyClick(Qt.Key_Escape)
        } else {
            // A button is clicked with the space bar, as before.
            keyClick(Qt.Key_Space)
        }
        tryCompare(dialog, "visible", false)
    }

    function test_links_data() {
        return [
            { tag: "https", link: "https://example.org/notes", opened: true },
            { tag: "http", link: "http://example.org/notes", opened: false },
            { tag: "file", link: "file:///etc/passwd", opened: false },
            { tag: "custom scheme", link: "klarvis://install", opened: false },
            { tag: "javascript", link: "javascript:alert(1)", opened: false },
        ]
    }

    function test_links(data) {
        const dialog = makeDialog(true)
        const area = findChild(dialog.contentItem, "notesArea")
        if (!data.opened)
            ignoreWarning(new RegExp("\\[WhatsNew\\] Link nicht geöffnet"))
        area.linkActivated(data.link)
        compare(openedUrls.urls, data.opened ? [data.link] : [])
        verify(dialog.opened)
    }

    function test_size_data() {
        return [
            { tag: "1000 x 700", w: 1000, h: 700, width: 720, height: 560 },
            { tag: "800 x 600", w: 800, h: 600, width: 640, height: 480 },
            { tag: "0 x 0", w: 0, h: 0, width: 720, height: 600 },
            { tag: "0 wide, 500 high", w: 0, h: 500, width: 720, height: 400 },
        ]
    }

    function test_size(data) {
        const dialog = createTemporaryObject(sceneComponent, testCase).dialog
        dialog.parent.width = data.w
        dialog.parent.height = data.h
        compare(dialog.width, data.width)
        compare(dialog.height, data.height)
    }

    function test_closing_data() {
        return [
            { tag: "escape", how: "escape" },
            { tag: "press outside", how: "outside" },
            { tag: "cross", how: "closeCross" },
            { tag: "close button", how: "closeButton" },
        ]
    }

    function test_closing(data) {
        const dialog = makeDialog(true)
        if (data.how === "escape")
            keyClick(Qt.Key_Escape)
        else if (data.how === "outside")
            mouseClick(testCase, 5, 5)
        else
            mouseClick(findChild(dialog.header, data.how) || findChild(dialog.contentItem, data.how))
        tryCompare(dialog, "visible", false)
        compare(dialog.showInstalled, true)
    }
}
