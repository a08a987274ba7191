import QtQuick

// The application's own picture effect: colourisation, brightness, saturation and a mask in one
// shader pass, under the property names that Qt's MultiEffect gives them. Colorization 1.0
// recolours every covered pixel to colorizationColor, keeping the alpha of the source.
// Used as a layer effect the layer's texture arrives in `source`; used alone it takes the size
// of its source.
Item {
    id: effect

    property Item source: null
    property real brightness: 0.0
    property real saturation: 0.0
    property real colorization: 0.0
    property color colorizationColor: "white"
    property bool maskEnabled: false
    property Item maskSource: null

    implicitWidth: source ? source.width : 0
    implicitHeight: source ? source.height : 0

    ShaderEffect {
        anchors.fill: parent
        visible: effect.source !== null

        property Item source: effect.source
        // Without a mask the sampler still needs a texture; the source serves and is not read.
        property Item maskSource: effect.maskEnabled && effect.maskSource ? effect.maskSource : effect.source
        property real brightness: Math.max(-1, Math.min(1, effect.brightness))
        property real saturation: Math.max(-1, Math.min(1, effect.saturation))
        property real colorization: effect.colorization
        property color colorizationColor: effect.colorizationColor
        property real maskEnabled: effect.maskEnabled && effect.maskSource ? 1 : 0

        fragmentShader: "qrc:/qt/qml/KlarVis/shaders/multieffect.frag.qsb"
    }
}
