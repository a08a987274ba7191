import QtQuick
import KlarVis

// Holds one of Qt's own dialogs (file, folder or colour dialog), reached as `object`, and builds
// it anew when the interface language changes: those dialogs take their buttons' texts when they
// are built and would go on speaking the language they were built in. A dialog built here has no
// window of its own to find, so it is given `parentWindow`.
Instantiator {
    id: holder

    property var parentWindow: null
    readonly property string language: Settings.language

    onLanguageChanged: {
        active = false
        active = true
    }
    onObjectAdded: (index, dialog) => dialog.parentWindow = holder.parentWindow
    onParentWindowChanged: {
        if (object)
            object.parentWindow = parentWindow
    }
}
