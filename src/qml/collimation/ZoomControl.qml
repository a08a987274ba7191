import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import KlarVis
import "../js/LiveViewGeometry.js" as Geo

// The zoom bar over the picture: minus, slider, plus and the zoom as 0 to 100.
Rectangle {
    id: zoomControl

    property bool running: Collimation.running
    readonly property real zoomInternalMin: Geo.zoomMin
    readonly property real zoomInternalMax: Geo.zoomMax
    readonly property real zoomUiValue: Geo.zoomToUi(Collimation.zoom)
    // Its width over a wide picture; between open side panels on a small screen it is given less,
    // and its ends and gaps shrink so that the slider keeps a track to drag.
    readonly property int fullWidth: 420
    readonly property bool _compact: width < fullWidth
    // Less than this leaves the slider no track: the bar is not shown then.
    readonly property int leastWidth: 2 * 10 + 3 * 4 + 14 + 14 + 26 + 32

    function setZoomUi(v) {
        Collimation.zoom = Geo.uiToZoom(v)
    }

    width: fullWidth
    height: 38
    // The bar is dark in either theme: its slider takes the dark theme's colours on it.
    Material.theme: Material.Dark
    radius: 19
    color: zoomHover.hovered ? Qt.rgba(0, 0, 0, 0.50) : Qt.rgba(0, 0, 0, 0.28)
    visible: running && !Collimation.calibrationActive && Settings.showZoomOverlay && width >= leastWidth

    Behavior on color {
        ColorAnimation { duration: 150 }
    }

    // The bar comes up with the camera over the picture, maybe under a resting pointer: it
    // darkens only once the pointer moves onto it.
    PointerHover {
        id: zoomHover
        item: zoomControl
    }

    // Chrome over the picture: presses and wheel between the bar's controls stay with the bar
    // (a press there would reach the overlay's drag or a focus tap, a wheel would zoom).
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Row {
        id: zoomRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: zoomControl._compact ? 10 : 18
        anchors.rightMargin: zoomControl._compact ? 10 : 18
        anchors.verticalCenter: parent.verticalCenter
        spacing: zoomControl._compact ? 4 : 12

        // Drawn signs sit on the bar's middle with every font; glyphs would sit low.
        Item {
            id: minusButton
            objectName: "zoomMinus"
            width: 14
            height: zoomSlider.height

            Rectangle {
                anchors.centerIn: parent
                width: 13
                height: 2
                radius: 1
                color: "white"
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: zoomControl.setZoomUi(Geo.roundHalfUp(zoomControl.zoomUiValue) - 1)
            }
        }

        Slider {
            id: zoomSlider
            objectName: "zoomSlider"
            width: zoomRow.width - 3 * zoomRow.spacing - minusButton.width - plusButton.width - valueLabel.width
            anchors.verticalCenter: parent.verticalCenter
            from: 0
            to: 100
            stepSize: 1
            value: zoomControl.zoomUiValue
            Material.accent: Theme.accent
            onMoved: zoomControl.setZoomUi(value)
        }

        Item {
            id: plusButton
            objectName: "zoomPlus"
            width: 14
            height: zoomSlider.height

            Rectangle {
                anchors.centerIn: parent
                width: 13
                height: 2
                radius: 1
                color: "white"
            }

            Rectangle {
                anchors.centerIn: parent
                width: 2
                height: 13
                radius: 1
                color: "white"
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: zoomControl.setZoomUi(Geo.roundHalfUp(zoomControl.zoomUiValue) + 1)
            }
        }

        Text {
            id: valueLabel
            objectName: "zoomValueLabel"
            width: 26
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: String(Geo.roundHalfUp(zoomControl.zoomUiValue))
            color: "white"
            font.pixelSize: 12
            font.family: Theme.monoFont
        }
    }
}
