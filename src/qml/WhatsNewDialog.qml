import QtQuick
import QtQuick.Controls
import KlarVis

// Stand-in for the release notes: of the installed build, or of the offered update.
Dialog {
    id: whatsNewDialog

    property bool showInstalled: false

    modal: true
    anchors.centerIn: Overlay.overlay
    standardButtons: Dialog.Close
}
