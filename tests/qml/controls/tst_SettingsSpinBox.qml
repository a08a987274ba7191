import QtQuick
import QtQuick.Controls
import QtTest
import KlarVis

TestCase {
    id: testCase
    name: "SettingsSpinBox"
    when: windowShown
    visible: true
    width: 300
    height: 200

    Component {
        id: spinComponent
        SettingsSpinBox {
            label: "Bilder"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
            signalName: "valueModified"
        }
    }

    // Qt Test forgets the pattern after each test function, so it is set for every one.
    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Theme.dark = true
    }

    function create(properties) {
        const row = createTemporaryObject(spinComponent, testCase, properties)
        verify(row)
        const spy = createTemporaryObject(spyComponent, testCase, { target: row })
        return { row: row, spy: spy, field: findChild(row, "spinBox"), label: findChild(row, "spinLabel") }
    }

    function test_outsideChangeEmitsNothing() {
        const t = create({ from: 0, to: 10, value: 3 })
        t.row.value = 7
        compare(t.field.value, 7)
        compare(t.spy.count, 0)
    }

    function test_userChange_data() {
        return [
            { tag: "up", value: 3, key: Qt.Key_Up, emits: [4] },
            { tag: "down", value: 3, key: Qt.Key_Down, emits: [2] },
            { tag: "up at to", value: 10, key: Qt.Key_Up, emits: [] },
            { tag: "down at from", value: 0, key: Qt.Key_Down, emits: [] }
        ]
    }

    function test_userChange(data) {
        const t = create({ from: 0, to: 10, value: data.value })
        t.field.forceActiveFocus()
        keyClick(data.key)
        compare(t.spy.count, data.emits.length)
        if (data.emits.length > 0) {
            compare(t.spy.signalArguments[0][0], data.emits[0])
            compare(t.row.value, data.value, "the row never writes its own value")
            compare(t.field.value, data.emits[0])
        }
    }

    function test_typedNumber() {
        const t = create({ from: 0, to: 100, value: 3 })
        t.field.forceActiveFocus()
        t.field.contentItem.selectAll()
        keyClick("4")
        keyClick("2")
        keyClick(Qt.Key_Return)
        compare(t.spy.count, 1)
        compare(t.spy.signalArguments[0][0], 42)
    }

    function test_disabledLabel_data() {
        return [
            { tag: "dark", dark: true, enabled: "#aaaaaa", disabled: "#555555" },
            { tag: "light", dark: false, enabled: "#444444", disabled: "#999999" }
        ]
    }

    function test_disabledLabel(data) {
        Theme.dark = data.dark
        const t = create({})
        verify(Qt.colorEqual(t.label.color, data.enabled))
        compare(t.label.text, "Bilder")
        t.row.enabled = false
        verify(!t.field.enabled)
        verify(Qt.colorEqual(t.label.color, data.disabled))
    }
}
