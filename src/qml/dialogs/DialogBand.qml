import QtQuick
import KlarVis

// A band rounded on one side only: a dialog's header or footer, a panel's tab. Qt 6.4 has no
// per-corner radii. An opaque band is a rounded rectangle with its inner half covered by a square
// one; a translucent one must not be drawn twice anywhere, so its rounded end is a clipped
// rounded rectangle beside the square part. `inset` keeps the band off a frame's border on its
// three outer sides.
Item {
    id: band

    property color color: "transparent"
    property real radius: 8
    // A dialog's bands name their side by this; every other user by `roundedSide`.
    property bool roundTop: true
    // "top", "bottom", "left" or "right": the side whose two corners are rounded.
    property string roundedSide: roundTop ? "top" : "bottom"
    property real inset: 0

    readonly property bool vertical: roundedSide === "top" || roundedSide === "bottom"
    readonly property bool _translucent: color.a < 1
    readonly property string _innerSide: ({ top: "bottom", bottom: "top", left: "right", right: "left" })[roundedSide]

    Item {
        id: area
        anchors.fill: parent
        anchors.topMargin: band._innerSide === "top" ? 0 : band.inset
        anchors.bottomMargin: band._innerSide === "bottom" ? 0 : band.inset
        anchors.leftMargin: band._innerSide === "left" ? 0 : band.inset
        anchors.rightMargin: band._innerSide === "right" ? 0 : band.inset

        Item {
            id: roundedEnd
            clip: band._translucent
            x: band.roundedSide === "right" ? area.width - width : 0
            y: band.roundedSide === "bottom" ? area.height - height : 0
            width: band.vertical || !band._translucent ? area.width : Math.min(area.width, band.radius)
            height: !band.vertical || !band._translucent ? area.height : Math.min(area.height, band.radius)

            Rectangle {
                color: band.color
                radius: band.radius
                x: band.roundedSide === "right" ? roundedEnd.width - width : 0
                y: band.roundedSide === "bottom" ? roundedEnd.height - height : 0
                width: band.vertical || !band._translucent ? area.width : 2 * band.radius
                height: !band.vertical || !band._translucent ? area.height : 2 * band.radius
            }
        }

        // The inner half when opaque, all but the rounded end when translucent.
        Rectangle {
            readonly property real across: band._translucent
                                           ? (band.vertical ? area.height : area.width) - band.radius
                                           : (band.vertical ? area.height : area.width) / 2
            color: band.color
            x: band.roundedSide === "left" ? area.width - width : 0
            y: band.roundedSide === "top" ? area.height - height : 0
            width: band.vertical ? area.width : Math.max(0, across)
            height: band.vertical ? Math.max(0, across) : area.height
        }
    }
}
