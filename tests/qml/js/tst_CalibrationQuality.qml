import QtQuick
import QtTest
import "qrc:/qt/qml/KlarVis/js/CalibrationQuality.js" as Q

// The quality scale and its words, shared by the calibration tab and the result dialog.
TestCase {
    name: "CalibrationQuality"

    readonly property string formSentence: "Das ist Form, kein Messfehler: neu messen ändert daran nichts, und der Mittelpunkt bleibt davon unberührt."

    function test_stdDevScale_data() {
        return [
            { tag: "0.499", v: 0.499, index: 0, colour: "#4CAF50" },
            { tag: "0.5", v: 0.5, index: 1, colour: "#8BC34A" },
            { tag: "0.999", v: 0.999, index: 1, colour: "#8BC34A" },
            { tag: "1.0", v: 1.0, index: 2, colour: "#F57F17" },
            { tag: "2.999", v: 2.999, index: 2, colour: "#F57F17" },
            { tag: "3.0", v: 3.0, index: 3, colour: "#E53935" },
            { tag: "not a number", v: NaN, index: 3, colour: "#E53935" },
        ]
    }

    function test_stdDevScale(data) {
        compare(Q.stdDevIndex(data.v), data.index)
        compare(Q.levelColor(Q.stdDevIndex(data.v)), data.colour)
    }

    function test_meaningfulFromFivePoints() {
        verify(!Q.stdDevMeaningful(3))
        verify(!Q.stdDevMeaningful(4))
        verify(Q.stdDevMeaningful(5))
    }

    function test_levelOutOfRange() {
        compare(Q.levelColor(-1), "#4CAF50")
        compare(Q.levelColor(7), "#E53935")
        compare(Q.levelText(9), "ungenau")
    }

    function test_verdict_data() {
        return [
            { tag: "no fit", valid: false, assessable: true, level: 0, text: "" },
            { tag: "not assessable", valid: true, assessable: false, level: 3, text: "Güte nicht bewertbar" },
            { tag: "level 0", valid: true, assessable: true, level: 0, text: "Zentrum exzellent bestimmt" },
            { tag: "level 1", valid: true, assessable: true, level: 1, text: "Zentrum gut bestimmt" },
            { tag: "level 2", valid: true, assessable: true, level: 2, text: "Zentrum brauchbar — mehr Positionen empfohlen" },
            { tag: "level 3", valid: true, assessable: true, level: 3, text: "Zentrum ungenau — bitte neu messen" },
        ]
    }

    function test_verdict(data) {
        compare(Q.verdictText(data.valid, data.assessable, data.level), data.text)
    }

    function test_centerRow() {
        const muted = Q.centerRow(false, 0.3, 3)
        compare(muted.text, "n. def.")
        verify(muted.muted)
        const good = Q.centerRow(true, 0.126, 1)
        compare(good.text, "0.13 px  (gut)")
        compare(good.color, "#8BC34A")
        verify(!good.muted)
    }

    function test_coverage_data() {
        return [
            { tag: "no gap", gap: 0, text: "—" },
            { tag: "negative", gap: -1, text: "—" },
            { tag: "rounded down", gap: 60.4, text: "größte Lücke 60°" },
            { tag: "rounded up", gap: 89.5, text: "größte Lücke 90°" },
        ]
    }

    function test_coverage(data) {
        compare(Q.coverageText(data.gap), data.text)
    }

    function test_roundness_data() {
        return [
            { tag: "2", order: 2, text: "oval  1.23 px" },
            { tag: "3", order: 3, text: "Dreikant  1.23 px" },
            { tag: "4", order: 4, text: "Vierkant  1.23 px" },
            { tag: "5", order: 5, text: "5-Kant  1.23 px" },
            { tag: "7", order: 7, text: "7-Kant  1.23 px" },
        ]
    }

    function test_roundness(data) {
        compare(Q.roundnessText(data.order, 1.234), data.text)
    }

    function test_explanation_data() {
        const notAssessable = "Mit weniger als fünf Messpunkten lässt sich die Genauigkeit nicht beziffern: Formabweichungen sind nicht von Messrauschen zu trennen und verschieben den Mittelpunkt unbemerkt. Das Zentrum ist als Näherung verwendbar."
        const poor = "Die Messpunkte decken den Umlauf nicht gleichmäßig ab — bitte über den vollen Kreis verteilen. Formfehler mitteln sich sonst nicht heraus."
        const random = "Die Streuung ist zufällig verteilt — mehr Frames pro Position oder mehr Messpunkte verbessern das Ergebnis."
        return [
            { tag: "not assessable beats everything", assessable: false, poor: true, order: 3, text: notAssessable },
            { tag: "poor coverage beats a cause", assessable: true, poor: true, order: 3, text: poor },
            { tag: "no dominant order", assessable: true, poor: false, order: 0, text: random },
            { tag: "order 2", assessable: true, poor: false, order: 2,
              text: "Die Bahn ist oval (2. Ordnung). Typische Ursachen: gekippte Rotationsachse oder unrunde Passung. " + formSentence },
            { tag: "order 3", assessable: true, poor: false, order: 3,
              text: "Die Bahn zeigt einen Dreikant (3. Ordnung) — die klassische Signatur eines Bauteils, das im Dreibacken-Futter gespannt und gedreht wurde. " + formSentence },
            { tag: "order 4", assessable: true, poor: false, order: 4,
              text: "Die Bahn zeigt einen Vierkant (4. Ordnung) — typisch für ein Vierbacken-Futter oder eine geschlitzte Spannzange. " + formSentence },
            { tag: "order 5", assessable: true, poor: false, order: 5,
              text: "Die Bahn zeigt einen 5-Kant (5. Ordnung) — meist von der Spannvorrichtung, etwa einer Spannzange mit 5 Schlitzen. " + formSentence },
            { tag: "order 6", assessable: true, poor: false, order: 6,
              text: "Die Bahn zeigt einen 6-Kant (6. Ordnung) — meist von der Spannvorrichtung, etwa einer Spannzange mit 6 Schlitzen. " + formSentence },
            { tag: "order 7", assessable: true, poor: false, order: 7,
              text: "Die Bahn zeigt eine Welligkeit 7. Ordnung — bei so hohen Ordnungen meist Rattermarken aus der Bearbeitung. " + formSentence },
            { tag: "order 9", assessable: true, poor: false, order: 9,
              text: "Die Bahn zeigt eine Welligkeit 9. Ordnung — bei so hohen Ordnungen meist Rattermarken aus der Bearbeitung. " + formSentence },
        ]
    }

    function test_explanation(data) {
        const text = Q.explanation(data.assessable, data.poor, data.order)
        compare(text, data.text)
        verify(text.indexOf("%") < 0, "every placeholder replaced")
    }
}
