import QtQuick
import QtTest
import KlarVis

// The properties that callers and the layout rules name on each component, read on the real
// component: present, of their type, with their value, and writable or read-only as declared.
// Colours compare by value, however they were written.
TestCase {
    id: testCase
    name: "NamedProperties"
    when: windowShown
    visible: true
    width: 1200
    height: 800

    Component { id: updateBanner; UpdateBanner {} }
    Component { id: updateInstallDialog; UpdateInstallDialog {} }
    Component { id: crashRecoveryDialog; CrashRecoveryDialog { suppressed: true } }
    Component { id: legalTextDialog; LegalTextDialog {} }
    Component { id: aboutDialog; AboutDialog {} }
    Component { id: whatsNewDialog; WhatsNewDialog {} }
    Component { id: photoFramingDialog; PhotoFramingDialog {} }
    Component { id: catalogSelector; CatalogSelector { catalog: TelescopeTypes } }
    Component { id: telescopeScreen; TelescopeScreen {} }
    Component { id: bugReportDialog; BugReportDialog {} }
    Component { id: feedbackDialog; FeedbackDialog {} }
    Component { id: residualPlot; ResidualPlot {} }
    Component { id: settingsSlider; SettingsSlider {} }
    Component { id: focusPresetOverlay; FocusPresetOverlay {} }
    Component { id: calibrationResultSection; CalibrationResultSection {} }
    Component { id: overlayCanvas; OverlayCanvas { width: 800; height: 600 } }
    Component { id: calibrationSector; CalibrationSector { displayRect: Qt.rect(0, 0, 800, 600) } }
    Component {
        id: circleSettingsRow
        CircleSettingsRow {
            switchedOn: true
            radius: 120
            lineWidth: 2
            lineStyle: 3
            circleColor: "#00FF00"
        }
    }
    Component { id: splashWindow; SplashWindow { visible: false } }
    Component { id: mainWindow; Main {} }

    function init() {
        failOnWarning(/.*/)
    }

    // Each property: [name, type, expected value (undefined: any), "rw" or "ro"]; `functions`
    // are named functions. `part` names the inner item that carries them, when it is not the
    // component's root.
    function test_namedProperties_data() {
        return [
            { tag: "UpdateBanner", component: updateBanner, props: [
                ["accentColor", "color", "#4A9ECA", "rw"],
                ["betaColor", "color", "#FFA726", "rw"],
                ["errorColor", "color", "#E57373", "rw"],
                ["channelColor", "color", "#4A9ECA", "ro"],
                ["busy", "bool", false, "ro"],
                ["ready", "bool", false, "ro"],
                ["failed", "bool", false, "ro"],
            ] },
            { tag: "UpdateInstallDialog", component: updateInstallDialog, props: [
                ["accentColor", "color", "#4A9ECA", "rw"],
                ["frameRadius", "int", 8, "ro"],
                ["frameBorder", "int", 2, "ro"],
            ] },
            { tag: "CrashRecoveryDialog", component: crashRecoveryDialog, props: [
                ["accentColor", "color", "#4A9ECA", "ro"],
                ["warningColor", "color", "#FFA726", "ro"],
                ["frameRadius", "int", 8, "ro"],
                ["frameBorder", "int", 2, "ro"],
            ] },
            { tag: "LegalTextDialog", component: legalTextDialog, props: [
                ["kind", "string", "eula", "rw"],
                ["accentColor", "color", "#4A9ECA", "ro"],
                ["titleText", "string", "Nutzungsbedingungen", "ro"],
                ["frameRadius", "int", 6, "ro"],
                ["frameBorder", "int", 1, "ro"],
            ] },
            { tag: "AboutDialog", component: aboutDialog, props: [
                ["accentColor", "color", "#4A9ECA", "ro"],
                ["frameRadius", "int", 8, "ro"],
                ["frameBorder", "int", 1, "ro"],
            ] },
            { tag: "WhatsNewDialog", component: whatsNewDialog, props: [
                ["showInstalled", "bool", false, "rw"],
                ["accentColor", "color", "#4A9ECA", "ro"],
                ["frameRadius", "int", 6, "ro"],
                ["frameBorder", "int", 1, "ro"],
            ] },
            { tag: "PhotoFramingDialog", component: photoFramingDialog, props: [
                ["accentColor", "color", "#4A9ECA", "ro"],
                ["frameRadius", "int", 8, "ro"],
            ] },
            { tag: "CatalogSelector", component: catalogSelector, props: [
                ["accentColor", "color", "#4A9ECA", "ro"],
                ["warnColor", "color", "#FFA726", "ro"],
                ["selectedName", "string", "", "rw"],
            ] },
            { tag: "TelescopeScreen", component: telescopeScreen,
              functions: ["beginEdit", "cancelEdit", "save", "applyPhoto", "zahl", "syncRatioFromFocal",
                          "syncFocalFromRatio", "fragenWennAltePresets"], props: [
                ["accentColor", "color", "#4A9ECA", "ro"],
                ["warnColor", "color", "#FFA726", "ro"],
                ["dangerColor", "color", "#F44336", "ro"],
                ["creating", "bool", true, "ro"],
                ["typedFactor", "real", 1.0, "ro"],
                ["typedEffFocal", "real", 0, "ro"],
                ["typedEffRatio", "real", 0, "ro"],
                ["typedChangesFocal", "bool", false, "ro"],
                ["nameOk", "bool", false, "ro"],
                ["nameTaken", "bool", false, "ro"],
                ["subtitleText", "string", "", "ro"],
                ["shownCropX", "real", 0.5, "ro"],
                ["shownPhoto", "string", "", "ro"],
            ] },
            { tag: "BugReportDialog", component: bugReportDialog, props: [
                ["accentColor", "color", "#E53935", "ro"],
                ["errorColor", "color", "#F44336", "ro"],
                ["successColor", "color", "#4CAF50", "ro"],
                ["warningColor", "color", "#FFA726", "ro"],
                ["frameRadius", "int", 8, "ro"],
                ["frameBorder", "int", 1, "ro"],
            ] },
            { tag: "FeedbackDialog", component: feedbackDialog, props: [
                ["accentColor", "color", "#43A047", "ro"],
                ["errorColor", "color", "#F44336", "ro"],
                ["successColor", "color", "#4CAF50", "ro"],
                ["starColor", "color", "#FFC107", "ro"],
                ["starInactive", "color", Theme.textMuted, "ro"],
                ["frameRadius", "int", 8, "ro"],
                ["frameBorder", "int", 1, "ro"],
            ] },
            { tag: "ResidualPlot", component: residualPlot, props: [
                ["colIdeal", "color", "#43A047", "ro"],
                ["colScale", "color", "#9aa7b4", "ro"],
                ["colData", "color", "#4A9ECA", "ro"],
                ["colCenter", "color", "#E91E63", "ro"],
            ] },
            { tag: "SettingsSlider", component: settingsSlider, props: [
                ["accentColor", "color", "#4A9ECA", "rw"],
            ] },
            { tag: "FocusPresetOverlay", component: focusPresetOverlay, props: [
                ["plateColor", "color", Qt.rgba(0, 0, 0, 0.55), "ro"],
                ["plateBorder", "color", Qt.rgba(1, 1, 1, 0.15), "ro"],
            ] },
            { tag: "quality box", component: calibrationResultSection, part: "qualityBox", props: [
                ["levelColor", "list", ["#4CAF50", "#8BC34A", "#F57F17", "#E53935"], "ro"],
            ] },
            { tag: "OverlayCanvas", component: overlayCanvas, props: [
                ["ovlPxScale", "real", undefined, "ro"],
                ["ovlScx", "real", undefined, "ro"],
                ["ovlScy", "real", undefined, "ro"],
                ["activeCircle", "int", 0, "ro"],
                ["crossActive", "bool", false, "ro"],
                ["overlayDeps", "list", undefined, "ro"],
            ] },
            { tag: "CalibrationSector", component: calibrationSector, props: [
                ["overlayHeight", "real", 600, "ro"],
                ["heightScale", "real", undefined, "ro"],
                ["isolatedZoom", "real", 1, "ro"],
                ["pxScale", "real", undefined, "ro"],
                ["alpha", "real", 0, "ro"],
                ["refX", "real", undefined, "ro"],
                ["refY", "real", undefined, "ro"],
                ["sectorColor", "color", undefined, "ro"],
            ] },
            { tag: "CircleSettingsRow", component: circleSettingsRow,
              functions: ["setEnabled", "setRadius", "setLw", "setLs", "setColor"], props: [
                ["en", "bool", true, "ro"],
                ["radius", "real", 120, "rw"],
                ["lw", "real", 2, "ro"],
                ["ls", "int", 3, "ro"],
                ["col", "color", "#00FF00", "ro"],
            ] },
            { tag: "SplashWindow", component: splashWindow, window: true, props: [
                ["accent", "color", "#4A9ECA", "ro"],
                ["plateTop", "color", "#1A1F26", "ro"],
                ["plateBottom", "color", "#0E1216", "ro"],
            ] },
            { tag: "Main", component: mainWindow, window: true, props: [
                ["windowOpened", "bool", undefined, "rw"],
                ["hasFirstFrame", "bool", false, "rw"],
                ["zoomMin", "real", 1.0, "ro"],
            ] },
        ]
    }

    function checkType(name, value, type) {
        switch (type) {
        case "color":
            verify(value !== undefined && value.r !== undefined && value.a !== undefined,
                   name + " is a colour, not " + value)
            break
        case "list":
            verify(value !== undefined && value.length !== undefined, name + " is a list")
            break
        case "string":
            compare(typeof value, "string", name)
            break
        case "bool":
            compare(typeof value, "boolean", name)
            break
        default:
            compare(typeof value, "number", name)
            if (type === "int")
                verify(Number.isInteger(value), name + " is whole")
        }
    }

    function sameValue(name, actual, expected, type) {
        if (type === "color")
            verify(Qt.colorEqual(actual, expected), name + ": " + actual + " is not " + expected)
        else if (type === "list")
            compare(Array.from(actual).map(c => String(c).toUpperCase()),
                    expected.map(c => String(c).toUpperCase()), name)
        else
            compare(actual, expected, name)
    }

    // A value of the property's type that differs from `current`.
    function otherValue(type, current) {
        switch (type) {
        case "color": return Qt.colorEqual(current, "#123456") ? "#654321" : "#123456"
        case "string": return current === "x" ? "y" : "x"
        case "bool": return !current
        case "int": return current + 1
        default: return current + 0.5
        }
    }

    function test_namedProperties(data) {
        const object = createTemporaryObject(data.component, data.window ? null : testCase)
        verify(object, data.tag)
        const holder = data.part ? findChild(object, data.part) : object
        verify(holder, data.part)
        for (const name of data.functions ?? [])
            compare(typeof holder[name], "function", data.tag + "." + name)
        for (const [name, type, expected] of data.props) {
            verify(name in holder, data.tag + " has no " + name)
            checkType(name, holder[name], type)
            if (expected !== undefined)
                sameValue(name, holder[name], expected, type)
        }
        // Writes last: a written property may change what another one reads.
        for (const [name, type, expected, access] of data.props) {
            const value = holder[name]
            if (access === "ro") {
                let refused = false
                try {
                    holder[name] = type === "list" ? [] : otherValue(type, value)
                } catch (e) {
                    refused = true
                }
                verify(refused, name + " is read-only")
                sameValue(name, holder[name], value, type)
            } else if (access === "rw" && name !== "windowOpened") {
                const other = otherValue(type, value)
                holder[name] = other
                sameValue(name, holder[name], other, type)
            }
        }
    }
}
