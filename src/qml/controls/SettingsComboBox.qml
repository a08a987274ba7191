import QtQuick
import QtQuick.Controls
import KlarVis
import "../js/PopupLayers.js" as PopupLayers

// The compact drop-down list of the settings panes; the caller writes the choice in `activated`.
ComboBox {
    font.pixelSize: 12
    implicitHeight: 32
    // Material 2 insets the box by 6 px at top and bottom, which would leave a 20 px box.
    topInset: 0
    bottomInset: 0
    popup.z: PopupLayers.transientZ
    // Below the box: laid over it, the list would light up the entry under the
    // pointer instead of the current one.
    popup.y: height
}
