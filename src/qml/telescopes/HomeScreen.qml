import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/TelescopeRules.js" as Rules

// The overview of all telescopes: a centred grid of tiles with an add tile after the last one, or
// the first-start prompt while there is none (or, when the telescope list could not be read, where
// it was set aside), and the way to collimate without a profile. Keeps no data: reads Profiles,
// removes through it, and reports everything else to the window.
Rectangle {
    id: homeScreen

    readonly property int cardWidth: Rules.cardWidth
    readonly property int cardHeight: Rules.cardHeight
    readonly property int outerMargin: Rules.outerMargin
    // Room around each tile inside its grid cell.
    readonly property int tileInset: 7
    readonly property var profileList: Profiles.list
    readonly property int entryCount: profileList.length + 1
    readonly property int columns: Rules.gridColumns(width, entryCount)
    readonly property int rows: Rules.gridRows(entryCount, columns)

    signal openRequested(string profileId)
    signal createRequested()
    signal collimateRequested()

    // The prompt's button stays in view whatever the band above the page leaves: where the
    // prompt's texts and its button do not fit above the row of the way without a profile, the
    // button stands just above that row and the texts scroll in the room above it.
    readonly property Item _promptButton: Profiles.listUnreadable ? createAfterUnreadableButton : createButton
    readonly property int _promptButtonGap: 24
    readonly property bool _promptFits:
        promptView.shown.implicitHeight + _promptButtonGap + _promptButton.height
            <= directRow.y - 12 - 2 * promptView.pad

    anchors.fill: parent
    color: Theme.settingsPanelBg

    // Takes every press that no control takes, so nothing reaches the live view beneath.
    MouseArea {
        objectName: "clickGuard"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Column {
        id: tileBlock
        objectName: "tileBlock"
        anchors.centerIn: parent
        width: homeScreen.columns * homeScreen.cardWidth
        spacing: 20
        visible: !Profiles.isEmpty

        Column {
            id: heading
            width: parent.width
            spacing: 3

            Label {
                objectName: "title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Meine Teleskope")
                font.pixelSize: 22
                font.bold: true
                color: Theme.text
                style: Text.Raised
                styleColor: Theme.dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(1, 1, 1, 0.8)
            }

            Label {
                objectName: "subtitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Profiles.count === 1 ? qsTr("Ein Teleskop") : qsTr("%1 Teleskope").arg(Profiles.count)
                font.pixelSize: 12
                color: Theme.textSecondary
            }
        }

        // The grid with its scroll bar beside it, in the page's margin, clear of the tiles.
        Item {
            width: parent.width
            height: Rules.gridHeight(homeScreen.rows, homeScreen.height)

            GridView {
                id: grid
                objectName: "grid"
                width: parent.width
                height: parent.height
                clip: true
                cellWidth: homeScreen.cardWidth
                cellHeight: homeScreen.cardHeight
                model: homeScreen.entryCount
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: gridScrollBar

                delegate: Item {
                    id: cell

                    required property int index
                    readonly property bool isAddCard: index >= homeScreen.profileList.length
                    readonly property var entry: isAddCard ? null : homeScreen.profileList[index]

                    width: grid.cellWidth
                    height: grid.cellHeight

                    TelescopeCard {
                        anchors.fill: parent
                        anchors.margins: homeScreen.tileInset
                        photoMask: tileMask
                        addCard: cell.isAddCard
                        profile: cell.entry
                        onClicked: {
                            if (cell.isAddCard)
                                homeScreen.createRequested()
                            else
                                homeScreen.openRequested(cell.entry.id)
                        }
                        onRemoveRequested: {
                            if (!cell.isAddCard)
                                deleteDialog.askFor(cell.entry)
                        }
                    }
                }
            }

            // Tiles below the grid's edge are easily taken for none: while the rows are higher than
            // the grid, the bar stays in sight.
            ScrollBar {
                id: gridScrollBar
                objectName: "gridScrollBar"
                x: grid.width + 4
                height: grid.height
                orientation: Qt.Vertical
                policy: grid.contentHeight - grid.height > 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
        }
    }

    // The photo tiles' rounded corners, drawn once for all of them.
    Rectangle {
        id: tileMask
        width: homeScreen.cardWidth - 2 * homeScreen.tileInset
        height: homeScreen.cardHeight - 2 * homeScreen.tileInset
        radius: 10
        visible: false
        layer.enabled: true
    }

    // The page's middle above the row of the way without a profile, where the first-start prompt
    // (or the note on an unreadable list) shows: centred on the page where it has the room, else
    // moved up clear of that row, and scrolled where the band above the page leaves it too little
    // height. Laid over the row, its button would hide the row's and take its clicks.
    Flickable {
        id: promptView
        objectName: "promptView"

        readonly property int pad: 16
        readonly property Item shown: Profiles.listUnreadable ? unreadableList : firstStart

        // Where a prompt `h` high stands: the page's middle, as far as the room reaches.
        function topFor(h) {
            return Math.max(pad, Math.min(Math.round((homeScreen.height - h) / 2), height - pad - h))
        }

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: directRow.top
        anchors.bottomMargin: 12 + (homeScreen._promptFits ? 0 : homeScreen._promptButton.height + homeScreen._promptButtonGap)
        visible: Profiles.isEmpty
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, shown.implicitHeight + 2 * pad)
        boundsBehavior: Flickable.StopAtBounds
        // While the prompt fits, presses and the wheel go on to the page's guard beneath.
        interactive: contentHeight - height > 1

        ScrollBar.vertical: ScrollBar {
            objectName: "promptScrollBar"
            policy: promptView.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: firstStart
            objectName: "firstStart"
            x: Math.round((promptView.width - width) / 2)
            y: promptView.topFor(homeScreen._promptFits ? implicitHeight + homeScreen._promptButtonGap + createButton.height
                                                        : implicitHeight)
            width: Math.min(460, homeScreen.width - 64)
            spacing: 14
            visible: Profiles.isEmpty && !Profiles.listUnreadable

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Willkommen bei klarVis")
                font.pixelSize: 26
                font.bold: true
                color: Theme.text
                style: Text.Raised
                styleColor: Theme.dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(1, 1, 1, 0.8)
            }

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Lege zuerst dein Teleskop an. Daran hängen später deine Fokus-Presets und die gespeicherten Kollimationen — so bleibt getrennt, was zu verschiedenen Geräten gehört.")
                font.pixelSize: 13
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 4
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Der Name genügt. Öffnung, Brennweite und Bauart kannst du jederzeit nachtragen.")
                font.pixelSize: 12
                color: Theme.textMuted
                wrapMode: Text.WordWrap
            }
        }

        // A list that could not be read is no first start: the user's telescopes are in the file
        // that was set aside, and the page says where it lies.
        ColumnLayout {
            id: unreadableList
            objectName: "unreadableList"
            x: Math.round((promptView.width - width) / 2)
            y: promptView.topFor(homeScreen._promptFits
                                 ? implicitHeight + homeScreen._promptButtonGap + createAfterUnreadableButton.height
                                 : implicitHeight)
            width: Math.min(460, homeScreen.width - 64)
            spacing: 14
            visible: Profiles.isEmpty && Profiles.listUnreadable

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Teleskopliste nicht lesbar")
                font.pixelSize: 26
                font.bold: true
                color: Theme.text
                style: Text.Raised
                styleColor: Theme.dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(1, 1, 1, 0.8)
            }

            Label {
                objectName: "unreadableText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Profiles.setAsidePath !== ""
                      ? qsTr("Die Liste deiner Teleskope konnte nicht gelesen werden. Sie wurde unverändert beiseitegelegt unter:")
                      : qsTr("Die Liste deiner Teleskope konnte nicht gelesen werden und ließ sich nicht beiseitelegen. Sie wird nicht überschrieben.")
                font.pixelSize: 13
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }

            PathText {
                objectName: "setAsidePath"
                Layout.fillWidth: true
                visible: Profiles.setAsidePath !== ""
                horizontalAlignment: Text.AlignHCenter
                text: Profiles.setAsidePath
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 4
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Ein neu angelegtes Teleskop beginnt eine neue Liste.")
                font.pixelSize: 12
                color: Theme.textMuted
                wrapMode: Text.WordWrap
            }
        }
    }

    // Below the prompt's texts where they fit, else just above the row beneath.
    Button {
        id: createButton
        objectName: "createButton"
        x: Math.round((homeScreen.width - width) / 2)
        y: homeScreen._promptFits
           ? promptView.y + firstStart.y + firstStart.implicitHeight + homeScreen._promptButtonGap
           : promptView.y + promptView.height + homeScreen._promptButtonGap
        visible: firstStart.visible
        text: qsTr("Teleskop anlegen")
        Material.background: Theme.accent
        Material.foreground: "white"
        onClicked: homeScreen.createRequested()
    }

    Button {
        id: createAfterUnreadableButton
        objectName: "createAfterUnreadableButton"
        x: Math.round((homeScreen.width - width) / 2)
        y: homeScreen._promptFits
           ? promptView.y + unreadableList.y + unreadableList.implicitHeight + homeScreen._promptButtonGap
           : promptView.y + promptView.height + homeScreen._promptButtonGap
        visible: unreadableList.visible
        text: qsTr("Neues Teleskop anlegen")
        Material.background: Theme.accent
        Material.foreground: "white"
        onClicked: homeScreen.createRequested()
    }

    Row {
        id: directRow
        objectName: "directRow"

        readonly property bool hot: directHover.hovered

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 26
        spacing: 8

        Item {
            width: 15
            height: 15
            anchors.verticalCenter: parent.verticalCenter

            Image {
                id: targetIcon
                anchors.fill: parent
                source: "qrc:/icon_target.svg"
                sourceSize.width: 15
                sourceSize.height: 15
                smooth: true
                visible: false
            }

            MultiEffect {
                objectName: "targetEffect"
                anchors.fill: parent
                source: targetIcon
                colorization: 1.0
                colorizationColor: directRow.hot ? Theme.accent : Theme.textMuted

                Behavior on colorizationColor {
                    ColorAnimation { duration: 150 }
                }
            }
        }

        Label {
            objectName: "directLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Ohne Profil kollimieren")
            font.pixelSize: 12
            color: directRow.hot ? Theme.text : Theme.textMuted

            Behavior on color {
                ColorAnimation { duration: 150 }
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        // Lit only once the pointer moves onto it: the page comes up under a resting pointer.
        PointerHover {
            id: directHover
            item: directRow
        }

        TapHandler {
            onTapped: homeScreen.collimateRequested()
        }
    }

    InfoTooltip {
        objectName: "directWarning"
        anchors.left: directRow.right
        anchors.leftMargin: 8
        anchors.verticalCenter: directRow.verticalCenter
        glyph: "!"
        iconSize: 15
        text: qsTr("Fokus-Presets bleiben erhalten, getrennt von den Teleskopen. Messergebnisse, Bilder und Verlauf werden nicht gespeichert — öffne ein Teleskop, wenn du behalten willst, was du misst.")
    }

    DeleteTelescopeDialog {
        id: deleteDialog
        objectName: "deleteDialog"
    }
}
