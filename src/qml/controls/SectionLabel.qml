import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import KlarVis

// Heading of a group of settings; follows the accent above it, never the palette.
Label {
    font.pixelSize: 13
    font.bold: true
    color: Material.accentColor
}
