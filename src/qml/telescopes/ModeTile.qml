import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KlarVis

// A work area of the sheet: icon, title and a line; one that is not ready yet carries a badge
// and takes no tap.
Rectangle {
    id: tile

    property string title: ""
    property string subtitle: ""
    property string iconSource: ""
    property bool comingSoon: false
    readonly property bool usable: !comingSoon
    readonly property bool hot: usable && tileHover.hovered
    readonly property color iconColor: hot ? Theme.accent : Theme.modeTileIcon

    signal clicked()

    implicitHeight: 92
    radius: 10
    border.width: 1
    color: hot ? Theme.modeTileBgHot : Theme.modeTileBg
    border.color: hot ? Theme.accent : Theme.divider
    opacity: usable ? 1.0 : 0.45

    Behavior on color {
        ColorAnimation { duration: 120 }
    }
    Behavior on border.color {
        ColorAnimation { duration: 120 }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14

        Item {
            objectName: "iconSlot"
            visible: tile.iconSource !== ""
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            Layout.alignment: Qt.AlignVCenter

            Image {
                id: tileIcon
                anchors.fill: parent
                source: tile.iconSource
                sourceSize.width: 30
                sourceSize.height: 30
                smooth: true
                visible: false
            }

            MultiEffect {
                objectName: "iconEffect"
                anchors.fill: parent
                source: tileIcon
                colorization: 1.0
                colorizationColor: tile.iconColor

                Behavior on colorizationColor {
                    ColorAnimation { duration: 120 }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 4

            Label {
                objectName: "tileTitle"
                text: tile.title
                font.pixelSize: 16
                font.bold: true
                color: Theme.text
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.rightMargin: tile.comingSoon ? 54 : 0
            }

            Label {
                text: tile.subtitle
                font.pixelSize: 11
                color: Theme.textSecondary
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }

    Rectangle {
        objectName: "badge"
        visible: tile.comingSoon
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 10
        anchors.rightMargin: 10
        height: 17
        width: badgeText.implicitWidth + 14
        radius: 8.5
        color: Theme.modeTileBadge
        border.width: 1
        border.color: Theme.divider

        Label {
            id: badgeText
            anchors.centerIn: parent
            text: qsTr("BALD")
            font.pixelSize: 9
            font.bold: true
            font.letterSpacing: 0.8
            color: Theme.textMuted
        }
    }

    HoverHandler {
        cursorShape: tile.usable ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    // The tile lights only once the pointer moves onto it: the home page comes up under a
    // resting pointer.
    PointerHover {
        id: tileHover
        item: tile
    }

    TapHandler {
        enabled: tile.usable
        onTapped: tile.clicked()
    }
}
