import QtQuick
import KlarVis

// Stand-in for the live view that fills the main window under everything else: background,
// `captureArea` with the picture, the overlay and the guide sector, and the watermark.
Item {
    id: collimationView

    Item {
        id: captureArea
        objectName: "captureArea"
        anchors.fill: parent
    }
}
