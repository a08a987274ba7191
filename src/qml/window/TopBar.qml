import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// The band along the top of the main window: logo, product name, breadcrumb, settings entry and,
// on the live view, camera status, blob count and the start/stop button. Keeps no state.
Rectangle {
    id: topBar

    required property string page
    required property bool withoutProfile
    required property string breadcrumbName
    // Follows the camera; a test sets it to show the running camera without a device.
    property bool running: Collimation.running
    // The name the bar used before; it forwards the same state.
    readonly property bool _cameraRunning: running
    // Follows the camera's frames; a test sets it to show a running camera that sends none.
    property bool framesMissing: Collimation.framesMissing
    // Follows the flow of frames; a test sets them to show a picture that stands still and a
    // camera that delivers in bursts.
    property bool pictureStill: Collimation.pictureStill
    property bool framesUnsteady: Collimation.framesUnsteady
    // Follow the camera's openings and the machine's pace; a test sets them to show a camera
    // before its first picture, frames that wait for a busy machine and a camera that let go.
    property bool pictureAwaited: Collimation.pictureAwaited
    property bool framesDelayed: Collimation.framesDelayed
    property bool cameraLost: Collimation.cameraLost
    // Follows the camera's reopenings; a test sets it to show a camera that keeps letting go.
    property bool cameraLostRepeatedly: Collimation.cameraLostRepeatedly
    // A running camera that gives no picture: what the picture shows tells nothing now. Late
    // frames of a busy machine are pictures, counted as they come.
    readonly property bool withoutPicture: running
        && (cameraLost || framesMissing || pictureAwaited || pictureStill)

    signal overviewTapped()
    signal nameTapped()
    signal settingsTapped()

    readonly property bool _onCollimation: page === "collimation"
    readonly property string _cameraStatus: Collimation.status
    readonly property int _blobCount: Collimation.blobCount
    // Between the breadcrumb and the items beside it.
    readonly property int crumbGap: 12
    // The camera status's room: never narrower than this where the bar is short of room (a long
    // telescope name is cut first), and where it has plenty, as wide as the longest status of the
    // language beside the widest blob pill, so none is wrapped or cut there, during a
    // calibration too.
    readonly property int statusLeastWidth: 150
    readonly property int pillMostWidth: Math.ceil(Math.max(
        pillMetrics.advanceWidth(qsTranslate("Main", "1 Blob ✓")),
        pillMetrics.advanceWidth(qsTranslate("Main", "%1 Blobs").arg(88)),
        pillMetrics.advanceWidth(qsTranslate("Main", "Kein Bild")))) + 16 + 10
    readonly property int statusMostWidth: pillMostWidth + Math.max(260, Math.ceil(Math.max(
        statusMetrics.advanceWidth(qsTranslate("Main", "Kamera verbunden")),
        statusMetrics.advanceWidth(qsTranslate("Main", "Kamera nicht verbunden")),
        statusMetrics.advanceWidth(qsTranslate("Main", "Kamera liefert kein Bild – neuer Versuch läuft")),
        statusMetrics.advanceWidth(qsTranslate("Main", "Kamera hat sich abgeschaltet – neuer Versuch läuft")),
        statusMetrics.advanceWidth(qsTranslate("Main",
                                               "Kamera schaltet sich immer wieder ab – bitte Kabel und Anschluss prüfen")),
        statusMetrics.advanceWidth(qsTranslate("Main", "Bild verzögert – Rechner ausgelastet")),
        statusMetrics.advanceWidth(qsTranslate("Main", "Warte auf das erste Bild der Kamera")),
        statusMetrics.advanceWidth(qsTranslate("Main", "Bild steht still – Kamera liefert unregelmäßig")),
        statusMetrics.advanceWidth(qsTranslate("Main", "Kamera liefert unregelmäßig")),
        statusMetrics.advanceWidth(qsTranslate("klarvis::CameraController", "Keine passende Kamera gefunden.")),
        statusMetrics.advanceWidth(qsTranslate("klarvis::CameraController",
                                               "Kamerafehler – bitte Gerät und Verbindung prüfen.")),
        statusMetrics.advanceWidth(qsTranslate("klarvis::CameraController",
                                               "Kalibrierungszentrum konnte nicht berechnet werden.")))))
    // The room of the camera status and the blob pill, taken from the bar's width and the
    // breadcrumb's, never from what the status says: the items the user clicks beside it keep
    // their place while the camera's state changes.
    readonly property int statusRoomWidth: {
        if (!_onCollimation)
            return 0
        let taken = 0
        let takenRight = 0
        let shown = 0
        let shownRight = 0
        let right = false
        for (let i = 0; i < controlRow.children.length; ++i) {
            const item = controlRow.children[i]
            if (item === breadcrumbRoom)
                right = true
            if (!item.visible)
                continue
            ++shown
            if (right)
                ++shownRight
            if (item === breadcrumbRoom || item === statusRoom)
                continue
            const width = (item.Layout.preferredWidth >= 0 ? item.Layout.preferredWidth : item.implicitWidth)
                          + item.Layout.leftMargin + item.Layout.rightMargin
            taken += width
            if (right)
                takenRight += width
        }
        const room = controlRow.width - taken - Math.max(0, shown - 1) * controlRow.spacing
        const crumbWhole = breadcrumb.visible ? breadcrumb.wholeWidth + 2 * crumbGap : 0
        const crumbLeast = breadcrumb.visible ? breadcrumb.leastWidth + 2 * crumbGap : 0
        // What the breadcrumb leaves on its right while it stands in the bar's middle.
        const centred = controlRow.width - (topBar.width + crumbWhole) / 2 + controlRow.x
                        - takenRight - (shownRight - 1) * controlRow.spacing
        // The status keeps the breadcrumb in the middle down to its least width, then gives way
        // to the telescope's whole name; below that the name is cut first, and the status
        // narrows only where even the cut name needs the room.
        let width = Math.min(room - crumbWhole, Math.max(centred, statusLeastWidth))
        if (width < statusLeastWidth)
            width = Math.min(statusLeastWidth, room - crumbLeast)
        return Math.max(0, Math.min(statusMostWidth, Math.floor(width)))
    }

    // What the user clicks in the bar, and the camera's status, which the user reads while aiming:
    // a tip keeps clear of them.
    readonly property var tipObstacles: [breadcrumb, settingsLink, startStopButton, cameraStatus, blobPill]

    height: 90
    color: Theme.topBarBg

    // The bar is opaque to the pointer too: presses, hover and wheel over it must never reach the
    // picture underneath (a press there would start a focus sweep, a wheel would zoom).
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    // The status's and the blob pill's fonts: the default one at their sizes.
    FontMetrics {
        id: statusMetrics
        font.pixelSize: 12
    }
    FontMetrics {
        id: pillMetrics
        font.pixelSize: 11
    }

    Image {
        id: ovLogoSrc
        source: "qrc:/ov_logo.svg"
        visible: false
        sourceSize.height: 112
        height: 56
        width: implicitHeight > 0 ? Math.floor(implicitWidth * 56 / implicitHeight + 0.5) : 0
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }

    Breadcrumb {
        id: breadcrumb
        objectName: "breadcrumb"

        // The free stretch of the control row, less a gap to either neighbour.
        readonly property real roomX: controlRow.x + breadcrumbRoom.x + topBar.crumbGap
        readonly property real roomWidth: breadcrumbRoom.width - 2 * topBar.crumbGap

        z: 1
        // Centred on the bar where the row leaves it room there, else moved into the room; a
        // room narrower than the breadcrumb shortens its name.
        x: Math.round(Math.max(roomX, Math.min((topBar.width - width) / 2, roomX + roomWidth - width)))
        anchors.verticalCenter: parent.verticalCenter
        nameLimit: Math.max(0, Math.min(300, roomWidth - fixedWidth))
        visible: topBar.page !== "home"
        page: topBar.page
        withoutProfile: topBar.withoutProfile
        name: topBar.breadcrumbName
        onOverviewTapped: topBar.overviewTapped()
        onNameTapped: topBar.nameTapped()
    }

    RowLayout {
        id: controlRow
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 10

        Item {
            id: logoCell
            visible: ovLogoSrc.status === Image.Ready
            Layout.fillHeight: true
            Layout.preferredWidth: visible ? ovLogoSrc.width + 4 : 0

            MultiEffect {
                id: ovLogoEffect
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: ovLogoSrc.width
                height: ovLogoSrc.height
                source: ovLogoSrc
                colorization: 1.0
                colorizationColor: Theme.logoColor
            }
        }

        Rectangle {
            visible: ovLogoSrc.status === Image.Ready
            Layout.preferredWidth: 1
            Layout.preferredHeight: 28
            color: Theme.separatorLine
        }

        Text {
            text: "klarVis"
            font.pixelSize: 18
            font.bold: true
            color: Theme.text
        }

        // The breadcrumb's place: what the items beside it leave, at least its items with a
        // short name.
        Item {
            id: breadcrumbRoom
            objectName: "breadcrumbRoom"
            Layout.fillWidth: true
            Layout.minimumWidth: breadcrumb.visible ? breadcrumb.leastWidth + 2 * topBar.crumbGap : 0
            Layout.preferredWidth: Layout.minimumWidth
        }

        Text {
            id: settingsLink
            objectName: "settingsLink"
            text: qsTranslate("Main", "Einstellungen")
            font.pixelSize: 11
            color: settingsHover.hovered ? Theme.text : Theme.textMuted
            Layout.rightMargin: 8

            Behavior on color {
                ColorAnimation { duration: 150 }
            }
            // Only a pointer that moved here lights the link: a language switch lays the bar out
            // anew under a resting one.
            Item {
                id: settingsArea
                anchors.fill: parent
            }
            PointerHover {
                id: settingsHover
                item: settingsArea
            }
            TapHandler {
                onTapped: topBar.settingsTapped()
            }
        }

        Rectangle {
            visible: topBar._onCollimation
            Layout.preferredWidth: 1
            Layout.preferredHeight: 20
            color: Theme.dividerMid
        }

        // The status and, during a calibration, the blob pill at its right end share a room of
        // fixed width: the status wraps or is cut inside it.
        Item {
            id: statusRoom
            objectName: "statusRoom"
            visible: topBar._onCollimation
            Layout.fillHeight: true
            Layout.preferredWidth: topBar.statusRoomWidth
            Layout.minimumWidth: topBar.statusRoomWidth
            Layout.maximumWidth: topBar.statusRoomWidth

            // In a narrow room the pill goes below the status rather than squeezing it.
            readonly property bool pillBelow: blobPill.visible && width - blobPill.width - 10 < 100
            readonly property real stackHeight: cameraStatus.height + (pillBelow ? 4 + blobPill.height : 0)

            Text {
                id: cameraStatus
                objectName: "cameraStatus"
                y: Math.round((statusRoom.height - statusRoom.stackHeight) / 2)
                width: statusRoom.width - (blobPill.visible && !statusRoom.pillBelow ? blobPill.width + 10 : 0)
                // A report longer than the room goes on in further lines rather than losing its
                // end, a word longer than the room in the middle; the bar holds five lines, three
                // above the pill. Should it still not fit, its tool tip shows it whole.
                wrapMode: Text.Wrap
                maximumLineCount: statusRoom.pillBelow ? 3 : 5
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: !topBar.running ? Theme.textMuted
                       : topBar.cameraLostRepeatedly || topBar.cameraLost || topBar.framesMissing
                         || topBar.framesDelayed || topBar.pictureStill || topBar.framesUnsteady ? Theme.caution
                       : Theme.text
                text: {
                    // A camera that runs but sends no picture is not reported as connected: the
                    // program keeps setting its path up again until frames come. Nor is one that
                    // has not shown its first picture yet, a picture that stopped moving, or a
                    // camera that delivers only now and then. A camera that keeps letting go soon
                    // after each opening is opened again after ever longer waits; what helps is
                    // the user's look at its connection.
                    if (topBar.running && topBar.cameraLostRepeatedly)
                        return qsTranslate("Main", "Kamera schaltet sich immer wieder ab – bitte Kabel und Anschluss prüfen")
                    if (topBar.running && topBar.cameraLost)
                        return qsTranslate("Main", "Kamera hat sich abgeschaltet – neuer Versuch läuft")
                    if (topBar.running && topBar.framesMissing)
                        return qsTranslate("Main", "Kamera liefert kein Bild – neuer Versuch läuft")
                    // The camera delivers, but its frames wait for the busy machine to take them.
                    if (topBar.running && topBar.framesDelayed)
                        return qsTranslate("Main", "Bild verzögert – Rechner ausgelastet")
                    if (topBar.running && topBar.pictureAwaited)
                        return qsTranslate("Main", "Warte auf das erste Bild der Kamera")
                    if (topBar.running && topBar.pictureStill)
                        return qsTranslate("Main", "Bild steht still – Kamera liefert unregelmäßig")
                    if (topBar.running && topBar.framesUnsteady)
                        return qsTranslate("Main", "Kamera liefert unregelmäßig")
                    if (topBar.running)
                        return qsTranslate("Main", "Kamera verbunden")
                    if (topBar._cameraStatus !== "")
                        return qsTranslate("klarvis::CameraController", topBar._cameraStatus)
                    return qsTranslate("Main", "Kamera nicht verbunden")
                }

                ToolTip.text: text
                ToolTip.visible: truncated && statusHover.hovered

                Item {
                    id: statusArea
                    anchors.fill: parent
                }
                PointerHover {
                    id: statusHover
                    item: statusArea
                }
            }

            Rectangle {
                id: blobPill
                objectName: "blobPill"
                visible: topBar._onCollimation && Collimation.calibrationActive
                x: statusRoom.pillBelow ? 0 : statusRoom.width - width
                y: statusRoom.pillBelow ? cameraStatus.y + cameraStatus.height + 4
                                        : Math.round((statusRoom.height - height) / 2)
                height: 26
                width: blobLabel.implicitWidth + 16
                radius: height / 2
                // Without a current picture the count is of no blob the camera sees now.
                color: topBar.withoutPicture ? Theme.neutralFill
                       : topBar._blobCount === 1 ? Theme.blobFound : Theme.blobAmiss

                Text {
                    id: blobLabel
                    objectName: "blobLabel"
                    anchors.centerIn: parent
                    font.pixelSize: 11
                    color: "white"
                    text: topBar.withoutPicture ? qsTranslate("Main", "Kein Bild")
                          : topBar._blobCount === 1 ? qsTranslate("Main", "1 Blob ✓")
                          : qsTranslate("Main", "%1 Blobs").arg(topBar._blobCount)
                }
            }
        }

        Button {
            id: startStopButton
            objectName: "startStopButton"
            // Set by a double click's second press until its release.
            property bool _doublePress: false
            visible: topBar._onCollimation
            flat: false
            // As wide as its wider label, so it keeps its place and size when the camera starts
            // or stops.
            Layout.preferredWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                            Math.ceil(Math.max(startLabel.advanceWidth, stopLabel.advanceWidth))
                                            + leftPadding + rightPadding)
            text: topBar.running ? qsTranslate("Main", "Stop") : qsTranslate("Main", "Start")
            // The dark palette would pick pale shades of green and red under its white label,
            // which leaves the label unreadable; the button keeps the light palette's fill and
            // dark label in both.
            Material.theme: Material.Light
            Material.background: topBar.running ? Material.Red : Material.Green
            onClicked: _toggleCamera()
            // A press soon after the one before is a double click to the window system, and for
            // it the button gives no click: a start pressed soon after a stop would do nothing.
            // Its release counts as the click it is.
            onDoubleClicked: _doublePress = true
            onReleased: {
                if (_doublePress) {
                    _doublePress = false
                    _toggleCamera()
                }
            }
            onCanceled: _doublePress = false

            function _toggleCamera() {
                if (topBar.running)
                    Collimation.stopCamera()
                else
                    Collimation.startCamera()
            }

            TextMetrics {
                id: startLabel
                font: startStopButton.font
                text: qsTranslate("Main", "Start")
            }
            TextMetrics {
                id: stopLabel
                font: startStopButton.font
                text: qsTranslate("Main", "Stop")
            }
        }
    }
}
