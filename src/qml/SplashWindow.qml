import QtQuick
import QtQuick.Controls
import QtQuick.Window
import KlarVis

Window {
    id: splash

    property bool firstFrameReported: false

    width: 480
    height: 300
    flags: Qt.SplashScreen | Qt.FramelessWindowHint
    color: "#212121"
    visible: !Startup.ready

    onFrameSwapped: {
        if (firstFrameReported)
            return
        firstFrameReported = true
        Startup.markSplashShown()
    }

    onVisibleChanged: {
        if (!visible)
            splash.destroy()
    }

    Column {
        anchors.centerIn: parent
        spacing: 16

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "KlarVis"
            color: "white"
            font.pixelSize: 40
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Startup.message
            textFormat: Text.PlainText
            color: "#bdbdbd"
        }
    }
}
