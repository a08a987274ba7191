import QtQuick
import QtTest
import KlarVis
import "qrc:/qt/qml/KlarVis/js/TelescopeRules.js" as Rules

// The arithmetic of the home grid, the tile's figures line and the sheet's figures and form.
TestCase {
    name: "TelescopeRules"

    function test_gridGeometry_data() {
        return [
            { tag: "wide page, three profiles", w: 1600, h: 832, n: 3, columns: 4, rows: 1, blockWidth: 848, gridHeight: 200 },
            { tag: "small page, nine profiles scroll", w: 1024, h: 482, n: 9, columns: 4, rows: 3, blockWidth: 848, gridHeight: 288 },
            { tag: "one profile beside the add tile", w: 488, h: 800, n: 1, columns: 2, rows: 1, blockWidth: 424, gridHeight: 200 },
            { tag: "no profile: the add tile alone", w: 1600, h: 800, n: 0, columns: 1, rows: 1, blockWidth: 212, gridHeight: 200 },
            { tag: "two tiles on 1600 px: no empty columns", w: 1600, h: 800, n: 2, columns: 3, rows: 1, blockWidth: 636, gridHeight: 200 },
            { tag: "narrower than 276 px: one column", w: 250, h: 800, n: 4, columns: 1, rows: 5, blockWidth: 212, gridHeight: 606 },
            { tag: "full grid takes H - 194", w: 1200, h: 700, n: 20, columns: 5, rows: 5, blockWidth: 1060, gridHeight: 506 },
            { tag: "below the minimum height: no negative height", w: 1200, h: 150, n: 3, columns: 4, rows: 1, blockWidth: 848, gridHeight: 0 },
        ]
    }

    function test_gridGeometry(data) {
        const entries = data.n + 1
        const columns = Rules.gridColumns(data.w, entries)
        compare(columns, data.columns)
        compare(Rules.gridRows(entries, columns), data.rows)
        compare(columns * Rules.cardWidth, data.blockWidth)
        compare(Rules.gridHeight(Rules.gridRows(entries, columns), data.h), data.gridHeight)
    }

    function test_specsLine_data() {
        return [
            { tag: "aperture and focal length", p: { apertureMm: 254, focalLengthMm: 1200, focalRatio: 1200 / 254 }, line: "254/1200 mm  ·  f/4.7" },
            { tag: "rounded aperture, unrounded ratio", p: { apertureMm: 203.2, focalLengthMm: 1000, focalRatio: 1000 / 203.2 }, line: "203/1000 mm  ·  f/4.9" },
            { tag: "whole ratio keeps its decimal", p: { apertureMm: 200, focalLengthMm: 1000, focalRatio: 5 }, line: "200/1000 mm  ·  f/5.0" },
            { tag: "aperture only", p: { apertureMm: 254, focalLengthMm: 0, focalRatio: 0 }, line: "Öffnung 254 mm" },
            { tag: "focal length only", p: { apertureMm: 0, focalLengthMm: 1200, focalRatio: 0 }, line: "Brennweite 1200 mm" },
            { tag: "neither", p: { apertureMm: 0, focalLengthMm: 0, focalRatio: 0 }, line: "" },
            { tag: "below half a millimetre counts as not given", p: { apertureMm: 0.4, focalLengthMm: 1200, focalRatio: 3000 }, line: "Brennweite 1200 mm  ·  f/3000.0" },
            { tag: "halves round up, no grouping", p: { apertureMm: 80.5, focalLengthMm: 12000, focalRatio: 0 }, line: "81/12000 mm" },
            { tag: "no profile", p: null, line: "" },
        ]
    }

    function test_specsLine(data) {
        compare(Rules.specsLine(data.p), data.line)
    }

    function test_parseNumber_data() {
        return [
            { tag: "comma", text: "1200,5", value: 1200.5 },
            { tag: "point", text: "4.7", value: 4.7 },
            { tag: "unit after the number", text: "12,5 mm", value: 12.5 },
            { tag: "leading blanks", text: "  80", value: 80 },
            { tag: "only the first comma", text: "1,2,3", value: 1.2 },
            { tag: "no leading number", text: "abc", value: 0 },
            { tag: "empty", text: "", value: 0 },
            { tag: "negative", text: "-3", value: -3 },
            { tag: "exponent", text: "1e3", value: 1000 },
        ]
    }

    function test_parseNumber(data) {
        compare(Rules.parseNumber(data.text), data.value)
    }

    function figures(p) {
        const out = {}
        for (const f of Rules.keyFigures(p))
            out[f.key] = f.value + "|" + f.footnote
        return out
    }

    function test_keyFigures_data() {
        return [
            { tag: "name only: no figure", p: { name: "A" },
              want: { aperture: "|", focal: "|", ratio: "|", secondary: "|", corrector: "|" } },
            { tag: "without corrector", p: { apertureMm: 80, focalLengthMm: 480, focalRatio: 6, effectiveFocalLengthMm: 480, effectiveFocalRatio: 6, correctorFactor: 1 },
              want: { aperture: "80 mm|", focal: "480 mm|", ratio: "f/6.0|", secondary: "|", corrector: "|" } },
            { tag: "named corrector changing the focal length",
              p: { apertureMm: 150, focalLengthMm: 600, focalRatio: 4, hasCorrector: true, correctorName: "Reducer", correctorFactor: 0.887,
                   correctorChangesFocalLength: true, effectiveFocalLengthMm: 532.2, effectiveFocalRatio: 3.548 },
              want: { aperture: "150 mm|", focal: "532 mm|nativ 600 mm", ratio: "f/3.5|nativ f/4.0", secondary: "|", corrector: "Reducer|Faktor 0.89" } },
            { tag: "unnamed corrector at factor 1",
              p: { apertureMm: 200, focalLengthMm: 1000, focalRatio: 5, hasCorrector: true, correctorName: "", correctorFactor: 1,
                   correctorChangesFocalLength: false, effectiveFocalLengthMm: 1000, effectiveFocalRatio: 5 },
              want: { aperture: "200 mm|", focal: "1000 mm|", ratio: "f/5.0|", secondary: "|", corrector: "vorhanden|" } },
            { tag: "focal length without aperture", p: { focalLengthMm: 900, effectiveFocalLengthMm: 900 },
              want: { aperture: "|", focal: "900 mm|", ratio: "|", secondary: "|", corrector: "|" } },
            { tag: "secondary and rounded aperture", p: { apertureMm: 80.5, secondaryMinorAxisMm: 63 },
              want: { aperture: "81 mm|", focal: "|", ratio: "|", secondary: "63 mm|kleine Achse", corrector: "|" } },
            { tag: "empty map of a removed profile", p: {},
              want: { aperture: "|", focal: "|", ratio: "|", secondary: "|", corrector: "|" } },
        ]
    }

    function test_keyFigures(data) {
        compare(figures(data.p), data.want)
        compare(Rules.keyFigures(null).map(f => f.key), ["aperture", "focal", "ratio", "secondary", "corrector"])
    }

    function test_factorReadout_data() {
        return [
            { tag: "unticked", ticked: false, factorText: "0.8", focal: "1000", aperture: "200",
              text: "kein Korrektor im Strahlengang", accent: false },
            { tag: "ticked, empty factor counts as 1", ticked: true, factorText: "", focal: "1000", aperture: "200",
              text: "1,0 = ändert die Brennweite nicht", accent: false },
            { tag: "ticked, factor 0", ticked: true, factorText: "0", focal: "1000", aperture: "200",
              text: "1,0 = ändert die Brennweite nicht", accent: false },
            { tag: "factor 0,8 shows the effect", ticked: true, factorText: "0,8", focal: "1000", aperture: "200",
              text: "wirksam: 800 mm  ·  f/4.0", accent: true },
            { tag: "factor without aperture: accent, no effect text", ticked: true, factorText: "0.8", focal: "1000", aperture: "",
              text: "1,0 = ändert die Brennweite nicht", accent: true },
        ]
    }

    function test_factorReadout(data) {
        const factor = Rules.typedFactor(data.ticked, data.factorText)
        const effFocal = Rules.parseNumber(data.focal) * factor
        const a = Rules.parseNumber(data.aperture)
        const effRatio = effFocal > 0 && a > 0 ? effFocal / a : 0
        const r = Rules.factorReadout(data.ticked, factor, effFocal, effRatio)
        compare(r.text, data.text)
        compare(r.accent, data.accent)
    }

    function test_focalAndRatio_data() {
        return [
            { tag: "ratio from 80/480", aperture: "80", focal: "480", ratio: "6.0" },
            { tag: "ratio tie rounds up", aperture: "100", focal: "425", ratio: "4.3" },
            { tag: "no focal length: empty ratio", aperture: "80", focal: "", ratio: "" },
            { tag: "no aperture: empty ratio", aperture: "", focal: "480", ratio: "" },
        ]
    }

    function test_focalAndRatio(data) {
        compare(Rules.ratioText(data.aperture, data.focal), data.ratio)
    }

    function test_focalFromRatio() {
        compare(Rules.focalText("200", "4,7"), "940")
        compare(Rules.focalText("80", "5"), "400")
        compare(Rules.focalText("", "5"), null)
        compare(Rules.focalText("80", ""), null)
    }

    function test_fieldText() {
        compare(Rules.fieldText(254), "254")
        compare(Rules.fieldText(80.5), "80.5")
        compare(Rules.fieldText(0), "")
        compare(Rules.shortest(0.887), "0.887")
        compare(Rules.shortest(1), "1")
    }

    function test_photoFilter() {
        const filters = Rules.photoNameFilters("Pictures", "All files")
        compare(filters, ["Pictures (*.png *.jpg *.jpeg *.bmp *.webp)", "All files (*)"])
        // A label with parentheses or asterisks does not touch the patterns.
        compare(Rules.photoNameFilters("Bilder (alle *)", "x")[0].slice(-Rules.photoPatterns().join(" ").length - 1),
                Rules.photoPatterns().join(" ") + ")")
    }
}
