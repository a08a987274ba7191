import QtQuick
import QtQuick.Controls
import KlarVis

// Stand-in for the about dialog; its release-notes button closes it and asks for the notes.
Dialog {
    id: aboutDialog

    signal openWhatsNew()

    modal: true
    anchors.centerIn: Overlay.overlay
    standardButtons: Dialog.Close
}
