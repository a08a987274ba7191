import QtQuick
import QtQuick.Controls
import KlarVis

// The right side panel: the overlay circles and the crosshair under one tab, which serves as
// its title.
SidePanel {
    id: rightPanel

    // Follows its setting until the first handle click writes it.
    expanded: Settings.overlayPanelExpandedAtStart
    openContentWidth: 340
    atLeftEdge: false
    tabButtons: [
        TabButton {
            text: qsTr("Einblendungen")
        }
    ]

    PanelPage {
        id: overlayPage
        objectName: "overlayPage"
        anchors.fill: parent

        OverlaySettingsPane {
            objectName: "overlayPane"
        }
    }
}
