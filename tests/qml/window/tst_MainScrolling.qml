import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// Long bodies in the real main window scroll to their end under the wheel, as a reader meets
// them: the last part comes on screen.
TestCase {
    id: testCase
    name: "MainScrolling"
    when: windowShown

    Component {
        id: mainComponent
        Main {}
    }

    // Stands in for the legal-document holder with a long text.
    Component {
        id: documentsComponent
        QtObject {
            property string eulaVersion: "2.0"
            property string eulaMarkdown: ""
            property string privacyVersion: "2.0"
            property string privacyMarkdown: ""
        }
    }

    function initTestCase() {
        tryCompare(Startup, "ready", true, 15000 * testTimeoutFactor)
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        supportServer.removeCrashReport()
        Support.clearBugReportState()
    }

    function openMain(width, height) {
        Settings.saveWindowGeometry(0, 0, width, height, false)
        const w = createTemporaryObject(mainComponent, null)
        verify(w)
        Startup.readyChanged()
        tryVerify(() => w.visible)
        return w
    }

    function paragraphs(count, last) {
        const parts = ["# Nutzungsbedingungen"]
        for (let i = 1; i < count; ++i)
            parts.push("Absatz " + i + ": Dieser Abschnitt regelt, wie die Anwendung genutzt werden darf, "
                       + "welche Pflichten daraus folgen und was gilt, wenn etwas schiefgeht.")
        parts.push(last)
        return parts.join("\n\n")
    }

    // The flickable that holds `item`, or the item itself.
    function flickableOf(item) {
        for (let p = item; p; p = p.parent) {
            if (p.contentY !== undefined && p.atYEnd !== undefined)
                return p
        }
        return null
    }

    // Turns the wheel over the middle of `flick` until it reaches its end.
    function wheelToEnd(flick) {
        for (let i = 0; i < 400 && !flick.atYEnd; ++i) {
            mouseWheel(flick, flick.width / 2, flick.height / 2, 0, -120)
            // Each turn moves the view before the next one comes.
            const before = flick.contentY
            tryVerify(() => flick.contentY !== before || flick.atYEnd, 2000 * testTimeoutFactor,
                      "the wheel does not move the view at " + before)
        }
        verify(flick.atYEnd, "not at the end after turning the wheel")
    }

    // The item that shows `text` lies inside the visible part of `flick`.
    function expectOnScreen(flick, text) {
        let found = null
        const visit = item => {
            if (found)
                return
            if (item.visible && item.text !== undefined && String(item.text).indexOf(text) >= 0
                    && item.width > 0 && item.height > 0)
                found = item
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        visit(flick.contentItem)
        verify(found, "nothing shows \"" + text + "\"")
        // In a text edit, the line that holds the text (counted in its shown text, not in its
        // markup); else the whole item.
        let rect = Qt.rect(0, 0, found.width, found.height)
        if (found.positionToRectangle !== undefined)
            rect = found.positionToRectangle(found.getText(0, found.length).indexOf(text))
        const top = found.mapToItem(flick, rect.x, rect.y).y
        verify(top >= 0 && top + rect.height <= flick.height + 1,
               "\"" + text + "\" lies at " + top + " in a view " + flick.height + " high")
    }

    function test_longBodyScrollsToItsEnd_data() {
        return [
            { tag: "terms of use from the about dialog", body: "legal", kind: "eula" },
            { tag: "privacy statement from the about dialog", body: "legal", kind: "privacy" },
            { tag: "crash details", body: "crash" },
            { tag: "log preview", body: "log" },
            { tag: "settings drawer in the smallest window", body: "drawer" },
        ]
    }

    function test_longBodyScrollsToItsEnd(data) {
        const last = "Schlussabsatz: Ende des Textes."
        let flick
        let shown = last
        // A dialog opened above another one: both.
        let owner = null
        let nested = null
        if (data.body === "legal") {
            // The way a user goes: the drawer, its ⓘ, then the text's button.
            const w = openMain(1024, 600)
            const drawer = Helpers.part(testCase, w, "settingsPanel")
            drawer.open()
            tryCompare(drawer, "opened", true)
            mouseClick(Helpers.part(testCase, drawer.contentItem, "aboutButton"))
            const about = Helpers.part(testCase, w, "aboutDialog")
            tryCompare(about, "opened", true)
            const documents = createTemporaryObject(documentsComponent, testCase)
            documents.eulaMarkdown = paragraphs(40, last)
            documents.privacyMarkdown = paragraphs(40, last)
            about.legalViewer.documents = documents
            mouseClick(Helpers.part(testCase, about, data.kind === "eula" ? "eulaButton" : "privacyButton"))
            tryCompare(about.legalViewer, "opened", true)
            owner = about
            nested = about.legalViewer
            flick = flickableOf(Helpers.part(testCase, about.legalViewer.contentItem, "legalText"))
        } else if (data.body === "crash") {
            const lines = ["=== klarVis Crash Report ==="]
            for (let i = 1; i < 60; ++i)
                lines.push("Zeile " + i + " des Berichts")
            lines.push(last)
            supportServer.writeCrashReport(lines.join("\n"))
            const w = openMain(1024, 600)
            const crash = Helpers.part(testCase, w, "crashRecoveryDialog")
            tryCompare(crash, "opened", true)
            mouseClick(Helpers.part(testCase, crash.contentItem, "expandBtn"))
            flick = flickableOf(Helpers.part(testCase, crash.contentItem, "reportText"))
        } else if (data.body === "log") {
            const w = openMain(1600, 950)
            w.openBugReport("bug")
            const report = Helpers.part(testCase, w, "bugReportDialog")
            tryCompare(report, "opened", true)
            mouseClick(Helpers.part(testCase, report.contentItem, "logPreviewButton"))
            const preview = Helpers.part(testCase, report, "logPreviewDialog")
            tryCompare(preview, "opened", true)
            owner = report
            nested = preview
            const lines = []
            for (let i = 1; i < 200; ++i)
                lines.push("2026-01-01 00:00:00.000 [INF] Zeile " + i)
            lines.push(last)
            preview.text = lines.join("\n")
            flick = flickableOf(Helpers.part(testCase, preview.contentItem, "logPreviewText"))
        } else {
            const w = openMain(1024, 600)
            w.page = "collimation"
            const drawer = Helpers.part(testCase, w, "settingsPanel")
            drawer.open()
            tryCompare(drawer, "opened", true)
            flick = Helpers.part(testCase, drawer.contentItem, "settingsScrollView")
            verify(flick.contentHeight > flick.height, "the drawer fits the smallest window")
            shown = ""
        }
        verify(flick, "no scrolling view")
        tryVerify(() => flick.contentHeight > flick.height, 5000 * testTimeoutFactor, "the body is not longer than its view")
        wheelToEnd(flick)
        if (shown.length > 0)
            expectOnScreen(flick, shown)
        if (owner) {
            // A press beside the nested dialog closes it alone; its owner stays open and modal.
            mouseClick(owner.parent, 4, 4)
            tryCompare(nested, "visible", false)
            verify(owner.opened)
            verify(owner.modal)
        }
    }
}
