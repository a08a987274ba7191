import QtQuick
import KlarVis

// The header or footer band of a dialog: two corners rounded on the outer side, two square on
// the inner one. Qt 6.4 has no per-corner radii, so a rounded rectangle is covered on its inner
// half by a square one. `inset` keeps the band off the frame's border on the three outer sides.
Item {
    id: band

    property color color
    property real radius: 8
    property bool roundTop: true
    property real inset: 0

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: band.roundTop ? band.inset : 0
        anchors.bottomMargin: band.roundTop ? 0 : band.inset
        anchors.leftMargin: band.inset
        anchors.rightMargin: band.inset
        radius: band.radius
        color: band.color

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            y: band.roundTop ? parent.height / 2 : 0
            height: parent.height / 2
            color: band.color
        }
    }
}
