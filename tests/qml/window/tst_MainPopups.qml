import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The popups of the real main window: lists, tool tips and nested dialogs open above the raised
// dialog or drawer that opens them, and a dialog's body hides what lies beneath it.
TestCase {
    id: testCase
    name: "MainPopups"
    when: windowShown

    Component {
        id: mainComponent
        Main {}
    }

    function initTestCase() {
        tryCompare(Startup, "ready", true, 15000 * testTimeoutFactor)
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Settings.language = "de"
        Settings.darkMode = false
        Settings.showTooltips = true
    }

    function openMain() {
        Settings.saveWindowGeometry(0, 0, 1600, 950, false)
        const w = createTemporaryObject(mainComponent, null)
        verify(w)
        Startup.readyChanged()
        tryVerify(() => w.visible)
        return w
    }

    // The item of the overlay layer that lies on top at the centre of `item`: the highest z, and
    // of equal z the one added last (childAt would look at the order alone). Seen by its
    // rectangle: a tip contains no point, so that clicks pass through it.
    function topmostAt(item) {
        const overlay = item.Overlay.overlay
        const p = item.mapToItem(overlay, item.width / 2, item.height / 2)
        let top = null
        for (let i = 0; i < overlay.children.length; ++i) {
            const child = overlay.children[i]
            const q = child.mapFromItem(overlay, p.x, p.y)
            if (child.visible && q.x >= 0 && q.y >= 0 && q.x < child.width && q.y < child.height
                    && (top === null || child.z >= top.z))
                top = child
        }
        return top
    }

    // Scrolls the page that holds `item` so that the item is in view.
    function scrollIntoView(item) {
        for (let p = item.parent; p; p = p.parent) {
            if (p.contentY !== undefined && p.contentHeight !== undefined && p.contentItem) {
                const y = item.mapToItem(p.contentItem, 0, 0).y
                p.contentY = Math.max(0, Math.min(y - 40, p.contentHeight - p.height))
                return
            }
        }
    }

    function collectLists(item, found) {
        if (item.popup && item.popup.z !== undefined)
            found.push(item.popup)
        for (let i = 0; i < item.children.length; ++i)
            collectLists(item.children[i], found)
    }

    // The dialogs are built on their first use: each is opened here the way a click opens it.
    function openDialog(w, name, kind) {
        const openers = {
            bugReportDialog: () => w.openBugReport(kind ?? "bug"),
            feedbackDialog: () => w.openFeedback(),
            aboutDialog: () => w.openAbout(),
            whatsNewDialog: () => w.openWhatsNew(false),
            updateInstallDialog: () => w.openUpdateInstall(),
        }
        openers[name]()
        const dialog = Helpers.part(testCase, w, name)
        tryCompare(dialog, "opened", true)
        return dialog
    }

    // The item that a popup shows itself in.
    function popupItemOf(popup) {
        return popup.contentItem.parent
    }

    function expectOnTop(popup) {
        const top = topmostAt(popup.contentItem)
        verify(top === popupItemOf(popup), "on top lies " + top + " at z " + (top ? top.z : "-")
               + ", not the popup at z " + popup.z)
    }

    function test_listOpensAboveItsHostAndTakesTheClick_data() {
        return [
            { tag: "bug report category", dialog: "bugReportDialog", box: "categoryCombo", entry: 2 },
            { tag: "feature request category", dialog: "bugReportDialog", kind: "feature", box: "categoryCombo",
              entry: 1 },
            { tag: "language in the drawer", dialog: "settingsPanel", box: "languageCombo", entry: 1 },
            { tag: "crosshair type", page: "collimation", box: "typeBox", entry: 1 },
            { tag: "crosshair line style", page: "collimation", box: "crossStyleBox", entry: 3 },
            { tag: "circle line style", page: "collimation", box: "styleBox", entry: 2 },
            { tag: "design in the sheet", page: "telescope", box: "kindField", entry: 1 },
        ]
    }

    function test_listOpensAboveItsHostAndTakesTheClick(data) {
        const w = openMain()
        const before = [Collimation.crossType, Collimation.crossLineStyle, Collimation.circle1LineStyle]
        if (data.page)
            w.page = data.page
        if (data.dialog) {
            const host = data.dialog === "settingsPanel" ? Helpers.part(testCase, w, data.dialog)
                                                         : openDialog(w, data.dialog, data.kind)
            if (data.kind)
                host.reportKind = data.kind
            host.open()
            tryCompare(host, "opened", true)
        }
        let box = Helpers.part(testCase, w, data.box)
        // The catalogue selector holds its box inside.
        if (!box.popup)
            box = Helpers.part(testCase, box, "auswahl")
        scrollIntoView(box)
        waitForRendering(w.contentItem)
        mouseClick(box)
        tryCompare(box.popup, "opened", true)
        expectOnTop(box.popup)

        const list = box.popup.contentItem
        tryVerify(() => list.itemAtIndex(data.entry) !== null)
        const entry = list.itemAtIndex(data.entry)
        mouseClick(entry)
        tryCompare(box.popup, "visible", false)
        compare(box.currentIndex, data.entry)
        compare(box.displayText, box.textAt(data.entry))

        Collimation.crossType = before[0]
        Collimation.crossLineStyle = before[1]
        Collimation.circle1LineStyle = before[2]
    }

    function test_starTipShowsAboveTheFeedbackDialog() {
        const w = openMain()
        const dialog = openDialog(w, "feedbackDialog")
        dialog.open()
        tryCompare(dialog, "opened", true)
        const star = Helpers.part(testCase, dialog.contentItem, "star3")
        mouseMove(star)
        const tip = Helpers.part(testCase, star, "starTip")
        tryCompare(tip, "opened", true)
        expectOnTop(tip)
    }

    function test_nestedDialogOpensAboveItsOwner_data() {
        return [
            { tag: "log preview", button: "logPreviewButton", opens: "logPreviewDialog" },
            { tag: "screenshot chooser", button: "screenshotButton" },
        ]
    }

    function test_nestedDialogOpensAboveItsOwner(data) {
        const w = openMain()
        const dialog = openDialog(w, "bugReportDialog")
        dialog.open()
        tryCompare(dialog, "opened", true)
        const ownItem = popupItemOf(dialog)
        mouseClick(Helpers.part(testCase, dialog.contentItem, data.button))
        if (data.opens) {
            const nested = Helpers.part(testCase, dialog, data.opens)
            tryCompare(nested, "opened", true)
            expectOnTop(nested)
            nested.close()
        } else {
            // The chooser is the toolkit's own; whatever it shows lies above the report dialog.
            const chooser = Helpers.part(testCase, dialog, "pickScreenshotDlg")
            tryCompare(chooser, "visible", true)
            wait(100)
            const top = topmostAt(dialog.contentItem)
            verify(top !== ownItem, "the report dialog still lies on top")
            verify(top.z > dialog.z, "z " + top.z)
            // Its filter box opens its list above it.
            const lists = []
            collectLists(top, lists)
            verify(lists.length > 0, "the chooser has a box")
            for (const list of lists)
                verify(list.z > top.z, "list at z " + list.z)
            chooser.close()
        }
    }

    function test_legalViewerOpensAboveTheAboutDialog() {
        const w = openMain()
        const about = openDialog(w, "aboutDialog")
        about.open()
        tryCompare(about, "opened", true)
        mouseClick(Helpers.part(testCase, about, "eulaButton"))
        tryCompare(about.legalViewer, "opened", true)
        expectOnTop(about.legalViewer)
    }

    // A spot of the body where nothing but the body's ground is drawn.
    function bodySpot(dialog) {
        const body = dialog.contentItem
        return body.mapToItem(dialog.Overlay.overlay.parent, 3, 3)
    }

    function test_dialogBodyHidesWhatLiesBeneath_data() {
        const rows = []
        for (const dark of [true, false]) {
            const theme = dark ? "dark" : "light"
            rows.push({ tag: "about, " + theme, dark: dark, dialog: "aboutDialog" })
            rows.push({ tag: "what's new, " + theme, dark: dark, dialog: "whatsNewDialog" })
            rows.push({ tag: "legal text over about, " + theme, dark: dark, dialog: "legalViewer" })
            rows.push({ tag: "bug report, " + theme, dark: dark, dialog: "bugReportDialog" })
            rows.push({ tag: "feedback, " + theme, dark: dark, dialog: "feedbackDialog" })
            rows.push({ tag: "update install, " + theme, dark: dark, dialog: "updateInstallDialog" })
        }
        return rows
    }

    function test_dialogBodyHidesWhatLiesBeneath(data) {
        Settings.darkMode = data.dark
        const w = openMain()
        w.page = "collimation"
        let dialog
        if (data.dialog === "legalViewer") {
            const about = openDialog(w, "aboutDialog")
            about.open()
            tryCompare(about, "opened", true)
            dialog = about.legalViewer
        } else {
            dialog = openDialog(w, data.dialog)
        }
        dialog.open()
        tryCompare(dialog, "opened", true)
        wait(50)
        const spot = bodySpot(dialog)
        const shot = grabImage(w.contentItem)
        const seen = shot.pixel(Math.round(spot.x), Math.round(spot.y))
        // A body without a ground of its own shows the dialog's frame.
        const body = dialog.contentItem.background
        const ground = body && body.color !== undefined ? body.color : dialog.background.color
        verify(ground.a === 1, "the body's ground lets through what lies beneath: " + ground)
        verify(Math.abs(seen.r - ground.r) < 0.02 && Math.abs(seen.g - ground.g) < 0.02
               && Math.abs(seen.b - ground.b) < 0.02,
               "body shows " + seen + ", its ground is " + ground)
    }

    function test_scrimDimsThePage_data() {
        return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
    }

    // Around a dialog the page gets darker in both themes, never lighter.
    function test_scrimDimsThePage(data) {
        Settings.darkMode = data.dark
        const w = openMain()
        w.page = "collimation"
        wait(50)
        const spot = Qt.point(w.width / 2, w.height - 8)
        const bare = grabImage(w.contentItem).pixel(spot.x, spot.y)
        const about = openDialog(w, "aboutDialog")
        about.open()
        tryCompare(about, "opened", true)
        const dimmed = grabImage(w.contentItem).pixel(spot.x, spot.y)
        verify(dimmed.hslLightness < bare.hslLightness,
               "page " + bare + " under the scrim " + dimmed)
    }

    // A refused save's notice lies above the open drawer or dialog, which is modal: its "×" puts
    // it away at the first click, without closing what lies beneath, a control beside it acts at
    // once, and the next refused save brings it back. Once the modal popup kept every click from
    // the "×", and the notice stayed over the drawer the user opened to mend the save.
    function test_saveFailurePutAwayOverAModalPopup_data() {
        return [
            { tag: "settings drawer",
              open: w => {
                  const drawer = Helpers.part(testCase, w, "settingsPanel")
                  drawer.open()
                  tryCompare(drawer, "opened", true)
                  return drawer
              },
              control: (w, drawer) => Helpers.part(testCase, w, "includeOverlaysBox"),
              state: (w, drawer) => Settings.screenshotIncludeOverlays },
            { tag: "about dialog",
              open: w => openDialog(w, "aboutDialog"),
              control: (w, about) => Helpers.part(testCase, about, "eulaButton"),
              state: (w, about) => about.legalViewer.visible }
        ]
    }

    function test_saveFailurePutAwayOverAModalPopup(data) {
        const settingsFile = testDataFolder + "/appsettings.json"
        const overlays = Settings.screenshotIncludeOverlays
        const refuseSave = () => {
            ignoreWarning(/^\[Settings\] (nicht schreibbar|commit fehlgeschlagen|unvollstaendig geschrieben):/)
            Settings.rememberCollapsedSections = !Settings.rememberCollapsedSections
        }
        const w = openMain()
        const notice = Helpers.part(testCase, w, "saveFailureToast")
        verify(testFiles.removeAll(settingsFile))
        verify(testFiles.writeText(settingsFile + "/blocker", "x"))
        try {
            const popup = data.open(w)
            refuseSave()
            tryVerify(() => Settings.saveFailing, 5000)
            tryCompare(notice, "opacity", 1)
            verify(notice.visible, "the notice has a place beside the " + data.tag)
            Helpers.settle(testCase, notice)

            mouseClick(Helpers.part(testCase, notice, "putAwayButton"))
            tryCompare(notice, "visible", false)
            verify(popup.opened, "the click on the notice left the " + data.tag + " open")

            const control = data.control(w, popup)
            const before = data.state(w, popup)
            mouseClick(control)
            tryVerify(() => data.state(w, popup) !== before, 500, "the control beside the notice acts")
            verify(popup.visible)

            refuseSave()
            tryCompare(notice, "opacity", 1, 5000)
            verify(notice.visible)
        } finally {
            testFiles.removeAll(settingsFile)
            Settings.screenshotIncludeOverlays = overlays
            Settings.rememberCollapsedSections = !Settings.rememberCollapsedSections
            tryVerify(() => !Settings.saveFailing, 5000)
        }
    }
}
