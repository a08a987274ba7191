import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// The footer row of the forms that send to the support service: the request's progress, the way
// out and the send button. The request and its result are Support's.
RowLayout {
    id: footer

    property color accentColor: Theme.accent
    property bool canSend: false

    signal closeClicked()
    signal sendClicked()

    spacing: 6

    BusyIndicator {
        objectName: "busyIndicator"
        implicitWidth: 24
        implicitHeight: 24
        visible: Support.bugReportPending
        running: Support.bugReportPending
        Material.accent: footer.accentColor
    }

    Item { Layout.fillWidth: true }

    Button {
        objectName: "closeButton"
        flat: true
        text: Support.bugReportSuccess ? qsTr("Schließen") : qsTr("Abbrechen")
        onClicked: footer.closeClicked()
    }

    Button {
        objectName: "sendButton"
        visible: !Support.bugReportSuccess
        enabled: footer.canSend
        text: qsTr("Senden")
        Material.background: footer.accentColor
        Material.foreground: "white"
        onClicked: footer.sendClicked()
    }
}
