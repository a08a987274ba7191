import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/PopupLayers.js" as PopupLayers

// One to five stars and an optional comment for the support service. Sending, its progress and its
// result belong to Support, whose shared state the dialog only shows.
FramedDialog {
    id: dialog

    property int rating: 0
    // Where given, the room the stars' tips find their place in (see PlacedToolTip.roomOf).
    property var tipRoomOf: null
    readonly property int commentMaxLen: 4000
    readonly property color accentColor: Theme.successDeep
    readonly property color errorColor: Theme.error
    readonly property color successColor: Theme.success
    readonly property color starColor: Theme.star
    readonly property color starInactive: Theme.textMuted

    readonly property bool formEnabled: !Support.bugReportPending && !Support.bugReportSuccess
    readonly property bool canSend: rating > 0 && commentArea.length <= commentMaxLen && !Support.bugReportPending

    function starName(index) {
        return [qsTr("Sehr unzufrieden"), qsTr("Unzufrieden"), qsTr("OK"), qsTr("Gut"), qsTr("Begeistert")][index] ?? ""
    }

    function ratingCaption(stars) {
        return ["", qsTr("Schade — was können wir besser machen?"), qsTr("Danke fürs ehrliche Feedback."),
                qsTr("OK — wo siehst du Luft nach oben?"), qsTr("Schön zu hören!"), qsTr("Wow — danke!")][stars] ?? ""
    }

    function send() {
        if (canSend)
            Support.submitFeedback(rating, commentArea.text.trim())
    }

    // A success shown before this opening must not close it.
    onAboutToShow: successCloseTimer.stop()
    onOpened: {
        successCloseTimer.stop()
        rating = 0
        commentArea.text = ""
        Support.clearBugReportState()
    }
    onClosed: {
        successCloseTimer.stop()
        Support.clearBugReportState()
    }

    width: 480
    signalColor: accentColor
    bandInset: frameBorder
    bodyPadding: 24
    bodySpacing: 16
    Material.accent: accentColor

    headerContent: ColumnLayout {
        spacing: 4

        Label {
            text: qsTr("Feedback senden")
            font.pixelSize: 15
            font.bold: true
            color: dialog.accentColor
        }

        Label {
            Layout.fillWidth: true
            text: qsTr("Wie gefällt dir klarVis? Deine Bewertung hilft uns weiter.")
            font.pixelSize: 11
            color: Theme.textMuted
            wrapMode: Text.WordWrap
        }
    }

    footerContent: SupportFormFooter {
        accentColor: dialog.accentColor
        canSend: dialog.canSend
        onCloseClicked: dialog.close()
        onSendClicked: dialog.send()
    }

    Connections {
        target: Support
        // Only the open dialog closes on a success: one shown elsewhere must not close it later.
        function onBugReportStateChanged() {
            if (Support.bugReportSuccess && dialog.visible)
                successCloseTimer.start()
        }
    }

    Timer {
        id: successCloseTimer
        objectName: "successCloseTimer"
        interval: 1800
        repeat: false
        onTriggered: dialog.close()
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: qsTr("Deine Bewertung")
            font.pixelSize: 16
            font.bold: true
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
        }

        Row {
            id: starRow
            objectName: "starRow"
            Layout.alignment: Qt.AlignHCenter
            spacing: 4

            Repeater {
                model: 5

                ToolButton {
                    id: star

                    required property int index

                    objectName: "star" + (index + 1)
                    implicitWidth: 44
                    hoverEnabled: true
                    implicitHeight: 44
                    enabled: dialog.formEnabled
                    icon.source: index < dialog.rating ? "qrc:/icon_star_filled.svg" : "qrc:/icon_star.svg"
                    icon.color: index < dialog.rating ? dialog.starColor : dialog.starInactive
                    icon.width: 32
                    icon.height: 32
                    onClicked: dialog.rating = index + 1

                    // The window's shared tool tip lies beneath this raised dialog.
                    PlacedToolTip {
                        objectName: "starTip"
                        z: PopupLayers.transientZ
                        text: dialog.starName(star.index)
                        visible: starHover.hovered && Settings.showTooltips
                        roomOf: dialog.tipRoomOf
                    }

                    // The dialog opens under a resting pointer: a star's tip waits for a move.
                    PointerHover {
                        id: starHover
                        item: star
                    }
                }
            }
        }

        Label {
            objectName: "ratingCaption"
            Layout.fillWidth: true
            visible: dialog.rating > 0
            text: dialog.ratingCaption(dialog.rating)
            font.pixelSize: 11
            font.italic: true
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 4

        RowLayout {
            Layout.fillWidth: true

            Label {
                text: qsTr("Kommentar (optional)")
                font.pixelSize: 11
                color: Theme.textMuted
            }

            Item { Layout.fillWidth: true }

            Label {
                objectName: "commentCounter"
                text: commentArea.length + " / " + dialog.commentMaxLen
                font.pixelSize: 10
                color: commentArea.length > dialog.commentMaxLen ? dialog.errorColor : Theme.textMuted
            }
        }

        TextScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 120

            HintTextArea {
                id: commentArea
                objectName: "commentArea"
                hint: qsTr("Was gefällt dir? Was würdest du anders machen?")
                accentColor: dialog.accentColor
                enabled: dialog.formEnabled
            }
        }
    }

    Label {
        id: successLabel
        objectName: "successLabel"
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: Support.bugReportSuccess
        // The result of the send the user just made, where the user looks.
        onVisibleChanged: {
            if (visible && dialog.opened)
                dialog.showInBody(successLabel)
        }
        text: qsTr("Vielen Dank für dein Feedback!")
        font.pixelSize: 12
        color: dialog.successColor
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        id: errorLabel
        objectName: "errorLabel"
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: Support.bugReportError !== ""
        text: Support.bugReportError
        onVisibleChanged: {
            if (visible && dialog.opened)
                dialog.showInBody(errorLabel)
        }
        // May carry the service's own message: shown as it is, never as markup.
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: dialog.errorColor
        wrapMode: Text.WordWrap
    }
}
