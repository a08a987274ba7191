import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis

// A message shown over controls takes none of the pointer: the click, the double click, the drag,
// the wheel and the hover on it reach what lies beneath, as with a tip. A click on the
// screenshot's "no folder" hint once went to the focus-tap toggle beneath it, and a shield that
// took the clicks instead kept every click on the controls it hid for seconds.
TestCase {
    id: testCase
    name: "PlacedMessage"
    when: windowShown
    visible: true
    width: 600
    height: 300

    Component {
        id: sceneComponent
        Item {
            property alias button: hidden
            property alias slider: hiddenSlider
            property alias message: loader.item
            property alias messageComponent: loader.sourceComponent
            anchors.fill: parent
            Button {
                id: hidden
                property int clicks: 0
                x: 150
                y: 100
                width: 300
                height: 40
                hoverEnabled: true
                onClicked: clicks += 1
            }
            Slider {
                id: hiddenSlider
                x: 150
                y: 140
                width: 300
                height: 40
                value: 0.5
                wheelEnabled: true
            }
            Loader {
                id: loader
                x: 100
                y: 90
                z: 1
            }
        }
    }

    Component {
        id: screenshotHint
        ScreenshotHintToast {
            width: 400
            height: 100
            function showNow() { show() }
        }
    }
    Component {
        id: focusResult
        FocusResultToast {
            width: 400
            height: 100
            function showNow() { show("Fokus nicht gefunden") }
        }
    }
    Component {
        id: saveFailure
        SaveFailureToast {
            width: 400
            height: 100
            function showNow() { show("Die Einstellungen konnten nicht gespeichert werden.") }
        }
    }
    Component {
        id: saveFailureAlone
        SaveFailureToast {}
    }

    readonly property string settingsFile: testDataFolder + "/appsettings.json"

    function init() {
        failOnWarning(/.*/)
    }

    function test_messageLetsThroughWhatLandsOnIt_data() {
        return [
            { tag: "screenshot hint", component: screenshotHint },
            { tag: "focus result", component: focusResult },
            { tag: "save failure", component: saveFailure }
        ]
    }

    function test_messageLetsThroughWhatLandsOnIt(data) {
        const scene = createTemporaryObject(sceneComponent, testCase)
        verify(scene)
        scene.messageComponent = data.component
        tryVerify(() => scene.message !== null)
        scene.message.showNow()
        tryVerify(() => scene.message.opacity === 1)
        const button = scene.button
        const slider = scene.slider
        // Over the button and over the slider, both beneath the message.
        mouseMove(scene, 300, 120)
        tryVerify(() => button.hovered, 1000, "the hover reaches the button beneath")
        mouseClick(scene, 300, 120)
        compare(button.clicks, 1)
        mouseDoubleClickSequence(scene, 200, 120)
        compare(button.clicks, 3)
        mousePress(scene, 400, 160)
        mouseMove(scene, 300, 160)
        mouseMove(scene, 200, 160)
        mouseRelease(scene, 200, 160)
        verify(slider.value < 0.5, "the drag reaches the slider beneath: " + slider.value)
        const dragged = slider.value
        mouseWheel(scene, 300, 160, 0, 120)
        verify(slider.value > dragged, "the wheel reaches the slider beneath")
        // All of it while the message showed.
        compare(scene.message.opacity, 1)
    }

    // The settings file cannot be written: a folder lies in its place.
    function blockSettings() {
        verify(testFiles.removeAll(settingsFile))
        verify(testFiles.writeText(settingsFile + "/blocker", "x"))
    }

    // A change the store writes 400 ms later, refused while the settings are blocked.
    function changeSettings() {
        ignoreWarning(/^\[Settings\] (nicht schreibbar|commit fehlgeschlagen|unvollstaendig geschrieben):/)
        Settings.showTooltips = !Settings.showTooltips
    }

    // A refused save names the folder it could not write into and what to look at; the user puts
    // the notice away, and the next refused save brings it back.
    function test_saveFailureNamesItsFolderAndCanBePutAway() {
        const tips = Settings.showTooltips
        blockSettings()
        try {
            const toast = createTemporaryObject(saveFailureAlone, testCase)
            verify(toast)
            changeSettings()
            tryVerify(() => Settings.saveFailing, 5000)
            tryCompare(toast, "opacity", 1)
            const label = findChild(toast, "messageLabel")
            verify(label.text.startsWith("Die Einstellungen konnten nicht gespeichert werden: "), label.text)
            verify(label.text.indexOf("Bitte prüfen, ob in den Ordner „" + testDataFolder + "“ geschrieben werden kann.") > 0,
                   label.text)
            compare(toast.folder, testDataFolder)

            const close = findChild(toast, "putAwayButton")
            verify(close)
            mouseClick(close)
            tryCompare(toast, "visible", false)
            // Put away, not mended: the store still fails, and the notice stays away meanwhile.
            verify(Settings.saveFailing)
            wait(500)
            compare(toast.visible, false)

            changeSettings()
            tryCompare(toast, "opacity", 1, 5000)
            verify(findChild(toast, "messageLabel").text.indexOf(testDataFolder) > 0)
        } finally {
            testFiles.removeAll(settingsFile)
            Settings.showTooltips = tips
            Settings.darkMode = !Settings.darkMode
            Settings.darkMode = !Settings.darkMode
            tryVerify(() => !Settings.saveFailing, 5000)
        }
    }
}
