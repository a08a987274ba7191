import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KlarVis
import "../js/PresetStripRules.js" as Rules

// The strip over the top-left corner of the picture: add a focus preset, switch tap-to-focus,
// and the presets of the current camera as chips (apply, remove, update, rename in place). Each
// group sits on its own plate, so the picture shows between them. The presets are the backend's;
// the strip keeps only which field is open.
Item {
    id: strip

    readonly property int minWidth: Rules.minWidth
    readonly property int maxWidth: Rules.maxWidth
    readonly property int chipHeight: 30
    readonly property int iconSize: 22
    readonly property int platePadding: 7
    readonly property color plateColor: Qt.rgba(0, 0, 0, 0.55)
    readonly property color plateBorder: Qt.rgba(1, 1, 1, 0.15)
    property int renamingIndex: -1
    property bool adding: false
    // The room the window leaves the strip below its top; the preset list scrolls inside what
    // is left of it, so that no chip lies beyond the window's edge or under a control there.
    property real maximumHeight: Window.window ? Window.height - y : Infinity
    // The room the window leaves the strip to its right; a strip given less than it would take
    // is as narrow as that, its names elided, so that it never lies over what is beside it.
    property real maximumWidth: Infinity

    // The chips follow this copy, after an open rename has been closed: a changed list may hold
    // another preset at the renamed index, and Enter must never rename that one.
    property var presets: []
    // When the last "×" took its preset: the list closes up under the pointer, and the second
    // click of a double click must not take the preset that moved there.
    property real _removedAt: -Infinity
    // Qt 6.4's type information knows the style hints only as an object.
    readonly property var _styleHints: Qt.styleHints

    // The list's height and its widest chip, worked out from the presets without a chip for each:
    // the plate keeps the size a column of all the chips would have.
    readonly property real _listHeight: presets.length > 0 ? presets.length * (chipHeight + 2) - 2 : 0
    readonly property var _chipWidths: {
        // Read here, so a change of either font measures again.
        nameMetrics.font
        valueMetrics.font
        const showValue = Settings.focusPresetShowValue
        return presets.map(preset => _chipWidth(preset, false, showValue))
    }
    readonly property real _widestChip: {
        const widths = _chipWidths
        let widest = 0
        for (const w of widths)
            widest = Math.max(widest, w)
        const active = Collimation.activeFocusPresetIndex
        if (active >= 0 && active < widths.length && Rules.showsUpdate(active, active, Collimation.activeFocusPresetDirty))
            widest = Math.max(widest, widths[active] + iconSize + Rules.chipSpacing)
        return widest
    }

    // As a chip's implicit width, from the texts' natural widths in the chip's fonts.
    function _chipWidth(preset, withUpdate, showValue) {
        return Rules.chipWidthOf(iconSize, nameMetrics.advanceWidth(preset.name),
                                 showValue ? valueMetrics.advanceWidth(Rules.valueText(preset.focusValue)) : 0,
                                 withUpdate, showValue)
    }

    function startAdding() {
        adding = true
        namingField.text = ""
        namingField.forceActiveFocus()
    }

    function _takePresets() {
        renamingIndex = -1
        const next = _entries(Collimation.focusPresets)
        const edit = Rules.listEdit(presets, next)
        presets = next
        // Only the rows that changed change, so the list keeps its place across a removal, a
        // rename or an update. Another list altogether (another camera or telescope) starts at
        // its top.
        if (presetModel.count === 0 || (edit.removed > 1 && edit.inserted.length > 1)) {
            presetModel.clear()
            if (next.length > 0)
                presetModel.append(next)
            presetCol.positionViewAtBeginning()
            return
        }
        const changed = Math.min(edit.removed, edit.inserted.length)
        for (let i = 0; i < changed; ++i)
            presetModel.set(edit.at + i, edit.inserted[i])
        if (edit.removed > changed)
            presetModel.remove(edit.at + changed, edit.removed - changed)
        for (let i = changed; i < edit.inserted.length; ++i)
            presetModel.insert(edit.at + i, edit.inserted[i])
    }

    // The backend's list as plain objects of the model's roles.
    function _entries(list) {
        return list.map(p => ({ name: p.name, focusValue: p.focusValue, hasMarkers: p.hasMarkers }))
    }

    function _removePreset(index) {
        const now = Date.now()
        if (now - _removedAt < _styleHints.mouseDoubleClickInterval)
            return
        _removedAt = now
        Collimation.removeFocusPreset(index)
    }

    width: Rules.stripWidth(layoutCol.implicitWidth, maximumWidth)
    implicitHeight: layoutCol.implicitHeight
    height: Math.min(implicitHeight, Math.max(0, maximumHeight))

    Component.onCompleted: _takePresets()

    // The list the chips show; it changes row by row (see _takePresets).
    ListModel {
        id: presetModel
    }

    Connections {
        target: Collimation
        function onFocusPresetsChanged() {
            strip._takePresets()
        }
    }

    // The fonts of a chip's name and value, for measuring chips that are not built.
    Label {
        id: nameFont
        visible: false
        font.pixelSize: 12
        font.bold: true
    }

    FontMetrics {
        id: nameMetrics
        font: nameFont.font
    }

    Label {
        id: valueFont
        visible: false
        font.pixelSize: 11
        font.family: Theme.monoFont
    }

    FontMetrics {
        id: valueMetrics
        font: valueFont.font
    }

    ColumnLayout {
        id: layoutCol
        objectName: "layoutCol"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: strip.height
        spacing: 4

        Row {
            id: headerRow
            spacing: 6

            Item {
                id: addButton
                objectName: "addButton"
                width: 40
                height: 40
                opacity: strip.adding || addMouse.containsMouse ? 1.0 : 0.8

                Behavior on opacity {
                    NumberAnimation { duration: 150 }
                }

                ContrastPlate {
                    anchors.fill: parent
                    active: strip.adding
                    restColor: strip.plateColor
                }

                Image {
                    anchors.centerIn: parent
                    width: 30
                    height: 30
                    sourceSize: "60x60"
                    smooth: true
                    source: "qrc:/icon_target_plus.svg"
                }

                MouseArea {
                    id: addMouse
                    objectName: "addMouse"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: strip.startAdding()

                    ToolTip.text: qsTr("Fokus-Preset anlegen")
                    ToolTip.visible: containsMouse && Settings.showTooltips && !strip.adding
                }
            }

            Item {
                id: focusToggle
                objectName: "focusToggle"
                width: 40
                height: 40
                // Taps wait for the end of a calibration; a lit toggle stays lit, dimmed.
                enabled: !Collimation.calibrationActive
                opacity: !enabled ? 0.3 : (Collimation.focusTapModeActive || focusMouse.containsMouse ? 1.0 : 0.8)

                Behavior on opacity {
                    NumberAnimation { duration: 150 }
                }

                ContrastPlate {
                    anchors.fill: parent
                    active: Collimation.focusTapModeActive
                    restColor: strip.plateColor
                }

                Image {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    sourceSize: "56x56"
                    smooth: true
                    source: "qrc:/icon_focus_frame.svg"
                }

                Rectangle {
                    id: ledGlow
                    objectName: "ledGlow"
                    anchors.centerIn: led
                    width: 15
                    height: 15
                    radius: 7.5
                    color: "transparent"
                    border.width: 2
                    border.color: Qt.rgba(55 / 255, 208 / 255, 103 / 255, 0.35)
                    visible: Collimation.focusTapModeActive
                }

                Rectangle {
                    id: led
                    objectName: "led"
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.topMargin: 3
                    anchors.rightMargin: 3
                    width: 9
                    height: 9
                    radius: 4.5
                    color: Collimation.focusTapModeActive ? Theme.focusActive : Theme.focusIdle
                    border.width: 1
                    border.color: Qt.rgba(0, 0, 0, 0.5)

                    Behavior on color {
                        ColorAnimation { duration: 120 }
                    }
                }

                MouseArea {
                    id: focusMouse
                    objectName: "focusMouse"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: Collimation.focusTapModeActive = !Collimation.focusTapModeActive

                    ToolTip.text: Collimation.focusTapModeActive
                        ? qsTr("Fokus-Antippen aktiv – ins Bild auf eine Struktur klicken stellt dort scharf.\nKlick hier zum Deaktivieren.")
                        : qsTr("Fokus-Antippen aktivieren – danach ins Bild auf eine Struktur klicken, um dort scharfzustellen.")
                    ToolTip.visible: containsMouse && Settings.showTooltips
                }
            }
        }

        TextField {
            id: namingField
            objectName: "namingField"
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            implicitWidth: strip.minWidth
            visible: strip.adding
            placeholderText: qsTr("Name (Enter)")
            color: "white"
            font.pixelSize: 12
            leftPadding: 8
            rightPadding: 8
            topPadding: 0
            bottomPadding: 0
            topInset: 0
            bottomInset: 0
            verticalAlignment: TextInput.AlignVCenter
            background: Rectangle {
                color: Qt.rgba(0, 0, 0, 0.7)
                radius: 4
                border.width: 1
                border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.6)
            }

            onAccepted: {
                const name = text
                strip.adding = false
                text = ""
                Collimation.addFocusPreset(name)
            }
            Keys.onEscapePressed: {
                strip.adding = false
                text = ""
            }
            // A field that holds text stays open without focus, for Enter or Escape later.
            onActiveFocusChanged: {
                if (!activeFocus && strip.adding && text.length === 0)
                    strip.adding = false
            }
        }

        Item {
            Layout.preferredHeight: 4
            visible: strip.presets.length > 0
        }

        Item {
            id: presetBox
            objectName: "presetBox"
            Layout.fillWidth: true
            // Where the room is short the plate gives way, down to one chip, and its list scrolls.
            Layout.fillHeight: true
            Layout.maximumHeight: implicitHeight
            Layout.minimumHeight: strip.chipHeight + 2 * strip.platePadding
            implicitWidth: strip._widestChip + 2 * strip.platePadding
            implicitHeight: strip._listHeight + 2 * strip.platePadding
            // The layout gives the plate its height. Until it has, the plate must not take its
            // implicit height, that of all the chips: the list would build every chip once.
            height: 0
            visible: strip.presets.length > 0

            ContrastPlate {
                anchors.fill: parent
                restColor: strip.plateColor
            }

            // Only the chips in view are built. A list longer than the plate scrolls under the
            // wheel and a drag, with a bar in the plate's right padding.
            ListView {
                id: presetCol
                objectName: "presetCol"
                anchors.fill: parent
                anchors.margins: strip.platePadding
                spacing: 2
                clip: contentHeight > height
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                cacheBuffer: 0
                model: presetModel

                ScrollBar.vertical: ScrollBar {
                    objectName: "presetScrollBar"
                    parent: presetBox
                    x: presetBox.width - width
                    y: presetCol.y
                    width: strip.platePadding
                    height: presetCol.height
                    padding: 1
                    policy: presetCol.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }

                delegate: Item {
                    id: chip
                    objectName: "chip" + index

                    required property int index
                    required property string name
                    required property real focusValue
                    required property bool hasMarkers
                    readonly property bool renaming: strip.renamingIndex === index
                    readonly property bool showsUpdate:
                        Rules.showsUpdate(index, Collimation.activeFocusPresetIndex,
                                          Collimation.activeFocusPresetDirty)

                    function openRename() {
                        strip.renamingIndex = index
                        const field = renameLoader.item
                        field.text = chip.name
                        field.forceActiveFocus()
                        field.selectAll()
                    }

                    width: ListView.view.width
                    height: strip.chipHeight
                    implicitWidth: Rules.chipWidth(
                        [18].concat(showsUpdate ? [strip.iconSize] : [])
                            .concat([strip.iconSize, Math.ceil(nameLabel.implicitWidth)])
                            .concat(valuePill.visible ? [Math.ceil(valueLabel.implicitWidth) + 10] : []))
                    implicitHeight: strip.chipHeight

                    Rectangle {
                        anchors.fill: parent
                        radius: 6
                        color: chipMouse.containsMouse ? Qt.rgba(1, 1, 1, 0.08) : "transparent"

                        Behavior on color {
                            ColorAnimation { duration: 100 }
                        }
                    }

                    // The leftmost 24 px belong to the remove button.
                    MouseArea {
                        id: chipMouse
                        objectName: "chipMouse"
                        anchors.fill: parent
                        anchors.leftMargin: 24
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        enabled: !chip.renaming
                        onClicked: Collimation.applyFocusPreset(chip.index)
                        onDoubleClicked: chip.openRename()

                        ToolTip.text: chip.hasMarkers
                            ? qsTr("Klick: Fokus + Markierungen anfahren\nDoppelklick: umbenennen")
                            : qsTr("Klick: nur Fokus anfahren\nDoppelklick: umbenennen")
                        ToolTip.visible: containsMouse && Settings.showTooltips && !chip.renaming
                    }

                    RowLayout {
                        id: chipRow
                        objectName: "chipRow"
                        anchors.fill: parent
                        anchors.leftMargin: 2
                        anchors.rightMargin: 6
                        spacing: 4
                        visible: !chip.renaming

                        Rectangle {
                            id: removeButton
                            objectName: "removeButton"
                            Layout.preferredWidth: 18
                            Layout.preferredHeight: 18
                            Layout.alignment: Qt.AlignVCenter
                            radius: 9
                            color: removeMouse.containsMouse ? Theme.danger : "transparent"

                            Behavior on color {
                                ColorAnimation { duration: 100 }
                            }

                            Label {
                                anchors.centerIn: parent
                                text: "\u00D7"
                                font.pixelSize: 15
                                font.bold: true
                                color: removeMouse.containsMouse ? "white" : Theme.errorSoft
                            }

                            MouseArea {
                                id: removeMouse
                                objectName: "removeMouse"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: strip._removePreset(chip.index)

                                ToolTip.text: qsTr("Preset entfernen")
                                ToolTip.visible: containsMouse && Settings.showTooltips
                            }
                        }

                        Rectangle {
                            id: updateButton
                            objectName: "updateButton"
                            Layout.preferredWidth: strip.iconSize
                            Layout.preferredHeight: strip.iconSize
                            Layout.alignment: Qt.AlignVCenter
                            radius: width / 2
                            visible: chip.showsUpdate
                            color: updateMouse.containsMouse ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.9)
                                                             : "transparent"

                            Behavior on color {
                                ColorAnimation { duration: 100 }
                            }

                            Label {
                                anchors.centerIn: parent
                                text: "\u21BB"
                                font.pixelSize: 16
                                font.bold: true
                                color: updateMouse.containsMouse ? "white" : Theme.accent
                            }

                            MouseArea {
                                id: updateMouse
                                objectName: "updateMouse"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: Collimation.updateFocusPreset(chip.index)

                                ToolTip.text: qsTr("Preset mit aktuellem Stand aktualisieren")
                                ToolTip.visible: containsMouse && Settings.showTooltips
                            }
                        }

                        Image {
                            Layout.preferredWidth: strip.iconSize
                            Layout.preferredHeight: strip.iconSize
                            Layout.alignment: Qt.AlignVCenter
                            sourceSize: "44x44"
                            smooth: true
                            opacity: 0.85
                            source: "qrc:/icon_focus_frame.svg"
                        }

                        Label {
                            id: nameLabel
                            objectName: "nameLabel"
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignVCenter
                            // The user's own text: plain, never markup.
                            textFormat: Text.PlainText
                            text: chip.name
                            color: "white"
                            font.pixelSize: 12
                            font.bold: true
                            elide: Text.ElideRight
                        }

                        Rectangle {
                            id: valuePill
                            objectName: "valuePill"
                            Layout.alignment: Qt.AlignVCenter
                            Layout.preferredWidth: valueLabel.implicitWidth + 10
                            Layout.preferredHeight: valueLabel.implicitHeight + 4
                            radius: 4
                            color: Qt.rgba(1, 1, 1, 0.10)
                            visible: Settings.focusPresetShowValue

                            Label {
                                id: valueLabel
                                objectName: "valueLabel"
                                anchors.centerIn: parent
                                text: Rules.valueText(chip.focusValue)
                                color: Theme.plateText
                                font.pixelSize: 11
                                font.family: Theme.monoFont
                            }
                        }
                    }

                    // Built only while open: one rename field at a time.
                    Loader {
                        id: renameLoader
                        anchors.fill: parent
                        anchors.leftMargin: 24 + strip.iconSize + 4
                        anchors.rightMargin: 4
                        anchors.topMargin: 2
                        anchors.bottomMargin: 2
                        active: chip.renaming

                        sourceComponent: TextField {
                            id: renameField
                            objectName: "renameField"
                            color: "white"
                            font.pixelSize: 12
                            leftPadding: 6
                            rightPadding: 6
                            topPadding: 0
                            bottomPadding: 0
                            topInset: 0
                            bottomInset: 0
                            verticalAlignment: TextInput.AlignVCenter
                            background: Rectangle {
                                color: Qt.rgba(0, 0, 0, 0.85)
                                radius: 4
                                border.width: 1
                                border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.6)
                            }

                            // The field is closed before the backend is called: the call rebuilds
                            // the chips, this one included.
                            onAccepted: {
                                const i = chip.index
                                const name = text
                                strip.renamingIndex = -1
                                Collimation.renameFocusPreset(i, name)
                            }
                            Keys.onEscapePressed: strip.renamingIndex = -1
                            // Moving the focus elsewhere keeps the edit; a blank one is dropped.
                            onActiveFocusChanged: {
                                if (activeFocus || strip.renamingIndex !== chip.index)
                                    return
                                const i = chip.index
                                const name = text
                                strip.renamingIndex = -1
                                if (name.trim() !== "")
                                    Collimation.renameFocusPreset(i, name)
                            }
                        }
                    }
                }
            }
        }
    }
}
