import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis

// The settings drawer from the top edge. Every control acts at once on the live backend member it
// shows; the drawer itself keeps nothing but `profileContext` and only emits signals for the
// dialogs, which the main window opens.
Drawer {
    id: settingsPanel

    property bool profileContext: false
    readonly property int labelSize: 11
    readonly property int valueSize: 13
    readonly property int rowSpacing: 6
    readonly property int sectionMargin: 20
    readonly property int maxContentWidth: 1400

    signal openBugReportDialog()
    signal openFeatureRequestDialog()
    signal openFeedbackDialog()
    signal openAboutDialog()
    signal openScreenshotPathDialog()

    // Qt 6.4's row layout can go on leaving out the camera-profile column that the closed drawer
    // was given, and lay the next column over it: once open, a change of the row's spacing makes
    // it take in its columns anew.
    onOpened: {
        topRow.spacing = 1
        topRow.spacing = 0
    }

    // The drawer's height includes its padding, its content area does not: without adding it the
    // view would always be smaller than its content and show a scroll bar for nothing.
    readonly property real _contentHeight: drawerHeader.height + contentColumn.implicitHeight + topPadding
                                           + bottomPadding

    edge: Qt.TopEdge
    modal: true
    // A drawer at the top edge starts at the window's edge whatever its margins: what it shows
    // begins below the start notice's band, which lies above it, readable and within reach.
    topPadding: WindowRoom.top
    width: parent ? parent.width : 0
    height: parent ? Math.min((parent.height - WindowRoom.top) * 0.9 + WindowRoom.top, _contentHeight)
                   : _contentHeight

    Material.accent: Theme.accent

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.25)
    }

    background: Rectangle {
        color: Theme.settingsPanelBg

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Qt.rgba(0, 0, 0, 0.25)
        }
    }

    component ColumnDivider: Rectangle {
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        color: Theme.divider
    }

    // The header stays in place while the content below it scrolls: on a low window a header
    // scrolled away would leave its close and about buttons out of reach, and a click aimed at
    // them would land on an option that scrolled up beneath.
    Rectangle {
        id: drawerHeader
        objectName: "drawerHeader"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, settingsPanel.maxContentWidth)
        height: 44
        color: Theme.settingsHeaderBg

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: settingsPanel.sectionMargin
            anchors.rightMargin: 12
            spacing: 4

            Label {
                objectName: "drawerTitle"
                Layout.fillWidth: true
                text: qsTr("Einstellungen")
                font.pixelSize: 16
                font.bold: true
                color: Theme.accent
                elide: Text.ElideRight
            }

            ToolButton {
                id: manualButton
                objectName: "manualButton"
                Layout.preferredHeight: 32
                text: qsTr("Handbuch")
                font.pixelSize: 12
                icon.source: "qrc:/icon_book.svg"
                icon.width: 16
                icon.height: 16
                icon.color: Theme.accent
                Material.foreground: Theme.accent
                hoverEnabled: true
                ToolTip.text: qsTr("Online-Dokumentation im Browser öffnen")
                ToolTip.visible: manualTip.showTip && Settings.showTooltips
                onPressed: manualTip.dismissed = true
                onClicked: Qt.openUrlExternally(AppInfo.docsUrl)

                TipHover {
                    id: manualTip
                    item: manualButton
                }
            }

            ToolButton {
                id: aboutButton
                objectName: "aboutButton"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                text: "ⓘ"
                font.pixelSize: 16
                // Drawn, not a glyph: common Linux fonts have no circled i.
                contentItem: Item {
                    Rectangle {
                        anchors.centerIn: parent
                        width: 15
                        height: 15
                        radius: 7.5
                        color: "transparent"
                        border.width: 1.5
                        border.color: Theme.textMuted

                        Text {
                            anchors.centerIn: parent
                            text: "i"
                            font.pixelSize: 11
                            font.bold: true
                            color: Theme.textMuted
                        }
                    }
                }
                hoverEnabled: true
                ToolTip.text: qsTr("Über klarVis — Build-Info anzeigen")
                ToolTip.visible: aboutTip.showTip && Settings.showTooltips
                onPressed: aboutTip.dismissed = true
                onClicked: settingsPanel.openAboutDialog()

                TipHover {
                    id: aboutTip
                    item: aboutButton
                }
            }

            ToolButton {
                objectName: "closeButton"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                text: "✕"
                font.pixelSize: 16
                Material.foreground: Theme.textMuted
                onClicked: settingsPanel.close()
            }
        }
    }

    Flickable {
        id: scrollView
        objectName: "settingsScrollView"
        anchors.top: drawerHeader.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: contentColumn.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        // Layout rounding must not show a scroll bar when everything is visible.
        ScrollBar.vertical: ScrollBar {
            objectName: "settingsScrollBar"
            policy: scrollView.contentHeight - scrollView.height > 1 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: contentColumn
            objectName: "settingsContent"
            // No bottom anchor: the drawer's height is derived from this column's implicit height.
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(scrollView.width, settingsPanel.maxContentWidth)
            spacing: 0

            RowLayout {
                id: topRow
                objectName: "topRow"
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                spacing: 0

                // Camera profile: only where one telescope and camera make the profile unambiguous.
                CameraProfileColumn {
                    objectName: "profileColumn"
                    visible: settingsPanel.profileContext
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    Layout.leftMargin: settingsPanel.sectionMargin
                    Layout.rightMargin: settingsPanel.sectionMargin
                    labelSize: settingsPanel.labelSize
                    valueSize: settingsPanel.valueSize
                }

                ColumnDivider {}

                AppearanceColumn {
                    objectName: "appearanceColumn"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    Layout.leftMargin: settingsPanel.sectionMargin
                    Layout.rightMargin: settingsPanel.sectionMargin
                    labelSize: settingsPanel.labelSize
                    valueSize: settingsPanel.valueSize
                }

                ColumnDivider {}

                ScreenshotColumn {
                    objectName: "screenshotColumn"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    Layout.leftMargin: settingsPanel.sectionMargin
                    Layout.rightMargin: settingsPanel.sectionMargin
                    labelSize: settingsPanel.labelSize
                    valueSize: settingsPanel.valueSize
                    onOpenScreenshotPathDialog: settingsPanel.openScreenshotPathDialog()
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.leftMargin: settingsPanel.sectionMargin
                Layout.rightMargin: settingsPanel.sectionMargin
                Layout.preferredHeight: 1
                color: Theme.divider
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                spacing: 0

                // The drawer goes first, so the dialog comes up over the window alone.
                SupportColumn {
                    objectName: "supportColumn"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.leftMargin: settingsPanel.sectionMargin
                    Layout.rightMargin: settingsPanel.sectionMargin
                    spacing: settingsPanel.rowSpacing
                    labelSize: settingsPanel.labelSize
                    valueSize: settingsPanel.valueSize
                    onOpenBugReportDialog: {
                        settingsPanel.close()
                        settingsPanel.openBugReportDialog()
                    }
                    onOpenFeatureRequestDialog: {
                        settingsPanel.close()
                        settingsPanel.openFeatureRequestDialog()
                    }
                    onOpenFeedbackDialog: {
                        settingsPanel.close()
                        settingsPanel.openFeedbackDialog()
                    }
                }
            }
        }
    }
}
