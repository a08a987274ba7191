import QtQuick
import QtTest
import KlarVis

// The palette follows Theme.dark; nothing else switches it.
TestCase {
    name: "Theme"

    // Qt Test forgets the pattern after each test function, so it is set for every one.
    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Theme.dark = true
    }

    function test_roles_data() {
        return [
            { tag: "topBarBg", dark: "#1A1A1A", light: "#EAEAEA" },
            { tag: "panelBg", dark: Qt.rgba(0.145, 0.145, 0.145, 0.82), light: Qt.rgba(0.94, 0.94, 0.94, 0.93) },
            { tag: "dialogBg", dark: "#252525", light: "#F0F0F0" },
            { tag: "scrim", dark: Qt.rgba(0, 0, 0, 0.6), light: Qt.rgba(0x30 / 255, 0x30 / 255, 0x30 / 255, 0.6) },
            { tag: "settingsPanelBg", dark: "#1C1C1C", light: "#F5F5F5" },
            { tag: "settingsHeaderBg", dark: "#141414", light: "#E8E8E8" },
            { tag: "tableBg", dark: "#2A2A2A", light: "#E8E8E8" },
            { tag: "text", dark: "#C8C8C8", light: "#1A1A1A" },
            { tag: "textMuted", dark: "#717171", light: "#505050" },
            { tag: "textSecondary", dark: "#A5A5A5", light: "#505050" },
            { tag: "textDisabled", dark: "#555555", light: "#888888" },
            { tag: "hintText", dark: "#5E5E5E", light: "#8C8C8C" },
            { tag: "textTableHeader", dark: "#777777", light: "#555555" },
            { tag: "divider", dark: "#2E2E2E", light: "#D0D0D0" },
            { tag: "dividerMid", dark: "#3a3a3a", light: "#CCCCCC" },
            { tag: "dividerStrong", dark: "#444444", light: "#BBBBBB" },
            { tag: "separatorLine", dark: "#555555", light: "#CCCCCC" },
            { tag: "logoColor", dark: "#C8C8C8", light: "#303030" },
            { tag: "handleBg", dark: Qt.rgba(0.176, 0.176, 0.176, 0.88), light: Qt.rgba(0.86, 0.86, 0.86, 0.92) },
            { tag: "handleText", dark: "#C8C8C8", light: "#303030" },
            { tag: "sliderLabel", dark: "#C8C8C8", light: "#202020" },
            { tag: "sliderValue", dark: "#717171", light: "#505050" },
            { tag: "sliderValueDis", dark: "#444444", light: "#999999" },
            { tag: "spinboxLabel", dark: "#aaaaaa", light: "#444444" },
            { tag: "spinboxLabelDis", dark: "#555555", light: "#999999" },
            { tag: "rowLabel", dark: "#717171", light: "#505050" },
            { tag: "rowLabelEnabled", dark: "#C8C8C8", light: "#202020" }
        ]
    }

    function test_roles(data) {
        verify(Theme.dark, "the palette starts dark without the main window's binding")
        verify(Qt.colorEqual(Theme[data.tag], data.dark), "dark " + Theme[data.tag])
        Theme.dark = false
        verify(Qt.colorEqual(Theme[data.tag], data.light), "light " + Theme[data.tag])
        Theme.dark = true
        verify(Qt.colorEqual(Theme[data.tag], data.dark), "dark again " + Theme[data.tag])
    }

    TextMetrics {
        id: narrow
        font.family: Theme.monoFont
        text: "iiiiiiii"
    }

    TextMetrics {
        id: wide
        font.family: Theme.monoFont
        text: "MMMMMMMM"
    }

    function test_monoFontIsConcreteAndConstant() {
        const family = Theme.monoFont
        verify(family.toLowerCase() !== "monospace", "a concrete family, got " + family)
        compare(narrow.advanceWidth, wide.advanceWidth, "equal glyph widths in " + family)
        Theme.dark = false
        compare(Theme.monoFont, family)
    }

}
