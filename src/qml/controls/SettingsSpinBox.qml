import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import KlarVis

// A labelled whole-number field. It never writes `value`: the caller writes its model in
// `valueModified` and the new number comes back through the binding.
RowLayout {
    id: root

    property string label: ""
    property int from: 0
    property int to: 100
    property int value: 0

    signal valueModified(int newValue)

    Label {
        id: spinLabel
        objectName: "spinLabel"
        text: root.label
        color: enabled ? Theme.spinboxLabel : Theme.spinboxLabelDis
    }

    SpinBox {
        id: spinBox
        objectName: "spinBox"
        from: root.from
        to: root.to
        value: root.value
        editable: true
        onValueModified: root.valueModified(spinBox.value)
    }
}
