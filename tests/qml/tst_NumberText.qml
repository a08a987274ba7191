import QtQuick
import QtTest
import "qrc:/qt/qml/KlarVis/NumberText.js" as NumberText

TestCase {
    name: "NumberText"

    function test_parse_data() {
        return [
            { tag: "point", text: "0.95", value: 0.95 },
            { tag: "comma", text: "0,95", value: 0.95 },
            { tag: "only the first comma", text: "1,5,2", value: 1.5 },
            { tag: "leading space", text: "  1.25", value: 1.25 },
            { tag: "unit after it", text: "203 mm", value: 203 },
            { tag: "sign", text: "-0,5", value: -0.5 },
            { tag: "exponent", text: "1e2", value: 100 },
            { tag: "bare fraction", text: ",5", value: 0.5 },
            { tag: "zero", text: "0", value: 0 },
            { tag: "empty", text: "", value: NaN },
            { tag: "spaces", text: "   ", value: NaN },
            { tag: "letters", text: "abc", value: NaN },
            { tag: "too large", text: "1e400", value: NaN },
            { tag: "infinity", text: "Infinity", value: NaN },
            { tag: "minus infinity", text: "-Infinity", value: NaN },
            { tag: "not a number", text: "NaN", value: NaN },
            { tag: "undefined", text: undefined, value: NaN },
        ]
    }

    function test_parse(data) {
        const value = NumberText.parse(data.text)
        if (isNaN(data.value))
            verify(isNaN(value), "no number from " + data.text + ", got " + value)
        else
            compare(value, data.value)
    }
}
