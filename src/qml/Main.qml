import QtQuick
import QtQuick.Controls
import QtQuick.Window
import KlarVis

ApplicationWindow {
    id: window

    readonly property int startWidth: 1280
    readonly property int startHeight: 800

    // Last geometry while not maximised, kept for the restore-down size.
    property rect normalGeometry: Qt.rect(x, y, width, height)

    title: "KlarVis"
    visible: false
    width: startWidth
    height: startHeight

    function openInSavedGeometry() {
        if (Settings.savedWindowWidth >= 400 && Settings.savedWindowHeight >= 400) {
            window.x = Settings.savedWindowX
            window.y = Settings.savedWindowY
            window.width = Settings.savedWindowWidth
            window.height = Settings.savedWindowHeight
        }
        if (Settings.savedWindowMaximized)
            window.showMaximized()
        else
            window.showNormal()
    }

    function rememberNormalGeometry() {
        if (window.visibility === Window.Windowed)
            normalGeometry = Qt.rect(x, y, width, height)
    }

    onXChanged: rememberNormalGeometry()
    onYChanged: rememberNormalGeometry()
    onWidthChanged: rememberNormalGeometry()
    onHeightChanged: rememberNormalGeometry()

    onClosing: function(close) {
        Collimation.stopCamera()
        const maximized = window.visibility === Window.Maximized
        const g = maximized ? normalGeometry : Qt.rect(x, y, width, height)
        Settings.saveWindowGeometry(g.x, g.y,
                                    g.width < 400 ? startWidth : g.width,
                                    g.height < 400 ? startHeight : g.height,
                                    maximized)
        Qt.quit()
    }

    Connections {
        target: Startup
        function onReadyChanged() {
            if (Startup.ready)
                window.openInSavedGeometry()
        }
    }

    Component.onCompleted: {
        if (Startup.ready)
            openInSavedGeometry()
        else
            splashComponent.createObject(null)
    }

    Component {
        id: splashComponent
        SplashWindow {}
    }

    Label {
        anchors.centerIn: parent
        text: "KlarVis"
        font.pixelSize: 32
    }
}
