import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The main window against the real backend: release at start, geometry, closing, stacking of
// the chrome over the picture, and the routes between drawer and dialogs.
TestCase {
    id: testCase
    name: "Main"
    when: windowShown

    Component {
        id: mainComponent
        Main {}
    }

    Component {
        id: probeComponent
        // Stands in for the live view's input: counts everything that reaches the picture.
        MouseArea {
            property int presses: 0
            property int wheels: 0
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onPressed: presses += 1
            onWheel: wheel => wheels += 1
        }
    }

    function initTestCase() {
        // The release needs the start-up to be over; it is once per process.
        tryCompare(Startup, "ready", true, 15000 * testTimeoutFactor)
    }

    function init() {
        failOnWarning(/.*/)
    }

    function openMain(maximized) {
        Settings.saveWindowGeometry(100, 80, 1200, 700, maximized)
        const w = createTemporaryObject(mainComponent, null)
        verify(w)
        Startup.readyChanged()
        tryVerify(() => w.visible)
        return w
    }

    function test_release_data() {
        return [
            { tag: "windowed", maximized: false, visibility: Window.Windowed },
            { tag: "maximized", maximized: true, visibility: Window.Maximized },
        ]
    }

    function test_release(data) {
        Settings.saveWindowGeometry(100, 80, 1200, 700, data.maximized)
        const w = createTemporaryObject(mainComponent, null)
        verify(w)
        w.page = "collimation"
        wait(50)
        compare(w.visibility, Window.Hidden)
        compare(w.visible, false)
        compare(w.readyToShow, false)
        // The splash goes for good once the window shows: a hidden one keeps its render thread.
        const splash = w.splashWindow
        compare(splash.width, 460)

        Startup.readyChanged()
        compare(w.page, "home")
        compare(w.readyToShow, true)
        tryCompare(w, "visibility", data.visibility)
        compare(w.splashWindow, null)
        // A destroyed object's properties read as undefined.
        tryVerify(() => splash.width === undefined, 5000 * testTimeoutFactor, "the splash window is destroyed")
        if (!data.maximized) {
            compare(w.width, 1200)
            compare(w.height, 700)
            compare(w.x, 100)
            compare(w.y, 80)
        }
    }

    function test_secondReadyChangesNothing() {
        const w = openMain(false)
        w.page = "telescope"
        w.showMaximized()
        tryCompare(w, "visibility", Window.Maximized)
        Startup.readyChanged()
        wait(50)
        compare(w.page, "telescope")
        compare(w.visibility, Window.Maximized)
    }

    function test_darkModeLeavesWindowState() {
        const w = openMain(false)
        w.showMaximized()
        tryCompare(w, "visibility", Window.Maximized)
        const before = Settings.darkMode
        Settings.darkMode = !before
        try {
            compare(Theme.dark, !before)
            compare(w.color, before ? "#e8e8e8" : "#333333")
            wait(50)
            compare(w.visibility, Window.Maximized)
        } finally {
            Settings.darkMode = before
        }
    }

    function addProbe(w) {
        const probe = probeComponent.createObject(Helpers.part(testCase, w, "captureArea"))
        verify(probe)
        return probe
    }

    function test_chromeTakesItsOwnInput_data() {
        return [
            { tag: "top bar", page: "collimation", item: "topBar" },
            { tag: "footer", page: "collimation", item: "footerBar" },
            { tag: "left panel", page: "collimation", item: "leftPanel" },
            { tag: "right panel", page: "collimation", item: "rightPanel" },
            { tag: "home page", page: "home", item: "screenLoader" },
            { tag: "telescope page", page: "telescope", item: "screenLoader" },
            // The floating controls over the running picture: a gap in the zoom bar's row and
            // the contrast plate around the screenshot icon.
            { tag: "zoom bar at its right end", page: "collimation", item: "zoomControl", running: true,
              x: 414, y: 19 },
            { tag: "screenshot plate", page: "collimation", item: "screenshotButton", running: true,
              x: -3, y: -3 },
        ]
    }

    function test_chromeTakesItsOwnInput(data) {
        const w = openMain(false)
        w.page = data.page
        const probe = addProbe(w)
        if (data.running)
            Helpers.part(testCase, w, "collimationView").running = true
        const item = Helpers.part(testCase, w, data.item)
        verify(item.visible)
        const x = data.x ?? item.width / 2
        const y = data.y ?? item.height / 2

        mouseMove(item, x, y)
        mouseClick(item, x, y)
        mouseClick(item, x, y, Qt.RightButton)
        mouseWheel(item, x, y, 0, 120)
        compare(probe.presses, 0)
        compare(probe.wheels, 0)
        compare(probe.containsMouse, false)

        // The probe itself is reachable where nothing lies above the picture.
        w.page = "collimation"
        const free = Helpers.part(testCase, w, "captureArea")
        mouseClick(free, free.width / 2, free.height / 2)
        mouseWheel(free, free.width / 2, free.height / 2, 0, 120)
        compare(probe.presses, 1)
        compare(probe.wheels, 1)
    }

    function test_closingSavesAtOnce_data() {
        return [
            { tag: "maximized: the size before maximizing", maximize: true, resize: 0,
              expected: [1200, 700, 100, 80, true] },
            { tag: "resized just before closing: the current size", maximize: false, resize: 1300,
              expected: [1300, 700, 100, 80, false] },
        ]
    }

    function test_closingSavesAtOnce(data) {
        const w = openMain(false)
        if (data.maximize) {
            w.showMaximized()
            tryCompare(w, "visibility", Window.Maximized)
            wait(400)
        }
        if (data.resize > 0)
            w.width = data.resize
        w.close()
        compare([Settings.savedWindowWidth, Settings.savedWindowHeight, Settings.savedWindowX,
                 Settings.savedWindowY, Settings.savedWindowMaximized], data.expected)
    }

    function test_overviewLinkLeavesProfilelessMode() {
        const w = openMain(false)
        w.page = "collimation"
        w.withoutProfile = true
        compare(w.breadcrumbName, "Ohne Profil")
        const link = Helpers.part(testCase, w, "overviewLink")
        mouseClick(link)
        compare(w.page, "home")
        compare(w.withoutProfile, false)
        compare(w.breadcrumbName, Profiles.activeName ?? "")
    }

    function test_dialogRoutes_data() {
        return [
            { tag: "bug report", source: "settingsPanel", signal: "openBugReportDialog",
              opens: "bugReportDialog", property: "reportKind", value: "bug" },
            { tag: "feature request", source: "settingsPanel", signal: "openFeatureRequestDialog",
              opens: "bugReportDialog", property: "reportKind", value: "feature" },
            { tag: "feedback", source: "settingsPanel", signal: "openFeedbackDialog", opens: "feedbackDialog" },
            { tag: "about", source: "settingsPanel", signal: "openAboutDialog", opens: "aboutDialog" },
            { tag: "notes of the installed build", source: "aboutDialog", signal: "openWhatsNew",
              opens: "whatsNewDialog", property: "showInstalled", value: true, preset: false },
            { tag: "notes of the offered update", source: "updateBanner", signal: "openWhatsNew",
              opens: "whatsNewDialog", property: "showInstalled", value: false, preset: true },
            { tag: "install", source: "updateBanner", signal: "requestInstall", opens: "updateInstallDialog" },
            { tag: "crash details", source: "crashRecoveryDialog", signal: "openBugReportWithCrashDetails",
              opens: "bugReportDialog" },
        ]
    }

    // The dialogs are built on their first use: each is opened here the way a click opens it.
    function openDialog(w, name) {
        const openers = {
            bugReportDialog: () => w.openBugReport("bug"),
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

    // The crash dialog is there only while the previous run's report waits.
    function openMainWithCrashReport() {
        supportServer.writeCrashReport("=== klarVis Crash Report ===\n")
        const w = openMain(false)
        tryCompare(Helpers.part(testCase, w, "crashRecoveryDialog"), "opened", true)
        return w
    }

    function cleanup() {
        supportServer.removeCrashReport()
        Support.clearBugReportState()
        while (Collimation.focusPresets.length > 0)
            Collimation.removeFocusPreset(0)
    }

    function test_dialogRoutes(data) {
        const w = data.source === "crashRecoveryDialog" ? openMainWithCrashReport() : openMain(false)
        // A property the route sets is first given the other value, by a dialog built and closed.
        if (data.property) {
            const built = openDialog(w, data.opens)
            built.close()
            tryCompare(built, "visible", false)
        }
        if (data.source === "aboutDialog")
            openDialog(w, data.source)
        const target = data.property ? Helpers.part(testCase, w, data.opens) : null
        if (data.preset !== undefined)
            target[data.property] = data.preset
        if (data.property === "reportKind")
            target.reportKind = data.value === "bug" ? "feature" : "bug"
        Helpers.part(testCase, w, data.source)[data.signal]()
        const opened = Helpers.part(testCase, w, data.opens)
        tryCompare(opened, "visible", true)
        if (data.property)
            compare(opened[data.property], data.value)
    }

    function test_crashDialogStepsAsideForTheBugDialog() {
        const w = openMainWithCrashReport()
        const crash = Helpers.part(testCase, w, "crashRecoveryDialog")
        crash.openBugReportWithCrashDetails()
        const bug = Helpers.part(testCase, w, "bugReportDialog")
        tryCompare(bug, "visible", true)
        compare(crash.suppressed, true)
        bug.close()
        tryCompare(bug, "visible", false)
        compare(crash.suppressed, false)
    }

    function test_settingsLinkOpensDrawer() {
        const w = openMain(false)
        mouseClick(Helpers.part(testCase, w, "settingsLink"))
        tryCompare(Helpers.part(testCase, w, "settingsPanel"), "visible", true)
    }

    // With no screenshot folder the screenshot button's tip sends the user to the settings: a
    // click on the settings link made at once, while the tip still shows or fades, opens them.
    function test_settingsLinkRightAfterTheScreenshotTip_data() {
        return [
            { tag: "1024 x 600", width: 1024, height: 600 },
            { tag: "1920 x 1080", width: 1920, height: 1080 },
        ]
    }

    function test_settingsLinkRightAfterTheScreenshotTip(data) {
        const folder = Settings.screenshotPath
        Settings.screenshotPath = ""
        try {
            Settings.saveWindowGeometry(0, 0, data.width, data.height, false)
            const w = createTemporaryObject(mainComponent, null)
            verify(w)
            Startup.readyChanged()
            tryVerify(() => w.visible)
            w.page = "collimation"
            Helpers.part(testCase, w, "collimationView").running = true
            const shot = Helpers.part(testCase, w, "shotMouse")
            tryVerify(() => shot.visible && shot.width > 0)
            waitForRendering(shot)
            // Two steps: the first into a new window brings the pointer, not a move on the button.
            mouseMove(shot, shot.width / 2 - 1, shot.height / 2)
            mouseMove(shot, shot.width / 2, shot.height / 2)
            const tip = Helpers.part(testCase, w, "shotTip")
            tryCompare(tip, "opened", true)
            compare(tip.text, "Screenshot — Zielordner erst in den Einstellungen wählen")
            const link = Helpers.part(testCase, w, "settingsLink")
            mouseMove(link, link.width / 2, link.height / 2)
            mouseClick(link, link.width / 2, link.height / 2)
            tryCompare(Helpers.part(testCase, w, "settingsPanel"), "opened", true)
        } finally {
            Settings.screenshotPath = folder
        }
    }

    function test_drawerProfileContext_data() {
        return [
            { tag: "overview", page: "home", id: "", expected: false },
            { tag: "new telescope", page: "telescope", id: "", expected: false },
            { tag: "telescope sheet", page: "telescope", id: "8b0c4a5e-2f7d-4c61-9d7e-1a2b3c4d5e6f", expected: true },
            { tag: "collimation without profile", page: "collimation", id: "", expected: true },
        ]
    }

    function test_drawerProfileContext(data) {
        const w = openMain(false)
        w.openTelescopeId = data.id
        w.page = data.page
        compare(Helpers.part(testCase, w, "settingsPanel").profileContext, data.expected)
    }

    // The folder travels as a file URL and comes back as the same local path, escapes and all.
    function test_screenshotFolderRoundTrip_data() {
        return [
            { tag: "plain", path: "/home/astro/Bilder" },
            { tag: "percent and blank", path: "/home/astro/100% scharf" },
            { tag: "hash and umlaut", path: "/home/astro/#1 Süd" },
            { tag: "all at once", path: "/home/astro/100% #Ü" },
        ]
    }

    function test_screenshotFolderRoundTrip(data) {
        const before = Settings.screenshotPath
        const w = openMain(false)
        const dialog = Helpers.part(testCase, w, "screenshotPathDialog")
        try {
            Settings.screenshotPath = data.path
            verify(String(dialog.currentFolder).startsWith("file:///home/"), String(dialog.currentFolder))
            const url = dialog.currentFolder
            Settings.screenshotPath = ""
            compare(String(dialog.currentFolder), "")
            w._takeScreenshotFolder(url)
            compare(Settings.screenshotPath, data.path)
        } finally {
            Settings.screenshotPath = before
        }
    }

    // Every store's failed write reaches the window, naming what was not saved.
    function test_saveFailureIsShown_data() {
        return [
            { tag: "settings", store: Settings, text: "Einstellungen", reason: "" },
            // The system's reason reaches the user, not only the log.
            { tag: "settings, full disk", store: Settings, reason: "No space left on device",
              text: "Die Einstellungen konnten nicht gespeichert werden: No space left on device" },
            { tag: "profiles", store: Profiles, text: "Teleskop-Profile" },
            { tag: "correctors", store: Correctors, text: "Korrektor" },
            { tag: "telescope types", store: TelescopeTypes, text: "Bauarten" },
            { tag: "legal texts", store: LegalDocs, text: "Rechtstexte" },
        ]
    }

    function test_saveFailureIsShown(data) {
        const w = openMain(false)
        const toast = findChild(w, "saveFailureToast")
        verify(toast)
        compare(toast.visible, false)
        if (data.reason === undefined)
            data.store.saveFailed()
        else
            data.store.saveFailed(data.reason)
        tryCompare(toast, "opacity", 1)
        const label = findChild(toast, "messageLabel")
        verify(label.text.indexOf(data.text) >= 0, label.text)
        // Wrapped inside the toast, however long the reason.
        verify(label.width <= toast.width && label.height <= toast.height)
    }

    function test_focusPresetSaveFailureIsShown() {
        const w = openMain(false)
        const toast = findChild(w, "saveFailureToast")
        Collimation.focusPresetsSaveFailed()
        tryCompare(toast, "opacity", 1)
        verify(findChild(toast, "messageLabel").text.indexOf("Fokus-Presets") >= 0)
    }

    // A long tool tip over the live view wraps at a readable width instead of running across it.
    function test_longToolTipsWrap_data() {
        return [
            { tag: "resolution help", tab: 0, item: "resolutionHelp" },
            { tag: "few positions warning", tab: 1, item: "positionsWarning" },
        ]
    }

    function test_longToolTipsWrap(data) {
        const positions = Collimation.calibrationPositions
        Collimation.calibrationPositions = 4
        try {
            const w = openMain(false)
            w.page = "collimation"
            Helpers.part(testCase, w, "leftPanel").currentTab = data.tab
            // The calibration tab's controls take input only while a camera runs.
            Helpers.part(testCase, w, "calibrationPane").cameraRunning = true
            const anchor = Helpers.part(testCase, w, data.item)
            tryVerify(() => anchor.visible && anchor.enabled && anchor.width > 0)
            // The offscreen platform turns the controls' hover off; a desktop has it on.
            if (anchor.hoverEnabled === false)
                anchor.hoverEnabled = true
            // The panel's layouts settle in the first frame; the pointer goes where the item stands.
            waitForRendering(anchor)
            // Two steps: the first into a new window brings the pointer, not a move on the item.
            mouseMove(anchor, anchor.width / 2 - 1, anchor.height / 2)
            mouseMove(anchor, anchor.width / 2, anchor.height / 2)
            const tip = anchor.ToolTip.toolTip
            tryCompare(tip, "visible", true)
            verify(tip.text.length > 150, tip.text)
            verify(tip.width <= 400, "tool tip " + tip.width + " px wide")
            verify(tip.contentItem.lineCount >= 3, tip.contentItem.lineCount + " lines")
            compare(tip.contentItem.width, tip.contentWidth)
            mouseMove(Helpers.part(testCase, w, "footerBar"), 5, 5)
            tryCompare(tip, "visible", false)
        } finally {
            Collimation.calibrationPositions = positions
        }
    }

    // What a black picture looks like to the window.
    Rectangle {
        id: blackPicture
        width: 400
        height: 300
        color: "black"
        visible: false
    }

    function test_updateBannerOverTheRunningPicture_data() {
        return [
            { tag: "light", dark: false },
            { tag: "dark", dark: true },
        ]
    }

    // The update banner lies over the running picture as over the window's ground: a black
    // picture neither shows through its band nor darkens what its texts stand on.
    function test_updateBannerOverTheRunningPicture(data) {
        const dark = Settings.darkMode
        let frame = null
        blackPicture.visible = true
        verify(blackPicture.grabToImage(result => frame = result.image))
        tryVerify(() => frame !== null)
        blackPicture.visible = false
        try {
            Settings.darkMode = data.dark
            const w = openMain(false)
            w.collimateDirectly()
            const view = Helpers.part(testCase, w, "collimationView")
            view.running = true
            Collimation.controller.frameReady(frame)
            verify(view.hasFirstFrame)
            // Shown as an offered update shows it.
            const banner = Helpers.part(testCase, w, "updateBanner")
            banner.visible = true
            banner.height = 48
            tryCompare(banner, "height", 48)
            waitForRendering(w.contentItem)
            const image = grabImage(w.contentItem)
            // The middle of the band, where the row leaves room between the title and the
            // buttons, lies over the middle of the picture.
            const spot = banner.mapToItem(w.contentItem, banner.width / 2, banner.height / 2)
            const picture = view.mapToItem(w.contentItem, view.width / 2, view.height / 2)
            verify(image.pixel(picture.x, picture.y).r < 0.05, "the picture is black")
            const ground = image.pixel(spot.x, spot.y)
            for (const name of ["titleLabel", "readyText"]) {
                const colour = Helpers.part(testCase, banner, name).color
                const ratio = Helpers.contrast(colour, ground)
                verify(ratio >= 4.5, name + " " + colour + " on " + ground + ": contrast " + ratio.toFixed(2))
            }
        } finally {
            Settings.darkMode = dark
        }
    }

    // A preset added with "+" while the pointer rests on "+" in the live view: the new chip, laid
    // out beneath the resting pointer, shows neither the red look of its "\u00D7" nor the tip
    // "Preset entfernen", and keeps neither once the pointer goes on.
    function test_newPresetTakesNoHoverFromThePlus() {
        while (Collimation.focusPresets.length > 0)
            Collimation.removeFocusPreset(0)
        const w = openMain(false)
        w.collimateDirectly()
        compare(w.page, "collimation")
        Helpers.part(testCase, w, "collimationView").running = true
        const strip = Helpers.part(testCase, w, "focusPresetOverlay")
        strip.visible = true
        const plus = Helpers.part(testCase, strip, "addMouse")
        const tip = Helpers.part(testCase, strip, "stripTip")
        const list = Helpers.part(testCase, strip, "presetCol")
        waitForRendering(plus)
        for (let round = 0; round < 2; ++round) {
            mouseMove(plus, 19, 20)
            mouseMove(plus, 20, 20)
            mouseClick(plus, 20, 20)
            verify(strip.adding)
            keyClick(Qt.Key_N)
            keyClick(Qt.Key_Return)
            compare(Collimation.focusPresets.length, round + 1)
            wait(300)
            const cross = Helpers.part(testCase, list.itemAtIndex(round), "removeButton")
            compare(cross.color, Qt.color("transparent"), "preset " + round + ": its \u00D7 looks hovered")
            verify(!tip.visible || tip.text !== "Preset entfernen", "preset " + round + ": the tip reads \"" + tip.text + "\"")
        }
        const view = Helpers.part(testCase, w, "collimationView")
        mouseMove(view, view.width / 2, view.height / 2)
        wait(300)
        for (let i = 0; i < 2; ++i)
            compare(Helpers.part(testCase, list.itemAtIndex(i), "removeButton").color, Qt.color("transparent"), "chip " + i)
    }
}
