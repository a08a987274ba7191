import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// Which build is installed, and the way on to its release notes and the two legal texts.
FramedDialog {
    id: aboutDialog

    readonly property color accentColor: Theme.accent

    // Emitted after the dialog has closed itself, so the notes do not open above it.
    signal openWhatsNew()

    property alias legalViewer: legalViewer

    function showLegalText(kind) {
        legalViewer.kind = kind
        legalViewer.open()
    }

    width: 640
    // The style's paddings around the body.
    padding: 24
    topPadding: 20
    bottomPadding: 24
    signalColor: accentColor
    bandInset: frameBorder
    bodyPadding: 22
    bodySpacing: 6
    footerPadding: 12
    footerPane.rightPadding: 16
    footerPane.bottomPadding: 16

    headerContent: RowLayout {
        spacing: 12

        MultiEffect {
            objectName: "logoEffect"
            source: logoImage
            colorization: 1.0
            colorizationColor: Theme.logoColor
            Layout.preferredWidth: logoImage.implicitWidth
            Layout.preferredHeight: logoImage.implicitHeight
            // A logo that cannot be loaded leaves no gap.
            visible: logoImage.status === Image.Ready

            // Inside the effect, so the row does not lay out the undrawn image.
            Image {
                id: logoImage
                objectName: "logoImage"
                source: "qrc:/ov_logo.svg"
                // Rasterised at the height it is shown, not at the resource's own size.
                sourceSize.height: 36
                fillMode: Image.PreserveAspectFit
                visible: false
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            // Labels that fill the column let it take the rest of the row.
            Label {
                Layout.fillWidth: true
                text: qsTr("klarVis")
                font.pixelSize: 18
                font.bold: true
                color: aboutDialog.accentColor
            }

            Label {
                Layout.fillWidth: true
                text: qsTr("Orvantis — präzise Kamerakollimation")
                font.pixelSize: 11
                color: Theme.textMuted
            }
        }
    }

    footerContent: RowLayout {
        spacing: 8

        Button {
            objectName: "whatsNewButton"
            text: qsTr("Was ist neu?")
            flat: true
            Material.foreground: aboutDialog.accentColor
            onClicked: {
                aboutDialog.close()
                aboutDialog.openWhatsNew()
            }
        }

        Button {
            objectName: "eulaButton"
            text: qsTr("Nutzungsbedingungen")
            flat: true
            Material.foreground: aboutDialog.accentColor
            onClicked: aboutDialog.showLegalText("eula")
        }

        Button {
            objectName: "privacyButton"
            text: qsTr("Datenschutz")
            flat: true
            Material.foreground: aboutDialog.accentColor
            onClicked: aboutDialog.showLegalText("privacy")
        }

        Item { Layout.fillWidth: true }

        Button {
            objectName: "closeButton"
            text: qsTr("Schließen")
            Material.background: aboutDialog.accentColor
            Material.foreground: "white"
            Material.elevation: 0
            onClicked: aboutDialog.close()
        }
    }

    Label {
        text: qsTr("Client")
        font.pixelSize: 11
        font.bold: true
        color: aboutDialog.accentColor
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 16
        rowSpacing: 4

        Label { text: qsTr("Version:"); font.pixelSize: 11; color: Theme.textMuted }
        Label {
            objectName: "versionValue"
            Layout.fillWidth: true
            text: AppInfo.appVersion
            font.pixelSize: 12
            font.family: Theme.monoFont
            color: Theme.text
        }

        Label { text: qsTr("Commit:"); font.pixelSize: 11; color: Theme.textMuted }
        Label {
            objectName: "commitValue"
            Layout.fillWidth: true
            text: AppInfo.appCommitSha
            font.pixelSize: 12
            font.family: Theme.monoFont
            color: Theme.text
        }

        Label { text: qsTr("Build:"); font.pixelSize: 11; color: Theme.textMuted }
        Label {
            objectName: "buildValue"
            Layout.fillWidth: true
            text: AppInfo.appBuildTime
            font.pixelSize: 12
            font.family: Theme.monoFont
            color: Theme.text
        }
    }

    LegalTextDialog {
        id: legalViewer
        objectName: "legalViewer"
        // Sized and centred against the whole window. A popup parented elsewhere is not raised
        // above the dialog that owns it, so it stacks by an explicit z.
        parent: Overlay.overlay
        z: aboutDialog.z + 1
    }
}
