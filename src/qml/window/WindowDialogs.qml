import QtQuick
import KlarVis

// The main window's dialogs, built on first use and kept from then on: most sessions open none.
// Each is parented to the window's content item, where it stood when the window declared it, so
// that `parent` and the popup stacking by z stay as they were.
Item {
    id: dialogs

    // The window's content item.
    required property Item host
    // The room the tips of a dialog's controls show in (see PlacedToolTip.roomOf).
    property var tipRoomOf: null

    // The calibration's result asks for the camera tab of the left panel.
    signal cameraTabRequested()

    // Builds a dialog on its first use and hands it over.
    function _dialog(loader) {
        loader.active = true
        return loader.item
    }

    function openBugReport(kind) {
        const dialog = _dialog(bugReportLoader)
        dialog.reportKind = kind
        dialog.open()
    }

    function reportCrash() {
        const dialog = _dialog(bugReportLoader)
        dialog.open()
        dialog.prefillFromCrash()
    }

    function openFeedback() {
        _dialog(feedbackLoader).open()
    }

    function openAbout() {
        _dialog(aboutLoader).open()
    }

    function openWhatsNew(showInstalled) {
        const dialog = _dialog(whatsNewLoader)
        dialog.showInstalled = showInstalled
        dialog.open()
    }

    function openUpdateInstall() {
        _dialog(updateInstallLoader).open()
    }

    Loader {
        id: centerDialogLoader
        // Built once a calibration leaves a centre to accept; it opens itself then.
        active: Collimation.hasPendingCenter
        onLoaded: active = true
        sourceComponent: CalibrationResultDialog {
            objectName: "centerDialog"
            parent: dialogs.host
            z: 0
            onCameraTabRequested: dialogs.cameraTabRequested()
        }
    }

    Loader {
        id: bugReportLoader
        active: false
        sourceComponent: BugReportDialog {
            objectName: "bugReportDialog"
            parent: dialogs.host
            z: 22
        }
    }

    Loader {
        id: feedbackLoader
        active: false
        sourceComponent: FeedbackDialog {
            objectName: "feedbackDialog"
            parent: dialogs.host
            z: 22
            tipRoomOf: dialogs.tipRoomOf
        }
    }

    Loader {
        id: aboutLoader
        active: false
        sourceComponent: AboutDialog {
            objectName: "aboutDialog"
            parent: dialogs.host
            z: 23
            onOpenWhatsNew: dialogs.openWhatsNew(true)
        }
    }

    Loader {
        id: whatsNewLoader
        active: false
        sourceComponent: WhatsNewDialog {
            objectName: "whatsNewDialog"
            parent: dialogs.host
            z: 30
        }
    }

    Loader {
        id: crashRecoveryLoader
        // Built once a crash report waits; the dialog shows itself while it does.
        active: Support.hasUnsentCrash
        onLoaded: active = true
        sourceComponent: CrashRecoveryDialog {
            objectName: "crashRecoveryDialog"
            parent: dialogs.host
            z: 30
            // The crash dialog would lie above the bug dialog it hands over to.
            suppressed: bugReportLoader.item !== null && bugReportLoader.item.visible
            onOpenBugReportWithCrashDetails: dialogs.reportCrash()
        }
    }

    Loader {
        id: updateInstallLoader
        active: false
        sourceComponent: UpdateInstallDialog {
            objectName: "updateInstallDialog"
            parent: dialogs.host
            z: 31
        }
    }
}
