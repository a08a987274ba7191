pragma Singleton
import QtQuick

// The neutral palette of the whole interface; every role follows `dark`, which only the main
// window writes (from the dark-mode setting).
QtObject {
    property bool dark: true

    // Measured values need equal glyph widths. Qt 6.4 splits no family lists and QML cannot ask
    // for the system's fixed font, so the first installed of the usual monospaced families is
    // taken once; the generic alias only when none is installed.
    readonly property string monoFont: {
        const installed = Qt.fontFamilies()
        const preferred = ["DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "Noto Mono",
                           "Ubuntu Mono", "Cousine", "FreeMono"]
        for (const family of preferred) {
            if (installed.indexOf(family) >= 0)
                return family
        }
        return "monospace"
    }

    readonly property color topBarBg: dark ? "#1A1A1A" : "#EAEAEA"
    readonly property color panelBg: dark ? Qt.rgba(0.145, 0.145, 0.145, 0.82)
                                          : Qt.rgba(0.94, 0.94, 0.94, 0.93)
    readonly property color settingsPanelBg: dark ? "#1C1C1C" : "#F5F5F5"
    readonly property color settingsHeaderBg: dark ? "#141414" : "#E8E8E8"
    readonly property color tableBg: dark ? "#2A2A2A" : "#E8E8E8"
    readonly property color text: dark ? "#C8C8C8" : "#1A1A1A"
    readonly property color textMuted: dark ? "#717171" : "#505050"
    readonly property color textSecondary: dark ? "#A5A5A5" : "#505050"
    readonly property color textDisabled: dark ? "#555555" : "#888888"
    // A hint inside an empty field stands nearer the field than typed text, so it never passes
    // for a value that was entered.
    readonly property color hintText: dark ? "#5E5E5E" : "#8C8C8C"
    readonly property color textTableHeader: dark ? "#777777" : "#555555"
    readonly property color divider: dark ? "#2E2E2E" : "#D0D0D0"
    readonly property color dividerMid: dark ? "#3a3a3a" : "#CCCCCC"
    readonly property color dividerStrong: dark ? "#444444" : "#BBBBBB"
    readonly property color separatorLine: dark ? "#555555" : "#CCCCCC"
    readonly property color logoColor: dark ? "#C8C8C8" : "#303030"
    readonly property color handleBg: dark ? Qt.rgba(0.176, 0.176, 0.176, 0.88)
                                           : Qt.rgba(0.86, 0.86, 0.86, 0.92)
    readonly property color handleText: dark ? "#C8C8C8" : "#303030"
    readonly property color sliderLabel: dark ? "#C8C8C8" : "#202020"
    readonly property color sliderValue: dark ? "#717171" : "#505050"
    readonly property color sliderValueDis: dark ? "#444444" : "#999999"
    readonly property color spinboxLabel: dark ? "#aaaaaa" : "#444444"
    readonly property color spinboxLabelDis: dark ? "#555555" : "#999999"
    readonly property color rowLabel: dark ? "#717171" : "#505050"
    readonly property color rowLabelEnabled: dark ? "#C8C8C8" : "#202020"
}
