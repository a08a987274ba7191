import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// Popups opened above other popups in the real main window, the way a user reaches them: the
// list in the upper one takes the wheel, a text viewer takes the paging keys at its first opening,
// and the screenshot folder chooser starts in the stored folder each time.
TestCase {
    id: testCase
    name: "MainNestedPopups"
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
        tryCompare(Startup, "ready", true, 15000)
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Settings.screenshotPath = ""
        Support.clearBugReportState()
    }

    function openMain(width, height) {
        Settings.saveWindowGeometry(0, 0, width ?? 1600, height ?? 950, false)
        const w = createTemporaryObject(mainComponent, null)
        verify(w)
        Startup.readyChanged()
        tryVerify(() => w.visible)
        return w
    }

    function longText() {
        const parts = ["# Nutzungsbedingungen"]
        for (let i = 1; i < 60; ++i)
            parts.push("Absatz " + i + ": Dieser Abschnitt regelt, wie die Anwendung genutzt werden darf, "
                       + "welche Pflichten daraus folgen und was gilt, wenn etwas schiefgeht.")
        return parts.join("\n\n")
    }

    // A folder holding `count` entries (pictures or folders), made once per name.
    function folderWith(name, count, folders) {
        const folder = testFiles.scratchFolder(name)
        for (let i = 1; i <= count; ++i) {
            const entry = folder + "/" + (folders ? "Ordner " : "Bild ") + (i < 10 ? "0" : "") + i
            verify(folders ? testFiles.writeText(entry + "/.keep", "") : testFiles.writeImage(entry + ".png", 8, 8))
        }
        return folder
    }

    // The window's overlay layer, where Qt's own dialogs put their parts.
    function sceneRoot(w) {
        let root = w.contentItem
        while (root.parent)
            root = root.parent
        return root
    }

    // Qt's own file or folder dialog's list, once it shows `count` entries.
    function chooserList(w, name, count) {
        tryVerify(() => findChild(sceneRoot(w), name) !== null, 5000, name)
        const list = findChild(sceneRoot(w), name)
        tryVerify(() => list.visible && list.count === count, 5000, name + " lists " + list.count)
        return list
    }

    function openDrawer(w) {
        const drawer = Helpers.part(testCase, w, "settingsPanel")
        drawer.open()
        tryCompare(drawer, "opened", true)
        return drawer
    }

    // Drawer, its ⓘ: the about dialog above the open drawer.
    function openAboutFromDrawer(w) {
        const drawer = openDrawer(w)
        mouseClick(Helpers.part(testCase, drawer.contentItem, "aboutButton"))
        const about = Helpers.part(testCase, w, "aboutDialog")
        tryCompare(about, "opened", true)
        return about
    }

    function openReport(w, kind) {
        w.openBugReport(kind)
        const report = Helpers.part(testCase, w, "bugReportDialog")
        tryCompare(report, "opened", true)
        return report
    }

    // A drop-down's list, opened by a click and made shorter than its entries.
    function openShortList(box) {
        waitForRendering(box)
        mouseClick(box)
        tryCompare(box.popup, "opened", true)
        box.popup.height = 90
        const list = box.popup.contentItem
        tryVerify(() => list.contentHeight > list.height + 20, 2000, "the list is not longer than its view")
        return list
    }

    // Opens the upper popup of a pair the way a user does; returns the list the wheel should move.
    function openPair(w, pair) {
        if (pair === "legal") {
            const about = openAboutFromDrawer(w)
            const documents = createTemporaryObject(documentsComponent, testCase)
            documents.eulaMarkdown = longText()
            documents.privacyMarkdown = longText()
            about.legalViewer.documents = documents
            mouseClick(Helpers.part(testCase, about, "eulaButton"))
            tryCompare(about.legalViewer, "opened", true)
            return Helpers.part(testCase, about.legalViewer.contentItem, "legalText")
        }
        if (pair === "privacy") {
            const about = openAboutFromDrawer(w)
            const documents = createTemporaryObject(documentsComponent, testCase)
            documents.privacyMarkdown = longText()
            about.legalViewer.documents = documents
            mouseClick(Helpers.part(testCase, about, "privacyButton"))
            tryCompare(about.legalViewer, "opened", true)
            return Helpers.part(testCase, about.legalViewer.contentItem, "legalText")
        }
        if (pair === "whatsNew") {
            // The about dialog closes itself; the notes open above the drawer, still open.
            const about = openAboutFromDrawer(w)
            mouseClick(Helpers.part(testCase, about, "whatsNewButton"))
            const notes = Helpers.part(testCase, w, "whatsNewDialog")
            tryCompare(notes, "opened", true)
            verify(Helpers.part(testCase, w, "settingsPanel").opened, "the drawer closed")
            const view = Helpers.part(testCase, notes.contentItem, "notesArea")
            // The carried release notes fit their view; a longer text makes it scroll.
            view.markdown = longText()
            return view
        }
        if (pair === "folderChooser") {
            Settings.screenshotPath = folderWith("manyFolders", 47, true)
            const drawer = openDrawer(w)
            mouseClick(Helpers.part(testCase, drawer.contentItem, "screenshotFolderButton"))
            return chooserList(w, "folderDialogListView", 47)
        }
        if (pair === "languageList") {
            const drawer = openDrawer(w)
            return openShortList(Helpers.part(testCase, drawer.contentItem, "languageCombo"))
        }
        if (pair === "bugPicker" || pair === "featurePicker") {
            const report = openReport(w, pair === "bugPicker" ? "bug" : "feature")
            const picker = Helpers.part(testCase, report, "pickScreenshotDlg")
            picker.currentFolder = testFiles.fileUrl(folderWith("manyPictures", 47, false))
            mouseClick(Helpers.dialogPart(testCase, report, "screenshotButton"))
            return chooserList(w, "fileDialogListView", 47)
        }
        if (pair === "logPreview") {
            const report = openReport(w, "bug")
            mouseClick(Helpers.dialogPart(testCase, report, "logPreviewButton"))
            const preview = Helpers.part(testCase, report, "logPreviewDialog")
            tryCompare(preview, "opened", true)
            const lines = []
            for (let i = 1; i < 200; ++i)
                lines.push("2026-01-01 00:00:00.000 [INF] Zeile " + i)
            preview.text = lines.join("\n")
            return Helpers.part(testCase, preview.contentItem, "logPreviewText").parent.parent
        }
        if (pair === "categoryList") {
            const report = openReport(w, "bug")
            return openShortList(Helpers.dialogPart(testCase, report, "categoryCombo"))
        }
        // Popups over the telescope sheet, a page: nothing modal lies beneath them.
        w.page = "telescope"
        tryVerify(() => findChild(w, "framingDialog") !== null)
        if (pair === "catalogueList")
            return openShortList(Helpers.part(testCase, Helpers.part(testCase, w, "kindField"), "auswahl"))
        if (pair === "photoChooser") {
            const chooser = Helpers.part(testCase, w, "bildDialog")
            chooser.currentFolder = testFiles.fileUrl(folderWith("manyPictures", 47, false))
            chooser.open()
            return chooserList(w, "fileDialogListView", 47)
        }
        fail("no pair " + pair)
    }

    // Every pair of popups of the window, the upper one opened above the lower one: the wheel
    // over the upper one's list moves it. The last two have only the page beneath.
    function test_upperPopupTakesTheWheel_data() {
        return [
            { tag: "drawer > about > terms of use", pair: "legal" },
            { tag: "drawer > about > privacy statement", pair: "privacy" },
            { tag: "drawer > about > what's new", pair: "whatsNew" },
            { tag: "drawer > screenshot folder chooser", pair: "folderChooser" },
            { tag: "drawer > language list", pair: "languageList" },
            { tag: "bug report > screenshot chooser", pair: "bugPicker" },
            { tag: "feature request > screenshot chooser", pair: "featurePicker" },
            { tag: "bug report > log preview", pair: "logPreview" },
            { tag: "bug report > category list", pair: "categoryList" },
            { tag: "telescope sheet > catalogue list", pair: "catalogueList" },
            { tag: "telescope sheet > photo chooser", pair: "photoChooser" },
        ]
    }

    function test_upperPopupTakesTheWheel(data) {
        const w = openMain()
        const list = openPair(w, data.pair)
        tryVerify(() => list.contentHeight > list.height, 5000, "the list is not longer than its view")
        waitForRendering(w.contentItem)
        const before = list.contentY
        for (let i = 0; i < 10; ++i)
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
        tryVerify(() => list.contentY > before + 20, 3000, "the list stays at " + list.contentY)
    }

    // The about dialog has no list of its own: a wheel over it leaves the drawer beneath alone.
    function test_wheelOverAboutLeavesTheDrawer() {
        const w = openMain(1024, 600)
        w.page = "collimation"
        const about = openAboutFromDrawer(w)
        const drawerView = Helpers.part(testCase, Helpers.part(testCase, w, "settingsPanel").contentItem,
                                        "settingsScrollView")
        verify(drawerView.contentHeight > drawerView.height, "the drawer fits the window")
        for (let i = 0; i < 10; ++i)
            mouseWheel(about.contentItem, about.contentItem.width / 2, 10, 0, -120)
        wait(300)
        compare(drawerView.contentY, 0)
    }

    // The text viewers, opened the first time the way a user reaches them, page at once.
    function test_pagingKeysAtFirstOpening_data() {
        return [
            { tag: "terms of use, PageDown", pair: "legal", key: Qt.Key_PageDown },
            { tag: "terms of use, Ctrl+End", pair: "legal", key: Qt.Key_End, modifiers: Qt.ControlModifier },
            { tag: "privacy statement, PageDown", pair: "privacy", key: Qt.Key_PageDown },
            { tag: "what's new, PageDown", pair: "whatsNew", key: Qt.Key_PageDown },
            { tag: "what's new, Ctrl+End", pair: "whatsNew", key: Qt.Key_End, modifiers: Qt.ControlModifier },
            { tag: "what's new from the banner, PageDown", pair: "banner", key: Qt.Key_PageDown },
        ]
    }

    function test_pagingKeysAtFirstOpening(data) {
        const w = openMain()
        let view
        if (data.pair === "banner") {
            w.openWhatsNew(false)
            const notes = Helpers.part(testCase, w, "whatsNewDialog")
            tryCompare(notes, "opened", true)
            view = Helpers.part(testCase, notes.contentItem, "notesArea")
            view.markdown = longText()
        } else {
            view = openPair(w, data.pair)
        }
        tryVerify(() => view.contentHeight > view.height * 2, 5000, "the text is not long enough")
        waitForRendering(w.contentItem)
        const before = view.contentY
        keyClick(data.key, data.modifiers ?? Qt.NoModifier)
        tryVerify(() => view.contentY > before + view.height / 2, 2000, "the view stays at " + view.contentY)
        if (data.key === Qt.Key_End)
            tryVerify(() => view.atYEnd, 2000, "not at the end")
    }

    // The entry of the chooser's list named `name`.
    function folderEntry(list, name) {
        for (let i = 0; i < list.count; ++i) {
            const entry = list.itemAtIndex(i)
            if (entry && String(entry.file).endsWith("/" + name))
                return entry
        }
        fail("no entry " + name)
    }

    // The button of Qt's own dialog around `part` that has `role` in its button box.
    function dialogButton(part, role) {
        let root = part
        while (root.parent && !String(root).startsWith("QQuickPopupItem"))
            root = root.parent
        let found = null
        const walk = item => {
            if (found)
                return
            if (String(item).indexOf("DialogButtonBox") >= 0) {
                for (let i = 0; i < item.count; ++i) {
                    if (item.itemAt(i).DialogButtonBox.buttonRole === role)
                        found = item.itemAt(i)
                }
                return
            }
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
        verify(found, "no button of role " + role)
        return found
    }

    function countNamed(item, name) {
        let n = item.objectName === name ? 1 : 0
        for (let i = 0; i < item.children.length; ++i)
            n += countNamed(item.children[i], name)
        return n
    }

    // Whether a chooser's list shows the local folder `path`.
    function shows(list, path) {
        return String(list.model.folder) === String(testFiles.fileUrl(path))
    }

    // The user browses away from the stored folder and cancels, or picks a folder in it: the
    // next opening starts in the folder stored then.
    function test_folderChooserReopensInTheStoredFolder_data() {
        return [
            { tag: "browsed away and cancelled", accept: false },
            { tag: "a folder chosen", accept: true },
        ]
    }

    function test_folderChooserReopensInTheStoredFolder(data) {
        const stored = folderWith("storedFolder", 3, true)
        Settings.screenshotPath = stored
        const w = openMain()
        const drawer = openDrawer(w)
        const button = Helpers.part(testCase, drawer.contentItem, "screenshotFolderButton")
        mouseClick(button)
        let list = chooserList(w, "folderDialogListView", 3)
        verify(shows(list, stored), String(list.model.folder))
        if (data.accept) {
            mouseClick(folderEntry(list, "Ordner 02"))
        } else {
            mouseDoubleClickSequence(folderEntry(list, "Ordner 02"))
            tryVerify(() => shows(list, stored + "/Ordner 02"), 3000, String(list.model.folder))
        }
        const dialog = Helpers.part(testCase, w, "screenshotPathDialog")
        mouseClick(dialogButton(list, data.accept ? DialogButtonBox.AcceptRole : DialogButtonBox.RejectRole))
        tryCompare(dialog, "visible", false)
        compare(Settings.screenshotPath, data.accept ? stored + "/Ordner 02" : stored)

        mouseClick(button)
        tryVerify(() => {
            list = findChild(sceneRoot(w), "folderDialogListView")
            return list && list.visible && shows(list, Settings.screenshotPath)
        }, 5000, "the chooser starts in " + String(list.model.folder))
        // The chooser of the last opening went with it.
        tryVerify(() => countNamed(sceneRoot(w), "folderDialogListView") === 1, 2000,
                  countNamed(sceneRoot(w), "folderDialogListView") + " choosers")
    }

    // The folder the user stands in is the chooser's choice: the one it opens in, though it has
    // subfolders, and one entered by a double-click, though it has none; reopened inside that
    // one, the chooser can take it again.
    function test_folderChooserTakesTheFolderStoodIn() {
        const stored = folderWith("standingFolder", 2, true)
        Settings.screenshotPath = stored
        const w = openMain()
        const drawer = openDrawer(w)
        const button = Helpers.part(testCase, drawer.contentItem, "screenshotFolderButton")
        const dialog = () => Helpers.part(testCase, w, "screenshotPathDialog")
        const acceptIn = (list, where) => {
            const accept = dialogButton(list, DialogButtonBox.AcceptRole)
            tryVerify(() => accept.enabled, 3000, "the accept button is off in " + where)
            mouseClick(accept)
            tryCompare(dialog(), "visible", false)
        }
        const reopen = count => {
            mouseClick(button)
            let list = null
            tryVerify(() => {
                list = findChild(sceneRoot(w), "folderDialogListView")
                return list && list.visible && shows(list, Settings.screenshotPath) && list.count === count
            }, 5000, "the chooser does not start in " + Settings.screenshotPath)
            return list
        }

        mouseClick(button)
        let list = chooserList(w, "folderDialogListView", 2)
        acceptIn(list, "the folder it opened in")
        compare(Settings.screenshotPath, stored)

        list = reopen(2)
        mouseDoubleClickSequence(folderEntry(list, "Ordner 02"))
        tryVerify(() => shows(list, stored + "/Ordner 02"), 3000, String(list.model.folder))
        acceptIn(list, "the folder entered")
        compare(Settings.screenshotPath, stored + "/Ordner 02")

        list = reopen(0)
        acceptIn(list, "the folder it reopened in")
        compare(Settings.screenshotPath, stored + "/Ordner 02")
    }

    // A path typed into the chooser's path field (Ctrl+L) and ended with Enter is the choice:
    // the chooser takes a folder and closes, as its accept button would; a file or a path that
    // is not there leaves it open and the stored folder as it was.
    function test_folderChooserTakesATypedPath_data() {
        return [
            { tag: "a folder", typed: "typedTo", taken: true },
            { tag: "a folder, with a slash at its end", typed: "typedTo/", taken: true },
            { tag: "a file", typed: "typedTo/bild.png", taken: false },
            { tag: "nothing there", typed: "typedNowhere", taken: false },
        ]
    }

    function test_folderChooserTakesATypedPath(data) {
        const stored = folderWith("typedFrom", 2, true)
        const target = folderWith("typedTo", 1, true)
        verify(testFiles.writeImage(target + "/bild.png", 8, 8))
        const typed = stored.substring(0, stored.lastIndexOf("/") + 1) + data.typed
        Settings.screenshotPath = stored
        const w = openMain()
        const drawer = openDrawer(w)
        mouseClick(Helpers.part(testCase, drawer.contentItem, "screenshotFolderButton"))
        const list = chooserList(w, "folderDialogListView", 2)
        const dialog = Helpers.part(testCase, w, "screenshotPathDialog")
        let bar = null
        const walk = item => {
            if (!bar && item.textField !== undefined && item.dialog !== undefined)
                bar = item
            for (let i = 0; !bar && i < item.children.length; ++i)
                walk(item.children[i])
        }
        let root = list
        while (root.parent && !String(root).startsWith("QQuickPopupItem"))
            root = root.parent
        walk(root)
        verify(bar, "no path bar")
        keyClick(Qt.Key_L, Qt.ControlModifier)
        const field = bar.textField
        tryVerify(() => field.visible && field.activeFocus, 3000, "the path field does not open")
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const c of typed)
            keyClick(c)
        compare(field.text, typed)
        keyClick(Qt.Key_Return)
        if (data.taken) {
            tryCompare(dialog, "visible", false)
            compare(Settings.screenshotPath, typed)
        } else {
            wait(200)
            verify(dialog.visible)
            compare(Settings.screenshotPath, stored)
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(Settings.screenshotPath, stored)
        }
    }
}
