import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KlarVis
import "../js/NumberText.js" as NumberText
import "../js/ResidualPlotModel.js" as Model

// A finished calibration as two diagrams: the roundness of the blob's path around the fitted
// centre (deviations strongly exaggerated, with the centre uncertainty in the same scale) and
// the measured centre against the middle of the sensor. Roundness is about 1 px and the offset
// tens of pixels, so they share no scale. Side by side from 380 px, stacked below.
ColumnLayout {
    id: plot

    property bool fixedScale: false
    property real fixedFullScale: 5.0
    property bool showHeader: true

    // The ideal circle and a good result; the legend shows it.
    readonly property color colIdeal: Theme.successDeep
    readonly property color colScale: Theme.plotScale
    readonly property color colData: Theme.accent
    readonly property color colCenter: Theme.plotCentre

    // The sensor size the fitted run was measured at. The capture size may be changed after the
    // run; the measured centre must still be compared with the middle of the sensor it was
    // measured on.
    property int runResolutionX: 0
    property int runResolutionY: 0

    function keepRunResolution() {
        if (!Collimation.fitResultValid)
            return
        runResolutionX = Collimation.resolutionX
        runResolutionY = Collimation.resolutionY
    }

    function roundnessFit() {
        return {
            measurements: Collimation.measurements,
            centerX: Collimation.pendingCenterX,
            centerY: Collimation.pendingCenterY,
            radius: Collimation.fitRadius,
            centerSigma: Collimation.centerSigma,
            assessable: Collimation.qualityAssessable,
            level: Collimation.qualityLevel
        }
    }

    function pickScale(fixed) {
        fixedScale = fixed
        roundnessPlot.requestPaint()
    }

    spacing: 6

    Component.onCompleted: keepRunResolution()

    // Drawn at the next frame, not inside the signal: a finished run publishes its fit first and
    // its centre right after.
    Connections {
        target: Collimation
        function onFitResultChanged() {
            plot.keepRunResolution()
            roundnessPlot.requestPaint()
            centerPlot.requestPaint()
        }
        function onMeasurementsChanged() {
            roundnessPlot.requestPaint()
        }
        function onPendingCenterChanged() {
            roundnessPlot.requestPaint()
            centerPlot.requestPaint()
        }
    }

    component ScaleButton: Rectangle {
        id: scaleButton

        property string label: ""
        property bool active: false

        signal picked()

        implicitHeight: 22
        implicitWidth: buttonText.implicitWidth + 16
        radius: 3
        border.width: 1
        color: active ? Theme.separatorLine : "transparent"
        border.color: active ? Theme.textMuted : Theme.separatorLine

        Text {
            id: buttonText
            anchors.centerIn: parent
            text: scaleButton.label
            font.pixelSize: 9
            font.bold: scaleButton.active
            color: scaleButton.active ? Theme.text : Theme.textMuted
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: scaleButton.picked()
        }
    }

    component LegendItem: RowLayout {
        id: legendItem

        property color swatch: "white"
        property string label: ""
        property bool isDot: false
        property bool isCross: false

        Layout.fillWidth: true
        spacing: 5

        Item {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 12
            implicitHeight: 9

            Rectangle {
                anchors.centerIn: parent
                width: 12
                height: 2
                color: legendItem.swatch
                visible: !legendItem.isDot
            }
            Rectangle {
                anchors.centerIn: parent
                width: 2
                height: 9
                color: legendItem.swatch
                visible: legendItem.isCross
            }
            Rectangle {
                anchors.centerIn: parent
                width: 9
                height: 9
                radius: 4.5
                color: Qt.rgba(legendItem.swatch.r, legendItem.swatch.g, legendItem.swatch.b, 0.25)
                border.width: 1
                border.color: legendItem.swatch
                visible: legendItem.isDot
            }
        }

        Label {
            Layout.fillWidth: true
            text: legendItem.label
            font.pixelSize: 9
            color: Theme.textMuted
            elide: Text.ElideRight
        }
    }

    component CenterItem: LegendItem {}

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        visible: plot.showHeader

        Label {
            objectName: "plotHeader"
            text: qsTr("Detailauswertung")
            font.pixelSize: 12
            font.bold: true
            color: Theme.textTableHeader
        }
    }

    // Placed by hand rather than by a grid layout: each canvas's height follows its width, which
    // a layout would feed back into the column widths.
    Item {
        id: grid
        objectName: "plotGrid"

        readonly property int columns: Model.columnsFor(width)
        readonly property int columnSpacing: 12
        readonly property int rowSpacing: 10
        readonly property real columnWidth: columns === 2 ? (width - columnSpacing) / 2 : width

        Layout.fillWidth: true
        implicitHeight: columns === 2 ? Math.max(roundnessColumn.implicitHeight, centerColumn.implicitHeight)
                                      : roundnessColumn.implicitHeight + rowSpacing + centerColumn.implicitHeight

        ColumnLayout {
            id: roundnessColumn
            width: grid.columnWidth
            height: implicitHeight
            spacing: 3

            Label {
                Layout.fillWidth: true
                text: qsTr("Rundheit der Bahn")
                font.pixelSize: 11
                font.bold: true
                color: Theme.textTableHeader
                horizontalAlignment: Text.AlignHCenter
            }

            Canvas {
                id: roundnessPlot
                objectName: "roundnessPlot"

                // Left by the last drawing that reached the data.
                property real autoScale: 1.0
                property bool clipped: false

                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(width, 230)

                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()
                onVisibleChanged: if (visible) requestPaint()

                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const m = Model.roundness(width, height, plot.roundnessFit(),
                                              { fixed: plot.fixedScale, fixedFullScale: plot.fixedFullScale })
                    if (!m.drawable)
                        return
                    autoScale = m.autoFull
                    clipped = m.clipped

                    ctx.lineWidth = 0.5
                    ctx.strokeStyle = plot.colScale
                    ctx.globalAlpha = 0.35
                    for (const s of m.spokes) {
                        ctx.beginPath()
                        ctx.moveTo(s.x1, s.y1)
                        ctx.lineTo(s.x2, s.y2)
                        ctx.stroke()
                    }
                    ctx.globalAlpha = 1.0

                    // Qt's dash lengths count in line widths.
                    ctx.lineWidth = 1
                    ctx.setLineDash([2, 4])
                    for (const r of [m.baseR + m.band, m.baseR - m.band]) {
                        ctx.beginPath()
                        ctx.arc(m.cx, m.cy, r, 0, 2 * Math.PI)
                        ctx.stroke()
                    }
                    ctx.setLineDash([])

                    ctx.fillStyle = plot.colScale
                    ctx.font = "9px sans-serif"
                    ctx.textAlign = "center"
                    ctx.fillText("±" + NumberText.trimmed(m.full) + " px", m.cx, m.cy - (m.baseR + m.band) - 5)

                    ctx.strokeStyle = plot.colIdeal
                    ctx.lineWidth = 1.5
                    ctx.setLineDash([6 / 1.5, 4 / 1.5])
                    ctx.beginPath()
                    ctx.arc(m.cx, m.cy, m.baseR, 0, 2 * Math.PI)
                    ctx.stroke()
                    ctx.setLineDash([])

                    ctx.strokeStyle = plot.colData
                    ctx.lineWidth = 1.5
                    ctx.beginPath()
                    for (let i = 0; i < m.path.length; ++i) {
                        if (i === 0)
                            ctx.moveTo(m.path[i].x, m.path[i].y)
                        else
                            ctx.lineTo(m.path[i].x, m.path[i].y)
                    }
                    ctx.closePath()
                    ctx.stroke()

                    for (const p of m.points) {
                        ctx.fillStyle = p.clipped ? Theme.danger : plot.colData
                        ctx.beginPath()
                        ctx.arc(p.x, p.y, 3.5, 0, 2 * Math.PI)
                        ctx.fill()
                    }

                    if (m.disc) {
                        const c = m.disc.good ? plot.colIdeal : Theme.danger
                        ctx.fillStyle = c
                        ctx.strokeStyle = c
                        ctx.lineWidth = 1.2
                        ctx.beginPath()
                        ctx.arc(m.cx, m.cy, m.disc.radius, 0, 2 * Math.PI)
                        ctx.globalAlpha = 0.25
                        ctx.fill()
                        ctx.globalAlpha = 1.0
                        ctx.stroke()
                    }

                    ctx.strokeStyle = plot.colScale
                    ctx.lineWidth = 1.2
                    ctx.beginPath()
                    ctx.moveTo(m.cx - 8, m.cy)
                    ctx.lineTo(m.cx + 8, m.cy)
                    ctx.moveTo(m.cx, m.cy - 8)
                    ctx.lineTo(m.cx, m.cy + 8)
                    ctx.stroke()
                }
            }

            // Centred by hand: a layout as the column's child would not let the column become
            // narrower than the buttons, and the canvas above would widen with it. Where the group
            // is wider than the column (a long caption and labels in a narrow diagram), the
            // caption stands above the buttons, and the buttons above each other where even the
            // two are too wide, rather than running out over the column's edges.
            Item {
                objectName: "scaleBar"
                Layout.fillWidth: true
                Layout.topMargin: 2
                implicitHeight: scaleRow.implicitHeight

                GridLayout {
                    id: scaleRow

                    readonly property real buttonsWidth: autoScaleButton.implicitWidth + columnSpacing
                                                         + fixedScaleButton.implicitWidth

                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: scaleCaption.implicitWidth + columnSpacing + buttonsWidth <= parent.width ? 3
                             : buttonsWidth <= parent.width ? 2 : 1
                    columnSpacing: 6
                    rowSpacing: 4

                    Label {
                        id: scaleCaption
                        objectName: "scaleCaption"
                        Layout.columnSpan: scaleRow.columns === 2 ? 2 : 1
                        Layout.alignment: Qt.AlignCenter
                        text: qsTr("Skala")
                        font.pixelSize: 9
                        color: Theme.textMuted
                    }
                    ScaleButton {
                        id: autoScaleButton
                        objectName: "autoScaleButton"
                        Layout.alignment: Qt.AlignHCenter
                        label: qsTr("Auto (±%1 px)").arg(NumberText.trimmed(roundnessPlot.autoScale))
                        active: !plot.fixedScale
                        onPicked: plot.pickScale(false)
                    }
                    ScaleButton {
                        id: fixedScaleButton
                        objectName: "fixedScaleButton"
                        Layout.alignment: Qt.AlignHCenter
                        label: qsTr("fest ±%1 px").arg(NumberText.trimmed(plot.fixedFullScale))
                        active: plot.fixedScale
                        onPicked: plot.pickScale(true)
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 6
                spacing: 2

                LegendItem {
                    swatch: plot.colIdeal
                    label: qsTr("Sollkreis")
                }
                LegendItem {
                    swatch: plot.colData
                    label: qsTr("Messpunkte")
                }
                LegendItem {
                    objectName: "uncertaintyLegend"
                    isDot: true
                    swatch: Collimation.qualityLevel <= 1 ? plot.colIdeal : Theme.danger
                    label: Collimation.qualityAssessable
                           ? qsTr("Messunsicherheit ±%1 px").arg(NumberText.fixed(Collimation.centerSigma, 2))
                           : qsTr("Messunsicherheit n. def.")
                }
                LegendItem {
                    isCross: true
                    swatch: plot.colScale
                    label: qsTr("Mittelpunkt")
                }
            }
        }

        ColumnLayout {
            id: centerColumn
            x: grid.columns === 2 ? grid.columnWidth + grid.columnSpacing : 0
            y: grid.columns === 2 ? 0 : roundnessColumn.implicitHeight + grid.rowSpacing
            width: grid.columnWidth
            height: implicitHeight
            spacing: 3

            Label {
                Layout.fillWidth: true
                text: qsTr("Lage des Zentrums")
                font.pixelSize: 11
                font.bold: true
                color: Theme.textTableHeader
                horizontalAlignment: Text.AlignHCenter
            }

            Canvas {
                id: centerPlot
                objectName: "centerPlot"

                property real offX: 0
                property real offY: 0
                property real offTotal: 0
                property bool haveOffset: false

                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(width, 230)

                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()
                onVisibleChanged: if (visible) requestPaint()

                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const m = Model.centre(width, height, plot.runResolutionX, plot.runResolutionY,
                                           Collimation.fitResultValid,
                                           Collimation.pendingCenterX, Collimation.pendingCenterY)
                    if (!m.drawable) {
                        if (m.clearOffset)
                            haveOffset = false
                        return
                    }
                    offX = m.offX
                    offY = m.offY
                    offTotal = m.offTotal
                    haveOffset = true

                    ctx.strokeStyle = plot.colScale
                    ctx.lineWidth = 1
                    ctx.setLineDash([2, 4])
                    for (const r of [m.R, m.R / 2]) {
                        ctx.beginPath()
                        ctx.arc(m.cx, m.cy, r, 0, 2 * Math.PI)
                        ctx.stroke()
                    }
                    ctx.setLineDash([])

                    ctx.globalAlpha = 0.6
                    ctx.beginPath()
                    ctx.moveTo(m.cx - m.R, m.cy)
                    ctx.lineTo(m.cx + m.R, m.cy)
                    ctx.moveTo(m.cx, m.cy - m.R)
                    ctx.lineTo(m.cx, m.cy + m.R)
                    ctx.stroke()
                    ctx.globalAlpha = 1.0

                    ctx.fillStyle = plot.colScale
                    ctx.font = "9px sans-serif"
                    ctx.textAlign = "right"
                    ctx.fillText(NumberText.trimmed(m.full) + " px", m.cx + m.R, m.cy - 4)
                    ctx.fillText(NumberText.trimmed(m.full / 2) + " px", m.cx + m.R / 2, m.cy - 4)

                    ctx.strokeStyle = plot.colCenter
                    ctx.globalAlpha = 0.5
                    ctx.beginPath()
                    ctx.moveTo(m.cx, m.cy)
                    ctx.lineTo(m.px, m.py)
                    ctx.stroke()
                    ctx.globalAlpha = 1.0

                    ctx.strokeStyle = Theme.plotGuide
                    ctx.lineWidth = 1.5
                    ctx.beginPath()
                    ctx.moveTo(m.cx - 8, m.cy)
                    ctx.lineTo(m.cx + 8, m.cy)
                    ctx.moveTo(m.cx, m.cy - 8)
                    ctx.lineTo(m.cx, m.cy + 8)
                    ctx.stroke()

                    ctx.fillStyle = plot.colCenter
                    ctx.beginPath()
                    ctx.arc(m.px, m.py, 5, 0, 2 * Math.PI)
                    ctx.fill()
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 6
                spacing: 2

                CenterItem {
                    isCross: true
                    swatch: Theme.plotGuide
                    label: qsTr("geometrische Sensormitte")
                }
                CenterItem {
                    swatch: plot.colCenter
                    label: qsTr("gemessenes Zentrum")
                }
            }

            Label {
                objectName: "offsetText"
                Layout.fillWidth: true
                visible: centerPlot.haveOffset
                text: qsTr("Versatz %1 px   (x %2 / y %3)")
                      .arg(NumberText.fixed(centerPlot.offTotal, 1))
                      .arg(NumberText.signed(centerPlot.offX, 1))
                      .arg(NumberText.signed(centerPlot.offY, 1))
                font.pixelSize: 10
                font.family: Theme.monoFont
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }

    Label {
        objectName: "clipNote"
        Layout.fillWidth: true
        visible: roundnessPlot.clipped
        text: qsTr("Rot markierte Punkte liegen außerhalb der festen Skala — für die vollständige Ansicht auf Auto umschalten.")
        font.pixelSize: 10
        color: Theme.danger
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
