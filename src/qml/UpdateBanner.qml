import QtQuick
import KlarVis

// Stand-in for the update banner at the top of the window. It takes no room while hidden, and
// its height changes are animated so the top bar below it glides.
Item {
    id: updateBanner

    signal openWhatsNew()
    signal requestInstall()

    readonly property bool shown: Updates.updateBannerVisible ?? false

    visible: shown
    height: shown ? content.implicitHeight + 16 : 0
    clip: true

    Behavior on height {
        NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
    }

    // Chrome over the picture takes its own presses, hover and wheel.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Item {
        id: content
        implicitHeight: 40
    }
}
