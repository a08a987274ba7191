import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import KlarVis

TestCase {
    id: testCase
    name: "SectionLabel"
    when: windowShown
    visible: true
    width: 300
    height: 200

    Component {
        id: accentedComponent
        Item {
            property alias label: label
            Material.accent: "#4A9ECA"
            SectionLabel {
                id: label
                text: "Kamera"
            }
        }
    }

    Component {
        id: comboComponent
        SettingsComboBox {
            model: ["Durchgezogen", "Gestrichelt", "Gepunktet", "Strich-Punkt"]
        }
    }

    // Qt Test forgets the pattern after each test function, so it is set for every one.
    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Theme.dark = true
    }

    function test_followsAccentNotPalette() {
        const holder = createTemporaryObject(accentedComponent, testCase)
        verify(Qt.colorEqual(holder.label.color, "#4A9ECA"))
        compare(holder.label.font.pixelSize, 13)
        verify(holder.label.font.bold)
        Theme.dark = false
        verify(Qt.colorEqual(holder.label.color, "#4A9ECA"))
        holder.Material.accent = "#E53935"
        verify(Qt.colorEqual(holder.label.color, "#E53935"))
    }

    function test_comboBoxSize_data() {
        return [
            { tag: "dark", dark: true },
            { tag: "light", dark: false }
        ]
    }

    function test_comboBoxSize(data) {
        Theme.dark = data.dark
        const box = createTemporaryObject(comboComponent, testCase)
        compare(box.implicitHeight, 32)
        compare(box.font.pixelSize, 12)
    }
}
