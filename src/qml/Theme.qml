pragma Singleton
import QtQuick

// The neutral palette of the whole interface; every role follows `dark`, which only the main
// window writes (from the dark-mode setting).
QtObject {
    property bool dark: true

    // Measured values need equal glyph widths: the family that the system resolves for
    // "monospace", looked up once; font family lists are not split by Qt 6.4.
    readonly property string monoFont: monoProbe.fontInfo.family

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

    readonly property Text monoProbe: Text {
        font.family: "monospace"
    }
}
