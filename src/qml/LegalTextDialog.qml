import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "ServerMarkdown.js" as ServerMarkdown

// The terms of use or the privacy statement, as LegalDocs holds them at this moment. It never
// asks the service, so it opens offline; without a stored text it shows a notice instead.
Dialog {
    id: root

    // Exactly "eula" selects the terms of use; every other value the privacy statement.
    property string kind: "eula"
    readonly property color accentColor: "#4A9ECA"
    readonly property string titleText: kind === "eula" ? qsTr("Nutzungsbedingungen")
                                                         : qsTr("Datenschutzerklärung")
    readonly property string versionText: kind === "eula" ? documents.eulaVersion : documents.privacyVersion
    readonly property string markdownText: kind === "eula" ? documents.eulaMarkdown : documents.privacyMarkdown
    readonly property string fallbackText: qsTr("Dieser Rechtstext ist noch nicht auf diesem Rechner gespeichert. "
                                                + "Bitte verbinde klarVis einmal mit dem Internet, damit er "
                                                + "geladen wird.")
    readonly property int frameRadius: 6
    readonly property int frameBorder: 1
    // Whatever carries the four properties of the legal-document holder; a test hands in its own.
    property QtObject documents: LegalDocs

    anchors.centerIn: parent
    // A parent without its layout size yet would leave an empty dialog; the fixed sizes stand in.
    width: parent && parent.width > 0 ? Math.min(parent.width * 0.8, 720) : 720
    height: parent && parent.height > 0 ? Math.min(parent.height * 0.8, 600) : 600
    modal: true
    title: ""
    Material.accent: "#4A9ECA"

    background: Rectangle {
        color: Theme.panelBg
        radius: root.frameRadius
        border.width: root.frameBorder
        border.color: root.accentColor
    }

    header: Pane {
        padding: 16
        background: DialogBand {
            color: Theme.settingsHeaderBg
            radius: root.frameRadius - root.frameBorder
            roundTop: true
            inset: root.frameBorder
        }

        contentItem: RowLayout {
            spacing: 10

            Label {
                objectName: "headerLabel"
                Layout.fillWidth: true
                // The holder reports "1.0" while it knows no version; an empty one shows the title alone.
                text: root.versionText.length > 0 ? qsTr("%1 (v%2)").arg(root.titleText).arg(root.versionText)
                                                  : root.titleText
                font.pixelSize: 16
                font.bold: true
                color: root.accentColor
                elide: Text.ElideRight
            }

            ToolButton {
                objectName: "closeCross"
                text: "✕"
                font.pixelSize: 16
                Material.foreground: Theme.textMuted
                implicitWidth: 32
                implicitHeight: 32
                onClicked: root.close()
            }
        }
    }

    contentItem: Pane {
        padding: 0
        background: Rectangle { color: Theme.panelBg }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                ScrollBar.vertical.policy: ScrollBar.AsNeeded

                TextArea {
                    objectName: "legalText"
                    readOnly: true
                    wrapMode: Text.WordWrap
                    textFormat: TextEdit.MarkdownText
                    color: Theme.text
                    font.pixelSize: 12
                    padding: 16
                    background: null
                    // Links are shown but lead nowhere from here.
                    text: root.markdownText.length > 0 ? ServerMarkdown.withoutImages(root.markdownText)
                                                       : root.fallbackText
                }
            }
        }
    }

    footer: Pane {
        padding: 12
        background: DialogBand {
            color: Theme.settingsHeaderBg
            radius: root.frameRadius - root.frameBorder
            roundTop: false
            inset: root.frameBorder
        }

        contentItem: RowLayout {
            Item { Layout.fillWidth: true }

            Button {
                objectName: "closeButton"
                text: qsTr("Schließen")
                Material.background: root.accentColor
                Material.foreground: "white"
                onClicked: root.close()
            }
        }
    }
}
