import QtQuick
import QtQuick.Shapes
import KlarVis
import "../js/LiveViewGeometry.js" as Geo

// Circles and crosshair over the picture, in frame pixels mapped through the video item's
// rectangles; dragging a circle edge sets its radius, dragging an arm turns the crosshair; in
// focus-tap mode a click asks the camera to focus there.
Item {
    id: overlayCanvas

    // The shown part of the frame (frame pixels) and the rectangle it fills (canvas pixels).
    property rect ovlSrc: Qt.rect(0, 0, -1, -1)
    property rect ovlDst: Qt.rect(0, 0, width, height)
    property bool running: Collimation.running

    readonly property real ovlPxScale: Geo.pxScale(ovlSrc, ovlDst)
    readonly property point _centre: Geo.effectiveCentre(Collimation.centerX, Collimation.centerY,
                                                         Collimation.offsetX, Collimation.offsetY,
                                                         Collimation.offsetEnabled)
    readonly property real ovlCx: _centre.x
    readonly property real ovlCy: _centre.y
    readonly property real ovlScx: ovlDst.x + (ovlCx - ovlSrc.x) * ovlPxScale
    readonly property real ovlScy: ovlDst.y + (ovlCy - ovlSrc.y) * ovlPxScale
    // Direct manipulation.
    property int hoverCircle: 0
    property int dragCircle: 0
    property real handleX: 0
    property real handleY: 0
    readonly property int activeCircle: dragCircle > 0 ? dragCircle : hoverCircle
    property real hoverCrossBase: NaN
    property real dragCrossBase: NaN
    readonly property bool crossActive: !isNaN(dragCrossBase) || !isNaN(hoverCrossBase)
    readonly property bool dragging: dragCircle > 0 || !isNaN(dragCrossBase)

    readonly property alias focusTapMarker: focusTapMarker
    readonly property alias focusResultToast: focusResultToast
    readonly property alias focusSuccessRing: focusSuccessRing
    readonly property alias focusSweepIndicator: focusSweepIndicator

    // The circles by number (1 to 3); each holds its own settings.
    readonly property var _circles: [circle1, circle2, circle3]

    function _circle(i) {
        return i >= 1 && i <= _circles.length ? _circles[i - 1] : null
    }

    function circleRadius(i) {
        const c = _circle(i)
        return c ? c.frameRadius : 0
    }

    function circleEnabled(i) {
        const c = _circle(i)
        return c ? c.switchedOn : false
    }

    function setCircleRadius(i, v) {
        const c = _circle(i)
        if (c)
            c.radiusDragged(Geo.clampRadius(v))
    }

    function circleAtEdge(px, py) {
        const radii = []
        for (let i = 1; i <= 3; ++i)
            radii.push(circleEnabled(i) ? circleRadius(i) * ovlPxScale : null)
        return Geo.circleAtEdge(px - ovlScx, py - ovlScy, radii)
    }

    function updateHandle(i, px, py) {
        if (i <= 0)
            return
        const h = Geo.handleOnCircle(ovlScx, ovlScy, px - ovlScx, py - ovlScy, circleRadius(i) * ovlPxScale)
        handleX = h.x
        handleY = h.y
    }

    function crossBaseAt(px, py) {
        return Geo.crossBaseAt(px - ovlScx, py - ovlScy, Collimation.crossEnabled, Collimation.crossType,
                               Collimation.crossAngle)
    }

    function rotateCrossTo(base, px, py) {
        Collimation.crossAngle = Geo.angleForArm(base, px - ovlScx, py - ovlScy)
    }

    function updateCrossHandle(base) {
        if (isNaN(base))
            return
        const h = Geo.handleOnArm(ovlScx, ovlScy, base, Collimation.crossAngle, width, height)
        handleX = h.x
        handleY = h.y
    }

    function hoverAt(px, py) {
        hoverCircle = circleAtEdge(px, py)
        if (hoverCircle > 0) {
            updateHandle(hoverCircle, px, py)
            hoverCrossBase = NaN
        } else {
            hoverCrossBase = crossBaseAt(px, py)
            updateCrossHandle(hoverCrossBase)
        }
    }

    function beginDrag(px, py) {
        const c = circleAtEdge(px, py)
        if (c > 0) {
            dragCircle = c
            dragCrossBase = NaN
        } else {
            dragCircle = 0
            dragCrossBase = crossBaseAt(px, py)
        }
    }

    function dragTo(px, py) {
        if (dragCircle > 0) {
            const dx = px - ovlScx
            const dy = py - ovlScy
            setCircleRadius(dragCircle, Geo.radiusForDistance(Math.sqrt(dx * dx + dy * dy), ovlPxScale))
            updateHandle(dragCircle, px, py)
        } else if (!isNaN(dragCrossBase)) {
            rotateCrossTo(dragCrossBase, px, py)
            updateCrossHandle(dragCrossBase)
        }
    }

    function endDrag() {
        dragCircle = 0
        dragCrossBase = NaN
    }

    // Focus taps stay away from a running calibration: a sweep would move the focus under its
    // measurement.
    function focusTap(px, py) {
        if (Collimation.calibrationActive)
            return
        const p = Geo.tapToFrame(ovlSrc, ovlDst, px, py)
        if (p === null)
            return
        Collimation.requestFocusTap(p.x, p.y)
        focusTapMarker.flashAt(px, py)
    }

    // Every value the marks are drawn from, in one list; each mark follows them through its own
    // bindings, and a new camera frame is none of them.
    readonly property var overlayDeps: [
        ovlSrc, ovlDst,
        Collimation.resolutionX, Collimation.resolutionY, Collimation.zoom, Collimation.calibrationActive,
        Collimation.centerX, Collimation.centerY, Collimation.offsetX, Collimation.offsetY, Collimation.offsetEnabled,
        Collimation.circle1Enabled, Collimation.circle1Radius, Collimation.circle1Color,
        Collimation.circle1LineWidth, Collimation.circle1LineStyle,
        Collimation.circle2Enabled, Collimation.circle2Radius, Collimation.circle2Color,
        Collimation.circle2LineWidth, Collimation.circle2LineStyle,
        Collimation.circle3Enabled, Collimation.circle3Radius, Collimation.circle3Color,
        Collimation.circle3LineWidth, Collimation.circle3LineStyle,
        Collimation.crossEnabled, Collimation.crossAngle, Collimation.crossType, Collimation.crossColor,
        Collimation.crossLineWidth, Collimation.crossLineStyle
    ]

    // On the GPU the marks get smooth edges from a multisampled layer, which is drawn again whole
    // on every change; while they move (a wheel burst, a drag) they are drawn directly, and the
    // layer comes back once they have stood still a moment.
    property bool smoothEdges: true
    readonly property var markGeometry: [
        ovlSrc, ovlDst, width, height,
        circle1.frameRadius, circle2.frameRadius, circle3.frameRadius, Collimation.crossAngle
    ]

    onMarkGeometryChanged: {
        smoothEdges = false
        settleTimer.restart()
    }

    Timer {
        id: settleTimer
        interval: 150
        onTriggered: overlayCanvas.smoothEdges = true
    }

    // One circle of the marks with its own settings, in frame pixels; a drag on its edge asks for a
    // new radius, which the holder stores.
    component MarkCircle: OverlayCircle {
        required property bool switchedOn
        required property real frameRadius
        required property real pxScale

        signal radiusDragged(real frameRadius)

        visible: switchedOn && frameRadius >= 1
        radius: frameRadius * pxScale
    }

    // Circles and arms are scene-graph paths, so a change re-tessellates only what it changes.
    // The software renderer paints them antialiased directly.
    Item {
        id: marks
        objectName: "marks"

        readonly property real cx: overlayCanvas.ovlScx - x
        readonly property real cy: overlayCanvas.ovlScy - y
        // From the centre past every corner of the view.
        readonly property real armLength: 2 * Math.max(overlayCanvas.width, overlayCanvas.height)

        x: overlayCanvas.ovlDst.x
        y: overlayCanvas.ovlDst.y
        width: overlayCanvas.ovlDst.width
        height: overlayCanvas.ovlDst.height
        clip: true
        visible: overlayCanvas.running && overlayCanvas.ovlPxScale > 0
        layer.enabled: visible && overlayCanvas.smoothEdges && GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4

        MarkCircle {
            id: circle1
            objectName: "circle1"
            switchedOn: Collimation.circle1Enabled
            frameRadius: Collimation.circle1Radius
            pxScale: overlayCanvas.ovlPxScale
            cx: marks.cx
            cy: marks.cy
            color: Collimation.circle1Color
            lineWidth: Collimation.circle1LineWidth
            lineStyle: Collimation.circle1LineStyle
            onRadiusDragged: r => Collimation.circle1Radius = r
        }

        MarkCircle {
            id: circle2
            objectName: "circle2"
            switchedOn: Collimation.circle2Enabled
            frameRadius: Collimation.circle2Radius
            pxScale: overlayCanvas.ovlPxScale
            cx: marks.cx
            cy: marks.cy
            color: Collimation.circle2Color
            lineWidth: Collimation.circle2LineWidth
            lineStyle: Collimation.circle2LineStyle
            onRadiusDragged: r => Collimation.circle2Radius = r
        }

        MarkCircle {
            id: circle3
            objectName: "circle3"
            switchedOn: Collimation.circle3Enabled
            frameRadius: Collimation.circle3Radius
            pxScale: overlayCanvas.ovlPxScale
            cx: marks.cx
            cy: marks.cy
            color: Collimation.circle3Color
            lineWidth: Collimation.circle3LineWidth
            lineStyle: Collimation.circle3LineStyle
            onRadiusDragged: r => Collimation.circle3Radius = r
        }

        Repeater {
            // A count, not the list of bases: the controller notifies every overlay change at
            // once, and a new list would build the arms anew on each.
            model: Collimation.crossEnabled ? Geo.crossBases(Collimation.crossType).length : 0

            Shape {
                id: arm
                objectName: "crossArm"

                required property int index
                readonly property real direction: Geo.armDirection(Geo.crossBases(Collimation.crossType)[index],
                                                                   Collimation.crossAngle) * Math.PI / 180

                anchors.fill: parent
                antialiasing: true

                ShapePath {
                    fillColor: "transparent"
                    strokeColor: Collimation.crossColor
                    strokeWidth: Collimation.crossLineWidth
                    strokeStyle: Geo.strokeDashed(Collimation.crossLineStyle) ? ShapePath.DashLine
                                                                              : ShapePath.SolidLine
                    dashPattern: Geo.dashPattern(Collimation.crossLineStyle)
                    capStyle: ShapePath.FlatCap
                    joinStyle: ShapePath.MiterJoin
                    startX: marks.cx
                    startY: marks.cy

                    PathLine {
                        x: marks.cx + Math.sin(arm.direction) * marks.armLength
                        y: marks.cy + Math.cos(arm.direction) * marks.armLength
                    }
                }
            }
        }
    }

    HoverHandler {
        id: circleHover
        objectName: "circleHover"
        enabled: overlayCanvas.dragCircle === 0 && isNaN(overlayCanvas.dragCrossBase)
                 && !Collimation.focusTapModeActive
        cursorShape: overlayCanvas.hoverCircle > 0 ? Qt.SizeAllCursor
                   : !isNaN(overlayCanvas.hoverCrossBase) ? Qt.OpenHandCursor : Qt.ArrowCursor
        onPointChanged: {
            if (hovered)
                overlayCanvas.hoverAt(point.position.x, point.position.y)
        }
        onHoveredChanged: {
            if (!hovered) {
                overlayCanvas.hoverCircle = 0
                overlayCanvas.hoverCrossBase = NaN
            }
        }
    }

    DragHandler {
        id: circleDrag
        objectName: "circleDrag"
        target: null
        acceptedButtons: Qt.LeftButton
        enabled: !Collimation.focusTapModeActive
        // A press that a control over the picture took (a chip of the preset strip, the zoom bar)
        // stays that control's: the handler sees it too, but never takes it over.
        grabPermissions: PointerHandler.CanTakeOverFromHandlersOfDifferentType | PointerHandler.ApprovesTakeOverByAnything
        onActiveChanged: {
            if (active)
                overlayCanvas.beginDrag(centroid.pressPosition.x, centroid.pressPosition.y)
            else
                overlayCanvas.endDrag()
        }
        onCentroidChanged: {
            if (active)
                overlayCanvas.dragTo(centroid.position.x, centroid.position.y)
        }
    }

    Rectangle {
        id: resizeHandle
        objectName: "resizeHandle"
        width: 15
        height: 15
        radius: 7.5
        x: overlayCanvas.handleX - width / 2
        y: overlayCanvas.handleY - height / 2
        antialiasing: true
        border.width: 2
        border.color: Theme.accent
        color: overlayCanvas.dragging ? Theme.accent : "white"
        visible: overlayCanvas.activeCircle > 0 || overlayCanvas.crossActive
    }

    HoverHandler {
        id: focusTapCursor
        objectName: "focusTapCursor"
        enabled: Collimation.focusTapModeActive && overlayCanvas.running && !Collimation.calibrationActive
        cursorShape: Qt.CrossCursor
    }

    TapHandler {
        id: focusTapHandler
        objectName: "focusTapHandler"
        enabled: focusTapCursor.enabled
        acceptedButtons: Qt.LeftButton
        gesturePolicy: TapHandler.WithinBounds
        onTapped: eventPoint => overlayCanvas.focusTap(eventPoint.position.x, eventPoint.position.y)
    }

    FocusTapMarker {
        id: focusTapMarker
        objectName: "focusTapMarker"
    }

    FocusSweepIndicator {
        id: focusSweepIndicator
        objectName: "focusSweepIndicator"
        x: focusTapMarker.cx - width / 2
        y: focusTapMarker.cy - height / 2
        visible: Collimation.focusSweepActive
        frac: Collimation.focusSweepFraction
    }

    Connections {
        target: Collimation
        function onFocusSweepFeedback(outcome) {
            switch (outcome) {
            case 0:
                focusSuccessRing.flash()
                break
            case 1:
                focusResultToast.show(qsTranslate("Main", "Keine fokussierbare Struktur gefunden."))
                break
            case 2:
                focusResultToast.show(qsTranslate("Main", "Fokus dieser Kamera ist nicht steuerbar."))
                break
            case 4:
                focusResultToast.show(qsTranslate("Main", "Fokusbereich wird noch ermittelt — bitte kurz warten."))
                break
            }
        }
    }

    FocusSuccessRing {
        id: focusSuccessRing
        objectName: "focusSuccessRing"
        x: focusTapMarker.cx - width / 2
        y: focusTapMarker.cy - height / 2
    }

    FocusResultToast {
        id: focusResultToast
        objectName: "focusResultToast"
        x: focusTapMarker.cx - width / 2
        y: focusTapMarker.cy + 26
    }
}
