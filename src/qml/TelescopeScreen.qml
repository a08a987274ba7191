import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import KlarVis
import "TelescopeRules.js" as Rules

// The sheet of one telescope: views, edits and creates it (an empty `profileId` creates one) and
// leads into its work areas. Nothing is written while the user works: the form, a chosen photo
// and a framing stay pending here until `save`.
Rectangle {
    id: screen

    property string profileId: ""
    readonly property bool creating: profileId === ""
    property bool editing: false
    // `profile()` is a call; reading the list ties the binding to every change of the store.
    readonly property var profile: creating ? null
                                            : (Profiles.list.length >= 0 ? Profiles.profile(profileId) : null)
    readonly property color accentColor: "#4A9ECA"
    readonly property color warnColor: "#FFA726"
    readonly property color dangerColor: "#F44336"

    // Pending photo and framing, applied by `save`.
    property url pendingPhoto: ""
    property bool photoCleared: false
    property bool framingChanged: false
    property real framingX: 0.5
    property real framingY: 0.5
    property real framingSize: 1.0
    property int framingRotation: 0
    // Set when the store did not take the chosen photo; shown until the next edit.
    property bool photoFailed: false

    // A newly chosen photo is shown with the framing that saving gives it, not with the old one's.
    readonly property bool _defaultFraming: !profile || String(pendingPhoto) !== ""
    readonly property real shownCropX: framingChanged ? framingX : _defaultFraming ? 0.5 : (profile.cropX ?? 0.5)
    readonly property real shownCropY: framingChanged ? framingY : _defaultFraming ? 0.5 : (profile.cropY ?? 0.5)
    readonly property real shownCropSize: framingChanged ? framingSize
                                                         : _defaultFraming ? 1.0 : (profile.cropSize ?? 1.0)
    readonly property int shownRotation: framingChanged ? framingRotation
                                                        : _defaultFraming ? 0 : (profile.rotation ?? 0)
    readonly property string shownPhoto: photoCleared ? ""
                                         : String(pendingPhoto) !== "" ? String(pendingPhoto)
                                         : profile && (profile.photoUrl ?? "") !== "" ? profile.photoUrl : ""

    // What the form says while the user types.
    readonly property real typedFactor: Rules.typedFactor(correctorCheck.checked, correctorFactorField.text)
    readonly property real typedEffFocal: zahl(focalField) * typedFactor
    readonly property real typedEffRatio: typedEffFocal > 0 && zahl(apertureField) > 0
                                          ? typedEffFocal / zahl(apertureField) : 0
    readonly property bool typedChangesFocal: Rules.changesFocal(typedFactor)
    readonly property bool nameOk: nameField.text.trim() !== ""
    readonly property bool nameTaken: Profiles.list.length >= 0 && Profiles.nameExists(nameField.text.trim(), profileId)
    readonly property string subtitleText: Rules.sheetSubtitle(profile)
    // Why a typed figure would not be kept as it stands; shown under its field, empty when it is.
    readonly property string apertureProblem: Rules.sizeProblem(apertureField.text)
    readonly property string focalProblem: Rules.sizeProblem(focalField.text)
    readonly property string ratioProblem: Rules.ratioProblem(ratioField.text, apertureField.text)
    readonly property string secondaryProblem: Rules.secondaryProblem(secondaryField.text, apertureField.text)
    readonly property string factorProblem: Rules.factorProblem(correctorCheck.checked, correctorFactorField.text)

    signal collimateRequested()
    signal closed()
    signal createdProfile(string profileId)

    function zahl(feld) {
        return Rules.parseNumber(feld.text)
    }

    function resetPending() {
        pendingPhoto = ""
        photoCleared = false
        framingChanged = false
    }

    function beginEdit() {
        resetPending()
        photoFailed = false
        const p = profile
        nameField.text = p ? (p.name ?? "") : ""
        kindField.selectedName = p ? (p.kind ?? "") : ""
        apertureField.text = p ? Rules.fieldText(p.apertureMm) : ""
        focalField.text = p ? Rules.fieldText(p.focalLengthMm) : ""
        secondaryField.text = p ? Rules.fieldText(p.secondaryMinorAxisMm) : ""
        notesField.text = p ? (p.notes ?? "") : ""
        // Before name and factor: clearing the box resets both, and the stored values must win.
        correctorCheck.checked = p ? p.hasCorrector === true : false
        correctorNameField.selectedName = p ? (p.correctorName ?? "") : ""
        correctorFactorField.text = p && p.hasCorrector === true ? Rules.shortest(p.correctorFactor ?? 1) : "1.0"
        syncRatioFromFocal()
        editing = true
        nameField.forceActiveFocus()
    }

    function cancelEdit() {
        resetPending()
        if (creating)
            closed()
        else
            editing = false
    }

    function formData() {
        return {
            name: nameField.text.trim(),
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

    function save() {
        if (nameField.text.trim() === "")
            return
        const data = formData()
        if (creating) {
            const id = Profiles.createProfile(data)
            if (id === "")
                return
            applyPhoto(id)
            resetPending()
            editing = false
            createdProfile(id)
        } else {
            Profiles.updateProfile(profileId, data)
            applyPhoto(profileId)
            resetPending()
            editing = false
        }
    }

    // The photo before the framing: storing a photo resets the profile's framing.
    function applyPhoto(id) {
        if (photoCleared) {
            Profiles.clearProfilePhoto(id)
            return
        }
        if (String(pendingPhoto) !== "" && !Profiles.setProfilePhoto(id, pendingPhoto))
            photoFailed = true
        if (framingChanged)
            Profiles.setProfileFraming(id, framingX, framingY, framingSize, framingRotation)
    }

    function syncRatioFromFocal() {
        ratioField.text = Rules.ratioText(apertureField.text, focalField.text)
    }

    function syncFocalFromRatio() {
        const focal = Rules.focalText(apertureField.text, ratioField.text)
        if (focal !== null)
            focalField.text = focal
    }

    // The test is on the id itself: in a change handler of the id, `creating` may not be renewed yet.
    function fragenWennAltePresets() {
        if (profileId === "")
            return
        if (Collimation.legacyPresetsPending && !legacyPresetDialog.opened)
            legacyPresetDialog.open()
    }

    onProfileIdChanged: fragenWennAltePresets()

    Component.onCompleted: {
        if (creating)
            beginEdit()
        fragenWennAltePresets()
    }

    color: Theme.settingsPanelBg

    component KeyFigure: ColumnLayout {
        property string label: ""
        property string value: ""
        property string footnote: ""

        visible: value !== ""
        spacing: 2
        Layout.alignment: Qt.AlignTop
        Layout.rightMargin: visible ? 48 : 0

        Label {
            objectName: "valueLabel"
            // A corrector's name is a value too: plain text, never markup.
            textFormat: Text.PlainText
            text: parent.value
            font.pixelSize: 21
            color: Theme.text
            elide: Text.ElideRight
            Layout.maximumWidth: 230
        }

        Label {
            text: parent.label
            font.pixelSize: 10
            font.letterSpacing: 0.8
            font.capitalization: Font.AllUppercase
            color: Theme.textMuted
        }

        Label {
            text: parent.footnote
            visible: text !== ""
            font.pixelSize: 10
            color: Theme.textMuted
            opacity: 0.8
        }
    }

    component FormRow: RowLayout {
        property string label: ""
        default property alias content: holder.data
        readonly property real fieldX: holder.x

        Layout.fillWidth: true
        spacing: 12

        Label {
            text: parent.label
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
        color: screen.warnColor
        wrapMode: Text.WordWrap
    }

    component SheetField: TextField {
        id: field

        property string hint: ""

        implicitHeight: 40
        implicitWidth: 0
        leftPadding: 12
        rightPadding: 12
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: 12
        color: Theme.text
        selectionColor: "#4A9ECA"
        Material.accent: "#4A9ECA"

        background: Rectangle {
            radius: 6
            color: Theme.settingsPanelBg
            border.width: field.activeFocus ? 2 : 1
            border.color: field.activeFocus ? "#4A9ECA" : Theme.separatorLine
        }

        Label {
            objectName: "hintLabel"
            x: field.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            text: field.hint
            font: field.font
            color: Theme.hintText
            visible: field.text === ""
        }
    }

    component ModeTile: Rectangle {
        id: tile

        property string title: ""
        property string subtitle: ""
        property string iconSource: ""
        property bool comingSoon: false
        readonly property bool usable: !comingSoon
        readonly property bool hot: usable && tileHover.hovered
        readonly property color iconColor: hot ? "#4A9ECA" : Theme.dark ? "#B0B0B0" : "#4A4A4A"

        signal clicked()

        implicitHeight: 92
        radius: 10
        border.width: 1
        color: hot ? (Theme.dark ? "#2A2A2A" : "#FFFFFF") : (Theme.dark ? "#212121" : "#FAFAFA")
        border.color: hot ? "#4A9ECA" : Theme.divider
        opacity: usable ? 1.0 : 0.45

        Behavior on color {
            ColorAnimation { duration: 120 }
        }
        Behavior on border.color {
            ColorAnimation { duration: 120 }
        }

        RowLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 14

            Item {
                objectName: "iconSlot"
                visible: tile.iconSource !== ""
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                Layout.alignment: Qt.AlignVCenter

                Image {
                    id: tileIcon
                    anchors.fill: parent
                    source: tile.iconSource
                    sourceSize.width: 30
                    sourceSize.height: 30
                    smooth: true
                    visible: false
                }

                MultiEffect {
                    objectName: "iconEffect"
                    anchors.fill: parent
                    source: tileIcon
                    colorization: 1.0
                    colorizationColor: tile.iconColor

                    Behavior on colorizationColor {
                        ColorAnimation { duration: 120 }
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 4

                Label {
                    objectName: "tileTitle"
                    text: tile.title
                    font.pixelSize: 16
                    font.bold: true
                    color: Theme.text
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.rightMargin: tile.comingSoon ? 54 : 0
                }

                Label {
                    text: tile.subtitle
                    font.pixelSize: 11
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }

        Rectangle {
            objectName: "badge"
            visible: tile.comingSoon
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 10
            anchors.rightMargin: 10
            height: 17
            width: badgeText.implicitWidth + 14
            radius: 8.5
            color: Theme.dark ? "#2C2C2C" : "#EDEDED"
            border.width: 1
            border.color: Theme.divider

            Label {
                id: badgeText
                anchors.centerIn: parent
                text: qsTr("BALD")
                font.pixelSize: 9
                font.bold: true
                font.letterSpacing: 0.8
                color: Theme.textMuted
            }
        }

        HoverHandler {
            id: tileHover
            cursorShape: tile.usable ? Qt.PointingHandCursor : Qt.ArrowCursor
        }

        TapHandler {
            enabled: tile.usable
            onTapped: tile.clicked()
        }
    }

    // Takes every press that no control takes, so nothing reaches the live view beneath.
    MouseArea {
        objectName: "clickGuard"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Flickable {
        id: flick
        objectName: "flick"
        anchors.fill: parent
        contentWidth: width
        contentHeight: sheet.implicitHeight + 2 * sheet.y
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {
            policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            minimumSize: 0.1
        }

        ColumnLayout {
            id: sheet
            objectName: "sheet"
            y: 56
            x: (flick.width - width) / 2
            width: Math.min(screen.width - 64, 980)
            spacing: 0

            // Head: photo, name, buttons.
            RowLayout {
                Layout.fillWidth: true
                spacing: 20

                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    spacing: 6

                    Rectangle {
                        id: photoFrame
                        objectName: "photoFrame"
                        Layout.preferredWidth: 168
                        Layout.preferredHeight: 168
                        radius: 10
                        color: Theme.dark ? "#1A1A1A" : "#F0F0F0"
                        border.width: 1
                        border.color: fotoHover.hovered && screen.editing ? screen.accentColor : Theme.divider

                        Behavior on border.color {
                            ColorAnimation { duration: 120 }
                        }

                        CroppedPhoto {
                            id: headPhoto
                            objectName: "headPhoto"
                            anchors.fill: parent
                            anchors.margins: 4
                            visible: screen.shownPhoto !== ""
                            source: screen.shownPhoto
                            cropX: screen.shownCropX
                            cropY: screen.shownCropY
                            cropSize: screen.shownCropSize
                            photoRotation: screen.shownRotation
                            cornerRadius: 7
                            loadWidth: 512
                        }

                        Label {
                            objectName: "photoHint"
                            anchors.centerIn: parent
                            width: parent.width - 12
                            visible: screen.shownPhoto === ""
                            text: screen.editing ? qsTr("Foto vom Aufbau wählen") : qsTr("Kein Foto hinterlegt")
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            font.pixelSize: 10
                            color: fotoHover.hovered && screen.editing ? screen.accentColor : Theme.textMuted
                        }

                        HoverHandler {
                            id: fotoHover
                            enabled: screen.editing
                            cursorShape: Qt.PointingHandCursor
                        }

                        TapHandler {
                            objectName: "photoTap"
                            enabled: screen.editing
                            onTapped: bildDialog.open()
                        }
                    }

                    RowLayout {
                        objectName: "photoButtons"
                        Layout.preferredWidth: 168
                        spacing: 0
                        visible: screen.editing && screen.shownPhoto !== ""

                        Button {
                            objectName: "alignButton"
                            flat: true
                            text: qsTr("Ausrichten …")
                            font.pixelSize: 11
                            leftPadding: 6
                            rightPadding: 6
                            onClicked: framingDialog.openWith(screen.shownPhoto, screen.shownCropX, screen.shownCropY,
                                                              screen.shownCropSize, screen.shownRotation)
                        }

                        Button {
                            objectName: "removePhotoButton"
                            flat: true
                            text: qsTr("Entfernen")
                            font.pixelSize: 11
                            leftPadding: 6
                            rightPadding: 6
                            onClicked: {
                                screen.pendingPhoto = ""
                                screen.photoCleared = true
                            }
                        }
                    }

                    Label {
                        objectName: "photoFailedHint"
                        Layout.preferredWidth: 168
                        visible: screen.photoFailed
                        text: qsTr("Das Foto ließ sich nicht lesen oder speichern und wurde nicht übernommen.")
                        wrapMode: Text.WordWrap
                        font.pixelSize: 11
                        color: screen.warnColor
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 4

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        Label {
                            objectName: "nameHeading"
                            Layout.fillWidth: true
                            visible: !screen.editing
                            // The user's own text: plain, never markup.
                            textFormat: Text.PlainText
                            text: screen.profile ? (screen.profile.name ?? "") : ""
                            font.pixelSize: 26
                            font.bold: true
                            color: Theme.text
                            style: Text.Raised
                            styleColor: Theme.dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(1, 1, 1, 0.8)
                            elide: Text.ElideRight
                        }

                        TextField {
                            id: nameField
                            objectName: "nameField"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 44
                            visible: screen.editing
                            font.pixelSize: 22
                            font.bold: true
                            color: Theme.text
                            selectionColor: screen.accentColor
                            Material.accent: screen.accentColor
                            leftPadding: 12
                            rightPadding: 12
                            topPadding: 0
                            bottomPadding: 0
                            verticalAlignment: TextInput.AlignVCenter
                            onAccepted: {
                                if (screen.nameOk)
                                    screen.save()
                            }

                            background: Rectangle {
                                radius: 6
                                color: Theme.settingsPanelBg
                                border.width: nameField.activeFocus ? 2 : 1
                                border.color: nameField.activeFocus ? screen.accentColor : Theme.separatorLine
                            }

                            Label {
                                objectName: "hintLabel"
                                x: nameField.leftPadding
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Name des Teleskops")
                                font: nameField.font
                                color: Theme.hintText
                                visible: nameField.text === ""
                            }
                        }

                        // "Löschen" stands left of where the form's two buttons were, so a
                        // double click on "Speichern" or "Abbrechen" never reaches it.
                        Button {
                            objectName: "deleteButton"
                            flat: true
                            visible: !screen.editing
                            text: qsTr("Löschen")
                            Material.foreground: screen.dangerColor
                            onClicked: deleteDialog.open()
                        }

                        Item {
                            objectName: "deleteGap"
                            visible: !screen.editing
                            Layout.preferredWidth: Math.max(0, cancelButton.implicitWidth + saveButton.implicitWidth
                                                               - editButton.implicitWidth)
                        }

                        Button {
                            id: editButton
                            objectName: "editButton"
                            flat: true
                            visible: !screen.editing
                            text: qsTr("Bearbeiten")
                            onClicked: screen.beginEdit()
                        }

                        Button {
                            id: cancelButton
                            objectName: "cancelButton"
                            flat: true
                            visible: screen.editing
                            text: qsTr("Abbrechen")
                            onClicked: screen.cancelEdit()
                        }

                        Button {
                            id: saveButton
                            objectName: "saveButton"
                            visible: screen.editing
                            enabled: screen.nameOk
                            text: screen.creating ? qsTr("Anlegen") : qsTr("Speichern")
                            Material.background: screen.accentColor
                            Material.foreground: "white"
                            onClicked: screen.save()
                        }
                    }

                    Label {
                        objectName: "subtitleLabel"
                        Layout.fillWidth: true
                        visible: !screen.editing && text !== ""
                        textFormat: Text.PlainText
                        text: screen.subtitleText
                        font.pixelSize: 13
                        color: Theme.textSecondary
                        elide: Text.ElideRight
                    }

                    Label {
                        objectName: "duplicateHint"
                        Layout.fillWidth: true
                        visible: screen.editing && screen.nameTaken
                        text: qsTr("Ein Teleskop mit diesem Namen gibt es bereits.")
                        font.pixelSize: 11
                        color: screen.warnColor
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 22
                Layout.preferredHeight: 1
                color: Theme.divider
            }

            // View face: the key figures.
            RowLayout {
                objectName: "figuresRow"
                Layout.fillWidth: true
                Layout.topMargin: 20
                spacing: 0
                visible: !screen.editing

                Repeater {
                    model: Rules.keyFigures(screen.profile)

                    KeyFigure {
                        required property var modelData
                        objectName: "figure_" + modelData.key
                        label: modelData.label
                        value: modelData.value
                        footnote: modelData.footnote
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                Label {
                    objectName: "createdLabel"
                    Layout.alignment: Qt.AlignBottom
                    readonly property var created: screen.profile ? screen.profile.createdAt : undefined
                    visible: created instanceof Date && !isNaN(created.getTime())
                    // In the interface's language, not the system's.
                    text: visible ? qsTr("Angelegt") + "  "
                                    + created.toLocaleDateString(Qt.locale(Settings.language), Locale.ShortFormat)
                                  : ""
                    font.pixelSize: 11
                    color: Theme.textMuted
                }
            }

            // Edit face: the form.
            ColumnLayout {
                objectName: "form"
                Layout.fillWidth: true
                Layout.topMargin: 20
                spacing: 12
                visible: screen.editing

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
                    SheetField {
                        id: apertureField
                        objectName: "apertureField"
                        anchors.fill: parent
                        hint: "254"
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        validator: RegularExpressionValidator { regularExpression: /\d{0,5}([.,]\d?)?/ }
                        onTextEdited: screen.syncRatioFromFocal()
                    }
                }

                FieldProblem {
                    objectName: "apertureProblem"
                    row: apertureRow
                    text: screen.apertureProblem
                }

                FormRow {
                    id: focalRow
                    label: qsTr("Brennweite (mm)")
                    SheetField {
                        id: focalField
                        objectName: "focalField"
                        anchors.fill: parent
                        hint: "1200"
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        validator: RegularExpressionValidator { regularExpression: /\d{0,6}([.,]\d?)?/ }
                        onTextEdited: screen.syncRatioFromFocal()
                    }
                }

                FieldProblem {
                    objectName: "focalProblem"
                    row: focalRow
                    text: screen.focalProblem
                }

                FormRow {
                    id: ratioRow
                    label: qsTr("Öffnungsverhältnis")
                    SheetField {
                        id: ratioField
                        objectName: "ratioField"
                        anchors.fill: parent
                        hint: "4.7"
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        validator: RegularExpressionValidator { regularExpression: /\d{0,3}([.,]\d{0,2})?/ }
                        onTextEdited: screen.syncFocalFromRatio()
                    }
                }

                FieldProblem {
                    objectName: "ratioProblem"
                    row: ratioRow
                    text: screen.ratioProblem
                }

                FormRow {
                    id: secondaryRow
                    label: qsTr("Fangspiegel (mm)")
                    RowLayout {
                        anchors.fill: parent
                        spacing: 12

                        SheetField {
                            id: secondaryField
                            objectName: "secondaryField"
                            Layout.preferredWidth: 110
                            Layout.fillHeight: true
                            hint: "63"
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
                    text: screen.secondaryProblem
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
                            Layout.alignment: Qt.AlignVCenter
                            Material.accent: screen.accentColor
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

                        SheetField {
                            id: correctorFactorField
                            objectName: "correctorFactorField"
                            Layout.preferredWidth: 110
                            Layout.fillHeight: true
                            enabled: correctorCheck.checked
                            hint: "1.0"
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            validator: RegularExpressionValidator { regularExpression: /\d?([.,]\d{0,3})?/ }
                        }

                        Label {
                            id: factorReadout
                            objectName: "factorReadout"

                            readonly property var readout: Rules.factorReadout(correctorCheck.checked, screen.typedFactor,
                                                                               screen.typedEffFocal, screen.typedEffRatio)

                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignVCenter
                            text: readout.text
                            color: readout.accent ? screen.accentColor : Theme.textMuted
                            font.pixelSize: 12
                            elide: Text.ElideRight
                        }
                    }
                }

                FieldProblem {
                    objectName: "factorProblem"
                    row: factorRow
                    text: screen.factorProblem
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    Layout.preferredHeight: 1
                    color: Theme.divider
                }

                FormRow {
                    label: qsTr("Notiz")
                    SheetField {
                        id: notesField
                        objectName: "notesField"
                        anchors.fill: parent
                        hint: qsTr("z. B. Seriennummer oder Umbauten")
                    }
                }
            }

            // Work areas, only for a saved telescope outside the form.
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 26
                Layout.preferredHeight: 1
                color: Theme.divider
                visible: !screen.editing
            }

            Label {
                objectName: "workAreasLabel"
                Layout.topMargin: 20
                visible: !screen.editing
                text: qsTr("Arbeitsbereiche")
                font.pixelSize: 10
                font.bold: true
                font.letterSpacing: 1.2
                font.capitalization: Font.AllUppercase
                color: screen.accentColor
            }

            GridLayout {
                objectName: "workAreas"
                Layout.fillWidth: true
                Layout.topMargin: 12
                columns: 3
                columnSpacing: 12
                rowSpacing: 12
                visible: !screen.editing

                ModeTile {
                    objectName: "collimateTile"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 220
                    Layout.preferredWidth: 220
                    Layout.preferredHeight: 92
                    title: qsTr("Kollimieren")
                    subtitle: qsTr("Sekundär- und Hauptspiegel ausrichten")
                    iconSource: "qrc:/icon_target.svg"
                    onClicked: screen.collimateRequested()
                }

                ModeTile {
                    objectName: "flatsTile"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 220
                    Layout.preferredWidth: 220
                    Layout.preferredHeight: 92
                    title: qsTr("Flats prüfen")
                    subtitle: qsTr("Helligkeitsverteilung im Bild")
                    iconSource: "qrc:/icon_camera.svg"
                    comingSoon: true
                }

                ModeTile {
                    objectName: "starsTile"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 220
                    Layout.preferredWidth: 220
                    Layout.preferredHeight: 92
                    title: qsTr("Sterne prüfen")
                    subtitle: qsTr("Sternabbildung und Kippung des Sensors")
                    iconSource: "qrc:/icon_star.svg"
                    comingSoon: true
                }
            }
        }
    }

    FileDialog {
        id: bildDialog
        objectName: "bildDialog"
        title: qsTr("Foto des Teleskops wählen")
        fileMode: FileDialog.OpenFile
        nameFilters: Rules.photoNameFilters(qsTr("Bilder"), qsTr("Alle Dateien"))
        onAccepted: {
            screen.pendingPhoto = selectedFile
            screen.photoCleared = false
        }
    }

    PhotoFramingDialog {
        id: framingDialog
        objectName: "framingDialog"
        anchors.centerIn: parent
        onFramingChosen: (x, y, size, rotation) => {
            screen.framingX = x
            screen.framingY = y
            screen.framingSize = size
            screen.framingRotation = rotation
            screen.framingChanged = true
        }
    }

    FramedDialog {
        id: legacyPresetDialog
        objectName: "legacyPresetDialog"
        width: 440
        closePolicy: Popup.NoAutoClose
        signalColor: screen.accentColor
        title: qsTr("Vorhandene Fokus-Presets")
        secondaryText: qsTr("Ohne Zuordnung lassen")
        primaryText: qsTr("Ja, zuordnen")
        onSecondaryClicked: {
            Collimation.keepLegacyPresetsUnassigned()
            close()
        }
        onPrimaryClicked: {
            Collimation.assignLegacyPresetsTo(screen.profileId)
            close()
        }

        Label {
            objectName: "legacyQuestion"
            Layout.fillWidth: true
            text: qsTr("Es gibt Fokus-Presets aus der Zeit, in der es noch keine Teleskope gab. Sollen sie zu „%1“ gehören?")
                  .arg(screen.profile ? (screen.profile.name ?? "") : "")
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Theme.text
            wrapMode: Text.WordWrap
        }

        Label {
            Layout.fillWidth: true
            text: qsTr("Verloren geht nichts: Bleiben sie ohne Zuordnung, findest du sie weiterhin unter „Ohne Profil kollimieren“.")
            font.pixelSize: 12
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
        }
    }

    FramedDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        width: 420
        signalColor: screen.dangerColor
        title: qsTr("Teleskop entfernen?")
        secondaryText: qsTr("Abbrechen")
        primaryText: qsTr("Entfernen")
        onSecondaryClicked: close()
        onPrimaryClicked: {
            Profiles.removeProfile(screen.profileId)
            close()
            screen.closed()
        }

        Label {
            objectName: "questionLabel"
            Layout.fillWidth: true
            text: qsTr("„%1“ wird entfernt.").arg(screen.profile ? (screen.profile.name ?? "") : "")
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Theme.text
            wrapMode: Text.WordWrap
        }

        Label {
            Layout.fillWidth: true
            text: qsTr("Mit dem Teleskop verschwinden auch die dazu gespeicherten Daten — Bild, Fokus-Presets und Kollimationen. Das lässt sich nicht rückgängig machen.")
            font.pixelSize: 12
            color: Theme.textSecondary
            wrapMode: Text.WordWrap
        }
    }
}
