import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis

// The wheel over a popup that lies above a modal popup reaches that popup's list, and only there:
// beside it, over its veil or over a popup that another one covers, nothing beneath moves.
TestCase {
    id: testCase
    name: "PopupWheelRelay"
    when: windowShown
    width: 900
    height: 700
    visible: true

    Component {
        id: sceneComponent
        Item {
            property alias relay: relay
            property alias page: pageList
            property alias lower: lower
            property alias lowerList: lowerList
            property alias middle: middle
            property alias middleList: middleList
            property alias upper: upper
            property alias upperList: upperList

            anchors.fill: parent

            PopupWheelRelay {
                id: relay
                overlay: testCase.Overlay.overlay
            }

            ListView {
                id: pageList
                anchors.fill: parent
                model: 200
                delegate: Text { text: "Seite " + index; height: 30 }
            }

            Dialog {
                id: lower
                anchors.centerIn: parent
                width: 800
                height: 600
                modal: true
                ListView {
                    id: lowerList
                    anchors.fill: parent
                    clip: true
                    model: 200
                    delegate: Text { text: "Unten " + index; height: 30 }
                }
            }

            Dialog {
                id: middle
                anchors.centerIn: parent
                width: 500
                height: 400
                modal: true
                z: 1
                ListView {
                    id: middleList
                    anchors.fill: parent
                    clip: true
                    model: 200
                    delegate: Text { text: "Mitte " + index; height: 30 }
                }
            }

            // Below a header of its own that takes no wheel.
            Popup {
                id: upper
                anchors.centerIn: parent
                width: 300
                height: 300
                z: 2
                ListView {
                    id: upperList
                    anchors.fill: parent
                    anchors.topMargin: 100
                    clip: true
                    model: 200
                    delegate: Text { text: "Oben " + index; height: 30 }
                }
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_wheel_data() {
        return [
            { tag: "modal dialog over a modal dialog: its list", open: ["lower", "middle"],
              at: "middleList", moves: "middleList" },
            { tag: "plain popup over a modal dialog: its list", open: ["lower", "upper"],
              at: "upperList", moves: "upperList" },
            { tag: "plain popup over a modal dialog: beside its list", open: ["lower", "upper"],
              at: "upperHeader", moves: "" },
            { tag: "veil of the upper dialog", open: ["lower", "middle"], at: "corner", moves: "" },
            { tag: "dialog covered by the veil of the one above", open: ["lower", "middle", "upper"],
              modalUpper: true, at: "middleEdge", moves: "" },
            { tag: "three deep: the top list", open: ["lower", "middle", "upper"], modalUpper: true,
              at: "upperList", moves: "upperList" },
            { tag: "no modal popup beneath: as without the relay", open: ["upper"],
              at: "upperList", moves: "upperList" },
            // Qt 6.4's own delivery, for which the relay exists: when a later Qt passes this
            // wheel on by itself, the relay can go.
            { tag: "without the relay Qt keeps the wheel", open: ["lower", "middle"], noRelay: true,
              at: "middleList", moves: "" },
        ]
    }

    function test_wheel(data) {
        const scene = createTemporaryObject(sceneComponent, testCase)
        if (data.noRelay)
            scene.relay.overlay = null
        scene.upper.modal = data.modalUpper === true
        for (const name of data.open) {
            scene[name].open()
            tryCompare(scene[name], "opened", true)
        }
        const spots = {
            middleList: [scene.middleList, 250, 200],
            upperList: [scene.upperList, 150, 100],
            upperHeader: [scene.upper.contentItem, 150, 40],
            corner: [scene.page, 20, 20],
            middleEdge: [scene.middleList, 20, 20],
        }
        const spot = spots[data.at]
        const lists = ["page", "lowerList", "middleList", "upperList"]
        for (let i = 0; i < 5; ++i)
            mouseWheel(spot[0], spot[1], spot[2], 0, -120)
        wait(300)
        for (const name of lists) {
            if (name === data.moves)
                verify(scene[name].contentY > 100, name + " stays at " + scene[name].contentY)
            else
                compare(scene[name].contentY, 0, name + " moved")
        }
    }
}
