import QtQuick
import QtQuick.Window
import KlarVis
import "../js/VersionText.js" as VersionText
import "../js/WindowGeometry.js" as WindowGeometry

// The start-up window: wordmark, product name, the current start-up step and a runner. Its look
// is fixed and follows neither the palette nor the Material style.
Window {
    id: splash

    readonly property color accent: Theme.accent
    readonly property color plateTop: Theme.splashPlateTop
    readonly property color plateBottom: Theme.splashPlateBottom
    readonly property string shortVersion: VersionText.shortVersion(AppInfo.appVersion)
    property bool _reported: false

    readonly property point _position: WindowGeometry.splashPosition(
        Qt.rect(Screen.virtualX, Screen.virtualY, Screen.width, Screen.height), width, height)

    width: 460
    height: 300
    flags: Qt.SplashScreen | Qt.FramelessWindowHint
    transientParent: null
    color: "transparent"
    x: _position.x
    y: _position.y
    visible: !Startup.ready

    // The minimum display time counts what the user sees, so it starts with the first frame on
    // screen, not with the window's construction. Emitted on the render thread; QML receives it
    // queued on the GUI thread, where the start-up timer lives.
    onFrameSwapped: {
        if (_reported)
            return
        _reported = true
        Startup.markSplashShown()
    }

    Rectangle {
        id: plate
        anchors.fill: parent
        radius: 14
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.10)
        gradient: Gradient {
            GradientStop { position: 0.0; color: splash.plateTop }
            GradientStop { position: 1.0; color: splash.plateBottom }
        }

        Image {
            id: wordmark
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 90
            height: 160
            // Rasterised at its display height: scaling a larger raster down frays thin lines.
            sourceSize.height: 160
            fillMode: Image.PreserveAspectFit
            smooth: true
            source: "qrc:/logo_wordmark.svg"
        }

        Row {
            id: productNameRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: 192

            Text {
                id: productName
                objectName: "productName"
                text: "klarVis " + splash.shortVersion
                font.pixelSize: 26
                font.letterSpacing: 1.2
                color: Theme.splashText
            }
        }

        Text {
            id: stepLine
            objectName: "stepLine"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Qt.rgba(1, 1, 1, 0.55)
            text: Startup.message !== "" ? Startup.message : qsTr("Wird gestartet …")
        }

        Rectangle {
            id: track
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: plate.width - 72
            height: 2
            radius: 1
            clip: true
            color: Qt.rgba(1, 1, 1, 0.08)

            Rectangle {
                id: runner
                width: track.width * 0.32
                height: track.height
                radius: 1
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: Qt.rgba(splash.accent.r, splash.accent.g, splash.accent.b, 0) }
                    GradientStop { position: 0.5; color: splash.accent }
                    GradientStop { position: 1.0; color: Qt.rgba(splash.accent.r, splash.accent.g, splash.accent.b, 0) }
                }

                NumberAnimation on x {
                    from: -runner.width
                    to: track.width
                    duration: 1150
                    easing.type: Easing.InOutQuad
                    loops: Animation.Infinite
                    running: splash.visible
                }
            }
        }

        Text {
            objectName: "versionCorner"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 10
            anchors.bottomMargin: 10
            font.pixelSize: 10
            color: Qt.rgba(1, 1, 1, 0.25)
            text: AppInfo.appVersion
        }
    }
}
