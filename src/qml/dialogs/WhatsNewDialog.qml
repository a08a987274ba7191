import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/ServerMarkdown.js" as ServerMarkdown

// Release notes as Markdown: of the installed build (carried along, so offline) or of the update
// the service offers, with its download. Progress and errors of the download are the banner's.
FramedDialog {
    id: whatsNewDialog

    // Set by each caller right before open(); the dialog keeps the last value.
    property bool showInstalled: false
    readonly property string version: showInstalled ? AppInfo.appVersion : Updates.updateVersion
    readonly property string notes: showInstalled ? Updates.installedReleaseNotes : Updates.updateReleaseNotes
    // Only the version text counts, in lower case as the builds write it.
    readonly property bool isBeta: version.indexOf("beta") >= 0 || version.indexOf("rc") >= 0
    readonly property color accentColor: isBeta ? Theme.warning : Theme.accent

    function openLink(link) {
        if (ServerMarkdown.isAllowedLink(link))
            Qt.openUrlExternally(link)
        else
            console.warn("[WhatsNew] Link nicht geöffnet, nur https ist erlaubt:", link)
    }

    // A parent without its layout size yet would leave an empty dialog; the fixed sizes stand in.
    width: parent && parent.width > 0 ? Math.min(parent.width * 0.8, 720) : 720
    height: parent && parent.height > 0 ? Math.min(parent.height * 0.8, 600) : 600
    title: ""
    Material.accent: Theme.accent

    // The style's paddings around the body.
    padding: 24
    topPadding: 20
    bottomPadding: 24
    signalColor: accentColor
    cornerRadius: 6
    bandInset: frameBorder
    headerPadding: 16
    bodyPadding: 0
    bodySpacing: 0
    fillBody: true
    selectionText: notesArea
    // The buttons stand in the body, under a line.
    footer: null

    // The reader pages at once: the body lies in focus scopes of its own, which the dialog's
    // focus on opening does not reach.
    onOpened: notesArea.forceActiveFocus()

    headerContent: RowLayout {
        spacing: 10

        Label {
            objectName: "titleLabel"
            Layout.fillWidth: true
            text: whatsNewDialog.version.length > 0
                  ? qsTr("Was ist neu in Version %1?").arg(whatsNewDialog.version)
                  : qsTr("Was ist neu?")
            // The version comes from the service.
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.bold: true
            color: whatsNewDialog.accentColor
            elide: Text.ElideRight
        }

        Rectangle {
            objectName: "betaTag"
            visible: whatsNewDialog.isBeta
            radius: 4
            color: Theme.warning
            implicitWidth: betaTag.implicitWidth + 12
            implicitHeight: betaTag.implicitHeight + 4

            Label {
                id: betaTag
                anchors.centerIn: parent
                text: qsTr("BETA")
                color: "white"
                font.pixelSize: 10
                font.bold: true
            }
        }

        ToolButton {
            objectName: "closeCross"
            text: "✕"
            font.pixelSize: 16
            Material.foreground: Theme.textMuted
            implicitWidth: 32
            implicitHeight: 32
            onClicked: whatsNewDialog.close()
        }
    }

    ServiceTextView {
        id: notesArea
        objectName: "notesArea"
        Layout.fillWidth: true
        Layout.fillHeight: true
        markdown: whatsNewDialog.notes.length > 0 ? whatsNewDialog.notes : qsTr("Keine Release-Notes verfügbar.")
        onLinkActivated: link => whatsNewDialog.openLink(link)
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Theme.separatorLine
    }

    // The buttons at the row's right end, Close left of the download button. Anchored rather than
    // laid out: a row layout in a closed dialog is not told that the download button was hidden,
    // and kept its place at the next opening.
    Item {
        objectName: "buttonRow"
        Layout.fillWidth: true
        Layout.margins: 14
        implicitHeight: Math.max(closeButton.implicitHeight, downloadButton.implicitHeight)

        Button {
            id: closeButton
            objectName: "closeButton"
            anchors.right: downloadButton.visible ? downloadButton.left : parent.right
            anchors.rightMargin: downloadButton.visible ? 8 : 0
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Schließen")
            flat: true
            onClicked: whatsNewDialog.close()
        }

        Button {
            id: downloadButton
            objectName: "downloadButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: !whatsNewDialog.showInstalled && Updates.updateDownloadUrl.length > 0
            enabled: !Updates.download.active
            text: Updates.download.active ? qsTr("Wird geladen …") : qsTr("Herunterladen")
            Material.background: whatsNewDialog.accentColor
            Material.foreground: "white"
            onClicked: {
                Updates.startUpdateDownload()
                whatsNewDialog.close()
            }
        }
    }
}
