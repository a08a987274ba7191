import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// Offers the previous run's crash report. Nobody opens or closes it: it shows while a report is
// waiting, no request is under way or stands as successful, and the bug report dialog it hands over
// to is not in front. Only its own buttons lead out.
FramedDialog {
    id: dialog

    property bool suppressed: false

    signal openBugReportWithCrashDetails()

    readonly property color accentColor: Theme.accent
    readonly property color warningColor: Theme.warning

    // An empty or unreadable report gives nothing to send; it can still be discarded.
    readonly property bool canSend: !Support.bugReportPending && Support.lastCrashReport !== ""

    width: 540
    closePolicy: Popup.NoAutoClose
    visible: Support.hasUnsentCrash && !Support.bugReportPending && !Support.bugReportSuccess && !suppressed
    // The style's paddings around the body.
    padding: 24
    topPadding: 20
    bottomPadding: 24

    signalColor: warningColor
    borderWidth: 2
    bandInset: frameBorder
    headerColor: Theme.crashHeaderBg
    headerPadding: 20
    bodyPadding: 22
    bodySpacing: 14

    // The details, while they show, are the text Ctrl+A and Ctrl+C take from any button.
    selectionText: detailsArea.visible ? reportText : null

    headerContent: RowLayout {
        spacing: 12

        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            radius: 18
            color: dialog.warningColor

            Label {
                anchors.centerIn: parent
                text: "!"
                font.pixelSize: 20
                font.bold: true
                color: "white"
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            Label {
                Layout.fillWidth: true
                text: qsTr("klarVis ist beim letzten Mal abgestürzt")
                font.pixelSize: 16
                font.bold: true
                color: dialog.warningColor
                wrapMode: Text.WordWrap
            }

            Label {
                Layout.fillWidth: true
                text: qsTr("Hilf uns das zu fixen — schick uns die Crash-Info.")
                font.pixelSize: 12
                color: Theme.crashSubtitle
                wrapMode: Text.WordWrap
            }
        }
    }

    footerContent: RowLayout {
        spacing: 6

        BusyIndicator {
            implicitWidth: 24
            implicitHeight: 24
            visible: Support.bugReportPending
            running: Support.bugReportPending
            Material.accent: dialog.accentColor
        }

        Item { Layout.fillWidth: true }

        Button {
            objectName: "discardButton"
            flat: true
            enabled: !Support.bugReportPending
            text: qsTr("Verwerfen")
            Material.foreground: Theme.textMuted
            onClicked: Support.dismissCrashReport()
        }

        Button {
            objectName: "describeButton"
            flat: true
            enabled: !Support.bugReportPending
            text: qsTr("Mit Beschreibung")
            onClicked: dialog.openBugReportWithCrashDetails()
        }

        Button {
            objectName: "sendButton"
            enabled: dialog.canSend
            text: qsTr("Senden")
            Material.background: dialog.warningColor
            Material.foreground: "white"
            onClicked: Support.sendCrashReport("")
        }
    }

    Label {
        objectName: "explanation"
        Layout.fillWidth: true
        text: qsTr("Wir haben einen Crash-Bericht gespeichert. Der Bericht enthält:\n\n• Was schiefgegangen ist (Fehlercode + Modul)\n• Die letzten Log-Zeilen vor dem Absturz (anonymisiert)\n• App-Version und Build-Info\n\nE-Mail-Adressen und dein Benutzerordner werden vor dem Senden unkenntlich gemacht.")
        font.pixelSize: 12
        color: Theme.text
        wrapMode: Text.WordWrap
        lineHeight: 1.4
        lineHeightMode: Text.ProportionalHeight
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: detailsCol.implicitHeight + 16
        radius: 6
        color: Theme.settingsPanelBg
        border.width: 1
        border.color: Theme.separatorLine

        ColumnLayout {
            id: detailsCol
            anchors.fill: parent
            anchors.margins: 8
            spacing: 6

            RowLayout {
                Layout.fillWidth: true

                ToolButton {
                    id: expandBtn
                    objectName: "expandBtn"
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    padding: 0
                    topInset: 0
                    bottomInset: 0
                    text: detailsArea.visible ? "▼" : "▶"
                    font.pixelSize: 10
                    onClicked: detailsArea.visible = !detailsArea.visible
                }

                Label {
                    objectName: "toggleLabel"
                    Layout.fillWidth: true
                    text: qsTr("Crash-Details anzeigen")
                    font.pixelSize: 11
                    color: Theme.text

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: detailsArea.visible = !detailsArea.visible
                    }
                }
            }

            TextScrollView {
                id: detailsArea
                objectName: "detailsArea"
                Layout.fillWidth: true
                Layout.preferredHeight: 180
                visible: false

                TextArea {
                    id: reportText
                    objectName: "reportText"
                    readOnly: true
                    wrapMode: TextEdit.NoWrap
                    // Laid out only while the details are shown, not with the dialog.
                    text: detailsArea.visible ? Support.lastCrashReport : ""
                    font.family: Theme.monoFont
                    font.pixelSize: 10
                    color: Theme.textMuted
                    background: null
                }
            }
        }
    }
}
