import QtQuick
import QtQuick.Controls.Material
import QtTest
import KlarVis

// The top bar in both palettes: the start button's label stays readable on its fill.
TestCase {
    id: testCase
    name: "TopBar"
    when: windowShown
    visible: true
    width: 1200
    height: 200

    Component {
        id: barComponent
        Item {
            property alias bar: bar
            anchors.fill: parent
            TopBar {
                id: bar
                width: parent.width
                page: "collimation"
                withoutProfile: true
                breadcrumbName: "Ohne Profil"
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function luminance(c) {
        const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
    }

    // The text colour laid over the fill with its own alpha, as it is drawn.
    function contrast(text, fill) {
        const over = Qt.rgba(text.r * text.a + fill.r * (1 - text.a), text.g * text.a + fill.g * (1 - text.a),
                             text.b * text.a + fill.b * (1 - text.a), 1)
        const a = luminance(over)
        const b = luminance(fill)
        return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
    }

    function test_startButtonReadable_data() {
        return [
            { tag: "light", theme: Material.Light },
            { tag: "dark", theme: Material.Dark },
        ]
    }

    function test_startButtonReadable(data) {
        const host = createTemporaryObject(barComponent, testCase)
        verify(host)
        host.Material.theme = data.theme
        const button = findChild(host.bar, "startStopButton")
        verify(button)
        verify(button.visible)
        const ratio = contrast(button.contentItem.color, button.background.color)
        verify(ratio >= 3, "contrast " + ratio.toFixed(2) + " of " + button.contentItem.color
               + " on " + button.background.color)
    }
}
