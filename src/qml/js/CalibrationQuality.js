.pragma library

.import "NumberText.js" as NumberText

// The quality scale of a calibration and the words for it, shared by the calibration tab and
// the result dialog. Colours are returned as names; where the muted text colour of the palette
// applies, a function says so and the component picks it.

// Excellent, good, usable, inaccurate.
var colors = ["#4CAF50", "#8BC34A", "#F57F17", "#E53935"]

function clampLevel(level) {
    return Math.max(0, Math.min(3, Math.floor(Number(level)) || 0))
}

function levelColor(level) {
    return colors[clampLevel(level)]
}

// Scale index of the radius scatter in pixels; the limits are strict, so 0.5 is already "good"
// and 3.0 "inaccurate". A value that is not a number counts as inaccurate.
function stdDevIndex(stdDev) {
    const v = Number(stdDev)
    if (v < 0.5)
        return 0
    if (v < 1.0)
        return 1
    if (v < 3.0)
        return 2
    return 3
}

// With three points the circle passes through all of them and the scatter is 0 whatever the
// measurement; with four it says hardly more.
function stdDevMeaningful(pointCount) {
    return pointCount > 4
}

function notDefined() {
    return qsTranslate("CalibrationPane", "n. def.")
}

function levelText(level) {
    switch (clampLevel(level)) {
    case 0: return qsTranslate("CalibrationPane", "exzellent")
    case 1: return qsTranslate("CalibrationPane", "gut")
    case 2: return qsTranslate("CalibrationPane", "brauchbar")
    default: return qsTranslate("CalibrationPane", "ungenau")
    }
}

// The central statement of the result dialog.
function verdictText(fitValid, assessable, level) {
    if (!fitValid)
        return ""
    if (!assessable)
        return qsTranslate("Main", "Güte nicht bewertbar")
    switch (clampLevel(level)) {
    case 0: return qsTranslate("Main", "Zentrum exzellent bestimmt")
    case 1: return qsTranslate("Main", "Zentrum gut bestimmt")
    case 2: return qsTranslate("Main", "Zentrum brauchbar — mehr Positionen empfohlen")
    default: return qsTranslate("Main", "Zentrum ungenau — bitte neu messen")
    }
}

// "Zentrum ±" of the quality box: `muted` asks for the palette's muted colour instead of `color`.
function centerRow(assessable, centerSigma, level) {
    if (!assessable)
        return { text: notDefined(), color: "", muted: true }
    return {
        text: NumberText.fixed(centerSigma, 2) + " px  (" + levelText(level) + ")",
        color: levelColor(level),
        muted: false
    }
}

function coverageText(gapDeg) {
    if (!(gapDeg > 0))
        return "—"
    return qsTranslate("CalibrationPane", "größte Lücke %1°").arg(NumberText.integer(gapDeg))
}

function orderName(order) {
    switch (order) {
    case 2: return qsTranslate("CalibrationPane", "oval")
    case 3: return qsTranslate("CalibrationPane", "Dreikant")
    case 4: return qsTranslate("CalibrationPane", "Vierkant")
    default: return qsTranslate("CalibrationPane", "%1-Kant").arg(NumberText.integer(order))
    }
}

function roundnessText(order, amplitude) {
    return orderName(order) + "  " + NumberText.fixed(amplitude, 2) + " px"
}

// The typical mechanical cause of an out-of-roundness of this order; each sentence is looked up
// whole before the order is put in.
function causeSentence(order) {
    const n = NumberText.integer(order)
    if (order === 2)
        return qsTranslate("CalibrationPane", "Die Bahn ist oval (2. Ordnung). Typische Ursachen: gekippte Rotationsachse oder unrunde Passung.")
    if (order === 3)
        return qsTranslate("CalibrationPane", "Die Bahn zeigt einen Dreikant (3. Ordnung) — die klassische Signatur eines Bauteils, das im Dreibacken-Futter gespannt und gedreht wurde.")
    if (order === 4)
        return qsTranslate("CalibrationPane", "Die Bahn zeigt einen Vierkant (4. Ordnung) — typisch für ein Vierbacken-Futter oder eine geschlitzte Spannzange.")
    if (order === 5 || order === 6)
        return qsTranslate("CalibrationPane", "Die Bahn zeigt einen %1-Kant (%1. Ordnung) — meist von der Spannvorrichtung, etwa einer Spannzange mit %1 Schlitzen.").arg(n)
    return qsTranslate("CalibrationPane", "Die Bahn zeigt eine Welligkeit %1. Ordnung — bei so hohen Ordnungen meist Rattermarken aus der Bearbeitung.").arg(n)
}

// The sentence under the quality rows; the first case that holds explains the verdict.
function explanation(assessable, coveragePoor, dominantOrder) {
    if (!assessable)
        return qsTranslate("CalibrationPane", "Mit weniger als fünf Messpunkten lässt sich die Genauigkeit nicht beziffern: Formabweichungen sind nicht von Messrauschen zu trennen und verschieben den Mittelpunkt unbemerkt. Das Zentrum ist als Näherung verwendbar.")
    if (coveragePoor)
        return qsTranslate("CalibrationPane", "Die Messpunkte decken den Umlauf nicht gleichmäßig ab — bitte über den vollen Kreis verteilen. Formfehler mitteln sich sonst nicht heraus.")
    if (!(dominantOrder > 0))
        return qsTranslate("CalibrationPane", "Die Streuung ist zufällig verteilt — mehr Frames pro Position oder mehr Messpunkte verbessern das Ergebnis.")
    return causeSentence(dominantOrder) + " "
        + qsTranslate("CalibrationPane", "Das ist Form, kein Messfehler: neu messen ändert daran nichts, und der Mittelpunkt bleibt davon unberührt.")
}
