import QtQuick
import KlarVis

// Stand-in for the strip of focus presets over the picture; it sizes itself.
Item {
    implicitWidth: 150
    implicitHeight: 40
}
