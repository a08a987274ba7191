import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// The terms of use or the privacy statement, as LegalDocs holds them at this moment. It never
// asks the service, so it opens offline; without a stored text it shows a notice instead.
FramedDialog {
    id: root

    // Exactly "eula" selects the terms of use; every other value the privacy statement.
    property string kind: "eula"
    readonly property color accentColor: Theme.accent
    readonly property string titleText: kind === "eula" ? qsTr("Nutzungsbedingungen")
                                                         : qsTr("Datenschutzerklärung")
    readonly property string versionText: kind === "eula" ? documents.eulaVersion : documents.privacyVersion
    readonly property string markdownText: kind === "eula" ? documents.eulaMarkdown : documents.privacyMarkdown
    readonly property string fallbackText: qsTr("Dieser Rechtstext ist noch nicht auf diesem Rechner gespeichert. "
                                                + "Bitte verbinde klarVis einmal mit dem Internet, damit er "
                                                + "geladen wird.")
    // Whatever carries the four properties of the legal-document holder; a test hands in its own.
    property var documents: LegalDocs
    // Whether it has shown since it was built: its text is read from then on.
    property bool _shown: false
    onVisibleChanged: if (visible) _shown = true
    // The text's height while the dialog is closed.
    property real _closedHeight: Infinity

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
    selectionText: legalText
    footerPadding: 12

    // A closed dialog hides its bands, and its body would take their room until the next
    // opening: the text, laid out anew in that height, would be drawn back from its end. It keeps
    // its height over the closing, so that the reader finds it as they left it.
    onAboutToHide: _closedHeight = legalText.height
    // The reader pages at once: the body lies in focus scopes of its own, which the dialog's
    // focus on opening does not reach.
    onOpened: {
        legalText.forceActiveFocus()
        _closedHeight = Infinity
    }

    headerContent: RowLayout {
        spacing: 10

        Label {
            objectName: "headerLabel"
            Layout.fillWidth: true
            // The holder reports "1.0" while it knows no version; an empty one shows the title alone.
            text: root.versionText.length > 0 ? qsTr("%1 (v%2)").arg(root.titleText).arg(root.versionText)
                                              : root.titleText
            // The version comes from the service: shown as it is, never as markup.
            textFormat: Text.PlainText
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

    footerContent: RowLayout {
        Item { Layout.fillWidth: true }

        Button {
            objectName: "closeButton"
            text: qsTr("Schließen")
            Material.background: root.accentColor
            Material.foreground: "white"
            onClicked: root.close()
        }
    }

    ServiceTextView {
        id: legalText
        objectName: "legalText"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumHeight: root._closedHeight
        // Links are shown but lead nowhere from here. The text is read once the dialog shows,
        // not when its owner is built at start, and stays when it closes: emptied then, the list
        // would lose its rows while the view may still be building one (which Qt warns of). The
        // reader's place and selection stay with it: a reopening finds the text as it was left.
        markdown: !root._shown ? "" : root.markdownText.length > 0 ? root.markdownText : root.fallbackText
    }
}
