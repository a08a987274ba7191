import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The settings drawer against the real backend: its size follows its content within 90 % of the
// window, the content stays at most 1400 px wide, the columns show and write the live members,
// and the support buttons close the drawer before they ask for their dialog.
TestCase {
    id: testCase
    name: "SettingsPanel"
    when: windowShown
    visible: true
    width: 1600
    height: 1000

    Component {
        id: hostComponent
        Item {
            property alias drawer: drawer
            property alias spy: spy
            width: testCase.width
            height: testCase.height

            SettingsPanel {
                id: drawer
            }

            SignalSpy {
                id: spy
            }
        }
    }

    property var savedSettings: ({})

    function init() {
        failOnWarning(/.*/)
        savedSettings = {
            showTooltips: Settings.showTooltips,
            darkMode: Settings.darkMode,
            screenshotPath: Settings.screenshotPath,
            language: Settings.language
        }
    }

    function cleanup() {
        resizeWindow(1600, 1000)
        Support.setServerFlags(true, true)
        for (const key in savedSettings)
            Settings[key] = savedSettings[key]
    }

    // A drawer always lives in the window's overlay: its size follows the window.
    function resizeWindow(w, h) {
        const win = testCase.Window.window
        win.width = w
        win.height = h
        tryCompare(host_overlay(), "width", Math.round(w))
        tryCompare(host_overlay(), "height", Math.round(h))
    }

    function host_overlay() {
        return testCase.Window.window.contentItem.Overlay.overlay
    }

    function openDrawer(hostWidth, hostHeight) {
        resizeWindow(hostWidth !== undefined ? hostWidth : 1600, hostHeight !== undefined ? hostHeight : 1000)
        const host = createTemporaryObject(hostComponent, testCase)
        verify(host)
        host.drawer.open()
        tryCompare(host.drawer, "opened", true)
        return host
    }

    function test_heightFollowsContentWithinTheCap() {
        const host = openDrawer(1600, 2000)
        const drawer = host.drawer
        const needed = drawer._contentHeight
        verify(needed > 200)
        // Tall window: exactly the content, padding included, and no scroll bar.
        compare(drawer.height, needed)
        compare(Helpers.part(testCase, host.drawer.contentItem, "settingsScrollBar").policy,
                ScrollBar.AlwaysOff)
        // Low window: capped at 90 %, and the content scrolls.
        resizeWindow(1600, 500)
        compare(drawer.height, 450)
        compare(Helpers.part(testCase, host.drawer.contentItem, "settingsScrollBar").policy,
                ScrollBar.AlwaysOn)
        const view = Helpers.part(testCase, host.drawer.contentItem, "settingsScrollView")
        verify(view.contentHeight > view.height)
    }

    // Window heights around the point where the capped drawer starts to cut its content: the
    // scroll bar shows only for more than 1 px of overflow (window heights move it in 0.9 px steps).
    function test_scrollBarTolerance_data() {
        const rows = []
        for (let step = -2; step <= 4; ++step)
            rows.push({ tag: "window " + step + " px below the fitting height", step: step })
        return rows
    }

    function test_scrollBarTolerance(data) {
        const host = openDrawer(1600, 2000)
        const needed = host.drawer._contentHeight
        resizeWindow(1600, Math.floor(needed / 0.9) - data.step)
        const view = Helpers.part(testCase, host.drawer.contentItem, "settingsScrollView")
        const overflow = view.contentHeight - view.height
        compare(Helpers.part(testCase, host.drawer.contentItem, "settingsScrollBar").policy,
                overflow > 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff,
                "overflow " + overflow)
        if (overflow <= 0)
            compare(host.drawer.height, needed)
    }

    function test_contentWidthCapped_data() {
        return [
            { tag: "wide window", width: 2000, content: 1400, x: 300 },
            { tag: "exactly the cap", width: 1400, content: 1400, x: 0 },
            { tag: "narrower window", width: 1200, content: 1200, x: 0 },
        ]
    }

    function test_contentWidthCapped(data) {
        const host = openDrawer(data.width, 1000)
        compare(host.drawer.width, data.width)
        const content = Helpers.part(testCase, host.drawer.contentItem, "settingsContent")
        compare(content.width, data.content)
        compare(content.x, data.x)
    }

    function test_profileColumnOnlyInProfileContext() {
        const host = openDrawer()
        const column = Helpers.part(testCase, host.drawer.contentItem, "profileColumn")
        const appearance = Helpers.part(testCase, host.drawer.contentItem, "appearanceColumn")
        const screenshots = Helpers.part(testCase, host.drawer.contentItem, "screenshotColumn")
        verify(!column.visible)
        // Without the profile column the two others share the row in halves.
        tryVerify(() => Math.abs(appearance.width - screenshots.width) <= 1)
        host.drawer.profileContext = true
        verify(column.visible)
        tryVerify(() => Math.abs(column.width - appearance.width) <= 1 && Math.abs(column.width - screenshots.width) <= 1,
                  1000 * testTimeoutFactor, "columns " + column.width + ", " + appearance.width + ", " + screenshots.width)
    }

    // The harness's scripted camera is selected; no camera profile is stored for it yet.
    function test_profileColumnWithACamera() {
        const host = openDrawer()
        host.drawer.profileContext = true
        verify(Collimation.selectedCameraName !== "")
        if (Collimation.profileExists)
            Collimation.clearCameraProfile()
        const cameraLine = Helpers.part(testCase, host.drawer.contentItem, "cameraLine")
        compare(cameraLine.text, Collimation.selectedCameraName)
        compare(cameraLine.color, Theme.text)
        verify(Helpers.part(testCase, host.drawer.contentItem, "restoreOnConnectBox").enabled)
        verify(Helpers.part(testCase, host.drawer.contentItem, "restoreCalibrationBox").enabled)
        verify(Helpers.part(testCase, host.drawer.contentItem, "saveProfileButton").enabled)
        compare(Helpers.part(testCase, host.drawer.contentItem, "saveProfileButton").text, "Profil speichern")
        verify(!Helpers.part(testCase, host.drawer.contentItem, "deleteProfileButton").visible)
        verify(!Helpers.part(testCase, host.drawer.contentItem, "savedCentreRow").visible)
        compare(Helpers.part(testCase, host.drawer.contentItem, "telescopeLine").text,
                Collimation.workingWithoutProfile ? "ohne Teleskop" : Profiles.activeName)
    }

    function test_headerButtons() {
        const host = openDrawer()
        host.spy.target = host.drawer
        host.spy.signalName = "openAboutDialog"
        mouseClick(Helpers.part(testCase, host.drawer.contentItem, "aboutButton"))
        compare(host.spy.count, 1)
        verify(host.drawer.opened)
        mouseClick(Helpers.part(testCase, host.drawer.contentItem, "closeButton"))
        tryCompare(host.drawer, "visible", false)
        compare(host.spy.count, 1)
    }

    function test_supportButtonsFollowTheService_data() {
        return [
            { tag: "both on", bug: true, feature: true },
            { tag: "bug reports off", bug: false, feature: true },
            { tag: "feature requests off", bug: true, feature: false },
            { tag: "both off", bug: false, feature: false },
        ]
    }

    function test_supportButtonsFollowTheService(data) {
        const host = openDrawer()
        Support.setServerFlags(data.bug, data.feature)
        const bug = Helpers.part(testCase, host.drawer.contentItem, "bugButton")
        const feature = Helpers.part(testCase, host.drawer.contentItem, "featureButton")
        const feedback = Helpers.part(testCase, host.drawer.contentItem, "feedbackButton")
        compare(bug.enabled, data.bug)
        compare(bug.opacity, data.bug ? 1.0 : 0.5)
        compare(feature.enabled, data.feature)
        compare(feature.opacity, data.feature ? 1.0 : 0.5)
        verify(feedback.enabled)
        compare(feedback.opacity, 1.0)
        // A disabled button says why while hovered, and only with tooltips on.
        Settings.showTooltips = true
        for (const button of [bug, feature]) {
            mouseMove(button)
            tryCompare(button.ToolTip, "visible", !button.enabled)
        }
        Settings.showTooltips = false
        for (const button of [bug, feature]) {
            mouseMove(button)
            tryCompare(button.ToolTip, "visible", false)
        }
    }

    function test_supportButtonClosesBeforeSignal_data() {
        return [
            { tag: "bug", button: "bugButton", signal: "openBugReportDialog" },
            { tag: "feature", button: "featureButton", signal: "openFeatureRequestDialog" },
            { tag: "feedback", button: "feedbackButton", signal: "openFeedbackDialog" },
        ]
    }

    function test_supportButtonClosesBeforeSignal(data) {
        const host = openDrawer()
        let openedWhenSignalled = null
        host.drawer[data.signal].connect(function() { openedWhenSignalled = host.drawer.opened })
        host.spy.target = host.drawer
        host.spy.signalName = data.signal
        mouseClick(Helpers.part(testCase, host.drawer.contentItem, data.button))
        compare(host.spy.count, 1)
        // `close()` has started before the signal: the drawer no longer counts as opened.
        compare(openedWhenSignalled, false)
        tryCompare(host.drawer, "visible", false)
    }

    function test_disabledSupportButtonDoesNothing() {
        const host = openDrawer()
        Support.setServerFlags(false, true)
        host.spy.target = host.drawer
        host.spy.signalName = "openBugReportDialog"
        mouseClick(Helpers.part(testCase, host.drawer.contentItem, "bugButton"))
        compare(host.spy.count, 0)
        verify(host.drawer.opened)
    }

    function test_versionLine() {
        const host = openDrawer()
        const expected = AppInfo.appVersion.indexOf("beta") >= 0
                ? "Aktuell installierte Version: " + AppInfo.appVersion + " (Beta)."
                : "Aktuell installierte Version: " + AppInfo.appVersion + "."
        compare(Helpers.part(testCase, host.drawer.contentItem, "versionLine").text, expected)
        verify(!Helpers.part(testCase, host.drawer.contentItem, "betaTag").visible)
        compare(Helpers.part(testCase, host.drawer.contentItem, "supportMessage").text,
                "Probleme? Feedback? Wir hören zu — schick uns einen Bug-Report.")
    }

    function test_optionBoxesWriteAndFollow_data() {
        return [
            { tag: "dark mode", box: "darkModeBox", key: "darkMode" },
            { tag: "camera panel", box: "cameraPanelBox", key: "cameraPanelExpandedAtStart" },
            { tag: "remember sections", box: "rememberSectionsBox", key: "rememberCollapsedSections" },
            { tag: "overlay panel", box: "overlayPanelBox", key: "overlayPanelExpandedAtStart" },
            { tag: "tooltips", box: "showTooltipsBox", key: "showTooltips" },
            { tag: "zoom overlay", box: "zoomOverlayBox", key: "showZoomOverlay" },
            { tag: "screenshot overlays", box: "includeOverlaysBox", key: "screenshotIncludeOverlays" },
            { tag: "preset markers", box: "presetMarkersBox", key: "focusPresetIncludeMarkers" },
            { tag: "preset value", box: "presetValueBox", key: "focusPresetShowValue" },
        ]
    }

    function test_optionBoxesWriteAndFollow(data) {
        const host = openDrawer()
        const box = Helpers.part(testCase, host.drawer.contentItem, data.box)
        const before = Settings[data.key]
        compare(box.checked, before)
        mouseClick(box)
        compare(Settings[data.key], !before)
        compare(box.checked, !before)
        // A change made elsewhere still shows after the user's click.
        Settings[data.key] = before
        compare(box.checked, before)
    }

    function test_presetsPersistedBox() {
        const host = openDrawer()
        const box = Helpers.part(testCase, host.drawer.contentItem, "presetsPersistedBox")
        const before = Collimation.focusPresetsPersisted
        compare(box.checked, before)
        mouseClick(box)
        compare(Collimation.focusPresetsPersisted, !before)
        Collimation.focusPresetsPersisted = before
        compare(box.checked, before)
    }

    function test_tooltipsFollowTheSetting() {
        const host = openDrawer()
        const box = Helpers.part(testCase, host.drawer.contentItem, "cameraPanelBox")
        Settings.showTooltips = false
        mouseMove(box)
        wait(50)
        verify(!box.ToolTip.visible)
        Settings.showTooltips = true
        mouseMove(box, 5, 5)
        mouseMove(box)
        tryCompare(box.ToolTip, "visible", true)
        // Boxes without a tooltip never show one.
        const dark = Helpers.part(testCase, host.drawer.contentItem, "darkModeBox")
        mouseMove(dark)
        wait(50)
        verify(!dark.ToolTip.visible)
    }

    // The list opens with the current language lit, and no entry lies under the pointer resting on
    // the box (the offscreen test platform shows no hover, so the place of the list is checked).
    function test_languageListLightsTheCurrentEntry() {
        Settings.language = "en"
        const host = openDrawer()
        const combo = Helpers.part(testCase, host.drawer.contentItem, "languageCombo")
        mouseMove(combo, combo.width / 2, combo.height / 2)
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        mouseMove(combo, combo.width / 2 + 1, combo.height / 2)
        wait(50)
        compare(combo.currentText, "English")
        compare(combo.highlightedIndex, combo.currentIndex)
        const list = combo.popup.contentItem
        for (let i = 0; i < combo.count; ++i) {
            const entry = list.itemAtIndex(i)
            verify(!entry.contains(entry.mapFromItem(combo, combo.width / 2, combo.height / 2)),
                   combo.textAt(i) + " lies under the pointer")
        }
    }

    // A choice leaves the pointer over whatever lay under the list: no tip comes up there until
    // the pointer moves.
    function test_noTipOverTheLanguageBoxAfterAChoice() {
        Settings.showTooltips = true
        const host = openDrawer()
        const combo = Helpers.part(testCase, host.drawer.contentItem, "languageCombo")
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        const list = combo.popup.contentItem
        tryVerify(() => list.itemAtIndex(4) !== null)
        let entry = null
        let spot = null
        let under = null
        for (let i = 0; i < 5 && !under; ++i) {
            entry = list.itemAtIndex(i)
            spot = entry.mapToItem(host, entry.width / 2, entry.height / 2)
            for (const name of ["cameraPanelBox", "rememberSectionsBox", "overlayPanelBox"]) {
                const box = Helpers.part(testCase, host.drawer.contentItem, name)
                if (box.contains(box.mapFromItem(host, spot.x, spot.y)))
                    under = box
            }
        }
        verify(under, "a box with a tip lies under an entry")
        mouseMove(entry)
        mouseClick(entry)
        tryCompare(combo.popup, "visible", false)
        wait(100)
        verify(!under.ToolTip.visible, "the tip of " + under.objectName + " came up")
        mouseMove(host, spot.x + 3, spot.y)
        tryCompare(under.ToolTip, "visible", true)
    }

    // A tip goes when its control is pressed and stays away until the pointer leaves it.
    function test_pressPutsTheTipAway_data() {
        return [
            { tag: "about", name: "aboutButton" },
            { tag: "folder", name: "screenshotFolderButton" },
            { tag: "option", name: "cameraPanelBox" },
        ]
    }

    function test_pressPutsTheTipAway(data) {
        const panelAtStart = Settings.cameraPanelExpandedAtStart
        Settings.showTooltips = true
        const host = openDrawer()
        const control = Helpers.part(testCase, host.drawer.contentItem, data.name)
        mouseMove(control, 4, 4)
        mouseMove(control, control.width / 2, control.height / 2)
        tryCompare(control.ToolTip, "visible", true)
        mousePress(control, control.width / 2, control.height / 2)
        tryCompare(control.ToolTip, "visible", false)
        mouseRelease(control, control.width / 2, control.height / 2)
        mouseMove(control, control.width / 2 + 1, control.height / 2)
        wait(100)
        verify(!control.ToolTip.visible)
        mouseMove(host, 5, host.drawer.height - 5)
        mouseMove(control, 4, 4)
        mouseMove(control, control.width / 2, control.height / 2)
        tryCompare(control.ToolTip, "visible", true)
        Settings.cameraPanelExpandedAtStart = panelAtStart
    }

    // The drawer slides in under a resting pointer: the control that comes beneath it shows no
    // hover look or tip until the pointer moves on it; then it does, and leaving takes it away.
    function test_noTipWhereTheDrawerSlidUnderTheResting_data() {
        return [
            { tag: "about", name: "aboutButton", bug: true },
            { tag: "folder", name: "screenshotFolderButton", bug: true },
            { tag: "option", name: "cameraPanelBox", bug: true },
            { tag: "support button, disabled", name: "bugButton", bug: false },
        ]
    }

    function test_noTipWhereTheDrawerSlidUnderTheResting(data) {
        Settings.showTooltips = true
        Support.setServerFlags(data.bug, true)
        const host = openDrawer()
        let control = Helpers.part(testCase, host.drawer.contentItem, data.name)
        const spot = control.mapToItem(host, control.width / 2, control.height / 2)
        host.drawer.close()
        tryCompare(host.drawer, "visible", false)
        mouseMove(host, spot.x - 1, spot.y)
        mouseMove(host, spot.x, spot.y)
        host.drawer.open()
        tryCompare(host.drawer, "opened", true)
        control = Helpers.part(testCase, host.drawer.contentItem, data.name)
        verify(control.contains(control.mapFromItem(host, spot.x, spot.y)), "the control is not under the pointer")
        wait(250)
        verify(!control.ToolTip.visible, "the tip of " + data.name + " came up under the resting pointer")
        mouseMove(host, spot.x + 1, spot.y)
        tryCompare(control.ToolTip, "visible", true)
        mouseMove(host, 5, host.drawer.height - 5)
        tryCompare(control.ToolTip, "visible", false)
    }

    function test_languageComboFollowsWithoutWriting() {
        const host = openDrawer()
        const combo = Helpers.part(testCase, host.drawer.contentItem, "languageCombo")
        compare(combo.currentValue, Settings.language)
        // A change made elsewhere moves the chooser; an unknown code leaves it where it is.
        Settings.language = "fr"
        compare(combo.currentText, "Français")
        Settings.language = "xx"
        compare(combo.currentText, "Français")
        // Moving the chooser by program writes nothing.
        combo.currentIndex = 1
        compare(Settings.language, "xx")
    }

    function test_screenshotFolderText_data() {
        return [
            { tag: "not set", path: "", text: "Nicht festgelegt", muted: true },
            { tag: "short", path: "/tmp/bilder", text: "/tmp/bilder", muted: false },
            { tag: "percent, hash and umlaut", path: "/home/astro/100% #Ü", text: "/home/astro/100% #Ü", muted: false },
        ]
    }

    function test_screenshotFolderText(data) {
        const host = openDrawer()
        Settings.screenshotPath = data.path
        const label = Helpers.part(testCase, host.drawer.contentItem, "screenshotFolderText")
        compare(label.text, data.text)
        compare(label.color, data.muted ? Theme.textDisabled : Theme.text)
        host.spy.target = host.drawer
        host.spy.signalName = "openScreenshotPathDialog"
        mouseClick(Helpers.part(testCase, host.drawer.contentItem, "screenshotFolderButton"))
        compare(host.spy.count, 1)
        verify(host.drawer.opened)
    }

    function test_longFolderElidedInTheMiddle() {
        const host = openDrawer(1024, 700)
        const path = "/home/astro/" + "sehr-langer-ordnername/".repeat(12) + "ende"
        Settings.screenshotPath = path
        const label = Helpers.part(testCase, host.drawer.contentItem, "screenshotFolderText")
        verify(label.truncated)
        compare(label.elide, Text.ElideMiddle)
    }
}
