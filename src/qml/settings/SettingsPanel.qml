import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/PopupLayers.js" as PopupLayers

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

    // The drawer's height includes its padding, its content area does not: without adding it the
    // view would always be smaller than its content and show a scroll bar for nothing.
    readonly property real _contentHeight: contentColumn.implicitHeight + topPadding + bottomPadding

    edge: Qt.TopEdge
    modal: true
    width: parent ? parent.width : 0
    height: parent ? Math.min(parent.height * 0.9, _contentHeight) : _contentHeight

    Material.accent: "#4A9ECA"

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

    // The pointer over a control with a tool tip. The tip waits until the pointer moves on the
    // control: a list that closes leaves the pointer resting on whatever lay beneath it, and a tip
    // coming up there would cover the box just chosen in. A press puts the tip away until the
    // pointer leaves, so it does not stay behind the dialog that the press opens.
    component TipHover: HoverHandler {
        property point restingAt
        property bool moved: false
        property bool dismissed: false
        readonly property bool showTip: hovered && moved && !dismissed

        onHoveredChanged: {
            restingAt = point.position
            moved = false
            dismissed = false
        }
        onPointChanged: {
            if (hovered && (point.position.x !== restingAt.x || point.position.y !== restingAt.y))
                moved = true
        }
    }

    // The check boxes of the columns: on exactly while their member is true. A click sets
    // `checked` from C++, which keeps the binding, so a change made elsewhere still shows.
    component OptionCheckBox: CheckBox {
        property string tooltip: ""

        Layout.fillWidth: true
        Layout.leftMargin: -8
        font.pixelSize: settingsPanel.valueSize
        hoverEnabled: true
        onPressed: optionTip.dismissed = true
        ToolTip.text: tooltip
        ToolTip.delay: 0
        ToolTip.visible: tooltip !== "" && optionTip.showTip && Settings.showTooltips

        TipHover {
            id: optionTip
        }
    }

    component ColumnDivider: Rectangle {
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        color: Theme.divider
    }

    component SupportButton: Button {
        id: supportButton

        property color fill: "white"
        property string disabledTooltip: ""

        Layout.fillWidth: true
        Layout.maximumWidth: 160
        font.pixelSize: settingsPanel.valueSize - 1
        opacity: enabled ? 1.0 : 0.5
        Material.foreground: "white"
        // The fill is drawn here rather than by the style, so it shows with every renderer.
        background: Rectangle {
            implicitHeight: 36
            radius: 4
            color: supportButton.down ? Qt.darker(supportButton.fill, 1.15)
                                      : supportButton.hovered ? Qt.lighter(supportButton.fill, 1.08)
                                                              : supportButton.fill
        }
        // A disabled button gets no hover from the control itself: the tooltip needs its own.
        HoverHandler {
            id: supportHover
        }
        ToolTip.text: disabledTooltip
        ToolTip.visible: !enabled && disabledTooltip !== "" && supportHover.hovered && Settings.showTooltips
    }

    Flickable {
        id: scrollView
        objectName: "settingsScrollView"
        anchors.fill: parent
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

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 44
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
                        color: "#4A9ECA"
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
                        icon.color: "#4A9ECA"
                        Material.foreground: "#4A9ECA"
                        hoverEnabled: true
                        ToolTip.text: qsTr("Online-Dokumentation im Browser öffnen")
                        ToolTip.visible: manualTip.showTip && Settings.showTooltips
                        onPressed: manualTip.dismissed = true
                        onClicked: Qt.openUrlExternally(AppInfo.docsUrl)

                        TipHover {
                            id: manualTip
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

            RowLayout {
                objectName: "topRow"
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                spacing: 0

                // Camera profile: only where one telescope and camera make the profile unambiguous.
                ColumnLayout {
                    id: profileColumn
                    objectName: "profileColumn"

                    readonly property bool cameraSelected: Collimation.selectedCameraName !== ""
                    readonly property bool hasValue: Collimation.profileCenterX > 0 && Collimation.profileCenterY > 0

                    visible: settingsPanel.profileContext
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    Layout.leftMargin: settingsPanel.sectionMargin
                    Layout.rightMargin: settingsPanel.sectionMargin
                    spacing: 4

                    SectionLabel {
                        Layout.fillWidth: true
                        text: qsTr("Kamera-Profil")
                    }

                    Label {
                        objectName: "cameraLine"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: profileColumn.cameraSelected ? Collimation.selectedCameraName
                                                           : qsTr("Keine Kamera ausgewählt")
                        font.pixelSize: settingsPanel.valueSize
                        color: profileColumn.cameraSelected ? Theme.text : Theme.textDisabled
                        elide: Text.ElideRight
                    }

                    Label {
                        objectName: "telescopeLine"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: Collimation.workingWithoutProfile ? qsTr("ohne Teleskop") : Profiles.activeName
                        font.pixelSize: settingsPanel.labelSize
                        color: Theme.textMuted
                        elide: Text.ElideRight
                    }

                    OptionCheckBox {
                        objectName: "restoreOnConnectBox"
                        text: qsTr("Kameraeinstellungen wiederherstellen")
                        enabled: profileColumn.cameraSelected
                        checked: Collimation.profileRestoreOnConnect
                        onToggled: Collimation.profileRestoreOnConnect = checked
                    }

                    OptionCheckBox {
                        objectName: "restoreCalibrationBox"
                        text: qsTr("Kalibrierung wiederherstellen")
                        enabled: profileColumn.cameraSelected
                        checked: Collimation.profileRestoreCalibration
                        onToggled: Collimation.profileRestoreCalibration = checked
                    }

                    RowLayout {
                        objectName: "savedCentreRow"
                        visible: Collimation.profileExists
                        Layout.fillWidth: true
                        spacing: 6

                        Label {
                            text: qsTr("Gespeicherte Bildmitte:")
                            font.pixelSize: settingsPanel.labelSize
                            color: Theme.textMuted
                        }

                        Label {
                            objectName: "savedCentreValue"
                            Layout.alignment: Qt.AlignVCenter
                            // Two decimals with a point in every language, as the live view shows it.
                            text: profileColumn.hasValue
                                  ? Collimation.profileCenterX.toFixed(2) + " / " + Collimation.profileCenterY.toFixed(2)
                                  : qsTr("noch nicht gespeichert")
                            font.pixelSize: settingsPanel.labelSize
                            color: Collimation.profileCalibrated ? Theme.textTableHeader
                                                                 : profileColumn.hasValue ? Theme.text : Theme.textDisabled
                        }

                        Item {
                            Layout.fillWidth: true
                        }
                    }

                    RowLayout {
                        Layout.topMargin: 2
                        spacing: 6

                        Button {
                            objectName: "saveProfileButton"
                            flat: true
                            text: Collimation.profileExists ? qsTr("Profil aktualisieren") : qsTr("Profil speichern")
                            font.pixelSize: settingsPanel.valueSize - 1
                            Material.foreground: "#4A9ECA"
                            enabled: profileColumn.cameraSelected
                            onClicked: Collimation.saveCameraProfile()
                        }

                        Button {
                            objectName: "deleteProfileButton"
                            flat: true
                            visible: Collimation.profileExists
                            text: qsTr("Löschen")
                            font.pixelSize: settingsPanel.valueSize - 1
                            Material.foreground: Theme.textMuted
                            onClicked: Collimation.clearCameraProfile()
                        }
                    }
                }

                ColumnDivider {}

                ColumnLayout {
                    objectName: "appearanceColumn"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    Layout.leftMargin: settingsPanel.sectionMargin
                    Layout.rightMargin: settingsPanel.sectionMargin
                    spacing: 4

                    SectionLabel {
                        Layout.fillWidth: true
                        text: qsTr("Darstellung")
                    }

                    OptionCheckBox {
                        objectName: "darkModeBox"
                        text: qsTr("Dunkles Design (Dark Mode)")
                        checked: Settings.darkMode
                        onToggled: Settings.darkMode = checked
                    }

                    Label {
                        objectName: "languageCaption"
                        Layout.fillWidth: true
                        Layout.topMargin: 6
                        text: qsTr("Sprache / Language")
                        font.pixelSize: settingsPanel.labelSize
                        color: Theme.textMuted
                    }

                    ComboBox {
                        id: languageCombo
                        objectName: "languageCombo"

                        // Only a choice of the user writes; following the setting never does.
                        function follow() {
                            const index = indexOfValue(Settings.language)
                            if (index >= 0 && index !== currentIndex)
                                currentIndex = index
                        }

                        Layout.fillWidth: true
                        Layout.preferredHeight: 32
                        topInset: 0
                        bottomInset: 0
                        font.pixelSize: settingsPanel.valueSize
                        textRole: "label"
                        valueRole: "code"
                        popup.z: PopupLayers.transientZ
                        // Below the box: laid over it, the list would light up the entry under the
                        // pointer instead of the current one.
                        popup.y: height
                        // Each language is named in its own language, whatever the interface speaks.
                        model: [
                            { code: "de", label: "Deutsch" },
                            { code: "en", label: "English" },
                            { code: "fr", label: "Français" },
                            { code: "es", label: "Español" },
                            { code: "it", label: "Italiano" }
                        ]
                        Component.onCompleted: currentIndex = indexOfValue(Settings.language)
                        onActivated: Settings.language = currentValue

                        Connections {
                            target: Settings
                            function onAppSettingsChanged() {
                                languageCombo.follow()
                            }
                        }
                    }

                    SectionLabel {
                        Layout.fillWidth: true
                        Layout.topMargin: 10
                        text: qsTr("Panels")
                    }

                    OptionCheckBox {
                        objectName: "cameraPanelBox"
                        text: qsTr("Kamera-Einstellungen (links)")
                        tooltip: qsTr("Bestimmt nur den Zustand beim App-Start. Während der Session lässt sich das Panel weiter per Pfeil ein-/ausklappen.")
                        checked: Settings.cameraPanelExpandedAtStart
                        onToggled: Settings.cameraPanelExpandedAtStart = checked
                    }

                    OptionCheckBox {
                        objectName: "rememberSectionsBox"
                        text: qsTr("Ein-/Ausklappen merken")
                        tooltip: qsTr("Parametergruppen mit einem Pfeil vor der Überschrift lassen sich ein- und ausklappen. Ist die Option an, bleibt dieser Zustand beim Beenden erhalten; ist sie aus, starten alle Gruppen wieder im Vorgabezustand.")
                        checked: Settings.rememberCollapsedSections
                        onToggled: Settings.rememberCollapsedSections = checked
                    }

                    OptionCheckBox {
                        objectName: "overlayPanelBox"
                        text: qsTr("Markierungen (rechts)")
                        tooltip: qsTr("Bestimmt nur den Zustand beim App-Start. Während der Session lässt sich das Panel weiter per Pfeil ein-/ausklappen.")
                        checked: Settings.overlayPanelExpandedAtStart
                        onToggled: Settings.overlayPanelExpandedAtStart = checked
                    }

                    OptionCheckBox {
                        objectName: "showTooltipsBox"
                        Layout.topMargin: 6
                        text: qsTr("Tooltips anzeigen")
                        checked: Settings.showTooltips
                        onToggled: Settings.showTooltips = checked
                    }

                    OptionCheckBox {
                        objectName: "zoomOverlayBox"
                        text: qsTr("Zoom-Regler anzeigen")
                        tooltip: qsTr("Blendet den Zoom-Regler unten mittig über dem Bild ein/aus.")
                        checked: Settings.showZoomOverlay
                        onToggled: Settings.showZoomOverlay = checked
                    }
                }

                ColumnDivider {}

                ColumnLayout {
                    objectName: "screenshotColumn"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    Layout.leftMargin: settingsPanel.sectionMargin
                    Layout.rightMargin: settingsPanel.sectionMargin
                    spacing: 4

                    SectionLabel {
                        Layout.fillWidth: true
                        text: qsTr("Screenshots")
                    }

                    Label {
                        Layout.fillWidth: true
                        Layout.topMargin: 2
                        text: qsTr("Zielordner")
                        font.pixelSize: settingsPanel.labelSize
                        color: Theme.textMuted
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6

                        Label {
                            objectName: "screenshotFolderText"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: Settings.screenshotPath !== "" ? Settings.screenshotPath : qsTr("Nicht festgelegt")
                            font.pixelSize: settingsPanel.valueSize
                            color: Settings.screenshotPath !== "" ? Theme.text : Theme.textDisabled
                            elide: Text.ElideMiddle
                        }

                        ToolButton {
                            objectName: "screenshotFolderButton"
                            Layout.preferredWidth: 28
                            Layout.preferredHeight: 28
                            topInset: 0
                            bottomInset: 0
                            padding: 0
                            icon.source: "qrc:/icon_folder.svg"
                            icon.width: 16
                            icon.height: 16
                            icon.color: Theme.textMuted
                            hoverEnabled: true
                            ToolTip.text: qsTr("Ordner wählen…")
                            ToolTip.delay: 0
                            ToolTip.visible: folderTip.showTip && Settings.showTooltips
                            onPressed: folderTip.dismissed = true
                            onClicked: settingsPanel.openScreenshotPathDialog()

                            TipHover {
                                id: folderTip
                            }
                        }
                    }

                    OptionCheckBox {
                        objectName: "includeOverlaysBox"
                        Layout.topMargin: 2
                        text: qsTr("Markierungen einschließen")
                        tooltip: qsTr("Fadenkreuz und Messkreise im Screenshot mit aufnehmen.")
                        checked: Settings.screenshotIncludeOverlays
                        onToggled: Settings.screenshotIncludeOverlays = checked
                    }

                    SectionLabel {
                        Layout.fillWidth: true
                        Layout.topMargin: 10
                        text: qsTr("Fokus-Presets")
                    }

                    OptionCheckBox {
                        objectName: "presetMarkersBox"
                        text: qsTr("Markierungen mit speichern")
                        tooltip: qsTr("Beim Anlegen eines Fokus-Preset werden Kreise und Fadenkreuz mit gespeichert\nund beim Anfahren wiederhergestellt. Aus = nur Fokuswert wird angefahren.")
                        checked: Settings.focusPresetIncludeMarkers
                        onToggled: Settings.focusPresetIncludeMarkers = checked
                    }

                    OptionCheckBox {
                        objectName: "presetValueBox"
                        text: qsTr("Fokuswert mit anzeigen")
                        tooltip: qsTr("Im Overlay-Chip wird der gespeicherte Fokuswert (f=NNN) eingeblendet.")
                        checked: Settings.focusPresetShowValue
                        onToggled: Settings.focusPresetShowValue = checked
                    }

                    OptionCheckBox {
                        objectName: "presetsPersistedBox"
                        text: qsTr("Presets beim Start wiederherstellen")
                        // Presets live with the telescope profile (or with the work without one).
                        tooltip: qsTr("Fokus-Presets bleiben über das Beenden hinaus erhalten, getrennt je Teleskop-Profil.\nAus = die Presets gelten nur für die laufende Sitzung und werden beim\nAbschalten von der Platte entfernt.")
                        checked: Collimation.focusPresetsPersisted
                        onToggled: Collimation.focusPresetsPersisted = checked
                    }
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

                ColumnLayout {
                    id: supportColumn
                    objectName: "supportColumn"

                    readonly property bool betaTester: Updates.isBetaTester

                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    Layout.leftMargin: settingsPanel.sectionMargin
                    Layout.rightMargin: settingsPanel.sectionMargin
                    spacing: settingsPanel.rowSpacing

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
                            color: "#FFA726"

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
                        font.pixelSize: settingsPanel.valueSize
                        color: Theme.text
                    }

                    Label {
                        objectName: "versionLine"
                        Layout.fillWidth: true
                        text: AppInfo.appVersion.indexOf("beta") >= 0
                              ? qsTr("Aktuell installierte Version: %1 (Beta).").arg(AppInfo.appVersion)
                              : qsTr("Aktuell installierte Version: %1.").arg(AppInfo.appVersion)
                        font.pixelSize: settingsPanel.labelSize
                        color: Theme.textMuted
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        spacing: 8

                        // The drawer goes first, so the dialog comes up over the window alone.
                        SupportButton {
                            objectName: "bugButton"
                            text: qsTr("Bug")
                            fill: "#E53935"
                            enabled: Support.bugReportsEnabled
                            disabledTooltip: qsTr("Bug-Reports sind serverseitig vorübergehend deaktiviert.")
                            onClicked: {
                                settingsPanel.close()
                                settingsPanel.openBugReportDialog()
                            }
                        }

                        SupportButton {
                            objectName: "featureButton"
                            text: qsTr("Feature")
                            fill: "#757575"
                            enabled: Support.featureRequestsEnabled
                            disabledTooltip: qsTr("Feature-Vorschläge sind serverseitig vorübergehend deaktiviert.")
                            onClicked: {
                                settingsPanel.close()
                                settingsPanel.openFeatureRequestDialog()
                            }
                        }

                        SupportButton {
                            objectName: "feedbackButton"
                            text: qsTr("Feedback")
                            fill: "#43A047"
                            onClicked: {
                                settingsPanel.close()
                                settingsPanel.openFeedbackDialog()
                            }
                        }

                        Item {
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }
}
