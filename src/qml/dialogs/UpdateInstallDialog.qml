import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// The one question before klarVis quits for the installer. Cancelling loses nothing: the
// downloaded file stays, and the banner keeps offering the installation.
FramedDialog {
    id: root

    property color accentColor: Theme.accent

    // On Linux the package goes to the desktop's software installer; the other texts stay for
    // the builds that start a setup program or open a disk image.
    readonly property string mainText: AppInfo.isMacOS
        ? qsTr("klarVis wird jetzt beendet und das Programmabbild geöffnet. Ziehe klarVis darin in den Programme-Ordner.")
        : Qt.platform.os === "windows"
          ? qsTr("klarVis wird jetzt beendet und der Installationsassistent gestartet.")
          : qsTr("klarVis wird jetzt beendet und das Paket an die Softwareinstallation deines Systems übergeben.")

    width: 460
    closePolicy: Popup.CloseOnEscape
    title: ""

    // The style's paddings around the body.
    padding: 24
    topPadding: 20
    bottomPadding: 24
    signalColor: accentColor
    borderWidth: 2
    bandInset: frameBorder
    headerPadding: 20
    bodyPadding: 24
    bodySpacing: 12
    footerPadding: 16

    headerContent: RowLayout {
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 18
            color: root.accentColor

            Label {
                anchors.centerIn: parent
                text: "↓"
                font.pixelSize: 20
                font.bold: true
                color: "white"
            }
        }

        ColumnLayout {
            spacing: 2

            Label {
                text: qsTr("Update installieren")
                font.pixelSize: 15
                font.bold: true
                color: Theme.text
            }

            Label {
                objectName: "versionLine"
                text: qsTr("Version %1").arg(Updates.download.version)
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Theme.textSecondary
            }
        }

        Item { Layout.fillWidth: true }
    }

    footerContent: RowLayout {
        Item { Layout.fillWidth: true }

        Button {
            objectName: "cancelButton"
            flat: true
            text: qsTr("Abbrechen")
            onClicked: root.close()
        }

        // Gone while the package is being handed over: a second confirmation would start it twice.
        Button {
            objectName: "confirmButton"
            visible: !Updates.download.installing
            text: AppInfo.isMacOS ? qsTr("Beenden und öffnen") : qsTr("Beenden und installieren")
            Material.background: root.accentColor
            Material.foreground: "white"
            onClicked: {
                root.close()
                if (!Updates.download.installing)
                    Updates.download.installAndQuit()
            }
        }
    }

    Label {
        objectName: "mainText"
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: root.mainText
        font.pixelSize: 13
        color: Theme.text
    }

    Label {
        objectName: "hintText"
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Wenn du die Installation abbrichst, starte klarVis einfach neu — die geladene Datei bleibt erhalten.")
        font.pixelSize: 11
        color: Theme.textSecondary
    }
}
