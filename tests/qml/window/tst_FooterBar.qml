import QtQuick
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The footer against the real backend with its scripted camera: which items each page and camera
// state shows, the camera label's text and colour, and the calibration indicator.
TestCase {
    id: testCase
    name: "FooterBar"
    when: windowShown
    visible: true
    width: 1200
    height: 100

    readonly property var footerItems: ["cameraLabel", "cameraSeparator", "calibrationIndicator",
                                        "versionSeparator", "versionLabel"]

    Component {
        id: footerComponent
        Item {
            property alias footer: footer
            anchors.fill: parent
            FooterBar {
                id: footer
                width: parent.width
                page: "collimation"
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Collimation.controller.frameInfoChanged("")
    }

    function makeFooter(page, running) {
        const host = createTemporaryObject(footerComponent, testCase)
        verify(host)
        host.footer.page = page
        host.footer.running = running
        return host.footer
    }

    function shownItems(footer) {
        return footerItems.filter(name => Helpers.part(testCase, footer, name).visible)
    }

    function test_rules_data() {
        const name = Collimation.selectedCameraName
        return [
            { tag: "home page", page: "home", running: true, frameInfo: "1920 x 1080",
              shown: ["versionSeparator", "versionLabel"] },
            { tag: "telescope page", page: "telescope", running: false, frameInfo: "",
              shown: ["versionSeparator", "versionLabel"] },
            { tag: "live view, never started", page: "collimation", running: false, frameInfo: "",
              shown: ["cameraLabel", "versionSeparator", "versionLabel"], label: name, muted: true },
            { tag: "live view, running", page: "collimation", running: true, frameInfo: "1920 x 1080",
              shown: footerItems, label: name + "  (1920 x 1080)", muted: false },
            { tag: "live view, stopped after a run", page: "collimation", running: false, frameInfo: "640 x 480",
              shown: ["cameraLabel", "versionSeparator", "versionLabel"], label: name + "  (640 x 480)",
              muted: true },
        ]
    }

    function test_rules(data) {
        verify(Collimation.selectedCameraName !== "", "the scripted camera is selected")
        Collimation.controller.frameInfoChanged(data.frameInfo)
        const footer = makeFooter(data.page, data.running)
        compare(shownItems(footer), data.shown)
        compare(Helpers.part(testCase, footer, "versionLabel").text, "v" + AppInfo.appVersion)
        if (data.label === undefined)
            return
        const label = Helpers.part(testCase, footer, "cameraLabel")
        compare(label.text, data.label)
        Helpers.sameColor(testCase, label.color, data.muted ? Theme.textMuted : Theme.text)
    }

    // A centre taken from a calibration turns the indicator green at once; moving it by hand
    // afterwards turns it back.
    function test_calibrationIndicator() {
        const before = { x: Collimation.centerX, y: Collimation.centerY, offsetX: Collimation.offsetX,
                         offsetY: Collimation.offsetY, offsetEnabled: Collimation.offsetEnabled,
                         locked: Collimation.locked }
        const footer = makeFooter("collimation", true)
        const dot = Helpers.part(testCase, footer, "calibrationDot")
        const label = Helpers.part(testCase, footer, "calibrationLabel")
        try {
            verify(!Collimation.calibrated)
            Helpers.sameColor(testCase, dot.color, "#F44336")
            compare(label.text, "Nicht kalibriert")
            Helpers.sameColor(testCase, label.color, Theme.textMuted)

            Collimation.controller.calibrationCompleted(Qt.point(700.5, 400.25))
            Collimation.acceptPendingCenter()
            verify(Collimation.calibrated)
            Helpers.sameColor(testCase, dot.color, "#4CAF50")
            compare(label.text, "Kalibriert")
            Helpers.sameColor(testCase, label.color, "#4CAF50")
            compare(dot.width, 9)
            compare(dot.radius, 4.5)

            Collimation.centerX = 710
            verify(!Collimation.calibrated)
            Helpers.sameColor(testCase, dot.color, "#F44336")
            compare(label.text, "Nicht kalibriert")
            Helpers.sameColor(testCase, label.color, Theme.textMuted)
        } finally {
            if (!before.locked)
                Collimation.unlockCalibration()
            Collimation.centerX = before.x
            Collimation.centerY = before.y
            Collimation.offsetX = before.offsetX
            Collimation.offsetY = before.offsetY
            Collimation.offsetEnabled = before.offsetEnabled
        }
    }
}
