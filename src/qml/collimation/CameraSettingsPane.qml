import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/CameraPaneRules.js" as Rules
import "../js/PaneIcons.js" as Icons
import "../js/LabelColumn.js" as LabelColumn

// The camera tab: camera and capture size, the camera's picture controls, and the centre, offset
// and zoom of the overlay. Every value lives in Collimation; a control writes only on a user
// action and shows what the backend stored.
Pane {
    id: cameraPane

    // Whether the camera runs; the main window's state, a property so a scene can show either.
    property bool running: Collimation.running

    readonly property var exposureRange: Rules.controlRange(Collimation.exposureSupported,
        Collimation.exposureRangeMin, Collimation.exposureRangeMax, Collimation.exposureRangeStep, -6, 6)
    readonly property var brightnessRange: Rules.controlRange(Collimation.brightnessSupported,
        Collimation.brightnessRangeMin, Collimation.brightnessRangeMax, Collimation.brightnessRangeStep, -128, 128)
    readonly property var contrastRange: Rules.controlRange(Collimation.contrastSupported,
        Collimation.contrastRangeMin, Collimation.contrastRangeMax, Collimation.contrastRangeStep, 0, 255)
    readonly property var saturationRange: Rules.controlRange(Collimation.saturationSupported,
        Collimation.saturationRangeMin, Collimation.saturationRangeMax, Collimation.saturationRangeStep, 0, 255)
    readonly property var gainRange: Rules.controlRange(true,
        Collimation.gainRangeMin, Collimation.gainRangeMax, Collimation.gainRangeStep, 0, 0)

    // Unlocking never asks; locking asks only when the centre differs from the camera profile's.
    function toggleLock() {
        if (Collimation.locked) {
            Collimation.unlockCalibration()
            return
        }
        Collimation.lockCalibration()
        if (Rules.asksToSaveCentre(Collimation.selectedCameraName, Collimation.centerUnsavedInProfile()))
            mitteUebernehmen.open()
    }

    // Restore-on-connect first: a centre in the profile that never comes back would be useless.
    function saveCentre() {
        Collimation.profileRestoreOnConnect = true
        Collimation.saveCameraProfile()
        mitteUebernehmen.close()
    }

    padding: 16
    background: Item {}
    // Without it the pane reports no content height and the page cuts its bottom off.
    contentHeight: camCol.implicitHeight

    ColumnLayout {
        id: camCol
        objectName: "camCol"
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 4

        SectionLabel {
            text: qsTr("Kamera")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            SettingsComboBox {
                id: cameraBox
                objectName: "cameraBox"
                Layout.fillWidth: true
                model: Collimation.cameraNames
                currentIndex: Collimation.selectedCameraIndex
                enabled: !cameraPane.running
                // Names come from the devices: shown as plain text.
                delegate: MenuItem {
                    id: cameraItem

                    required property int index
                    required property string modelData

                    width: ListView.view ? ListView.view.width : implicitWidth
                    highlighted: cameraBox.highlightedIndex === index
                    contentItem: Label {
                        text: cameraItem.modelData
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                contentItem: Label {
                    leftPadding: 12
                    rightPadding: cameraBox.indicator.width + 4
                    text: cameraBox.displayText
                    textFormat: Text.PlainText
                    font: cameraBox.font
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
                onActivated: index => Collimation.selectedCameraIndex = index
            }

            RoundButton {
                id: refreshButton
                objectName: "refreshButton"
                flat: true
                enabled: !cameraPane.running
                // Tinted with the text colour, so the white arrow shows on the light panel too.
                icon.source: Icons.refresh
                onClicked: Collimation.refreshCameras()

                ToolTip.text: qsTr("Aktualisieren")
                ToolTip.visible: refreshHover.hovered && Settings.showTooltips

                // Tips wait for the pointer's own move: the pane opens and folds its sections
                // under a resting pointer.
                PointerHover {
                    id: refreshHover
                    item: refreshButton
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            SectionLabel {
                text: qsTr("Auflösung")
                topPadding: 12
            }

            InfoTooltip {
                objectName: "resolutionHelp"
                Layout.alignment: Qt.AlignVCenter
                Layout.topMargin: 12
                text: qsTr("Bildgröße und Bildrate aus den von der Kamera unterstützten Modi. Nur im gestoppten Zustand änderbar. Die Kalibrierung wird pro Auflösung gespeichert und beim Verbinden dieser Auflösung wiederhergestellt.")
            }

            Item {
                Layout.fillWidth: true
            }
        }

        SettingsComboBox {
            id: resolutionBox
            objectName: "resolutionBox"
            Layout.fillWidth: true
            model: Collimation.resolutionOptions
            currentIndex: Collimation.selectedResolutionIndex
            visible: count > 0
            enabled: !cameraPane.running
            onActivated: index => Collimation.selectedResolutionIndex = index
        }

        CollapsibleSection {
            id: propsSection
            objectName: "propsSection"
            Layout.fillWidth: true
            title: qsTr("Kamera-Eigenschaften")
            persistKey: "cameraProps"
            topPadding: 12
            separator: false

            SettingsSlider {
                objectName: "exposureSlider"
                labelWidth: LabelColumn.wide
                label: qsTr("Belichtung")
                tooltipText: qsTr("Wie lange der Sensor pro Frame Licht sammelt. Länger = heller, aber empfindlicher für Bewegung. AUTO = Treiber wählt selbst.")
                editable: true
                enabled: cameraPane.running
                from: cameraPane.exposureRange.from
                to: cameraPane.exposureRange.to
                stepSize: cameraPane.exposureRange.step
                value: Collimation.exposure
                atMinLabel: Rules.showsAutoPill(Collimation.exposureSupported, Collimation.exposureCanAuto)
                            ? qsTr("AUTO") : ""
                onMoved: v => Collimation.exposure = Rules.controlValue(v)
            }

            SettingsSlider {
                objectName: "brightnessSlider"
                labelWidth: LabelColumn.wide
                label: qsTr("Helligkeit")
                tooltipText: qsTr("Verschiebt das ganze Bild heller oder dunkler, ohne die Belichtung zu ändern. Praktisch um Schatten anzuheben.")
                editable: true
                enabled: cameraPane.running
                from: cameraPane.brightnessRange.from
                to: cameraPane.brightnessRange.to
                stepSize: cameraPane.brightnessRange.step
                value: Collimation.brightness
                atMinLabel: Rules.showsAutoPill(Collimation.brightnessSupported, Collimation.brightnessCanAuto)
                            ? qsTr("AUTO") : ""
                onMoved: v => Collimation.brightness = Rules.controlValue(v)
            }

            SettingsSlider {
                objectName: "contrastSlider"
                labelWidth: LabelColumn.wide
                label: qsTr("Kontrast")
                tooltipText: qsTr("Spreizt helle und dunkle Bereiche auseinander. Feine Strukturen werden sichtbarer, das Rauschen aber auch.")
                editable: true
                enabled: cameraPane.running
                from: cameraPane.contrastRange.from
                to: cameraPane.contrastRange.to
                stepSize: cameraPane.contrastRange.step
                value: Collimation.contrast
                atMinLabel: Rules.showsAutoPill(Collimation.contrastSupported, Collimation.contrastCanAuto)
                            ? qsTr("AUTO") : ""
                onMoved: v => Collimation.contrast = Rules.controlValue(v)
            }

            SettingsSlider {
                objectName: "saturationSlider"
                labelWidth: LabelColumn.wide
                label: qsTr("Sättigung")
                tooltipText: qsTr("Wie kräftig die Farben sind. 0 = Schwarz-Weiß, hoch = bunter. Hat keinen Effekt auf Mono-Kameras.")
                editable: true
                enabled: cameraPane.running
                from: cameraPane.saturationRange.from
                to: cameraPane.saturationRange.to
                stepSize: cameraPane.saturationRange.step
                value: Collimation.saturation
                atMinLabel: Rules.showsAutoPill(Collimation.saturationSupported, Collimation.saturationCanAuto)
                            ? qsTr("AUTO") : ""
                onMoved: v => Collimation.saturation = Rules.controlValue(v)
            }

            // No fallback range: a control that does nothing is not shown.
            SettingsSlider {
                objectName: "gainSlider"
                labelWidth: LabelColumn.wide
                label: qsTr("Gain")
                tooltipText: qsTr("Verstärkt das Sensorsignal nach der Belichtung. Heller bei kurzer Belichtung, dafür mehr Rauschen — entspricht 'ISO' bei Astrokameras.")
                editable: true
                visible: Collimation.gainSupported
                enabled: cameraPane.running
                from: cameraPane.gainRange.from
                to: cameraPane.gainRange.to
                stepSize: cameraPane.gainRange.step
                value: Collimation.gain
                atMinLabel: Collimation.gainCanAuto ? qsTr("AUTO") : ""
                onMoved: v => Collimation.gain = Rules.controlValue(v)
            }

            SettingsSlider {
                objectName: "focusSlider"
                labelWidth: LabelColumn.wide
                label: qsTr("Fokus")
                tooltipText: qsTr("Stellt die Linse manuell ein. Bei den meisten USB-Webcams: Wert 0 = Autofokus.")
                editable: true
                enabled: cameraPane.running
                from: Collimation.focusRangeMin
                to: Rules.focusUpperEnd(Collimation.focusRangeMax)
                stepSize: 1
                value: Collimation.focusValue
                zeroLabel: qsTr("AF")
                onMoved: v => Collimation.focusValue = Rules.controlValue(v)
            }
        }

        CollapsibleSection {
            id: centreSection
            objectName: "centreSection"
            Layout.fillWidth: true
            title: qsTr("Zentrum & Ansicht")
            persistKey: "centerView"
            topPadding: 12

            // A list even of one: a single object in this slot would never be shown.
            headerRight: [
                RoundButton {
                    id: lockButton
                    objectName: "lockButton"
                    width: 26
                    height: 26
                    implicitWidth: 26
                    implicitHeight: 26
                    padding: 0
                    topInset: 0
                    bottomInset: 0
                    leftInset: 0
                    rightInset: 0
                    flat: true
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    // The lock belongs to the calibration: a locked centre stays in view, greyed,
                    // while the camera is stopped.
                    visible: cameraPane.running || Collimation.locked
                    enabled: cameraPane.running
                    icon.source: Collimation.locked ? Icons.lockClosed : Icons.lockOpen
                    icon.width: 18
                    icon.height: 18
                    icon.color: "transparent"
                    onClicked: cameraPane.toggleLock()

                    ToolTip.delay: 400
                    ToolTip.text: Collimation.locked ? qsTr("Zentrum gesperrt – klicken zum Entsperren")
                                                     : qsTr("Zentrum entsperrt – klicken zum Sperren")
                    ToolTip.visible: lockHover.hovered && Settings.showTooltips

                    PointerHover {
                        id: lockHover
                        item: lockButton
                    }
                }
            ]

            SettingsSlider {
                objectName: "centerXSlider"
                labelWidth: LabelColumn.wide
                label: qsTr("Zentrum X")
                tooltipText: qsTr("X-Position des Bildmittelpunkts in Pixeln. Bezugspunkt für alle Overlay-Kreise und das Fadenkreuz. Hier können auch Zentrierwerte anderer Hersteller eingegeben werden (bspw. OCAL).")
                editable: true
                enabled: !Collimation.locked
                accentColor: Theme.danger
                decimals: 2
                from: 0
                to: Rules.centreUpperEnd(Collimation.resolutionX)
                stepSize: 1
                value: Collimation.centerX
                onMoved: v => Collimation.centerX = v
            }

            SettingsSlider {
                objectName: "centerYSlider"
                labelWidth: LabelColumn.wide
                label: qsTr("Zentrum Y")
                tooltipText: qsTr("Y-Position des Bildmittelpunkts in Pixeln. Bezugspunkt für alle Overlay-Kreise und das Fadenkreuz. Hier können auch Zentrierwerte anderer Hersteller eingegeben werden (bspw. OCAL).")
                editable: true
                enabled: !Collimation.locked
                accentColor: Theme.danger
                decimals: 2
                from: 0
                to: Rules.centreUpperEnd(Collimation.resolutionY)
                stepSize: 1
                value: Collimation.centerY
                onMoved: v => Collimation.centerY = v
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Switch {
                    id: offsetSwitch
                    objectName: "offsetSwitch"
                    text: qsTr("Offset")
                    font.pixelSize: 12
                    // Named, the width reaches the row also after a language switch made while
                    // the pane was hidden.
                    Layout.preferredWidth: implicitWidth
                    Material.accent: Theme.accent
                    checked: Collimation.offsetEnabled
                    onToggled: Collimation.offsetEnabled = checked
                }

                InfoTooltip {
                    Layout.alignment: Qt.AlignVCenter
                    text: qsTr("Verschiebt die Overlays relativ zum Bildmittelpunkt — z.B. wenn die Optik nicht zentriert auf dem Sensor sitzt. Nicht nötig wenn die Kamera mit Optik kalibriert wurde — dann sollten die Werte 0 sein.")
                }

                Item {
                    Layout.fillWidth: true
                }
            }

            SettingsSlider {
                objectName: "offsetXSlider"
                labelWidth: LabelColumn.wide
                label: qsTr("Offset X")
                tooltipText: qsTr("Horizontale bzw. vertikale Verschiebung der Overlays gegen das Zentrum, in Pixeln.")
                editable: true
                enabled: Collimation.offsetEnabled
                from: -1000
                to: 1000
                stepSize: 1
                value: Collimation.offsetX
                onMoved: v => Collimation.offsetX = v
            }

            SettingsSlider {
                objectName: "offsetYSlider"
                labelWidth: LabelColumn.wide
                label: qsTr("Offset Y")
                tooltipText: qsTr("Horizontale bzw. vertikale Verschiebung der Overlays gegen das Zentrum, in Pixeln.")
                editable: true
                enabled: Collimation.offsetEnabled
                from: -1000
                to: 1000
                stepSize: 1
                value: Collimation.offsetY
                onMoved: v => Collimation.offsetY = v
            }

            SettingsSlider {
                id: zoomSlider
                objectName: "zoomSlider"
                labelWidth: LabelColumn.wide

                readonly property real zoomInternalMin: 1.0
                readonly property real zoomInternalMax: 5.0

                label: qsTr("Zoom")
                tooltipText: qsTr("Bildvergrößerung in der Anzeige. 0 = volle Höhe ohne Beschneidung, 100 = maximaler Zoom. Mausrad und Pinch zoomen parallel.")
                editable: true
                from: 0
                to: 100
                stepSize: 1
                value: Rules.zoomSliderValue(Collimation.zoom)
                onMoved: v => Collimation.zoom = Rules.zoomFromSlider(v)
            }
        }
    }

    FramedDialog {
        id: mitteUebernehmen
        objectName: "mitteUebernehmen"

        parent: Overlay.overlay
        width: 400
        title: qsTr("Bildmitte übernehmen?")
        signalColor: Theme.accent
        secondaryText: qsTr("Nicht speichern")
        primaryText: qsTr("Speichern")
        focus: true
        // Only its buttons and Escape close it; a press outside does not.
        closePolicy: Popup.CloseOnEscape
        // A question about the live view, not an alarm: no frame in the signal colour.
        background: Rectangle {
            color: Theme.dialogBg
            radius: 8
        }

        onSecondaryClicked: mitteUebernehmen.close()
        onPrimaryClicked: cameraPane.saveCentre()

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10

            Label {
                objectName: "questionLabel"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                font.pixelSize: 13
                color: Theme.text
                // The profile name is the user's own text: plain, never markup.
                textFormat: Text.PlainText
                text: Collimation.workingWithoutProfile
                      ? qsTr("Die eingestellte Bildmitte gilt zunächst nur für diese Sitzung. Soll sie gespeichert und beim nächsten Verbinden dieser Kamera wiederhergestellt werden?")
                      : qsTr("Die eingestellte Bildmitte gilt zunächst nur für diese Sitzung. Soll sie zu „%1“ gespeichert und beim nächsten Verbinden dieser Kamera wiederhergestellt werden?").arg(Profiles.activeName)
            }

            Label {
                objectName: "numbersLabel"
                Layout.fillWidth: true
                font.pixelSize: 13
                font.bold: true
                color: Theme.accent
                text: qsTr("Zentrum %1 / %2  ·  %3")
                      .arg(Rules.centreText(Collimation.centerX))
                      .arg(Rules.centreText(Collimation.centerY))
                      .arg(Collimation.resolutionX + "×" + Collimation.resolutionY)
            }

            Label {
                objectName: "noteLabel"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: Theme.textMuted
                // Only an uncalibrated centre is said to be one.
                visible: !Collimation.calibrated
                text: qsTr("Von Hand eingestellt — der Wert gilt weiterhin nicht als kalibriert.")
            }
        }
    }
}
