import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// The drawer's support row: the beta-tester tag, the installed version, and the buttons for a
// bug report, a feature request and feedback. A button closes the drawer and asks for its dialog.
ColumnLayout {
    id: supportColumn

    // The drawer's text sizes.
    required property int labelSize
    required property int valueSize

    readonly property bool betaTester: Updates.isBetaTester

    signal openBugReportDialog()
    signal openFeatureRequestDialog()
    signal openFeedbackDialog()

    RowLayout {
        Layout.fillWidth: true
        spacing: 6

        SectionLabel {
            Layout.fillWidth: true
            text: qsTr("Support & Feedback")
        }

        Rectangle {
            objectName: "betaTag"
            visible: supportColumn.betaTester
            implicitWidth: betaText.implicitWidth + 10
            implicitHeight: betaText.implicitHeight + 4
            radius: 4
            color: Theme.warning

            Label {
                id: betaText
                anchors.centerIn: parent
                text: qsTr("BETA-TESTER")
                font.pixelSize: 9
                font.bold: true
                color: "white"
            }
        }
    }

    Label {
        objectName: "supportMessage"
        Layout.fillWidth: true
        Layout.topMargin: 4
        wrapMode: Text.WordWrap
        text: supportColumn.betaTester ? qsTr("Du bist als Beta-Tester freigeschaltet — danke fürs Testen!")
                                   : qsTr("Probleme? Feedback? Wir hören zu — schick uns einen Bug-Report.")
        font.pixelSize: supportColumn.valueSize
        color: Theme.text
    }

    Label {
        objectName: "versionLine"
        Layout.fillWidth: true
        text: AppInfo.appVersion.indexOf("beta") >= 0
              ? qsTr("Aktuell installierte Version: %1 (Beta).").arg(AppInfo.appVersion)
              : qsTr("Aktuell installierte Version: %1.").arg(AppInfo.appVersion)
        font.pixelSize: supportColumn.labelSize
        color: Theme.textMuted
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 8

        SupportButton {
            objectName: "bugButton"
            font.pixelSize: supportColumn.valueSize - 1
            text: qsTr("Bug")
            fill: Theme.danger
            enabled: Support.bugReportsEnabled
            disabledTooltip: qsTr("Bug-Reports sind serverseitig vorübergehend deaktiviert.")
            onClicked: supportColumn.openBugReportDialog()
        }

        SupportButton {
            objectName: "featureButton"
            font.pixelSize: supportColumn.valueSize - 1
            text: qsTr("Feature")
            fill: Theme.neutralFill
            enabled: Support.featureRequestsEnabled
            disabledTooltip: qsTr("Feature-Vorschläge sind serverseitig vorübergehend deaktiviert.")
            onClicked: supportColumn.openFeatureRequestDialog()
        }

        SupportButton {
            objectName: "feedbackButton"
            font.pixelSize: supportColumn.valueSize - 1
            text: qsTr("Feedback")
            fill: Theme.successDeep
            onClicked: supportColumn.openFeedbackDialog()
        }

        Item {
            Layout.fillWidth: true
        }
    }
}
