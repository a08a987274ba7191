import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The legal text viewer shows what the holder has, with a notice in place of a missing text.
TestCase {
    id: testCase
    name: "LegalTextDialog"
    when: windowShown
    width: 1280
    height: 800
    visible: true

    Component {
        id: sceneComponent
        Item {
            property alias viewer: viewer
            // Stands in for the holder where a test needs values the real one does not have.
            property QtObject documents: QtObject {
                property string eulaVersion: "2.0"
                property string eulaMarkdown: "# Bedingungen\n\nText der Bedingungen."
                property string privacyVersion: "1.3"
                property string privacyMarkdown: "# Datenschutz\n\nText zum Datenschutz."
            }
            width: 1280
            height: 800
            LegalTextDialog { id: viewer }
        }
    }

    // Takes what the clipboard holds, out of the way of the mouse.
    Component {
        id: pasteComponent
        TextEdit { visible: false }
    }

    function init() {
        failOnWarning(/.*/)
    }

    // A test's own restores are here rather than in a finally block, which the compiled test
    // function leaves the script engine's collector a dead frame for.
    function cleanup() {
        supportServer.detach()
    }

    // With `fake` the viewer reads the scene's documents, else LegalDocs.
    function makeViewer(fake) {
        const scene = createTemporaryObject(sceneComponent, testCase)
        if (fake)
            scene.viewer.documents = scene.documents
        return scene.viewer
    }

    function openViewer(viewer) {
        viewer.open()
        tryCompare(viewer, "opened", true)
    }

    function header(viewer) {
        return findChild(viewer.header, "headerLabel").text
    }

    // The text as shown, without Markdown marks; an image would be an object character.
    function body(viewer) {
        const area = findChild(viewer.contentItem, "legalText")
        return area.getText(0, area.length)
    }

    function test_documentChoice_data() {
        return [
            { tag: "eula", kind: "eula", header: "Nutzungsbedingungen (v2.0)", body: "Text der Bedingungen." },
            { tag: "privacy", kind: "privacy", header: "Datenschutzerklärung (v1.3)", body: "Text zum Datenschutz." },
            { tag: "empty kind", kind: "", header: "Datenschutzerklärung (v1.3)", body: "Text zum Datenschutz." },
            { tag: "EULA in capitals", kind: "EULA", header: "Datenschutzerklärung (v1.3)", body: "Text zum Datenschutz." },
        ]
    }

    function test_documentChoice(data) {
        const viewer = makeViewer(true)
        viewer.kind = data.kind
        openViewer(viewer)
        compare(header(viewer), data.header)
        verify(body(viewer).indexOf(data.body) >= 0, body(viewer))
    }

    function test_versionAndFallback_data() {
        return [
            { tag: "no version known: title alone", version: "", markdown: "Text", header: "Nutzungsbedingungen",
              fallback: false },
            { tag: "no text: notice, header keeps the version", version: "2.0", markdown: "",
              header: "Nutzungsbedingungen (v2.0)", fallback: true },
            { tag: "neither", version: "", markdown: "", header: "Nutzungsbedingungen", fallback: true },
        ]
    }

    function test_versionAndFallback(data) {
        const viewer = makeViewer(true)
        const documents = viewer.documents
        documents.eulaVersion = data.version
        documents.eulaMarkdown = data.markdown
        openViewer(viewer)
        compare(header(viewer), data.header)
        compare(viewer.markdownText === "" ? viewer.fallbackText : viewer.markdownText,
                data.fallback ? viewer.fallbackText : data.markdown)
        verify(body(viewer).indexOf(data.fallback ? "noch nicht" : data.markdown) >= 0, body(viewer))
    }

    function test_followsTheHolderWhileOpen() {
        const viewer = makeViewer(true)
        const documents = viewer.documents
        documents.eulaMarkdown = ""
        openViewer(viewer)
        verify(body(viewer).indexOf("noch nicht") >= 0)
        documents.eulaMarkdown = "Angekommen."
        verify(body(viewer).indexOf("Angekommen.") >= 0)
        viewer.kind = "privacy"
        compare(header(viewer), "Datenschutzerklärung (v1.3)")
        verify(body(viewer).indexOf("Text zum Datenschutz.") >= 0)
    }

    // Nothing is laid out before the viewer opens: its owner builds it at start, and a text can
    // be long. Once shown, the text stays when the viewer closes (the window's test of a click
    // beside the viewer, under the collector, warns where a close empties it); a reopening shows
    // it as the holder has it then.
    function test_textLaidOutOnlyOnceOpened() {
        const viewer = makeViewer(true)
        compare(body(viewer), "")
        openViewer(viewer)
        verify(body(viewer).indexOf("Text der Bedingungen.") >= 0, body(viewer))
        viewer.close()
        tryCompare(viewer, "visible", false)
        verify(body(viewer).indexOf("Text der Bedingungen.") >= 0, body(viewer))
        viewer.documents.eulaMarkdown = "Neu gefasst."
        openViewer(viewer)
        compare(body(viewer), "Neu gefasst.")
    }

    // The block at the top of the text as shown, and how far it lies above the view's top.
    function shownPlace(view) {
        const index = view.indexAt(20, view.contentY + 1)
        const block = view.itemAtIndex(index)
        return index + " at " + (block ? Math.round(block.y - view.contentY) : "?")
    }

    // The reader leaves the text where they read it (within it or at its end), with the whole
    // text selected, and closes the viewer each way it closes: it opens again at that place with
    // the selection as it was.
    function test_reopensWhereTheReaderLeft_data() {
        const rows = []
        for (const place of ["within", "end"]) {
            for (const close of ["Escape", "closeCross", "closeButton", "outside"])
                rows.push({ tag: place + ", closed by " + close, place: place, close: close })
        }
        return rows
    }

    function test_reopensWhereTheReaderLeft(data) {
        const viewer = makeViewer(true)
        let text = ""
        for (let i = 1; i <= 40; ++i)
            text += "## Abschnitt " + i + "\n\nText des Abschnitts " + i + ", der eine Zeile und mehr füllt, damit "
                    + "der Leser blättert. Noch ein Satz, damit er umbricht.\n\n"
        viewer.documents.eulaMarkdown = text
        openViewer(viewer)
        const view = findChild(viewer.contentItem, "legalText")
        tryVerify(() => view.contentHeight > 3 * view.height)
        if (data.place === "end") {
            keyClick(Qt.Key_End, Qt.ControlModifier)
            tryVerify(() => view.atYEnd, 5000 * testTimeoutFactor, "Ctrl+End")
        } else {
            for (let i = 0; i < 3; ++i)
                keyClick(Qt.Key_PageDown)
            verify(!view.atYBeginning && !view.atYEnd, "read up to " + view.contentY)
        }
        keyClick(Qt.Key_A, Qt.ControlModifier)
        verify(view.allSelected)
        const place = shownPlace(view)
        const y = view.contentY
        if (data.close === "Escape")
            keyClick(Qt.Key_Escape)
        else if (data.close === "outside")
            mouseClick(testCase, 10, 10)
        else
            mouseClick(findChild(data.close === "closeCross" ? viewer.header : viewer.footer, data.close))
        tryCompare(viewer, "visible", false)
        openViewer(viewer)
        compare(shownPlace(view), place)
        compare(view.contentY, y)
        verify(view.allSelected, "the selection went")
        // What shows is shown selected, and Ctrl+C copies the whole text.
        const block = findChild(view.itemAtIndex(view.indexAt(20, view.contentY + view.height / 2)), "blockText")
        verify(block.selectedText.length > 0, "the block in view shows unselected")
        keyClick(Qt.Key_C, Qt.ControlModifier)
        const paste = createTemporaryObject(pasteComponent, testCase)
        paste.paste()
        verify(paste.text.indexOf("Abschnitt 1\n") >= 0 && paste.text.indexOf("Abschnitt 40") >= 0, paste.text)
    }

    // A text that changed while the viewer was closed is a new text: it shows from its start.
    function test_changedTextOpensAtItsStart() {
        const viewer = makeViewer(true)
        let text = ""
        for (let i = 1; i <= 80; ++i)
            text += "Absatz " + i + " des Textes, der eine Zeile und mehr füllt, damit der Leser blättert.\n\n"
        viewer.documents.eulaMarkdown = text
        openViewer(viewer)
        const view = findChild(viewer.contentItem, "legalText")
        tryVerify(() => view.contentHeight > 3 * view.height)
        keyClick(Qt.Key_End, Qt.ControlModifier)
        tryVerify(() => view.atYEnd, 5000 * testTimeoutFactor, "Ctrl+End")
        viewer.close()
        tryCompare(viewer, "visible", false)
        viewer.documents.eulaMarkdown = text.replace("Absatz 1 ", "Erster Absatz ")
        openViewer(viewer)
        verify(view.atYBeginning, "opened at " + view.contentY)
        verify(body(viewer).startsWith("Erster Absatz"), body(viewer).substring(0, 40))
    }

    // A reader pages through a long text with the keys, as with the wheel.
    function test_pagingKeys() {
        const viewer = makeViewer(true)
        const parts = []
        for (let i = 1; i <= 60; ++i)
            parts.push("Absatz " + i + " der Bedingungen.")
        viewer.documents.eulaMarkdown = parts.join("\n\n")
        openViewer(viewer)
        const view = findChild(viewer.contentItem, "legalText")
        tryVerify(() => view.contentHeight > view.height)
        view.forceActiveFocus()
        const top = view.contentY
        keyClick(Qt.Key_PageDown)
        verify(view.contentY > top, "PageDown stays at " + view.contentY)
        keyClick(Qt.Key_End, Qt.ControlModifier)
        tryVerify(() => view.atYEnd, 5000 * testTimeoutFactor, "Ctrl+End")
        keyClick(Qt.Key_Home, Qt.ControlModifier)
        tryVerify(() => view.atYBeginning, 5000 * testTimeoutFactor, "Ctrl+Home")
    }

    function test_readsLegalDocsByDefault() {
        const viewer = makeViewer(false)
        compare(viewer.documents, LegalDocs)
        compare(viewer.versionText, LegalDocs.eulaVersion)
        compare(viewer.markdownText, LegalDocs.eulaMarkdown)
    }

    function test_imagesAreNotLoaded() {
        const viewer = makeViewer(true)
        viewer.documents.eulaMarkdown = "Vorher ![Zähler](https://tracker.example/p.png) nachher"
        openViewer(viewer)
        compare(body(viewer), "Vorher Zähler nachher")
    }

    // Nothing the service writes makes the viewer fetch from anywhere: not raw HTML with a style,
    // a table background or an image in the text, not an image tag in the version. Each would
    // reach the local server if it were loaded.
    function test_serviceTextLoadsNothing_data() {
        return [
            { tag: "style with a background image",
              markdown: "<div style=\"background-image:url(%1/style.png)\">Bedingungen</div>", shown: "Bedingungen" },
            { tag: "table background",
              markdown: "<table background=\"%1/table.png\"><tr><td>Zelle</td></tr></table>", shown: "Zelle" },
            { tag: "image tag", markdown: "Vorher <img src=\"%1/img.png\"> nachher", shown: "nachher" },
            { tag: "Markdown image", markdown: "Vorher ![Zähler](%1/md.png) nachher", shown: "Vorher Zähler nachher" },
            { tag: "image tag in the version", version: "2.0<img src=\"%1/version.png\">",
              markdown: "Text von %1", shown: "Text" },
        ]
    }

    function test_serviceTextLoadsNothing(data) {
        verify(supportServer.attach(1000))
        const url = supportServer.url()
        const viewer = makeViewer(true)
        viewer.documents.eulaMarkdown = data.markdown.arg(url)
        if (data.version !== undefined)
            viewer.documents.eulaVersion = data.version.arg(url)
        openViewer(viewer)
        verify(body(viewer).indexOf(data.shown) >= 0, body(viewer))
        if (data.version !== undefined)
            compare(header(viewer), "Nutzungsbedingungen (v" + data.version.arg(url) + ")")
        wait(500)
        // Only what the text names counts: the application's own requests (its update check)
        // may reach the service meanwhile.
        const fetched = []
        for (let i = 0; i < supportServer.requestCount; ++i) {
            const path = supportServer.request(i).path
            if (path.endsWith(".png"))
                fetched.push(path)
        }
        compare(fetched, [])
    }

    function test_size_data() {
        return [
            { tag: "1280 x 800", w: 1280, h: 800, width: 720, height: 600 },
            { tag: "800 x 500", w: 800, h: 500, width: 640, height: 400 },
            { tag: "500 wide, 0 high", w: 500, h: 0, width: 400, height: 600 },
        ]
    }

    function test_size(data) {
        const viewer = makeViewer(false)
        viewer.parent.width = data.w
        viewer.parent.height = data.h
        compare(viewer.width, data.width)
        compare(viewer.height, data.height)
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
        const viewer = makeViewer(false)
        viewer.kind = "privacy"
        openViewer(viewer)
        if (data.how === "escape") {
            keyClick(Qt.Key_Escape)
        } else if (data.how === "outside") {
            mouseClick(testCase, 10, 10)
        } else {
            const button = findChild(viewer.header, data.how) || findChild(viewer.footer, data.how)
            mouseClick(button)
        }
        tryCompare(viewer, "visible", false)
        compare(viewer.kind, "privacy")
    }

    // Ctrl+A and Ctrl+C take the whole text wherever the focus lies in the viewer, on its
    // buttons too; the keys a button or the viewer has (Tab, Space, Escape) keep working there.
    function test_selectionKeysWhereverTheFocusIs_data() {
        return [
            { tag: "text", part: "legalText" },
            { tag: "cross", part: "closeCross" },
            { tag: "close button", part: "closeButton" },
        ]
    }

    function test_selectionKeysWhereverTheFocusIs(data) {
        const viewer = makeViewer(true)
        openViewer(viewer)
        const view = findChild(viewer.contentItem, "legalText")
        const part = Helpers.dialogPart(testCase, viewer, data.part)
        part.forceActiveFocus()
        verify(part.activeFocus)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        verify(view.allSelected, "Ctrl+A on " + data.part)
        const paste = createTemporaryObject(pasteComponent, testCase, { text: "vorher" })
        paste.selectAll()
        paste.copy()
        keyClick(Qt.Key_C, Qt.ControlModifier)
        paste.clear()
        paste.paste()
        compare(paste.text, view.plainText)
        verify(viewer.opened)

        keyClick(Qt.Key_Tab)
        verify(!part.activeFocus, "Tab leaves " + data.part)
        part.forceActiveFocus()
        if (data.part === "legalText") {
            keyClick(Qt.Key_Escape)
        } else {
            // A button is clicked with the space bar, as before.
            keyClick(Qt.Key_Space)
        }
        tryCompare(viewer, "visible", false)
    }

    function test_pressInsideKeepsItOpen() {
        const viewer = makeViewer(false)
        openViewer(viewer)
        mouseClick(findChild(viewer.header, "headerLabel"))
        wait(100)
        verify(viewer.opened)
    }
}
