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

    // Until sending arrives, the report can at least be looked at and discarded: a modal dialog
    // without a way out would lock the window.
    width: 540
    background: Rectangle {
        color: Theme.dark ? "#303030" : "#ffffff"
        radius: 8
    }
    title: qsTr("klarVis ist beim letzten Mal abgestürzt")

    footer: DialogButtonBox {
        Button {
            objectName: "discardButton"
            text: qsTr("Verwerfen")
            flat: true
            onClicked: Support.dismissCrashReport()
        }
    }
}
