import QtQuick
import QtQuick.Dialogs
import QtTest
import KlarVis

// Qt's own dialogs speak the interface language, also after a switch at run time: their buttons
// take their texts when the dialog is built, so the holder builds them anew.
TestCase {
    id: testCase
    name: "QtDialogHolder"
    when: windowShown
    visible: true
    width: 1000
    height: 700

    Component {
        id: colorButtonComponent
        ColorButton {}
    }

    Component {
        id: fileHolderComponent
        Item {
            id: host
            property alias holder: holder
            QtDialogHolder {
                id: holder
                parentWindow: host.Window.window
                delegate: FileDialog { objectName: "fileDialog" }
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Settings.language = "de"
    }

    // The texts of the standard buttons of the open dialog whose part `partName` is known; the
    // dialog lies in the window's overlay.
    function buttonTexts(partName) {
        const overlay = testCase.Window.window.contentItem
        tryVerify(() => findChild(overlay, partName) !== null, 2000 * testTimeoutFactor, partName)
        let root = findChild(overlay, partName)
        while (root.parent)
            root = root.parent
        const texts = []
        const walk = item => {
            if (item.toString().indexOf("DialogButtonBox") >= 0) {
                for (let i = 0; i < item.count; ++i)
                    texts.push(item.itemAt(i).text)
                return
            }
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
        return texts.sort()
    }

    function countIn(item, name) {
        let n = item.objectName === name ? 1 : 0
        for (let i = 0; i < item.children.length; ++i)
            n += countIn(item.children[i], name)
        return n
    }

    function test_colourDialogAfterASwitch() {
        const button = createTemporaryObject(colorButtonComponent, testCase)
        mouseClick(button)
        let dialog = findChild(button, "colorDialog")
        compare(buttonTexts("colorPicker"), ["Abbrechen", "OK"])
        dialog.close()

        Settings.language = "fr"
        wait(20) // the dialog of the old language is gone
        mouseClick(button)
        dialog = findChild(button, "colorDialog")
        compare(buttonTexts("colorPicker"), ["Annuler", "OK"])
        // The dialog of the old language went with it.
        compare(countIn(testCase.Window.window.contentItem, "colorPicker"), 1)
        dialog.close()
    }

    function test_fileDialogAfterASwitch_data() {
        return [
            { tag: "en", language: "en", texts: ["Cancel", "Open"] },
            { tag: "es", language: "es", texts: ["Abrir", "Cancelar"] },
            { tag: "it", language: "it", texts: ["Annulla", "Apri"] },
        ]
    }

    function test_fileDialogAfterASwitch(data) {
        const host = createTemporaryObject(fileHolderComponent, testCase)
        const before = host.holder.object
        Settings.language = data.language
        const dialog = host.holder.object
        verify(dialog !== before, "built anew")
        dialog.open()
        compare(buttonTexts("fileDialogListView"), data.texts)
        dialog.close()
        // Any other change of the settings leaves the dialog as it is.
        Settings.showTooltips = !Settings.showTooltips
        Settings.showTooltips = !Settings.showTooltips
        compare(host.holder.object, dialog)
    }
}
