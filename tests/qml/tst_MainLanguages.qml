import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis

// The real main window through the real language switch: every choice box keeps showing what is
// stored, in any of the languages.
TestCase {
    id: testCase
    name: "MainLanguages"
    when: windowShown

    readonly property var languages: ["en", "es", "fr", "it", "de"]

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
    }

    function openMain(width, height) {
        Settings.saveWindowGeometry(0, 0, width, height, false)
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
        const bug = findIn(w, "bugReportDialog")
        bug.open()
        tryCompare(bug, "opened", true)
        bug.selectedCategory = "GUI"

        const boxes = [
            { box: findIn(w, "typeBox"), stored: () => Collimation.crossType },
            { box: findIn(w, "crossStyleBox"), stored: () => Collimation.crossLineStyle },
            { box: findIn(findIn(w, "circleRow1"), "styleBox"), stored: () => Collimation.circle1LineStyle },
            { box: findIn(findIn(w, "circleRow2"), "styleBox"), stored: () => Collimation.circle2LineStyle },
            { box: findIn(findIn(w, "circleRow3"), "styleBox"), stored: () => Collimation.circle3LineStyle },
            { box: findIn(w, "cameraBox"), stored: () => Collimation.selectedCameraIndex },
            { box: findIn(w, "resolutionBox"), stored: () => Collimation.selectedResolutionIndex },
            { box: findIn(w, "languageCombo"), stored: () => ["de", "en", "fr", "es", "it"].indexOf(Settings.language) },
            { box: findIn(bug, "categoryCombo"), stored: () => bug.categoryList.findIndex(e => e.value === "GUI") },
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
        compare(findIn(w, "typeBox").displayText, "Kreuz (4)")
        compare(findIn(w, "crossStyleBox").displayText, "Gestrichelt")

        Collimation.crossType = before[0]
        Collimation.crossLineStyle = before[1]
        Collimation.circle1LineStyle = before[2]
        Collimation.circle2LineStyle = before[3]
        Collimation.circle3LineStyle = before[4]
    }
}
