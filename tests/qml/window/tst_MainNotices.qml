import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The start notice in the real main window (this file runs on the default screen and on an
// 800 x 600 and a 1024 x 600 one, see tests/CMakeLists.txt): it covers nothing of the page, of a
// dialog, of the drawer or of the save-failure toast, and it can be closed while a dialog or the
// drawer is open.
TestCase {
    id: testCase
    name: "MainNotices"
    when: windowShown

    Component {
        id: mainComponent
        Main {}
    }

    property int raised: 0

    function initTestCase() {
        tryCompare(Startup, "ready", true, 15000 * testTimeoutFactor)
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Startup.dismissDataNotices()
        supportServer.removeCrashReport()
        Support.clearBugReportState()
    }

    // As the application opens: a saved size larger than a small screen takes the room it leaves.
    function openMain() {
        Settings.saveWindowGeometry(0, 0, 1200, 700, false)
        const w = createTemporaryObject(mainComponent, null)
        verify(w)
        Startup.readyChanged()
        tryVerify(() => w.visible)
        return w
    }

    // What a start says about a telescope list it read in part, with a path long enough to wrap
    // on a small window; a new file each time, since a notice is said once per file.
    function raiseNotice() {
        raised += 1
        const folder = testFiles.scratchFolder("ein-recht-langer-ordnername-fuer-die-teleskope-" + raised)
        const file = folder + "/profiles/profiles.json"
        verify(testFiles.writeText(file, "{\"profiles\": [kaputt"))
        verify(testFiles.writeText(file + ".kaputt", "{\"profiles\": [kaputt"))
        testFiles.addDataNotice(file, file + ".kaputt")
        compare(Startup.dataNotices.length, 1)
    }

    function sceneRect(item) {
        const p = item.mapToItem(null, 0, 0)
        return Qt.rect(p.x, p.y, item.width, item.height)
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5
                && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5
    }

    function text(r) {
        return "(" + Math.round(r.x) + ", " + Math.round(r.y) + ", " + Math.round(r.width) + " × "
                + Math.round(r.height) + ")"
    }

    // The notice's band once it shows, laid out.
    function shownBand(w) {
        const band = Helpers.part(testCase, w, "dataNoticeBanner")
        tryCompare(band, "visible", true)
        const text = Helpers.part(testCase, bandItem(band), "dataNoticeText")
        Helpers.settle(testCase, text)
        verify(text.width > 0 && text.height > 0)
        return band
    }

    function bandRect(band) {
        return sceneRect(bandItem(band))
    }

    // The box the notice shows in (the popup's item).
    function bandItem(band) {
        return band.contentItem ? band.contentItem.parent : band
    }

    function expectApart(band, item, what) {
        verify(item.visible && item.width > 0 && item.height > 0, what + " is not shown")
        const a = bandRect(band)
        const b = sceneRect(item)
        verify(!overlaps(a, b), "the notice " + text(a) + " covers " + what + " " + text(b))
    }

    // A click on "Verstanden" closes the notice, whatever else is open.
    function closeByClick(band) {
        const close = Helpers.part(testCase, bandItem(band), "dataNoticeClose")
        mouseClick(close)
        tryCompare(Startup.dataNotices, "length", 0)
        tryCompare(band, "visible", false)
    }

    function test_noticeCoversNoPage_data() {
        return [
            { tag: "overview", page: "home", parts: ["title", "subtitle", "grid"] },
            { tag: "telescope sheet", page: "telescope", parts: ["nameHeading", "deleteButton", "editButton"] },
        ]
    }

    function test_noticeCoversNoPage(data) {
        const id = Profiles.createProfile({ name: "Newton mit einem langen Namen" })
        verify(id !== "")
        raiseNotice()
        const w = openMain()
        if (data.page === "telescope")
            w.openTelescope(id)
        const band = shownBand(w)
        const page = Helpers.part(testCase, w, "screenLoader").item
        tryVerify(() => page && page.width > 0)
        Helpers.settle(testCase, page)
        expectApart(band, Helpers.part(testCase, w, "topBar"), "the top bar")
        for (const name of data.parts)
            expectApart(band, Helpers.part(testCase, page, name), name)
        // The band spans the window, so its path wraps less.
        const r = bandRect(band)
        compare(r.x, 0)
        compare(r.width, w.width)
        closeByClick(band)
        // Without it the page takes the room again.
        tryCompare(Helpers.part(testCase, w, "updateBanner"), "y", 0)
    }

    // The crash dialog that a start offers beside the notice: neither covers the other, and the
    // notice can be closed while the dialog stays open.
    function test_noticeBesideTheCrashDialog() {
        supportServer.writeCrashReport("=== klarVis Crash Report ===\n")
        raiseNotice()
        const w = openMain()
        const dialog = Helpers.part(testCase, w, "crashRecoveryDialog")
        tryCompare(dialog, "opened", true)
        const band = shownBand(w)
        expectApart(band, dialog.contentItem.parent, "the crash dialog")
        expectApart(band, dialog.header, "the dialog's heading")
        closeByClick(band)
        compare(dialog.opened, true)
    }

    function test_noticeBesideTheDrawer() {
        raiseNotice()
        const w = openMain()
        const band = shownBand(w)
        const drawer = Helpers.part(testCase, w, "settingsPanel")
        drawer.open()
        tryCompare(drawer, "opened", true)
        // What the drawer shows begins below the notice.
        expectApart(band, drawer.contentItem, "the settings drawer")
        closeByClick(band)
        wait(50)
        compare(drawer.position, 1)
        compare(drawer.opened, true)
    }

    // What the band advises fits what happened: another program's changes are taken over by
    // making them in KlarVis, never by copying its version over what the user changed since; a
    // removal is said as a removal, and a link as a link.
    function test_noticeAdvice_data() {
        return [
            { tag: "version kept at a save", kind: "otherVersionKept",
              says: ["aufbewahrt", "in KlarVis selbst vor", "nicht an die Stelle der Datei"],
              never: ["eingetragen hatte", "beende KlarVis und kopiere"] },
            { tag: "version kept at a removal", kind: "otherVersionKeptAtRemoval",
              says: ["entfernt", "liest KlarVis keine Preset-Datei"], never: ["gespeichert"] },
            { tag: "link at a removal", kind: "entrySetAsideAtRemoval",
              says: ["Verknüpfung", "ohne ihm zu folgen"], never: ["gespeichert", "anderes Programm"] },
            // Found at a start, which saved nothing: no word of a save, nor of who made it (a
            // version of its own that a full disk kept it from recording is found so as well).
            { tag: "copy found at a start", kind: "keptCopiesFound",
              says: ["beim Start", "nicht als seine eigene nachweisen kann", "bleibt, wo sie liegt"],
              never: ["während KlarVis lief", "gespeichert", "Ein anderes Programm hat", "nicht selbst geschrieben"] },
            { tag: "link found at a start", kind: "keptEntriesFound",
              says: ["beim Start", "Verknüpfung", "nicht gefolgt"], never: ["gespeichert", "neu gespeichert"] },
            // The presets of a removed telescope belong to no telescope: no switch brings them back.
            { tag: "version kept at a telescope's removal", kind: "otherVersionKeptAtTelescopeRemoval",
              says: ["Entfernen eines Teleskops", "aufbewahrt", "gehört zu keinem Teleskop"],
              never: ["Abschalten", "Wiederherstellen", "gespeichert"] },
            { tag: "link at a telescope's removal", kind: "entrySetAsideAtTelescopeRemoval",
              says: ["Entfernen eines Teleskops", "Verknüpfung", "ohne ihm zu folgen"],
              never: ["Abschalten", "anderes Programm"] },
            // A removal cut off is said as finished, or as not done with the telescope still there.
            { tag: "removal finished at the start", kind: "telescopeRemovalFinished", name: "Newton 200",
              says: ["„Newton 200“", "abgeschlossen", "nicht mehr in der Liste"], never: ["noch da", "aufbewahrt"] },
            { tag: "removal finished, name unknown", kind: "telescopeRemovalFinished",
              says: ["ein Teleskop entfernte", "abgeschlossen"], never: ["„"] },
            // Presets it could not prove its own stay with the folder: said as kept, not as deleted.
            { tag: "removal finished, presets kept", kind: "telescopeRemovalFinished", name: "Newton 200",
              presetsKept: true, says: ["„Newton 200“", "abgeschlossen", "nicht gelöscht", "im Ordner des Teleskops"],
              never: ["sind gelöscht", "noch da"] },
            { tag: "removal finished, name unknown, presets kept", kind: "telescopeRemovalFinished",
              presetsKept: true, says: ["ein Teleskop entfernte", "nicht gelöscht"], never: ["sind gelöscht", "„"] },
            // A removal in the window whose folder stays names the telescope the folder belonged to.
            { tag: "folder kept at a removal", kind: "telescopeFolderKept", name: "Newton 200",
              says: ["„Newton 200“", "entfernt", "Sein Ordner bleibt", "nicht als sein eigenes erkennt"],
              never: ["beendet", "noch da"] },
            { tag: "folder kept with presets at a removal", kind: "telescopeFolderKept", name: "Newton 200",
              presetsKept: true, says: ["„Newton 200“", "nicht gelöscht", "im Ordner des Teleskops"],
              never: ["sind gelöscht", "beendet"] },
            { tag: "removal undone at the start", kind: "telescopeRemovalUndone", name: "Newton 200",
              says: ["„Newton 200“", "noch da", "erneut"], never: ["abgeschlossen", "gelöscht"] },
            // Nothing was kept: the user can only keep other programs away while KlarVis runs.
            { tag: "unguarded folder", kind: "unguardedFileSystem",
              says: ["nicht vor einem anderen Programm schützen", "solange KlarVis läuft"],
              never: ["aufbewahrt", "kopiere"] },
        ]
    }

    function test_noticeAdvice(data) {
        raised += 1
        const file = testFiles.scratchFolder("rat-" + raised) + "/presets.json"
        testFiles.addDataNotice(file, file + ".fremd", data.kind, data.name || "", data.presetsKept || false)
        const w = openMain()
        const band = shownBand(w)
        const text = Helpers.part(testCase, bandItem(band), "dataNoticeText").text
        for (const part of data.says)
            verify(text.indexOf(part) >= 0, "\"" + part + "\" missing in: " + text)
        for (const part of data.never)
            verify(text.indexOf(part) < 0, "\"" + part + "\" in: " + text)
        closeByClick(band)
    }

    function test_resizeAfterClosing_data() {
        const kinds = ["settingsFromBackup", "settingsMissing", "settingsDefaults", "settingsInPart",
                       "settingsBackupDamaged", "profilesInPart", "typesDamaged", "correctorsDamaged",
                       "presetsDamaged", "crashReportSetAside", "otherVersionKept", "entrySetAside",
                       "otherVersionKeptAtRemoval", "entrySetAsideAtRemoval",
                       "otherVersionKeptAtTelescopeRemoval", "entrySetAsideAtTelescopeRemoval",
                       "telescopeRemovalFinished", "telescopeRemovalUndone", "telescopeFolderKept"]
        const rows = kinds.map(kind => ({ tag: kind, kinds: [kind] }))
        rows.push({ tag: "several at once", kinds: kinds })
        return rows
    }

    // The closed band goes, and the window can be maximised, restored and dragged at its edge as
    // before: nothing of the notices it showed is laid out again.
    function test_resizeAfterClosing(data) {
        raised += 1
        const folder = testFiles.scratchFolder("groesse-" + raised)
        for (const kind of data.kinds) {
            const file = folder + "/" + kind + ".json"
            verify(testFiles.writeText(file, "{kaputt"))
            verify(testFiles.writeText(file + ".kaputt", "{kaputt"))
            // The settings taken from their backup keep no copy; the others name theirs.
            testFiles.addDataNotice(file, kind === "settingsMissing" ? "" : file + ".kaputt", kind)
        }
        compare(Startup.dataNotices.length, data.kinds.length)
        const w = openMain()
        const band = shownBand(w)
        compare(Helpers.part(testCase, bandItem(band), "dataNoticeText").text !== "", true)
        closeByClick(band)
        // What the dismissal let go is gone before the window changes its size.
        wait(0)
        const sizes = [[w.width + 300, w.height + 200], [w.width, w.height], [w.width - 120, w.height - 40],
                       [w.width - 119, w.height - 39], [w.width, w.height]]
        for (const size of sizes) {
            w.width = size[0]
            w.height = size[1]
            waitForRendering(w.contentItem)
        }
        w.showMaximized()
        waitForRendering(w.contentItem)
        w.showNormal()
        waitForRendering(w.contentItem)
        verify(!band.visible)
        compare(band.room, 0)
        tryCompare(Helpers.part(testCase, w, "updateBanner"), "y", 0)
    }

    // A run on a full disk keeps the toast up for good: the notice's path stays readable beside it.
    function test_noticeBesideTheSaveFailureToast() {
        raiseNotice()
        const w = openMain()
        const band = shownBand(w)
        const toast = Helpers.part(testCase, w, "saveFailureToast")
        Settings.saveFailed("Auf dem Datenträger ist kein Platz mehr frei")
        tryCompare(toast, "opacity", 1)
        expectApart(band, toast, "the save-failure toast")
    }
}
