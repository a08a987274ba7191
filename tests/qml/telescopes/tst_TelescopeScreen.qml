import QtQuick
import QtTest
import Qt.labs.folderlistmodel
import KlarVis
import "qrc:/qt/qml/KlarVis/js/Navigation.js" as Navigation
import "qrc:/qt/qml/KlarVis/js/TelescopeRules.js" as Rules
import "../TestHelpers.js" as Helpers

// The profile sheet in a navigation host that answers its signals as the main window does, against
// the real stores: the New / Viewing / Editing machine, the form, the pending photo and framing,
// the question about older focus presets, the work areas and the removal.
TestCase {
    id: testCase
    name: "TelescopeScreen"
    when: windowShown
    visible: true
    width: 1200
    height: 900

    property bool persistedBefore: false

    Component {
        id: hostComponent
        Item {
            id: host

            property string page: "telescope"
            property string openTelescopeId: ""
            property bool withoutProfile: false
            property int collimations: 0
            readonly property var sheet: page === "telescope" ? loader.item : null

            function openTelescope(profileId) {
                Navigation.openTelescope(host, Collimation, Profiles, profileId)
            }

            width: 1200
            height: 900

            Loader {
                id: loader
                anchors.fill: parent
                active: host.page !== "collimation"
                sourceComponent: host.page === "home" ? homeComponent : sheetComponent
            }

            Component {
                id: homeComponent
                Item {}
            }

            Component {
                id: sheetComponent
                TelescopeScreen {
                    profileId: host.openTelescopeId
                    onCollimateRequested: {
                        host.collimations += 1
                        Navigation.startCollimation(host)
                    }
                    onClosed: Navigation.goHome(host, Collimation)
                    onCreatedProfile: profileId => host.openTelescope(profileId)
                }
            }
        }
    }

    SignalSpy {
        id: profilesSpy
        target: Profiles
        signalName: "profilesChanged"
    }

    function removeAllProfiles() {
        Collimation.setWorkingProfile("")
        // The list is read again at every access; take the ids first.
        for (const id of Profiles.list.map(p => p.id))
            Profiles.removeProfile(id)
    }

    function initTestCase() {
        persistedBefore = Collimation.focusPresetsPersisted
    }

    function cleanupTestCase() {
        Collimation.focusPresetsPersisted = persistedBefore
    }

    function init() {
        removeAllProfiles()
        failOnWarning(/.*/)
    }

    function cleanup() {
        Collimation.keepLegacyPresetsUnassigned()
        removeAllProfiles()
    }

    // A host showing a new sheet (empty id) or the sheet of `profileId`.
    function openSheet(profileId) {
        const host = createTemporaryObject(hostComponent, testCase, { page: profileId ? "home" : "telescope" })
        verify(host)
        if (profileId)
            host.openTelescope(profileId)
        verify(host.sheet)
        return host
    }

    // A click before the layouts have placed the button lands where it was.
    function click(item) {
        Helpers.settle(testCase, item)
        mouseClick(item)
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        if (text === "")
            keyClick(Qt.Key_Delete)
        for (const ch of text)
            keyClick(ch)
    }

    function photoFile(name, w, h) {
        const path = testFiles.scratchFolder("sheet-" + name) + "/" + name
        verify(testFiles.writeImage(path, w ?? 800, h ?? 600))
        return testFiles.fileUrl(path)
    }

    function chooseFile(sheet, url) {
        const dialog = findChild(sheet, "bildDialog")
        dialog.selectedFile = url
        dialog.accepted()
    }

    // Older focus presets waiting for a decision, raised the way a start does: the file for work
    // without a telescope is read while it holds presets of the older format.
    function makeLegacyPending() {
        Collimation.focusPresetsPersisted = true
        const helper = Profiles.createProfile({ name: "Hilfsprofil" })
        Collimation.setWorkingProfile(helper)
        verify(testFiles.writeText(dataFolderPath() + "/focus_presets.json",
                                   JSON.stringify({ formatVersion: 1,
                                                    presets: [{ name: "Alt", cameraId: "cam-0", focusValue: 12 }] })))
        Collimation.setWorkingProfile("")
        Profiles.removeProfile(helper)
        verify(Collimation.legacyPresetsPending)
    }

    function dataFolderPath() {
        return testDataFolder
    }

    function test_newSheet() {
        const host = openSheet("")
        const sheet = host.sheet
        verify(sheet.creating)
        verify(sheet.editing)
        const nameField = Helpers.part(testCase, sheet, "nameField")
        tryCompare(nameField, "activeFocus", true)
        for (const name of ["nameField", "apertureField", "focalField", "ratioField", "secondaryField", "notesField"])
            compare(Helpers.part(testCase, sheet, name).text, "", name)
        compare(Helpers.part(testCase, sheet, "correctorFactorField").text, "1.0")
        compare(Helpers.part(testCase, sheet, "correctorCheck").checked, false)
        verify(!Helpers.part(testCase, sheet, "deleteButton").visible)
        verify(!Helpers.part(testCase, sheet, "workAreas").visible)
        const save = Helpers.part(testCase, sheet, "saveButton")
        compare(save.text, "Anlegen")
        verify(!save.enabled)
        typeInto(nameField, "   ")
        verify(!save.enabled)
        keyClick(Qt.Key_Return)
        compare(Profiles.count, 0)
        typeInto(nameField, " x")
        verify(save.enabled)
    }

    function test_newSaveView() {
        const host = openSheet("")
        const sheet = host.sheet
        typeInto(Helpers.part(testCase, sheet, "nameField"), "  Dobson 10  ")
        typeInto(Helpers.part(testCase, sheet, "apertureField"), "254")
        typeInto(Helpers.part(testCase, sheet, "focalField"), "1200")
        keyClick(Qt.Key_Return)
        Helpers.part(testCase, sheet, "nameField").forceActiveFocus()
        keyClick(Qt.Key_Return)

        compare(Profiles.count, 1)
        const p = Profiles.list[0]
        compare(p.name, "Dobson 10")
        compare(p.apertureMm, 254)
        // The same sheet now shows the new telescope, no longer in the form.
        compare(host.sheet, sheet)
        compare(sheet.profileId, p.id)
        verify(!sheet.creating)
        verify(!sheet.editing)
        compare(Helpers.part(testCase, sheet, "nameHeading").text, "Dobson 10")
        compare(Helpers.part(testCase, sheet, "figure_aperture").value, "254 mm")
        compare(Helpers.part(testCase, sheet, "figure_ratio").value, "f/4.7")
        verify(Helpers.part(testCase, sheet, "workAreas").visible)
        verify(Helpers.part(testCase, sheet, "deleteButton").visible)
        compare(Profiles.activeId, p.id)
    }

    function test_cancelNewWritesNothing() {
        const host = openSheet("")
        const sheet = host.sheet
        typeInto(Helpers.part(testCase, sheet, "nameField"), "Refraktor")
        chooseFile(sheet, photoFile("new.jpg"))
        Helpers.part(testCase, sheet, "framingDialog").framingChosen(0.2, 0.2, 0.5, 90)
        profilesSpy.clear()
        click(Helpers.part(testCase, sheet, "cancelButton"))
        compare(host.page, "home")
        compare(Profiles.count, 0)
        compare(profilesSpy.count, 0)
    }

    function test_editCancelKeepsTheStoredValues() {
        const id = Profiles.createProfile({ name: "SCT", apertureMm: 203, focalLengthMm: 2032, correctorPresent: true,
                                            correctorName: "Reducer", correctorFactor: 0.63 })
        const host = openSheet(id)
        const sheet = host.sheet
        verify(!sheet.editing)
        click(Helpers.part(testCase, sheet, "editButton"))
        verify(sheet.editing)
        compare(Helpers.part(testCase, sheet, "saveButton").text, "Speichern")
        compare(Helpers.part(testCase, sheet, "nameField").text, "SCT")
        compare(Helpers.part(testCase, sheet, "apertureField").text, "203")
        compare(Helpers.part(testCase, sheet, "ratioField").text, "10.0")
        compare(Helpers.part(testCase, sheet, "correctorFactorField").text, "0.63")
        typeInto(Helpers.part(testCase, sheet, "nameField"), "Anders")
        typeInto(Helpers.part(testCase, sheet, "apertureField"), "100")
        click(Helpers.part(testCase, sheet, "correctorCheck"))
        compare(Helpers.part(testCase, sheet, "correctorFactorField").text, "1.0")
        click(Helpers.part(testCase, sheet, "cancelButton"))

        verify(!sheet.editing)
        compare(Profiles.profile(id).name, "SCT")
        compare(Profiles.profile(id).apertureMm, 203)
        compare(Helpers.part(testCase, sheet, "nameHeading").text, "SCT")
        // The next edit refills every field, the cleared corrector box included.
        sheet.beginEdit()
        compare(Helpers.part(testCase, sheet, "nameField").text, "SCT")
        compare(Helpers.part(testCase, sheet, "apertureField").text, "203")
        compare(Helpers.part(testCase, sheet, "correctorCheck").checked, true)
        compare(Helpers.part(testCase, sheet, "correctorNameField").selectedName, "Reducer")
        compare(Helpers.part(testCase, sheet, "correctorFactorField").text, "0.63")
    }

    function test_editSaveUpdates() {
        const id = Profiles.createProfile({ name: "Newton", apertureMm: 150 })
        const host = openSheet(id)
        const sheet = host.sheet
        sheet.beginEdit()
        typeInto(Helpers.part(testCase, sheet, "focalField"), "750")
        compare(Helpers.part(testCase, sheet, "ratioField").text, "5.0")
        typeInto(Helpers.part(testCase, sheet, "notesField"), " Selbstbau ")
        click(Helpers.part(testCase, sheet, "saveButton"))
        verify(!sheet.editing)
        compare(Profiles.profile(id).focalLengthMm, 750)
        compare(Profiles.profile(id).notes, "Selbstbau")
        compare(Helpers.part(testCase, sheet, "subtitleLabel").text, "Selbstbau")
    }

    function test_duplicateNameOnlyHints_data() {
        return [
            { tag: "other letter case and blanks", typed: "  dobson ", hint: true },
            { tag: "own name does not count", typed: "Refraktor", hint: false },
            { tag: "a new name", typed: "Mak", hint: false },
        ]
    }

    function test_duplicateNameOnlyHints(data) {
        Profiles.createProfile({ name: "Dobson" })
        const own = Profiles.createProfile({ name: "Refraktor" })
        const host = openSheet(own)
        const sheet = host.sheet
        sheet.beginEdit()
        typeInto(Helpers.part(testCase, sheet, "nameField"), data.typed)
        compare(Helpers.part(testCase, sheet, "duplicateHint").visible, data.hint)
        compare(sheet.nameTaken, data.hint)
        verify(sheet.nameOk)
        verify(Helpers.part(testCase, sheet, "saveButton").enabled)
        click(Helpers.part(testCase, sheet, "saveButton"))
        compare(Profiles.profile(own).name, data.typed.trim())
        compare(Profiles.count, 2)
    }

    function test_duplicateWhileCreatingIsStored() {
        Profiles.createProfile({ name: "Dobson" })
        const host = openSheet("")
        typeInto(Helpers.part(testCase, host.sheet, "nameField"), "DOBSON")
        verify(Helpers.part(testCase, host.sheet, "duplicateHint").visible)
        keyClick(Qt.Key_Return)
        compare(Profiles.count, 2)
    }

    function test_focalAndRatioCoupling() {
        const host = openSheet("")
        const sheet = host.sheet
        const aperture = Helpers.part(testCase, sheet, "apertureField")
        const focal = Helpers.part(testCase, sheet, "focalField")
        const ratio = Helpers.part(testCase, sheet, "ratioField")
        // A ratio before the aperture changes nothing.
        typeInto(ratio, "5")
        compare(focal.text, "")
        typeInto(aperture, "80")
        compare(ratio.text, "")
        typeInto(focal, "480")
        compare(ratio.text, "6.0")
        typeInto(ratio, "5")
        compare(focal.text, "400")
        typeInto(aperture, "100")
        compare(ratio.text, "4.0")
        typeInto(aperture, "200")
        typeInto(ratio, "4,7")
        compare(focal.text, "940")
    }

    function test_correctorBoxAndReadout() {
        const host = openSheet("")
        const sheet = host.sheet
        const check = Helpers.part(testCase, sheet, "correctorCheck")
        const factor = Helpers.part(testCase, sheet, "correctorFactorField")
        const readout = Helpers.part(testCase, sheet, "factorReadout")
        const selector = Helpers.part(testCase, sheet, "correctorNameField")
        verify(!factor.enabled)
        verify(!selector.enabled)
        compare(readout.text, "kein Korrektor im Strahlengang")
        mouseClick(check)
        verify(factor.enabled)
        compare(readout.text, "1,0 = ändert die Brennweite nicht")
        verify(Qt.colorEqual(readout.color, Theme.textMuted))

        typeInto(Helpers.part(testCase, sheet, "apertureField"), "200")
        typeInto(Helpers.part(testCase, sheet, "focalField"), "1000")
        typeInto(factor, "0,8")
        compare(sheet.typedFactor, 0.8)
        compare(sheet.typedEffFocal, 800)
        compare(sheet.typedEffRatio, 4)
        verify(sheet.typedChangesFocal)
        compare(readout.text, "wirksam: 800 mm  ·  f/4.0")
        verify(Qt.colorEqual(readout.color, Theme.accent))
        typeInto(Helpers.part(testCase, sheet, "apertureField"), "")
        compare(readout.text, "1,0 = ändert die Brennweite nicht")
        verify(Qt.colorEqual(readout.color, Theme.accent))

        selector.factorChosen(0.95)
        compare(factor.text, "0.95")
        mouseClick(check)
        compare(factor.text, "1.0")
        compare(selector.selectedName, "")
        mouseClick(check)
        compare(factor.text, "1.0")
    }

    function test_sheetFieldFrameAndHint() {
        const host = openSheet("")
        const sheet = host.sheet
        const aperture = Helpers.part(testCase, sheet, "apertureField")
        const focal = Helpers.part(testCase, sheet, "focalField")
        const hint = Helpers.part(testCase, aperture, "hintLabel")
        aperture.forceActiveFocus()
        compare(aperture.background.border.width, 2)
        verify(Qt.colorEqual(aperture.background.border.color, "#4A9ECA"))
        verify(hint.visible)
        keyClick("1")
        verify(!hint.visible)
        keyClick(Qt.Key_Backspace)
        verify(hint.visible)
        focal.forceActiveFocus()
        compare(aperture.background.border.width, 1)
        verify(Qt.colorEqual(aperture.background.border.color, Theme.separatorLine))
        compare(hint.x, 12)
    }

    // The corrector's row is as high as the rows of fields around it, 12 apart like every row:
    // the check box, taller than a field, stands centred in it and sets neither.
    function test_correctorRowLikeTheFieldRows() {
        const host = openSheet("")
        const sheet = host.sheet
        const top = item => item.mapToItem(sheet, 0, 0).y
        const aperture = Helpers.part(testCase, sheet, "apertureField")
        const focal = Helpers.part(testCase, sheet, "focalField")
        const check = Helpers.part(testCase, sheet, "correctorCheck")
        const selector = Helpers.part(testCase, sheet, "correctorNameField")
        const factor = Helpers.part(testCase, sheet, "correctorFactorField")
        for (const item of [aperture, focal, check, selector, factor])
            Helpers.settle(testCase, item)
        compare(aperture.height, 40)
        compare(top(focal) - (top(aperture) + aperture.height), 12)
        compare(selector.height, 40)
        compare(factor.height, 40)
        compare(top(factor) - (top(selector) + selector.height), 12)
        compare(top(check) + check.height / 2, top(selector) + selector.height / 2)
        const row = selector.parent
        compare(row.height, 40)
        compare(row.implicitHeight <= 40, true, "the row asks for " + row.implicitHeight)
    }

    function test_viewFigures() {
        const id = Profiles.createProfile({ name: "Astrograph", apertureMm: 150, focalLengthMm: 600, correctorPresent: true,
                                            correctorName: "Reducer", correctorFactor: 0.887, secondaryMinorAxisMm: 63 })
        const host = openSheet(id)
        const sheet = host.sheet
        compare(Helpers.part(testCase, sheet, "figure_focal").value, "532 mm")
        compare(Helpers.part(testCase, sheet, "figure_focal").footnote, "nativ 600 mm")
        compare(Helpers.part(testCase, sheet, "figure_ratio").value, "f/3.5")
        compare(Helpers.part(testCase, sheet, "figure_corrector").footnote, "Faktor 0.89")
        compare(Helpers.part(testCase, sheet, "figure_secondary").value, "63 mm")
        verify(Helpers.part(testCase, sheet, "createdLabel").visible)
        verify(Helpers.part(testCase, sheet, "createdLabel").text.startsWith("Angelegt  "))

        const bare = Profiles.createProfile({ name: "Nur Name" })
        host.openTelescope(bare)
        for (const key of ["aperture", "focal", "ratio", "secondary", "corrector"])
            verify(!Helpers.part(testCase, host.sheet, "figure_" + key).visible, key)
        verify(Helpers.part(testCase, host.sheet, "createdLabel").visible)
    }

    function test_correctorNameKeepsItsFactor_data() {
        return [
            { tag: "800 wide", width: 800, name: "Riccardi Reducer 0.75x" },
            { tag: "1200 wide", width: 1200, name: "Riccardi Reducer 0.75x" },
            { tag: "800 wide, longest built-in", width: 800, name: "Skywatcher Quattro Komakorrektor" },
        ]
    }

    // The name stands whole, the factor at its end included, at the window's narrowest too.
    function test_correctorNameKeepsItsFactor(data) {
        const id = Profiles.createProfile({ name: "Newton", apertureMm: 254, focalLengthMm: 1200, correctorPresent: true,
                                            correctorName: data.name, correctorFactor: 0.75, secondaryMinorAxisMm: 63 })
        const host = openSheet(id)
        host.width = data.width
        const figure = Helpers.part(testCase, host.sheet, "figure_corrector")
        const value = Helpers.part(testCase, figure, "valueLabel")
        Helpers.settle(testCase, value)
        compare(value.text, data.name)
        verify(!value.truncated, "cut to " + value.width + " px")
        verify(value.lineCount <= 2)
        const row = Helpers.part(testCase, host.sheet, "figuresRow")
        verify(value.mapToItem(row, value.width, 0).x <= row.width + 0.5, "the name leaves the row")
        // Nor does the row run past the sheet's edge, taking the head's buttons with it.
        verify(row.mapToItem(host.sheet, row.width, 0).x <= host.sheet.width - 32 + 0.5,
               "the row ends at " + row.mapToItem(host.sheet, row.width, 0).x)
    }

    // Photo: pending until the save, shown at once, stored photo first and framing second.
    function test_newPhotoShownWithTheFramingItWillGet() {
        const id = Profiles.createProfile({ name: "Mit Foto" })
        verify(Profiles.setProfilePhoto(id, photoFile("old.jpg")))
        Profiles.setProfileFraming(id, 0.1, 0.2, 0.5, 90)
        const host = openSheet(id)
        const sheet = host.sheet
        compare(sheet.shownCropSize, 0.5)
        compare(sheet.shownRotation, 90)
        sheet.beginEdit()
        const fresh = photoFile("fresh.jpg")
        chooseFile(sheet, fresh)
        compare(sheet.shownPhoto, String(fresh))
        compare([sheet.shownCropX, sheet.shownCropY, sheet.shownCropSize, sheet.shownRotation], [0.5, 0.5, 1, 0])
        const oldUrl = Profiles.profile(id).photoUrl
        profilesSpy.clear()
        click(Helpers.part(testCase, sheet, "saveButton"))
        const p = Profiles.profile(id)
        verify(p.photoUrl !== oldUrl)
        compare([p.cropX, p.cropY, p.cropSize, p.rotation], [0.5, 0.5, 1, 0])
        compare([sheet.shownCropX, sheet.shownCropY, sheet.shownCropSize, sheet.shownRotation], [0.5, 0.5, 1, 0])
        compare(sheet.shownPhoto, p.photoUrl)
        verify(!testFiles.exists(testFiles.profileFolder(id) + "/" + oldUrl.split("/").pop()))
    }

    function test_framingBeforeAnotherPhotoIsStoredWithIt() {
        const id = Profiles.createProfile({ name: "Rahmen" })
        verify(Profiles.setProfilePhoto(id, photoFile("first.jpg")))
        const host = openSheet(id)
        const sheet = host.sheet
        sheet.beginEdit()
        const framing = Helpers.part(testCase, sheet, "framingDialog")
        framing.framingChosen(0.25, 0.75, 0.4, 270)
        compare([sheet.shownCropX, sheet.shownCropY, sheet.shownCropSize, sheet.shownRotation], [0.25, 0.75, 0.4, 270])
        chooseFile(sheet, photoFile("second.png"))
        compare(sheet.shownCropSize, 0.4)
        click(Helpers.part(testCase, sheet, "saveButton"))
        const p = Profiles.profile(id)
        compare([p.cropX, p.cropY, p.cropSize, p.rotation], [0.25, 0.75, 0.4, 270])
        verify(p.photoUrl.endsWith(".jpg"))
    }

    function test_createWithPhotoAndFraming() {
        makeLegacyPending()
        const host = openSheet("")
        const sheet = host.sheet
        const legacy = Helpers.part(testCase, sheet, "legacyPresetDialog")
        typeInto(Helpers.part(testCase, sheet, "nameField"), "Neu mit Bild")
        chooseFile(sheet, photoFile("create.jpg"))
        verify(Helpers.part(testCase, sheet, "photoButtons").visible)
        Helpers.part(testCase, sheet, "framingDialog").framingChosen(0.3, 0.6, 0.7, 180)
        verify(!legacy.visible)
        let editingAtCreated = null
        const onCreated = () => { editingAtCreated = sheet.editing }
        sheet.createdProfile.connect(onCreated)
        keyClick(Qt.Key_Return)
        sheet.createdProfile.disconnect(onCreated)

        compare(editingAtCreated, false)
        const p = Profiles.list[0]
        verify(p.photoUrl !== "")
        compare([p.cropX, p.cropY, p.cropSize, p.rotation], [0.3, 0.6, 0.7, 180])
        compare(sheet.shownPhoto, p.photoUrl)
        // The question comes once the new telescope is shown, and names it.
        tryCompare(legacy, "opened", true)
        compare(Helpers.part(testCase, legacy.contentItem, "legacyQuestion").text,
                "Es gibt Fokus-Presets aus der Zeit, in der es noch keine Teleskope gab. Sollen sie zu „Neu mit Bild“ gehören?")
        click(Helpers.part(testCase, legacy.footer, "primaryButton"))
        tryCompare(legacy, "visible", false)
        verify(!Collimation.legacyPresetsPending)
        verify(testFiles.exists(testFiles.profileFolder(p.id) + "/presets.json"))
    }

    function test_removePhoto() {
        const id = Profiles.createProfile({ name: "Ohne Bild bald" })
        verify(Profiles.setProfilePhoto(id, photoFile("keep.jpg")))
        const stored = Profiles.profile(id).photoUrl
        const host = openSheet(id)
        const sheet = host.sheet
        sheet.beginEdit()
        click(Helpers.part(testCase, sheet, "removePhotoButton"))
        compare(sheet.shownPhoto, "")
        compare(Helpers.part(testCase, sheet, "photoHint").text, "Foto vom Aufbau wählen")
        click(Helpers.part(testCase, sheet, "cancelButton"))
        compare(sheet.shownPhoto, stored)

        // Removing and then choosing a file replaces the photo instead of clearing it.
        sheet.beginEdit()
        click(Helpers.part(testCase, sheet, "removePhotoButton"))
        chooseFile(sheet, photoFile("instead.jpg"))
        verify(!sheet.photoCleared)
        click(Helpers.part(testCase, sheet, "saveButton"))
        const replaced = Profiles.profile(id).photoUrl
        verify(replaced !== "" && replaced !== stored)

        sheet.beginEdit()
        Helpers.part(testCase, sheet, "framingDialog").framingChosen(0.1, 0.1, 0.5, 0)
        click(Helpers.part(testCase, sheet, "removePhotoButton"))
        click(Helpers.part(testCase, sheet, "saveButton"))
        const p = Profiles.profile(id)
        compare(p.photoUrl, "")
        compare(p.cropSize, 1)
        compare(Helpers.part(testCase, sheet, "photoHint").text, "Kein Foto hinterlegt")
    }

    function test_saveWithoutPhotoChangeMakesNoPhotoCall() {
        const id = Profiles.createProfile({ name: "Ruhig" })
        verify(Profiles.setProfilePhoto(id, photoFile("calm.jpg")))
        Profiles.setProfileFraming(id, 0.2, 0.3, 0.6, 90)
        const host = openSheet(id)
        host.sheet.beginEdit()
        profilesSpy.clear()
        click(Helpers.part(testCase, host.sheet, "saveButton"))
        compare(profilesSpy.count, 1)
        const p = Profiles.profile(id)
        compare([p.cropX, p.cropY, p.cropSize, p.rotation], [0.2, 0.3, 0.6, 90])
    }

    // A photo the store cannot keep (here its folder cannot be made) is reported once the sheet
    // is saved, and the profile keeps having none.
    function test_photoTheStoreRefusesIsReported() {
        const id = Profiles.createProfile({ name: "Kein Platz" })
        const host = openSheet(id)
        const sheet = host.sheet
        const hint = Helpers.part(testCase, sheet, "photoFailedHint")
        verify(!hint.visible)
        sheet.beginEdit()
        const folder = testFiles.profileFolder(id)
        verify(testFiles.removeAll(folder))
        verify(testFiles.writeText(folder, "kein Ordner"))
        ignoreWarning(/Bildordner nicht anlegbar/)
        chooseFile(sheet, photoFile("homeless.jpg"))
        click(Helpers.part(testCase, sheet, "saveButton"))
        verify(testFiles.removeAll(folder))
        verify(!sheet.editing)
        compare(Profiles.profile(id).photoUrl, "")
        verify(hint.visible)
        compare(sheet.shownPhoto, "")
        // The next edit starts clean.
        sheet.beginEdit()
        verify(!hint.visible)
    }

    function test_chosenFileThatIsNoPictureIsRefused_data() {
        return [
            { tag: "text named .jpg, no photo before", name: "urlaub.jpg" },
            { tag: "text through all files, no photo before", name: "notizen.txt" },
            { tag: "text named .jpg, stored photo kept", name: "kaputt.jpg", stored: true },
        ]
    }

    // A chosen file that is no picture is refused at once, by its name: the frame keeps what it
    // showed and offers no framing for it, and saving keeps the stored photo.
    function test_chosenFileThatIsNoPictureIsRefused(data) {
        const id = Profiles.createProfile({ name: "Bildwahl" })
        if (data.stored)
            verify(Profiles.setProfilePhoto(id, photoFile("stored.jpg")))
        const stored = Profiles.profile(id).photoUrl
        const host = openSheet(id)
        const sheet = host.sheet
        sheet.beginEdit()
        const path = testFiles.scratchFolder("no-picture") + "/" + data.name
        verify(testFiles.writeText(path, "kein Bild, nur Text"))
        // Qt words its own warning in the interface's language.
        ignoreWarning(new RegExp("(Error decoding|Fehler beim Dekodieren).*" + data.name.replace(".", "\\.")))
        chooseFile(sheet, testFiles.fileUrl(path))
        tryVerify(() => sheet.shownPhoto === stored, 5000 * testTimeoutFactor, "the frame shows " + sheet.shownPhoto)
        compare(Helpers.part(testCase, sheet, "photoButtons").visible, !!data.stored)
        const refused = Helpers.part(testCase, sheet, "photoRefusedHint")
        verify(refused.visible)
        verify(refused.text.indexOf(data.name) >= 0, refused.text)
        click(Helpers.part(testCase, sheet, "saveButton"))
        verify(!sheet.editing)
        compare(Profiles.profile(id).photoUrl, stored)
        verify(!Helpers.part(testCase, sheet, "photoFailedHint").visible)
        verify(!refused.visible)
    }

    // The real dialog, opened from the photo frame, lists every picture of the offered formats,
    // also under the capital names cameras and scanners give them, and nothing else.
    function test_photoDialogOffersPhotos() {
        const folder = testFiles.scratchFolder("camera-card")
        const pictures = ["IMG_0001.JPG", "IMG_0002.jpeg", "SCAN.PNG", "foto.webp", "karte.BMP", "scan.png"]
        for (const name of pictures.concat(["notes.txt", "clip.MOV"]))
            verify(testFiles.writeText(folder + "/" + name, "-"))
        const host = openSheet("")
        const dialog = Helpers.part(testCase, host.sheet, "bildDialog")
        compare(dialog.nameFilters, ["Bilder (*.png *.jpg *.jpeg *.bmp *.webp)", "Alle Dateien (*)"])
        dialog.currentFolder = testFiles.fileUrl(folder)
        click(Helpers.part(testCase, host.sheet, "photoFrame"))
        tryCompare(dialog, "visible", true)
        compare(Helpers.listedFileNames(testCase, testCase.Window.window, pictures.length), pictures)
        dialog.close()
        tryCompare(dialog, "visible", false)
        // Opened again, it still does.
        click(Helpers.part(testCase, host.sheet, "photoFrame"))
        tryCompare(dialog, "visible", true)
        compare(Helpers.listedFileNames(testCase, testCase.Window.window, pictures.length), pictures)
        dialog.close()
    }

    TextMetrics {
        id: filterText
    }

    // The filter box of Qt's file dialog, open in this window.
    function filterBox() {
        let root = testCase.Window.window.contentItem
        while (root.parent)
            root = root.parent
        const view = findChild(root, "fileDialogListView")
        verify(view, "an open file dialog")
        let box = null
        const walk = item => {
            if (item.implicitContentWidthPolicy !== undefined)
                box = item
            for (let i = 0; !box && i < item.children.length; ++i)
                walk(item.children[i])
        }
        let popup = view
        while (popup.parent && popup.parent !== root && String(popup).indexOf("PopupItem") < 0)
            popup = popup.parent
        walk(popup)
        verify(box, "the filter box")
        return box
    }

    // Every language's photo filter, patterns and all, stands unabridged in the open dialog's
    // filter box, and the box stays inside the window.
    function test_photoFilterFitsTheDialog_data() {
        return ["de", "en", "es", "fr", "it"].map(l => ({ tag: l, language: l }))
    }

    function test_photoFilterFitsTheDialog(data) {
        try {
            Settings.language = data.language
            const host = openSheet("")
            const dialog = Helpers.part(testCase, host.sheet, "bildDialog")
            verify(dialog.nameFilters[0].endsWith(" (*.png *.jpg *.jpeg *.bmp *.webp)"), dialog.nameFilters[0])
            click(Helpers.part(testCase, host.sheet, "photoFrame"))
            tryCompare(dialog, "visible", true)
            const box = filterBox()
            for (let i = 0; i < dialog.nameFilters.length; ++i) {
                box.currentIndex = i
                filterText.font = box.font
                filterText.text = box.displayText
                compare(box.displayText, dialog.nameFilters[i])
                tryVerify(() => filterText.advanceWidth <= box.contentItem.width, 2000 * testTimeoutFactor,
                          box.displayText + " is " + filterText.advanceWidth + " px wide, the box "
                          + box.contentItem.width)
            }
            verify(box.mapToItem(null, box.width, 0).x <= testCase.width, "the box inside the window")
            dialog.close()
        } finally {
            Settings.language = "de"
        }
    }

    function test_legacyQuestionOnce_data() {
        return [
            { tag: "keep unassigned", button: "secondaryButton" },
            { tag: "assign", button: "primaryButton" },
        ]
    }

    function test_legacyQuestionOnce(data) {
        const a = Profiles.createProfile({ name: "A" })
        const b = Profiles.createProfile({ name: "B" })
        makeLegacyPending()
        const host = openSheet(a)
        const legacy = Helpers.part(testCase, host.sheet, "legacyPresetDialog")
        tryCompare(legacy, "opened", true)
        // Neither Escape nor a press beside it closes the question.
        keyClick(Qt.Key_Escape)
        mouseClick(host.sheet, 5, 5)
        wait(50)
        verify(legacy.visible)
        click(Helpers.part(testCase, legacy.footer, data.button))
        tryCompare(legacy, "visible", false)
        verify(!Collimation.legacyPresetsPending)
        compare(testFiles.exists(testFiles.profileFolder(a) + "/presets.json"), data.button === "primaryButton")

        host.openTelescope(b)
        const host2 = openSheet(b)
        wait(50)
        verify(!Helpers.part(testCase, host2.sheet, "legacyPresetDialog").visible)
        verify(!testFiles.exists(testFiles.profileFolder(b) + "/presets.json"))
    }

    function test_noQuestionWithoutOlderPresets() {
        const id = Profiles.createProfile({ name: "Ruhe" })
        verify(!Collimation.legacyPresetsPending)
        const host = openSheet(id)
        wait(50)
        verify(!Helpers.part(testCase, host.sheet, "legacyPresetDialog").visible)
    }

    function test_workAreas() {
        const id = Profiles.createProfile({ name: "Arbeit" })
        const host = openSheet(id)
        const sheet = host.sheet
        const flats = Helpers.part(testCase, sheet, "flatsTile")
        compare(flats.opacity, 0.45)
        verify(Helpers.part(testCase, flats, "badge").visible)
        mouseMove(flats, 40, 40)
        wait(200)
        verify(!flats.hot)
        mouseClick(flats, 40, 40)
        click(Helpers.part(testCase, sheet, "starsTile"), 40, 40)
        compare(host.collimations, 0)
        compare(host.page, "telescope")

        sheet.beginEdit()
        verify(!Helpers.part(testCase, sheet, "workAreas").visible)
        verify(!Helpers.part(testCase, sheet, "workAreasLabel").visible)
        click(Helpers.part(testCase, sheet, "cancelButton"))

        const tile = Helpers.part(testCase, sheet, "collimateTile")
        mouseMove(tile, 40, 40)
        tryCompare(tile, "hot", true)
        tryVerify(() => Qt.colorEqual(tile.border.color, "#4A9ECA"))
        mouseClick(tile, 40, 40)
        compare(host.collimations, 1)
        compare(host.page, "collimation")
    }

    function test_removalFromTheSheet() {
        const keep = Profiles.createProfile({ name: "Bleibt" })
        const id = Profiles.createProfile({ name: "Geht \"weg\"" })
        verify(Profiles.setProfilePhoto(id, photoFile("gone.jpg")))
        const folder = testFiles.profileFolder(id)
        verify(testFiles.writeText(folder + "/presets.json", JSON.stringify({ formatVersion: 2, presets: [] })))
        testFiles.addCameraProfile(id + "/cam-0")
        testFiles.addCameraProfile(keep + "/cam-0")
        const host = openSheet(id)
        const sheet = host.sheet
        compare(Profiles.activeId, id)
        verify(!Collimation.workingWithoutProfile)

        const dialog = Helpers.part(testCase, sheet, "deleteDialog")
        click(Helpers.part(testCase, sheet, "deleteButton"))
        tryCompare(dialog, "opened", true)
        compare(Helpers.part(testCase, dialog.contentItem, "questionLabel").text,
                "„Geht \"weg\"“ wird entfernt.")
        click(Helpers.part(testCase, dialog.footer, "secondaryButton"))
        tryCompare(dialog, "visible", false)
        compare(Profiles.count, 2)
        verify(testFiles.exists(folder + "/presets.json"))
        compare(host.page, "telescope")

        click(Helpers.part(testCase, sheet, "deleteButton"))
        tryCompare(dialog, "opened", true)
        click(Helpers.part(testCase, dialog.footer, "primaryButton"))

        compare(host.page, "home")
        compare(Profiles.list.map(p => p.id), [keep])
        compare(Profiles.activeId, keep)
        verify(!testFiles.exists(folder))
        compare(testFiles.cameraProfileKeys().filter(k => k.startsWith(id)), [])
        compare(testFiles.cameraProfileKeys().filter(k => k.startsWith(keep)).length, 1)
        wait(100)
        verify(!testFiles.exists(folder))

        // The collimation controller lets go of the removed telescope, so nothing it writes later
        // can bring the folder back.
        verify(Collimation.workingWithoutProfile, "working profile still names the removed telescope")
    }

    // Removed elsewhere while the sheet shows it: the store answers an empty map, and the sheet
    // reads nothing of it (a warning fails the test).
    function test_profileRemovedUnderTheSheet() {
        const id = Profiles.createProfile({ name: "Weg", kind: "Newton", notes: "alt" })
        const host = openSheet(id)
        const sheet = host.sheet
        compare(sheet.subtitleText, "Newton   ·   alt")
        verify(Profiles.removeProfile(id))
        verify(sheet.profile !== null && typeof sheet.profile === "object", "a map, not " + sheet.profile)
        compare(Object.keys(sheet.profile).length, 0)
        compare(sheet.subtitleText, "")
        compare(sheet.shownPhoto, "")
        compare(sheet.shownCropSize, 1.0)
        compare(Helpers.part(testCase, sheet, "nameHeading").text, "")
        verify(!Helpers.part(testCase, sheet, "createdLabel").visible)
        sheet.beginEdit()
        compare(Helpers.part(testCase, sheet, "nameField").text, "")
    }

    // --- values the form will not keep, names as text, dates, hints and the buttons' places ---

    // A line under a figure the store will not keep as typed: a figure not given says so, one the
    // store brings into its range names what is saved, and saving stores exactly that.
    function test_valuesTheFormWillNotKeep_data() {
        const positive = "Nur Werte über 0 werden gespeichert."
        return [
            { tag: "aperture 0", typed: { apertureField: "0" }, line: "apertureProblem", text: positive,
              stored: { apertureMm: 0 } },
            { tag: "focal length 0,0", typed: { focalField: "0,0" }, line: "focalProblem", text: positive,
              stored: { focalLengthMm: 0 } },
            { tag: "ratio without aperture", typed: { focalField: "1200", ratioField: "5" }, line: "ratioProblem",
              text: "Ohne Öffnung wird das Öffnungsverhältnis nicht gespeichert.",
              stored: { focalLengthMm: 1200, focalRatio: 0 } },
            { tag: "ratio 0", typed: { apertureField: "200", ratioField: "0" }, line: "ratioProblem", text: positive,
              stored: { apertureMm: 200, focalLengthMm: 0 } },
            { tag: "secondary below 5 mm", typed: { secondaryField: "3" }, line: "secondaryProblem",
              text: "Gespeichert wird 5 mm (erlaubt sind 5 bis 1000 mm).", stored: { secondaryMinorAxisMm: 5 } },
            { tag: "secondary 1400 mm without aperture", typed: { secondaryField: "1400" }, line: "secondaryProblem",
              text: "Gespeichert wird 1000 mm (erlaubt sind 5 bis 1000 mm).", stored: { secondaryMinorAxisMm: 1000 } },
            { tag: "secondary above the aperture", typed: { apertureField: "80.5", secondaryField: "90" },
              line: "secondaryProblem", text: "Gespeichert wird 80.5 mm (erlaubt sind 5 bis 80.5 mm).",
              stored: { secondaryMinorAxisMm: 80.5 } },
            { tag: "factor above 5", corrector: true, typed: { correctorFactorField: "9" }, line: "factorProblem",
              text: "Gespeichert wird der Faktor 5 (erlaubt sind 0.2 bis 5).", stored: { correctorFactor: 5 } },
            { tag: "factor below 0.2", corrector: true, typed: { correctorFactorField: "0.1" }, line: "factorProblem",
              text: "Gespeichert wird der Faktor 0.2 (erlaubt sind 0.2 bis 5).", stored: { correctorFactor: 0.2 } },
            { tag: "factor 0", corrector: true, typed: { correctorFactorField: "0" }, line: "factorProblem",
              text: "Gespeichert wird der Faktor 1 (erlaubt sind 0.2 bis 5).", stored: { correctorFactor: 1 } },
        ]
    }

    function test_valuesTheFormWillNotKeep(data) {
        const host = openSheet("")
        const sheet = host.sheet
        const lines = ["apertureProblem", "focalProblem", "ratioProblem", "secondaryProblem", "factorProblem"]
        for (const name of lines)
            verify(!Helpers.part(testCase, sheet, name).visible, name)
        typeInto(Helpers.part(testCase, sheet, "nameField"), "Testfall")
        if (data.corrector)
            mouseClick(Helpers.part(testCase, sheet, "correctorCheck"))
        for (const field in data.typed)
            typeInto(Helpers.part(testCase, sheet, field), data.typed[field])

        const line = Helpers.part(testCase, sheet, data.line)
        verify(line.visible)
        compare(line.text, data.text)
        for (const name of lines)
            compare(Helpers.part(testCase, sheet, name).visible, name === data.line, name)
        // The line stands under the field it speaks of, flush with it.
        Helpers.settle(testCase, line)
        const field = Helpers.part(testCase, sheet, Object.keys(data.typed).pop())
        const fieldPos = field.mapToItem(sheet, 0, 0)
        const linePos = line.mapToItem(sheet, 0, 0)
        compare(linePos.x, fieldPos.x)
        verify(linePos.y >= fieldPos.y + field.height, "under the field")
        verify(linePos.y < fieldPos.y + field.height + 12, "close under the field")
        // It only says so: saving is still possible and stores what the line says.
        const save = Helpers.part(testCase, sheet, "saveButton")
        verify(save.enabled)
        click(save)
        compare(Profiles.count, 1)
        const stored = Profiles.list[0]
        for (const key in data.stored)
            compare(stored[key], data.stored[key], key)
    }

    function test_keptValuesShowNoLine() {
        const host = openSheet("")
        const sheet = host.sheet
        mouseClick(Helpers.part(testCase, sheet, "correctorCheck"))
        typeInto(Helpers.part(testCase, sheet, "apertureField"), "254")
        typeInto(Helpers.part(testCase, sheet, "ratioField"), "4,7")
        typeInto(Helpers.part(testCase, sheet, "secondaryField"), "63")
        typeInto(Helpers.part(testCase, sheet, "correctorFactorField"), "0.2")
        compare(Helpers.part(testCase, sheet, "focalField").text, "1194")
        for (const name of ["apertureProblem", "focalProblem", "ratioProblem", "secondaryProblem", "factorProblem"])
            verify(!Helpers.part(testCase, sheet, name).visible, name)
    }

    TextMetrics {
        id: literal
    }

    // The label draws `raw` character for character, not as markup.
    function showsLiterally(label, raw) {
        verify(label.text.indexOf(raw) >= 0, label.text)
        literal.font = label.font
        literal.text = label.text
        verify(Math.abs(label.contentWidth - literal.advanceWidth) < 2,
               "drawn " + label.contentWidth + " wide, the text is " + literal.advanceWidth)
    }

    function test_namesAreShownAsText() {
        const id = Profiles.createProfile({ name: "<b>Dobson</b>", kind: "<i>Newton</i>", notes: "<u>Spiegel</u>",
                                            correctorPresent: true, correctorName: "<b>Reducer</b>" })
        const sheet = openSheet(id).sheet
        showsLiterally(Helpers.part(testCase, sheet, "nameHeading"), "<b>Dobson</b>")
        showsLiterally(Helpers.part(testCase, sheet, "subtitleLabel"), "<i>Newton</i>")
        showsLiterally(Helpers.part(testCase, Helpers.part(testCase, sheet, "figure_corrector"), "valueLabel"),
                       "<b>Reducer</b>")
    }

    function test_createdDateInTheChosenLanguage_data() {
        return [
            { tag: "de", language: "de", format: "dd.MM.yy" },
            { tag: "en", language: "en", format: "M/d/yy" },
            { tag: "es", language: "es", format: "d/M/yy" },
            { tag: "fr", language: "fr", format: "dd/MM/yyyy" },
            { tag: "it", language: "it", format: "dd/MM/yy" },
        ]
    }

    function test_createdDateInTheChosenLanguage(data) {
        const id = Profiles.createProfile({ name: "Datiert" })
        const created = Profiles.profile(id).createdAt
        const label = Helpers.part(testCase, openSheet(id).sheet, "createdLabel")
        try {
            Settings.language = data.language
            verify(label.text.endsWith("  " + Qt.formatDate(created, data.format)), label.text)
        } finally {
            Settings.language = "de"
        }
        compare(label.text, "Angelegt  " + Qt.formatDate(created, "dd.MM.yy"))
    }

    // CIE lightness of a colour on a 0..100 scale.
    function lightness(c) {
        const lin = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        const y = 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
        return y > 216 / 24389 ? 116 * Math.cbrt(y) - 16 : y * 24389 / 27
    }

    function test_hintsReadAsHints_data() {
        return [
            { tag: "dark", dark: true },
            { tag: "light", dark: false },
        ]
    }

    function test_hintsReadAsHints(data) {
        const sheet = openSheet("").sheet
        const before = Theme.dark
        Theme.dark = data.dark
        try {
            for (const name of ["nameField", "apertureField", "focalField", "ratioField", "secondaryField",
                                "correctorFactorField"]) {
                const field = Helpers.part(testCase, sheet, name)
                const hint = Helpers.part(testCase, field, "hintLabel")
                const l = lightness(hint.color)
                // Nearer the field's ground than the typed text: a hint never passes for a value.
                verify(Math.abs(l - lightness(field.background.color)) < Math.abs(l - lightness(field.color)),
                       name + " hint " + hint.color + " reads like text " + field.color)
                // Nor is a number field's hint a value the field would take: a number alone reads
                // as entered.
                if (!field.validator)
                    continue
                field.text = hint.text
                verify(!field.acceptableInput, name + " takes its hint \"" + hint.text + "\" as a value")
                field.text = ""
                verify(hint.visible)
            }
        } finally {
            Theme.dark = before
        }
    }

    function test_aDoubleClickThatSavesNeverReachesDelete_data() {
        return [
            { tag: "Speichern", button: "saveButton" },
            { tag: "Abbrechen", button: "cancelButton" },
        ]
    }

    function test_aDoubleClickThatSavesNeverReachesDelete(data) {
        const id = Profiles.createProfile({ name: "Doppelklick" })
        const sheet = openSheet(id).sheet
        const dialog = Helpers.part(testCase, sheet, "deleteDialog")
        sheet.beginEdit()
        const button = Helpers.part(testCase, sheet, data.button)
        Helpers.settle(testCase, button)
        const spot = button.mapToItem(testCase, button.width / 2, button.height / 2)
        const left = button.mapToItem(testCase, 0, 0)
        mouseClick(testCase, spot.x, spot.y)
        verify(!sheet.editing)
        // The second click of a double click, once the view has been laid out.
        Helpers.settle(testCase, button)
        Helpers.settle(testCase, Helpers.part(testCase, sheet, "deleteButton"))
        mouseClick(testCase, spot.x, spot.y)
        wait(30)
        verify(!dialog.opened && !dialog.visible, "the removal question opened")
        const del = Helpers.part(testCase, sheet, "deleteButton")
        verify(del.mapToItem(testCase, del.width, 0).x < left.x, "Löschen reaches under " + data.tag)
        compare(Profiles.count, 1)
    }
}
