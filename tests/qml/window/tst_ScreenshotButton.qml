import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis
import "qrc:/qt/qml/KlarVis/js/FileUrl.js" as FileUrl

// The screenshot button and its hint: a grab of the capture area written to the folder, the
// check-mark flash, and the failures that end in the hint.
TestCase {
    id: testCase
    name: "ScreenshotButton"
    when: windowShown
    visible: true
    width: 400
    height: 300

    property string savedPath: ""
    property bool savedOverlays: true

    Rectangle {
        id: area
        width: 200
        height: 150
        color: "#3060A0"
    }

    Component {
        id: buttonComponent
        ScreenshotButton {
            x: 300
            y: 20
            running: true
            captureArea: area
        }
    }

    Component {
        id: toastComponent
        ScreenshotHintToast {}
    }

    Component {
        id: imageComponent
        Image {}
    }

    SignalSpy {
        id: failedSpy
        signalName: "failed"
    }

    function initTestCase() {
        savedPath = Settings.screenshotPath
        savedOverlays = Settings.screenshotIncludeOverlays
    }

    function cleanupTestCase() {
        Settings.screenshotPath = savedPath
        Settings.screenshotIncludeOverlays = savedOverlays
    }

    function init() {
        failOnWarning(/.*/)
        Settings.screenshotIncludeOverlays = true
    }

    function makeButton() {
        const b = createTemporaryObject(buttonComponent, testCase)
        verify(b)
        failedSpy.target = b
        failedSpy.clear()
        return b
    }

    function test_savesTheCaptureArea() {
        Settings.screenshotPath = testDataFolder + "/shots/new"
        const b = makeButton()
        compare(b.tooltipText(), "Screenshot mit Markierungen speichern\n" + Settings.screenshotPath)
        mouseClick(b)
        tryVerify(() => b.flashing)
        compare(failedSpy.count, 0)
        verify(findChild(b, "screenshotIcon").source.toString().endsWith("icon_check.svg"))
        tryVerify(() => !b.flashing, 2000 * testTimeoutFactor)
        verify(findChild(b, "screenshotIcon").source.toString().endsWith("icon_camera.svg"))
    }

    // The grabbed picture is written by the application's save: a link that turns up at the
    // chosen name goes aside and its target stays as it was, a folder there makes the save fail,
    // and no temporary is left either way. The entries cover every name the shot can have taken.
    function test_writtenByTheSave_data() {
        return [
            { tag: "a link at the name", entry: "link" },
            { tag: "a folder at the name", entry: "folder" },
        ]
    }

    function test_writtenByTheSave(data) {
        const scratch = testFiles.scratchFolder("shot-" + data.entry)
        const folder = scratch + "/shots"
        const notes = scratch + "/notes.txt"
        verify(testFiles.writeText(notes, "MY PRIVATE NOTES\n"))
        Settings.screenshotPath = folder
        if (data.entry === "link")
            ignoreWarning(/Verknuepfung an Stelle der Datei beiseitegelegt/)
        else
            ignoreWarning(/^Screenshot: Speichern fehlgeschlagen:/)
        const b = makeButton()
        const before = Date.now()
        // The name is taken now; the picture is written once the grab arrives.
        b.takeScreenshot()
        const after = Date.now()
        let entries = 0
        for (let ms = before; ms <= after; ++ms, ++entries) {
            const name = folder + "/klarvis_" + Qt.formatDateTime(new Date(ms), "yyyyMMdd_HHmmss_zzz") + ".png"
            verify(data.entry === "link" ? testFiles.makeLink(notes, name)
                                         : testFiles.writeText(name + "/inhalt", "x"))
        }
        if (data.entry === "folder") {
            tryCompare(failedSpy, "count", 1)
            verify(!b.flashing)
            compare(testFiles.entryNames(folder).length, entries)
            return
        }
        tryVerify(() => b.flashing)
        compare(failedSpy.count, 0)
        compare(testFiles.readText(notes), "MY PRIVATE NOTES\n")
        const names = testFiles.entryNames(folder)
        const aside = names.filter(name => name.endsWith(".png.kaputt"))
        compare(aside.length, 1, names.join(" "))
        compare(names.length, entries + 1, names.join(" "))
        const img = createTemporaryObject(imageComponent, testCase,
                                          { source: testFiles.fileUrl(folder + "/" + aside[0].replace(/\.kaputt$/, "")) })
        tryCompare(img, "status", Image.Ready)
        compare(img.sourceSize, Qt.size(area.width, area.height))
        const shot = grabImage(img)
        verify(Qt.colorEqual(shot.pixel(area.width / 2, area.height / 2), area.color))
    }

    function test_failures_data() {
        return [
            { tag: "no folder, with markings", path: "", overlays: true,
              hint: "Screenshot: zuerst in den Einstellungen einen Ordner wählen" },
            { tag: "no folder, bare frame", path: "", overlays: false,
              hint: "Screenshot: zuerst in den Einstellungen einen Ordner wählen" },
            { tag: "folder cannot be created", path: "blocked", overlays: true,
              hint: "Screenshot fehlgeschlagen — siehe Log" },
        ]
    }

    function test_failures(data) {
        let path = data.path
        if (path === "blocked") {
            // A file (this test) where a folder would have to be.
            path = FileUrl.toLocalFile(Qt.resolvedUrl("tst_ScreenshotButton.qml")) + "/sub"
            ignoreWarning(/Zielordner konnte nicht erzeugt werden/)
        }
        Settings.screenshotPath = path
        Settings.screenshotIncludeOverlays = data.overlays
        const b = makeButton()
        const toast = createTemporaryObject(toastComponent, testCase)
        b.failed.connect(toast.show)
        mouseClick(b)
        compare(failedSpy.count, 1)
        verify(!b.flashing)
        compare(findChild(toast, "hintLabel").text, data.hint)
        tryVerify(() => toast.opacity > 0.5)
    }

    function test_tooltips() {
        const b = makeButton()
        Settings.screenshotPath = ""
        compare(b.tooltipText(), "Screenshot — Zielordner erst in den Einstellungen wählen")
        Settings.screenshotPath = "/tmp/x"
        Settings.screenshotIncludeOverlays = false
        compare(b.tooltipText(), "Screenshot ohne Markierungen speichern\n/tmp/x")
    }

    // Modal popups over the button: the settings drawer, a dialog such as About.
    Component {
        id: drawerComponent
        Drawer {
            modal: true
            edge: Qt.RightEdge
            width: 300
            height: 300
        }
    }

    Component {
        id: dialogComponent
        Dialog {
            modal: true
            x: 200
            y: 0
            width: 200
            height: 200
        }
    }

    // A modal popup opened over the pointer resting on the button takes the button's hover look
    // and its tip at once, and the pointer moving on below the popup brings neither back.
    function test_noHoverBelowAModalPopup_data() {
        return [{ tag: "drawer", popup: drawerComponent }, { tag: "dialog", popup: dialogComponent }]
    }

    function test_noHoverBelowAModalPopup(data) {
        Settings.showTooltips = true
        const b = makeButton()
        const shot = findChild(b, "shotMouse")
        const tip = findChild(b, "shotTip")
        mouseMove(shot, 10, 10)
        mouseMove(shot, 11, 11)
        tryCompare(tip, "visible", true)
        tryCompare(b, "opacity", 1.0)
        const popup = createTemporaryObject(data.popup, testCase)
        popup.open()
        tryCompare(popup, "opened", true)
        tryCompare(b, "opacity", 0.8)
        tryCompare(tip, "visible", false)
        mouseMove(shot, 12, 12)
        mouseMove(shot, 13, 13)
        wait(100)
        compare(b.opacity, 0.8)
        verify(!tip.visible, "the tip came back below the modal popup")
        popup.close()
        tryCompare(popup, "visible", false)
        // Off the button, so that its tip does not lie over the next test's pictures.
        mouseMove(testCase, 5, testCase.height - 5)
        tryCompare(tip, "visible", false)
    }

    // The button comes up with the camera, or is laid out anew, under a resting pointer: neither
    // its hover look nor its tip shows until the pointer moves onto it; leaving takes both away.
    function test_restingPointerBringsNoTip_data() {
        return [
            { tag: "built under it", how: "built" },
            { tag: "shown with the camera", how: "shown" },
            { tag: "moved under it", how: "moved" },
        ]
    }

    function test_restingPointerBringsNoTip(data) {
        Settings.showTooltips = true
        // The button's middle: 300 + 16, 20 + 16.
        mouseMove(testCase, 315, 36)
        mouseMove(testCase, 316, 36)
        const b = createTemporaryObject(buttonComponent, testCase, { running: data.how !== "shown" })
        verify(b)
        if (data.how === "moved")
            b.x = 100
        wait(50)
        if (data.how === "moved")
            b.x = 300
        else if (data.how === "shown")
            b.running = true
        const tip = findChild(b, "shotTip")
        const shot = findChild(b, "shotMouse")
        verify(shot.contains(shot.mapFromItem(testCase, 316, 36)), "the button is not under the pointer")
        wait(250)
        verify(!tip.visible, "the tip came up under the resting pointer")
        compare(b.opacity, 0.8)
        mouseMove(testCase, 317, 36)
        tryCompare(tip, "visible", true)
        tryCompare(b, "opacity", 1.0)
        mouseMove(testCase, 5, testCase.height - 5)
        tryCompare(tip, "visible", false)
        tryCompare(b, "opacity", 0.8)
    }

    function test_checkMarkIsLight() {
        // The check mark must read on the dark plate.
        const img = createTemporaryObject(imageComponent, testCase,
                                          { source: "qrc:/icon_check.svg", sourceSize: Qt.size(64, 64) })
        tryCompare(img, "status", Image.Ready)
        const shot = grabImage(img)
        let light = 0
        for (let x = 0; x < 64; ++x) {
            for (let y = 0; y < 64; ++y) {
                const p = shot.pixel(x, y)
                if (p.a > 0.9 && p.r > 0.85 && p.g > 0.85 && p.b > 0.85)
                    ++light
            }
        }
        verify(light > 100, "light pixels: " + light)
    }
}
