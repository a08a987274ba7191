import QtQuick
import KlarVis
import "../js/LiveViewGeometry.js" as Geo

// The bottom layer of the main window: background, the capture area with picture, overlay and
// guide sector, and the watermark while no camera runs. Turns wheel and pinch into zoom.
Item {
    id: liveView

    // The one place the view reads the camera's state; tests drive the view without a camera.
    property bool running: Collimation.running
    // True once a frame has been shown since the camera last started.
    property bool hasFirstFrame: false
    readonly property real zoomMin: Geo.zoomMin

    readonly property alias captureArea: captureArea
    readonly property alias videoItem: videoItem
    readonly property alias overlayCanvas: overlayCanvas
    readonly property alias sectorClip: sectorClip

    function deliverFrame(image) {
        // A frame in flight when the camera stopped must not bring the last picture back.
        if (!running)
            return
        videoItem.setFrame(image)
        if (!hasFirstFrame)
            hasFirstFrame = true
    }

    onRunningChanged: {
        if (running)
            return
        videoItem.clearFrame()
        hasFirstFrame = false
    }

    Connections {
        target: Collimation.controller
        function onFrameReady(image) {
            liveView.deliverFrame(image)
        }
    }

    Canvas {
        id: bgCanvas
        objectName: "bgCanvas"

        readonly property bool isDark: Theme.dark

        anchors.fill: parent
        onIsDarkChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            const ctx = getContext("2d")
            const cx = width / 2
            const cy = height / 2
            const r = Math.max(1, Math.sqrt(cx * cx + cy * cy))
            const g = ctx.createRadialGradient(cx, cy, 0, cx, cy, r)
            const stops = Theme.liveViewStops
            for (let i = 0; i < stops.length; ++i)
                g.addColorStop(stops[i][0], stops[i][1])
            ctx.reset()
            ctx.fillStyle = g
            ctx.fillRect(0, 0, width, height)
        }
    }

    // Exactly what a screenshot with markings shows.
    Item {
        id: captureArea
        objectName: "captureArea"

        readonly property real displayZoom: Geo.displayZoom(Collimation.calibrationActive, Collimation.zoom)
        readonly property var _display: Geo.displayRect(width, height, Collimation.resolutionX,
                                                        Collimation.resolutionY, displayZoom)
        readonly property real frameOnScreenW: _display.frameOnScreenW
        readonly property real effectiveFrameW: frameOnScreenW * displayZoom
        readonly property real displayWidth: _display.width
        readonly property real displayHeight: _display.height
        readonly property real displayX: _display.x
        readonly property real displayY: _display.y

        anchors.fill: parent

        VideoFrameItem {
            id: videoItem
            objectName: "videoItem"

            readonly property real displayZoom: captureArea.displayZoom
            readonly property point _centre: Geo.effectiveCentre(Collimation.centerX, Collimation.centerY,
                                                                 Collimation.offsetX, Collimation.offsetY,
                                                                 Collimation.offsetEnabled)
            readonly property real cxFull: _centre.x
            readonly property real cyFull: _centre.y
            readonly property real alphaInterp: displayZoom > 1 ? 1 - 1 / displayZoom : 0
            readonly property point _anchor: Geo.zoomAnchor(Collimation.resolutionX, Collimation.resolutionY,
                                                            cxFull, cyFull, displayZoom)
            readonly property real refXFrame: _anchor.x
            readonly property real refYFrame: _anchor.y

            anchors.fill: parent
            zoom: displayZoom
            anchorX: refXFrame
            anchorY: refYFrame

            PinchHandler {
                id: pinchZoom
                objectName: "pinchZoom"

                property real zoomAtStart: 1.0

                target: null
                onActiveChanged: {
                    if (active)
                        zoomAtStart = Collimation.zoom
                }
                onActiveScaleChanged: {
                    if (active)
                        Collimation.zoom = Geo.pinchZoom(zoomAtStart, activeScale)
                }
            }

            WheelHandler {
                id: wheelZoom
                objectName: "wheelZoom"

                target: null
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                onWheel: event => {
                    const z = Geo.wheelZoom(Collimation.zoom, event.angleDelta.y)
                    if (z !== null)
                        Collimation.zoom = z
                }
            }
        }

        OverlayCanvas {
            id: overlayCanvas
            objectName: "overlayCanvas"
            anchors.fill: videoItem
            ovlSrc: videoItem.viewSourceRect
            ovlDst: videoItem.viewDestRect
            running: liveView.running
            visible: liveView.running && liveView.hasFirstFrame
        }

        CalibrationSector {
            id: sectorClip
            objectName: "sectorClip"
            sourceRect: videoItem.viewSourceRect
            destRect: videoItem.viewDestRect
            displayRect: Qt.rect(captureArea.displayX, captureArea.displayY,
                                 captureArea.displayWidth, captureArea.displayHeight)
            running: liveView.running
        }
    }

    Item {
        id: watermark
        objectName: "watermark"
        anchors.fill: parent
        visible: !liveView.running

        Item {
            id: watermarkSquare
            objectName: "watermarkSquare"
            width: Math.min(0.28 * watermark.width, 0.28 * watermark.height)
            height: width
            anchors.centerIn: parent

            Image {
                id: wmSrc
                anchors.fill: parent
                source: "qrc:/logo.svg"
                sourceSize: "512x512"
                fillMode: Image.PreserveAspectFit
                smooth: true
                visible: false
            }

            // Two flat copies, offset against each other, emboss the logo into the background.
            MultiEffect {
                x: 1
                y: 1
                width: parent.width
                height: parent.height
                source: wmSrc
                colorization: 1.0
                colorizationColor: Theme.watermarkShadow
                opacity: 0.30
            }

            MultiEffect {
                x: -1
                y: -1
                width: parent.width
                height: parent.height
                source: wmSrc
                colorization: 1.0
                colorizationColor: Theme.watermarkLight
                opacity: 0.18
            }
        }
    }
}
