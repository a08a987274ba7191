import QtQuick
import QtTest
import "qrc:/qt/qml/KlarVis/js/WindowGeometry.js" as WindowGeometry

// Where the windows open and what the main window stores when it closes.
TestCase {
    id: testCase
    name: "WindowGeometry"

    function init() {
        failOnWarning(/.*/)
    }

    function test_targetPosition_data() {
        const fullHd = Qt.rect(0, 0, 1920, 1080)
        return [
            { tag: "nothing saved: centred", saved: Qt.rect(0, 0, 0, 0), screen: fullHd, size: [1600, 950],
              expected: Qt.point(160, 65) },
            { tag: "centred, halves round upward", saved: Qt.rect(0, 0, 0, 0), screen: Qt.rect(0, 0, 1365, 768),
              size: [1024, 600], expected: Qt.point(171, 84) },
            { tag: "saved place on the screen", saved: Qt.rect(200, 100, 1200, 800), screen: fullHd,
              size: [1200, 800], expected: Qt.point(200, 100) },
            { tag: "far right: 120 px stay on the screen", saved: Qt.rect(5000, 100, 1200, 800), screen: fullHd,
              size: [1200, 800], expected: Qt.point(1800, 100) },
            { tag: "far left: 120 px stay on the screen", saved: Qt.rect(-5000, 100, 1200, 800), screen: fullHd,
              size: [1200, 800], expected: Qt.point(-1080, 100) },
            { tag: "above the screen: top edge", saved: Qt.rect(200, -300, 1200, 800), screen: fullHd,
              size: [1200, 800], expected: Qt.point(200, 0) },
            { tag: "below the screen: 80 px above its bottom", saved: Qt.rect(200, 3000, 1200, 800), screen: fullHd,
              size: [1200, 800], expected: Qt.point(200, 1000) },
            { tag: "second screen left of the first", saved: Qt.rect(-1500, 50, 1200, 800),
              screen: Qt.rect(-1920, 0, 1920, 1080), size: [1200, 800], expected: Qt.point(-1500, 50) },
            // With the window's room known (the screen less the desktop's panels and the frame).
            { tag: "first start on a small screen: centred in the room", saved: Qt.rect(0, 0, 0, 0),
              screen: Qt.rect(0, 0, 1366, 768), size: [1334, 704], room: Qt.size(1334, 704), expected: Qt.point(16, 32) },
            { tag: "first start on full HD: centred as without", saved: Qt.rect(0, 0, 0, 0), screen: fullHd,
              size: [1600, 950], room: Qt.size(1888, 1016), expected: Qt.point(160, 65) },
            { tag: "task bar below: centred, but clear of it", saved: Qt.rect(0, 0, 0, 0), screen: fullHd,
              size: [1600, 950], room: Qt.size(1888, 976), expected: Qt.point(160, 58) },
            { tag: "saved off-screen and too large: centred in the room", saved: Qt.rect(-100, -25, 1600, 950),
              screen: Qt.rect(0, 0, 1366, 768), size: [1334, 704], room: Qt.size(1334, 704), expected: Qt.point(16, 32) },
            { tag: "too large on a second screen: centred on it", saved: Qt.rect(1800, 50, 1600, 950),
              screen: Qt.rect(1920, 0, 1366, 768), size: [1334, 704], room: Qt.size(1334, 704),
              expected: Qt.point(1936, 32) },
            { tag: "saved size that fits: its place, kept on the screen", saved: Qt.rect(-100, -25, 1200, 700),
              screen: Qt.rect(0, 0, 1366, 768), size: [1200, 700], room: Qt.size(1334, 704), expected: Qt.point(-100, 0) },
            { tag: "only the height did not fit: x kept, y centred", saved: Qt.rect(300, 500, 1000, 900),
              screen: Qt.rect(0, 0, 1366, 768), size: [1000, 704], room: Qt.size(1334, 704), expected: Qt.point(300, 32) },
        ]
    }

    function test_targetPosition(data) {
        compare(WindowGeometry.targetPosition(data.saved, data.screen, data.size[0], data.size[1], data.room),
                data.expected)
    }

    function test_windowRoom_data() {
        return [
            { tag: "one screen less its panel and the frame", screen: 768, desktop: 740, expected: 676 },
            { tag: "desktop of two screens: the screen", screen: 1366, desktop: 3286, expected: 1302 },
            { tag: "desktop not known", screen: 1366, desktop: 0, expected: 1302 },
            { tag: "nothing known", screen: 0, desktop: 0, expected: 0 },
        ]
    }

    function test_windowRoom(data) {
        compare(WindowGeometry.windowRoom(data.screen, data.desktop, 64), data.expected)
    }

    function test_splashPosition_data() {
        return [
            { tag: "full HD at the origin", screen: Qt.rect(0, 0, 1920, 1080), expected: Qt.point(730, 390) },
            { tag: "left screen cut toward zero", screen: Qt.rect(-1365, 0, 1365, 768), expected: Qt.point(-912, 234) },
        ]
    }

    function test_splashPosition(data) {
        compare(WindowGeometry.splashPosition(data.screen, 460, 300), data.expected)
    }

    function test_closingGeometry_data() {
        const normal = Qt.rect(100, 80, 1200, 700)
        const screenSized = Qt.rect(0, 0, 1920, 1050)
        return [
            { tag: "windowed: the current geometry", maximized: false, normal: Qt.rect(5, 5, 1100, 650),
              current: normal, expected: { x: 100, y: 80, width: 1200, height: 700, maximized: false } },
            { tag: "maximized: the restore-down geometry", maximized: true, normal: normal, current: screenSized,
              expected: { x: 100, y: 80, width: 1200, height: 700, maximized: true } },
            { tag: "small restore-down size: the start size", maximized: true, normal: Qt.rect(40, 30, 300, 700),
              current: screenSized, expected: { x: 40, y: 30, width: 1600, height: 950, maximized: true } },
            { tag: "small height alone: the start size", maximized: true, normal: Qt.rect(40, 30, 1200, 399),
              current: screenSized, expected: { x: 40, y: 30, width: 1600, height: 950, maximized: true } },
        ]
    }

    function test_closingGeometry(data) {
        compare(WindowGeometry.closingGeometry(data.maximized, data.normal, data.current, 1600, 950), data.expected)
    }

    property var calls: []

    QtObject {
        id: camera
        property bool running: true
        function stopCamera() {
            calls = calls.concat(["stopCamera"])
            running = false
        }
    }

    QtObject {
        id: settings
        function saveWindowGeometry(x, y, w, h, maximized) {
            calls = calls.concat(["save " + [x, y, w, h, maximized].join(" ")])
        }
    }

    function test_closeWindowOrder_data() {
        return [
            { tag: "camera running", running: true,
              expected: ["stopCamera", "save 100 80 1200 700 true", "quit"] },
            { tag: "camera stopped", running: false, expected: ["save 100 80 1200 700 true", "quit"] },
        ]
    }

    function test_closeWindowOrder(data) {
        calls = []
        camera.running = data.running
        WindowGeometry.closeWindow(camera, settings, () => { calls = calls.concat(["quit"]) }, true,
                                   Qt.rect(100, 80, 1200, 700), Qt.rect(0, 0, 1920, 1050), 1600, 950)
        compare(calls, data.expected)
    }

    function test_startSide_data() {
        return [
            { tag: "nothing saved: the default", saved: 0, available: 1080, expected: 950 },
            { tag: "nothing saved on a small screen: the screen's room", saved: 0, available: 768, expected: 768 },
            { tag: "saved side within the screen", saved: 700, available: 1080, expected: 700 },
            { tag: "absurd side: the screen's room", saved: 99999999, available: 1040, expected: 1040 },
            { tag: "no screen known: as saved", saved: 1200, available: 0, expected: 1200 },
        ]
    }

    function test_startSide(data) {
        compare(WindowGeometry.startSide(data.saved, 950, data.available), data.expected)
    }

    // The layout's minimum holds wherever it fits; a smaller screen's room wins over it.
    function test_minimumSide_data() {
        return [
            { tag: "full HD: the layout's minimum", wanted: 1024, room: 1888, expected: 1024 },
            { tag: "1024 wide screen: its room", wanted: 1024, room: 992, expected: 992 },
            { tag: "600 high screen: its room", wanted: 600, room: 536, expected: 536 },
            { tag: "no screen known: the layout's minimum", wanted: 600, room: 0, expected: 600 },
        ]
    }

    function test_minimumSide(data) {
        compare(WindowGeometry.minimumSide(data.wanted, data.room), data.expected)
    }
}
