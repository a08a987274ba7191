import QtQuick
import QtTest
import KlarVis

// The stand-in effect: alone it takes its source's size; as a layer effect it receives the layer.
TestCase {
    id: testCase
    name: "MultiEffect"
    when: windowShown
    visible: true
    width: 300
    height: 300

    Component {
        id: aloneComponent
        Item {
            property alias effect: effect
            Rectangle { id: icon; width: 24; height: 18; color: "black"; visible: false }
            MultiEffect { id: effect; source: icon; colorization: 1.0; colorizationColor: "#303030" }
        }
    }

    Component {
        id: layerComponent
        Rectangle {
            width: 80
            height: 60
            color: "red"
            layer.enabled: true
            layer.effect: MultiEffect { objectName: "layerEffect"; saturation: -1 }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_takesTheSizeOfItsSource() {
        const scene = createTemporaryObject(aloneComponent, testCase)
        compare(scene.effect.width, 24)
        compare(scene.effect.height, 18)
    }

    function test_layerEffectReceivesTheLayer() {
        const item = createTemporaryObject(layerComponent, testCase)
        const effect = findChild(testCase, "layerEffect")
        verify(effect)
        verify(effect.source !== null)
        compare(effect.width, 80)
        compare(effect.height, 60)
    }
}
