import QtCore
import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis
import "qrc:/qt/qml/KlarVis/js/FileUrl.js" as FileUrl
import "../TestHelpers.js" as Helpers

// The bug and feature report form against the real Support and a local support service: kinds,
// counters and the send rule, what the service receives, failures, the shared state after a
// reopening, the screenshot and log rows, and the crash prefill.
TestCase {
    id: testCase
    name: "BugReportDialog"
    when: windowShown
    visible: true
    width: 1000
    height: 900

    readonly property string okDescription: "Beim Kalibrieren friert das Bild ein, danach reagiert nichts mehr auf Klicks."
    property string pngUrl: ""

    Component {
        id: dialogComponent
        BugReportDialog {}
    }

    // Takes what the clipboard holds, out of the way of the mouse.
    Component {
        id: pasteComponent
        TextEdit { visible: false }
    }

    Component {
        id: canvasComponent
        Rectangle { width: 40; height: 30; color: "#2060C0" }
    }

    function initTestCase() {
        const item = createTemporaryObject(canvasComponent, testCase)
        const path = testDataFolder + "/report-shot.png"
        let saved = false
        item.grabToImage(result => { saved = result.saveToFile(path) })
        tryVerify(() => saved, 5000 * testTimeoutFactor)
        pngUrl = FileUrl.fromLocalFile(path)
    }

    function init() {
        failOnWarning(/.*/)
        verify(supportServer.attach(1000))
    }

    function cleanup() {
        supportServer.removeCrashReport()
        // A reply still on its way must not reach the next test.
        tryVerify(() => !Support.bugReportPending, 5000 * testTimeoutFactor)
        wait(50)
        Support.clearBugReportState()
        supportServer.detach()
    }

    function openDialog(kind) {
        const dialog = createTemporaryObject(dialogComponent, testCase)
        verify(dialog)
        if (kind !== undefined)
            dialog.reportKind = kind
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function fill(dialog, title, description, category) {
        Helpers.dialogPart(testCase, dialog, "titleField").text = title
        Helpers.dialogPart(testCase, dialog, "descArea").text = description
        dialog.selectedCategory = category
    }

    // The request the service received on `path` (the update check may share the server).
    function requestTo(path) {
        for (let i = 0; i < supportServer.requestCount; ++i) {
            const request = supportServer.request(i)
            if (request.path === path)
                return request
        }
        return null
    }

    function waitForRequest(path) {
        tryVerify(() => requestTo(path) !== null, 5000 * testTimeoutFactor, path)
        return requestTo(path).json
    }

    function test_kindTexts_data() {
        return [
            { tag: "bug", kind: "bug", title: "Bug melden", accent: "#e53935", hint: "Kurz: was ist passiert?",
              logRow: true, categories: ["Crash", "Installation", "Hardware", "Workflow", "GUI", "Other"],
              success: "Vielen Dank! Der Bug-Report wurde erfasst." },
            { tag: "feature", kind: "feature", title: "Feature vorschlagen", accent: "#757575",
              hint: "Kurz: was soll klarVis können?", logRow: false, categories: ["Hardware", "Workflow", "GUI", "Other"],
              success: "Vielen Dank! Dein Feature-Vorschlag wurde erfasst." },
            { tag: "unknown kind behaves as bug", kind: "wish", title: "Bug melden", accent: "#e53935",
              hint: "Kurz: was ist passiert?", logRow: true,
              categories: ["Crash", "Installation", "Hardware", "Workflow", "GUI", "Other"],
              success: "Vielen Dank! Der Bug-Report wurde erfasst." },
        ]
    }

    function test_kindTexts(data) {
        const dialog = openDialog(data.kind)
        compare(Helpers.dialogPart(testCase, dialog, "titleLabel").text, data.title)
        Helpers.sameColor(testCase, dialog.accentColor, data.accent)
        compare(Helpers.dialogPart(testCase, dialog, "titleField").hint, data.hint)
        compare(Helpers.dialogPart(testCase, dialog, "logRow").visible, data.logRow)
        compare(dialog.categoryList.map(entry => entry.value), data.categories)
        compare(Helpers.dialogPart(testCase, dialog, "successLabel").text, data.success)
        compare(Helpers.dialogPart(testCase, dialog, "categoryCombo").displayText, "(bitte wählen)")
    }

    function test_kindChangeDropsTheCategory() {
        const dialog = openDialog("bug")
        fill(dialog, "Titel", okDescription, "Crash")
        compare(Helpers.dialogPart(testCase, dialog, "categoryCombo").displayText, "Crash")
        verify(Helpers.dialogPart(testCase, dialog, "sendButton").enabled)
        dialog.reportKind = "feature"
        compare(dialog.selectedCategory, "")
        compare(Helpers.dialogPart(testCase, dialog, "categoryCombo").currentIndex, -1)
        compare(Helpers.dialogPart(testCase, dialog, "categoryCombo").displayText, "(bitte wählen)")
        verify(!Helpers.dialogPart(testCase, dialog, "sendButton").enabled)
    }

    function test_choosingACategorySetsItsWireValue() {
        const dialog = openDialog("feature")
        const combo = Helpers.dialogPart(testCase, dialog, "categoryCombo")
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        mouseClick(combo.popup.contentItem.itemAtIndex(2))
        tryCompare(combo.popup, "visible", false)
        compare(dialog.selectedCategory, "GUI")
        compare(combo.displayText, "GUI")
    }

    function test_titleCounter_data() {
        return [
            { tag: "empty", text: "", shown: "0 / 200" },
            { tag: "three blanks", text: "   ", shown: "3 / 200" },
            { tag: "exactly 200", text: "x".repeat(200), shown: "200 / 200" },
            { tag: "201st not taken", text: "x".repeat(201), shown: "200 / 200" },
            { tag: "emoji counts two", text: "a😀", shown: "3 / 200" },
        ]
    }

    function test_titleCounter(data) {
        const dialog = openDialog("bug")
        Helpers.dialogPart(testCase, dialog, "titleField").text = data.text
        compare(Helpers.dialogPart(testCase, dialog, "titleCounter").text, data.shown)
        Helpers.sameColor(testCase, Helpers.dialogPart(testCase, dialog, "titleCounter").color,
                          Theme.textMuted)
    }

    function test_descriptionCounter_data() {
        return [
            { tag: "empty", text: "", shown: "min. 50 Zeichen (noch 50)", red: true },
            { tag: "49 inside blanks", text: " ".repeat(15) + "d".repeat(49) + " ".repeat(16),
              shown: "min. 50 Zeichen (noch 1)", red: true },
            { tag: "50", text: "d".repeat(50), shown: "50 / 8000", red: false },
            { tag: "8000", text: "d".repeat(8000), shown: "8000 / 8000", red: false },
            { tag: "8001", text: "d".repeat(8001), shown: "8001 / 8000", red: true },
        ]
    }

    function test_descriptionCounter(data) {
        const dialog = openDialog("bug")
        Helpers.dialogPart(testCase, dialog, "descArea").text = data.text
        compare(Helpers.dialogPart(testCase, dialog, "descCounter").text, data.shown)
        Helpers.sameColor(testCase, Helpers.dialogPart(testCase, dialog, "descCounter").color,
                          data.red ? dialog.errorColor : Theme.textMuted)
    }

    function test_sendRule_data() {
        const d = okDescription
        return [
            { tag: "complete", title: "T", desc: d, category: "GUI", enabled: true },
            { tag: "blank title", title: "   ", desc: d, category: "GUI", enabled: false },
            { tag: "no category", title: "T", desc: d, category: "", enabled: false },
            { tag: "49 after trimming", title: "T", desc: "  " + "d".repeat(49) + "  ", category: "GUI", enabled: false },
            { tag: "50 after trimming", title: "T", desc: "  " + "d".repeat(50) + "  ", category: "GUI", enabled: true },
            { tag: "8000 in all", title: "T", desc: "d".repeat(8000), category: "GUI", enabled: true },
            { tag: "8001 in all", title: "T", desc: "d".repeat(7999) + "  ", category: "GUI", enabled: false },
        ]
    }

    function test_sendRule(data) {
        const dialog = openDialog("bug")
        fill(dialog, data.title, data.desc, data.category)
        compare(Helpers.dialogPart(testCase, dialog, "sendButton").enabled, data.enabled)
    }

    function test_sendsBugReportWithScreenshotAndLog() {
        const dialog = openDialog("bug")
        dialog.takeScreenshot(pngUrl)
        compare(dialog.screenshotFileName, "report-shot.png")
        compare(Helpers.dialogPart(testCase, dialog, "screenshotButton").text, "Anderen Screenshot wählen")
        fill(dialog, "  Bild friert ein  ", okDescription + "  ", "Hardware")
        const tail = Support.getLogTail(200)
        mouseClick(Helpers.dialogPart(testCase, dialog, "sendButton"))
        verify(Support.bugReportPending)
        verify(Helpers.dialogPart(testCase, dialog, "busyIndicator").visible)
        verify(!Helpers.dialogPart(testCase, dialog, "titleField").enabled)
        verify(!Helpers.dialogPart(testCase, dialog, "sendButton").enabled)

        const json = waitForRequest("/api/license/report-bug")
        compare(json.title, "Bild friert ein")
        compare(json.description, okDescription + "  ")
        compare(json.category, "Hardware")
        compare(json.screenshotMime, "image/png")
        compare(json.screenshotBase64, dialog.screenshotBase64)
        verify(json.screenshotBase64.length > 0)
        compare(json.logsExcerpt, tail)
        verify(tail.length > 0)

        tryCompare(Support, "bugReportSuccess", true)
        verify(Helpers.dialogPart(testCase, dialog, "successLabel").visible)
        compare(Helpers.dialogPart(testCase, dialog, "closeButton").text, "Schließen")
        verify(!Helpers.dialogPart(testCase, dialog, "sendButton").visible)
        verify(!Helpers.dialogPart(testCase, dialog, "titleField").enabled)
        compare(findChild(dialog, "successCloseTimer").interval, 1500)
        verify(findChild(dialog, "successCloseTimer").running)
        tryCompare(dialog, "visible", false, 4000 * testTimeoutFactor)
        verify(!Support.bugReportSuccess, "the closing clears the shared state")
        compare(dialog.reportKind, "bug")
    }

    function test_sendsFeatureRequestWithoutLog() {
        const dialog = openDialog("feature")
        fill(dialog, "Dunkles Thema", okDescription, "Workflow")
        mouseClick(Helpers.dialogPart(testCase, dialog, "sendButton"))
        const json = waitForRequest("/api/license/feature-request")
        compare(json.title, "Dunkles Thema")
        compare(json.category, "Workflow")
        verify(json.logsExcerpt === undefined)
        verify(json.screenshotBase64 === undefined)
        tryCompare(Support, "bugReportSuccess", true)
        compare(Helpers.dialogPart(testCase, dialog, "successLabel").text,
                "Vielen Dank! Dein Feature-Vorschlag wurde erfasst.")
    }

    function test_uncheckedLogStaysHome() {
        const dialog = openDialog("bug")
        mouseClick(Helpers.dialogPart(testCase, dialog, "includeLogsCheck"))
        compare(dialog.includeLogs, false)
        verify(!Helpers.dialogPart(testCase, dialog, "logPreviewButton").enabled)
        fill(dialog, "Ohne Log", okDescription, "GUI")
        mouseClick(Helpers.dialogPart(testCase, dialog, "sendButton"))
        const json = waitForRequest("/api/license/report-bug")
        verify(json.logsExcerpt === undefined)
        tryCompare(Support, "bugReportPending", false)
        dialog.close()
        tryCompare(dialog, "visible", false)
        dialog.open()
        tryCompare(dialog, "opened", true)
        compare(Helpers.dialogPart(testCase, dialog, "includeLogsCheck").checked, false,
                "a choice made once holds for the run")
        dialog.includeLogs = true
    }

    function test_failureKeepsTheText_data() {
        return [
            { tag: "server error", script: () => supportServer.reply(500, "{}"),
              error: "Server nicht erreichbar. Bitte später erneut versuchen." },
            { tag: "error code", script: () => supportServer.reply(400, "{\"success\":false,\"errorCode\":\"INVALID_TITLE\"}"),
              error: "Titel ist ungültig (max. 200 Zeichen)." },
            { tag: "time-out", script: () => supportServer.stall(),
              error: "Server nicht erreichbar. Bitte später erneut versuchen." },
            { tag: "answer trickling past the deadline", script: () => supportServer.trickle(),
              error: "Server nicht erreichbar. Bitte später erneut versuchen." },
        ]
    }

    function test_failureKeepsTheText(data) {
        data.script()
        const dialog = openDialog("bug")
        fill(dialog, "Titel", okDescription, "GUI")
        mouseClick(Helpers.dialogPart(testCase, dialog, "sendButton"))
        tryCompare(Support, "bugReportPending", false, 5000 * testTimeoutFactor)
        compare(Support.bugReportError, data.error)
        compare(Helpers.dialogPart(testCase, dialog, "errorLabel").text, data.error)
        verify(Helpers.dialogPart(testCase, dialog, "errorLabel").visible)
        verify(!Helpers.dialogPart(testCase, dialog, "successLabel").visible)
        compare(Helpers.dialogPart(testCase, dialog, "titleField").text, "Titel")
        compare(Helpers.dialogPart(testCase, dialog, "descArea").text, okDescription)
        verify(Helpers.dialogPart(testCase, dialog, "titleField").enabled)
        verify(Helpers.dialogPart(testCase, dialog, "sendButton").enabled)
        compare(Helpers.dialogPart(testCase, dialog, "closeButton").text, "Abbrechen")
        verify(dialog.visible)
    }

    // The service's own message is shown as it is: markup in it is text and loads nothing.
    function test_serviceMessageIsPlainText() {
        const message = "Abgelehnt <img src=\"" + supportServer.url() + "/message.png\"> <b>fett</b>"
        supportServer.reply(400, JSON.stringify({ success: false, errorCode: "UNKNOWN_CODE", message: message }))
        const dialog = openDialog("bug")
        fill(dialog, "Titel", okDescription, "GUI")
        mouseClick(Helpers.dialogPart(testCase, dialog, "sendButton"))
        tryCompare(Support, "bugReportPending", false, 5000 * testTimeoutFactor)
        compare(Support.bugReportError, message)
        compare(Helpers.dialogPart(testCase, dialog, "errorLabel").text, message)
        compare(Helpers.dialogPart(testCase, dialog, "errorLabel").textFormat, Text.PlainText)
        wait(500)
        verify(requestTo("/message.png") === null)
    }

    // A reply to the form closed during its send must not mark the reopened one as sent.
    function test_slowReplyAfterReopening() {
        supportServer.reply(200, "{\"success\":true,\"bugId\":\"B9\"}", 800)
        const dialog = openDialog("bug")
        fill(dialog, "Langsam", okDescription, "GUI")
        mouseClick(Helpers.dialogPart(testCase, dialog, "sendButton"))
        verify(Support.bugReportPending)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        verify(!Support.bugReportPending)
        dialog.open()
        tryCompare(dialog, "opened", true)
        Helpers.dialogPart(testCase, dialog, "titleField").text = "Neuer Titel"
        waitForRequest("/api/license/report-bug")
        wait(1200)
        verify(!Support.bugReportSuccess)
        verify(!Support.bugReportPending)
        verify(!Helpers.dialogPart(testCase, dialog, "successLabel").visible)
        verify(Helpers.dialogPart(testCase, dialog, "titleField").enabled)
        verify(dialog.visible)
    }

    // The auto-close belongs to the success of the opening that saw it.
    function test_reopeningStopsTheAutoClose() {
        const dialog = openDialog("bug")
        fill(dialog, "Titel", okDescription, "GUI")
        mouseClick(Helpers.dialogPart(testCase, dialog, "sendButton"))
        tryCompare(Support, "bugReportSuccess", true)
        const timer = findChild(dialog, "successCloseTimer")
        verify(timer.running)
        Helpers.dialogPart(testCase, dialog, "closeButton").clicked()
        tryCompare(dialog, "visible", false)
        verify(!timer.running)
        dialog.open()
        tryCompare(dialog, "opened", true)
        wait(1800)
        verify(dialog.visible)
    }

    function test_successOfAnotherRequestLeavesAClosedFormAlone() {
        const dialog = createTemporaryObject(dialogComponent, testCase)
        Support.submitFeedback(4, "")
        tryCompare(Support, "bugReportSuccess", true)
        verify(!findChild(dialog, "successCloseTimer").running)
    }

    function test_screenshotRow() {
        const dialog = openDialog("bug")
        compare(Helpers.dialogPart(testCase, dialog, "screenshotButton").text, "Datei auswählen…")
        verify(!Helpers.dialogPart(testCase, dialog, "removeScreenshotButton").visible)
        dialog.takeScreenshot(pngUrl)
        verify(Helpers.dialogPart(testCase, dialog, "removeScreenshotButton").visible)
        verify(Helpers.dialogPart(testCase, dialog, "screenshotFileLabel").visible)

        dialog.takeScreenshot(FileUrl.fromLocalFile(testDataFolder + "/fehlt.png"))
        compare(dialog.screenshotBase64, "")
        compare(dialog.screenshotFileName, "")
        verify(!Helpers.dialogPart(testCase, dialog, "removeScreenshotButton").visible)
        const error = Helpers.dialogPart(testCase, dialog, "screenshotErrorLabel")
        verify(error.visible)
        verify(error.text.startsWith("Datei nicht gefunden: "), error.text)

        dialog.close()
        tryCompare(dialog, "visible", false)
        dialog.open()
        tryCompare(dialog, "opened", true)
        verify(error.visible, "the error stays until the next choice")
        // The picker lists the pictures also under capital names, and nothing else.
        const folder = testFiles.scratchFolder("screenshots")
        for (const name of ["IMG_1.JPG", "SCAN.PNG", "shot.jpeg", "notes.txt"])
            verify(testFiles.writeText(folder + "/" + name, "-"))
        const picker = findChild(dialog, "pickScreenshotDlg")
        picker.currentFolder = testFiles.fileUrl(folder)
        mouseClick(Helpers.dialogPart(testCase, dialog, "screenshotButton"))
        compare(error.text, "")
        compare(picker.nameFilters, ["Bilder (*.png *.jpg *.jpeg)"])
        compare(Helpers.listedFileNames(testCase, testCase.Window.window, 3), ["IMG_1.JPG", "SCAN.PNG", "shot.jpeg"])
        picker.close()

        dialog.takeScreenshot(pngUrl)
        mouseClick(Helpers.dialogPart(testCase, dialog, "removeScreenshotButton"))
        compare(dialog.screenshotBase64, "")
        compare(dialog.screenshotMime, "")
        compare(dialog.screenshotFileName, "")
        compare(Helpers.dialogPart(testCase, dialog, "screenshotButton").text, "Datei auswählen…")
    }

    // Ctrl+A and Ctrl+C take the log lines as soon as the preview opens and with the focus on
    // its close button; Tab and Escape keep working.
    function test_logPreviewSelectionKeys() {
        const dialog = openDialog("bug")
        mouseClick(Helpers.dialogPart(testCase, dialog, "logPreviewButton"))
        const preview = findChild(dialog, "logPreviewDialog")
        tryCompare(preview, "opened", true)
        const text = findChild(preview, "logPreviewText")
        preview.text = "erste Zeile\nzweite Zeile"
        keyClick(Qt.Key_A, Qt.ControlModifier)
        compare(text.selectedText.length, text.length)
        text.deselect()
        keyClick(Qt.Key_Tab)
        verify(!text.activeFocus, "Tab stays in the text")
        keyClick(Qt.Key_A, Qt.ControlModifier)
        compare(text.selectedText.length, text.length)
        const paste = createTemporaryObject(pasteComponent, testCase, { text: "vorher" })
        paste.selectAll()
        paste.copy()
        keyClick(Qt.Key_C, Qt.ControlModifier)
        paste.clear()
        paste.paste()
        compare(paste.text, "erste Zeile\nzweite Zeile")
        keyClick(Qt.Key_Escape)
        tryCompare(preview, "visible", false)
        verify(dialog.opened)
    }

    function test_logPreviewShowsWhatIsSent() {
        const dialog = openDialog("bug")
        mouseClick(Helpers.dialogPart(testCase, dialog, "logPreviewButton"))
        const preview = findChild(dialog, "logPreviewDialog")
        tryCompare(preview, "opened", true)
        compare(findChild(preview, "logPreviewText").text, Support.getLogTail(200))
        preview.close()
        tryCompare(preview, "visible", false)
    }

    function test_openingResetsTheForm() {
        const dialog = openDialog("bug")
        fill(dialog, "Alt", okDescription, "GUI")
        dialog.takeScreenshot(pngUrl)
        dialog.open()
        compare(Helpers.dialogPart(testCase, dialog, "titleField").text, "Alt",
                "a second open() changes nothing")
        dialog.close()
        tryCompare(dialog, "visible", false)
        dialog.open()
        compare(Helpers.dialogPart(testCase, dialog, "titleField").text, "")
        compare(Helpers.dialogPart(testCase, dialog, "descArea").text, "")
        compare(dialog.screenshotBase64, "")
        compare(dialog.selectedCategory, "")
        tryCompare(dialog, "opened", true)
        verify(Helpers.dialogPart(testCase, dialog, "titleField").activeFocus)
    }

    function crashReport(logLines) {
        const lines = ["=== klarVis Crash Report ===", "Time:          2026-12-13T10:00:00Z",
                       "ExceptionCode: 0x0000000B (ACCESS_VIOLATION)", "Address:       0x00007F0000001000",
                       "Module:        libQt6Core.so.6+0x1A2B0", "AppVersion:    1.1.1", "", "--- Last 50 log lines ---"]
        for (let i = 0; i < logLines; ++i)
            lines.push("2026-12-13 09:59:" + String(i % 60).padStart(2, "0") + ".000 [INF] [Kamera] Bild " + i
                       + " verarbeitet ".padEnd(120, "."))
        return lines.join("\n") + "\n"
    }

    function test_crashPrefill() {
        supportServer.writeCrashReport(crashReport(3))
        const dialog = createTemporaryObject(dialogComponent, testCase)
        dialog.open()
        dialog.prefillFromCrash()
        tryCompare(dialog, "opened", true)
        compare(Helpers.dialogPart(testCase, dialog, "titleField").text,
                "[Crash] ACCESS_VIOLATION in libQt6Core.so.6+0x1A2B0")
        compare(Helpers.dialogPart(testCase, dialog, "descArea").text,
                "=== Crash-Report ===\n" + Support.lastCrashReport)
        compare(dialog.selectedCategory, "Crash")
        compare(Helpers.dialogPart(testCase, dialog, "categoryCombo").displayText, "Crash")
        verify(Helpers.dialogPart(testCase, dialog, "sendButton").enabled)
    }

    // The prefill goes out as the description: masked as the logs a report carries.
    function test_crashPrefillIsMaskedAsAReport() {
        const home = FileUrl.toLocalFile(StandardPaths.writableLocation(StandardPaths.HomeLocation))
        if (home === "" || home === "/")
            skip("no home folder to mask")
        supportServer.writeCrashReport(crashReport(1) + "Pfad: " + home + "/bilder/mond.png\n")
        const dialog = createTemporaryObject(dialogComponent, testCase)
        dialog.open()
        dialog.prefillFromCrash()
        const text = Helpers.dialogPart(testCase, dialog, "descArea").text
        verify(text.includes("Pfad: ~/bilder/mond.png"), text)
        verify(!text.includes(home + "/"), text)
    }

    function test_longCrashPrefillLeavesRoomForWords() {
        const report = crashReport(90)
        verify(report.length > 8000)
        supportServer.writeCrashReport(report)
        const dialog = createTemporaryObject(dialogComponent, testCase)
        dialog.open()
        dialog.prefillFromCrash()
        const text = Helpers.dialogPart(testCase, dialog, "descArea").text
        verify(text.length <= 7000, text.length)
        verify(text.startsWith("=== Crash-Report ===\n=== klarVis Crash Report ===\n"))
        verify(text.includes("--- Last 50 log lines ---\n[…]\n"))
        const lastLine = report.trim().split("\n").pop()
        verify(text.endsWith(lastLine + "\n"), "the newest lines stay")
        Helpers.sameColor(testCase, Helpers.dialogPart(testCase, dialog, "descCounter").color,
                          Theme.textMuted)
        verify(Helpers.dialogPart(testCase, dialog, "sendButton").enabled)
    }

    function test_crashPrefillWithoutReport() {
        const dialog = openDialog("bug")
        dialog.prefillFromCrash()
        compare(Helpers.dialogPart(testCase, dialog, "titleField").text, "")
        compare(dialog.selectedCategory, "")
    }

    function test_crashTitle_data() {
        return [
            { tag: "no module", report: "ExceptionCode: 0xB (SEGV)\nTime: x\n", title: "[Crash] SEGV" },
            { tag: "two exception lines", report: "ExceptionCode: 1 (A)\nExceptionCode: 2 (B)\nModule: m+0x1\n",
              title: "[Crash] A B in m+0x1" },
            { tag: "lines after the module are not read", report: "Module: m\nExceptionCode: 1 (A)\n",
              title: "[Crash] in m" },
            { tag: "parenthesis first", report: "ExceptionCode:(X)\n", title: "[Crash] X" },
            { tag: "closing before opening", report: "ExceptionCode: ) (X\n", title: "[Crash]" },
        ]
    }

    function test_crashTitle(data) {
        supportServer.writeCrashReport("=== klarVis Crash Report ===\n" + data.report)
        const dialog = openDialog("bug")
        dialog.prefillFromCrash()
        compare(Helpers.dialogPart(testCase, dialog, "titleField").text, data.title)
    }
}
