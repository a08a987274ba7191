import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis

// A message shown over controls takes the click, the wheel and the hover on it: a click on the
// screenshot's "no folder" hint once switched focus-tap on beneath it.
TestCase {
    id: testCase
    name: "MessageShield"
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
                x: 150
                y: 100
                width: 300
                height: 40
                checkable: true
                hoverEnabled: true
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

    function init() {
        failOnWarning(/.*/)
    }

    function test_messageTakesWhatLandsOnIt_data() {
        return [
            { tag: "screenshot hint", component: screenshotHint },
            { tag: "focus result", component: focusResult },
            { tag: "save failure", component: saveFailure }
        ]
    }

    function test_messageTakesWhatLandsOnIt(data) {
        const scene = createTemporaryObject(sceneComponent, testCase)
        verify(scene)
        scene.messageComponent = data.component
        tryVerify(() => scene.message !== null)
        scene.message.showNow()
        tryVerify(() => scene.message.opacity === 1)
        const button = scene.button
        const slider = scene.slider
        // Over the button and over the slider, both hidden below the message.
        mouseMove(scene, 300, 120)
        verify(!button.hovered)
        mouseClick(scene, 300, 120)
        mouseDoubleClickSequence(scene, 200, 120)
        verify(!button.checked)
        mousePress(scene, 400, 160)
        mouseMove(scene, 200, 160)
        mouseRelease(scene, 200, 160)
        mouseWheel(scene, 300, 160, 0, -120)
        compare(slider.value, 0.5)
        // Once the message is gone, the controls take the pointer again.
        tryVerify(() => !scene.message.visible, 10000)
        mouseClick(scene, 300, 120)
        verify(button.checked)
    }
}
