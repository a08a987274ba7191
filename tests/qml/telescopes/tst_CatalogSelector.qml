import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import KlarVis

// The catalogue selector and its entry dialog against the real catalogues on the test's data
// folder; each test removes the entries it added.
TestCase {
    id: testCase
    name: "CatalogSelector"
    when: windowShown
    visible: true
    width: 1000
    height: 800

    property var added: []

    Component {
        id: typesComponent
        CatalogSelector {
            width: 400
            catalog: TelescopeTypes
        }
    }

    Component {
        id: correctorsComponent
        CatalogSelector {
            width: 400
            catalog: Correctors
            showFactor: true
        }
    }

    // In the window's Material theme, as the main window sets it.
    Component {
        id: themedCorrectorsComponent
        Item {
            property alias selector: themedSelector
            width: 400
            height: 40
            Material.theme: Theme.dark ? Material.Dark : Material.Light
            CatalogSelector {
                id: themedSelector
                anchors.fill: parent
                catalog: Correctors
                showFactor: true
            }
        }
    }

    SignalSpy {
        id: factorSpy
        signalName: "factorChosen"
    }

    // The theme a case found, put back after it.
    property bool darkBefore: false

    function init() {
        failOnWarning(/.*/)
        added = []
        darkBefore = Theme.dark
    }

    function cleanup() {
        for (const [catalog, name] of added)
            catalog.removeEntry(name)
        Theme.dark = darkBefore
    }

    function addUser(catalog, name, factor) {
        verify(catalog.addEntry(name, factor === undefined ? -1 : factor))
        added.push([catalog, name])
    }

    function makeSelector(component, props) {
        const s = createTemporaryObject(component, testCase, props || {})
        verify(s)
        factorSpy.target = s
        factorSpy.clear()
        return s
    }

    function box(s) { return findChild(s, "auswahl") }

    function indexIn(catalog, name) {
        return catalog.list.findIndex(e => e.name === name)
    }

    function openList(s) {
        const b = box(s)
        mouseClick(b)
        tryCompare(b.popup, "opened", true)
        return b
    }

    function row(s, index) {
        const r = findChild(box(s).popup.contentItem, "zeile" + index)
        verify(r, "row " + index)
        return r
    }

    // --- the box ---

    function test_startsEmpty() {
        const s = makeSelector(typesComponent)
        compare(box(s).currentIndex, -1)
        compare(box(s).displayText, "")
    }

    function test_selectedNameShowsEntry_data() {
        return [
            { tag: "exact", name: "Dall-Kirkham", shown: "Dall-Kirkham" },
            { tag: "other letter case", name: "dall-kirkham", shown: "" },
            { tag: "unknown", name: "Herschel", shown: "" },
        ]
    }

    function test_selectedNameShowsEntry(data) {
        const s = makeSelector(typesComponent, { selectedName: data.name })
        compare(box(s).displayText, data.shown)
        compare(s.selectedName, data.name)
        s.selectedName = ""
        compare(box(s).currentIndex, -1)
        compare(factorSpy.count, 0)
    }

    function test_chooseEmitsStoredFactor_data() {
        return [
            { tag: "factor with three decimals", name: "Skywatcher Quattro Komakorrektor", shows: "×0.89", factor: 0.887 },
            { tag: "whole factor", name: "Barlow 2x", shows: "×2.00", factor: 2 },
        ]
    }

    function test_chooseEmitsStoredFactor(data) {
        const s = makeSelector(correctorsComponent)
        openList(s)
        const index = indexIn(Correctors, data.name)
        const r = row(s, index)
        compare(findChild(r, "faktor").text, data.shows)
        mouseClick(r)
        compare(s.selectedName, data.name)
        compare(box(s).currentIndex, index)
        compare(factorSpy.count, 1)
        compare(factorSpy.signalArguments[0][0], data.factor)
        // The same choice again is a choice like any other.
        tryCompare(box(s).popup, "visible", false)
        openList(s)
        mouseClick(row(s, index))
        compare(factorSpy.count, 2)
    }

    function test_entryWithoutFactorEmitsNothing() {
        addUser(Correctors, "Eigenbau-Linse")
        const s = makeSelector(correctorsComponent)
        openList(s)
        const r = row(s, indexIn(Correctors, "Eigenbau-Linse"))
        verify(!findChild(r, "faktor").visible)
        mouseClick(r)
        compare(s.selectedName, "Eigenbau-Linse")
        compare(factorSpy.count, 0)
    }

    function test_factorHiddenWithoutShowFactor() {
        const s = makeSelector(correctorsComponent, { showFactor: false })
        openList(s)
        const index = indexIn(Correctors, "Barlow 2x")
        const r = row(s, index)
        verify(!findChild(r, "faktor").visible)
        mouseClick(r)
        compare(factorSpy.count, 1)
    }

    function luminance(c) {
        const lin = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
    }

    // `top`, partly transparent, laid over the opaque `ground`.
    function over(ground, top) {
        return Qt.rgba(ground.r + (top.r - ground.r) * top.a, ground.g + (top.g - ground.g) * top.a,
                       ground.b + (top.b - ground.b) * top.a, 1)
    }

    function contrast(a, b) {
        const la = luminance(a)
        const lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    function test_factorReadableOnTheRow_data() {
        const rows = []
        for (const dark of [true, false]) {
            for (const hovered of [true, false])
                rows.push({ tag: (dark ? "dark" : "light") + (hovered ? ", hovered" : ""), dark: dark, hovered: hovered })
        }
        return rows
    }

    // The factor is the figure a corrector is chosen by: it stays readable on the row under the
    // pointer as on the others, in both themes.
    function test_factorReadableOnTheRow(data) {
        Theme.dark = data.dark
        const host = createTemporaryObject(themedCorrectorsComponent, testCase)
        const s = host.selector
        const b = openList(s)
        const r = row(s, indexIn(Correctors, "Riccardi Reducer 0.75x"))
        const factor = findChild(r, "faktor")
        compare(factor.text, "×0.75")
        if (data.hovered) {
            // As on a desktop with a mouse: the offscreen platform of the tests has no hover.
            r.hoverEnabled = true
            mouseMove(r, 4, r.height / 2)
            tryVerify(() => r.hovered && b.highlightedIndex === r.index)
        } else {
            mouseMove(b, 4, b.height / 2)
            tryVerify(() => !r.hovered && b.highlightedIndex !== r.index)
        }
        // The row's ground as the style lays it: the list's ground, the highlight of the row
        // under the pointer and its hover shade. (The offscreen test platform draws no popup
        // ground to measure.)
        let ground = b.Material.dialogColor
        if (r.highlighted)
            ground = over(ground, r.Material.listHighlightColor)
        if (r.hovered)
            ground = over(ground, r.Material.rippleColor)
        // The name stands at 3:1 on a row under the pointer in the dark theme; the factor not below it.
        const ratio = contrast(factor.color, ground)
        verify(ratio >= 3, "×0.75 in " + factor.color + " on " + ground + ": " + ratio.toFixed(2) + ":1")
    }

    // --- deleting ---

    function test_crossOnlyOnUserEntries() {
        addUser(TelescopeTypes, "Herschel")
        const s = makeSelector(typesComponent)
        openList(s)
        const list = TelescopeTypes.list
        for (let i = 0; i < list.length; ++i)
            compare(findChild(row(s, i), "loeschKreuz").visible, list[i].userDefined, list[i].name)
    }

    function test_deleteChosenEntry() {
        addUser(TelescopeTypes, "Herschel")
        addUser(TelescopeTypes, "Wright")
        const s = makeSelector(typesComponent, { selectedName: "Wright" })
        const b = openList(s)
        mouseClick(findChild(row(s, indexIn(TelescopeTypes, "Wright")), "loeschKreuz"))
        tryCompare(b.popup, "visible", false)
        compare(s.selectedName, "")
        compare(b.currentIndex, -1)
        compare(indexIn(TelescopeTypes, "Wright"), -1)
        compare(factorSpy.count, 0)
    }

    function test_deleteOtherEntryKeepsChoice() {
        addUser(Correctors, "Reducer A", 0.8)
        addUser(Correctors, "Reducer B", 0.7)
        const s = makeSelector(correctorsComponent, { selectedName: "Reducer B" })
        const b = openList(s)
        compare(b.currentIndex, 1)
        mouseClick(findChild(row(s, 0), "loeschKreuz"))
        tryCompare(b.popup, "visible", false)
        compare(s.selectedName, "Reducer B")
        compare(b.currentIndex, 0)
        compare(b.displayText, "Reducer B")
        compare(factorSpy.count, 0)
    }

    // --- the entry dialog ---

    function openDialog(s) {
        mouseClick(findChild(s, "addButton"))
        const d = findChild(s, "anlegenDialog")
        tryCompare(d, "opened", true)
        return d
    }

    function field(d, name) { return findChild(d.contentItem, name) }
    function button(d, name) { return findChild(d.footer, name) }

    function test_dialogOpensEmptyWithFocus() {
        const s = makeSelector(correctorsComponent)
        let d = openDialog(s)
        field(d, "neuerName").text = "Etwas"
        field(d, "neuerFaktor").text = "0,8"
        keyClick(Qt.Key_Escape)
        tryCompare(d, "visible", false)
        compare(indexIn(Correctors, "Etwas"), -1)
        d = openDialog(s)
        compare(field(d, "neuerName").text, "")
        compare(field(d, "neuerFaktor").text, "")
        verify(field(d, "neuerName").activeFocus)
        keyClick(Qt.Key_Escape)
        tryCompare(d, "visible", false)
    }

    function test_nameChecks_data() {
        return [
            { tag: "spaces only", text: "   ", known: false, similar: "", enabled: false },
            { tag: "known, other case and spaces", text: "  newton ", known: true, similar: "", enabled: false },
            { tag: "known in capitals", text: "NEWTON", known: true, similar: "", enabled: false },
            { tag: "similar spelling", text: "Schmidt Cassegrain", known: false, similar: "Schmidt-Cassegrain", enabled: true },
            { tag: "first match in order", text: "Maksutov", known: false, similar: "Maksutov-Cassegrain", enabled: true },
            { tag: "two letters", text: "Ne", known: false, similar: "", enabled: true },
            { tag: "letter, hyphen, digit", text: "N-1", known: false, similar: "", enabled: true },
        ]
    }

    function test_nameChecks(data) {
        const s = makeSelector(typesComponent)
        const d = openDialog(s)
        field(d, "neuerName").text = data.text
        compare(d.bekannt, data.known)
        compare(d.aehnlich, data.similar)
        compare(field(d, "bekanntHinweis").visible, data.known)
        compare(field(d, "aehnlichHinweis").visible, data.similar !== "")
        compare(button(d, "anlegenKnopf").enabled, data.enabled)
        if (!data.enabled) {
            // Return does nothing while "Anlegen" is disabled.
            keyClick(Qt.Key_Return)
            verify(d.opened)
        }
        keyClick(Qt.Key_Escape)
        tryCompare(d, "visible", false)
    }

    function test_similarNameIsCreatedAndChosen() {
        const s = makeSelector(typesComponent)
        addUser(TelescopeTypes, "Herschel")
        const d = openDialog(s)
        field(d, "neuerName").text = "Schmidt Cassegrain"
        verify(field(d, "neuerName").activeFocus)
        keyClick(Qt.Key_Return)
        tryCompare(d, "visible", false)
        added.push([TelescopeTypes, "Schmidt Cassegrain"])
        const list = TelescopeTypes.list
        compare(list[1].name, "Schmidt Cassegrain", "after the other own entries")
        verify(list[1].userDefined)
        compare(s.selectedName, "Schmidt Cassegrain")
        compare(box(s).currentIndex, 1)
        compare(box(s).displayText, "Schmidt Cassegrain")
        compare(factorSpy.count, 0)
    }

    // The catalogue keeps the factor within its range; the selector hands on the factor as typed,
    // and the sheet says under its field what will be saved of it.
    function test_factor_data() {
        return [
            { tag: "empty", text: "", stored: undefined, chosen: undefined },
            { tag: "comma", text: "0,95", stored: 0.95, chosen: 0.95 },
            { tag: "point", text: "1.5", stored: 1.5, chosen: 1.5 },
            { tag: "zero", text: "0", stored: undefined, chosen: undefined },
            { tag: "below range", text: "0.1", stored: 0.2, chosen: 0.1 },
            { tag: "above range", text: "7", stored: 5, chosen: 7 },
            { tag: "infinite", text: "1e400", stored: undefined, chosen: undefined },
            { tag: "no number", text: "abc", stored: undefined, chosen: undefined },
        ]
    }

    function test_factor(data) {
        const s = makeSelector(correctorsComponent)
        const d = openDialog(s)
        field(d, "neuerName").text = "Testkorrektor"
        field(d, "neuerFaktor").text = data.text
        mouseClick(button(d, "anlegenKnopf"))
        tryCompare(d, "visible", false)
        added.push([Correctors, "Testkorrektor"])
        const entry = Correctors.list.find(e => e.name === "Testkorrektor")
        verify(entry)
        compare(entry.factor, data.stored)
        compare(s.selectedName, "Testkorrektor")
        compare(factorSpy.count, data.chosen === undefined ? 0 : 1)
        if (data.chosen !== undefined)
            compare(factorSpy.signalArguments[0][0], data.chosen)
    }

    function test_noFactorWithoutShowFactor() {
        const s = makeSelector(typesComponent)
        const d = openDialog(s)
        verify(!field(d, "faktorBlock").visible)
        field(d, "neuerName").text = "Herschel"
        field(d, "neuerFaktor").text = "2"
        mouseClick(button(d, "anlegenKnopf"))
        tryCompare(d, "visible", false)
        added.push([TelescopeTypes, "Herschel"])
        compare(TelescopeTypes.list.find(e => e.name === "Herschel").factor, undefined)
        compare(factorSpy.count, 0)
    }

    function test_cancelAddsNothing() {
        const s = makeSelector(typesComponent)
        const d = openDialog(s)
        field(d, "neuerName").text = "Herschel"
        mouseClick(button(d, "abbrechenKnopf"))
        tryCompare(d, "visible", false)
        compare(indexIn(TelescopeTypes, "Herschel"), -1)
        compare(s.selectedName, "")
    }

    // --- names are text ---

    TextMetrics {
        id: literal
    }

    // The label draws its text character for character, not as markup.
    function showsLiterally(label, raw) {
        compare(label.text, raw)
        literal.font = label.font
        literal.text = raw
        verify(Math.abs(label.contentWidth - literal.advanceWidth) < 2,
               "drawn " + label.contentWidth + " wide, the text is " + literal.advanceWidth)
    }

    function test_namesAreShownAsText_data() {
        return [
            { tag: "bold", name: "<b>Wright</b>" },
            { tag: "image", name: "<img src=\"qrc:/icon_star.svg\" width=\"4\">Stern" },
        ]
    }

    function test_namesAreShownAsText(data) {
        addUser(TelescopeTypes, data.name)
        const s = makeSelector(typesComponent, { selectedName: data.name })
        showsLiterally(box(s).contentItem, data.name)
        openList(s)
        showsLiterally(row(s, indexIn(TelescopeTypes, data.name)).contentItem.children[0], data.name)
        keyClick(Qt.Key_Escape)
    }
}
