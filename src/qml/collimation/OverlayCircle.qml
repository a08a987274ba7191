import QtQuick
import QtQuick.Shapes
import KlarVis
import "../js/LiveViewGeometry.js" as Geo

// One overlay circle as a scene-graph path, in its parent's pixels. The item spans only the
// circle's square, so a change of this circle re-tessellates and repaints this circle alone.
Shape {
    id: circle

    property real cx: 0
    property real cy: 0
    property real radius: 0
    property color color: "white"
    property real lineWidth: 1
    property int lineStyle: 0

    readonly property real _reach: radius + lineWidth

    x: cx - _reach
    y: cy - _reach
    width: 2 * _reach
    height: 2 * _reach
    antialiasing: true

    ShapePath {
        fillColor: "transparent"
        strokeColor: circle.color
        strokeWidth: circle.lineWidth
        strokeStyle: Geo.strokeDashed(circle.lineStyle) ? ShapePath.DashLine : ShapePath.SolidLine
        dashPattern: Geo.dashPattern(circle.lineStyle)
        capStyle: ShapePath.FlatCap
        joinStyle: ShapePath.MiterJoin

        // From three o'clock, clockwise, where the dash pattern starts.
        PathAngleArc {
            centerX: circle._reach
            centerY: circle._reach
            radiusX: circle.radius
            radiusY: circle.radius
            startAngle: 0
            sweepAngle: 360
        }
    }
}
