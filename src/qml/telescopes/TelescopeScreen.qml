import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import KlarVis
import "../js/FileUrl.js" as FileUrl
import "../js/TelescopeRules.js" as Rules

// The sheet of one telescope: views, edits and creates it (an empty `profileId` creates one) and
// leads into its work areas. Nothing is written while the user works: the form, a chosen photo
// and a framing stay pending here until `save`.
Rectangle {
    id: screen

    property string profileId: ""
    readonly property bool creating: profileId === ""
    property bool editing: false
    // `profile()` is a call; reading the list ties the binding to every change of the store. It
    // answers an empty map for an id the store does not hold (one removed meanwhile), and every
    // read below goes through `_hasProfile`.
    readonly property var profile: creating ? null
                                            : (Profiles.list.length >= 0 ? Profiles.profile(profileId) : null)
    readonly property color accentColor: Theme.accent
    readonly property color warnColor: Theme.warning
    readonly property color dangerColor: Theme.error

    // Pending photo and framing, applied by `save`. The photo is held as text, made once where it
    // is chosen: the compiled QML of Qt 6.4 turns a url into text in a binding through a value
    // that no root holds, which the script engine's collector may take meanwhile.
    property string pendingPhoto: ""
    property bool photoCleared: false
    property bool framingChanged: false
    property real framingX: 0.5
    property real framingY: 0.5
    property real framingSize: 1.0
    property int framingRotation: 0
    // Set when the store did not take the chosen photo; shown until the next edit.
    property bool photoFailed: false
    // The name of the last chosen file when it was no picture; shown until the next choice.
    property string refusedPhotoName: ""
    // What the frame showed before the last choice, back in place when the file is no picture.
    property string _photoBeforeChoice: ""
    property bool _clearedBeforeChoice: false
    readonly property bool _hasProfile: !!profile && Object.keys(profile).length > 0

    // A newly chosen photo is shown with the framing that saving gives it, not with the old one's.
    readonly property bool _defaultFraming: !_hasProfile || pendingPhoto !== ""
    readonly property real shownCropX: framingChanged ? framingX : _defaultFraming ? 0.5 : profile.cropX
    readonly property real shownCropY: framingChanged ? framingY : _defaultFraming ? 0.5 : profile.cropY
    readonly property real shownCropSize: framingChanged ? framingSize
                                                         : _defaultFraming ? 1.0 : profile.cropSize
    readonly property int shownRotation: framingChanged ? framingRotation
                                                        : _defaultFraming ? 0 : profile.rotation
    readonly property string shownPhoto: photoCleared ? ""
                                         : pendingPhoto !== "" ? pendingPhoto
                                         : _hasProfile && profile.photoUrl !== "" ? profile.photoUrl : ""

    // What the form and the head say while the user types.
    readonly property real typedFactor: form.typedFactor
    readonly property real typedEffFocal: form.typedEffFocal
    readonly property real typedEffRatio: form.typedEffRatio
    readonly property bool typedChangesFocal: Math.abs(typedFactor - 1.0) > 0.001
    readonly property bool nameOk: head.nameOk
    readonly property bool nameTaken: Profiles.list.length >= 0 && Profiles.nameExists(head.nameText.trim(), profileId)
    readonly property string subtitleText: Rules.sheetSubtitle(_hasProfile ? profile : null)

    signal collimateRequested()
    signal closed()
    signal createdProfile(string profileId)

    function resetPending() {
        pendingPhoto = ""
        photoCleared = false
        framingChanged = false
        refusedPhotoName = ""
    }

    function choosePhoto(url) {
        refusedPhotoName = ""
        _photoBeforeChoice = pendingPhoto
        _clearedBeforeChoice = photoCleared
        pendingPhoto = String(url)
        photoCleared = false
    }

    // The chosen file turned out to be no picture: said at once, by name, and the frame shows
    // again what it showed before, so nothing is offered for framing and saving keeps the photo.
    function refuseChosenPhoto() {
        const text = pendingPhoto
        if (text === "" || head.shownPhoto !== text || !head.shownPhotoFailed)
            return
        const path = FileUrl.toLocalFile(text) || text
        refusedPhotoName = path.slice(path.lastIndexOf("/") + 1)
        pendingPhoto = _photoBeforeChoice
        photoCleared = _clearedBeforeChoice
    }

    function beginEdit() {
        resetPending()
        photoFailed = false
        const p = _hasProfile ? profile : null
        head.nameText = p ? p.name : ""
        form.fill(p)
        editing = true
        head.focusName()
    }

    function cancelEdit() {
        resetPending()
        if (creating)
            closed()
        else
            editing = false
    }

    function formData() {
        return form.formData()
    }

    // The form's number reading and its coupling of focal length and ratio, on the sheet as well.
    function zahl(feld) {
        return form.zahl(feld)
    }

    function syncRatioFromFocal() {
        form.syncRatioFromFocal()
    }

    function syncFocalFromRatio() {
        form.syncFocalFromRatio()
    }

    function save() {
        if (head.nameText.trim() === "")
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
        if (pendingPhoto !== "" && !Profiles.setProfilePhoto(id, pendingPhoto))
            photoFailed = true
        if (framingChanged)
            Profiles.setProfileFraming(id, framingX, framingY, framingSize, framingRotation)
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

        Label {
            objectName: "valueLabel"
            // A corrector's name is a value too: plain text, never markup.
            textFormat: Text.PlainText
            text: parent.value
            font.pixelSize: 21
            color: Theme.text
            // A name too long for one line goes on in a second, so the factor at its end, the
            // part that matters, stays whole.
            wrapMode: Text.Wrap
            maximumLineCount: 2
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
            TelescopeSheetHead {
                id: head
                Layout.fillWidth: true
                editing: screen.editing
                creating: screen.creating
                profileName: screen._hasProfile ? screen.profile.name : ""
                subtitleText: screen.subtitleText
                nameTaken: screen.nameTaken
                photoFailed: screen.photoFailed
                refusedPhotoName: screen.refusedPhotoName
                shownPhoto: screen.shownPhoto
                shownCropX: screen.shownCropX
                shownCropY: screen.shownCropY
                shownCropSize: screen.shownCropSize
                shownRotation: screen.shownRotation
                onPhotoChooseRequested: bildDialogHolder.open()
                onShownPhotoUnreadable: refuseTimer.restart()
                onAlignRequested: framingDialog.openWith(screen.shownPhoto, screen.shownCropX, screen.shownCropY,
                                                         screen.shownCropSize, screen.shownRotation)
                onPhotoRemoveRequested: {
                    screen.pendingPhoto = ""
                    screen.photoCleared = true
                    screen.refusedPhotoName = ""
                }
                onDeleteRequested: deleteDialog.askFor(screen.profile)
                onEditRequested: screen.beginEdit()
                onCancelRequested: screen.cancelEdit()
                onSaveRequested: screen.save()
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 22
                Layout.preferredHeight: 1
                color: Theme.divider
            }

            // View face: the key figures. Where the sheet is too narrow for all of them they go on
            // in a second line, rather than push the row and the head past the window's edge.
            Item {
                objectName: "figuresRow"
                Layout.fillWidth: true
                Layout.topMargin: 20
                implicitHeight: Math.max(figuresFlow.implicitHeight, createdLabel.implicitHeight)
                visible: !screen.editing

                Flow {
                    id: figuresFlow
                    width: parent.width - (createdLabel.visible ? createdLabel.implicitWidth + 16 : 0)
                    spacing: 12

                    Repeater {
                        model: Rules.keyFigures(screen._hasProfile ? screen.profile : null)

                        KeyFigure {
                            required property var modelData
                            objectName: "figure_" + modelData.key
                            // The gap of 48 to the next figure, less the flow's spacing.
                            width: implicitWidth + 36
                            label: modelData.label
                            value: modelData.value
                            footnote: modelData.footnote
                        }
                    }
                }

                Label {
                    id: createdLabel
                    objectName: "createdLabel"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    readonly property var created: screen._hasProfile ? screen.profile.createdAt : undefined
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
            TelescopeForm {
                id: form
                objectName: "form"
                Layout.fillWidth: true
                Layout.topMargin: 20
                visible: screen.editing
                name: head.nameText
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

    QtDialogHolder {
        id: bildDialogHolder
        parentWindow: screen.Window.window
        delegate: FileDialog {
            objectName: "bildDialog"
            title: qsTr("Foto des Teleskops wählen")
            fileMode: FileDialog.OpenFile
            nameFilters: Rules.photoNameFilters(qsTr("Bilder"), qsTr("Alle Dateien"))
            onAccepted: screen.choosePhoto(selectedFile)
        }
    }

    // Takes an unreadable chosen photo back once the frame's change that found it has settled.
    Timer {
        id: refuseTimer
        interval: 0
        onTriggered: screen.refuseChosenPhoto()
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
                  .arg(screen._hasProfile ? screen.profile.name : "")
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

    DeleteTelescopeDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        signalColor: screen.dangerColor
        onRemoved: screen.closed()
    }
}
