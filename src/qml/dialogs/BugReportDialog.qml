import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import KlarVis
import "../js/CrashPrefill.js" as CrashPrefill
import "../js/FileUrl.js" as FileUrl
import "../js/PopupLayers.js" as PopupLayers

// The one form for bug reports and feature requests. `reportKind` chooses texts, accent, categories
// and whether the log may go along; sending, its progress and its result belong to Support, whose
// shared state the form only shows.
FramedDialog {
    id: dialog

    property string reportKind: "bug"
    readonly property var kindConfig: ({
        "bug": {
            title: qsTr("Bug melden"),
            subtitle: qsTr("Vielen Dank fürs Helfen! Der Report geht direkt an den Support."),
            titleHint: qsTr("Kurz: was ist passiert?"),
            descPlaceholder: qsTr("Reproschritte, erwartetes vs. tatsächliches Verhalten …"),
            accent: Theme.danger,
            showLogsToggle: true
        },
        "feature": {
            title: qsTr("Feature vorschlagen"),
            subtitle: qsTr("Welche Funktion wünschst du dir? Erzähl uns von deiner Idee."),
            titleHint: qsTr("Kurz: was soll klarVis können?"),
            descPlaceholder: qsTr("Was würdest du gerne tun? Wie würde es deinem Workflow helfen?"),
            accent: Theme.neutralFill,
            showLogsToggle: false
        }
    })
    readonly property var cfg: kindConfig[reportKind] ?? kindConfig.bug
    // The value goes on the wire, the label only on screen.
    readonly property var kindCategories: ({
        "bug": [
            { value: "Crash", label: qsTr("Crash") },
            { value: "Installation", label: qsTr("Installation") },
            { value: "Hardware", label: qsTr("Hardware") },
            { value: "Workflow", label: qsTr("Workflow") },
            { value: "GUI", label: qsTr("GUI") },
            { value: "Other", label: qsTr("Other") }
        ],
        "feature": [
            { value: "Hardware", label: qsTr("Hardware") },
            { value: "Workflow", label: qsTr("Workflow") },
            { value: "GUI", label: qsTr("GUI") },
            { value: "Other", label: qsTr("Other") }
        ]
    })
    readonly property var categoryList: kindCategories[reportKind] ?? kindCategories.bug
    property string selectedCategory: ""
    readonly property int titleMaxLen: 200
    readonly property int descMaxLen: 8000
    readonly property int descMinLen: 50
    // A crash prefill leaves this much of the description for the user's own words.
    readonly property int crashPrefillRoom: 1000
    property string screenshotBase64: ""
    property string screenshotMime: ""
    property string screenshotFileName: ""
    property bool includeLogs: true
    readonly property color accentColor: cfg.accent
    readonly property color errorColor: Theme.error
    readonly property color successColor: Theme.success
    readonly property color warningColor: Theme.warning

    readonly property bool formEnabled: !Support.bugReportPending && !Support.bugReportSuccess
    readonly property int descTrimmedLength: descArea.text.trim().length
    readonly property bool canSend: titleField.text.trim().length > 0
                                    && titleField.length <= titleMaxLen
                                    && descTrimmedLength >= descMinLen
                                    && descArea.length <= descMaxLen
                                    && selectedCategory !== ""
                                    && !Support.bugReportPending

    function prefillFromCrash() {
        if (!Support.hasUnsentCrash)
            return
        // The report goes out as the user's description: masked as the logs a report carries.
        const report = Support.maskedForReport(Support.lastCrashReport)
        titleField.text = CrashPrefill.title(report, titleMaxLen)
        descArea.text = CrashPrefill.description(report, descMaxLen - crashPrefillRoom)
        selectedCategory = "Crash"
        // The user's own words go in front of the report.
        descArea.cursorPosition = 0
    }

    function send() {
        if (!canSend)
            return
        const title = titleField.text.trim()
        if (reportKind === "feature")
            Support.submitFeatureRequest(title, descArea.text, screenshotBase64, screenshotMime, selectedCategory)
        else
            Support.submitBugReportWithLogs(title, descArea.text, screenshotBase64, screenshotMime,
                                            includeLogs, selectedCategory)
    }

    function dropScreenshot() {
        screenshotBase64 = ""
        screenshotMime = ""
        screenshotFileName = ""
    }

    function takeScreenshot(url) {
        const text = String(url)
        const { success, error, base64, mime } = Support.loadScreenshotFile(text)
        if (!success) {
            dropScreenshot()
            screenshotErrorLabel.text = error ? error : qsTr("Datei konnte nicht geladen werden.")
            return
        }
        screenshotBase64 = base64
        screenshotMime = mime
        const path = FileUrl.toLocalFile(text) || text
        screenshotFileName = path.slice(path.lastIndexOf("/") + 1)
    }

    function chooseScreenshot() {
        pickScreenshotHolder.openAbove(dialog.z, Overlay.overlay)
    }

    function showLogPreview() {
        logPreviewDialog.text = Support.getLogTail(200)
        logPreviewDialog.open()
    }

    onReportKindChanged: selectedCategory = ""

    // Runs inside open(), so a caller may fill the form right after it.
    onAboutToShow: {
        successCloseTimer.stop()
        titleField.text = ""
        descArea.text = ""
        dropScreenshot()
        selectedCategory = ""
        Support.clearBugReportState()
    }
    onOpened: titleField.forceActiveFocus()
    onClosed: {
        successCloseTimer.stop()
        Support.clearBugReportState()
        reportKind = "bug"
        selectedCategory = ""
    }

    width: 560
    signalColor: accentColor
    bandInset: frameBorder
    bodySpacing: 12
    Material.accent: accentColor

    headerContent: ColumnLayout {
        spacing: 4

        Label {
            objectName: "titleLabel"
            text: dialog.cfg.title
            font.pixelSize: 15
            font.bold: true
            color: dialog.accentColor
        }

        Label {
            objectName: "subtitleLabel"
            Layout.fillWidth: true
            text: dialog.cfg.subtitle
            font.pixelSize: 11
            color: Theme.textMuted
            wrapMode: Text.WordWrap
        }
    }

    footerContent: SupportFormFooter {
        accentColor: dialog.accentColor
        canSend: dialog.canSend
        onCloseClicked: dialog.close()
        onSendClicked: dialog.send()
    }

    Connections {
        target: Support
        // Only the open form closes on a success: one shown elsewhere must not close it later.
        function onBugReportStateChanged() {
            if (Support.bugReportSuccess && dialog.visible)
                successCloseTimer.start()
        }
    }

    Timer {
        id: successCloseTimer
        objectName: "successCloseTimer"
        interval: 1500
        repeat: false
        onTriggered: dialog.close()
    }

    QtDialogHolder {
        id: pickScreenshotHolder
        parentWindow: dialog.contentItem.Window.window
        delegate: FileDialog {
            objectName: "pickScreenshotDlg"
            title: qsTr("Screenshot auswählen")
            fileMode: FileDialog.OpenFile
            nameFilters: [qsTr("Bilder (*.png *.jpg *.jpeg)")]
            onAccepted: dialog.takeScreenshot(selectedFile)
        }
    }

    LogPreviewDialog {
        id: logPreviewDialog
        objectName: "logPreviewDialog"
        parent: Overlay.overlay
        // Parented to the overlay, it is not raised with the dialog that opens it.
        z: dialog.z + 1
        accentColor: dialog.accentColor
    }

    Rectangle {
        objectName: "privacyNote"
        Layout.fillWidth: true
        implicitHeight: privacyRow.implicitHeight + 16
        radius: 6
        color: Qt.rgba(dialog.warningColor.r, dialog.warningColor.g, dialog.warningColor.b, 0.1)
        border.width: 1
        border.color: dialog.warningColor

        RowLayout {
            id: privacyRow
            anchors.fill: parent
            anchors.margins: 8
            spacing: 8

            // The sign "ⓘ" drawn: the fonts of a plain Linux desktop have no glyph for it.
            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 16
                implicitHeight: 16
                radius: 8
                color: "transparent"
                border.width: 1.5
                border.color: dialog.warningColor

                Label {
                    anchors.centerIn: parent
                    text: "i"
                    font.pixelSize: 11
                    font.bold: true
                    color: dialog.warningColor
                }
            }

            Label {
                Layout.fillWidth: true
                text: qsTr("Bitte keine sensiblen Daten (Passwörter, persönliche Adressen) in der Beschreibung. Der Report wird vom Support gelesen + ggf. lange aufbewahrt.")
                font.pixelSize: 11
                color: Theme.text
                wrapMode: Text.WordWrap
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4

        RowLayout {
            Layout.fillWidth: true

            Label {
                text: qsTr("Titel *")
                font.pixelSize: 11
                color: Theme.textMuted
            }

            Item { Layout.fillWidth: true }

            Label {
                objectName: "titleCounter"
                text: titleField.length + " / " + dialog.titleMaxLen
                font.pixelSize: 10
                color: titleField.length > dialog.titleMaxLen ? dialog.errorColor : Theme.textMuted
            }
        }

        HintTextField {
            id: titleField
            objectName: "titleField"
            Layout.fillWidth: true
            hint: dialog.cfg.titleHint
            accentColor: dialog.accentColor
            maximumLength: dialog.titleMaxLen
            enabled: dialog.formEnabled
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4

        Label {
            text: qsTr("Kategorie *")
            font.pixelSize: 11
            color: Theme.textMuted
        }

        ComboBox {
            id: categoryCombo
            objectName: "categoryCombo"
            Layout.fillWidth: true
            implicitHeight: 32
            topInset: 0
            bottomInset: 0
            font.pixelSize: 12
            enabled: dialog.formEnabled
            model: dialog.categoryList
            popup.z: PopupLayers.transientZ
            // Below the box: laid over it, the list would light up the entry under the
            // pointer instead of the current one.
            popup.y: height
            // A click beside the open list only closes it, as a desktop's drop-down list does,
            // instead of going on to the control beneath.
            popup.modal: true
            popup.dim: false
            popup.closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
            textRole: "label"
            valueRole: "value"
            // The chosen value decides; a new model resets the box by itself otherwise.
            currentIndex: dialog.categoryList.findIndex(entry => entry.value === dialog.selectedCategory)
            displayText: currentIndex < 0 ? qsTr("(bitte wählen)") : currentText
            onActivated: dialog.selectedCategory = currentValue
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4

        RowLayout {
            Layout.fillWidth: true

            Label {
                text: qsTr("Beschreibung") + " *"
                font.pixelSize: 11
                color: Theme.textMuted
            }

            Item { Layout.fillWidth: true }

            Label {
                objectName: "descCounter"
                text: dialog.descTrimmedLength < dialog.descMinLen
                      ? qsTr("min. %1 Zeichen (noch %2)").arg(dialog.descMinLen)
                                                         .arg(dialog.descMinLen - dialog.descTrimmedLength)
                      : descArea.length + " / " + dialog.descMaxLen
                font.pixelSize: 10
                color: dialog.descTrimmedLength < dialog.descMinLen || descArea.length > dialog.descMaxLen
                       ? dialog.errorColor : Theme.textMuted
            }
        }

        TextScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 140

            HintTextArea {
                id: descArea
                objectName: "descArea"
                hint: dialog.cfg.descPlaceholder
                accentColor: dialog.accentColor
                enabled: dialog.formEnabled
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4

        Label {
            text: qsTr("Screenshot (optional, max. 5 MB, PNG/JPEG)")
            font.pixelSize: 11
            color: Theme.textMuted
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Button {
                objectName: "screenshotButton"
                text: dialog.screenshotBase64 !== "" ? qsTr("Anderen Screenshot wählen")
                                                     : qsTr("Datei auswählen…")
                font.pixelSize: 11
                enabled: dialog.formEnabled
                onClicked: {
                    screenshotErrorLabel.text = ""
                    dialog.chooseScreenshot()
                }
            }

            Label {
                objectName: "screenshotFileLabel"
                Layout.fillWidth: true
                visible: dialog.screenshotFileName !== ""
                text: dialog.screenshotFileName
                font.pixelSize: 11
                color: dialog.successColor
                elide: Text.ElideMiddle
            }

            Item {
                Layout.fillWidth: true
                visible: dialog.screenshotFileName === ""
            }

            Button {
                objectName: "removeScreenshotButton"
                flat: true
                visible: dialog.screenshotBase64 !== ""
                text: qsTr("Entfernen")
                font.pixelSize: 11
                Material.foreground: Theme.textMuted
                onClicked: dialog.dropScreenshot()
            }
        }

        Label {
            id: screenshotErrorLabel
            objectName: "screenshotErrorLabel"
            Layout.fillWidth: true
            visible: text !== ""
            font.pixelSize: 10
            color: dialog.errorColor
            wrapMode: Text.WordWrap
        }
    }

    RowLayout {
        objectName: "logRow"
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 8
        visible: dialog.cfg.showLogsToggle

        CheckBox {
            id: includeLogsCheck
            objectName: "includeLogsCheck"
            text: qsTr("Aktuelles Log mitschicken (anonymisiert)")
            font.pixelSize: 11
            Material.accent: dialog.accentColor
            checked: dialog.includeLogs
            onToggled: dialog.includeLogs = checked
        }

        Item { Layout.fillWidth: true }

        Button {
            objectName: "logPreviewButton"
            flat: true
            text: qsTr("Vorschau")
            font.pixelSize: 11
            enabled: includeLogsCheck.checked
            onClicked: dialog.showLogPreview()
        }
    }

    Label {
        id: successLabel
        objectName: "successLabel"
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: Support.bugReportSuccess
        // The result of the send the user just made, where the user looks.
        onVisibleChanged: {
            if (visible && dialog.opened)
                dialog.showInBody(successLabel)
        }
        text: dialog.reportKind === "feature" ? qsTr("Vielen Dank! Dein Feature-Vorschlag wurde erfasst.")
                                              : qsTr("Vielen Dank! Der Bug-Report wurde erfasst.")
        font.pixelSize: 12
        color: dialog.successColor
        wrapMode: Text.WordWrap
    }

    Label {
        id: errorLabel
        objectName: "errorLabel"
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: Support.bugReportError !== ""
        text: Support.bugReportError
        onVisibleChanged: {
            if (visible && dialog.opened)
                dialog.showInBody(errorLabel)
        }
        // May carry the service's own message: shown as it is, never as markup.
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: dialog.errorColor
        wrapMode: Text.WordWrap
    }
}
