.pragma library
.import "NumberText.js" as NumberText

// The arithmetic of the home grid, the telescope tile and the profile sheet: figures are written
// with a point and without grouping whatever the language, typed numbers are read with a comma
// or a point.

const cardWidth = 212
const cardHeight = 200
const outerMargin = 32
// Room for the heading above the grid and the collimation row below it.
const gridReserve = 130

function gridColumns(pageWidth, entryCount) {
    return Math.max(1, Math.min(entryCount, Math.floor((pageWidth - 2 * outerMargin) / cardWidth)))
}

function gridRows(entryCount, columns) {
    return Math.ceil(entryCount / Math.max(1, columns))
}

// Below the window's minimum height the formula would go negative; the grid then has no height.
function gridHeight(rows, pageHeight) {
    return Math.max(0, Math.min(rows * cardHeight, pageHeight - 2 * outerMargin - gridReserve))
}

// Nearest whole number, halves upwards.
function roundHalfUp(value) {
    return Math.floor(value + 0.5)
}

function wholeMm(value) {
    return value > 0 ? roundHalfUp(value) : 0
}

// Exactly `decimals` decimals with a point; a tie rounds up.
function fixed(value, decimals) {
    const scale = Math.pow(10, decimals)
    return (Math.floor(value * scale + 0.5 + 1e-9) / scale).toFixed(decimals)
}

// The shortest decimal form with a point (254, 80.5, 0.887).
function shortest(value) {
    return String(Number(value))
}

// The number at the start of a typed text (a comma counts as a point); no number gives 0, which
// means not given.
function parseNumber(text) {
    const v = NumberText.parse(text)
    return isNaN(v) ? 0 : v
}

// The figures line of a telescope tile: "254/1200 mm  ·  f/4.7"; what is not given is left out.
function specsLine(profile) {
    if (!profile)
        return ""
    const a = wholeMm(profile.apertureMm ?? 0)
    const f = wholeMm(profile.focalLengthMm ?? 0)
    const parts = []
    if (a > 0 && f > 0)
        parts.push(a + "/" + f + " mm")
    else if (a > 0)
        parts.push(qsTranslate("TelescopeCard", "Öffnung %1 mm").arg(a))
    else if (f > 0)
        parts.push(qsTranslate("TelescopeCard", "Brennweite %1 mm").arg(f))
    if ((profile.focalRatio ?? 0) > 0)
        parts.push("f/" + fixed(profile.focalRatio, 1))
    return parts.join("  \u00B7  ")
}

// Design and notes under the name on the sheet.
function sheetSubtitle(profile) {
    if (!profile)
        return ""
    const parts = []
    if ((profile.kind ?? "") !== "")
        parts.push(profile.kind)
    if ((profile.notes ?? "") !== "")
        parts.push(profile.notes)
    return parts.join("   \u00B7   ")
}

// The key figures of the sheet's view face, in their order; an empty value hides a figure.
function keyFigures(profile) {
    const p = profile ?? {}
    const changes = p.correctorChangesFocalLength === true
    const mm = v => (v ?? 0) > 0 ? wholeMm(v) + " mm" : ""
    const ratio = v => (v ?? 0) > 0 ? "f/" + fixed(v, 1) : ""
    const secondary = mm(p.secondaryMinorAxisMm)
    let corrector = ""
    if (p.hasCorrector === true)
        corrector = (p.correctorName ?? "") !== "" ? p.correctorName
                                                 : qsTranslate("TelescopeScreen", "vorhanden")
    return [
        { key: "aperture", label: qsTranslate("TelescopeScreen", "Öffnung"), value: mm(p.apertureMm), footnote: "" },
        { key: "focal", label: qsTranslate("TelescopeScreen", "Brennweite"), value: mm(p.effectiveFocalLengthMm),
          footnote: changes ? qsTranslate("TelescopeScreen", "nativ %1 mm").arg(wholeMm(p.focalLengthMm ?? 0)) : "" },
        { key: "ratio", label: qsTranslate("TelescopeScreen", "Öffnungsverhältnis"), value: ratio(p.effectiveFocalRatio),
          footnote: changes ? qsTranslate("TelescopeScreen", "nativ f/%1").arg(fixed(p.focalRatio ?? 0, 1)) : "" },
        { key: "secondary", label: qsTranslate("TelescopeScreen", "Fangspiegel"), value: secondary,
          footnote: secondary !== "" ? qsTranslate("TelescopeScreen", "kleine Achse") : "" },
        { key: "corrector", label: qsTranslate("TelescopeScreen", "Korrektor"), value: corrector,
          footnote: changes ? qsTranslate("TelescopeScreen", "Faktor %1").arg(fixed(p.correctorFactor ?? 1, 2)) : "" },
    ]
}

