import QtQuick
import Qt5Compat.GraphicalEffects as GraphicalEffects

// Stand-in for the colourising part of Qt's MultiEffect, which Qt 6.4 lacks: same property
// names, so a later Qt takes the real effect without touching its users. Colorization 1.0
// recolours every opaque pixel to colorizationColor, keeping the alpha of the source.
Item {
    id: effect

    property Item source: null
    property real colorization: 0.0
    property color colorizationColor: "white"

    GraphicalEffects.ColorOverlay {
        anchors.fill: parent
        source: effect.source
        // ColorOverlay mixes by the alpha of its colour.
        color: Qt.rgba(effect.colorizationColor.r, effect.colorizationColor.g, effect.colorizationColor.b,
                       effect.colorizationColor.a * Math.max(0, Math.min(1, effect.colorization)))
    }
}
