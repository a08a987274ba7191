import QtQuick
import QtQuick.Controls
import KlarVis

// Stand-in for a modal dialog of a later subsystem.
Dialog {
    modal: true
    anchors.centerIn: Overlay.overlay
    standardButtons: Dialog.Close
}
