import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import KlarVis
import "../js/FileUrl.js" as FileUrl
import "../js/PopupLayers.js" as PopupLayers

// Holds one of Qt's own dialogs (file, folder or colour dialog), reached as `object`, and builds
// it anew when the interface language changes: those dialogs take their buttons' texts when they
// are built and would go on speaking the language they were built in. A dialog built here has no
// window of its own to find, so it is given `parentWindow`.
Instantiator {
    id: holder

    property var parentWindow: null
    // Build the dialog anew before each opening: once shown, Qt 6.4's dialogs keep the folder
    // the user browsed to and drop their own binding of `currentFolder`.
    property bool freshEachOpening: false
    readonly property string language: Settings.language
    property bool _shown: false
    // The folder dialog whose choice follows the folder entered (keepFolderChoosable).
    property var _folderDialogKept: null

    // The line that says why a typed path was not taken, in the chooser's header beneath its
    // path bar and as wide as it (`bar`). The Material style's header is a column layout, which
    // sets the width of what it holds: there the line's own width would give way to its text's,
    // on one line from the chooser's edge, and the layout is told the bar's place and width.
    property Component typedPathNote: Component {
        Label {
            required property Item bar
            objectName: "typedPathNote"
            width: bar.width
            Layout.fillWidth: true
            Layout.leftMargin: bar.x
            Layout.preferredWidth: bar.width
            Layout.maximumWidth: bar.width
            visible: text !== ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.error
        }
    }

    onLanguageChanged: {
        active = false
        active = true
    }
    // A dialog opened from a raised dialog: Qt's dialog is a popup of its own at z 0, which would
    // open behind it. What the opening adds to the window's `overlay` (the caller's, since this
    // holder is no item) is lifted above `ownerZ`, and the lists of the dialog's own boxes above
    // the dialog.
    function openAbove(ownerZ, overlay) {
        if (freshEachOpening && _shown) {
            active = false
            active = true
        }
        _shown = true
        const layer = overlay ?? overlayOf(parentWindow)
        const before = []
        for (let i = 0; layer && i < layer.children.length; ++i)
            before.push(layer.children[i])
        holder.object.open()
        for (let i = 0; layer && i < layer.children.length; ++i) {
            if (before.indexOf(layer.children[i]) < 0)
                holdModal(layer.children[i])
        }
        // Lifted with the dialog: the veil its modality has just added.
        for (let i = 0; layer && i < layer.children.length; ++i) {
            if (layer.children[i].visible)
                fitColorDialog(layer.children[i])
            if (before.indexOf(layer.children[i]) >= 0)
                continue
            fitFileDialog(layer.children[i])
            keepFolderChoosable(layer.children[i])
            if (overlay) {
                layer.children[i].z = ownerZ + 1
                liftLists(layer.children[i])
            }
        }
    }

    // The layer Qt's dialogs open in: the overlay among the children of the window's root item.
    function overlayOf(window) {
        let root = window ? window.contentItem : null
        while (root && root.parent)
            root = root.parent
        for (let i = 0; root && i < root.children.length; ++i) {
            if (String(root.children[i]).startsWith("QQuickOverlay"))
                return root.children[i]
        }
        return null
    }

    // Qt 6.4 opens its own file, folder and colour dialogs modeless: a click beside one, or
    // through its empty parts, would reach the drawer, dialog or panel beneath and change what it
    // shows, and close the dialog. They stand for the system's dialog, a window of its own that
    // keeps the window beneath from every click until its buttons or Escape close it: modal,
    // veiled, and not closed by a click beside.
    function holdModal(popupItem) {
        const bar = findItem(popupItem, item => item.dialog !== undefined && item.textField !== undefined)
        // The colour dialog has no part that knows it: it is the popup of its item.
        const dialog = bar ? bar.dialog
                           : findItem(popupItem, item => item.objectName === "colorPicker")
                             ? popupOwner.popupOf(popupItem) : null
        if (!dialog || dialog.modal)
            return
        // Below the notice band, as every dialog of the window opens: the band lies above the
        // dialogs, and would hide the dialog's title and its first controls.
        dialog.topMargin = Qt.binding(() => Math.max(0, dialog.bottomMargin) + WindowRoom.top)
        // The colour dialog's eyedropper takes the colour shown on the screen: a veil over the
        // window would tint every colour it samples there.
        if (!bar)
            dialog.dim = false
        dialog.closePolicy = Popup.CloseOnEscape
        dialog.modal = true
        // The bar's ground is always white, and the dark theme writes its folders in white on
        // it: the bar lets the ground of the chooser's head show, which the theme's text suits.
        if (bar && bar.background && bar.background.color !== undefined)
            bar.background.color = "transparent"
    }

    readonly property PopupOwner popupOwner: PopupOwner {}

    // Qt's own file dialog matches its name filters case-sensitively, and cameras and scanners
    // write IMG_0001.JPG or SCAN.PNG: its list of files is told to ignore the case. Its filter box
    // is as wide as its first text would be without a width of its own, which cuts a filter
    // naming several formats: the box takes the width of its widest filter, and the dialog grows.
    function fitFileDialog(popupItem) {
        const list = findItem(popupItem, item => item.objectName === "fileDialogListView")
        if (!list)
            return
        list.model.caseSensitive = false
        const filterBox = findItem(popupItem, item => item.implicitContentWidthPolicy !== undefined)
        if (filterBox)
            filterBox.implicitContentWidthPolicy = ComboBox.WidestText
    }

    // Qt's own folder dialog selects the first subfolder of each folder it enters, and nothing
    // in a folder without one, which turns its accept button off: a user could not choose the
    // folder they stand in, not even the one it opened in. Here the folder entered is the choice
    // until the user clicks one of its subfolders.
    function keepFolderChoosable(popupItem) {
        const list = findItem(popupItem, item => item.objectName === "folderDialogListView")
        // Its breadcrumb bar knows the dialog itself, which a popup's item does not.
        const bar = list ? findItem(popupItem, item => item.dialog !== undefined && item.textField !== undefined)
                         : null
        const dialog = bar ? bar.dialog : null
        if (!dialog || dialog === _folderDialogKept)
            return
        _folderDialogKept = dialog
        const chooseEntered = () => {
            // Without a current entry the list has no subfolder to hand the choice to.
            list.currentIndex = -1
            dialog.selectedFolder = dialog.currentFolder
        }
        dialog.currentFolderChanged.connect(chooseEntered)
        chooseEntered()
        // A path typed into the path field (Ctrl+L) and ended with Enter is the choice, as the
        // accept button makes it: the field's Enter alone would only hide the field, and the
        // next one show it again. The bar has gone there first when the path names a folder,
        // and put the folder it stands in back into the field when not.
        const field = bar.textField
        let typed = ""
        // A typed path the chooser cannot go to is said beneath the bar, which has put the
        // folder it stands in back: the chooser stays open, and the user sees why.
        const note = typedPathNote.createObject(bar.parent, { bar: bar })
        field.textEdited.connect(() => {
            typed = field.text
            note.text = ""
        })
        dialog.currentFolderChanged.connect(() => note.text = "")
        field.accepted.connect(() => {
            if (typed === "")
                return
            if (String(dialog.currentFolder) !== FileUrl.fromLocalFile(typed)
                    || list.model.status === FolderListModel.Null) {
                note.text = qsTr("Unter „%1“ gibt es keinen Ordner. Gib einen vorhandenen Ordner ein oder wähle einen in der Liste.").arg(typed)
                return
            }
            chooseEntered()
            dialog.accept()
        })
    }

    // Qt's colour dialog keeps its colour field square, which makes it higher than a small
    // window: squeezed into it, its inputs slide under the row of colour and buttons, and the
    // hex field cannot be reached. The field gives up the height the window lacks.
    function fitColorDialog(popupItem) {
        const picker = findItem(popupItem, item => item.objectName === "colorPicker")
        if (!picker)
            return
        const column = picker.parent
        picker.implicitHeight = Qt.binding(() => Math.max(leastColorField,
                                                          Math.min(picker.width, column.height - besides(column, picker))))
    }

    // The height the dialog's column needs for what it holds besides `picker`: the other parts,
    // the spacing between all of them and as much again below the last.
    function besides(column, picker) {
        let needed = 0
        for (let i = 0; i < column.children.length; ++i) {
            const part = column.children[i]
            if (part.visible)
                needed += column.spacing + (part === picker ? 0 : part.implicitHeight)
        }
        return needed
    }

    readonly property int leastColorField: 96

    function findItem(item, wanted) {
        if (wanted(item))
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findItem(item.children[i], wanted)
            if (found)
                return found
        }
        return null
    }

    // Opens the held dialog where no raised owner is in the way.
    function open() {
        openAbove(0, null)
    }

    function liftLists(item) {
        if (item.popup && item.popup.z !== undefined)
            item.popup.z = PopupLayers.transientZ
        for (let i = 0; i < item.children.length; ++i)
            liftLists(item.children[i])
    }

    onObjectAdded: (index, dialog) => dialog.parentWindow = holder.parentWindow
    onParentWindowChanged: {
        if (object)
            object.parentWindow = parentWindow
    }
}
