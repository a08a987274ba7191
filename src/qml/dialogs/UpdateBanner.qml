import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/SourceText.js" as SourceText

// The offered update in one band at the top of the window, and in the same row its download:
// progress, verified result and error. The progress stays where the user clicked, so no second
// window can hide a download that goes on.
Rectangle {
    id: banner

    // Writable, so a user of the banner can recolour dot, line, link, bar and buttons; the band's
    // fill stays fixed.
    property color accentColor: Theme.accent
    property color betaColor: Theme.warning
    property color errorColor: Theme.errorSoft
    readonly property color channelColor: beta ? betaColor : accentColor
    readonly property bool busy: Updates.download.active
    readonly property bool ready: Updates.download.ready
    readonly property bool failed: Updates.download.failed

    signal openWhatsNew()
    signal requestInstall()

    // Exact comparison: "Beta" or "BETA" count as another channel.
    readonly property bool beta: Updates.updateChannel === "beta"
    readonly property bool idle: !busy && !ready && !failed
    readonly property bool verifying: Updates.download.state === UpdateDownloader.Verifying
    readonly property bool hasNotes: Updates.updateReleaseNotes.length > 0

    visible: Updates.updateBannerVisible
    height: Updates.updateBannerVisible ? content.implicitHeight + 16 : 0
    // Fixed fills: setting the colour properties leaves the band's tint as it is.
    color: failed ? Qt.rgba(0xE5 / 255, 0x73 / 255, 0x73 / 255, 0.14)
                  : beta ? Qt.rgba(0xFF / 255, 0xA7 / 255, 0x26 / 255, 0.12)
                         : Qt.rgba(0x4A / 255, 0x9E / 255, 0xCA / 255, 0.12)

    Behavior on height {
        NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
    }

    // The tint lies on the chrome's own ground, not on what shows beneath the band: over the
    // running picture it would take the picture's black, and the texts, coloured for the
    // window's ground, would sink into it.
    Rectangle {
        anchors.fill: parent
        z: -1
        color: Theme.topBarBg
    }

    // Chrome over the picture takes its own presses, hover and wheel.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        objectName: "bottomLine"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: banner.failed ? banner.errorColor : banner.channelColor
        opacity: 0.4
    }

    // Texts from the service are plain text; fill items start at width 0 and share the free width.
    RowLayout {
        id: content
        objectName: "content"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 20
        anchors.rightMargin: 12
        anchors.topMargin: 8
        spacing: 12

        Rectangle {
            objectName: "channelDot"
            Layout.preferredWidth: 10
            Layout.preferredHeight: 10
            radius: 5
            color: banner.failed ? banner.errorColor : banner.channelColor
        }

        Label {
            objectName: "titleLabel"
            text: qsTr("Update verfügbar: %1").arg(Updates.updateVersion)
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.bold: true
            color: Theme.text
            // Whole while the row has room; only a version too wide for the window gives way,
            // so the buttons and the close cross stay on screen. The layout hands out whole
            // pixels: a text 211.25 wide needs 212 of them, or it is cut at 211.
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
            Layout.minimumWidth: Math.min(Math.ceil(implicitWidth), 160)
            elide: Text.ElideRight
        }

        Rectangle {
            objectName: "betaTag"
            visible: banner.beta
            radius: 4
            color: banner.betaColor
            implicitWidth: betaLabel.implicitWidth + 10
            implicitHeight: betaLabel.implicitHeight + 4

            Label {
                id: betaLabel
                anchors.centerIn: parent
                text: qsTr("BETA")
                font.pixelSize: 9
                font.bold: true
                color: "white"
            }
        }

        Label {
            objectName: "notesLine"
            visible: banner.idle && banner.hasNotes
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            text: Updates.updateReleaseNotes.split("\n")[0]
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Theme.textSecondary
            elide: Text.ElideRight
        }

        Label {
            objectName: "whatsNewLink"
            visible: banner.idle && banner.hasNotes
            text: qsTr("Was ist neu?")
            font.pixelSize: 11
            font.underline: linkHover.hovered
            color: banner.channelColor

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            // The banner comes up over the window under a resting pointer: the link is underlined
            // only once the pointer moves onto it.
            Item {
                id: linkArea
                anchors.fill: parent
            }
            PointerHover {
                id: linkHover
                item: linkArea
            }
            TapHandler {
                onTapped: banner.openWhatsNew()
            }
        }

        ProgressBar {
            objectName: "progressBar"
            visible: banner.busy
            Layout.fillWidth: true
            Layout.preferredWidth: 260
            Layout.maximumWidth: 260
            from: 0
            to: 100
            value: Math.max(0, Updates.download.progressPercent)
            indeterminate: Updates.download.progressPercent < 0 || banner.verifying
            Material.accent: banner.channelColor
        }

        // Takes the width the capped bar leaves, so the cancel button stays at the right end.
        Label {
            objectName: "progressText"
            visible: banner.busy
            Layout.fillWidth: true
            Layout.minimumWidth: implicitWidth
            text: banner.verifying ? qsTr("Prüfe Download …") : Updates.download.progressText
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Theme.textSecondary
        }

        Label {
            objectName: "readyText"
            visible: banner.ready
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            text: qsTr("Version %1 geladen und geprüft.").arg(Updates.download.version)
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Theme.text
            elide: Text.ElideRight
        }

        Label {
            objectName: "browserNotice"
            visible: !banner.busy && !banner.failed && Updates.downloadNotice.length > 0
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            // Translated here, so a switch of the language reaches it.
            text: SourceText.translated(Updates.downloadNoticeMessage)
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.italic: true
            color: Theme.textSecondary
            // Read whole, also in a narrow window: the band grows by its lines as for an error.
            wrapMode: Text.WordWrap
        }

        // A package refused on its digest or signature is named as such; the error says why.
        Label {
            objectName: "refusedLabel"
            visible: banner.failed && Updates.download.packageRefused
            text: qsTr("Paket abgelehnt")
            font.pixelSize: 11
            font.bold: true
            color: banner.errorColor
        }

        Label {
            objectName: "errorText"
            visible: banner.failed
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            text: SourceText.translated(Updates.download.errorMessage)
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: banner.errorColor
            wrapMode: Text.WordWrap
        }

        Item {
            objectName: "spacer"
            visible: banner.idle && !banner.hasNotes
            Layout.fillWidth: true
        }

        Button {
            objectName: "downloadButton"
            visible: banner.idle
            text: qsTr("Herunterladen")
            font.pixelSize: 11
            Material.background: banner.channelColor
            Material.foreground: "white"
            onClicked: Updates.startUpdateDownload()
        }

        Button {
            objectName: "cancelButton"
            visible: banner.busy
            flat: true
            text: qsTr("Abbrechen")
            font.pixelSize: 11
            onClicked: Updates.download.cancel()
        }

        // Hidden while the package is being handed over, so no second confirmation is asked for.
        Button {
            objectName: "installButton"
            visible: banner.ready && !Updates.download.installing
            text: qsTr("Jetzt installieren")
            font.pixelSize: 11
            Material.background: banner.channelColor
            Material.foreground: "white"
            onClicked: banner.requestInstall()
        }

        Button {
            objectName: "retryButton"
            visible: banner.failed
            text: qsTr("Erneut versuchen")
            font.pixelSize: 11
            Material.background: banner.channelColor
            Material.foreground: "white"
            onClicked: {
                Updates.download.reset()
                Updates.startUpdateDownload()
            }
        }

        // Only where the own download could not run; never for a package it refused.
        Button {
            objectName: "browserButton"
            visible: banner.failed && !Updates.download.packageRefused
            flat: true
            text: qsTr("Im Browser laden")
            font.pixelSize: 11
            onClicked: Updates.openUpdateDownload()
        }

        Button {
            objectName: "stableButton"
            visible: banner.idle && banner.beta && Updates.latestStableVersion.length > 0
                     && Updates.latestStableVersion !== Updates.updateVersion
            flat: true
            text: qsTr("Auf Stable wechseln")
            font.pixelSize: 11
            onClicked: Updates.openStableDownload()
        }

        ToolButton {
            objectName: "closeCross"
            visible: !banner.busy
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            text: "✕"
            font.pixelSize: 14
            Material.foreground: Theme.textMuted
            onClicked: Updates.dismissUpdateBanner()
        }
    }
}
