import QtQuick
import QtQuick.Controls
import KlarVis

// Saves a screenshot: the capture area as displayed (with markings) or the bare camera frame,
// as the settings choose. A success shows a check mark for a moment; a failure is reported by
// `failed`, which the window turns into its hint toast.
Item {
    id: screenshotButton

    // The item a screenshot with markings grabs.
    property Item captureArea: null
    property bool running: Collimation.running
    // The room its tip shows in (see PlacedToolTip.roomOf); without one it shows below the button.
    property var tipRoomOf: null
    readonly property bool flashing: screenshotFlash.running

    signal failed()

    function takeScreenshot() {
        if (!Settings.screenshotIncludeOverlays) {
            if (Collimation.captureScreenshot() !== "")
                screenshotFlash.restart()
            else
                failed()
            return
        }
        const path = Collimation.nextScreenshotFilePath()
        if (path === "" || !captureArea) {
            failed()
            return
        }
        // Written by the controller, by the same save as the bare frame.
        const started = captureArea.grabToImage(result => {
            if (Collimation.saveScreenshotImage(path, result.image)) {
                Collimation.noteScreenshotSaved(path)
                screenshotFlash.restart()
            } else {
                screenshotButton.failed()
            }
        })
        if (!started)
            failed()
    }

    function tooltipText() {
        if (Settings.screenshotPath === "")
            return qsTranslate("Main", "Screenshot — Zielordner erst in den Einstellungen wählen")
        if (Settings.screenshotIncludeOverlays)
            return qsTranslate("Main", "Screenshot mit Markierungen speichern\n%1").arg(Settings.screenshotPath)
        return qsTranslate("Main", "Screenshot ohne Markierungen speichern\n%1").arg(Settings.screenshotPath)
    }

    width: 32
    height: 32
    visible: running
    opacity: screenshotFlash.running || shotHover.hovered ? 1.0 : 0.8

    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }

    Timer {
        id: screenshotFlash
        objectName: "screenshotFlash"
        interval: 1200
    }

    ContrastPlate {
        anchors.fill: parent
        anchors.margins: -5
    }

    Image {
        id: icon
        objectName: "screenshotIcon"
        anchors.fill: parent
        sourceSize: "64x64"
        smooth: true
        source: screenshotFlash.running ? "qrc:/icon_check.svg" : "qrc:/icon_camera.svg"
    }

    MouseArea {
        id: shotMouse
        objectName: "shotMouse"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: screenshotButton.takeScreenshot()

        // The button comes up with the camera, maybe under a resting pointer: its look and tip
        // wait until the pointer moves onto it.
        PointerHover {
            id: shotHover
            item: shotMouse
        }
    }

    // Clear of every control around: above the button it would lie over the top bar's settings
    // link and camera status, which its text sends the user to.
    PlacedToolTip {
        objectName: "shotTip"
        parent: shotMouse
        visible: shotHover.hovered && Settings.showTooltips
        text: screenshotButton.tooltipText()
        x: shotMouse.width - width
        y: shotMouse.height + 5 + 8
        roomOf: screenshotButton.tipRoomOf
    }
}
