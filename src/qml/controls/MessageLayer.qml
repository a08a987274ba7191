import QtQuick
import QtQuick.Controls
import "../js/PopupLayers.js" as PopupLayers

// A layer of its own across the window, above the dialogs and the drawer, for a message that
// places itself (see PlacedMessage). It takes the pointer only on `inputItem`, the message's own
// button: everything else goes through to what lies beneath, the drawer and dialogs included.
Popup {
    id: layer

    // The one item of the message that takes the pointer; null: nothing does.
    property Item inputItem: null
    // Shown while the message is.
    property bool shown: false

    // What the layer takes where there is no button: nothing.
    readonly property Item _nothing: Item {}

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    z: PopupLayers.messageZ
    modal: false
    dim: false
    focus: false
    closePolicy: Popup.NoAutoClose
    visible: shown
    enter: Transition {}
    exit: Transition {}
    background: null

    // The layer's own item covers the window; shaped to the button, it takes only the button's
    // presses, wheel and hover.
    Binding {
        target: layer.contentItem ? layer.contentItem.parent : null
        property: "containmentMask"
        value: layer.inputItem ? layer.inputItem : layer._nothing
        restoreMode: Binding.RestoreNone
    }
}
