import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The real main window in the smallest size the application allows on a small screen (this file
// runs with an 800 x 600 and a 1024 x 600 screen, see tests/CMakeLists.txt; on a larger one it
// skips): every dialog fits the window or scrolls its body, so each control and message comes
// into view under the wheel, and the top bar, the side panels and the drawer leave their parts
// room.
TestCase {
    id: testCase
    name: "MainSmallScreen"
    when: windowShown

    Component {
        id: mainComponent
        Main {}
    }

    readonly property bool smallScreen: Screen.height <= 600

    function initTestCase() {
        tryCompare(Startup, "ready", true, 15000 * testTimeoutFactor)
    }

    function init() {
        if (!smallScreen)
            skip("needs a screen 600 px high (KLARVIS_TEST_SCREEN)")
        failOnWarning(/.*/)
    }

    function cleanup() {
        Settings.language = "de"
        Settings.cameraPanelExpandedAtStart = true
        Settings.overlayPanelExpandedAtStart = true
        Collimation.discardPendingCenter()
        supportServer.removeCrashReport()
        supportServer.detach()
        Support.clearBugReportState()
        animationClock.release()
    }

    // The main window as the application opens it on this screen: a larger saved size does not
    // fit, so the window takes the room the screen leaves, which is also its least size.
    function openMain() {
        Settings.saveWindowGeometry(0, 0, 1600, 950, false)
        const w = createTemporaryObject(mainComponent, null)
        verify(w)
        Startup.readyChanged()
        tryVerify(() => w.visible)
        verify(w.height <= 536, "the window is " + w.height + " px high")
        compare(w.width, w.minimumWidth)
        compare(w.height, w.minimumHeight)
        return w
    }

    function sceneRect(item) {
        const p = item.mapToItem(null, 0, 0)
        return Qt.rect(p.x, p.y, item.width, item.height)
    }

    function contains(outer, inner) {
        return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5
                && inner.x + inner.width <= outer.x + outer.width + 0.5
                && inner.y + inner.height <= outer.y + outer.height + 0.5
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5
                && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5
    }

    function text(r) {
        return "(" + Math.round(r.x) + ", " + Math.round(r.y) + ", " + Math.round(r.width) + " × "
                + Math.round(r.height) + ")"
    }

    function isInside(item, ancestor) {
        for (let p = item; p; p = p.parent) {
            if (p === ancestor)
                return true
        }
        return false
    }

    // The view that scrolls a dialog's body; null where the body does not scroll.
    function bodyViewOf(dialog) {
        const body = dialog.contentItem
        if (body.contentY !== undefined)
            return body
        return findChild(body, "dialogBody")
    }

    // What must lie in view to show `item`: the item, or the scrolling box inside the body that
    // holds it (a text area shows its text in a view of its own).
    function shownPart(item, view) {
        let part = item
        for (let p = item.parent; p && p !== view && !(p.contentItem && p.contentItem === item); p = p.parent) {
            if (p.contentY !== undefined && p.atYEnd !== undefined)
                part = p
        }
        return part
    }

    // Turns the wheel over the body's edge, where only the body itself lies, until `part` is
    // in view, as a user scrolls to it.
    function wheelIntoView(view, part) {
        for (let i = 0; i < 40; ++i) {
            const y = part.mapToItem(view, 0, 0).y
            if (y >= -0.5 && y + part.height <= view.height + 0.5)
                return
            const before = view.contentY
            mouseWheel(view, 4, view.height / 2, 0, y < 0 ? 120 : -120)
            if (!tryMove(view, before))
                return
        }
    }

    function tryMove(view, before) {
        for (let i = 0; i < 20 && view.contentY === before; ++i)
            wait(20)
        return view.contentY !== before
    }

    // `item` of the open `dialog` is in reach: the dialog lies inside the window, and the item,
    // scrolled into view, inside the dialog, between its header and its footer.
    function expectInReach(w, dialog, item, where) {
        verify(item.visible && item.width > 0 && item.height > 0, where + " is not shown")
        const win = Qt.rect(0, 0, w.width, w.height)
        const frame = sceneRect(dialog.contentItem.parent)
        verify(contains(win, frame), where + ": the dialog " + text(frame) + " leaves the window "
               + text(win))
        const view = bodyViewOf(dialog)
        let part = shownPart(item, isInside(item, dialog.contentItem) ? dialog.contentItem : item)
        if (view && isInside(item, view)) {
            wheelIntoView(view, part)
            verify(contains(sceneRect(view), sceneRect(part)), where + " " + text(sceneRect(part))
                   + " lies outside the body's view " + text(sceneRect(view)))
        }
        const r = sceneRect(part)
        verify(contains(frame, r), where + " " + text(r) + " lies outside the dialog " + text(frame))
        if (dialog.footer && dialog.footer.visible && !isInside(item, dialog.footer)) {
            const foot = sceneRect(dialog.footer)
            verify(r.y + r.height <= foot.y + 0.5, where + " " + text(r) + " lies under the footer "
                   + text(foot))
        }
        if (dialog.header && dialog.header.visible && !isInside(item, dialog.header)) {
            const head = sceneRect(dialog.header)
            verify(r.y >= head.y + head.height - 0.5, where + " " + text(r) + " lies under the header "
                   + text(head))
        }
    }

    function fillReport(dialog) {
        Helpers.part(testCase, dialog.contentItem, "titleField").text = "Absturz beim Start"
        Helpers.part(testCase, dialog.contentItem, "descArea").text =
                "Beim Start der Kamera friert das Bild ein, danach schließt sich das Programm ohne Meldung."
        dialog.selectedCategory = dialog.categoryList[0].value
    }

    function photoFile() {
        const path = testFiles.scratchFolder("small-screen") + "/photo.jpg"
        verify(testFiles.writeImage(path, 800, 600))
        return testFiles.fileUrl(path)
    }

    function finishCalibration(points) {
        Collimation.startCalibration()
        const c = Collimation.controller
        for (let i = 0; i < points; ++i) {
            const a = i * 2 * Math.PI / points
            c.blobMeasurementCaptured(Qt.point(812 + 200 * Math.cos(a), 604 + 200 * Math.sin(a)), i)
        }
        c.calibrationFitDetails(points, 200.456, 0.4)
        c.calibrationQualityDetails(0.4, 10, 0, 0)
        c.calibrationCompleted(Qt.point(812.345, 604.5))
        verify(Collimation.hasPendingCenter)
    }

    // Opens the dialog of a row the way the application does, in the state in which it shows the
    // most (a failed or a successful send, the crash details, the longest quality note).
    function openRow(w, data) {
        const send = (dialog, status, body) => {
            verify(supportServer.attach(1000))
            supportServer.reply(status, body)
            mouseClick(Helpers.dialogPart(testCase, dialog, "sendButton"))
        }
        const opened = dialog => {
            tryCompare(dialog, "opened", true)
            return dialog
        }
        switch (data.open) {
        case "report": {
            w.openBugReport(data.kind)
            const dialog = opened(Helpers.part(testCase, w, "bugReportDialog"))
            fillReport(dialog)
            if (data.result === "error") {
                send(dialog, 500, "{}")
                tryVerify(() => Support.bugReportError !== "", 5000 * testTimeoutFactor)
            } else if (data.result === "success") {
                send(dialog, 200, "{\"success\":true,\"bugId\":\"B1\"}")
                tryVerify(() => Support.bugReportSuccess, 5000 * testTimeoutFactor)
                Helpers.part(testCase, dialog, "successCloseTimer").stop()
            }
            return dialog
        }
        case "feedback": {
            w.openFeedback()
            const dialog = opened(Helpers.part(testCase, w, "feedbackDialog"))
            dialog.rating = 4
            send(dialog, 500, "{}")
            tryVerify(() => Support.bugReportError !== "", 5000 * testTimeoutFactor)
            return dialog
        }
        case "about":
            w.openAbout()
            return opened(Helpers.part(testCase, w, "aboutDialog"))
        case "legal": {
            w.openAbout()
            const about = opened(Helpers.part(testCase, w, "aboutDialog"))
            mouseClick(Helpers.dialogPart(testCase, about, "eulaButton"))
            return opened(about.legalViewer)
        }
        case "whatsNew":
            w.openWhatsNew(false)
            return opened(Helpers.part(testCase, w, "whatsNewDialog"))
        case "install":
            w.openUpdateInstall()
            return opened(Helpers.part(testCase, w, "updateInstallDialog"))
        case "logPreview": {
            w.openBugReport("bug")
            const report = opened(Helpers.part(testCase, w, "bugReportDialog"))
            report.showLogPreview()
            return opened(Helpers.part(testCase, report, "logPreviewDialog"))
        }
        case "crash": {
            const dialog = Helpers.part(testCase, w, "crashRecoveryDialog")
            tryCompare(dialog, "opened", true)
            const expand = Helpers.part(testCase, dialog.contentItem, "expandBtn")
            expectInReach(w, dialog, expand, "expandBtn")
            mouseClick(expand)
            tryVerify(() => Helpers.part(testCase, dialog.contentItem, "detailsArea").visible)
            // The body takes in the details before it is scrolled.
            const view = bodyViewOf(dialog)
            if (view)
                tryVerify(() => view.contentHeight > view.height, 2000 * testTimeoutFactor, "the details make the body no longer")
            return dialog
        }
        case "framing": {
            w.newTelescope()
            const dialog = Helpers.part(testCase, w, "framingDialog")
            dialog.openWith(photoFile(), 0.5, 0.5, 1.0, 0)
            return opened(dialog)
        }
        case "centre":
            w.page = "collimation"
            finishCalibration(4)
            return opened(Helpers.part(testCase, w, "centerDialog"))
        case "saveCentre": {
            w.page = "collimation"
            const dialog = Helpers.part(testCase, w, "mitteUebernehmen")
            dialog.open()
            return opened(dialog)
        }
        case "newEntry": {
            w.newTelescope()
            const dialog = Helpers.part(testCase, w, "anlegenDialog")
            dialog.oeffnen()
            return opened(dialog)
        }
        case "delete": {
            const id = Profiles.createProfile({ name: "Kleiner Bildschirm" })
            verify(id !== "")
            w.openTelescope(id)
            const dialog = Helpers.part(testCase, Helpers.part(testCase, w, "screenLoader").item, "deleteDialog")
            dialog.open()
            opened(dialog)
            return dialog
        }
        }
        fail("no opener for " + data.open)
        return null
    }

    function test_dialogShowsEveryControl_data() {
        return [
            { tag: "bug report, failed send", open: "report", kind: "bug", result: "error",
              parts: ["privacyNote", "titleField", "categoryCombo", "descArea", "screenshotButton",
                      "includeLogsCheck", "logPreviewButton", "errorLabel", "closeButton", "sendButton"],
              toggle: "includeLogsCheck" },
            { tag: "bug report, sent", open: "report", kind: "bug", result: "success",
              parts: ["successLabel", "closeButton"] },
            { tag: "feature request, failed send", open: "report", kind: "feature", result: "error",
              parts: ["titleField", "categoryCombo", "descArea", "screenshotButton", "errorLabel",
                      "sendButton"] },
            { tag: "feedback, failed send", open: "feedback",
              parts: ["star1", "star5", "ratingCaption", "commentArea", "errorLabel", "sendButton"] },
            { tag: "about", open: "about",
              parts: ["whatsNewButton", "eulaButton", "privacyButton", "versionValue", "buildValue",
                      "closeButton"] },
            { tag: "terms of use", open: "legal", parts: ["legalText", "closeButton"] },
            { tag: "what's new", open: "whatsNew", parts: ["notesArea", "closeButton"] },
            { tag: "update install", open: "install",
              parts: ["mainText", "hintText", "cancelButton", "confirmButton"] },
            { tag: "log preview", open: "logPreview", parts: ["logPreviewText"] },
            { tag: "crash details", open: "crash",
              parts: ["explanation", "expandBtn", "detailsArea", "discardButton", "describeButton",
                      "sendButton"], last: "Letzte Zeile des Berichts" },
            { tag: "photo framing", open: "framing",
              parts: ["viewport", "zoomSlider", "turnLeft", "turnRight", "resetButton", "cancelButton",
                      "applyButton"] },
            { tag: "calibration result", open: "centre",
              parts: ["fitTable", "verdict", "fewPointsNote", "residualPlot", "updateProfileCheck"] },
            { tag: "save the image centre", open: "saveCentre",
              parts: ["questionLabel", "numbersLabel", "secondaryButton", "primaryButton"] },
            { tag: "new catalogue entry", open: "newEntry",
              parts: ["neuerName", "abbrechenKnopf", "anlegenKnopf"] },
            { tag: "delete telescope", open: "delete", parts: ["questionLabel", "primaryButton"] },
        ]
    }

    function test_dialogShowsEveryControl(data) {
        // A crash report is looked for when the window opens.
        if (data.last) {
            const lines = ["=== klarVis Crash Report ==="]
            for (let i = 1; i < 60; ++i)
                lines.push("Zeile " + i + " des Berichts")
            lines.push(data.last)
            supportServer.writeCrashReport(lines.join("\n"))
        }
        const w = openMain()
        const dialog = openRow(w, data)
        for (const name of data.parts) {
            // Footer and header first: a dialog nested in the body has buttons of the same name.
            const found = findChild(dialog.footer, name) ?? findChild(dialog.header, name)
                          ?? findChild(dialog.contentItem, name)
            verify(found, name)
            expectInReach(w, dialog, found, name)
        }
        if (data.toggle) {
            // Seen, the box takes the click.
            const box = Helpers.part(testCase, dialog.contentItem, data.toggle)
            const before = box.checked
            mouseClick(box, 12, box.height / 2)
            compare(box.checked, !before)
        }
        if (data.last) {
            // The report's own view turns to its end, and its last line comes into sight.
            const area = Helpers.part(testCase, dialog.contentItem, "detailsArea")
            const textItem = Helpers.part(testCase, area, "reportText")
            const flick = area.contentItem
            for (let i = 0; i < 60 && !flick.atYEnd; ++i) {
                const before = flick.contentY
                mouseWheel(area, area.width / 2, area.height / 2, 0, -120)
                tryMove(flick, before)
            }
            verify(flick.atYEnd, "the crash details do not reach their end")
            const lastLine = () => {
                const line = textItem.positionToRectangle(textItem.text.indexOf(data.last))
                const p = textItem.mapToItem(null, line.x, line.y)
                return Qt.rect(p.x, p.y, 10, line.height)
            }
            // A wheel turn flicks the view, which may run past its end and come back, and the text
            // may still be laid out anew: the line is judged once both have come to rest.
            const view = bodyViewOf(dialog)
            tryVerify(() => !flick.moving && !(view && view.moving) && contains(sceneRect(area), lastLine()),
                      5000 * testTimeoutFactor, "the last line does not come to rest inside its view " + text(sceneRect(area)))
            const r = lastLine()
            if (view)
                verify(contains(sceneRect(view), r), "the last line " + text(r) + " lies outside the body "
                       + text(sceneRect(view)))
            verify(contains(Qt.rect(0, 0, w.width, w.height), r), "the last line " + text(r)
                   + " lies outside the window")
        }
    }

    // Opens the report or the feedback dialog as the application does, filled so that it may be sent.
    function openForm(w, data) {
        if (data.open === "feedback") {
            w.openFeedback()
            const dialog = Helpers.part(testCase, w, "feedbackDialog")
            tryCompare(dialog, "opened", true)
            dialog.rating = 4
            return dialog
        }
        w.openBugReport(data.kind)
        const dialog = Helpers.part(testCase, w, "bugReportDialog")
        tryCompare(dialog, "opened", true)
        fillReport(dialog)
        return dialog
    }

    function test_sendResultComesIntoView_data() {
        const rows = []
        for (const form of [{ name: "bug report", open: "report", kind: "bug", id: "\"bugId\":\"B1\"" },
                            { name: "feature request", open: "report", kind: "feature", id: "\"bugId\":\"F1\"" },
                            { name: "feedback", open: "feedback", id: "\"feedbackId\":\"R1\"" }]) {
            rows.push({ tag: form.name + ", failed", open: form.open, kind: form.kind, status: 500, body: "{}",
                        label: "errorLabel" })
            rows.push({ tag: form.name + ", sent", open: form.open, kind: form.kind, status: 200,
                        body: "{\"success\":true," + form.id + "}", label: "successLabel" })
        }
        return rows
    }

    // The result of a send shows without a turn of the wheel: a body longer than the window's
    // room brings the result's line into its view, whole.
    function test_sendResultComesIntoView(data) {
        const w = openMain()
        const dialog = openForm(w, data)
        const view = bodyViewOf(dialog)
        const label = Helpers.part(testCase, dialog.contentItem, data.label)
        verify(supportServer.attach(1000))
        supportServer.reply(data.status, data.body)
        mouseClick(Helpers.dialogPart(testCase, dialog, "sendButton"))
        tryVerify(() => label.visible, 5000 * testTimeoutFactor)
        // Left to close, the dialog would take the line with it.
        Helpers.part(testCase, dialog, "successCloseTimer").stop()
        if (!view)
            return
        tryVerify(() => contains(sceneRect(view), sceneRect(label)), 2000 * testTimeoutFactor,
                  data.label + " " + text(sceneRect(label)) + " lies outside the body's view "
                  + text(sceneRect(view)))
        verify(contains(Qt.rect(0, 0, w.width, w.height), sceneRect(label)))
    }

    function test_wheelOverTextAreaMovesTheBody_data() {
        return [
            { tag: "empty description, down", text: "", delta: -120 },
            { tag: "description at its end, down", lines: 40, atEnd: true, delta: -120 },
            { tag: "description at its start, up", lines: 40, delta: 120 },
        ]
    }

    // With the text cursor in the description, a wheel that the description cannot follow any
    // further moves the dialog's body, as over every other part of it.
    function test_wheelOverTextAreaMovesTheBody(data) {
        const w = openMain()
        const dialog = openForm(w, { open: "report", kind: "bug" })
        const view = bodyViewOf(dialog)
        verify(view, "the report's body scrolls on this screen")
        const area = Helpers.part(testCase, dialog.contentItem, "descArea")
        let flick = area.parent
        while (flick && flick.contentY === undefined)
            flick = flick.parent
        verify(flick && flick !== view, "the description's own view")
        const scroller = flick.parent
        const lines = []
        for (let i = 0; i < (data.lines ?? 0); ++i)
            lines.push("Zeile " + i + " der Beschreibung")
        area.text = lines.join("\n")
        // The description in the middle of the body's view, so the wheel is over it.
        view.contentY = Math.max(0, Math.min(view.contentHeight - view.height,
            scroller.mapToItem(view.contentItem, 0, 0).y - (view.height - scroller.height) / 2))
        if (data.delta > 0)
            verify(view.contentY > 0, "the body has room to move up")
        mouseClick(area, 20, 20)
        tryVerify(() => area.activeFocus)
        if (data.atEnd)
            flick.contentY = flick.contentHeight - flick.height
        else
            flick.contentY = 0
        const p = scroller.mapToItem(view, scroller.width / 2, scroller.height / 2)
        verify(p.y > 0 && p.y < view.height, "the description lies in the body's view")
        const before = view.contentY
        const textBefore = flick.contentY
        mouseWheel(view, p.x, p.y, 0, data.delta)
        verify(tryMove(view, before), "the body stays at " + before + " under the wheel")
        compare(flick.contentY, textBefore)
    }

    function setLanguage(w, language) {
        Settings.language = language
        const link = Helpers.part(testCase, w, "settingsLink")
        tryVerify(() => (link.text === "Einstellungen") === (language === "de"))
    }

    function test_cameraStatusIsWhole_data() {
        return ["de", "en", "es", "fr", "it"].map(language => ({ tag: language, language: language }))
    }

    // The camera's report after a start without a suitable camera reads whole in the top bar.
    function test_cameraStatusIsWhole(data) {
        const w = openMain()
        w.collimateDirectly()
        setLanguage(w, data.language)
        Collimation.startCamera()
        const bar = Helpers.part(testCase, w, "topBar")
        const status = Helpers.part(testCase, bar, "cameraStatus")
        tryVerify(() => status.text === qsTranslate("klarvis::CameraController", "Keine passende Kamera gefunden."),
                  5000 * testTimeoutFactor, "the status reads " + status.text)
        waitForItemPolished(status.parent)
        tryVerify(() => !status.truncated, 2000 * testTimeoutFactor, "\"" + status.text + "\" is cut at " + status.width + " × "
                  + status.height + " px")
        verify(status.contentWidth <= status.width + 0.5, "\"" + status.text + "\" runs wider than its room")
        const r = sceneRect(status)
        const lines = Qt.rect(r.x, r.y + (status.height - status.contentHeight) / 2, status.width, status.contentHeight)
        verify(contains(sceneRect(bar), lines), "\"" + status.text + "\" " + text(lines) + " leaves the bar "
               + text(sceneRect(bar)))
        Collimation.stopCamera()
    }

    function test_breadcrumbLeavesItsNeighboursRoom_data() {
        const rows = []
        for (const language of ["de", "en", "fr"]) {
            rows.push({ tag: "without profile, " + language, language: language, page: "collimation" })
            rows.push({ tag: "long telescope name, camera running, " + language, language: language,
                        page: "collimation", profile: "Refraktor 102/714 auf der Dachterrasse", running: true })
            rows.push({ tag: "short telescope name, " + language, language: language, page: "collimation",
                        profile: "Dobson 8 Zoll" })
            rows.push({ tag: "new telescope, " + language, language: language, page: "telescope" })
        }
        return rows
    }

    function test_breadcrumbLeavesItsNeighboursRoom(data) {
        const w = openMain()
        setLanguage(w, data.language)
        if (data.profile) {
            const id = Profiles.createProfile({ name: data.profile })
            w.openTelescope(id)
            w.startCollimation()
        } else if (data.page === "collimation") {
            w.collimateDirectly()
        } else {
            w.newTelescope()
        }
        const bar = Helpers.part(testCase, w, "topBar")
        if (data.running)
            bar.running = true
        const crumb = Helpers.part(testCase, bar, "breadcrumb")
        const row = Helpers.part(testCase, bar, "settingsLink").parent
        waitForItemPolished(row)
        waitForItemPolished(crumb)
        const barRect = sceneRect(bar)
        for (let i = 0; i < crumb.children.length; ++i) {
            const part = crumb.children[i]
            if (!part.visible)
                continue
            const r = sceneRect(part)
            const where = part.objectName + " \"" + part.text + "\" " + text(r)
            verify(contains(barRect, r), where + " leaves the bar")
            if (part.objectName !== "nameItem")
                verify(!part.truncated && part.width >= part.implicitWidth - 0.5, where + " is cut")
            for (let j = 0; j < row.children.length; ++j) {
                const item = row.children[j]
                // The stretch the breadcrumb lies in.
                if (!item.visible || item.width <= 0 || (item.color === undefined && item.children.length === 0))
                    continue
                const o = sceneRect(item)
                verify(!overlaps(r, o), where + " lies over " + (item.objectName || item.text || item) + " "
                       + text(o))
            }
        }
        // The name is cut only where the camera status beside it has given up all it can.
        const name = Helpers.part(testCase, crumb, "nameItem")
        const status = Helpers.part(testCase, bar, "cameraStatus")
        if (name.visible && name.truncated)
            verify(status.width <= status.Layout.minimumWidth + 0.5, "\"" + name.text + "\" is cut to "
                   + Math.round(name.width) + " px beside a camera status " + Math.round(status.width) + " px wide")
        if (data.running)
            bar.running = Qt.binding(() => Collimation.running)
    }

    function test_shortTelescopeNameIsWhole_data() {
        const rows = []
        for (const language of ["de", "en", "es", "fr", "it"]) {
            rows.push({ tag: language, language: language, name: "Dobson 8 Zoll" })
        }
        return rows
    }

    // A short telescope name shows whole in the sheet's head, beside the gap that keeps
    // "Löschen" from under the form's buttons.
    function test_shortTelescopeNameIsWhole(data) {
        const w = openMain()
        setLanguage(w, data.language)
        const id = Profiles.createProfile({ name: data.name })
        try {
            w.openTelescope(id)
            const heading = Helpers.part(testCase, w, "nameHeading")
            tryVerify(() => heading.visible && heading.text === data.name)
            waitForItemPolished(heading.parent)
            verify(!heading.truncated, "\"" + data.name + "\" is cut to " + Math.round(heading.width) + " px")
        } finally {
            w.goHome()
            Profiles.removeProfile(id)
        }
    }

    function test_sidePanelsLeaveThePictureVisible() {
        const w = openMain()
        w.collimateDirectly()
        const left = Helpers.part(testCase, w, "leftPanel")
        const right = Helpers.part(testCase, w, "rightPanel")
        verify(left.expanded && right.expanded)
        wait(250)
        const gap = right.x - (left.x + left.width)
        verify(gap >= 150, "the panels leave " + gap + " px of the picture")
        // Narrowed, a panel keeps room for its controls.
        verify(left.width - left.handleWidth >= 0.75 * left.contentWidth, "left panel " + left.width)
        verify(right.width - right.handleWidth >= 0.75 * right.contentWidth, "right panel " + right.width)
        // One panel shut, on the long calibration tab: the other keeps its width, so a click
        // where its handle was still shuts it rather than paging its tab.
        left.currentTab = 1
        const width = left.width
        const handle = Helpers.part(testCase, left, "handleMouse")
        const at = handle.mapToItem(w.contentItem, handle.width / 2, handle.height / 2)
        mouseClick(Helpers.part(testCase, right, "handleMouse"))
        tryCompare(right, "width", right.handleWidth)
        wait(250)
        compare(left.width, width)
        mouseClick(w.contentItem, at.x, at.y)
        tryCompare(left, "expanded", false)
        tryCompare(left, "width", left.handleWidth)
        // Opened again, the right panel finds the left one shut and takes no more room either.
        mouseClick(Helpers.part(testCase, right, "handleMouse"))
        tryCompare(right, "width", right.shownContentWidth + right.handleWidth)
        verify(right.width - right.handleWidth < right.contentWidth, "right panel " + right.width)
    }

    // Every visible part of `item` whose horizontal extent leaves `bounds`, and every text cut
    // short, as lines of a failure message.
    function partsOutside(item, bounds, found) {
        // A shadow falls beyond its control by design.
        if (!item.visible || item.opacity === 0 || String(item).startsWith("ElevationEffect"))
            return found
        if (item.width > 0 && item.height > 0) {
            const r = sceneRect(item)
            const name = (item.objectName || String(item).split("(")[0])
                         + (item.text !== undefined && item.text !== "" ? " \"" + item.text + "\"" : "")
            if (r.x < bounds.x - 0.5 || r.x + r.width > bounds.x + bounds.width + 0.5) {
                found.push(name + " " + text(r))
                return found
            }
            if (item.truncated === true)
                found.push(name + " is cut (" + Math.round(item.width) + " of "
                           + Math.round(item.implicitWidth) + " px)")
            // A choice box shows its text in a field of its own, which cuts without a word.
            const field = item.displayText !== undefined ? item.contentItem : null
            const room = field ? field.width - (field.leftPadding ?? 0) - (field.rightPadding ?? 0) : 0
            if (field && field.contentWidth > room + 0.5)
                found.push(name + " \"" + item.displayText + "\" is cut (" + Math.round(room)
                           + " of " + Math.round(field.contentWidth) + " px)")
        }
        // A view's content beyond its own edge is scrolled there, not laid out there.
        if (item.contentY !== undefined)
            return found
        for (let i = 0; i < item.children.length; ++i)
            partsOutside(item.children[i], bounds, found)
        return found
    }

    function expectPageInside(w, panel, page, where) {
        const pane = page.pane
        waitForItemPolished(pane)
        for (const layout of [pane.contentItem, pane.contentItem.children[0]])
            waitForItemPolished(layout)
        w.contentItem.update()
        waitForRendering(w.contentItem)
        const shown = sceneRect(Helpers.part(testCase, panel, "panelBackground"))
        const bounds = Qt.rect(shown.x, shown.y, shown.width, shown.height)
        bounds.item = page
        // Layouts take a changed text's width at their next polish.
        let outside = partsOutside(pane, bounds, [])
        for (let i = 0; i < 100 && outside.length > 0; ++i) {
            wait(20)
            outside = partsOutside(pane, bounds, [])
        }
        verify(outside.length === 0, where + ", panel " + text(shown) + ": " + outside.join("; "))
        // Every slider keeps a track a hand can drag.
        const shortTracks = []
        const visit = item => {
            if (!item.visible)
                return
            if (item.objectName === "slider" && item.width < 80)
                shortTracks.push(item.parent.parent.parent.parent.objectName + " " + Math.round(item.width) + " px")
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        visit(pane)
        verify(shortTracks.length === 0, where + ": sliders shorter than 80 px: " + shortTracks.join("; "))
    }

    function test_sidePanelTabsFitTheirPanel_data() {
        const rows = []
        for (const language of ["de", "en", "es", "fr", "it"]) {
            rows.push({ tag: language + ", no camera", language: language, run: "" })
            rows.push({ tag: language + ", measuring", language: language, run: "measuring" })
            rows.push({ tag: language + ", calibrated", language: language, run: "calibrated" })
        }
        return rows
    }

    // Whatever the language, each tab of both panels is laid out in the width the panel shows,
    // so every field, button and slider end can be reached.
    function test_sidePanelTabsFitTheirPanel(data) {
        const w = openMain()
        w.collimateDirectly()
        setLanguage(w, data.language)
        const left = Helpers.part(testCase, w, "leftPanel")
        const right = Helpers.part(testCase, w, "rightPanel")
        tryVerify(() => left.width === left.shownContentWidth + left.handleWidth
                  && right.width === right.shownContentWidth + right.handleWidth)
        const cameraPane = Helpers.part(testCase, left, "cameraPane")
        const calibrationPane = Helpers.part(testCase, left, "calibrationPane")
        // Below six positions a warning joins the row.
        const positions = Collimation.calibrationPositions
        if (data.run === "")
            Collimation.calibrationPositions = 5
        if (data.run !== "") {
            cameraPane.running = true
            calibrationPane.cameraRunning = true
        }
        if (data.run === "calibrated") {
            finishCalibration(8)
            Collimation.discardPendingCenter()
        } else if (data.run === "measuring") {
            Collimation.startCalibration()
            for (let i = 0; i < 3; ++i)
                Collimation.controller.blobMeasurementCaptured(Qt.point(800 + 10 * i, 600), i)
        }
        try {
            left.currentTab = 0
            expectPageInside(w, left, Helpers.part(testCase, left, "cameraPage"), "camera tab")
            left.currentTab = 1
            expectPageInside(w, left, Helpers.part(testCase, left, "calibrationPage"), "calibration tab")
            expectPageInside(w, right, Helpers.part(testCase, right, "overlayPage"), "overlay tab")
        } finally {
            Collimation.calibrationPositions = positions
            left.currentTab = 0
            if (data.run !== "") {
                Collimation.cancelCalibration()
                cameraPane.running = Qt.binding(() => Collimation.running)
                calibrationPane.cameraRunning = Qt.binding(() => Collimation.running)
            }
        }
    }

    // The enabled slider rows of `pane` that are shown, top to bottom.
    function sliderRows(pane) {
        const rows = []
        const visit = item => {
            if (!item.visible)
                return
            if (item.moved !== undefined && item.stacked !== undefined && item.enabled)
                rows.push(item)
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        visit(pane)
        verify(rows.length > 0, "no slider row")
        return rows
    }

    // Where a wheel starts on the first slider row of `pane`: over its label, or in the space
    // below the row; in `page`'s coordinates.
    function wheelStart(page, pane, start) {
        const row = sliderRows(pane)[0]
        const label = Helpers.part(testCase, row, "nameLabel")
        const p = start === "label" ? label.mapToItem(page, 5, label.height / 2)
                                    : row.mapToItem(page, row.width / 2, row.height + 4)
        verify(p.y > 0 && p.y < page.height, start + " of " + row.objectName + " lies outside the page at " + p.y)
        return p
    }

    // The slider row whose part that takes the wheel (value line and buttons) lies under the
    // point `p` of `page`, else undefined.
    function sliderAt(page, pane, p) {
        return sliderRows(pane).find(row => {
            const part = Helpers.part(testCase, row, "valueColumn")
            return part.contains(part.mapFromItem(page, p.x, p.y))
        })
    }

    // Opens the main window on `tab` ("camera", "calibration" or "overlay"), every control of it
    // enabled, and hands its page and pane to `use`; the switches and the camera state are put
    // back afterwards.
    function onTab(tab, use) {
        const w = openMain()
        w.collimateDirectly()
        const left = Helpers.part(testCase, w, "leftPanel")
        const right = Helpers.part(testCase, w, "rightPanel")
        tryVerify(() => left.width === left.shownContentWidth + left.handleWidth
                  && right.width === right.shownContentWidth + right.handleWidth)
        const cameraPane = Helpers.part(testCase, left, "cameraPane")
        const calibrationPane = Helpers.part(testCase, left, "calibrationPane")
        // Every switch that enables sliders, on.
        const switches = ["circle1Enabled", "circle2Enabled", "circle3Enabled", "crossEnabled", "offsetEnabled",
                          "blobFilterArea", "blobFilterCircularity", "blobFilterInertia"]
        const saved = switches.map(name => Collimation[name])
        for (const name of switches)
            Collimation[name] = true
        cameraPane.running = true
        calibrationPane.cameraRunning = true
        left.currentTab = tab === "calibration" ? 1 : 0
        const page = Helpers.part(testCase, tab === "overlay" ? right : left, tab + "Page")
        const pane = page.pane
        try {
            Helpers.settle(testCase, pane.contentItem.children[0])
            waitForRendering(w.contentItem)
            verify(page.contentHeight > page.height, "the tab fits its page")
            use(page, pane)
        } finally {
            cameraPane.running = Qt.binding(() => Collimation.running)
            calibrationPane.cameraRunning = Qt.binding(() => Collimation.running)
            switches.forEach((name, i) => Collimation[name] = saved[i])
        }
    }

    function test_wheelScrollsEachTabWithoutChangingValues_data() {
        const rows = []
        for (const tab of ["camera", "calibration", "overlay"]) {
            for (const start of ["label", "gap"])
                rows.push({ tag: tab + " tab, from a " + start, tab: tab, start: start })
        }
        return rows
    }

    // A wheel turned from the top of a tab, over a label or between two rows, scrolls the tab to
    // its end and changes no value on its way, every control enabled; once the wheel rests, it
    // steps the slider whose value it is turned over.
    function test_wheelScrollsEachTabWithoutChangingValues(data) {
        onTab(data.tab, (page, pane) => {
            const start = wheelStart(page, pane, data.start)
            const values = Helpers.controlValues(pane)
            const moves = Helpers.watchMoves(pane)
            Helpers.wheelDownToEnd(testCase, animationClock, page, start.x, start.y, 5)
            compare(moves(), [])
            compare(Helpers.controlValues(pane), values)
            // At rest, a row's value takes the wheel; the first row is brought into view.
            Helpers.waitForWheelRest(testCase, animationClock, page)
            const row = sliderRows(pane)[0]
            page.contentY = row.mapToItem(page.contentItem, 0, 0).y
            const value = Helpers.part(testCase, row, "valueLabel")
            const before = row.value
            mouseWheel(value, value.width / 2, value.height / 2, 0, -120)
            compare(moves(), [row.objectName || row.label])
            row.moved(before)
        })
    }

    function test_slowWheelChangesNoValue_data() {
        const rows = []
        for (const tab of ["camera", "calibration", "overlay"]) {
            for (const start of ["label", "gap"]) {
                for (const gap of [300, 600, 1000])
                    rows.push({ tag: tab + " tab, from a " + start + ", a notch every " + gap + " ms", tab: tab,
                                start: start, gap: gap })
            }
        }
        return rows
    }

    // A careful hand turns the wheel a notch at a time, the pointer resting where it began: the
    // tab scrolls to its end over the sliders it brings under the pointer, and after a rest back
    // to the top, and no value changes. A slider takes the wheel once the pointer has moved onto
    // its value line or its buttons.
    function test_slowWheelChangesNoValue(data) {
        onTab(data.tab, (page, pane) => {
            const start = wheelStart(page, pane, data.start)
            const values = Helpers.controlValues(pane)
            const moves = Helpers.watchMoves(pane)
            let passed = 0
            const countPassed = () => {
                if (sliderAt(page, pane, start))
                    ++passed
            }
            mouseMove(page, start.x, start.y)
            Helpers.wheelToEdge(testCase, animationClock, page, start.x, start.y, -120, 1, data.gap, countPassed)
            compare(moves(), [])
            compare(Helpers.controlValues(pane), values)
            Helpers.restWheel(testCase, animationClock, page, 2000)
            Helpers.wheelToEdge(testCase, animationClock, page, start.x, start.y, 120, 1, data.gap, countPassed)
            compare(moves(), [])
            compare(Helpers.controlValues(pane), values)
            // Beside the sliders, a label stays in the label column, clear of every value.
            if (data.start === "gap" || sliderRows(pane)[0].stacked)
                verify(passed > 0, "no slider came under the pointer")
            const row = sliderRows(pane)[0]
            const before = row.value
            for (const name of ["valueLabel", "minusButton"]) {
                const part = Helpers.part(testCase, row, name)
                mouseMove(part, part.width / 2, part.height / 2)
                mouseWheel(part, part.width / 2, part.height / 2, 0, 120)
            }
            const name = row.objectName || row.label
            compare(moves(), [name, name])
            row.moved(before)
        })
    }

    // The popup item of the colour dialog open in `w`.
    function openColorDialogItem(w) {
        let root = w.contentItem
        while (root.parent)
            root = root.parent
        const wanted = item => item.visible && findChild(item, "colorPicker") !== null
        for (let i = 0; i < root.children.length; ++i) {
            const layer = root.children[i]
            for (let j = 0; String(layer).startsWith("QQuickOverlay") && j < layer.children.length; ++j) {
                if (wanted(layer.children[j]))
                    return layer.children[j]
            }
        }
        return null
    }

    function findItem(item, wanted) {
        if (wanted(item))
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findItem(item.children[i], wanted)
            if (found)
                return found
        }
        return null
    }

    function test_colorDialogFieldsAreUsable_data() {
        return ["de", "en", "es", "fr", "it"].map(language => ({ tag: language, language: language }))
    }

    // Qt's colour dialog fits the small window: nothing of its body lies under its header or its
    // row of colour and buttons, and a colour can be typed in the hex field.
    function test_colorDialogFieldsAreUsable(data) {
        const w = openMain()
        w.collimateDirectly()
        setLanguage(w, data.language)
        const before = Collimation.circle1Color
        Collimation.circle1Enabled = true
        const button = Helpers.part(testCase, Helpers.part(testCase, w, "circleRow1"), "circleColor")
        mouseClick(button)
        let popup = null
        tryVerify(() => (popup = openColorDialogItem(w)) !== null)
        waitForItemPolished(popup)
        w.contentItem.update()
        waitForRendering(w.contentItem)
        const frame = sceneRect(popup)
        verify(contains(Qt.rect(0, 0, w.width, w.height), frame), "the dialog " + text(frame)
               + " leaves the window")
        const body = findChild(popup, "colorPicker").parent
        const hexField = findChild(popup, "colorParameters").children[0]
        const bands = []
        for (let i = 0; i < popup.children.length; ++i) {
            const band = popup.children[i]
            if (band !== body && band.visible && band.height > 0 && band.height < frame.height)
                bands.push(band)
        }
        verify(bands.length >= 2, "the header and the button row")
        const parts = [findChild(popup, "colorPicker"), findChild(popup, "hueSlider"),
                       findChild(popup, "colorSystemComboBox"), hexField]
        for (const part of parts) {
            verify(part.visible && part.width > 20 && part.height > 0, String(part) + " is not shown")
            const r = sceneRect(part)
            verify(contains(frame, r), String(part) + " " + text(r) + " leaves the dialog " + text(frame))
            for (const band of bands)
                verify(!overlaps(r, sceneRect(band)), String(part) + " " + text(r) + " lies under "
                       + text(sceneRect(band)))
        }
        verify(hexField.width >= hexField.implicitWidth - 0.5, "the hex field is " + hexField.width
               + " px wide")
        // Typed and confirmed, the colour is taken.
        mouseClick(hexField)
        tryVerify(() => hexField.activeFocus)
        hexField.select(1, hexField.length)
        for (const c of "12ab34")
            keyClick(c)
        keyClick(Qt.Key_Return)
        const box = findItem(popup, item => item.standardButton !== undefined)
        const ok = box.standardButton(Dialog.Ok)
        verify(contains(frame, sceneRect(ok)), "the OK button " + text(sceneRect(ok)) + " leaves the dialog")
        mouseClick(ok)
        // The dialog hands over its colour in its own colour model: the value counts.
        tryVerify(() => String(Collimation.circle1Color) === "#12ab34", 2000 * testTimeoutFactor, "the typed colour is not taken")
        tryVerify(() => !popup.visible)
        Collimation.circle1Color = before
    }

    function test_logPreviewFrameShowsWhole_data() {
        return [
            { tag: "dark", dark: true },
            { tag: "light", dark: false },
        ]
    }

    // The preview's frame line runs all round it: neither its title nor its button band lies
    // over it.
    function test_logPreviewFrameShowsWhole(data) {
        const dark = Settings.darkMode
        Settings.darkMode = data.dark
        try {
            const w = openMain()
            const preview = openRow(w, { open: "logPreview" })
            const frame = preview.contentItem.parent
            waitForItemPolished(frame)
            w.contentItem.update()
            waitForRendering(w.contentItem)
            const image = grabImage(frame)
            const line = preview.accentColor
            const near = (c, where) => verify(Math.abs(c.r - line.r) < 0.06 && Math.abs(c.g - line.g) < 0.06
                                              && Math.abs(c.b - line.b) < 0.06,
                                              where + " is " + c + ", not the frame's " + line)
            const right = image.width - 1
            const bottom = image.height - 1
            for (const x of [12, image.width / 2, right - 12]) {
                near(image.pixel(x, 0), "the top edge at " + x)
                near(image.pixel(x, bottom), "the bottom edge at " + x)
            }
            for (const y of [12, image.height / 2, bottom - 12]) {
                near(image.pixel(0, y), "the left edge at " + y)
                near(image.pixel(right, y), "the right edge at " + y)
            }
            // The clear button band still closes it.
            mouseClick(preview.footer.standardButton(Dialog.Close))
            tryCompare(preview, "visible", false)
        } finally {
            Settings.darkMode = dark
        }
    }

    function test_drawerLabelsAreWhole_data() {
        return [
            { tag: "de", language: "de" },
            { tag: "en", language: "en" },
            { tag: "fr", language: "fr" },
        ]
    }

    // Every text of the drawer's columns shows whole, inside its own column.
    function test_drawerLabelsAreWhole(data) {
        const w = openMain()
        w.collimateDirectly()
        setLanguage(w, data.language)
        const drawer = Helpers.part(testCase, w, "settingsPanel")
        drawer.open()
        tryCompare(drawer, "opened", true)
        const columns = ["profileColumn", "appearanceColumn", "screenshotColumn", "supportColumn"]
        let checked = 0
        for (const name of columns) {
            const column = Helpers.part(testCase, drawer.contentItem, name)
            waitForItemPolished(column)
            const bounds = sceneRect(column)
            const visit = item => {
                if (!item.visible)
                    return
                if (item.truncated !== undefined && item.text !== "" && item.width > 0) {
                    const r = sceneRect(item)
                    const where = name + ": \"" + item.text + "\" " + text(r)
                    // A path is shortened in its middle by design.
                    if (item.objectName !== "screenshotFolderText")
                        verify(!item.truncated, where + " is cut")
                    verify(r.x >= bounds.x - 8.5 && r.x + Math.min(r.width, item.contentWidth) <= bounds.x + bounds.width + 0.5,
                           where + " runs out of its column " + text(bounds))
                    ++checked
                }
                for (let i = 0; i < item.children.length; ++i)
                    visit(item.children[i])
            }
            visit(column)
        }
        verify(checked > 20, checked + " texts")
    }

    // The first of `items` that `page` can scroll to the window's height `y`, scrolled there;
    // null when none can be.
    function scrollToHeight(page, items, y) {
        const pageTop = page.mapToItem(null, 0, 0).y
        for (const item of items) {
            const contentY = item.mapToItem(page.contentItem, 0, item.height / 2).y - (y - pageTop)
            if (contentY >= 0 && contentY <= page.contentHeight - page.height) {
                page.contentY = contentY
                return item
            }
        }
        return null
    }

    // Waits until the item's place in the window holds over a few polls: a section that opens
    // or closes animates its height, and on a busy machine it may still move the item after a
    // scroll.
    function holdStill(item) {
        let last = ""
        let same = 0
        tryVerify(() => {
            const p = item.mapToItem(null, 0, 0)
            const now = p.x + "," + p.y
            same = now === last ? same + 1 : 0
            last = now
            return same >= 3
        }, 10000 * testTimeoutFactor, "still moving: " + item)
    }

    function test_zoomBarLeavesThePanels_data() {
        return [
            { tag: "camera tab, a slider's plus", tab: "camera", part: "plusButton" },
            { tag: "camera tab, a slider's minus", tab: "camera", part: "minusButton" },
            { tag: "overlay tab, a group's fold arrow", tab: "overlay", part: "chevron" },
        ]
    }

    // The zoom bar lies on the picture between the open side panels, never over one of them:
    // a click on a panel's control at the bar's height, beside it, reaches that control and
    // leaves the zoom, and the bar's own plus still zooms.
    function test_zoomBarLeavesThePanels(data) {
        onTab(data.tab, (page, pane) => {
            const w = page.Window.window
            const bar = Helpers.part(testCase, w, "zoomControl")
            bar.running = true
            tryVerify(() => bar.visible, 2000 * testTimeoutFactor, "the zoom bar is not shown")
            Helpers.settle(testCase, bar)
            const shown = sceneRect(bar)
            for (const name of ["leftPanel", "rightPanel"]) {
                const panel = sceneRect(Helpers.part(testCase, w, name))
                verify(!overlaps(shown, panel), "the zoom bar " + text(shown) + " lies over the " + name
                       + " " + text(panel))
            }
            const picker = data.part === "chevron"
                         ? item => item.objectName === "chevron" && item.visible
                         : item => item.objectName === data.part && item.visible && item.enabled
            const items = []
            const visit = item => {
                if (picker(item))
                    items.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    visit(item.children[i])
            }
            visit(pane)
            const middle = shown.y + shown.height / 2
            const target = scrollToHeight(page, items, middle)
            verify(target, "no " + data.part + " can be scrolled to the bar's height")
            holdStill(target)
            // Once all has come to rest, the target at the bar's height again.
            verify(scrollToHeight(page, [target], middle), data.part + " left the bar's height")
            holdStill(target)
            waitForRendering(w.contentItem)
            const spot = target.mapToItem(null, target.width / 2, target.height / 2)
            let section = target
            while (section && section.expanded === undefined)
                section = section.parent
            const expanded = section ? section.expanded : undefined
            const moves = Helpers.watchMoves(pane)
            const zoom = Collimation.zoom
            mouseClick(w.contentItem, spot.x, spot.y)
            compare(Collimation.zoom, zoom)
            if (data.part === "chevron") {
                compare(section.expanded, !expanded)
                section.toggle()
            } else {
                compare(moves().length, 1)
            }
            const plus = Helpers.part(testCase, bar, "zoomPlus")
            mouseClick(plus)
            verify(Collimation.zoom > zoom, "the bar's plus left the zoom at " + Collimation.zoom)
            Collimation.zoom = zoom
        })
    }

    function test_homeButtonsKeepApart_data() {
        return [
            { tag: "de, create", language: "de", click: "createButton" },
            { tag: "de, without a profile", language: "de", click: "directLabel" },
            { tag: "en, create", language: "en", click: "createButton" },
            { tag: "en, without a profile", language: "en", click: "directLabel" },
            { tag: "it, create", language: "it", click: "createButton" },
        ]
    }

    // At a first start with two start notices and the update banner above the page, the
    // welcome's button and the row of the way without a profile lie apart, both inside the page
    // without any scrolling (the welcome's texts give way), and a click on either does what it
    // shows.
    function test_homeButtonsKeepApart(data) {
        for (const entry of Profiles.list)
            verify(Profiles.removeProfile(entry.id))
        verify(Profiles.isEmpty)
        for (const kind of ["profilesInPart", "typesDamaged"]) {
            const folder = testFiles.scratchFolder("ein-recht-langer-ordnername-" + kind + "-" + data.tag.replace(/\W/g, "-"))
            const file = folder + "/" + kind + ".json"
            verify(testFiles.writeText(file + ".kaputt", "{kaputt"))
            testFiles.addDataNotice(file, file + ".kaputt", kind)
        }
        const w = openMain()
        try {
            setLanguage(w, data.language)
            const band = Helpers.part(testCase, w, "dataNoticeBanner")
            tryCompare(band, "visible", true)
            // Shown as an offered update shows it.
            const banner = Helpers.part(testCase, w, "updateBanner")
            banner.visible = true
            banner.height = 48
            const home = Helpers.part(testCase, w, "firstStart").parent
            let page = home
            while (page && page.collimateRequested === undefined)
                page = page.parent
            verify(page, "no overview")
            const create = Helpers.part(testCase, page, "createButton")
            const direct = Helpers.part(testCase, page, "directRow")
            Helpers.settle(testCase, create)
            Helpers.settle(testCase, direct)
            waitForRendering(w.contentItem)
            const pageRect = sceneRect(page)
            const button = sceneRect(create)
            const row = sceneRect(direct)
            verify(contains(pageRect, button), "the button " + text(button) + " leaves the page " + text(pageRect))
            verify(contains(pageRect, row), "the row " + text(row) + " leaves the page " + text(pageRect))
            verify(button.y + button.height <= row.y, "the button " + text(button) + " reaches the row " + text(row))

            const target = data.click === "createButton" ? create : Helpers.part(testCase, direct, "directLabel")
            const spot = target.mapToItem(null, target.width / 2, target.height / 2)
            mouseClick(w.contentItem, spot.x, spot.y)
            tryCompare(w, "page", data.click === "createButton" ? "telescope" : "collimation")
        } finally {
            Startup.dismissDataNotices()
        }
    }

    // Scrolled to its end on this low window, the drawer keeps its header where it was: a click
    // where the user saw ⓘ opens the about dialog and changes no option beneath.
    function test_drawerHeaderStaysWhileScrolling() {
        const w = openMain()
        w.collimateDirectly()
        const drawer = Helpers.part(testCase, w, "settingsPanel")
        drawer.open()
        tryCompare(drawer, "opened", true)
        const view = Helpers.part(testCase, drawer.contentItem, "settingsScrollView")
        verify(view.contentHeight > view.height + 40, "the drawer fits the window")
        const about = Helpers.part(testCase, drawer.contentItem, "aboutButton")
        Helpers.settle(testCase, about)
        waitForRendering(w.contentItem)
        const seen = sceneRect(about)
        const spot = Qt.point(seen.x + seen.width / 2, seen.y + seen.height / 2)
        for (let i = 0; i < 40 && !view.atYEnd; ++i) {
            mouseWheel(view, view.width / 2, view.height / 2, 0, -120)
            wait(20)
        }
        tryVerify(() => view.atYEnd && !view.moving, 5000 * testTimeoutFactor, "the drawer does not scroll to its end")
        waitForRendering(w.contentItem)
        compare(sceneRect(about), seen)
        const values = Helpers.controlValues(drawer.contentItem)
        mouseClick(w.contentItem, spot.x, spot.y)
        const dialog = Helpers.part(testCase, w, "aboutDialog")
        tryCompare(dialog, "opened", true)
        compare(Helpers.controlValues(drawer.contentItem), values)
        dialog.close()
        tryCompare(dialog, "visible", false)
        verify(drawer.opened, "the drawer closed")
    }

    // The path bar of the open folder chooser below `list`.
    function chooserBar(list) {
        let bar = null
        const walk = item => {
            if (!bar && item.textField !== undefined && item.dialog !== undefined)
                bar = item
            for (let i = 0; !bar && i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(chooserFrame(list))
        verify(bar, "no path bar")
        return bar
    }

    // The chooser's box in the window's overlay (Qt's dialog's item) around `part`.
    function chooserFrame(part) {
        let root = part
        while (root.parent && !String(root).startsWith("QQuickPopupItem"))
            root = root.parent
        return root
    }

    function test_typedPathNoteWrapsInTheChooser_data() {
        return [{ tag: "de", language: "de" }, { tag: "es", language: "es" }]
    }

    // The line that says why a typed path was not taken wraps within the real chooser, beneath
    // its path bar and as wide as it, whatever the path's length.
    function test_typedPathNoteWrapsInTheChooser(data) {
        const stored = testFiles.scratchFolder("gewaehlt")
        verify(testFiles.writeText(stored + "/Ordner/.keep", ""))
        Settings.screenshotPath = stored
        const w = openMain()
        w.collimateDirectly()
        setLanguage(w, data.language)
        const drawer = Helpers.part(testCase, w, "settingsPanel")
        drawer.open()
        tryCompare(drawer, "opened", true)
        mouseClick(Helpers.part(testCase, drawer.contentItem, "screenshotFolderButton"))
        let root = w.contentItem
        while (root.parent)
            root = root.parent
        let list = null
        tryVerify(() => (list = findChild(root, "folderDialogListView")) !== null && list.visible
                  && list.count === 1, 5000 * testTimeoutFactor, "the chooser does not list its folder")
        const bar = chooserBar(list)
        tryVerify(() => bar.dialog.opened, 3000 * testTimeoutFactor, "the chooser does not open")
        keyClick(Qt.Key_L, Qt.ControlModifier)
        const field = bar.textField
        tryVerify(() => field.visible && field.activeFocus, 3000 * testTimeoutFactor, "the path field does not open")
        const typed = stored + "/ein/Ordner/den/es/auf/diesem/Rechner/nicht/gibt"
        field.text = typed.substring(0, typed.length - 1)
        keyClick(typed.charAt(typed.length - 1))
        compare(field.text, typed)
        keyClick(Qt.Key_Return)
        const frame = chooserFrame(list)
        const note = Helpers.part(testCase, frame, "typedPathNote")
        tryVerify(() => note.visible, 3000 * testTimeoutFactor, "the chooser says nothing")
        Helpers.settle(testCase, note)
        waitForRendering(w.contentItem)
        const shown = sceneRect(note)
        const box = sceneRect(frame)
        const path = sceneRect(bar)
        verify(contains(box, shown), "the line " + text(shown) + " leaves the chooser " + text(box))
        verify(shown.width <= path.width + 0.5 && note.contentWidth <= note.width + 0.5,
               "the line " + text(shown) + " runs wider than the path bar " + text(path))
        verify(shown.x >= path.x - 0.5, "the line " + text(shown) + " starts left of the path bar " + text(path))
        verify(shown.y >= path.y + path.height - 0.5, "the line " + text(shown) + " lies over the path bar "
               + text(path))
        verify(note.lineCount > 1, "the line does not wrap: " + note.lineCount)
        verify(shown.height >= note.implicitHeight - 0.5, "the line is cut to " + shown.height + " px")
        const listRect = sceneRect(list)
        verify(!overlaps(shown, listRect), "the line " + text(shown) + " lies over the list " + text(listRect))
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Escape)
        tryCompare(bar.dialog, "visible", false)
        compare(Settings.screenshotPath, stored)
        Settings.screenshotPath = ""
    }

    // More presets than the window's height holds: the strip ends inside the window, above the
    // zoom bar and the footer and clear of the right panel's handle; its list scrolls under the
    // wheel and a drag, so the last preset comes into view, and a click on it applies it. The
    // picture's drag handler beneath, for dragging a marker, takes no drag of the list.
    function test_presetStripReachesEveryPreset_data() {
        return [
            { tag: "wheel", how: "wheel" },
            { tag: "drag", how: "drag" },
        ]
    }

    function test_presetStripReachesEveryPreset(data) {
        const w = openMain()
        w.collimateDirectly()
        const focus = Collimation.focusValue
        try {
            for (let i = 1; i <= 40; ++i) {
                Collimation.focusValue = i
                Collimation.addFocusPreset("Preset Nr " + i)
            }
            Collimation.focusValue = 500
            const strip = Helpers.part(testCase, w, "focusPresetOverlay")
            strip.visible = true
            // The picture's overlay lies under the strip, as while a camera delivers: its drag and
            // tap handlers see the strip's presses too.
            Helpers.part(testCase, w, "overlayCanvas").visible = true
            const bar = Helpers.part(testCase, w, "zoomControl")
            bar.running = true
            tryVerify(() => bar.visible, 2000 * testTimeoutFactor, "the zoom bar is not shown")
            const list = findChild(strip, "presetCol")
            Helpers.settle(testCase, list)
            Helpers.settle(testCase, bar)
            waitForRendering(w.contentItem)
            const shown = sceneRect(strip)
            verify(contains(Qt.rect(0, 0, w.width, w.height), shown), "the strip " + text(shown) + " leaves the window")
            const rightPanel = Helpers.part(testCase, w, "rightPanel")
            const handle = sceneRect(findChild(rightPanel, "handle"))
            for (const [name, r] of [["zoom bar", sceneRect(bar)], ["footer", sceneRect(Helpers.part(testCase, w, "footerBar"))],
                                     ["right panel's handle", handle]])
                verify(!overlaps(shown, r), "the strip " + text(shown) + " lies over the " + name + " " + text(r))
            const view = sceneRect(list)
            verify(contains(shown, view), "the list " + text(view) + " leaves the strip " + text(shown))
            const last = () => list.itemAtIndex(39)
            const lastInView = () => last() !== null && contains(view, sceneRect(last()))
            verify(!lastInView())
            for (let i = 0; i < 100 && !lastInView(); ++i) {
                const before = list.contentY
                if (data.how === "wheel")
                    mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
                else
                    mouseDrag(list, list.width - 12, list.height - 4, 0, -(list.height - 8), Qt.LeftButton)
                tryVerify(() => list.contentY !== before || lastInView(), 2000 * testTimeoutFactor, "the list does not move at " + before)
                tryVerify(() => !list.moving, 5000 * testTimeoutFactor)
            }
            verify(lastInView(), "the 40th preset does not come into view")
            const target = findChild(last(), "chipMouse")
            const spot = target.mapToItem(null, target.width / 2, target.height / 2)
            mouseClick(w.contentItem, spot.x, spot.y)
            compare(Collimation.activeFocusPresetIndex, 39)
            compare(Collimation.focusValue, 40)
        } finally {
            while (Collimation.focusPresets.length > 0)
                Collimation.removeFocusPreset(0)
            Collimation.focusValue = focus
        }
    }

    // Forty presets with long names: with both panels open, and with either one folded, the strip
    // lies clear of both panels, its names elided, and a click on the right panel's edge beside
    // it reaches the panel, not a preset.
    function test_presetStripLeavesThePanelsFree_data() {
        return [
            { tag: "both open", left: true, right: true },
            { tag: "right folded", left: true, right: false },
            { tag: "left folded", left: false, right: true },
        ]
    }

    function test_presetStripLeavesThePanelsFree(data) {
        Settings.cameraPanelExpandedAtStart = data.left
        Settings.overlayPanelExpandedAtStart = data.right
        const w = openMain()
        w.collimateDirectly()
        try {
            for (let i = 1; i <= 40; ++i)
                Collimation.addFocusPreset("Preset " + (i < 10 ? "0" : "") + i + " Saturn mit Barlow 2x am Dachfenster")
            const strip = Helpers.part(testCase, w, "focusPresetOverlay")
            strip.visible = true
            const left = Helpers.part(testCase, w, "leftPanel")
            const right = Helpers.part(testCase, w, "rightPanel")
            tryCompare(left, "width", data.left ? left.shownContentWidth + left.handleWidth : left.handleWidth)
            tryCompare(right, "width", data.right ? right.shownContentWidth + right.handleWidth : right.handleWidth)
            const list = findChild(strip, "presetCol")
            Helpers.settle(testCase, list)
            waitForRendering(w.contentItem)
            const shown = sceneRect(strip)
            for (const [name, panel] of [["left", left], ["right", right]]) {
                const r = sceneRect(panel)
                verify(!overlaps(shown, r), "the strip " + text(shown) + " lies over the " + name + " panel " + text(r))
            }
            verify(shown.width >= Math.min(strip.minWidth, right.x - 12 - shown.x) - 0.5, "the strip is " + shown.width + " px wide")
            const name = findChild(list.itemAtIndex(0), "nameLabel")
            verify(name.truncated || shown.width === strip.maxWidth, "the name is not elided in " + shown.width + " px")
            // Beside the strip, the right panel's edge takes the click: no preset is applied.
            const active = Collimation.activeFocusPresetIndex
            const y = shown.y + shown.height - strip.chipHeight
            mouseClick(w.contentItem, right.x + 2, y)
            compare(Collimation.activeFocusPresetIndex, active)
        } finally {
            while (Collimation.focusPresets.length > 0)
                Collimation.removeFocusPreset(0)
        }
    }

    function test_colorDialogBelowTheNotices_data() {
        return [
            { tag: "de", language: "de" },
            { tag: "fr", language: "fr" },
        ]
    }

    // With start notices in the band at the window's top, Qt's colour dialog opens below the
    // band: its title and its eyedropper lie in view and take clicks. The window beside the
    // dialog keeps its colours, since the eyedropper samples what the screen shows there.
    function test_colorDialogBelowTheNotices(data) {
        for (const kind of ["profilesInPart", "typesDamaged"]) {
            const folder = testFiles.scratchFolder("farbe-" + kind + "-" + data.tag)
            const file = folder + "/" + kind + ".json"
            verify(testFiles.writeText(file + ".kaputt", "{kaputt"))
            testFiles.addDataNotice(file, file + ".kaputt", kind)
        }
        const w = openMain()
        try {
            w.collimateDirectly()
            setLanguage(w, data.language)
            const band = Helpers.part(testCase, w, "dataNoticeBanner")
            tryCompare(band, "visible", true)
            tryVerify(() => band.room > 40, 2000 * testTimeoutFactor, "the band takes " + band.room + " px")
            Collimation.circle1Enabled = true
            const button = Helpers.part(testCase, Helpers.part(testCase, w, "circleRow1"), "circleColor")
            let root = w.contentItem
            while (root.parent)
                root = root.parent
            waitForRendering(w.contentItem)
            const spotBeside = Qt.point(w.width - 6, w.height - 6)
            const before = grabImage(root).pixel(spotBeside.x, spotBeside.y)
            mouseClick(button)
            let popup = null
            tryVerify(() => (popup = openColorDialogItem(w)) !== null)
            waitForItemPolished(popup)
            waitForRendering(w.contentItem)
            const after = grabImage(root).pixel(spotBeside.x, spotBeside.y)
            verify(Qt.colorEqual(before, after), "beside the dialog the window turned from " + before + " to " + after)
            const frame = sceneRect(popup)
            verify(frame.y >= band.room - 0.5, "the dialog " + text(frame) + " opens under the band, "
                   + band.room + " px high")
            verify(contains(Qt.rect(0, 0, w.width, w.height), frame), "the dialog " + text(frame) + " leaves the window")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !popup.visible)
        } finally {
            Startup.dismissDataNotices()
        }
    }
}
