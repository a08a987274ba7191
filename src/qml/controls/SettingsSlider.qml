import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/SliderValues.js" as SliderValues
import "../js/LabelColumn.js" as LabelColumn
import "../js/WheelGesture.js" as WheelGesture

// One number of a settings pane: label, value line and −/slider/+ row. The row never writes
// `value`; every user input ends in `moved` and the caller's write comes back through `value`.
RowLayout {
    id: root

    property string label: ""
    property string tooltipText: ""
    property real from: 0
    property real to: 100
    property real value: 0
    property real stepSize: 1
    property color accentColor: Theme.accent
    property int decimals: 0
    property bool editable: false
    property string zeroLabel: ""
    property string atMinLabel: ""
    // The rows of one pane share it, so their labels and sliders line up.
    property int labelWidth: LabelColumn.narrow

    // The label stands above the value and the slider instead of beside them: a narrowed panel
    // leaves the row too little width for the label column and a track a hand can drag.
    readonly property bool stacked: _stacked
    property bool _stacked: false

    signal moved(real newValue)

    // Decided after the layout pass that set the width: a change made during it would not be
    // laid out again.
    // Stacked where the label column beside the slider would leave the track less than its least
    // length, besides the spacing after the column and the minus and plus buttons.
    function _fitToWidth() {
        const besideTrack = spacing + minusButton.implicitWidth + plusButton.implicitWidth + 2 * buttonRow.spacing
        _stacked = width > 0 && width < labelWidth + besideTrack + LabelColumn.leastTrack
    }

    onWidthChanged: fitTimer.restart()
    onLabelWidthChanged: fitTimer.restart()

    Timer {
        id: fitTimer
        interval: 0
        onTriggered: root._fitToWidth()
    }

    spacing: 6
    Layout.fillWidth: true

    // The label column's place beside the value and the slider.
    Item {
        id: sideSlot
        objectName: "sideSlot"

        Layout.preferredWidth: root.labelWidth
        Layout.alignment: Qt.AlignVCenter
        implicitHeight: labelColumn.implicitHeight
        visible: !root.stacked
    }

    RowLayout {
        id: labelColumn
        objectName: "labelColumn"

        // Beside the slider it fills its column; above it, as wide as its text.
        parent: root.stacked ? topSlot : sideSlot
        width: root.stacked ? Math.min(implicitWidth, parent.width) : parent.width
        height: parent.height
        spacing: 6

        Label {
            id: nameLabel
            objectName: "nameLabel"
            Layout.fillWidth: true
            text: root.label
            font.pixelSize: 12
            elide: Text.ElideRight
            color: root.enabled ? Theme.sliderLabel : Theme.textMuted
        }

        InfoTooltip {
            id: helpIcon
            objectName: "helpIcon"
            Layout.alignment: Qt.AlignVCenter
            text: root.tooltipText
        }
    }

    ColumnLayout {
        id: rightColumn
        objectName: "rightColumn"

        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        spacing: 0

        // The label column's place above the value and the slider.
        Item {
            id: topSlot
            objectName: "topSlot"

            Layout.fillWidth: true
            implicitHeight: labelColumn.implicitHeight
            visible: root.stacked
        }

        // The value line and the button row: the part of the row that takes the wheel.
        ColumnLayout {
            id: valueColumn
            objectName: "valueColumn"

            Layout.fillWidth: true
            spacing: 0

            Item {
                id: valueDisplay
                objectName: "valueDisplay"

                property bool editing: false
                // The user changed the field's text since it opened; an untouched field commits
                // nothing, since its text is only the rounded value.
                property bool fieldEdited: false
                readonly property int effectiveDecimals:
                    SliderValues.effectiveDecimals(root.decimals, root.stepSize)
                readonly property bool atZeroSpecial:
                    root.zeroLabel !== "" && Math.abs(root.value) < 1e-9
                readonly property bool atMinSpecial:
                    root.atMinLabel !== "" && Math.abs(root.value - root.from) < 1e-9 && !atZeroSpecial

                function formatted(number) {
                    return SliderValues.format(number, effectiveDecimals)
                }

                function openEditor() {
                    if (!root.editable || !root.enabled)
                        return
                    valueField.text = formatted(root.value)
                    fieldEdited = false
                    editing = true
                    valueField.forceActiveFocus()
                    valueField.selectAll()
                }

                function closeEditor() {
                    editing = false
                    commaHintTimer.stop()
                    commaHint.shown = false
                }

                function commitEdit() {
                    if (!editing)
                        return
                    const number = fieldEdited ? SliderValues.parse(valueField.text) : NaN
                    // Closed before emitting, so a focus change caused by the caller's handler
                    // cannot commit a second time.
                    closeEditor()
                    if (!isNaN(number))
                        root.moved(SliderValues.clamp(number, root.from, root.to))
                }

                function cancelEdit() {
                    closeEditor()
                }

                Layout.fillWidth: true
                implicitHeight: editing ? valueField.implicitHeight : valueLabel.implicitHeight

                Label {
                    id: valueLabel
                    objectName: "valueLabel"

                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 12
                    color: root.enabled ? Theme.sliderValue : Theme.sliderValueDis
                    text: valueDisplay.formatted(root.value)
                    visible: !valueDisplay.editing && !valueDisplay.atZeroSpecial
                             && !valueDisplay.atMinSpecial

                    Rectangle {
                        id: hoverFrame
                        objectName: "hoverFrame"
                        anchors.centerIn: parent
                        width: valueLabel.contentWidth + 12
                        height: valueLabel.contentHeight + 4
                        radius: 3
                        color: "transparent"
                        border.width: 1
                        border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.4)
                        visible: root.editable && root.enabled && valueHover.hovered
                    }

                    MouseArea {
                        id: valueMouse
                        objectName: "valueMouse"
                        anchors.centerIn: parent
                        width: valueLabel.contentWidth + 16
                        // Within the value's own line: the track drawn below it keeps its presses.
                        height: Math.min(valueLabel.contentHeight + 8, valueLabel.height)
                        enabled: root.editable && root.enabled
                        hoverEnabled: root.editable && root.enabled
                        cursorShape: root.editable && root.enabled ? Qt.IBeamCursor : Qt.ArrowCursor
                        onDoubleClicked: valueDisplay.openEditor()

                        ToolTip.text: qsTr("Doppelklick zum Bearbeiten")
                        ToolTip.visible: Settings.showTooltips && hoverEnabled && valueHover.hovered

                        // Only a pointer that moved here: a pane opening or scrolling under a
                        // resting one brings no frame and no tip.
                        PointerHover {
                            id: valueHover
                            item: valueMouse
                        }
                    }
                }

                Rectangle {
                    id: minPill
                    objectName: "minPill"
                    anchors.centerIn: parent
                    width: minPillText.implicitWidth + 16
                    height: minPillText.implicitHeight + 4
                    radius: height / 2
                    color: Theme.success
                    visible: !valueDisplay.editing && valueDisplay.atMinSpecial

                    Label {
                        id: minPillText
                        anchors.centerIn: parent
                        text: root.atMinLabel
                        color: "white"
                        font.pixelSize: 11
                        font.bold: true
                    }

                    MouseArea {
                        id: minPillMouse
                        objectName: "minPillMouse"
                        anchors.fill: parent
                        enabled: root.enabled
                        hoverEnabled: root.enabled
                        cursorShape: Qt.PointingHandCursor

                        ToolTip.text: qsTr("Auto-Modus aktiv — Slider bewegen für manuellen Wert")
                        ToolTip.visible: Settings.showTooltips && hoverEnabled && minPillHover.hovered

                        PointerHover {
                            id: minPillHover
                            item: minPillMouse
                        }
                    }
                }

                Rectangle {
                    id: zeroPill
                    objectName: "zeroPill"
                    anchors.centerIn: parent
                    width: zeroPillText.implicitWidth + 16
                    height: zeroPillText.implicitHeight + 4
                    radius: height / 2
                    color: Theme.success
                    visible: !valueDisplay.editing && valueDisplay.atZeroSpecial

                    Label {
                        id: zeroPillText
                        anchors.centerIn: parent
                        text: root.zeroLabel
                        color: "white"
                        font.pixelSize: 11
                        font.bold: true
                    }

                    MouseArea {
                        id: zeroPillMouse
                        objectName: "zeroPillMouse"
                        anchors.fill: parent
                        enabled: root.editable && root.enabled
                        hoverEnabled: root.editable && root.enabled
                        cursorShape: root.editable && root.enabled ? Qt.IBeamCursor : Qt.ArrowCursor
                        onDoubleClicked: valueDisplay.openEditor()

                        ToolTip.text: qsTr("Doppelklick: manuellen Wert eingeben")
                        ToolTip.visible: Settings.showTooltips && hoverEnabled && zeroPillHover.hovered

                        PointerHover {
                            id: zeroPillHover
                            item: zeroPillMouse
                        }
                    }
                }

                TextField {
                    id: valueField
                    objectName: "valueField"

                    anchors.centerIn: parent
                    width: 110
                    visible: valueDisplay.editing
                    horizontalAlignment: TextInput.AlignHCenter
                    font.pixelSize: 12
                    color: Theme.text
                    selectByMouse: true
                    // The range tip needs hover whatever the platform's hover default is.
                    hoverEnabled: true
                    topPadding: 4
                    bottomPadding: 4
                    leftPadding: 6
                    rightPadding: 6
                    topInset: 0
                    bottomInset: 0
                    leftInset: 0
                    rightInset: 0
                    validator: RegularExpressionValidator {
                        regularExpression: /^-?\d*[.,]?\d*$/
                    }
                    background: Rectangle {
                        color: Qt.rgba(0, 0, 0, 0.45)
                        radius: 3
                        border.width: 1
                        border.color: commaHint.shown ? Theme.caution : root.accentColor

                        Behavior on border.color {
                            ColorAnimation { duration: 150 }
                        }
                    }

                    ToolTip.text: qsTr("Bereich %1 – %2  ·  Punkt (.) als Dezimaltrennzeichen")
                                  .arg(valueDisplay.formatted(root.from))
                                  .arg(valueDisplay.formatted(root.to))
                    ToolTip.visible: valueDisplay.editing && hovered

                    onTextEdited: valueDisplay.fieldEdited = true
                    onTextChanged: {
                        if (text.indexOf(",") < 0)
                            return
                        const cursor = cursorPosition
                        text = text.replace(/,/g, ".")
                        cursorPosition = cursor
                        commaHintTimer.restart()
                    }
                    onAccepted: valueDisplay.commitEdit()
                    onActiveFocusChanged: {
                        if (!activeFocus && valueDisplay.editing)
                            valueDisplay.commitEdit()
                    }
                    Keys.onEscapePressed: valueDisplay.cancelEdit()
                }

                Rectangle {
                    id: commaHint
                    objectName: "commaHint"

                    property bool shown: false

                    z: 100
                    anchors.top: valueField.bottom
                    anchors.topMargin: 2
                    anchors.horizontalCenter: valueField.horizontalCenter
                    width: commaHintText.implicitWidth + 12
                    height: commaHintText.implicitHeight + 6
                    radius: 3
                    color: Theme.caution
                    visible: shown
                    opacity: shown ? 1 : 0

                    Behavior on opacity {
                        NumberAnimation { duration: 150 }
                    }

                    Label {
                        id: commaHintText
                        anchors.centerIn: parent
                        text: qsTr("Komma → Punkt umgewandelt")
                        color: "white"
                        font.pixelSize: 10
                    }
                }

                Timer {
                    id: commaHintTimer
                    interval: 1800
                    onRunningChanged: {
                        if (running)
                            commaHint.shown = true
                    }
                    onTriggered: commaHint.shown = false
                }
            }

            RowLayout {
                id: buttonRow

                Layout.fillWidth: true
                spacing: 2

                RoundButton {
                    id: minusButton
                    objectName: "minusButton"
                    text: "\u2212"
                    flat: true
                    font.pixelSize: 17
                    font.weight: Font.Medium
                    implicitWidth: 40
                    implicitHeight: 40
                    padding: 0
                    Material.foreground: Theme.sliderLabel
                    autoRepeat: true
                    autoRepeatDelay: 600
                    autoRepeatInterval: 80
                    enabled: root.enabled && root.value > root.from
                    onClicked: root.moved(Math.max(root.from, root.value - root.stepSize))
                }

                Slider {
                    id: slider
                    objectName: "slider"
                    Layout.fillWidth: true
                    from: root.from
                    to: root.to
                    stepSize: root.stepSize
                    Material.accent: root.accentColor
                    onMoved: root.moved(value)
                    // The slider clamps its value to the old range; once the range changes, put the
                    // handle back on the value that the new range may now hold.
                    onFromChanged: resync()
                    onToChanged: resync()

                    function resync() {
                        if (!pressed)
                            value = root.value
                    }

                    // While dragging, the handle follows the pointer alone; on release it takes the
                    // caller's value again, and it must not jump back to an old value on press.
                    Binding on value {
                        when: !slider.pressed
                        value: root.value
                        restoreMode: Binding.RestoreNone
                    }
                }

                RoundButton {
                    id: plusButton
                    objectName: "plusButton"
                    text: "+"
                    flat: true
                    font.pixelSize: 17
                    font.weight: Font.Medium
                    implicitWidth: 40
                    implicitHeight: 40
                    padding: 0
                    Material.foreground: Theme.sliderLabel
                    autoRepeat: true
                    autoRepeatDelay: 600
                    autoRepeatInterval: 80
                    enabled: root.enabled && root.value < root.to
                    onClicked: root.moved(Math.min(root.to, root.value + root.stepSize))
                }
            }

            // Off while the page that a wheel scrolled carries this row under a pointer that
            // has not moved since: the wheel goes on scrolling the page.
            WheelHandler {
                id: wheelHandler
                target: null
                acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                enabled: !WheelGesture.pageHoldsWheel(root)
                onWheel: function(event) {
                    if (!root.enabled)
                        return
                    const next = SliderValues.wheelTarget(root.value, event.angleDelta.y, root.stepSize,
                                                          (event.modifiers & Qt.ControlModifier) !== 0,
                                                          root.from, root.to)
                    if (!isNaN(next))
                        root.moved(next)
                }
            }
        }
    }
}
