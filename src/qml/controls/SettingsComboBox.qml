import QtQuick
import QtQuick.Controls
import KlarVis
import "../js/PopupLayers.js" as PopupLayers

// The compact drop-down list of the settings panes; the caller writes the choice in `activated`.
ComboBox {
    id: box

    // The width that shows the longest entry of a list of texts whole. Computed here: the style's
    // own measure comes during the layouts' pass and would not reach the row holding the box.
    readonly property real widestEntryWidth: {
        let widest = 0
        for (const entry of (Array.isArray(model) ? model : []))
            widest = Math.max(widest, metrics.advanceWidth(String(entry)))
        return Math.ceil(widest) + leftPadding + rightPadding + (contentItem.leftPadding ?? 0)
                + (contentItem.rightPadding ?? 0)
    }

    font.pixelSize: 12
    implicitHeight: 32
    // Material 2 insets the box by 6 px at top and bottom, which would leave a 20 px box.
    topInset: 0
    bottomInset: 0
    popup.z: PopupLayers.transientZ
    // Below the box: laid over it, the list would light up the entry under the
    // pointer instead of the current one.
    popup.y: height
    // A click beside the open list only closes it, as a desktop's drop-down list does,
    // instead of going on to the control beneath.
    popup.modal: true
    popup.dim: false
    popup.closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    FontMetrics {
        id: metrics
        font: box.font
    }
}
