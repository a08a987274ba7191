import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The real main window through the real language switch: every choice box keeps showing what is
// stored, and no label of the panels, the drawer or the dialogs is cut, in any of the languages.
TestCase {
    id: testCase
    name: "MainLanguages"
    when: windowShown

    readonly property var languages: ["en", "es", "fr", "it", "de"]
    property var window: null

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
        Collimation.discardPendingCenter()
    }

    function openMain(width, height) {
        Settings.saveWindowGeometry(0, 0, width, height, false)
        const w = createTemporaryObject(mainComponent, null)
        verify(w)
        Startup.readyChanged()
        tryVerify(() => w.visible)
        window = w
        return w
    }

    // The dialogs are built on their first use: each is opened here the way the user opens it;
    // the centre question by a finished calibration run.
    function openDialog(w, name) {
        const openers = {
            bugReportDialog: () => w.openBugReport("bug"),
            feedbackDialog: () => w.openFeedback(),
            aboutDialog: () => w.openAbout(),
            whatsNewDialog: () => w.openWhatsNew(false),
            updateInstallDialog: () => w.openUpdateInstall(),
            centerDialog: () => finishCalibration(),
        }
        openers[name]()
        const dialog = Helpers.part(testCase, w, name)
        tryCompare(dialog, "opened", true)
        return dialog
    }

    // `wobble` moves every other point that far out and the others in (a round path by default).
    function finishCalibration(wobble) {
        Collimation.startCalibration()
        const c = Collimation.controller
        for (let i = 0; i < 8; ++i) {
            const a = i * 2 * Math.PI / 8
            const r = 200 + (i % 2 ? 1 : -1) * (wobble ?? 0)
            c.blobMeasurementCaptured(Qt.point(812 + r * Math.cos(a), 604 + r * Math.sin(a)), i)
        }
        c.calibrationFitDetails(8, 200.456, 0.4)
        c.calibrationQualityDetails(0.4, 10, 0, 0)
        c.calibrationCompleted(Qt.point(812.345, 604.5))
        verify(Collimation.hasPendingCenter)
    }

    function test_choiceBoxesShowTheStoredChoice() {
        const before = [Collimation.crossType, Collimation.crossLineStyle, Collimation.circle1LineStyle,
                        Collimation.circle2LineStyle, Collimation.circle3LineStyle]
        const w = openMain(1600, 950)
        w.page = "collimation"
        Collimation.crossType = 1
        Collimation.crossLineStyle = 1
        Collimation.circle1LineStyle = 2
        Collimation.circle2LineStyle = 3
        Collimation.circle3LineStyle = 1
        const bug = openDialog(w, "bugReportDialog")
        bug.open()
        tryCompare(bug, "opened", true)
        bug.selectedCategory = "GUI"

        const boxes = [
            { box: Helpers.part(testCase, w, "typeBox"),
              stored: () => Collimation.crossType },
            { box: Helpers.part(testCase, w, "crossStyleBox"),
              stored: () => Collimation.crossLineStyle },
            { box: Helpers.part(testCase, Helpers.part(testCase, w, "circleRow1"), "styleBox"),
              stored: () => Collimation.circle1LineStyle },
            { box: Helpers.part(testCase, Helpers.part(testCase, w, "circleRow2"), "styleBox"),
              stored: () => Collimation.circle2LineStyle },
            { box: Helpers.part(testCase, Helpers.part(testCase, w, "circleRow3"), "styleBox"),
              stored: () => Collimation.circle3LineStyle },
            { box: Helpers.part(testCase, w, "cameraBox"),
              stored: () => Collimation.selectedCameraIndex },
            { box: Helpers.part(testCase, w, "resolutionBox"),
              stored: () => Collimation.selectedResolutionIndex },
            { box: Helpers.part(testCase, w, "languageCombo"),
              stored: () => ["de", "en", "fr", "es", "it"].indexOf(Settings.language) },
            { box: Helpers.part(testCase, bug, "categoryCombo"),
              stored: () => bug.categoryList.findIndex(e => e.value === "GUI") },
        ]
        for (const language of languages) {
            Settings.language = language
            for (const entry of boxes) {
                const box = entry.box
                const where = language + ", " + box.objectName
                compare(box.currentIndex, entry.stored(), where)
                compare(box.displayText, box.textAt(entry.stored()), where)
            }
        }
        compare(Helpers.part(testCase, w, "typeBox").displayText, "Kreuz (4)")
        compare(Helpers.part(testCase, w, "crossStyleBox").displayText, "Gestrichelt")

        Collimation.crossType = before[0]
        Collimation.crossLineStyle = before[1]
        Collimation.circle1LineStyle = before[2]
        Collimation.circle2LineStyle = before[3]
        Collimation.circle3LineStyle = before[4]
    }

    // Every text below `item` that shows cut off.
    function cutTexts(item, found) {
        if (!item || !item.visible)
            return found
        if (item.truncated === true)
            found.push(JSON.stringify(item.text) + " (" + Math.round(item.width) + " of "
                       + Math.round(item.implicitWidth) + " px)")
        for (let i = 0; i < item.children.length; ++i)
            cutTexts(item.children[i], found)
        return found
    }

    // Layouts take their sizes before the next frame: only a drawn frame shows what is cut.
    function settle() {
        window.update()
        waitForRendering(window.contentItem)
    }

    function expectNoCut(where, item) {
        settle()
        const cut = cutTexts(item, [])
        compare(cut.length, 0, Settings.language + ", " + where + ": " + cut.join(", "))
    }

    // A popup shows itself in the item that holds its content.
    function expectNoCutIn(where, popup) {
        popup.open()
        tryCompare(popup, "opened", true)
        expectNoCut(where, popup.contentItem.parent)
        popup.close()
        tryCompare(popup, "visible", false)
    }

    function test_noLabelIsCut_data() {
        return languages.map(language => ({ tag: language, language: language }))
    }

    function test_noLabelIsCut(data) {
        const w = openMain(1600, 950)
        w.page = "collimation"
        settle()
        Settings.language = data.language

        const left = Helpers.part(testCase, w, "leftPanel")
        left.currentTab = 0
        expectNoCut("camera tab", left)
        left.currentTab = 1
        expectNoCut("calibration tab", left)
        left.currentTab = 0
        expectNoCut("overlay tab", Helpers.part(testCase, w, "rightPanel"))
        expectNoCut("top bar", Helpers.part(testCase, w, "topBar"))
        expectNoCut("footer", Helpers.part(testCase, w, "footerBar"))

        for (const name of ["settingsPanel", "bugReportDialog", "feedbackDialog", "aboutDialog",
                            "whatsNewDialog", "updateInstallDialog", "centerDialog"])
            expectNoCutIn(name, name === "settingsPanel" ? Helpers.part(testCase, w, name)
                                                         : openDialog(w, name))
        const bug = Helpers.part(testCase, w, "bugReportDialog")
        bug.reportKind = "feature"
        expectNoCutIn("feature request", bug)
        const about = Helpers.part(testCase, w, "aboutDialog")
        about.legalViewer.kind = "privacy"
        expectNoCutIn("legal text", about.legalViewer)
        expectNoCutIn("centre question", Helpers.part(testCase, w, "mitteUebernehmen"))
    }

    // The parts of `item` whose left or right end an item around it which clips cuts off, as
    // "part (by clipper)". Above and below, a scrolling page may hold them out of sight.
    function clippedParts(item, names) {
        const found = []
        for (const name of names) {
            const part = Helpers.part(testCase, item, name)
            verify(part.visible && part.width > 0, name + " is shown")
            const r = part.mapToItem(null, 0, 0, part.width, part.height)
            for (let clipper = part.parent; clipper; clipper = clipper.parent) {
                if (!clipper.clip)
                    continue
                const c = clipper.mapToItem(null, 0, 0, clipper.width, clipper.height)
                if (r.x < c.x - 0.5 || r.x + r.width > c.x + c.width + 0.5)
                    found.push(name + " (by " + (clipper.objectName || clipper) + ")")
            }
        }
        return found
    }

    function test_scaleOfTheRoundnessPlotIsWhole_data() {
        return languages.map(language => ({ tag: language, language: language }))
    }

    // The scale's caption and buttons under the roundness diagram stand whole in the column of
    // that diagram, in the result dialog and in the calibration tab, on a laptop's screen.
    function test_scaleOfTheRoundnessPlotIsWhole(data) {
        const w = openMain(1366, 768)
        w.page = "collimation"
        Settings.language = data.language
        const left = Helpers.part(testCase, w, "leftPanel")
        left.currentTab = 1
        // A path that wobbles: the automatic scale's label carries a number.
        finishCalibration(0.1)
        const dialog = Helpers.part(testCase, w, "centerDialog")
        tryCompare(dialog, "opened", true)
        const parts = ["scaleCaption", "autoScaleButton", "fixedScaleButton"]
        const plots = [Helpers.part(testCase, dialog.contentItem, "residualPlot"),
                       Helpers.part(testCase, left, "residualPlot")]
        for (let i = 0; i < plots.length; ++i) {
            const plot = plots[i]
            settle()
            const where = i === 0 ? "dialog" : "calibration tab"
            const cut = clippedParts(plot, parts)
            compare(cut.length, 0, data.language + ", " + where + ": " + cut.join(", "))
            // Within the diagram's column, not over the neighbouring one.
            const column = Helpers.part(testCase, plot, "roundnessPlot").parent
            const c = column.mapToItem(null, 0, 0, column.width, column.height)
            for (const name of parts) {
                const part = Helpers.part(testCase, plot, name)
                const r = part.mapToItem(null, 0, 0, part.width, part.height)
                verify(r.x >= c.x - 0.5 && r.x + r.width <= c.x + c.width + 0.5,
                       data.language + ", " + where + ": " + name + " runs out of its column")
            }
        }
    }

    // The texts the camera controller can report stand in the top bar, in every language.
    function test_cameraStatusIsNotCut_data() {
        return languages.map(language => ({ tag: language, language: language }))
    }

    function test_cameraStatusIsNotCut(data) {
        const w = openMain(1600, 950)
        w.page = "collimation"
        Settings.language = data.language
        const status = Helpers.part(testCase, w, "cameraStatus")
        for (const report of ["Keine passende Kamera gefunden.",
                              "Kamerafehler – bitte Gerät und Verbindung prüfen.",
                              "Kalibrierungszentrum konnte nicht berechnet werden."]) {
            Collimation.controller.errorOccurred(report)
            verify(status.text !== report || data.language === "de", "translated: " + status.text)
            expectNoCut("camera status", Helpers.part(testCase, w, "topBar"))
        }
        Collimation.controller.statusChanged("")
    }

    function test_fileDialogFormatsInTheLanguage_data() {
        return [
            { tag: "German to English", before: "de", after: "en" },
            { tag: "English to French", before: "en", after: "fr" },
            { tag: "French to German", before: "fr", after: "de" },
        ]
    }

    // Qt's file dialog, opened after a switch, shows sizes the way the language writes them,
    // as it does its dates.
    function test_fileDialogFormatsInTheLanguage(data) {
        Settings.language = data.before
        const w = openMain(1600, 950)
        Settings.language = data.after
        const folder = testFiles.scratchFolder("sizes")
        verify(testFiles.writeText(folder + "/shot.png", "x".repeat(4096)))
        const report = openDialog(w, "bugReportDialog")
        const picker = Helpers.part(testCase, report, "pickScreenshotDlg")
        picker.currentFolder = testFiles.fileUrl(folder)
        mouseClick(Helpers.dialogPart(testCase, report, "screenshotButton"))
        compare(Helpers.listedFileNames(testCase, w, 1), ["shot.png"])
        let root = w.contentItem
        while (root.parent)
            root = root.parent
        const size = Qt.locale(data.after).formattedDataSize(4096)
        verify(size !== Qt.locale(data.before).formattedDataSize(4096))
        const findText = (item, wanted) => {
            if (item.visible && String(item.text).indexOf(wanted) >= 0)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findText(item.children[i], wanted)
                if (found)
                    return found
            }
            return null
        }
        const list = findChild(root, "fileDialogListView")
        tryVerify(() => findText(list, "shot.png") !== null)
        tryVerify(() => findText(list, size) !== null, 2000 * testTimeoutFactor, "no size reads " + size)
        picker.reject()
    }

    // A camera report made before a language switch reads in the language switched to.
    function test_cameraStatusFollowsTheSwitch_data() {
        return [
            { tag: "English to French", before: "en", after: "fr",
              text: "Aucune caméra appropriée n'a été trouvée." },
            { tag: "French to German", before: "fr", after: "de", text: "Keine passende Kamera gefunden." },
            { tag: "German to Italian", before: "de", after: "it", text: "Nessuna fotocamera adatta trovata." },
        ]
    }

    function test_cameraStatusFollowsTheSwitch(data) {
        const w = openMain(1600, 950)
        w.page = "collimation"
        Settings.language = data.before
        const status = Helpers.part(testCase, w, "cameraStatus")
        try {
            // No camera answers in the test: the start reports that none was found.
            mouseClick(Helpers.part(testCase, w, "startStopButton"))
            tryVerify(() => Collimation.status !== "")
            Settings.language = data.after
            tryCompare(status, "text", data.text)
        } finally {
            Collimation.stopCamera()
            Collimation.controller.statusChanged("")
        }
    }
}
