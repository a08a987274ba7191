import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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
    // The room from the strip's left edge in which its tips show, at its right: up to what lies
    // beside its top (the screenshot button), and below `tipWideRoomTop` up to the picture's edge.
    property real tipRoomWidth: Infinity
    property real tipWideRoomWidth: tipRoomWidth
    property real tipWideRoomTop: 0
    // Where given, the room its tips find their place in, clear of every control of the window
    // (see PlacedToolTip.roomOf); the rooms above are then unused.
    property var tipRoomOf: null
    // What a tip keeps clear of: the buttons, the naming field and the list, not the picture
    // beside the buttons.
    readonly property var tipObstacles: [headerRow, namingField, presetBox]

    // When the last "×" took its preset: the list closes up under the pointer, and the second
    // click of a double click must not take the preset that moved there.
    property real _removedAt: -Infinity
    // Qt 6.4's type information knows the style hints only as an object.
    readonly property var _styleHints: Qt.styleHints
    // The control under the pointer whose tip shows, and the tip's text.
    property Item _tipOwner: null
    property string _tipText: ""

    // The list's height and its widest chip, worked out from the presets without a chip for each:
    // the plate keeps the size a column of all the chips would have.
    readonly property real _listHeight: presetRows.count > 0 ? presetRows.count * (chipHeight + 2) - 2 : 0
    readonly property real _widestChip: {
        const showValue = Settings.focusPresetShowValue
        const row = presetRows.widestRow
        let widest = row >= 0 ? _chipWidth(presetRows.entry(row), false, showValue) : 0
        const active = Collimation.activeFocusPresetIndex
        if (active >= 0 && active < presetRows.count
                && Rules.showsUpdate(active, active, Collimation.activeFocusPresetDirty))
            widest = Math.max(widest, _chipWidth(presetRows.entry(active), true, showValue))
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

    // `owner` wants its tip to read `text`; an empty text puts its tip away.
    function _tipFor(owner, text) {
        if (text !== "") {
            _tipOwner = owner
            _tipText = text
        } else if (_tipOwner === owner) {
            _tipOwner = null
        }
    }

    function _removePreset(index) {
        const now = Date.now()
        if (now - _removedAt < _styleHints.mouseDoubleClickInterval)
            return
        _removedAt = now
        Collimation.removeFocusPreset(index)
    }

    width: Rules.stripWidth(layoutCol.implicitWidth, maximumWidth)
    // The plates are dark in either theme: what lies on them takes the dark theme's colours, or a
    // light theme's scroll bar and texts would vanish on them.
    Material.theme: Material.Dark
    implicitHeight: layoutCol.implicitHeight
    height: Math.min(implicitHeight, Math.max(0, maximumHeight))

    // The chips' rows, following the backend's list; they change row by row, so the list keeps its
    // place across a removal, a rename or an update, and another list altogether starts at its top.
    FocusPresetRows {
        id: presetRows
        source: Collimation
        nameFont: nameMetrics.font
        valueFont: valueMetrics.font
        withValue: Settings.focusPresetShowValue
        // Another preset may hold the renamed index afterwards, and Enter must never rename that one.
        onAboutToChange: strip.renamingIndex = -1
        onReplaced: presetCol.positionViewAtBeginning()
    }

    // One tip for the whole strip, beside it over the picture, level with its control: over the
    // strip it would cover the chips and buttons next to the one it explains. Where the room
    // beside the strip's top is too narrow for it, it moves down into the wider room below the
    // screenshot button; a window without either room has it lie over the panel beside.
    PlacedToolTip {
        id: stripTip
        objectName: "stripTip"

        readonly property point _ownerAt: strip._tipOwner ? strip._tipOwner.mapToItem(strip, 0, 0) : Qt.point(0, 0)
        readonly property real _left: strip.width + 8
        readonly property real _pads: leftPadding + rightPadding
        // The room beside the top is taken where the text fits it in its own or the least width.
        readonly property bool _wide: strip.tipRoomWidth - _left - _pads < Math.min(implicitContentWidth, leastTextWidth)
        readonly property real _top: _wide ? strip.tipWideRoomTop : 0

        parent: strip._tipOwner ?? strip
        visible: strip._tipOwner !== null
        text: strip._tipText
        x: _left - _ownerAt.x
        // Level with its control, but within its room's height: below it lies the zoom bar.
        y: strip._tipOwner ? Math.round(Math.max(_top, Math.min(strip.maximumHeight - height,
                                                                _ownerAt.y + (strip._tipOwner.height - height) / 2))
                                        - _ownerAt.y)
                           : 0
        textRoom: (_wide ? strip.tipWideRoomWidth : strip.tipRoomWidth) - _left - _pads
        roomOf: strip.tipRoomOf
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
                opacity: strip.adding || addHover.hovered ? 1.0 : 0.8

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
                    readonly property string tip: addHover.hovered && Settings.showTooltips && !strip.adding
                                                  ? qsTr("Fokus-Preset anlegen") : ""
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onTipChanged: strip._tipFor(addMouse, tip)
                    onClicked: strip.startAdding()

                    // Only a pointer that moved here: not one resting where the strip changed.
                    PointerHover {
                        id: addHover
                        item: addMouse
                    }
                }
            }

            Item {
                id: focusToggle
                objectName: "focusToggle"
                width: 40
                height: 40
                // Taps wait for the end of a calibration; a lit toggle stays lit, dimmed.
                enabled: !Collimation.calibrationActive
                opacity: !enabled ? 0.3 : (Collimation.focusTapModeActive || focusHover.hovered ? 1.0 : 0.8)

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
                    readonly property string tip: !focusHover.hovered || !Settings.showTooltips ? ""
                        : Collimation.focusTapModeActive
                        ? qsTr("Fokus-Antippen aktiv – ins Bild auf eine Struktur klicken stellt dort scharf.\nKlick hier zum Deaktivieren.")
                        : qsTr("Fokus-Antippen aktivieren – danach ins Bild auf eine Struktur klicken, um dort scharfzustellen.")
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onTipChanged: strip._tipFor(focusMouse, tip)
                    onClicked: Collimation.focusTapModeActive = !Collimation.focusTapModeActive

                    PointerHover {
                        id: focusHover
                        item: focusMouse
                    }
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
            visible: presetRows.count > 0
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
            visible: presetRows.count > 0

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
                model: presetRows

                ScrollBar.vertical: ScrollBar {
                    id: presetScrollBar
                    objectName: "presetScrollBar"
                    parent: presetBox
                    x: presetBox.width - width
                    y: presetCol.y
                    width: strip.platePadding
                    height: presetCol.height
                    padding: 1
                    policy: presetCol.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    // In the plate's text colour, clear on the dark plate over a bright picture too.
                    contentItem: Rectangle {
                        implicitWidth: 5
                        implicitHeight: 5
                        radius: width / 2
                        color: Qt.rgba(Theme.plateText.r, Theme.plateText.g, Theme.plateText.b,
                                       presetScrollBar.pressed ? 0.9 : presetScrollBar.hovered ? 0.75 : 0.6)
                    }
                }

                delegate: FocusPresetChip {
                    objectName: "chip" + index
                    width: ListView.view.width
                    height: strip.chipHeight
                    implicitHeight: strip.chipHeight
                    renamingIndex: strip.renamingIndex
                    iconSize: strip.iconSize
                    onTipWanted: (owner, text) => strip._tipFor(owner, text)
                    onRenameOpened: strip.renamingIndex = index
                    onRenameClosed: strip.renamingIndex = -1
                    onRemoveClicked: strip._removePreset(index)
                }
            }
        }
    }
}
