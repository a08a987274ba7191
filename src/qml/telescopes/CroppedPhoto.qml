import QtQuick
import KlarVis

// A photo shown through its square crop and quarter-turn rotation, the one place where the crop
// values become pixels; tiles, the profile sheet and the framing dialog all show a photo through
// it, so they show the same region. The whole decoded photo is scaled and shifted behind a
// clipping frame, never cut. Rounded corners and dimming come from one effect layer, only when
// asked for. The crop refers to the photo as it looks after the rotation.
Item {
    id: frame

    property string source: ""
    property real cropX: 0.5
    property real cropY: 0.5
    property real cropSize: 1.0
    property int photoRotation: 0
    property int cornerRadius: 0
    property real saturation: 0
    property real brightness: 0
    property int loadWidth: 512
    // A mask of this frame's size and corner radius that many frames of one size can share, so
    // each need not draw its own.
    property Item sharedMask: null

    readonly property bool needsLayer: cornerRadius > 0 || saturation !== 0 || brightness !== 0
    readonly property bool ready: img.status === Image.Ready && img.implicitWidth > 0 && img.implicitHeight > 0
    // The source names no picture that can be read: it is missing, or its content is none.
    readonly property bool failed: source !== "" && (img.status === Image.Error
                                                      || (img.status === Image.Ready && !ready))
    readonly property bool quarterTurn: photoRotation % 180 !== 0
    readonly property real srcWidth: ready ? (quarterTurn ? img.implicitHeight : img.implicitWidth) : 0
    readonly property real srcHeight: ready ? (quarterTurn ? img.implicitWidth : img.implicitHeight) : 0
    readonly property real panRangeX: ready ? (srcWidth - holder.sideLen) * holder.factor : 0
    readonly property real panRangeY: ready ? (srcHeight - holder.sideLen) * holder.factor : 0

    Item {
        id: inner
        objectName: "inner"
        anchors.fill: parent
        clip: true

        // The clipping item itself is drawn through the effect: a hidden item would not render.
        layer.enabled: frame.needsLayer
        layer.effect: MultiEffect {
            objectName: "photoEffect"
            maskEnabled: frame.cornerRadius > 0
            maskSource: frame.sharedMask ?? cornerMask
            saturation: frame.saturation
            brightness: frame.brightness
        }

        Item {
            id: holder
            objectName: "holder"

            readonly property real shortEdge: Math.min(frame.srcWidth, frame.srcHeight)
            // Never below one image point, which also keeps the scale finite.
            readonly property real sideLen: Math.max(1, frame.cropSize * shortEdge)
            // The longer frame edge sets the scale so that the square covers a frame of any shape.
            readonly property real factor: Math.max(frame.width, frame.height) / sideLen
            // Fractions of the room left beside the square: every value 0..1 stays on the photo.
            readonly property real offX: frame.cropX * (frame.srcWidth - sideLen)
            readonly property real offY: frame.cropY * (frame.srcHeight - sideLen)

            x: frame.ready ? frame.width / 2 - (offX + sideLen / 2) * factor : 0
            y: frame.ready ? frame.height / 2 - (offY + sideLen / 2) * factor : 0
            width: frame.ready ? frame.srcWidth * factor : 0
            height: frame.ready ? frame.srcHeight * factor : 0

            Image {
                id: img
                objectName: "img"
                anchors.centerIn: parent
                width: frame.ready ? implicitWidth * holder.factor : 0
                height: frame.ready ? implicitHeight * holder.factor : 0
                rotation: frame.photoRotation
                visible: frame.ready
                source: frame.source
                asynchronous: true
                // Each instance decodes its own copy at its own width.
                cache: false
                sourceSize.width: frame.loadWidth
                // Phone photos carry their turn as a tag; the store's upright copy applies it too,
                // so a crop chosen on the original lands on the same pixels of the copy.
                autoTransform: true
                smooth: true
                mipmap: true
            }
        }
    }

    Rectangle {
        id: cornerMask
        anchors.fill: parent
        radius: frame.cornerRadius
        visible: false
        layer.enabled: frame.cornerRadius > 0 && !frame.sharedMask
    }
}
