import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KlarVis
import "../js/PresetStripRules.js" as Rules

// One preset of the focus-preset strip: a click applies it, "×" removes it, "↻" stores the live
// values into it while it is the active, changed one, and a double click opens its rename field.
// The strip keeps which field is open and shows the tips; the chip reports to it.
Item {
    id: chip

    required property int index
    required property string name
    required property real focusValue
    required property bool hasMarkers
    // The strip's state: which chip has its rename field open, and its sizes.
    property int renamingIndex: -1
    property int iconSize: 22
    readonly property bool renaming: renamingIndex === index
    readonly property bool showsUpdate:
        Rules.showsUpdate(index, Collimation.activeFocusPresetIndex, Collimation.activeFocusPresetDirty)
    // When "↻" last stored the live values: it goes once they are stored, and the second click of
    // a double click lands on the chip's body, which must not open the rename field then.
    property real _updatedAt: -Infinity
    // Qt 6.4's type information knows the style hints only as an object.
    readonly property var _styleHints: Qt.styleHints

    // The pointer rests on `owner`, whose tip reads `text` ("" for none).
    signal tipWanted(Item owner, string text)
    signal renameOpened()
    signal renameClosed()
    signal removeClicked()

    function openRename() {
        renameOpened()
        const field = renameLoader.item
        field.text = chip.name
        field.forceActiveFocus()
        field.selectAll()
    }

    // Closes the rename field before the backend is called: the call rebuilds the chips, this one
    // included. A blank name is dropped.
    function _commitRename(name) {
        const i = index
        renameClosed()
        if (name.trim() !== "")
            Collimation.renameFocusPreset(i, name)
    }

    implicitWidth: Rules.chipWidthOf(iconSize, nameLabel.implicitWidth, valueLabel.implicitWidth, showsUpdate,
                                     valuePill.visible)

    Rectangle {
        objectName: "hoverPlate"
        anchors.fill: parent
        radius: 6
        color: chipHover.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent"

        Behavior on color {
            ColorAnimation { duration: 100 }
        }
    }

    // The leftmost 24 px belong to the remove button.
    MouseArea {
        id: chipMouse
        objectName: "chipMouse"

        // The whole name first: a narrow strip elides it.
        readonly property string tip: chipHover.hovered && Settings.showTooltips && !chip.renaming
            ? chip.name + "\n" + (chip.hasMarkers ? qsTr("Klick: Fokus + Markierungen anfahren\nDoppelklick: umbenennen")
                                                  : qsTr("Klick: nur Fokus anfahren\nDoppelklick: umbenennen"))
            : ""

        anchors.fill: parent
        anchors.leftMargin: 24
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        enabled: !chip.renaming
        onTipChanged: chip.tipWanted(chipMouse, tip)
        onClicked: Collimation.applyFocusPreset(chip.index)
        onDoubleClicked: {
            if (Date.now() - chip._updatedAt >= chip._styleHints.mouseDoubleClickInterval)
                chip.openRename()
        }

        // The looks and tips follow the pointer's own moves: containsMouse also comes on for an
        // area built, or moved by the layout, under a pointer that stands elsewhere.
        PointerHover {
            id: chipHover
            item: chipMouse
        }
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
            color: removeHover.hovered ? Theme.danger : "transparent"

            Behavior on color {
                ColorAnimation { duration: 100 }
            }

            Label {
                anchors.centerIn: parent
                text: "\u00D7"
                font.pixelSize: 15
                font.bold: true
                color: removeHover.hovered ? "white" : Theme.errorSoft
            }

            MouseArea {
                id: removeMouse
                objectName: "removeMouse"
                readonly property string tip: removeHover.hovered && Settings.showTooltips ? qsTr("Preset entfernen") : ""
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onTipChanged: chip.tipWanted(removeMouse, tip)
                onClicked: chip.removeClicked()

                PointerHover {
                    id: removeHover
                    item: removeMouse
                }
            }
        }

        Rectangle {
            id: updateButton
            objectName: "updateButton"
            Layout.preferredWidth: chip.iconSize
            Layout.preferredHeight: chip.iconSize
            Layout.alignment: Qt.AlignVCenter
            radius: width / 2
            visible: chip.showsUpdate
            color: updateHover.hovered ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.9)
                                       : "transparent"

            Behavior on color {
                ColorAnimation { duration: 100 }
            }

            Label {
                anchors.centerIn: parent
                text: "\u21BB"
                font.pixelSize: 16
                font.bold: true
                color: updateHover.hovered ? "white" : Theme.accent
            }

            MouseArea {
                id: updateMouse
                objectName: "updateMouse"
                readonly property string tip: updateHover.hovered && Settings.showTooltips
                                              ? qsTr("Preset mit aktuellem Stand aktualisieren") : ""
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onTipChanged: chip.tipWanted(updateMouse, tip)
                onClicked: {
                    chip._updatedAt = Date.now()
                    Collimation.updateFocusPreset(chip.index)
                }

                PointerHover {
                    id: updateHover
                    item: updateMouse
                }
            }
        }

        Image {
            Layout.preferredWidth: chip.iconSize
            Layout.preferredHeight: chip.iconSize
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
        anchors.leftMargin: 24 + chip.iconSize + 4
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

            onAccepted: chip._commitRename(text)
            Keys.onEscapePressed: chip.renameClosed()
            // Moving the focus elsewhere keeps the edit.
            onActiveFocusChanged: {
                if (!activeFocus && chip.renaming)
                    chip._commitRename(text)
            }
        }
    }
}
