import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/NumberText.js" as NumberText
import "../js/PopupLayers.js" as PopupLayers

// Picks one entry of a catalogue (built-in entries plus the user's own) by name. Nothing can be
// typed into the box, so one device does not collect several spellings: a new name is added once
// through "+", whose dialog refuses a known name and warns about a similar one. The selector
// keeps no data: the choice is `selectedName`, and every change of the list goes through the
// catalogue.
Item {
    id: root

    required property var catalog
    property string selectedName: ""
    property bool showFactor: false
    property string addTitle: qsTr("Eintrag anlegen")
    property string addSubtitle: ""
    property string addHint: ""
    readonly property color accentColor: Theme.accent
    readonly property color warnColor: Theme.warning

    signal factorChosen(real factor)

    implicitHeight: 40

    // Shows the entry named by `selectedName`, or nothing; never changes the name.
    function syncFromName() {
        const index = auswahl.indexOfValue(root.selectedName)
        if (auswahl.currentIndex !== index)
            auswahl.currentIndex = index
    }

    function choose(index) {
        const list = root.catalog ? root.catalog.list : []
        if (index < 0 || index >= list.length)
            return
        const entry = list[index]
        root.selectedName = entry.name
        root.syncFromName()
        if (entry.factor !== undefined)
            root.factorChosen(entry.factor)
    }

    // Runs after the tap on the cross is handled: the removal rebuilds the rows, the tapped one too.
    function removeUserEntry(name) {
        if (root.selectedName === name)
            root.selectedName = ""
        if (root.catalog)
            root.catalog.removeEntry(name)
        auswahl.popup.close()
    }

    onSelectedNameChanged: syncFromName()
    Component.onCompleted: syncFromName()

    Connections {
        target: root.catalog
        ignoreUnknownSignals: true
        function onChanged() { root.syncFromName() }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 12

        ComboBox {
            id: auswahl
            objectName: "auswahl"
            Layout.fillWidth: true
            Layout.fillHeight: true
            editable: false
            font.pixelSize: 12
            Material.accent: root.accentColor
            // Material 2 insets the box by 6 at top and bottom; the frame fills the 40 px here.
            topInset: 0
            bottomInset: 0
            padding: 12
            topPadding: 0
            bottomPadding: 0
            model: root.catalog ? root.catalog.list : []
            textRole: "name"
            valueRole: "name"
            popup.z: PopupLayers.transientZ
            // Below the box: laid over it, the list would light up the entry under the
            // pointer instead of the current one.
            popup.y: height
            // A click beside the open list only closes it, as a desktop's drop-down list does,
            // instead of going on to the control beneath.
            popup.modal: true
            popup.dim: false
            popup.closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

            onModelChanged: root.syncFromName()
            onCountChanged: root.syncFromName()
            onActivated: index => root.choose(index)

            // Entry names are the user's or a file's own text: plain, never markup.
            contentItem: Label {
                textFormat: Text.PlainText
                text: auswahl.displayText
                font: auswahl.font
                color: auswahl.enabled ? Theme.text : Theme.textMuted
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }

            background: Rectangle {
                implicitWidth: 120
                implicitHeight: 40
                radius: 6
                color: Theme.settingsPanelBg
                border.width: auswahl.activeFocus ? 2 : 1
                border.color: auswahl.activeFocus ? root.accentColor : Theme.separatorLine
            }

            delegate: ItemDelegate {
                id: zeile

                required property int index
                required property var modelData

                objectName: "zeile" + index
                width: auswahl.width
                highlighted: auswahl.highlightedIndex === index

                // The list opens under a resting pointer: a row's figure lights only once the
                // pointer moves onto the row.
                PointerHover {
                    id: zeileHover
                    item: zeile
                }

                contentItem: RowLayout {
                    spacing: 8

                    Label {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: zeile.modelData.name
                        font.pixelSize: 12
                        color: Theme.text
                        elide: Text.ElideRight
                    }

                    Label {
                        objectName: "faktor"
                        visible: root.showFactor && zeile.modelData.factor !== undefined
                        text: visible ? "×" + Number(zeile.modelData.factor).toFixed(2) : ""
                        font.pixelSize: 11
                        // The figure a corrector is chosen by: as clear as the name on the row
                        // under the pointer, whose shade the muted grey would sink into.
                        color: zeile.highlighted || zeileHover.hovered ? Theme.text : Theme.textSecondary
                    }

                    Label {
                        id: loeschKreuz
                        objectName: "loeschKreuz"
                        visible: zeile.modelData.userDefined === true
                        text: "✕"
                        font.pixelSize: 12
                        color: loeschHover.hovered ? Theme.error : Theme.textMuted

                        Behavior on color { ColorAnimation { duration: 120 } }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }

                        Item {
                            id: loeschArea
                            anchors.fill: parent
                        }
                        PointerHover {
                            id: loeschHover
                            item: loeschArea
                        }

                        // Takes the press itself, so the row beneath does not count it as a choice.
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -4
                            onClicked: Qt.callLater(root.removeUserEntry, zeile.modelData.name)
                        }
                    }
                }
            }
        }

        Button {
            id: addButton
            objectName: "addButton"
            Layout.preferredWidth: 34
            Layout.fillHeight: true
            flat: true
            text: "+"
            font.pixelSize: 16
            // Its tip follows the pointer, wherever the platform turns hover effects off.
            hoverEnabled: true
            ToolTip.visible: addHover.hovered
            ToolTip.delay: 400
            ToolTip.text: root.addTitle
            onClicked: anlegenDialog.oeffnen()

            // A dialog closing leaves the pointer resting on the button: no tip until it moves.
            PointerHover {
                id: addHover
                item: addButton
            }
        }
    }

    FramedDialog {
        id: anlegenDialog
        objectName: "anlegenDialog"

        readonly property string sauberName: neuerName.text.trim()
        readonly property bool bekannt: sauberName !== "" && !!root.catalog && root.catalog.contains(sauberName)
        readonly property string aehnlich: sauberName !== "" && !bekannt && root.catalog
                                           ? root.catalog.similarTo(sauberName) : ""

        function oeffnen() {
            neuerName.text = ""
            neuerFaktor.text = ""
            open()
            neuerName.forceActiveFocus()
        }

        function anlegen() {
            if (!anlegenKnopf.enabled)
                return
            const read = NumberText.parse(neuerFaktor.text)
            const factor = root.showFactor && !isNaN(read) ? read : -1
            const name = sauberName
            if (root.catalog.addEntry(name, factor)) {
                root.selectedName = name
                // The factor as typed: the catalogue keeps it within its range, and the sheet says
                // under its field what it will save of it.
                if (factor > 0)
                    root.factorChosen(factor)
            }
            close()
        }

        // Over the whole window, not the selector's row.
        parent: Overlay.overlay
        anchors.centerIn: undefined
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        width: 440
        // The style's dialog padding around the body, which brings its own.
        padding: 24
        topPadding: 20
        bottomPadding: 24
        closePolicy: Popup.CloseOnEscape
        signalColor: root.accentColor
        title: root.addTitle

        // The frame's head with the line under the title.
        header: Pane {
            padding: 18
            background: DialogBand {
                color: Theme.settingsHeaderBg
                radius: 8
                roundTop: true
            }
            contentItem: ColumnLayout {
                spacing: 4

                Label {
                    text: anlegenDialog.title
                    font.pixelSize: 15
                    font.bold: true
                    color: anlegenDialog.signalColor
                }

                Label {
                    Layout.fillWidth: true
                    visible: root.addSubtitle !== ""
                    text: root.addSubtitle
                    font.pixelSize: 11
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                }
            }
        }

        // The frame's foot, with "Anlegen" held back while the name is empty or known.
        footer: Pane {
            padding: 14
            background: DialogBand {
                color: Theme.settingsHeaderBg
                radius: 8
                roundTop: false
            }
            contentItem: RowLayout {
                spacing: 6

                Item { Layout.fillWidth: true }

                Button {
                    objectName: "abbrechenKnopf"
                    flat: true
                    text: qsTr("Abbrechen")
                    onClicked: anlegenDialog.close()
                }

                Button {
                    id: anlegenKnopf
                    objectName: "anlegenKnopf"
                    text: qsTr("Anlegen")
                    enabled: anlegenDialog.sauberName !== "" && !anlegenDialog.bekannt
                    Material.background: anlegenDialog.signalColor
                    Material.foreground: "white"
                    onClicked: anlegenDialog.anlegen()
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3

                Label {
                    text: qsTr("Bezeichnung *")
                    font.pixelSize: 11
                    color: Theme.textSecondary
                }

                HintTextField {
                    id: neuerName
                    objectName: "neuerName"
                    Layout.fillWidth: true
                    hint: root.addHint
                    onAccepted: anlegenDialog.anlegen()
                }

                Label {
                    objectName: "bekanntHinweis"
                    Layout.fillWidth: true
                    visible: anlegenDialog.bekannt
                    text: qsTr("Diesen Eintrag gibt es bereits.")
                    font.pixelSize: 11
                    color: root.warnColor
                    wrapMode: Text.WordWrap
                }

                Label {
                    objectName: "aehnlichHinweis"
                    Layout.fillWidth: true
                    visible: anlegenDialog.aehnlich !== ""
                    textFormat: Text.PlainText
                    text: qsTr("Ähnlich wie „%1“. Wenn das dasselbe Gerät ist, nimm den vorhandenen Eintrag — Ergebnisse unter zwei Schreibweisen lassen sich später nicht gemeinsam auswerten.").arg(anlegenDialog.aehnlich)
                    font.pixelSize: 11
                    color: root.warnColor
                    wrapMode: Text.WordWrap
                }
            }

            ColumnLayout {
                objectName: "faktorBlock"
                Layout.fillWidth: true
                visible: root.showFactor
                spacing: 3

                Label {
                    text: qsTr("Brennweiten-Faktor")
                    font.pixelSize: 11
                    color: Theme.textSecondary
                }

                HintTextField {
                    id: neuerFaktor
                    objectName: "neuerFaktor"
                    Layout.fillWidth: true
                    hint: qsTr("leer lassen, wenn unbekannt")
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    validator: DoubleValidator { bottom: 0.2; top: 5; decimals: 3 }
                }

                Label {
                    Layout.fillWidth: true
                    text: qsTr("Ein reiner Komakorrektor hat 1,0 — er ändert die Brennweite nicht. Bleibt das Feld leer, wird beim Auswählen nichts vorgegeben.")
                    font.pixelSize: 10
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
