import QtQuick

// The pointer over a control of the settings drawer with a tool tip. The tip waits until the
// pointer moves on the control: a list that closes leaves the pointer resting on whatever lay
// beneath it, and a tip coming up there would cover the box just chosen in. A press puts the tip
// away until the pointer leaves, so it does not stay behind the dialog that the press opens.
HoverHandler {
    property point restingAt
    property bool moved: false
    property bool dismissed: false
    readonly property bool showTip: hovered && moved && !dismissed

    onHoveredChanged: {
        restingAt = point.position
        moved = false
        dismissed = false
    }
    onPointChanged: {
        if (hovered && (point.position.x !== restingAt.x || point.position.y !== restingAt.y))
            moved = true
    }
}
