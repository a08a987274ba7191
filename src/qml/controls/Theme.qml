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
    // The panels' grey without the see-through: a dialog's frame and body must hide what lies
    // beneath them, the page and any dialog they open over.
    readonly property color dialogBg: dark ? "#252525" : "#F0F0F0"
    // The veil over the window behind a modal dialog. It darkens in both palettes; the style's own
    // veil would turn a dark page light grey.
    readonly property color scrim: dark ? Qt.rgba(0, 0, 0, 0.6) : "#99303030"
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

    // Signal colours: the same in both palettes, so a state reads alike by day and by night.
    readonly property color accent: "#4A9ECA"
    readonly property color danger: "#E53935"       // a fault, a lock, a poor result
    readonly property color error: "#F44336"        // not calibrated, a failed send, removal
    readonly property color errorSoft: "#E57373"
    readonly property color warning: "#FFA726"
    readonly property color caution: "#F57F17"      // a hint that needs a look, not a fault
    readonly property color success: "#4CAF50"
    readonly property color successDeep: "#43A047"
    readonly property color focusActive: "#37D067"  // focus tap on, its marker and its sweep

    // Collimation page, its panels and the settings drawer.
    readonly property color measureFill: "#81C784"      // a measurement's progress in its button
    readonly property color focusIdle: "#555555"        // focus tap off, on the dark plate
    readonly property color plateText: "#C8C8C8"        // text on the dark plate over the picture
    readonly property color toastBorder: "#E0A030"      // focus result over the picture
    readonly property color toastText: "#FFD9A0"
    readonly property color plotScale: "#9aa7b4"        // residual plot: rings, ticks and labels
    readonly property color plotCentre: "#E91E63"       // residual plot: the measured centre
    readonly property color plotGuide: "#5f6b76"        // residual plot: the sensor-centre cross
    readonly property color neutralFill: "#757575"      // the feature-request button
    // The live view's backdrop without a picture: a radial gradient, lighter at the centre.
    readonly property var liveViewStops: dark
        ? [[0.00, "#3D3D3D"], [0.10, "#3C3C3C"], [0.20, "#3A3A3A"], [0.32, "#383838"],
           [0.45, "#353535"], [0.57, "#313131"], [0.67, "#2C2C2C"], [0.77, "#262626"],
           [0.87, "#212121"], [0.94, "#1D1D1D"], [1.00, "#1A1A1A"]]
        : [[0.00, "#F2F2F2"], [0.20, "#EEEEEE"], [0.45, "#E9E9E9"], [0.65, "#E4E4E4"],
           [0.85, "#DEDEDE"], [1.00, "#D8D8D8"]]
    // The two copies that emboss the watermark into the backdrop.
    readonly property color watermarkShadow: dark ? "#111111" : "#C8C8C8"
    readonly property color watermarkLight: dark ? "#4A4A4A" : "#FAFAFA"

    // Telescopes: home tiles, the texts over their photos, the sheet's photo plate and work-area tiles.
    readonly property color tilePlateTop: dark ? "#272727" : "#FBFBFB"
    readonly property color tilePlateTopHot: dark ? "#2E2E2E" : "#FFFFFF"
    readonly property color tilePlateBottom: dark ? "#1D1D1D" : "#EEEEEE"
    readonly property color tilePlateBottomHot: dark ? "#212121" : "#F2F2F2"
    readonly property color onPhotoTitle: "#EDEDED"
    readonly property color onPhotoDetail: "#C4C4C4"
    readonly property color onPhotoStatus: "#9E9E9E"
    readonly property color photoPlateBg: dark ? "#1A1A1A" : "#F0F0F0"
    readonly property color modeTileBg: dark ? "#212121" : "#FAFAFA"
    readonly property color modeTileBgHot: dark ? "#2A2A2A" : "#FFFFFF"
    readonly property color modeTileIcon: dark ? "#B0B0B0" : "#4A4A4A"
    readonly property color modeTileBadge: dark ? "#2C2C2C" : "#EDEDED"

    // Dialogs and window.
    readonly property color star: "#FFC107"             // a given star of the rating
    readonly property color crashHeaderBg: "#3a2410"    // the crash question's head band
    readonly property color crashSubtitle: "#cca588"    // the line below its title
    readonly property color blobFound: "#388E3C"        // calibration: exactly one blob in sight
    readonly property color blobAmiss: "#B71C1C"        // calibration: none or more than one
    // The splash and the start-up error window are drawn before the palette is known.
    readonly property color splashPlateTop: "#1A1F26"
    readonly property color splashPlateBottom: "#0E1216"
    readonly property color splashText: "#F0F3F5"
    readonly property color startupErrorBg: "#1C1C1C"
    readonly property color startupErrorTitle: "#E0E0E0"
    readonly property color startupErrorText: "#C8C8C8"

    // Main window.
    readonly property color windowBg: dark ? "#333333" : "#E8E8E8"   // behind the live view
}
