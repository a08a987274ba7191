import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// One to five stars and an optional comment for the support service. Sending, its progress and its
// result belong to Support, whose shared state the dialog only shows.
Dialog {
    id: dialog

    property int rating: 0
    readonly property int commentMaxLen: 4000
    readonly property color accentColor: "#43A047"
    readonly property color errorColor: "#F44336"
    readonly property color successColor: "#4CAF50"
    readonly property color starColor: "#FFC107"
    readonly property color starInactive: Theme.textMuted
    readonly property int frameRadius: 8
    readonly property int frameBorder: 1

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

    anchors.centerIn: parent
    width: 480
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // The style's own dialog paddings would open gaps between the bands and the body.
    padding: 0
    topPadding: 0
    bottomPadding: 0
    Material.accent: accentColor

    background: Rectangle {
        color: Theme.panelBg
        radius: dialog.frameRadius
        border.width: dialog.frameBorder
        border.color: dialog.accentColor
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

    header: Pane {
        padding: 18
        background: DialogBand {
            color: Theme.settingsHeaderBg
            radius: dialog.frameRadius - dialog.frameBorder
            roundTop: true
            inset: dialog.frameBorder
        }
        contentItem: ColumnLayout {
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
    }

    contentItem: Pane {
        padding: 24
        background: Rectangle { color: Theme.panelBg }

        ColumnLayout {
            anchors.fill: parent
            spacing: 16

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
                            ToolTip.visible: hovered && Settings.showTooltips
                            ToolTip.text: dialog.starName(index)
                            onClicked: dialog.rating = index + 1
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

                ScrollView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 120
                    clip: true

                    TextArea {
                        id: commentArea
                        objectName: "commentArea"
                        verticalAlignment: TextEdit.AlignTop
                        wrapMode: TextEdit.Wrap
                        font.pixelSize: 12
                        color: Theme.text
                        selectionColor: dialog.accentColor
                        topPadding: 10
                        bottomPadding: 10
                        leftPadding: 12
                        rightPadding: 12
                        placeholderText: ""
                        enabled: dialog.formEnabled

                        Label {
                            x: commentArea.leftPadding
                            y: commentArea.topPadding
                            visible: commentArea.text.length === 0
                            text: qsTr("Was gefällt dir? Was würdest du anders machen?")
                            font: commentArea.font
                            color: Theme.hintText
                        }

                        background: Rectangle {
                            objectName: "commentBackground"
                            radius: 6
                            color: Theme.settingsPanelBg
                            border.width: commentArea.activeFocus ? 2 : 1
                            border.color: commentArea.activeFocus ? dialog.accentColor : Theme.separatorLine
                        }
                    }
                }
            }

            Label {
                objectName: "successLabel"
                Layout.fillWidth: true
                Layout.topMargin: 4
                visible: Support.bugReportSuccess
                text: qsTr("Vielen Dank für dein Feedback!")
                font.pixelSize: 12
                color: dialog.successColor
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }

            Label {
                objectName: "errorLabel"
                Layout.fillWidth: true
                Layout.topMargin: 4
                visible: Support.bugReportError !== ""
                text: Support.bugReportError
                font.pixelSize: 12
                color: dialog.errorColor
                wrapMode: Text.WordWrap
            }
        }
    }

    footer: Pane {
        padding: 14
        background: DialogBand {
            color: Theme.settingsHeaderBg
            radius: dialog.frameRadius - dialog.frameBorder
            roundTop: false
            inset: dialog.frameBorder
        }
        contentItem: RowLayout {
            spacing: 6

            BusyIndicator {
                objectName: "busyIndicator"
                implicitWidth: 24
                implicitHeight: 24
                visible: Support.bugReportPending
                running: Support.bugReportPending
                Material.accent: dialog.accentColor
            }

            Item { Layout.fillWidth: true }

            Button {
                objectName: "closeButton"
                flat: true
                text: Support.bugReportSuccess ? qsTr("Schließen") : qsTr("Abbrechen")
                onClicked: dialog.close()
            }

            Button {
                objectName: "sendButton"
                visible: !Support.bugReportSuccess
                enabled: dialog.canSend
                text: qsTr("Senden")
                Material.background: dialog.accentColor
                Material.foreground: "white"
                onClicked: dialog.send()
            }
        }
    }
}
