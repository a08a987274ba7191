import QtQuick
import QtQuick.Controls
import KlarVis

// Stand-in for the report of the previous run's crash; only its own buttons close it.
Dialog {
    id: crashRecoveryDialog

    property bool suppressed: false

    signal openBugReportWithCrashDetails()

    modal: true
    anchors.centerIn: Overlay.overlay
    closePolicy: Popup.NoAutoClose
    visible: (Support.hasUnsentCrash ?? false) && !(Support.bugReportPending ?? false)
             && !(Support.bugReportSuccess ?? false) && !suppressed
}
