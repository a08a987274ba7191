import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// Frames a photo: drag moves the square crop, the wheel and the slider zoom, the turn buttons
// rotate by quarter turns. The preview is the same cropped photo that tiles and the sheet show.
// The dialog works on copies and stores nothing: the values go back through `framingChosen` on
// "Übernehmen", and the caller decides where they go.
FramedDialog {
    id: dialog

    readonly property color accentColor: Theme.accent
    readonly property int frameRadius: 8
    property string photoUrl: ""
    property real cropX: 0.5
    property real cropY: 0.5
    property real cropSize: 1.0
    property int photoRotation: 0

    // Wheel angle not yet turned into a zoom step: touchpads send many small deltas.
    property real wheelRest: 0

    // The preview's side: its full size where the window has room, else what a low window leaves
    // beside the rest of the dialog, so the slider and the buttons stay in view under it (the
    // wheel over the preview zooms, so a scrolled body would be out of the wheel's reach).
    readonly property int previewSide: Math.max(200, Math.min(viewport.size, Math.floor(
        maximumHeight - topPadding - bottomPadding - bodyPadding * 2
        - (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
        - (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0)
        - controlRow.implicitHeight - framingColumn.spacing)))

    // Not `applied`: Dialog has a signal of that name for its button box.
    signal framingChosen(real cropX, real cropY, real cropSize, int photoRotation)

    function openWith(url, x, y, size, rotation) {
        if (url === undefined || url === null || String(url) === "")
            return
        photoUrl = String(url)
        cropX = x
        cropY = y
        cropSize = size
        photoRotation = rotation
        wheelRest = 0
        open()
    }

    function clampSize(size) {
        // Rounded so that repeated steps of 0.05 land on the bounds exactly.
        return Math.max(0.15, Math.min(1.0, Math.round(size * 1e9) / 1e9))
    }

    // A turn moves the crop back to the centre: the old place would lie elsewhere in the turned photo.
    function drehen(grad) {
        photoRotation = (((photoRotation + grad) % 360) + 360) % 360
        cropX = 0.5
        cropY = 0.5
    }

    // One step of 0.05 per wheel notch (120 units); a wheel turned away from the user zooms in.
    function wheelBy(angleY) {
        wheelRest += angleY
        const steps = Math.trunc(wheelRest / 120)
        if (steps === 0)
            return
        wheelRest -= steps * 120
        cropSize = clampSize(cropSize - 0.05 * steps)
    }

    function zuruecksetzen() {
        cropX = 0.5
        cropY = 0.5
        cropSize = 1.0
        photoRotation = 0
    }

    function uebernehmen() {
        framingChosen(cropX, cropY, cropSize, photoRotation)
        close()
    }

    width: viewport.size + 60
    // Keeps the body off the frame's side borders; the body pane brings its own room above.
    leftPadding: 1
    rightPadding: 1
    closePolicy: Popup.CloseOnEscape
    signalColor: accentColor
    title: qsTr("Ausschnitt einrichten")

    // The frame's head with the line under the title, kept off the border like the body.
    header: Pane {
        padding: 18
        background: DialogBand {
            color: Theme.settingsHeaderBg
            radius: dialog.frameRadius - 1
            roundTop: true
            inset: 1
        }
        contentItem: ColumnLayout {
            spacing: 4

            Label {
                text: dialog.title
                font.pixelSize: 15
                font.bold: true
                color: dialog.signalColor
            }

            Label {
                Layout.fillWidth: true
                text: qsTr("Ziehen verschiebt, der Regler holt näher heran. Das Foto selbst bleibt unverändert.")
                font.pixelSize: 11
                color: Theme.textMuted
                wrapMode: Text.WordWrap
            }
        }
    }

    // Out to the body's inner edge: the frame's side padding is the border's, not the content's.
    ColumnLayout {
        id: framingColumn
        Layout.fillWidth: true
        Layout.leftMargin: -1
        Layout.rightMargin: -1
        spacing: 14

        Item {
            id: viewport
            objectName: "viewport"

            readonly property int size: 420

            Layout.alignment: Qt.AlignHCenter
            implicitWidth: dialog.previewSide
            implicitHeight: dialog.previewSide

            CroppedPhoto {
                id: preview
                objectName: "preview"
                anchors.fill: parent
                source: dialog.photoUrl
                cropX: dialog.cropX
                cropY: dialog.cropY
                cropSize: dialog.cropSize
                photoRotation: dialog.photoRotation
                cornerRadius: 6
                loadWidth: 1024
            }

            Rectangle {
                anchors.fill: parent
                color: "transparent"
                radius: 6
                border.width: 1
                border.color: Theme.separatorLine
            }

            // Thirds, for aligning; drawn while the photo loads too.
            Repeater {
                model: 2
                Rectangle {
                    required property int index
                    x: viewport.width * (index + 1) / 3
                    width: 1
                    height: viewport.height
                    color: Qt.rgba(1, 1, 1, 0.12)
                }
            }

            Repeater {
                model: 2
                Rectangle {
                    required property int index
                    y: viewport.height * (index + 1) / 3
                    width: viewport.width
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.12)
                }
            }

            MouseArea {
                id: dragArea
                objectName: "dragArea"

                property real startX: 0
                property real startY: 0
                property real startCropX: 0
                property real startCropY: 0

                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                // A drag moves the crop, never a scrolling body.
                preventStealing: true
                cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor

                onPressed: mouse => {
                    startX = mouse.x
                    startY = mouse.y
                    startCropX = dialog.cropX
                    startCropY = dialog.cropY
                }

                // The crop follows the pointer's offset from the press, one to one, until an edge.
                onPositionChanged: mouse => {
                    if (!pressed || !preview.ready)
                        return
                    const rangeX = preview.panRangeX
                    const rangeY = preview.panRangeY
                    if (rangeX > 0.5)
                        dialog.cropX = Math.max(0, Math.min(1, startCropX - (mouse.x - startX) / rangeX))
                    if (rangeY > 0.5)
                        dialog.cropY = Math.max(0, Math.min(1, startCropY - (mouse.y - startY) / rangeY))
                }

                onWheel: wheel => dialog.wheelBy(wheel.angleDelta.y)
            }

            Label {
                objectName: "previewState"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 24)
                visible: !preview.ready
                text: preview.failed ? qsTr("Das Foto lässt sich nicht lesen.") : qsTr("Foto wird geladen …")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                color: preview.failed ? Theme.warning : Theme.textMuted
            }
        }

        RowLayout {
            id: controlRow
            Layout.fillWidth: true
            spacing: 12

            Label {
                text: qsTr("Ausschnitt")
                font.pixelSize: 11
                color: Theme.textSecondary
            }

            // Further right is closer: the value runs opposite to the crop size.
            Slider {
                id: zoomSlider
                objectName: "zoomSlider"
                Layout.fillWidth: true
                from: 0.15
                to: 1.0
                stepSize: 0
                value: 1.15 - dialog.cropSize
                Material.accent: dialog.accentColor
                onMoved: dialog.cropSize = dialog.clampSize(1.15 - value)
            }

            Button {
                id: turnLeft
                objectName: "turnLeft"
                Layout.preferredWidth: 40
                flat: true
                text: "↺"
                font.pixelSize: 15
                // Its tip follows the pointer, wherever the platform turns hover effects off.
                hoverEnabled: true
                ToolTip.visible: turnLeftHover.hovered
                ToolTip.delay: 400
                ToolTip.text: qsTr("Nach links drehen")
                onClicked: dialog.drehen(-90)

                // The dialog opens under a resting pointer: the tip waits for a move.
                PointerHover {
                    id: turnLeftHover
                    item: turnLeft
                }
            }

            Button {
                id: turnRight
                objectName: "turnRight"
                Layout.preferredWidth: 40
                flat: true
                text: "↻"
                font.pixelSize: 15
                // Its tip follows the pointer, wherever the platform turns hover effects off.
                hoverEnabled: true
                ToolTip.visible: turnRightHover.hovered
                ToolTip.delay: 400
                ToolTip.text: qsTr("Nach rechts drehen")
                onClicked: dialog.drehen(90)

                PointerHover {
                    id: turnRightHover
                    item: turnRight
                }
            }

            Button {
                objectName: "resetButton"
                flat: true
                text: qsTr("Zurücksetzen")
                font.pixelSize: 11
                onClicked: dialog.zuruecksetzen()
            }
        }
    }

    // The frame's foot, kept off the border like the body.
    footer: Pane {
        padding: 14
        background: DialogBand {
            color: Theme.settingsHeaderBg
            radius: dialog.frameRadius - 1
            roundTop: false
            inset: 1
        }
        contentItem: RowLayout {
            spacing: 6

            Item { Layout.fillWidth: true }

            Button {
                objectName: "cancelButton"
                flat: true
                text: qsTr("Abbrechen")
                onClicked: dialog.close()
            }

            Button {
                objectName: "applyButton"
                text: qsTr("Übernehmen")
                Material.background: dialog.signalColor
                Material.foreground: "white"
                onClicked: dialog.uebernehmen()
            }
        }
    }
}