// What the corrector's factor does to the typed figures.
function typedFactor(correctorTicked, factorText) {
    if (!correctorTicked)
        return 1.0
    const f = parseNumber(factorText)
    return f > 0 ? f : 1.0
}

function changesFocal(factor) {
    return Math.abs(factor - 1.0) > 0.001
}

// The read-out beside the factor field: { text, accent }.
function factorReadout(correctorTicked, factor, effFocal, effRatio) {
    const accent = changesFocal(factor)
    if (!correctorTicked)
        return { text: qsTranslate("TelescopeScreen", "kein Korrektor im Strahlengang"), accent: false }
    if (accent && effRatio > 0)
        return { text: qsTranslate("TelescopeScreen", "wirksam: %1 mm  ·  f/%2")
                       .arg(roundHalfUp(effFocal)).arg(fixed(effRatio, 1)), accent: true }
    return { text: qsTranslate("TelescopeScreen", "1,0 = ändert die Brennweite nicht"), accent: accent }
}

// The ratio field from aperture and focal length; empty when one is missing.
function ratioText(apertureText, focalText) {
    const a = parseNumber(apertureText)
    const f = parseNumber(focalText)
    return a > 0 && f > 0 ? fixed(f / a, 1) : ""
}

// The focal-length field from aperture and ratio; null leaves the field as it is.
function focalText(apertureText, ratioText) {
    const a = parseNumber(apertureText)
    const r = parseNumber(ratioText)
    return a > 0 && r > 0 ? String(roundHalfUp(a * r)) : null
}

// Why the form would not keep a typed figure as it stands, or "" when it keeps it. The store
// keeps only figures above 0, takes a ratio only as the focal length it gives with an aperture,
// and holds the secondary mirror between 5 mm and the aperture (1000 mm without one) and the
// factor between 0.2 and 5: the line then names the value it saves.
function typedButNotPositive(text) {
    return String(text).trim() !== "" && parseNumber(text) <= 0
}

function notPositiveText() {
    return qsTranslate("TelescopeScreen", "Nur Werte über 0 werden gespeichert.")
}

function sizeProblem(text) {
    return typedButNotPositive(text) ? notPositiveText() : ""
}

function ratioProblem(ratioText, apertureText) {
    if (String(ratioText).trim() === "")
        return ""
    if (typedButNotPositive(ratioText))
        return notPositiveText()
    if (parseNumber(apertureText) <= 0)
        return qsTranslate("TelescopeScreen", "Ohne Öffnung wird das Öffnungsverhältnis nicht gespeichert.")
    return ""
}

function secondaryProblem(secondaryText, apertureText) {
    if (String(secondaryText).trim() === "")
        return ""
    if (typedButNotPositive(secondaryText))
        return notPositiveText()
    const s = parseNumber(secondaryText)
    const a = parseNumber(apertureText)
    const upper = Math.max(5, a > 0 ? a : 1000)
    if (s >= 5 && s <= upper)
        return ""
    return qsTranslate("TelescopeScreen", "Gespeichert wird %1 mm (erlaubt sind %2 bis %3 mm).")
        .arg(shortest(Math.min(Math.max(s, 5), upper))).arg(5).arg(shortest(upper))
}

function factorProblem(correctorTicked, factorText) {
    if (!correctorTicked || String(factorText).trim() === "")
        return ""
    const f = parseNumber(factorText)
    if (f >= 0.2 && f <= 5)
        return ""
    // A factor not above 0 is none, which the store keeps as 1.
    const saved = f > 0 ? Math.min(Math.max(f, 0.2), 5) : 1
    return qsTranslate("TelescopeScreen", "Gespeichert wird der Faktor %1 (erlaubt sind %2 bis %3).")
        .arg(shortest(saved)).arg("0.2").arg(5)
}

// A stored figure as the edit form shows it: 0 (not given) is an empty field.
function fieldText(value) {
    return (value ?? 0) > 0 ? shortest(value) : ""
}

// The picture formats a profile photo may have. Names in capitals (IMG_0001.JPG) match as well:
// the file dialog is told to ignore the case. A file that cannot be read is reported when the
// sheet saves.
const photoPatternList = ["*.png", "*.jpg", "*.jpeg", "*.bmp", "*.webp"]

function photoPatterns() {
    return photoPatternList.slice()
}

// The name filters of the photo dialog: only the labels are translated, so a translation cannot
// change which files are offered.
function photoNameFilters(photoLabel, allFilesLabel) {
    return [photoLabel + " (" + photoPatterns().join(" ") + ")", allFilesLabel + " (*)"]
}
