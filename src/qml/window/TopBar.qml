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

    signal overviewTapped()
    signal nameTapped()
    signal settingsTapped()

    readonly property bool _onCollimation: page === "collimation"
    readonly property string _cameraStatus: Collimation.status
    readonly property int _blobCount: Collimation.blobCount
    // Between the breadcrumb and the items beside it.
    readonly property int crumbGap: 12

    // What the control row leaves the breadcrumb where the camera status takes only its least
    // width: the row less the items of fixed width, the gaps between them and the status.
    function _crumbRoom() {
        let taken = 0
        let shown = 0
        for (let i = 0; i < controlRow.children.length; ++i) {
            const item = controlRow.children[i]
            if (!item.visible)
                continue
            ++shown
            if (item === breadcrumbRoom)
                continue
            taken += item === cameraStatus ? item.Layout.minimumWidth
                                           : item.width + item.Layout.leftMargin + item.Layout.rightMargin
        }
        return controlRow.width - taken - Math.max(0, shown - 1) * controlRow.spacing - 2 * crumbGap
    }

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

        // The breadcrumb's place: at least as wide as its items with a short name, so a narrow
        // window takes the room from the camera status instead of drawing the two over each other.
        Item {
            id: breadcrumbRoom
            objectName: "breadcrumbRoom"
            Layout.fillWidth: true
            // The name comes before the camera status's width: the status wraps into more lines.
            Layout.minimumWidth: breadcrumb.visible
                                 ? Math.max(breadcrumb.leastWidth, Math.min(breadcrumb.wholeWidth, topBar._crumbRoom()))
                                   + 2 * topBar.crumbGap
                                 : 0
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
            HoverHandler {
                id: settingsHover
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

        Text {
            id: cameraStatus
            objectName: "cameraStatus"
            visible: topBar._onCollimation
            // Its own width up to 260 px, and narrower, in two lines, where the breadcrumb needs
            // the room.
            Layout.fillWidth: true
            Layout.maximumWidth: Math.min(260, implicitWidth)
            Layout.minimumWidth: Math.min(implicitWidth, 72)
            // A report longer than the room goes on in further lines rather than losing its end;
            // the bar holds five. Should a word still not fit, its tool tip shows it whole.
            wrapMode: Text.WordWrap
            maximumLineCount: 5
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: !topBar.running ? Theme.textMuted
                   : topBar.framesMissing || topBar.pictureStill || topBar.framesUnsteady ? Theme.caution
                   : Theme.text
            text: {
                // A camera that runs but sends no picture is not reported as connected: the
                // program keeps setting its path up again until frames come. Nor is a picture
                // that stopped moving, or a camera that delivers only now and then.
                if (topBar.running && topBar.framesMissing)
                    return qsTranslate("Main", "Kamera liefert kein Bild – neuer Versuch läuft")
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

            HoverHandler {
                id: statusHover
            }
        }

        Rectangle {
            id: blobPill
            objectName: "blobPill"
            visible: topBar._onCollimation && Collimation.calibrationActive
            Layout.preferredHeight: 26
            Layout.preferredWidth: blobLabel.implicitWidth + 16
            radius: height / 2
            color: topBar._blobCount === 1 ? Theme.blobFound : Theme.blobAmiss

            Text {
                id: blobLabel
                objectName: "blobLabel"
                anchors.centerIn: parent
                font.pixelSize: 11
                color: "white"
                text: topBar._blobCount === 1 ? qsTranslate("Main", "1 Blob ✓")
                                              : qsTranslate("Main", "%1 Blobs").arg(topBar._blobCount)
            }
        }

        Button {
            id: startStopButton
            objectName: "startStopButton"
            visible: topBar._onCollimation
            flat: false
            text: topBar.running ? qsTranslate("Main", "Stop") : qsTranslate("Main", "Start")
            // The dark palette would pick pale shades of green and red under its white label,
            // which leaves the label unreadable; the button keeps the light palette's fill and
            // dark label in both.
            Material.theme: Material.Light
            Material.background: topBar.running ? Material.Red : Material.Green
            onClicked: {
                if (topBar.running)
                    Collimation.stopCamera()
                else
                    Collimation.startCamera()
            }
        }
    }
}
