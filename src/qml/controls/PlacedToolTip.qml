import QtQuick
import QtQuick.Controls
import "../js/ToolTipShape.js" as ToolTipShape

// A tool tip that its owner places itself, where it covers none of the controls around: like
// every tip of the window it takes no click, and its text wraps at the readable width or within
// the room its owner gives it.
ToolTip {
    id: tip

    // The widest text the owner's room takes beside it. A room narrower than a few words is not
    // taken: the tip keeps that width and lies over what is beside the room, taking no click there.
    property real textRoom: ToolTipShape.readableWidth
    // Where given, the room the window leaves the tip, as `ToolTipShape.placeFree` takes it: the
    // tip then finds its own place there, clear of every control, and the owner's place is unused.
    property var roomOf: null
    readonly property real leastTextWidth: 160

    contentWidth: Math.min(implicitContentWidth, ToolTipShape.readableWidth, Math.max(leastTextWidth, textRoom))

    Component.onCompleted: {
        ToolTipShape.passive(tip)
        if (roomOf)
            ToolTipShape.placeFree(tip, owner => tip.roomOf(owner))
    }
}
