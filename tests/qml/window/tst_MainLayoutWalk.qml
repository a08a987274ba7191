import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers
import "../LayoutWalk.js" as LayoutWalk

// The real main window as large as the screen leaves it (this file runs with an 800 x 600, a
// 1024 x 600 and a 1920 x 1080 screen, see tests/CMakeLists.txt), in every language: no two
// controls that take clicks lie over each other where the user sees both, on the overview and on
// the live view with a running camera, many presets, start notices and the side panels open or
// folded, on the telescope sheet, in the settings drawer and in the dialogs, in the dark and the
// light theme; nothing the user clicks in the top bar moves while only the camera's status
// changes; and no tip the pointer brings up lies over a control it does not belong to. It walks
// the whole item tree, so the next layout change meets it wherever it lands.
TestCase {
    id: testCase
    name: "MainLayoutWalk"
    when: windowShown

    Component {
        id: mainComponent
        Main {}
    }

    readonly property var languages: ["de", "en", "es", "fr", "it"]
    property var createdProfiles: []
    // The screenshot folder a test emptied, to put back after it; null where none did.
    property var emptiedScreenshotPath: null

    function initTestCase() {
        tryCompare(Startup, "ready", true, 15000 * testTimeoutFactor)
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Startup.dismissDataNotices()
        if (Collimation.calibrationActive)
            Collimation.cancelCalibration()
        Collimation.controller.statusChanged("")
        while (Collimation.focusPresets.length > 0)
            Collimation.removeFocusPreset(0)
        for (const id of createdProfiles)
            Profiles.removeProfile(id)
        createdProfiles = []
        if (emptiedScreenshotPath !== null)
            Settings.screenshotPath = emptiedScreenshotPath
        emptiedScreenshotPath = null
        Settings.language = "de"
        Settings.darkMode = true
        Settings.cameraPanelExpandedAtStart = true
        Settings.overlayPanelExpandedAtStart = true
    }

    // Two notices about damaged files in the band at the window's top, as a start shows them.
    function showNotices(tag) {
        for (const kind of ["profilesInPart", "typesDamaged"]) {
            const folder = testFiles.scratchFolder("ein-recht-langer-ordnername-" + kind + "-" + tag.replace(/\W/g, "-"))
            const file = folder + "/" + kind + ".json"
            verify(testFiles.writeText(file + ".kaputt", "{kaputt"))
            testFiles.addDataNotice(file, file + ".kaputt", kind)
        }
    }

    function addTelescope(name) {
        const id = Profiles.createProfile({ name: name })
        verify(id !== "")
        createdProfiles = createdProfiles.concat([id])
        return id
    }

    // The window as the application opens it on this screen: as large as the screen leaves it.
    function openMain(language) {
        Settings.saveWindowGeometry(0, 0, Screen.width, Screen.height, false)
        const w = createTemporaryObject(mainComponent, null)
        verify(w)
        Startup.readyChanged()
        tryVerify(() => w.visible)
        Settings.language = language
        const link = Helpers.part(testCase, w, "settingsLink")
        tryVerify(() => (link.text === "Einstellungen") === (language === "de"))
        tryCompare(Helpers.part(testCase, w, "dataNoticeBanner"), "visible", true)
        return w
    }

    function sceneRoot(w) {
        let root = w.contentItem
        while (root.parent)
            root = root.parent
        return root
    }

    function windowRect(w) {
        return { x: 0, y: 0, width: w.width, height: w.height }
    }

    // Waits until panels, strip and bars have come to rest: the controls' places stay the same
    // over a few frames.
    function settle(w) {
        let last = ""
        let same = 0
        tryVerify(() => {
            const now = LayoutWalk.places(sceneRoot(w), windowRect(w))
                .map(c => LayoutWalk.text(c.rect)).join(";")
            same = now === last ? same + 1 : 0
            last = now
            if (same < 3)
                wait(30)
            return same >= 3
        }, 20000 * testTimeoutFactor, "the window does not come to rest")
    }

    function expectNoOverlaps(w, where, root) {
        settle(w)
        const faults = LayoutWalk.overlaps(root ?? sceneRoot(w), windowRect(w))
        // The test's message is cut after a few lines; the log keeps every pair.
        for (const fault of faults)
            console.info(where + ": " + fault)
        verify(faults.length === 0, where + " at " + w.width + " × " + w.height + ":\n  " + faults.join("\n  "))
    }

    // The live view with a running camera: the top bar, the zoom bar, the screenshot button and
    // the preset strip as they show while frames come (the tests have no camera that sends any).
    function showRunningCamera(w) {
        Helpers.part(testCase, w, "collimationView").running = true
        Helpers.part(testCase, w, "topBar").running = true
        Helpers.part(testCase, w, "focusPresetOverlay").visible = true
    }

    function addPresets() {
        const focus = Collimation.focusValue
        for (let i = 1; i <= 40; ++i) {
            Collimation.focusValue = i
            Collimation.addFocusPreset("Preset " + (i < 10 ? "0" : "") + i + " – Okularauszug bei "
                                       + (10 + i) + " °C und Taukappe")
        }
        Collimation.focusValue = focus
    }

    function test_overview_data() {
        return languages.map(language => ({ tag: language, language: language }))
    }

    function test_overview(data) {
        addTelescope("Refraktor 102/714 auf der Dachterrasse bei den Großeltern")
        addTelescope("Dobson 8 Zoll")
        showNotices(data.tag)
        const w = openMain(data.language)
        compare(w.page, "home")
        expectNoOverlaps(w, "overview, " + data.language)
    }

    function test_liveView_data() {
        const rows = []
        for (const language of languages) {
            for (const [panels, left, right] of [["both panels open", true, true], ["left panel folded", false, true],
                                                 ["right panel folded", true, false]])
                rows.push({ tag: language + ", " + panels, language: language, left: left, right: right })
        }
        return rows
    }

    function test_liveView(data) {
        const id = addTelescope("Refraktor 102/714 auf der Dachterrasse bei den Großeltern")
        showNotices(data.tag)
        const w = openMain(data.language)
        w.openTelescope(id)
        w.startCollimation()
        compare(w.page, "collimation")
        // The telescope's own presets: the page loads them as it opens.
        addPresets()
        compare(Collimation.focusPresets.length, 40)
        showRunningCamera(w)
        for (const [name, open] of [["leftPanel", data.left], ["rightPanel", data.right]]) {
            const panel = Helpers.part(testCase, w, name)
            if (panel.expanded !== open)
                panel.toggle()
            compare(panel.expanded, open)
        }
        expectNoOverlaps(w, "live view, " + data.tag)
        expectTopBarStays(w, data.tag)
    }

    // Every control of the top bar keeps its place while the camera runs through the states a
    // camera that stalls now and then shows, a calibration's blob counts and the reports.
    function expectTopBarStays(w, where) {
        const bar = Helpers.part(testCase, w, "topBar")
        const status = Helpers.part(testCase, bar, "cameraStatus")
        const places = () => LayoutWalk.places(bar, windowRect(w))
            .map(c => LayoutWalk.describe(c.item).replace(/ "[^"]*"$/, "") + " " + LayoutWalk.text(c.rect)).join("\n  ")
        const steps = [
            ["awaiting the first picture", () => { bar.pictureAwaited = true }],
            ["no picture", () => { bar.framesMissing = true }],
            ["camera let go", () => { bar.cameraLost = true }],
            ["camera keeps letting go", () => { bar.cameraLostRepeatedly = true }],
            ["camera back", () => { bar.cameraLost = false; bar.cameraLostRepeatedly = false; bar.pictureAwaited = false }],
            ["picture again", () => { bar.framesMissing = false }],
            ["picture still", () => { bar.pictureStill = true; bar.framesUnsteady = true }],
            ["moving, unsteady", () => { bar.pictureStill = false }],
            ["frames delayed", () => { bar.framesDelayed = true }],
            ["frames taken", () => { bar.framesDelayed = false; bar.framesUnsteady = false }],
            ["calibrating, no blob", () => { Collimation.startCalibration(); Collimation.controller.blobsDetected(0) }],
            ["calibrating, picture still", () => { bar.pictureStill = true; bar.framesUnsteady = true }],
            ["calibrating, unsteady", () => { bar.pictureStill = false }],
            ["calibrating, awaiting a picture", () => { bar.pictureAwaited = true }],
            ["calibrating, steady", () => { bar.pictureAwaited = false; bar.framesUnsteady = false }],
            ["one blob", () => Collimation.controller.blobsDetected(1)],
            ["twelve blobs", () => Collimation.controller.blobsDetected(12)],
            ["calibration over", () => Collimation.cancelCalibration()],
            ["stopped", () => { bar.running = false }],
            ["camera error", () => Collimation.controller.errorOccurred("Kamerafehler – bitte Gerät und Verbindung prüfen.")],
            ["no camera", () => Collimation.controller.errorOccurred("Keine passende Kamera gefunden.")],
            ["report gone", () => Collimation.controller.statusChanged("")],
            ["connected", () => { bar.running = true }],
        ]
        Helpers.settle(testCase, status)
        const first = places()
        for (const [step, change] of steps) {
            change()
            Helpers.settle(testCase, status)
            Helpers.settle(testCase, Helpers.part(testCase, bar, "breadcrumb"))
            const now = places()
            verify(now === first, where + ", top bar after \"" + step + "\" (\"" + status.text + "\"):\n  "
                   + now + "\nbefore:\n  " + first)
            // A wide bar gives every status its line.
            if (bar.width >= 1920)
                compare(status.lineCount, 1, where + ", \"" + status.text + "\" wraps in a room " + status.width
                        + " px wide")
        }
    }

    readonly property var themes: [["dark", true], ["light", false]]

    // Every language in both themes.
    function themedRows() {
        const rows = []
        for (const [theme, dark] of themes) {
            for (const language of languages)
                rows.push({ tag: theme + ", " + language, dark: dark, language: language })
        }
        return rows
    }

    function test_telescopePage_data() {
        const rows = []
        for (const row of themedRows()) {
            for (const sheet of ["new", "stored"])
                rows.push(Object.assign({}, row, { tag: row.tag + ", " + sheet + " telescope", sheet: sheet }))
        }
        return rows
    }

    function test_telescopePage(data) {
        Settings.darkMode = data.dark
        const id = addTelescope("Refraktor 102/714 auf der Dachterrasse bei den Großeltern")
        showNotices(data.tag)
        const w = openMain(data.language)
        if (data.sheet === "new")
            w.newTelescope()
        else
            w.openTelescope(id)
        compare(w.page, "telescope")
        expectNoOverlaps(w, "telescope page, " + data.tag)
    }

    // The drawer on the live view, where it shows the camera profile's column too: it is modal,
    // so only what it holds takes clicks.
    function test_settingsDrawer_data() {
        return themedRows()
    }

    function test_settingsDrawer(data) {
        Settings.darkMode = data.dark
        const id = addTelescope("Dobson 8 Zoll")
        showNotices(data.tag)
        const w = openMain(data.language)
        w.openTelescope(id)
        w.startCollimation()
        const drawer = Helpers.part(testCase, w, "settingsPanel")
        drawer.open()
        tryCompare(drawer, "opened", true)
        expectNoOverlaps(w, "settings drawer, " + data.tag, drawer.contentItem.parent)
    }

    readonly property var dialogs: [
        ["about", w => w.openAbout(), "aboutDialog"],
        ["bug report", w => w.openBugReport("bug"), "bugReportDialog"],
        ["feature request", w => w.openBugReport("feature"), "bugReportDialog"],
        ["feedback", w => w.openFeedback(), "feedbackDialog"],
        ["what's new", w => w.openWhatsNew(true), "whatsNewDialog"],
        ["update", w => w.openUpdateInstall(), "updateInstallDialog"],
    ]

    // Each dialog, modal like the drawer, in both themes; the languages' longest texts are walked
    // on the pages and in the drawer.
    function test_dialogs_data() {
        return themes.map(([theme, dark]) => ({ tag: theme, dark: dark }))
    }

    function test_dialogs(data) {
        Settings.darkMode = data.dark
        showNotices("dialogs, " + data.tag)
        const w = openMain("de")
        for (const [name, open, objectName] of dialogs) {
            open(w)
            const dialog = Helpers.part(testCase, w, objectName)
            tryCompare(dialog, "opened", true)
            expectNoOverlaps(w, name + " dialog, " + data.tag, dialog.contentItem.parent)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }
    }

    // The tips the window may show over `item`: the shared one of the attached tool tips, those
    // placed by their owners and one the item holds itself (a feedback star's).
    function tips(w, item) {
        const own = []
        for (let i = 0; i < item.data.length; ++i) {
            const o = item.data[i]
            if (o && o.contentItem !== undefined && o.text !== undefined && o.timeout !== undefined)
                own.push(o)
        }
        return [ToolTip.toolTip].concat(["stripTip", "shotTip"].map(name => findChild(w, name)).filter(t => t), own)
    }

    // Whether the pointer resting on `item` may bring up a tip.
    function mayShowTip(item) {
        return typeof item.tip === "string" || item.objectName === "shotMouse" || /^star\d$/.test(item.objectName)
                || item.ToolTip.text !== ""
    }

    // Rests the pointer on every control under `root` (within `owners` where given) that has a
    // tip, the way a user reads one tip after the other, and checks that each tip that comes up
    // covers no other control.
    function expectTipsClear(w, where, root, owners) {
        settle(w)
        const scene = root ?? sceneRoot(w)
        const faults = []
        let shown = 0
        let onFoot = 0
        for (const control of LayoutWalk.places(scene, windowRect(w))) {
            const item = control.item
            if (control.kind === "Flickable" || control.kind === "ScrollBar" || !mayShowTip(item))
                continue
            if (owners && !owners.some(owner => owner === item || LayoutWalk.isAncestor(owner, item)))
                continue
            const r = control.rect
            const spot = item.mapFromItem(null, r.x + r.width / 2, r.y + r.height / 2)
            // A tip of the settings drawer waits for the pointer to move on its control.
            mouseMove(item, spot.x - 1, spot.y)
            mouseMove(item, spot.x, spot.y)
            // The help icons wait 350 ms; a control without a tip just now shows none.
            let tip = null
            for (let waited = 0; waited <= 600 && !tip; waited += 20) {
                tip = tips(w, item).find(t => t.visible && t.parent === item && t.text !== "") ?? null
                if (!tip)
                    wait(20)
            }
            if (!tip)
                continue
            ++shown
            const tipItem = tip.contentItem.parent
            // No tip takes a click, wherever it lies.
            if (tipItem.contains(Qt.point(tipItem.width / 2, tipItem.height / 2)))
                faults.push("the tip of " + LayoutWalk.describe(item) + " takes a click")
            // Where no place near its control is free, the tip shows on the help line at the
            // window's foot: either way it lies over no other control.
            for (const fault of LayoutWalk.tipOverlaps(scene, windowRect(w), tipItem, item))
                faults.push(fault)
            // A band across the whole window is the help line, and stands at its foot.
            const at = tipItem.mapToItem(null, 0, 0)
            if (tipItem.width >= w.width - 0.5) {
                ++onFoot
                if (Math.abs(at.y + tipItem.height - w.height) > 0.5)
                    faults.push("the help line of " + LayoutWalk.describe(item) + " stands at y " + at.y
                                + " with a height of " + tipItem.height + ", not at the window's foot")
            }
        }
        for (const fault of faults)
            console.info(where + ": " + fault)
        verify(shown > 0, where + ": no tip came up")
        console.info(where + ": " + shown + " tips, " + onFoot + " on the help line")
        verify(faults.length === 0, where + " at " + w.width + " × " + w.height + ":\n  " + faults.join("\n  "))
    }

    // The live view in both themes with a running camera, many presets and no screenshot folder
    // chosen yet (the screenshot button's tip then sends the user to the settings), the pointer
    // resting on each control over the picture and in the top bar that has a tip.
    function test_liveViewTips_data() {
        const rows = []
        for (const [theme, dark] of themes) {
            for (const [panels, right] of [["both panels open", true], ["right panel folded", false]])
                rows.push({ tag: theme + ", " + panels, dark: dark, right: right })
        }
        return rows
    }

    function test_liveViewTips(data) {
        Settings.darkMode = data.dark
        const folder = Settings.screenshotPath
        Settings.screenshotPath = ""
        try {
            const id = addTelescope("Refraktor 102/714 auf der Dachterrasse bei den Großeltern")
            showNotices(data.tag)
            const w = openMain("de")
            w.openTelescope(id)
            w.startCollimation()
            addPresets()
            showRunningCamera(w)
            const panel = Helpers.part(testCase, w, "rightPanel")
            if (panel.expanded !== data.right)
                panel.toggle()
            settle(w)
            const owners = ["topBar", "screenshotButton", "presetStripLoader"].map(name => Helpers.part(testCase, w, name))
            expectTipsClear(w, "live view, " + data.tag, null, owners)
        } finally {
            Settings.screenshotPath = folder
        }
    }

    // The side panels' help icons and sliders in both themes, on each tab of the left panel: their
    // tips show beside the panel over the picture, not over the row above or below.
    function test_panelTips_data() {
        const rows = []
        for (const [theme, dark] of themes) {
            for (const tab of [0, 1])
                rows.push({ tag: theme + ", left tab " + tab, dark: dark, tab: tab })
        }
        return rows
    }

    function test_panelTips(data) {
        Settings.darkMode = data.dark
        const id = addTelescope("Dobson 8 Zoll")
        showNotices(data.tag)
        const w = openMain("de")
        w.openTelescope(id)
        w.startCollimation()
        addPresets()
        showRunningCamera(w)
        const left = Helpers.part(testCase, w, "leftPanel")
        left.currentTab = data.tab
        const owners = ["leftPanel", "rightPanel"].map(name => Helpers.part(testCase, w, name))
        expectTipsClear(w, "side panels, " + data.tag, null, owners)
    }

    // The telescope sheet being filled in, in both themes: the "+" beside the type and the
    // corrector lists shows its tip clear of the fields around it.
    function test_telescopePageTips_data() {
        return themes.map(([theme, dark]) => ({ tag: theme, dark: dark }))
    }

    function test_telescopePageTips(data) {
        Settings.darkMode = data.dark
        showNotices(data.tag)
        const w = openMain("de")
        w.newTelescope()
        compare(w.page, "telescope")
        // The user scrolls the lists into view in a low window, once the sheet has come to rest.
        settle(w)
        const flick = Helpers.part(testCase, w, "flick")
        const plus = Helpers.part(testCase, Helpers.part(testCase, w, "kindField"), "addButton")
        const inView = () => {
            const at = plus.mapToItem(flick, 0, 0)
            return at.y >= 0 && at.y + plus.height <= flick.height
        }
        flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height,
                                              flick.contentY + plus.mapToItem(flick, 0, 0).y - flick.height / 2))
        verify(inView(), "the type list's \"+\" scrolls into view")
        expectTipsClear(w, "telescope page, " + data.tag, null, [Helpers.part(testCase, w, "screenLoader")])
    }

    // The feedback dialog's stars in both themes: each star's tip shows clear of the other stars
    // and the dialog's fields.
    function test_dialogTips_data() {
        return themes.map(([theme, dark]) => ({ tag: theme, dark: dark }))
    }

    function test_dialogTips(data) {
        Settings.darkMode = data.dark
        showNotices(data.tag)
        const w = openMain("de")
        w.openFeedback()
        const dialog = Helpers.part(testCase, w, "feedbackDialog")
        tryCompare(dialog, "opened", true)
        expectTipsClear(w, "feedback dialog, " + data.tag, dialog.contentItem.parent)
    }

    // The drawer's check boxes and buttons in both themes: their tips show below the drawer where
    // the window leaves room there, not over the boxes and buttons around them.
    function test_drawerTips_data() {
        return themes.map(([theme, dark]) => ({ tag: theme, dark: dark }))
    }

    function test_drawerTips(data) {
        Settings.darkMode = data.dark
        const id = addTelescope("Dobson 8 Zoll")
        showNotices(data.tag)
        const w = openMain("de")
        w.openTelescope(id)
        w.startCollimation()
        const drawer = Helpers.part(testCase, w, "settingsPanel")
        drawer.open()
        tryCompare(drawer, "opened", true)
        expectTipsClear(w, "settings drawer, " + data.tag, drawer.contentItem.parent)
    }

    // The screenshot button's tip keeps off the camera's status, which the user reads while
    // aiming, where the window leaves other room: at the screen's size and, where the screen
    // holds it, at 1366 × 768; in both themes, with the long text that sends the user to the
    // settings.
    function test_shotTipKeepsOffTheStatus_data() {
        return themes.map(([theme, dark]) => ({ tag: theme, dark: dark }))
    }

    function test_shotTipKeepsOffTheStatus(data) {
        Settings.darkMode = data.dark
        emptiedScreenshotPath = Settings.screenshotPath
        Settings.screenshotPath = ""
        const id = addTelescope("Refraktor 102/714 auf der Dachterrasse bei den Großeltern")
        showNotices(data.tag)
        const w = openMain("de")
        w.openTelescope(id)
        w.startCollimation()
        addPresets()
        showRunningCamera(w)
        const sizes = [[w.width, w.height]]
        if (Screen.width >= 1366 && Screen.height >= 768)
            sizes.push([1366, 768])
        const status = Helpers.part(testCase, w, "cameraStatus")
        const shot = Helpers.part(testCase, w, "shotMouse")
        const tip = findChild(w, "shotTip")
        verify(tip, "the screenshot button's tip")
        for (const [width, height] of sizes) {
            w.width = width
            w.height = height
            settle(w)
            mouseMove(w.contentItem, 2, w.height / 2)
            tryCompare(tip, "visible", false)
            mouseMove(shot, shot.width / 2 - 1, shot.height / 2)
            mouseMove(shot, shot.width / 2, shot.height / 2)
            tryCompare(tip, "visible", true)
            const tipRect = LayoutWalk.sceneRect(tip.contentItem.parent)
            const statusRect = LayoutWalk.intersect(LayoutWalk.sceneRect(status), windowRect(w))
            const common = LayoutWalk.intersect(tipRect, statusRect)
            verify(common.width < 1 || common.height < 1, "at " + w.width + " × " + w.height + " the tip "
                   + LayoutWalk.text(tipRect) + " lies over the camera status " + LayoutWalk.text(statusRect))
        }
    }

    // The screenshot's hint and a refused save's notice, in both themes, over the live view with
    // a running camera and many presets and over the open drawer, at the screen's size and, where
    // the screen holds it, at 1366 × 768: neither lies over a control, and the controls the user
    // needs beside them (the focus-tap toggle and the screenshot button, the drawer's boxes) act at
    // the first click while they show.
    function test_messagesCoverNoControl_data() {
        const rows = []
        for (const [theme, dark] of themes) {
            rows.push({ tag: theme + ", live view", dark: dark, drawer: false })
            rows.push({ tag: theme + ", settings drawer", dark: dark, drawer: true })
        }
        return rows
    }

    function test_messagesCoverNoControl(data) {
        Settings.darkMode = data.dark
        emptiedScreenshotPath = Settings.screenshotPath
        Settings.screenshotPath = ""
        const id = addTelescope("Refraktor 102/714 auf der Dachterrasse bei den Großeltern")
        showNotices(data.tag)
        const w = openMain("de")
        w.openTelescope(id)
        w.startCollimation()
        addPresets()
        showRunningCamera(w)
        const sizes = [[w.width, w.height]]
        if (Screen.width >= 1366 && Screen.height >= 768)
            sizes.push([1366, 768])
        const hint = Helpers.part(testCase, w, "screenshotHintToast")
        const notice = Helpers.part(testCase, w, "saveFailureToast")
        const shot = Helpers.part(testCase, w, "shotMouse")
        const focusToggle = Helpers.part(testCase, w, "focusMouse")
        const drawer = Helpers.part(testCase, w, "settingsPanel")
        // The settings file cannot be written: a folder lies in its place.
        const settingsFile = testDataFolder + "/appsettings.json"
        const refuseSave = () => {
            ignoreWarning(/^\[Settings\] (nicht schreibbar|commit fehlgeschlagen|unvollstaendig geschrieben):/)
            Settings.rememberCollapsedSections = !Settings.rememberCollapsedSections
        }
        verify(testFiles.removeAll(settingsFile))
        verify(testFiles.writeText(settingsFile + "/blocker", "x"))
        try {
            refuseSave()
            tryVerify(() => Settings.saveFailing, 5000)
            tryCompare(notice, "visible", true)
            const faults = []
            const expectClear = (message, where) => {
                for (const fault of LayoutWalk.tipOverlaps(sceneRoot(w), windowRect(w), message, message))
                    faults.push(where + " at " + w.width + " × " + w.height + ": " + fault)
            }
            for (const [width, height] of sizes) {
                w.width = width
                w.height = height
                if (data.drawer) {
                    drawer.open()
                    tryCompare(drawer, "opened", true)
                    settle(w)
                    expectClear(notice, "the notice over the drawer")
                    // The box the notice once lay over takes the first click.
                    const box = Helpers.part(testCase, w, "includeOverlaysBox")
                    const before = Settings.screenshotIncludeOverlays
                    refuseSave()
                    mouseClick(box)
                    compare(Settings.screenshotIncludeOverlays, !before)
                    Settings.screenshotIncludeOverlays = before
                    // The store writes 400 ms after the change, and is refused.
                    wait(800)
                    drawer.close()
                    tryCompare(drawer, "visible", false)
                    continue
                }
                settle(w)
                mouseClick(shot)
                tryCompare(hint, "opacity", 1)
                verify(hint.visible, "the hint has a place")
                settle(w)
                expectClear(hint, "the screenshot hint")
                expectClear(notice, "the notice")
                const apart = LayoutWalk.intersect(LayoutWalk.sceneRect(hint), LayoutWalk.sceneRect(notice))
                if (apart.width >= 1 && apart.height >= 1)
                    faults.push("the hint lies over the notice at " + w.width + " × " + w.height)
                // While the hint shows, the focus-tap toggle and the screenshot button act at once.
                const mode = Collimation.focusTapModeActive
                mouseClick(focusToggle)
                compare(Collimation.focusTapModeActive, !mode)
                Collimation.focusTapModeActive = mode
                mouseClick(shot)
                compare(hint.opacity, 1)
                verify(hint.visible)
            }
            for (const fault of faults)
                console.info(data.tag + ": " + fault)
            verify(faults.length === 0, data.tag + ":\n  " + faults.join("\n  "))
        } finally {
            testFiles.removeAll(settingsFile)
            Settings.rememberCollapsedSections = !Settings.rememberCollapsedSections
            tryVerify(() => !Settings.saveFailing, 5000)
        }
    }
}
