import QtQuick
import KlarVis

// Progress of a running focus sweep: a ring that fills clockwise from the top, and its label.
Item {
    id: focusSweepIndicator

    property real frac: 0

    width: 64
    height: 64

    Canvas {
        id: focusProgressCanvas
        objectName: "focusProgressCanvas"

        property real frac: focusSweepIndicator.frac

        anchors.fill: parent
        onFracChanged: requestPaint()
        onVisibleChanged: requestPaint()

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const cx = width / 2
            const cy = height / 2
            const r = width / 2 - 5
            ctx.lineWidth = 4
            ctx.lineCap = "round"
            ctx.strokeStyle = "rgba(255,255,255,0.25)"
            ctx.beginPath()
            ctx.arc(cx, cy, r, 0, 2 * Math.PI, false)
            ctx.stroke()
            const f = Math.max(0, Math.min(1, frac))
            if (f > 0) {
                ctx.strokeStyle = Theme.focusActive
                ctx.beginPath()
                ctx.arc(cx, cy, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * f, false)
                ctx.stroke()
            }
        }
    }

    Text {
        anchors.top: parent.bottom
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("Main", "Fokussiere…")
        color: "white"
        font.pixelSize: 12
        font.bold: true
        style: Text.Outline
        styleColor: Qt.rgba(0, 0, 0, 0.75)
    }
}
