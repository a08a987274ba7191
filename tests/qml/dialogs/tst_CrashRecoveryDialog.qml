import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The crash report of the previous run against the real Support, its crash.txt and a local support
// service: when the dialog shows, its three ways out, and the route through the bug report form
// of the main window.
TestCase {
    id: testCase
    name: "CrashRecoveryDialog"
    when: windowShown
    visible: true
    width: 1000
    height: 900

    readonly property string report: ["=== klarVis Crash Report ===", "Time:          2026-12-13T10:00:00Z",
                                      "ExceptionCode: 0x0000000B (ACCESS_VIOLATION)",
                                      "Module:        klarvis+0x1A2B0", "AppVersion:    1.1.1", "",
                                      "--- Last 50 log lines ---", "2026-12-13 09:59:59.000 [INF] [Kamera] läuft", ""].join("\n")

    Component {
        id: dialogComponent
        CrashRecoveryDialog {}
    }

    Component {
        id: mainComponent
        Main {}
    }

    // Takes what the clipboard holds, out of the way of the mouse.
    Component {
        id: pasteComponent
        TextEdit { visible: false }
    }

    Component {
        id: styleDialogComponent
        Dialog {}
    }

    function initTestCase() {
        tryCompare(Startup, "ready", true, 15000 * testTimeoutFactor)
    }

    function init() {
        failOnWarning(/.*/)
        verify(supportServer.attach(1000))
    }

    function cleanup() {
        tryVerify(() => !Support.bugReportPending, 5000 * testTimeoutFactor)
        wait(50)
        supportServer.removeCrashReport()
        Support.clearBugReportState()
        supportServer.detach()
    }

    function crashDialog() {
        const dialog = createTemporaryObject(dialogComponent, testCase)
        verify(dialog)
        return dialog
    }

    function bugRequests() {
        const found = []
        for (let i = 0; i < supportServer.requestCount; ++i) {
            const request = supportServer.request(i)
            if (request.path === "/api/license/report-bug")
                found.push(request.json)
        }
        return found
    }

    function test_noReportNoDialog() {
        const dialog = crashDialog()
        wait(100)
        verify(!dialog.visible)
    }

    function test_shownUntilOneOfItsButtons() {
        supportServer.writeCrashReport(report)
        const dialog = crashDialog()
        tryCompare(dialog, "opened", true)
        keyClick(Qt.Key_Escape)
        mouseClick(testCase, 5, 5)
        wait(100)
        verify(dialog.visible)
        dialog.suppressed = true
        tryCompare(dialog, "visible", false)
        dialog.suppressed = false
        tryCompare(dialog, "opened", true)
    }

    // Between the frame and the body lies the style's own space, as around the other dialogs.
    function test_bodyHasTheStylesPadding() {
        const dialog = crashDialog()
        const plain = createTemporaryObject(styleDialogComponent, testCase)
        for (const side of ["leftPadding", "rightPadding", "topPadding", "bottomPadding"])
            compare(dialog[side], plain[side], side)
        verify(plain.leftPadding > 0)
    }

    function test_details() {
        supportServer.writeCrashReport(report)
        const dialog = crashDialog()
        tryCompare(dialog, "opened", true)
        const details = Helpers.dialogPart(testCase, dialog, "detailsArea")
        const button = Helpers.dialogPart(testCase, dialog, "expandBtn")
        verify(!details.visible)
        compare(button.text, "▶")
        // The report is laid out only when the details are shown, not when the dialog opens.
        compare(Helpers.dialogPart(testCase, dialog, "reportText").text, "")
        const heightBefore = dialog.height
        mouseClick(Helpers.dialogPart(testCase, dialog, "toggleLabel"))
        verify(details.visible)
        compare(button.text, "▼")
        compare(Helpers.dialogPart(testCase, dialog, "reportText").text, report)
        tryVerify(() => dialog.height >= heightBefore + 180)
        mouseClick(button)
        verify(!details.visible)
    }

    // With the details shown, Ctrl+A and Ctrl+C take the report wherever the focus lies in the
    // dialog, also where the mouse opened them and left the focus on the dialog itself; hidden,
    // they take nothing.
    function test_selectionKeysTakeTheShownDetails_data() {
        return [
            { tag: "expand button", part: "expandBtn", shown: true },
            { tag: "send button", part: "sendButton", shown: true },
            { tag: "discard button", part: "discardButton", shown: true },
            { tag: "opened by a click on the caption", opener: "toggleLabel", shown: true },
            { tag: "opened by a click on the arrow", opener: "expandBtn", shown: true },
            { tag: "details hidden", part: "sendButton", shown: false },
        ]
    }

    function test_selectionKeysTakeTheShownDetails(data) {
        supportServer.writeCrashReport(report)
        const dialog = crashDialog()
        tryCompare(dialog, "opened", true)
        if (data.shown)
            mouseClick(Helpers.dialogPart(testCase, dialog, data.opener ?? "toggleLabel"))
        const text = Helpers.dialogPart(testCase, dialog, "reportText")
        if (data.part) {
            const part = Helpers.dialogPart(testCase, dialog, data.part)
            part.forceActiveFocus()
            verify(part.activeFocus)
        }
        keyClick(Qt.Key_A, Qt.ControlModifier)
        compare(text.selectedText.length, data.shown ? report.length : 0)
        const paste = createTemporaryObject(pasteComponent, testCase, { text: "vorher" })
        paste.selectAll()
        paste.copy()
        keyClick(Qt.Key_C, Qt.ControlModifier)
        paste.clear()
        paste.paste()
        compare(paste.text, data.shown ? report : "vorher")
        verify(dialog.opened)
    }

    function test_discardDeletesWithoutSending() {
        supportServer.writeCrashReport(report)
        const dialog = crashDialog()
        tryCompare(dialog, "opened", true)
        mouseClick(Helpers.dialogPart(testCase, dialog, "discardButton"))
        verify(!Support.hasUnsentCrash)
        tryCompare(dialog, "visible", false)
        wait(100)
        compare(bugRequests().length, 0)
    }

    function test_send_data() {
        return [
            { tag: "success", status: 200, body: "{\"success\":true,\"bugId\":\"C1\"}", kept: false },
            { tag: "failure", status: 503, body: "{}", kept: true },
        ]
    }

    function test_send(data) {
        supportServer.reply(data.status, data.body, 800)
        supportServer.writeCrashReport(report)
        const dialog = crashDialog()
        tryCompare(dialog, "opened", true)
        mouseClick(Helpers.dialogPart(testCase, dialog, "sendButton"))
        verify(Support.bugReportPending)
        tryCompare(dialog, "visible", false)
        tryVerify(() => bugRequests().length === 1, 5000 * testTimeoutFactor)
        const json = bugRequests()[0]
        compare(json.title, "[Crash] ACCESS_VIOLATION in klarvis+0x1A2B0")
        compare(json.category, "Crash")
        compare(json.description, "=== Crash-Report ===\n" + report)
        tryCompare(Support, "bugReportPending", false, 5000 * testTimeoutFactor)
        compare(Support.hasUnsentCrash, data.kept)
        if (data.kept) {
            tryCompare(dialog, "opened", true)
            verify(Helpers.dialogPart(testCase, dialog, "sendButton").enabled)
        } else {
            wait(100)
            verify(!dialog.visible)
            Support.clearBugReportState()
            verify(!dialog.visible, "the report is gone for the run")
        }
    }

    // Only a report the program wrote is offered: an empty file (a crash on a full disk of an
    // earlier version) or another text in its place opens no dialog.
    function test_noReportOfTheProgramsIsNotOffered_data() {
        return [{ tag: "empty", text: "" }, { tag: "another text", text: "Meine Notizen zum Teleskop\n" }]
    }

    function test_noReportOfTheProgramsIsNotOffered(data) {
        supportServer.writeCrashReport(data.text)
        verify(!Support.hasUnsentCrash)
        compare(Support.lastCrashReport, "")
        const dialog = crashDialog()
        verify(!dialog.visible)
        verify(!dialog.opened)
    }

    function test_themeColours_data() {
        return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
    }

    function test_themeColours(data) {
        Theme.dark = data.dark
        supportServer.writeCrashReport(report)
        const dialog = crashDialog()
        tryCompare(dialog, "opened", true)
        Helpers.sameColor(testCase, dialog.background.color, Theme.dialogBg)
        Helpers.sameColor(testCase, dialog.background.border.color, dialog.warningColor)
        Helpers.sameColor(testCase, dialog.header.background.color, "#3a2410")
        Helpers.sameColor(testCase, dialog.footer.background.color, Theme.settingsHeaderBg)
        Theme.dark = true
    }

    // Start with a report → describe → the bug form of the main window, filled; cancelling brings the
    // crash dialog back, a successful send from the form ends it for the run.
    function test_routeThroughTheBugReportForm() {
        supportServer.writeCrashReport(report)
        Settings.saveWindowGeometry(100, 80, 1200, 800, false)
        const w = createTemporaryObject(mainComponent, null)
        verify(w)
        Startup.readyChanged()
        tryVerify(() => w.visible)
        const crash = findChild(w, "crashRecoveryDialog")
        tryCompare(crash, "opened", true)

        // The bug report form is built when it is first opened.
        mouseClick(Helpers.dialogPart(testCase, crash, "describeButton"))
        const bug = findChild(w, "bugReportDialog")
        tryCompare(bug, "opened", true)
        tryCompare(crash, "visible", false)
        compare(bug.reportKind, "bug")
        compare(findChild(bug.contentItem, "titleField").text, "[Crash] ACCESS_VIOLATION in klarvis+0x1A2B0")
        compare(findChild(bug.contentItem, "descArea").text, "=== Crash-Report ===\n" + report)
        compare(bug.selectedCategory, "Crash")

        findChild(bug.footer, "closeButton").clicked()
        tryCompare(bug, "visible", false)
        tryCompare(crash, "opened", true)
        verify(Support.hasUnsentCrash)

        mouseClick(Helpers.dialogPart(testCase, crash, "describeButton"))
        tryCompare(bug, "opened", true)
        const desc = findChild(bug.contentItem, "descArea")
        desc.text = "Beim Wechsel der Kamera.\n\n" + desc.text
        mouseClick(findChild(bug.footer, "sendButton"))
        tryVerify(() => bugRequests().length === 1, 5000 * testTimeoutFactor)
        verify(bugRequests()[0].description.startsWith("Beim Wechsel der Kamera.\n\n=== Crash-Report ===\n"))
        tryCompare(Support, "bugReportSuccess", true)
        verify(!Support.hasUnsentCrash)
        tryCompare(bug, "visible", false, 4000 * testTimeoutFactor)
        wait(200)
        verify(!crash.visible)
    }
}
