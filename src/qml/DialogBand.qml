import QtQuick

// The header or footer band of a dialog: rounded only at its two outer corners. Qt 6.4 has no
// per-corner radius, so a square strip covers the rounding along the inner edge.
Item {
    id: band

    property color color: "transparent"
    property real radius: 8
    // true: the top corners are rounded (header); false: the bottom ones (footer).
    property bool roundTop: true

    Rectangle {
        anchors.fill: parent
        radius: band.radius
        color: band.color
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.min(band.radius, parent.height)
        y: band.roundTop ? parent.height - height : 0
        color: band.color
    }
}
