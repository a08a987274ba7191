import QtQuick
import QtQuick.Controls
import KlarVis

// Stand-in for the bug report and feature request dialog.
Dialog {
    id: bugReportDialog

    property string reportKind: "bug"

    function prefillFromCrash() {
    }

    modal: true
    anchors.centerIn: Overlay.overlay
    standardButtons: Dialog.Close

    onClosed: reportKind = "bug"
}
