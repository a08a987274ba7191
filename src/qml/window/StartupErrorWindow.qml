import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Window
import KlarVis

// Shown instead of the main window when the data folder or the lock file in it cannot be used:
// names the one at fault and the system's reason. Closing it ends the start. Needs none of the
// backend's singletons.
Window {
    id: errorWindow

    required property string folder
    required property string reason
    // Set when the lock file, not the folder, is what cannot be used.
    property string lockFile: ""

    width: 520
    height: content.implicitHeight + 48
    minimumWidth: 360
    visible: true
    title: "KlarVis"
    color: Theme.startupErrorBg
    Material.theme: Material.Dark
    Material.accent: Theme.accent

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
            color: Theme.startupErrorTitle
        }

        Label {
            objectName: "messageText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: Theme.startupErrorText
            text: errorWindow.lockFile !== ""
                  ? qsTr("Die Sperrdatei „%1“ lässt sich nicht verwenden (%2). Sie verhindert, dass KlarVis zweimal läuft; entferne sie, während KlarVis nicht läuft.")
                        .arg(errorWindow.lockFile).arg(errorWindow.reason)
                  : qsTr("Der Datenordner „%1“ ist nicht beschreibbar (%2). Einstellungen und Profile können dort nicht gespeichert werden.")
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
