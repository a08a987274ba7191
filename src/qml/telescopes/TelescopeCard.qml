import QtQuick
import KlarVis
import "../js/TelescopeRules.js" as Rules

// One tile of the home grid: a telescope (with or without its photo) or the add tile. It shows
// the profile map it is handed and reports taps; the home page decides what follows.
Rectangle {
    id: card

    property bool addCard: false
    // A map of the store's list, which holds every member; null for the add tile.
    property var profile: null
    // A rounded mask of this tile's size, shared by all tiles of a page.
    property Item photoMask: null

    signal clicked()
    signal removeRequested()

    readonly property string photoSource: !addCard && profile && profile.photoUrl !== ""
                                          ? profile.photoUrl : ""
    readonly property bool hasPhoto: photoSource !== ""
    readonly property bool hot: cardHover.hovered
    readonly property color plateTop: addCard ? "transparent" : hot ? Theme.tilePlateTopHot : Theme.tilePlateTop
    readonly property color plateBottom: addCard ? "transparent" : hot ? Theme.tilePlateBottomHot : Theme.tilePlateBottom

    function specsLine() {
        return Rules.specsLine(profile)
    }

    radius: 10
    color: "transparent"
    border.width: 1
    border.color: hot ? Theme.accent : addCard ? Theme.dividerStrong : Theme.divider
    gradient: Gradient {
        GradientStop { position: 0.0; color: card.plateTop }
        GradientStop { position: 1.0; color: card.plateBottom }
    }

    Behavior on border.color {
        ColorAnimation { duration: 120 }
    }

    CroppedPhoto {
        id: photo
        objectName: "photo"
        anchors.fill: parent
        visible: card.hasPhoto
        source: card.photoSource
        cropX: card.profile ? card.profile.cropX : 0.5
        cropY: card.profile ? card.profile.cropY : 0.5
        cropSize: card.profile ? card.profile.cropSize : 1.0
        photoRotation: card.profile ? card.profile.rotation : 0
        cornerRadius: 10
        loadWidth: 512
        sharedMask: card.photoMask
        saturation: -0.45
        brightness: -0.22
    }

    Rectangle {
        id: veil
        objectName: "veil"
        anchors.fill: parent
        visible: card.hasPhoto
        radius: 10
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.30) }
            GradientStop { position: 0.35; color: Qt.rgba(0, 0, 0, 0.55) }
            GradientStop { position: 0.70; color: Qt.rgba(0, 0, 0, 0.80) }
            GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.93) }
        }
    }

    Rectangle {
        id: lightEdge
        objectName: "lightEdge"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 1
        height: 1
        visible: !card.addCard && !card.hasPhoto
        color: Qt.rgba(1, 1, 1, Theme.dark ? 0.08 : 0.85)
    }

    Rectangle {
        id: removeButton
        objectName: "removeButton"
        width: 22
        height: 22
        radius: 11
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 8
        anchors.rightMargin: 8
        visible: !card.addCard && (card.hot || crossHover.hovered)
        color: crossHover.hovered ? Theme.error : Qt.rgba(0, 0, 0, card.hasPhoto ? 0.55 : 0.35)
        border.width: 1
        border.color: crossHover.hovered ? Theme.error : Theme.dividerStrong

        Behavior on color {
            ColorAnimation { duration: 120 }
        }

        Text {
            anchors.centerIn: parent
            text: "\u2715"
            font.pixelSize: 11
            color: crossHover.hovered ? "white" : Theme.textSecondary
        }

        HoverHandler {
            id: removeHover
            objectName: "removeHover"
            cursorShape: Qt.PointingHandCursor
        }

        // The cross's look; the handler above, Qt's own hover, tells the tile's tap where the
        // pointer is.
        PointerHover {
            id: crossHover
            item: removeButton
        }

        TapHandler {
            objectName: "removeTap"
            onTapped: card.removeRequested()
        }
    }

    Column {
        objectName: "addLabel"
        anchors.centerIn: parent
        width: parent.width - 24
        spacing: 4
        visible: card.addCard

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "+"
            font.pixelSize: 32
            color: card.hot ? Theme.accent : Theme.textSecondary
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Neues Teleskop")
            font.pixelSize: 12
            color: card.hot ? Theme.accent : Theme.textSecondary
        }
    }

    Column {
        id: infoBlock
        objectName: "infoBlock"

        readonly property color titleColor: card.hasPhoto ? Theme.onPhotoTitle : Theme.text
        readonly property color detailColor: card.hasPhoto ? Theme.onPhotoDetail : Theme.textSecondary

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottom: card.hasPhoto ? parent.bottom : undefined
        anchors.bottomMargin: 14
        anchors.verticalCenter: card.hasPhoto ? undefined : parent.verticalCenter
        spacing: 3
        visible: !card.addCard

        Text {
            objectName: "nameLabel"
            width: parent.width
            // Names are the user's or a file's own text: plain, never markup.
            textFormat: Text.PlainText
            text: card.profile ? card.profile.name : ""
            font.pixelSize: 15
            font.bold: true
            color: infoBlock.titleColor
            style: Text.Raised
            styleColor: card.hasPhoto || Theme.dark ? Qt.rgba(0, 0, 0, 0.65) : Qt.rgba(1, 1, 1, 0.8)
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Text {
            objectName: "kindLabel"
            width: parent.width
            textFormat: Text.PlainText
            text: card.profile ? card.profile.kind : ""
            visible: text !== ""
            font.pixelSize: 11
            color: infoBlock.detailColor
            elide: Text.ElideRight
        }

        Text {
            objectName: "specsLabel"
            width: parent.width
            text: card.specsLine()
            visible: text !== ""
            font.pixelSize: 11
            color: infoBlock.detailColor
            elide: Text.ElideRight
        }

        Text {
            objectName: "statusLabel"
            width: parent.width
            topPadding: 6
            text: qsTr("Noch keine Kollimation")
            font.pixelSize: 10
            color: card.hasPhoto ? Theme.onPhotoStatus : Theme.textMuted
            elide: Text.ElideRight
        }
    }

    HoverHandler {
        id: hover
        objectName: "hover"
        cursorShape: Qt.PointingHandCursor
    }

    // The looks wait for the pointer's own move: a page change or a grid laid out anew puts tiles
    // under a resting pointer.
    PointerHover {
        id: cardHover
        item: card
    }

    TapHandler {
        objectName: "cardTap"
        // A tap on the cross reaches this handler too; it must not also open the tile.
        onTapped: {
            if (!removeHover.hovered)
                card.clicked()
        }
    }
}
