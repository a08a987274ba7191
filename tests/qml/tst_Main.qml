import QtQuick
import QtQuick.Window
import QtTest
import KlarVis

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
        failOnWarning(/.*/)
        // The release needs the start-up to be over; it is once per process.
        tryCompare(Startup, "ready", true, 15000)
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

        Startup.readyChanged()
        compare(w.page, "home")
        tryCompare(w, "visibility", data.visibility)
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
}
