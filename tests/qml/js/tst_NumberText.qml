import QtQuick
import QtTest
import "qrc:/qt/qml/KlarVis/js/NumberText.js" as NumberText

// Measured values keep a point and no grouping whatever the locale (the tests pin German).
TestCase {
    name: "NumberText"

    function test_fixed_data() {
        return [
            { tag: "std-dev to 3", value: 0.0421, decimals: 3, text: "0.042" },
            { tag: "radius to 2", value: 306.4, decimals: 2, text: "306.40" },
            { tag: "no grouping", value: 12345.678, decimals: 1, text: "12345.7" },
            { tag: "negative", value: -3.25, decimals: 1, text: "-3.3" },
            { tag: "whole", value: 604, decimals: 2, text: "604.00" },
        ]
    }

    function test_fixed(data) {
        compare(NumberText.fixed(data.value, data.decimals), data.text)
    }

    function test_signed_data() {
        return [
            { tag: "zero", value: 0, text: "+0.0" },
            { tag: "negative zero", value: -0, text: "+0.0" },
            { tag: "positive", value: 12.34, text: "+12.3" },
            { tag: "negative", value: -7.06, text: "-7.1" },
        ]
    }

    function test_signed(data) {
        compare(NumberText.signed(data.value, 1), data.text)
    }

    function test_integerAndTrimmed() {
        compare(NumberText.integer(12000), "12000")
        compare(NumberText.integer(7), "7")
        compare(NumberText.trimmed(0.25), "0.25")
        compare(NumberText.trimmed(0.5), "0.5")
        compare(NumberText.trimmed(2.5), "2.5")
        compare(NumberText.trimmed(5), "5")
        compare(NumberText.trimmed(500), "500")
    }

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
