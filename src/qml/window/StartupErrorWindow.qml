import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import KlarVis

// Shown instead of the main window when the data folder cannot be used: names the folder and
// the system's reason. Closing it ends the start. Needs none of the backend's singletons.
Window {
    id: errorWindow

    required property string folder
    required property string reason

    width: 520
    height: content.implicitHeight + 48
    minimumWidth: 360
    visible: true
    title: "KlarVis"
    color: "#1C1C1C"
    Material.theme: Material.Dark
    Material.accent: "#4A9ECA"

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Label {
            Layout.fillWidth: true
            text: qsTr("KlarVis kann nicht starten")
            font.pixelSize: 18
            font.bold: true
            color: "#E0E0E0"
        }

        Label {
            objectName: "messageText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: "#C8C8C8"
            text: qsTr("Der Datenordner „%1“ ist nicht beschreibbar (%2). Einstellungen und Profile können dort nicht gespeichert werden.")
                      .arg(errorWindow.folder).arg(errorWindow.reason)
        }

        Button {
            Layout.alignment: Qt.AlignRight
            text: qsTr("Beenden")
            highlighted: true
            onClicked: Qt.quit()
        }
    }
}
