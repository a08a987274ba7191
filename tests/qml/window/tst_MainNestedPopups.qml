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
        tryCompare(Startup, "ready", true, 15000 * testTimeoutFactor)
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Settings.darkMode = false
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
        tryVerify(() => findChild(sceneRoot(w), name) !== null, 5000 * testTimeoutFactor, name)
        const list = findChild(sceneRoot(w), name)
        tryVerify(() => list.visible && list.count === count, 5000 * testTimeoutFactor, name + " lists " + list.count)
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
        tryVerify(() => list.contentHeight > list.height + 20, 2000 * testTimeoutFactor, "the list is not longer than its view")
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
        tryVerify(() => list.contentHeight > list.height, 5000 * testTimeoutFactor, "the list is not longer than its view")
        waitForRendering(w.contentItem)
        const before = list.contentY
        for (let i = 0; i < 10; ++i)
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
        tryVerify(() => list.contentY > before + 20, 3000 * testTimeoutFactor, "the list stays at " + list.contentY)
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
        tryVerify(() => view.contentHeight > view.height * 2, 5000 * testTimeoutFactor, "the text is not long enough")
        waitForRendering(w.contentItem)
        const before = view.contentY
        keyClick(data.key, data.modifiers ?? Qt.NoModifier)
        tryVerify(() => view.contentY > before + view.height / 2, 2000 * testTimeoutFactor, "the view stays at " + view.contentY)
        if (data.key === Qt.Key_End)
            tryVerify(() => view.atYEnd, 2000 * testTimeoutFactor, "not at the end")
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
            tryVerify(() => shows(list, stored + "/Ordner 02"), 3000 * testTimeoutFactor, String(list.model.folder))
        }
        const dialog = Helpers.part(testCase, w, "screenshotPathDialog")
        mouseClick(dialogButton(list, data.accept ? DialogButtonBox.AcceptRole : DialogButtonBox.RejectRole))
        tryCompare(dialog, "visible", false)
        compare(Settings.screenshotPath, data.accept ? stored + "/Ordner 02" : stored)

        mouseClick(button)
        tryVerify(() => {
            list = findChild(sceneRoot(w), "folderDialogListView")
            return list && list.visible && shows(list, Settings.screenshotPath)
        }, 5000 * testTimeoutFactor, "the chooser starts in " + String(list.model.folder))
        // The chooser of the last opening went with it.
        tryVerify(() => countNamed(sceneRoot(w), "folderDialogListView") === 1, 2000 * testTimeoutFactor,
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
            tryVerify(() => accept.enabled, 3000 * testTimeoutFactor, "the accept button is off in " + where)
            mouseClick(accept)
            tryCompare(dialog(), "visible", false)
        }
        const reopen = count => {
            mouseClick(button)
            let list = null
            tryVerify(() => {
                list = findChild(sceneRoot(w), "folderDialogListView")
                return list && list.visible && shows(list, Settings.screenshotPath) && list.count === count
            }, 5000 * testTimeoutFactor, "the chooser does not start in " + Settings.screenshotPath)
            return list
        }

        mouseClick(button)
        let list = chooserList(w, "folderDialogListView", 2)
        acceptIn(list, "the folder it opened in")
        compare(Settings.screenshotPath, stored)

        list = reopen(2)
        mouseDoubleClickSequence(folderEntry(list, "Ordner 02"))
        tryVerify(() => shows(list, stored + "/Ordner 02"), 3000 * testTimeoutFactor, String(list.model.folder))
        acceptIn(list, "the folder entered")
        compare(Settings.screenshotPath, stored + "/Ordner 02")

        list = reopen(0)
        acceptIn(list, "the folder it reopened in")
        compare(Settings.screenshotPath, stored + "/Ordner 02")
    }

    // A path typed into the chooser's path field (Ctrl+L) and ended with Enter is the choice:
    // the chooser takes a folder and closes, as its accept button would; a file or a path that
    // is not there leaves it open and the stored folder as it was, and a line beneath the path
    // bar says why, within the chooser, until the user types again.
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
        const bar = chooserBar(list)
        let root = list
        while (root.parent && !String(root).startsWith("QQuickPopupItem"))
            root = root.parent
        keyClick(Qt.Key_L, Qt.ControlModifier)
        const field = bar.textField
        tryVerify(() => field.visible && field.activeFocus, 3000 * testTimeoutFactor, "the path field does not open")
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const c of typed)
            keyClick(c)
        compare(field.text, typed)
        const wide = root.width
        keyClick(Qt.Key_Return)
        if (data.taken) {
            tryCompare(dialog, "visible", false)
            compare(Settings.screenshotPath, typed)
        } else {
            const note = Helpers.part(testCase, root, "typedPathNote")
            tryVerify(() => note.visible, 3000 * testTimeoutFactor, "the chooser says nothing")
            compare(note.text, "Unter „" + typed + "“ gibt es keinen Ordner. "
                    + "Gib einen vorhandenen Ordner ein oder wähle einen in der Liste.")
            verify(dialog.visible)
            compare(Settings.screenshotPath, stored)
            Helpers.settle(testCase, note)
            const shown = note.mapToItem(root, 0, 0)
            // A long path wraps within the chooser, which keeps its width.
            compare(root.width, wide)
            verify(shown.x >= 0 && shown.x + note.width <= root.width && note.height >= note.implicitHeight,
                   "the line " + shown + " " + note.width + "×" + note.height + " leaves the chooser "
                   + root.width)
            keyClick(Qt.Key_L, Qt.ControlModifier)
            tryVerify(() => field.visible && field.activeFocus, 3000 * testTimeoutFactor, "the path field does not open")
            keyClick(Qt.Key_Backspace)
            verify(!note.visible, "the line stays while the user types")
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(Settings.screenshotPath, stored)
        }
    }

    // The path bar of the open folder chooser below `list`, and the chooser itself (Qt's own
    // dialog, reached through its bar).
    function chooserBar(list) {
        let root = list
        while (root.parent && !String(root).startsWith("QQuickPopupItem"))
            root = root.parent
        let bar = null
        const walk = item => {
            if (!bar && item.textField !== undefined && item.dialog !== undefined)
                bar = item
            for (let i = 0; !bar && i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
        verify(bar, "no path bar")
        return bar
    }

    function sceneCentre(item) {
        return item.mapToItem(null, item.width / 2, item.height / 2)
    }

    // Opens the screenshot folder chooser over the drawer, the way a user does, on a collimation
    // page, where the drawer also shows the camera profile's options; returns its list. It starts
    // in a folder of a short path, as a pictures folder has, that leaves its path bar room.
    function openChooserOverDrawer(w) {
        Settings.screenshotPath = "/"
        w.page = "collimation"
        const drawer = openDrawer(w)
        mouseClick(Helpers.part(testCase, drawer.contentItem, "screenshotFolderButton"))
        tryVerify(() => findChild(sceneRoot(w), "folderDialogListView") !== null, 5000 * testTimeoutFactor, "no chooser")
        const list = findChild(sceneRoot(w), "folderDialogListView")
        tryVerify(() => list.visible && list.count > 0, 5000 * testTimeoutFactor, "the chooser lists nothing")
        // Its opening has ended: it stands where it stays.
        tryVerify(() => chooserBar(list).dialog.opened, 3000 * testTimeoutFactor, "the chooser does not open")
        return list
    }

    // What the drawer's options and the camera profile hold: a click that reached one of them
    // changes this.
    function drawerState(w) {
        const drawer = Helpers.part(testCase, w, "settingsPanel")
        return JSON.stringify({
            controls: Helpers.controlValues(drawer.contentItem),
            cameraPanel: Settings.cameraPanelExpandedAtStart,
            restoreOnConnect: Collimation.profileRestoreOnConnect,
            profileExists: Collimation.profileExists,
            profiles: testFiles.cameraProfileKeys(),
        })
    }

    // The chooser is a window of its own over the drawer: a click in it where it shows nothing to
    // press (its ground beside its list, under the path bar's end, its edge) or beside it, over
    // the drawer's options, reaches none of them: no option changes, no camera profile is
    // written, and the chooser stays open until its own buttons or Escape close it.
    function test_folderChooserKeepsClicksFromTheDrawer_data() {
        const rows = []
        for (const option of ["cameraPanelBox", "restoreOnConnectBox"]) {
            rows.push({ tag: "under the path bar's right end, over " + option, spot: "barEnd", option: option })
            rows.push({ tag: "its ground left of its list, over " + option, spot: "leftGround", option: option })
            rows.push({ tag: "its left edge, over " + option, spot: "leftEdge", option: option })
            rows.push({ tag: "its upper edge, over " + option, spot: "upperEdge", option: option })
            rows.push({ tag: "just outside its edge, over " + option, spot: "outsideEdge", option: option })
            rows.push({ tag: "beside it, on " + option, spot: "beside", option: option })
        }
        return rows
    }

    function test_folderChooserKeepsClicksFromTheDrawer(data) {
        // Wide enough for every spot of the chooser to be moved over each option.
        const w = openMain(1920, 1080)
        if (Collimation.profileExists)
            Collimation.clearCameraProfile()
        const list = openChooserOverDrawer(w)
        const stored = Settings.screenshotPath
        const bar = chooserBar(list)
        const chooser = bar.dialog
        const frame = chooser.contentItem.parent
        const drawer = Helpers.part(testCase, w, "settingsPanel")
        const option = Helpers.part(testCase, drawer.contentItem, data.option)
        verify(option.enabled, data.option + " is off")
        const before = drawerState(w)

        let spot
        if (data.spot === "beside") {
            spot = sceneCentre(option)
            verify(!frame.contains(frame.mapFromItem(null, spot.x, spot.y)), "the chooser covers " + data.option)
        } else {
            // The chooser is moved so that its spot lies over the option.
            const listTop = list.mapToItem(frame, 0, 0).y
            const barEnd = bar.mapToItem(frame, bar.width, 0).x
            const local = data.spot === "barEnd" ? Qt.point((barEnd + frame.width) / 2, listTop + 4)
                        : data.spot === "leftGround" ? Qt.point(list.mapToItem(frame, 0, 0).x / 2, listTop + 20)
                        : data.spot === "leftEdge" ? Qt.point(0.5, listTop + 20)
                        : data.spot === "upperEdge" ? Qt.point(frame.width / 2, 0.5)
                        : Qt.point(-2, listTop + 20)
            // A spot of the option's that leaves the chooser whole inside the window.
            const target = option.mapToItem(null, local.x >= frame.width / 2 ? option.width - 16 : 16,
                                            option.height - 8)
            chooser.anchors.centerIn = undefined
            const now = frame.mapToItem(null, local.x, local.y)
            chooser.x += target.x - now.x
            chooser.y += target.y - now.y
            tryVerify(() => {
                spot = frame.mapToItem(null, local.x, local.y)
                return Math.abs(spot.x - target.x) < 1 && Math.abs(spot.y - target.y) < 1
            }, 2000 * testTimeoutFactor, "the chooser's spot does not lie over " + data.option)
        }
        waitForRendering(w.contentItem)
        mouseClick(sceneRoot(w), spot.x, spot.y)
        wait(300)
        compare(drawerState(w), before)
        verify(chooser.visible, "the chooser closed")
        verify(drawer.opened, "the drawer closed")

        keyClick(Qt.Key_Escape)
        tryCompare(chooser, "visible", false)
        verify(drawer.opened, "Escape closed the drawer too")
        compare(drawerState(w), before)
        compare(Settings.screenshotPath, stored)
    }

    // The other popups that open over the drawer: a click beside one, on an option of the
    // drawer, reaches that option no more than beside the folder chooser.
    function test_clickBesidePopupOverTheDrawerLeavesIt_data() {
        return [
            { tag: "about", pair: "about" },
            { tag: "about > terms of use", pair: "legal" },
            { tag: "what's new", pair: "whatsNew" },
            { tag: "language list", pair: "languageList" },
        ]
    }

    function test_clickBesidePopupOverTheDrawerLeavesIt(data) {
        const w = openMain(1920, 1080)
        w.page = "collimation"
        if (Collimation.profileExists)
            Collimation.clearCameraProfile()
        const inside = data.pair === "about" ? openAboutFromDrawer(w).contentItem : openPair(w, data.pair)
        let frame = inside
        while (frame.parent && frame.parent !== w.Overlay.overlay)
            frame = frame.parent
        const drawer = Helpers.part(testCase, w, "settingsPanel")
        const before = drawerState(w)
        let spot = null
        for (const name of ["cameraPanelBox", "restoreOnConnectBox"]) {
            const p = sceneCentre(Helpers.part(testCase, drawer.contentItem, name))
            if (!spot && !frame.contains(frame.mapFromItem(null, p.x, p.y)))
                spot = p
        }
        verify(spot, "the popup covers both options")
        waitForRendering(w.contentItem)
        mouseClick(sceneRoot(w), spot.x, spot.y)
        wait(300)
        compare(drawerState(w), before)
        verify(drawer.opened, "the drawer closed")
    }

    // The drawer's language box closes its open list when pressed again, and keeps the language.
    function test_languageBoxClosesItsList() {
        const w = openMain()
        const drawer = openDrawer(w)
        const box = Helpers.part(testCase, drawer.contentItem, "languageCombo")
        const language = Settings.language
        waitForRendering(box)
        mouseClick(box)
        tryCompare(box.popup, "opened", true)
        mouseClick(box)
        tryCompare(box.popup, "visible", false)
        compare(Settings.language, language)
        verify(drawer.opened, "the drawer closed")
    }

    // Relative luminance and contrast ratio of two colours, as the accessibility guidelines
    // reckon them.
    function luminance(c) {
        const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
    }

    function contrast(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    // The folders of the chooser's path bar stand out from its ground in both themes.
    function test_folderChooserPathIsReadable_data() {
        return [{ tag: "dark", dark: true }, { tag: "light", dark: false }]
    }

    function test_folderChooserPathIsReadable(data) {
        Settings.darkMode = data.dark
        const w = openMain()
        const list = openChooserOverDrawer(w)
        const bar = chooserBar(list)
        const crumb = bar.contentItem.itemAtIndex(0)
        verify(crumb, "the bar shows no folder")
        // The ground the bar lets show: its own, or else that of the chooser's head around it.
        let ground = bar.background.color
        for (let p = bar.parent; ground.a === 0 && p; p = p.parent) {
            if (p.background && p.background.color !== undefined && p.background.color.a > 0)
                ground = p.background.color
        }
        const ink = crumb.contentItem.color
        verify(contrast(ink, ground) >= 4.5, "folder names " + ink + " on " + ground)
    }

    // The chooser veils the drawer beneath it as the about dialog does.
    function test_folderChooserVeilsTheDrawer() {
        const w = openMain()
        w.page = "collimation"
        const drawer = openDrawer(w)
        const option = Helpers.part(testCase, drawer.contentItem, "cameraPanelBox")
        waitForRendering(w.contentItem)
        const spot = Qt.point(8, drawer.height - 8)
        const bare = grabImage(w.contentItem).pixel(spot.x, spot.y)
        const list = openChooserOverDrawer(w)
        const chooser = chooserBar(list).dialog
        verify(chooser.modal, "the chooser is modeless")
        const veiled = grabImage(w.contentItem).pixel(spot.x, spot.y)
        verify(veiled.hslLightness < bare.hslLightness * 0.8,
               "the drawer " + bare + " beside the chooser " + veiled)
    }

    // The box of Qt's own dialog (its popup item in the window's overlay) around `part`.
    function dialogFrame(part) {
        let root = part
        while (root.parent && !String(root).startsWith("QQuickPopupItem"))
            root = root.parent
        return root
    }

    // The box of the colour dialog open in `w`, else null.
    function openColorDialog(w) {
        const layer = w.Overlay.overlay
        for (let i = 0; i < layer.children.length; ++i) {
            const item = layer.children[i]
            if (item.visible && findChild(item, "colorPicker") !== null)
                return item
        }
        return null
    }

    // The visible text below `item` that reads `wanted`, else null.
    function textItem(item, wanted) {
        if (item.visible && item.text === wanted)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = textItem(item.children[i], wanted)
            if (found)
                return found
        }
        return null
    }

    // The settings file and the telescope list as they stand on disk once no save is pending.
    function filesAtRest() {
        const read = () => testFiles.readText(testDataFolder + "/appsettings.json") + "\n"
                           + testFiles.readText(testDataFolder + "/profiles/profiles.json")
        let before = read()
        for (let i = 0; i < 20; ++i) {
            wait(600)
            const now = read()
            if (now === before)
                return now
            before = now
        }
        fail("the files keep changing")
    }

    function test_colorDialogKeepsClicksFromThePanel_data() {
        return [
            { tag: "it, circle 2's switch", language: "it", target: "circleSwitch" },
            { tag: "de, circle 2's switch", language: "de", target: "circleSwitch" },
            { tag: "de, circle 2's fold arrow", language: "de", target: "chevron" },
        ]
    }

    // The colour dialog stands for the system's, a window of its own: it veils the window, bears
    // its title, and a click beside it, on circle 2's controls, reaches none of them. Nothing
    // changes, in the panel or on disk, and the dialog stays open until its buttons or Escape
    // close it.
    function test_colorDialogKeepsClicksFromThePanel(data) {
        const id = Profiles.createProfile({ name: "Newton " + data.tag })
        verify(id !== "")
        const w = openMain(1920, 1080)
        Settings.language = data.language
        w.openTelescope(id)
        w.startCollimation()
        tryCompare(w, "page", "collimation")
        Collimation.circle1Enabled = true
        Collimation.circle2Enabled = false
        const right = Helpers.part(testCase, w, "rightPanel")
        tryVerify(() => right.expanded && right.width === right.shownContentWidth + right.handleWidth)
        const row2 = Helpers.part(testCase, w, "circleRow2")
        const target = Helpers.part(testCase, row2, data.target)
        let section = target
        while (section.expanded === undefined)
            section = section.parent
        const expanded = section.expanded
        const color = Collimation.circle1Color
        Helpers.settle(testCase, target)
        waitForRendering(w.contentItem)
        const spot = target.mapToItem(null, target.width / 2, target.height / 2)
        const bare = grabImage(w.contentItem).pixel(spot.x, spot.y)
        const files = filesAtRest()

        mouseClick(Helpers.part(testCase, Helpers.part(testCase, w, "circleRow1"), "circleColor"))
        let frame = null
        tryVerify(() => (frame = openColorDialog(w)) !== null, 5000 * testTimeoutFactor, "no colour dialog")
        verify(!frame.contains(frame.mapFromItem(null, spot.x, spot.y)), "the dialog covers " + data.target)
        const title = qsTranslate("ColorButton", "Farbe")
        verify(frame.header && textItem(frame.header, title) !== null, "the dialog is not titled " + title)
        waitForRendering(w.contentItem)
        // No veil: the dialog's eyedropper picks what the window really shows beside it.
        const beside = grabImage(w.contentItem).pixel(spot.x, spot.y)
        verify(Qt.colorEqual(beside, bare), "the panel " + bare + " beside the dialog " + beside)

        mouseClick(sceneRoot(w), spot.x, spot.y)
        wait(300)
        verify(frame.visible, "the dialog closed")
        verify(!Collimation.circle2Enabled, "circle 2 was switched on")
        compare(section.expanded, expanded)
        compare(filesAtRest(), files)

        keyClick(Qt.Key_Escape)
        tryCompare(frame, "visible", false)
        compare(Collimation.circle1Color, color)
        verify(!Collimation.circle2Enabled)
    }

    function test_chooserOverTheReportKeepsTheKeys_data() {
        return [
            { tag: "on the report, left of the chooser", spot: "left" },
            { tag: "on the window's corner", spot: "corner" },
        ]
    }

    // Clicks beside the screenshot chooser over the bug report leave it the keyboard: Ctrl+L
    // opens its path field, and what is typed goes there.
    function test_chooserOverTheReportKeepsTheKeys(data) {
        const w = openMain(1920, 1080)
        const list = openPair(w, "bugPicker")
        const bar = chooserBar(list)
        tryVerify(() => bar.dialog.opened, 3000 * testTimeoutFactor, "the chooser does not open")
        const frame = dialogFrame(list)
        const report = Helpers.part(testCase, w, "bugReportDialog")
        const box = frame.mapToItem(null, 0, 0)
        const spot = data.spot === "corner" ? Qt.point(6, w.height - 6) : Qt.point(box.x - 20, box.y + frame.height / 2)
        verify(!frame.contains(frame.mapFromItem(null, spot.x, spot.y)), "the chooser covers " + data.spot)
        waitForRendering(w.contentItem)
        for (let i = 0; i < 2; ++i)
            mouseClick(sceneRoot(w), spot.x, spot.y)
        verify(bar.dialog.visible, "the chooser closed")
        keyClick(Qt.Key_L, Qt.ControlModifier)
        const field = bar.textField
        tryVerify(() => field.visible && field.activeFocus, 3000 * testTimeoutFactor, "the path field does not open")
        field.selectAll()
        for (const c of "/tmp")
            keyClick(c)
        compare(field.text, "/tmp")
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Escape)
        tryCompare(bar.dialog, "visible", false)
        verify(report.opened, "the report closed")
    }
}
