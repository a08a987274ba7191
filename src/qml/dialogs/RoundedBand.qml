import QtQuick
import KlarVis

// A band rounded on one side only (Qt 6.4 has no per-corner radii). The rounded end is a clipped
// rounded rectangle beside a square part, with no overlap, so a translucent colour stays even.
Item {
    id: band

    property color color: "transparent"
    property int radius: 8
    // "top", "bottom", "left" or "right": the side whose two corners are rounded.
    property string roundedSide: "top"

    readonly property bool vertical: roundedSide === "top" || roundedSide === "bottom"

    Rectangle {
        id: squarePart
        color: band.color
        x: band.roundedSide === "left" ? band.radius : 0
        y: band.roundedSide === "top" ? band.radius : 0
        width: band.vertical ? band.width : Math.max(0, band.width - band.radius)
        height: band.vertical ? Math.max(0, band.height - band.radius) : band.height
    }

    Item {
        id: roundedEnd
        clip: true
        x: band.roundedSide === "right" ? Math.max(0, band.width - band.radius) : 0
        y: band.roundedSide === "bottom" ? Math.max(0, band.height - band.radius) : 0
        width: band.vertical ? band.width : Math.min(band.width, band.radius)
        height: band.vertical ? Math.min(band.height, band.radius) : band.height

        Rectangle {
            color: band.color
            radius: band.radius
            x: band.roundedSide === "right" ? -band.radius : 0
            y: band.roundedSide === "bottom" ? -band.radius : 0
            width: band.vertical ? band.width : 2 * band.radius
            height: band.vertical ? 2 * band.radius : band.height
        }
    }
}
