import QtQuick
import KlarVis

// The pointer over a control of the settings drawer with a tool tip: the tip waits until the
// pointer moves onto the control, since the drawer sliding in or a list that closes leaves the
// pointer resting on whatever came beneath it. A press puts the tip away until the pointer leaves,
// so it does not stay behind the dialog that the press opens.
PointerHover {
    property bool dismissed: false
    readonly property bool showTip: hovered && !dismissed

    onHoveredChanged: dismissed = false
}
