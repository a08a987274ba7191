import QtQuick
import QtQuick.Shapes
import KlarVis
import "../js/LiveViewGeometry.js" as Geo

// While a calibration runs: the translucent pie sector in which the blob counts as inside for
// the current position, red (outside or absent) through yellow to green (on the centre line).
// It maps the effective centre through the same rectangles as the overlay, so apex and circles
// agree also when the camera delivers another size than requested, and it is clipped to the
// picture.
Item {
    id: sectorClip

    // The video item's rectangles; before the first frame the display rectangle of the configured
    // resolution stands in.
    property rect sourceRect: Qt.rect(0, 0, -1, -1)
    property rect destRect: Qt.rect(0, 0, 0, 0)
    property rect displayRect: Qt.rect(0, 0, 0, 0)
    property bool running: Collimation.running

    readonly property var _mapping: Geo.sectorMapping(sourceRect, destRect, displayRect,
                                                      Collimation.resolutionX, Collimation.resolutionY)
    readonly property real interval: Geo.sectorInterval(Collimation.totalGuidePositions)
    readonly property real nominalDeg: _shape.nominalDeg
    readonly property real halfWidth: Geo.sectorHalfWidth
    readonly property real radius: _shape.radius
    readonly property real cxFull: _centre.x
    readonly property real cyFull: _centre.y
    readonly property point _centre: Geo.effectiveCentre(Collimation.centerX, Collimation.centerY,
                                                         Collimation.offsetX, Collimation.offsetY,
                                                         Collimation.offsetEnabled)
    readonly property var _shape: Geo.sectorShape(_mapping.src, _mapping.dst, _mapping.dst, cxFull, cyFull,
                                                  Collimation.currentGuideIndex,
                                                  Collimation.totalGuidePositions)
    readonly property real sectorCx: _shape.cx
    readonly property real sectorCy: _shape.cy
    readonly property real edge1X: _shape.edge1X
    readonly property real edge1Y: _shape.edge1Y
    readonly property real edge2X: _shape.edge2X
    readonly property real edge2Y: _shape.edge2Y
    // The scale and the frame point at the middle of the picture, as the mapping above gives them.
    readonly property real overlayHeight: height
    readonly property real heightScale: overlayHeight / Math.max(1, Collimation.resolutionY)
    readonly property real pxScale: Geo.pxScale(_mapping.src, _mapping.dst)
    readonly property real isolatedZoom: heightScale > 0 && pxScale > 0 ? pxScale / heightScale : 1
    readonly property real alpha: !Collimation.calibrationActive && isolatedZoom > 1 ? 1 - 1 / isolatedZoom : 0
    readonly property real refX: _mapping.src.x + _mapping.src.width / 2
    readonly property real refY: _mapping.src.y + _mapping.src.height / 2
    readonly property real hue: Geo.sectorHue(Collimation.blobSectorAlignment)
    readonly property color sectorColor: Qt.hsla(hue, 0.85, 0.50, 1.0)

    x: _mapping.dst.x
    y: _mapping.dst.y
    width: _mapping.dst.width
    height: _mapping.dst.height
    clip: true
    visible: Geo.sectorVisible(running, Collimation.calibrationActive, Collimation.currentGuideIndex,
                               Collimation.totalGuidePositions)

    Shape {
        id: sectorShape
        anchors.fill: parent
        antialiasing: true
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            // Opaque on purpose: the GL renderer of Qt 6.4 skips a fill whose colour is
            // transparent, gradient or not; the gradient replaces the colour.
            fillColor: "white"
            startX: sectorClip.sectorCx
            startY: sectorClip.sectorCy
            fillGradient: LinearGradient {
                x1: sectorClip.edge1X
                y1: sectorClip.edge1Y
                x2: sectorClip.edge2X
                y2: sectorClip.edge2Y
                GradientStop { position: 0.0; color: Qt.hsla(sectorClip.hue, 0.85, 0.50, 0.0) }
                GradientStop { position: 0.18; color: Qt.hsla(sectorClip.hue, 0.85, 0.50, 0.22) }
                GradientStop { position: 0.82; color: Qt.hsla(sectorClip.hue, 0.85, 0.50, 0.22) }
                GradientStop { position: 1.0; color: Qt.hsla(sectorClip.hue, 0.85, 0.50, 0.0) }
            }

            PathLine { x: sectorClip.edge1X; y: sectorClip.edge1Y }
            PathArc {
                x: sectorClip.edge2X
                y: sectorClip.edge2Y
                radiusX: sectorClip.radius
                radiusY: sectorClip.radius
                direction: PathArc.Clockwise
            }
            PathLine { x: sectorClip.sectorCx; y: sectorClip.sectorCy }
        }
    }
}
