import QtQuick
import QtQuick.Controls

// The scrolling box of a text area that lies in a body which scrolls itself. A ScrollView keeps
// every wheel turned over it, also one its text cannot follow; this one keeps only a wheel that
// moves its text, and passes one turned at the text's end (or over a text that has nothing to
// scroll) on to the body, as every other part of the body does.
ScrollView {
    id: view

    // Whether the text's own view can still move for a wheel turned by `dy` (above 0: away from
    // the user, towards the text's start).
    function canFollow(dy) {
        const flick = contentItem as Flickable
        if (!flick)
            return true
        if (dy > 0)
            return flick.contentY > flick.originY + 0.5
        if (dy < 0)
            return flick.contentY + flick.height < flick.originY + flick.contentHeight - 0.5
        return true
    }

    clip: true

    // Sees each wheel before the text and its view and decides, for that wheel, whether the view
    // takes it; it takes none itself. A property, not a child: children go into the text's view.
    property Item wheelGate: MouseArea {
        parent: view
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            const dy = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.pixelDelta.y
            view.wheelEnabled = view.canFollow(dy)
            wheel.accepted = false
        }
    }
}
