import QtQuick
import QtQuick.Controls

// The compact drop-down list of the settings panes; the caller writes the choice in `activated`.
ComboBox {
    font.pixelSize: 12
    implicitHeight: 32
}
