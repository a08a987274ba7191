import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis

// The popups of the real main window: lists, tool tips and nested dialogs open above the raised
// dialog or drawer that opens them.
TestCase {
    id: testCase
    name: "MainPopups"
    when: windowShown

    Component {
        id: mainComponent
        Main {}
    }

    function initTestCase() {
        tryCompare(Startup, "ready", true, 15000)
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Settings.language = "de"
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

    function findIn(parent, name) {
        const o = findChild(parent, name)
        verify(o, name)
        return o
    }

    // The item of the overlay layer that lies on top at the centre of `item`.
    function topmostAt(item) {
        const overlay = item.Overlay.overlay
        const p = item.mapToItem(overlay, item.width / 2, item.height / 2)
        return overlay.childAt(p.x, p.y)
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

    // The item that a popup shows itself in.
    function popupItemOf(popup) {
        return popup.contentItem.parent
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
            const host = findIn(w, data.dialog)
            if (data.kind)
                host.reportKind = data.kind
            host.open()
            tryCompare(host, "opened", true)
        }
        let box = findIn(w, data.box)
        // The catalogue selector holds its box inside.
        if (!box.popup)
            box = findIn(box, "auswahl")
        scrollIntoView(box)
        waitForRendering(w.contentItem)
        mouseClick(box)
        tryCompare(box.popup, "opened", true)
        compare(topmostAt(box.popup.contentItem), popupItemOf(box.popup))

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
        const dialog = findIn(w, "feedbackDialog")
        dialog.open()
        tryCompare(dialog, "opened", true)
        const star = findIn(dialog.contentItem, "star3")
        mouseMove(star)
        const tip = findIn(star, "starTip")
        tryCompare(tip, "opened", true)
        compare(topmostAt(tip.contentItem), popupItemOf(tip))
    }

    function test_nestedDialogOpensAboveItsOwner_data() {
        return [
            { tag: "log preview", button: "logPreviewButton", opens: "logPreviewDialog" },
            { tag: "screenshot chooser", button: "screenshotButton" },
        ]
    }

    function test_nestedDialogOpensAboveItsOwner(data) {
        const w = openMain()
        const dialog = findIn(w, "bugReportDialog")
        dialog.open()
        tryCompare(dialog, "opened", true)
        const ownItem = popupItemOf(dialog)
        mouseClick(findIn(dialog.contentItem, data.button))
        if (data.opens) {
            const nested = findIn(dialog, data.opens)
            tryCompare(nested, "opened", true)
            compare(topmostAt(nested.contentItem), popupItemOf(nested))
            nested.close()
        } else {
            // The chooser is the toolkit's own; whatever it shows lies above the report dialog.
            const chooser = findIn(dialog, "pickScreenshotDlg")
            tryCompare(chooser, "visible", true)
            wait(100)
            const top = topmostAt(dialog.contentItem)
            verify(top !== ownItem, "the report dialog still lies on top")
            verify(top.z > dialog.z, "z " + top.z)
            chooser.close()
        }
    }

    function test_legalViewerOpensAboveTheAboutDialog() {
        const w = openMain()
        const about = findIn(w, "aboutDialog")
        about.open()
        tryCompare(about, "opened", true)
        mouseClick(findIn(about, "eulaButton"))
        tryCompare(about.legalViewer, "opened", true)
        compare(topmostAt(about.legalViewer.contentItem), popupItemOf(about.legalViewer))
    }
}
