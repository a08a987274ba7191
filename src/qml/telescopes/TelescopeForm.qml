import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import KlarVis
import "../js/TelescopeRules.js" as Rules

// The sheet's form below the name: build, sizes, corrector and notes. It holds what is typed,
// says under a field why a figure would not be kept as it stands, and hands the whole as
// `formData()`; the sheet fills it and saves.
ColumnLayout {
    id: form

    // The typed name, from the sheet's head.
    property string name: ""

    // What the form says while the user types.
    readonly property real typedFactor: Rules.typedFactor(correctorCheck.checked, correctorFactorField.text)
    readonly property real typedEffFocal: zahl(focalField) * typedFactor
    readonly property real typedEffRatio: typedEffFocal > 0 && zahl(apertureField) > 0
                                          ? typedEffFocal / zahl(apertureField) : 0
    // Why a typed figure would not be kept as it stands; shown under its field, empty when it is.
    readonly property string apertureProblem: Rules.sizeProblem(apertureField.text)
    readonly property string focalProblem: Rules.sizeProblem(focalField.text)
    readonly property string ratioProblem: Rules.ratioProblem(ratioField.text, apertureField.text)
    readonly property string secondaryProblem: Rules.secondaryProblem(secondaryField.text, apertureField.text)
    readonly property string factorProblem: Rules.factorProblem(correctorCheck.checked, correctorFactorField.text)

    // A number field's hint, marked as an example: a bare number in the empty field reads as a
    // value already entered.
    function example(value) {
        return qsTr("z. B. %1").arg(value)
    }

    function zahl(feld) {
        return Rules.parseNumber(feld.text)
    }

    // Fills every field from a stored profile, or empties them for a new one (`p` null).
    function fill(p) {
        kindField.selectedName = p ? p.kind : ""
        apertureField.text = p ? Rules.fieldText(p.apertureMm) : ""
        focalField.text = p ? Rules.fieldText(p.focalLengthMm) : ""
        secondaryField.text = p ? Rules.fieldText(p.secondaryMinorAxisMm) : ""
        notesField.text = p ? p.notes : ""
        // Before name and factor: clearing the box resets both, and the stored values must win.
        correctorCheck.checked = p ? p.hasCorrector === true : false
        correctorNameField.selectedName = p ? p.correctorName : ""
        correctorFactorField.text = p && p.hasCorrector === true ? Rules.shortest(p.correctorFactor) : "1.0"
        syncRatioFromFocal()
    }

    function formData() {
        return {
            name: form.name.trim(),
            kind: kindField.selectedName,
            apertureMm: zahl(apertureField),
            focalLengthMm: zahl(focalField),
            secondaryMinorAxisMm: zahl(secondaryField),
            notes: notesField.text.trim(),
            correctorPresent: correctorCheck.checked,
            correctorName: correctorNameField.selectedName,
            correctorFactor: zahl(correctorFactorField)
        }
    }

    function syncRatioFromFocal() {
        ratioField.text = Rules.ratioText(apertureField.text, focalField.text)
    }

    function syncFocalFromRatio() {
        const focal = Rules.focalText(apertureField.text, ratioField.text)
        if (focal !== null)
            focalField.text = focal
    }

    component FormRow: RowLayout {
        id: formRow

        property string label: ""
        default property alias content: holder.data
        readonly property real fieldX: holder.x

        Layout.fillWidth: true
        spacing: 12

        Label {
            text: formRow.label
            Layout.preferredWidth: 170
            Layout.alignment: Qt.AlignVCenter
            font.pixelSize: 12
            color: Theme.textMuted
            elide: Text.ElideRight
        }

        Item {
            id: holder
            Layout.fillWidth: true
            Layout.preferredHeight: 40
        }
    }

    // The line under a field that says why its value would not be kept.
    component FieldProblem: Label {
        property FormRow row

        Layout.fillWidth: true
        Layout.leftMargin: row ? row.fieldX : 0
        Layout.topMargin: -8
        visible: text !== ""
        font.pixelSize: 11
        color: Theme.warning
        wrapMode: Text.WordWrap
    }

    spacing: 12

    FormRow {
        label: qsTr("Bauart")
        CatalogSelector {
            id: kindField
            objectName: "kindField"
            anchors.fill: parent
            catalog: TelescopeTypes
            showFactor: false
            addTitle: qsTr("Eigene Bauart anlegen")
            addSubtitle: qsTr("Steht danach bei jedem Teleskop zur Auswahl.")
            addHint: qsTr("z. B. Refraktor mit justierbarer Fassung")
        }
    }

    FormRow {
        id: apertureRow
        label: qsTr("Öffnung (mm)")
        HintTextField {
            id: apertureField
            objectName: "apertureField"
            anchors.fill: parent
            hint: form.example("254")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator { regularExpression: /\d{0,5}([.,]\d?)?/ }
            onTextEdited: form.syncRatioFromFocal()
        }
    }

    FieldProblem {
        objectName: "apertureProblem"
        row: apertureRow
        text: form.apertureProblem
    }

    FormRow {
        id: focalRow
        label: qsTr("Brennweite (mm)")
        HintTextField {
            id: focalField
            objectName: "focalField"
            anchors.fill: parent
            hint: form.example("1200")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator { regularExpression: /\d{0,6}([.,]\d?)?/ }
            onTextEdited: form.syncRatioFromFocal()
        }
    }

    FieldProblem {
        objectName: "focalProblem"
        row: focalRow
        text: form.focalProblem
    }

    FormRow {
        id: ratioRow
        label: qsTr("Öffnungsverhältnis")
        HintTextField {
            id: ratioField
            objectName: "ratioField"
            anchors.fill: parent
            hint: form.example("4.7")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator { regularExpression: /\d{0,3}([.,]\d{0,2})?/ }
            onTextEdited: form.syncFocalFromRatio()
        }
    }

    FieldProblem {
        objectName: "ratioProblem"
        row: ratioRow
        text: form.ratioProblem
    }

    FormRow {
        id: secondaryRow
        label: qsTr("Fangspiegel (mm)")
        RowLayout {
            anchors.fill: parent
            spacing: 12

            HintTextField {
                id: secondaryField
                objectName: "secondaryField"
                Layout.preferredWidth: 110
                Layout.fillHeight: true
                hint: form.example("63")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                validator: RegularExpressionValidator { regularExpression: /\d{0,4}([.,]\d?)?/ }
            }

            Label {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("kleine Achse, wie vom Hersteller angegeben")
                font.pixelSize: 12
                color: Theme.textMuted
                elide: Text.ElideRight
            }
        }
    }

    FieldProblem {
        objectName: "secondaryProblem"
        row: secondaryRow
        text: form.secondaryProblem
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.preferredHeight: 1
        color: Theme.divider
    }

    FormRow {
        label: qsTr("Korrektor")
        RowLayout {
            anchors.fill: parent
            spacing: 10

            CheckBox {
                id: correctorCheck
                objectName: "correctorCheck"
                // Taller than a field by the style's own measure: held to the row's height, so
                // the selector beside it stays as high as the fields and the rows 12 apart.
                Layout.maximumHeight: 40
                Layout.alignment: Qt.AlignVCenter
                Material.accent: Theme.accent
                onCheckedChanged: {
                    if (!checked) {
                        correctorNameField.selectedName = ""
                        correctorFactorField.text = "1.0"
                    }
                }
            }

            CatalogSelector {
                id: correctorNameField
                objectName: "correctorNameField"
                Layout.fillWidth: true
                Layout.fillHeight: true
                enabled: correctorCheck.checked
                catalog: Correctors
                showFactor: true
                addTitle: qsTr("Eigenen Korrektor anlegen")
                addSubtitle: qsTr("Steht danach bei jedem Teleskop zur Auswahl.")
                addHint: qsTr("z. B. TS Wynne 3\" 0,95×")
                onFactorChosen: factor => correctorFactorField.text = Rules.shortest(factor)
            }
        }
    }

    FormRow {
        id: factorRow
        label: qsTr("Brennweiten-Faktor")
        RowLayout {
            anchors.fill: parent
            spacing: 12

            HintTextField {
                id: correctorFactorField
                objectName: "correctorFactorField"
                Layout.preferredWidth: 110
                Layout.fillHeight: true
                enabled: correctorCheck.checked
                hint: form.example("1.0")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                validator: RegularExpressionValidator { regularExpression: /\d?([.,]\d{0,3})?/ }
            }

            Label {
                id: factorReadout
                objectName: "factorReadout"

                readonly property var readout: Rules.factorReadout(correctorCheck.checked, form.typedFactor,
                                                                   form.typedEffFocal, form.typedEffRatio)

                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: readout.text
                color: readout.accent ? Theme.accent : Theme.textMuted
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
    }

    FieldProblem {
        objectName: "factorProblem"
        row: factorRow
        text: form.factorProblem
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.preferredHeight: 1
        color: Theme.divider
    }

    FormRow {
        label: qsTr("Notiz")
        HintTextField {
            id: notesField
            objectName: "notesField"
            anchors.fill: parent
            hint: qsTr("z. B. Seriennummer oder Umbauten")
        }
    }
}
