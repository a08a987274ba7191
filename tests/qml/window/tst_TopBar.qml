import QtQuick
import QtQuick.Controls.Material
import QtTest
import KlarVis
import "../TestHelpers.js" as Helpers

// The top bar against the real backend: which camera state its status names, the blob pill of a
// running calibration, the start/stop button, and its label readable on its fill in both palettes.
TestCase {
    id: testCase
    name: "TopBar"
    when: windowShown
    visible: true
    width: 1200
    height: 200

    Component {
        id: barComponent
        Item {
            property alias bar: bar
            anchors.fill: parent
            TopBar {
                id: bar
                width: parent.width
                page: "collimation"
                withoutProfile: true
                breadcrumbName: "Ohne Profil"
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        if (Collimation.calibrationActive)
            Collimation.cancelCalibration()
        Collimation.stopCamera()
        Collimation.controller.statusChanged("")
        Settings.language = "de"
    }

    function makeBar(running, framesMissing, pictureStill, framesUnsteady) {
        const host = createTemporaryObject(barComponent, testCase)
        verify(host)
        host.bar.running = running
        host.bar.framesMissing = framesMissing === true
        host.bar.pictureStill = pictureStill === true
        host.bar.framesUnsteady = framesUnsteady === true
        host.bar.pictureAwaited = false
        host.bar.framesDelayed = false
        host.bar.cameraLost = false
        host.bar.cameraLostRepeatedly = false
        return host.bar
    }

    // The first rule that applies: a running camera that keeps letting go soon after each
    // opening, one that let go and is opened again, one that
    // sends no pictures, one whose frames wait for the busy machine, one before its first
    // picture, one whose picture stands still, one that delivers unsteadily, a running camera,
    // else its last report, else not connected.
    function test_statusPrecedence_data() {
        return [
            { tag: "camera keeps letting go", running: true, lostAgain: true, lost: true, framesMissing: true,
              awaited: true, report: "",
              text: "Kamera schaltet sich immer wieder ab – bitte Kabel und Anschluss prüfen", colour: "#F57F17" },
            { tag: "camera keeps letting go, showing its picture", running: true, lostAgain: true, report: "",
              text: "Kamera schaltet sich immer wieder ab – bitte Kabel und Anschluss prüfen", colour: "#F57F17" },
            { tag: "camera keeps letting go, in English", running: true, lostAgain: true, report: "",
              language: "en", text: "Camera keeps switching off – please check the cable and port",
              colour: "#F57F17" },
            { tag: "camera keeps letting go, in Spanish", running: true, lostAgain: true, report: "",
              language: "es", text: "La cámara se apaga una y otra vez – comprueba el cable y el puerto",
              colour: "#F57F17" },
            { tag: "camera keeps letting go, in French", running: true, lostAgain: true, report: "",
              language: "fr", text: "La caméra s’arrête sans cesse – vérifie le câble et le port",
              colour: "#F57F17" },
            { tag: "camera keeps letting go, in Italian", running: true, lostAgain: true, report: "",
              language: "it", text: "La fotocamera continua a spegnersi – controlla il cavo e la porta",
              colour: "#F57F17" },
            { tag: "camera kept letting go, stopped", running: false, lostAgain: true, report: "",
              text: "Kamera nicht verbunden", muted: true },
            { tag: "camera let go", running: true, lost: true, framesMissing: true, awaited: true, report: "",
              text: "Kamera hat sich abgeschaltet – neuer Versuch läuft", colour: "#F57F17" },
            { tag: "camera let go, in English", running: true, lost: true, report: "", language: "en",
              text: "Camera switched off – retrying", colour: "#F57F17" },
            { tag: "camera let go, in Spanish", running: true, lost: true, report: "", language: "es",
              text: "La cámara se ha apagado – reintentando", colour: "#F57F17" },
            { tag: "camera let go, in French", running: true, lost: true, report: "", language: "fr",
              text: "La caméra s’est arrêtée – nouvelle tentative en cours", colour: "#F57F17" },
            { tag: "camera let go, in Italian", running: true, lost: true, report: "", language: "it",
              text: "La fotocamera si è spenta – nuovo tentativo in corso", colour: "#F57F17" },
            { tag: "awaiting the first picture", running: true, awaited: true, report: "",
              text: "Warte auf das erste Bild der Kamera", muted: false },
            { tag: "awaiting the first picture, in English", running: true, awaited: true, report: "",
              language: "en", text: "Waiting for the camera’s first picture", muted: false },
            { tag: "awaiting the first picture, in Spanish", running: true, awaited: true, report: "",
              language: "es", text: "Esperando la primera imagen de la cámara", muted: false },
            { tag: "awaiting the first picture, in French", running: true, awaited: true, report: "",
              language: "fr", text: "En attente de la première image de la caméra", muted: false },
            { tag: "awaiting the first picture, in Italian", running: true, awaited: true, report: "",
              language: "it", text: "In attesa della prima immagine della fotocamera", muted: false },
            { tag: "awaiting after a set-up, no picture wins", running: true, awaited: true, framesMissing: true,
              unsteady: true, report: "", text: "Kamera liefert kein Bild – neuer Versuch läuft", colour: "#F57F17" },
            { tag: "stopped, awaiting before", running: false, awaited: true, report: "",
              text: "Kamera nicht verbunden", muted: true },
            { tag: "frames wait for the machine", running: true, delayed: true, report: "",
              text: "Bild verzögert – Rechner ausgelastet", colour: "#F57F17" },
            { tag: "frames wait for the machine, in English", running: true, delayed: true, report: "",
              language: "en", text: "Picture delayed – computer busy", colour: "#F57F17" },
            { tag: "frames wait for the machine, in Spanish", running: true, delayed: true, report: "",
              language: "es", text: "Imagen retrasada – equipo sobrecargado", colour: "#F57F17" },
            { tag: "frames wait for the machine, in French", running: true, delayed: true, report: "",
              language: "fr", text: "Image retardée – ordinateur surchargé", colour: "#F57F17" },
            { tag: "frames wait for the machine, in Italian", running: true, delayed: true, report: "",
              language: "it", text: "Immagine in ritardo – computer sovraccarico", colour: "#F57F17" },
            { tag: "frames wait, picture still", running: true, delayed: true, still: true, unsteady: true,
              report: "", text: "Bild verzögert – Rechner ausgelastet", colour: "#F57F17" },
            { tag: "running without pictures", running: true, framesMissing: true, report: "",
              text: "Kamera liefert kein Bild – neuer Versuch läuft", colour: "#F57F17" },
            { tag: "running without pictures, in English", running: true, framesMissing: true, report: "",
              language: "en", text: "Camera delivers no picture – retrying", colour: "#F57F17" },
            { tag: "running without pictures, in Spanish", running: true, framesMissing: true, report: "",
              language: "es", text: "La cámara no entrega imagen – reintentando", colour: "#F57F17" },
            { tag: "running without pictures, in French", running: true, framesMissing: true, report: "",
              language: "fr", text: "La caméra ne fournit aucune image – nouvelle tentative en cours",
              colour: "#F57F17" },
            { tag: "running without pictures, in Italian", running: true, framesMissing: true, report: "",
              language: "it", text: "La fotocamera non fornisce immagini – nuovo tentativo in corso",
              colour: "#F57F17" },
            { tag: "stopped, pictures missing before", running: false, framesMissing: true, report: "",
              text: "Kamera nicht verbunden", muted: true },
            // A picture that stopped moving, and a camera that delivers only in bursts.
            { tag: "picture still", running: true, still: true, unsteady: true, report: "",
              text: "Bild steht still – Kamera liefert unregelmäßig", colour: "#F57F17" },
            { tag: "picture still, in English", running: true, still: true, unsteady: true, report: "",
              language: "en", text: "Picture frozen – camera delivers irregularly", colour: "#F57F17" },
            { tag: "picture still, in Spanish", running: true, still: true, unsteady: true, report: "",
              language: "es", text: "Imagen congelada – la cámara entrega de forma irregular", colour: "#F57F17" },
            { tag: "picture still, in French", running: true, still: true, unsteady: true, report: "",
              language: "fr", text: "Image figée – flux de la caméra irrégulier", colour: "#F57F17" },
            { tag: "picture still, in Italian", running: true, still: true, unsteady: true, report: "",
              language: "it", text: "Immagine ferma – flusso della fotocamera irregolare", colour: "#F57F17" },
            { tag: "picture still, no picture at all wins", running: true, framesMissing: true, still: true,
              unsteady: true, report: "", text: "Kamera liefert kein Bild – neuer Versuch läuft", colour: "#F57F17" },
            { tag: "moving between stalls", running: true, unsteady: true, report: "",
              text: "Kamera liefert unregelmäßig", colour: "#F57F17" },
            { tag: "moving between stalls, in English", running: true, unsteady: true, report: "",
              language: "en", text: "Camera delivers irregularly", colour: "#F57F17" },
            { tag: "moving between stalls, in Spanish", running: true, unsteady: true, report: "",
              language: "es", text: "La cámara entrega de forma irregular", colour: "#F57F17" },
            { tag: "moving between stalls, in French", running: true, unsteady: true, report: "",
              language: "fr", text: "Flux de la caméra irrégulier", colour: "#F57F17" },
            { tag: "moving between stalls, in Italian", running: true, unsteady: true, report: "",
              language: "it", text: "Flusso della fotocamera irregolare", colour: "#F57F17" },
            { tag: "stopped, picture still before", running: false, still: true, unsteady: true, report: "",
              text: "Kamera nicht verbunden", muted: true },
            { tag: "running", running: true, report: "", text: "Kamera verbunden", muted: false },
            { tag: "running over a report", running: true, report: "Kamerafehler – bitte Gerät und Verbindung prüfen.",
              text: "Kamera verbunden", muted: false },
            { tag: "running, in English", running: true, report: "", language: "en", text: "Camera connected",
              muted: false },
            { tag: "a report while stopped", running: false, report: "Keine passende Kamera gefunden.",
              text: "Keine passende Kamera gefunden.", muted: true },
            { tag: "a report, translated", running: false, language: "en",
              report: "Kalibrierungszentrum konnte nicht berechnet werden.",
              text: "Calibration center could not be computed.", muted: true },
            { tag: "an unknown report, unchanged", running: false, language: "en", report: "Gerät belegt",
              text: "Gerät belegt", muted: true },
            { tag: "nothing reported", running: false, report: "", text: "Kamera nicht verbunden", muted: true },
            { tag: "nothing reported, in English", running: false, report: "", language: "en",
              text: "Camera not connected", muted: true },
        ]
    }

    function test_statusPrecedence(data) {
        if (data.language)
            Settings.language = data.language
        const bar = makeBar(data.running, data.framesMissing, data.still, data.unsteady)
        bar.pictureAwaited = data.awaited === true
        bar.framesDelayed = data.delayed === true
        bar.cameraLost = data.lost === true
        bar.cameraLostRepeatedly = data.lostAgain === true
        if (data.report !== "")
            Collimation.controller.errorOccurred(data.report)
        const status = Helpers.part(testCase, bar, "cameraStatus")
        verify(status.visible)
        compare(status.text, data.text)
        Helpers.sameColor(testCase, status.color, data.colour ?? (data.muted ? Theme.textMuted : Theme.text))
    }

    // The pill shows only during a calibration on the live view: one blob green with a check mark,
    // any other count red; without a current picture it blames no blob but says that there is
    // no picture, in grey.
    function test_blobPill_data() {
        return [
            { tag: "no blob", count: 0, text: "0 Blobs", fill: "#B71C1C" },
            { tag: "one blob", count: 1, text: "1 Blob ✓", fill: "#388E3C" },
            { tag: "two blobs", count: 2, text: "2 Blobs", fill: "#B71C1C" },
            { tag: "twelve blobs", count: 12, text: "12 Blobs", fill: "#B71C1C" },
            { tag: "no blob, no picture yet", count: 0, awaited: true, text: "Kein Bild", fill: "#757575" },
            { tag: "no blob, no picture any more", count: 0, framesMissing: true, text: "Kein Bild", fill: "#757575" },
            { tag: "one blob, picture still", count: 1, still: true, text: "Kein Bild", fill: "#757575" },
            { tag: "no blob, camera let go", count: 0, lost: true, text: "Kein Bild", fill: "#757575" },
            { tag: "no blob, frames delayed", count: 0, delayed: true, text: "0 Blobs", fill: "#B71C1C" },
            { tag: "one blob, frames delayed", count: 1, delayed: true, text: "1 Blob ✓", fill: "#388E3C" },
            { tag: "no blob, moving but unsteady", count: 0, unsteady: true, text: "0 Blobs", fill: "#B71C1C" },
            { tag: "no picture, in English", count: 0, awaited: true, language: "en", text: "No picture",
              fill: "#757575" },
            { tag: "no picture, in Spanish", count: 0, awaited: true, language: "es", text: "Sin imagen",
              fill: "#757575" },
            { tag: "no picture, in French", count: 0, awaited: true, language: "fr", text: "Pas d’image",
              fill: "#757575" },
            { tag: "no picture, in Italian", count: 0, awaited: true, language: "it", text: "Nessuna immagine",
              fill: "#757575" },
        ]
    }

    function test_blobPill(data) {
        if (data.language)
            Settings.language = data.language
        const bar = makeBar(true, data.framesMissing, data.still, data.unsteady)
        bar.pictureAwaited = data.awaited === true
        bar.framesDelayed = data.delayed === true
        bar.cameraLost = data.lost === true
        const pill = Helpers.part(testCase, bar, "blobPill")
        const label = Helpers.part(testCase, bar, "blobLabel")
        verify(!pill.visible)
        Collimation.startCalibration()
        Collimation.controller.blobsDetected(data.count)
        verify(pill.visible)
        compare(label.text, data.text)
        Helpers.sameColor(testCase, pill.color, data.fill)
        Helpers.sameColor(testCase, label.color, "white")
        // The row lays the pill out once it shows.
        tryCompare(pill, "height", 26)
        compare(pill.radius, 13)
        tryCompare(pill, "width", label.implicitWidth + 16)

        bar.page = "telescope"
        verify(!pill.visible)
        bar.page = "collimation"
        verify(pill.visible)
        Collimation.cancelCalibration()
        verify(!pill.visible)
    }

    // The button starts a stopped camera and stops a running one; its look follows the camera,
    // not the click.
    function test_startStopButton_data() {
        return [
            { tag: "stopped", running: false, text: "Start", fill: Material.Green,
              status: "Keine passende Kamera gefunden." },
            { tag: "running", running: true, text: "Stop", fill: Material.Red, status: "" },
        ]
    }

    function test_startStopButton(data) {
        const bar = makeBar(data.running)
        const button = Helpers.part(testCase, bar, "startStopButton")
        verify(button.visible)
        verify(button.enabled)
        verify(!button.flat)
        compare(button.text, data.text)
        Helpers.sameColor(testCase, button.Material.background, Material.color(data.fill))
        compare(Collimation.status, "")
        // No camera answers in the test, so a start shows itself by its report.
        mouseClick(button)
        compare(Collimation.status, data.status)
        compare(button.text, data.text)
    }

    // Two presses in quick succession reach the button as a click and a double click; the
    // second acts as the first does: a start pressed soon after a stop opens the camera.
    function test_startStopButtonPressedTwiceQuickly_data() {
        return [
            { tag: "stop, then start", running: true },
            { tag: "start, then start again", running: false },
        ]
    }

    function test_startStopButtonPressedTwiceQuickly(data) {
        const bar = makeBar(data.running)
        const button = Helpers.part(testCase, bar, "startStopButton")
        // After the first press the camera is stopped, and what a start there reported is gone:
        // only a start by the second press reports that no camera answers.
        button.clicked.connect(() => {
            bar.running = false
            Collimation.controller.statusChanged("")
        })
        mouseDoubleClickSequence(button)
        compare(Collimation.status, "Keine passende Kamera gefunden.")
        compare(button.text, "Start")
    }

    // Every state the camera part can show, one after the other, as a camera that stalls now and
    // then runs through them: connected, no picture, a calibration's blob counts, stopped, the
    // controller's reports.
    function statusSteps(bar) {
        return [
            ["connected, awaiting the first picture", () => { bar.running = true; bar.pictureAwaited = true }],
            ["connected", () => { bar.pictureAwaited = false }],
            ["no picture", () => { bar.framesMissing = true }],
            ["camera let go", () => { bar.cameraLost = true }],
            ["camera keeps letting go", () => { bar.cameraLostRepeatedly = true }],
            ["camera back", () => { bar.cameraLost = false }],
            ["camera held", () => { bar.cameraLostRepeatedly = false }],
            ["picture again", () => { bar.framesMissing = false }],
            ["picture still", () => { bar.pictureStill = true; bar.framesUnsteady = true }],
            ["moving, unsteady", () => { bar.pictureStill = false }],
            ["frames delayed", () => { bar.framesDelayed = true }],
            ["frames taken", () => { bar.framesDelayed = false; bar.framesUnsteady = false }],
            ["calibrating, no blob", () => { Collimation.startCalibration(); Collimation.controller.blobsDetected(0) }],
            ["calibrating, picture still", () => { bar.pictureStill = true; bar.framesUnsteady = true }],
            ["calibrating, unsteady", () => { bar.pictureStill = false }],
            ["calibrating, awaiting a picture", () => { bar.pictureAwaited = true }],
            ["calibrating, steady", () => { bar.pictureAwaited = false; bar.framesUnsteady = false }],
            ["one blob", () => Collimation.controller.blobsDetected(1) ],
            ["twelve blobs", () => Collimation.controller.blobsDetected(12) ],
            ["calibration over", () => Collimation.cancelCalibration() ],
            ["stopped", () => { bar.running = false }],
            ["camera error", () => Collimation.controller.errorOccurred("Kamerafehler – bitte Gerät und Verbindung prüfen.") ],
            ["no camera", () => Collimation.controller.errorOccurred("Keine passende Kamera gefunden.") ],
            ["fit failed", () => Collimation.controller.errorOccurred("Kalibrierungszentrum konnte nicht berechnet werden.") ],
            ["report gone", () => Collimation.controller.statusChanged("") ],
        ]
    }

    function test_controlsKeepTheirPlace_data() {
        const rows = []
        for (const language of ["de", "en", "es", "fr", "it"]) {
            for (const width of [800, 1024, 1920]) {
                rows.push({ tag: language + ", " + width + " px, without profile", language: language, width: width,
                            name: "Ohne Profil", withoutProfile: true })
                rows.push({ tag: language + ", " + width + " px, long telescope name", language: language,
                            width: width, name: "Refraktor 102/714 auf der Dachterrasse bei den Großeltern" })
            }
        }
        return rows
    }

    // What the user clicks in the bar stays where it is whatever the camera's status says, in
    // every language and window width; the status wraps or is cut in its own room.
    function test_controlsKeepTheirPlace(data) {
        Settings.language = data.language
        const host = createTemporaryObject(barComponent, testCase)
        verify(host)
        const bar = host.bar
        bar.width = data.width
        bar.withoutProfile = data.withoutProfile === true
        bar.breadcrumbName = data.name
        const status = Helpers.part(testCase, bar, "cameraStatus")
        const controls = ["overviewLink", "nameItem", "settingsLink", "startStopButton"]
            .map(name => Helpers.part(testCase, bar, name))
        const places = () => controls.map(c => {
            const p = c.mapToItem(bar, 0, 0)
            return c.objectName + " " + Math.round(p.x) + "+" + Math.round(c.width)
        }).join(", ")
        Helpers.settle(testCase, status)
        const first = places()
        for (const [step, change] of statusSteps(bar)) {
            change()
            Helpers.settle(testCase, status)
            Helpers.settle(testCase, Helpers.part(testCase, bar, "breadcrumb"))
            compare(places(), first, "after \"" + step + "\" (\"" + status.text + "\")")
            const r = status.mapToItem(bar, 0, 0)
            verify(r.y + (status.height - status.contentHeight) / 2 >= -0.5
                   && r.y + (status.height + status.contentHeight) / 2 <= bar.height + 0.5,
                   "\"" + status.text + "\" runs out of the bar in " + status.lineCount + " lines")
            verify(status.contentWidth <= status.width + 0.5, "\"" + status.text + "\" runs out of its room, " + status.contentWidth + " px in " + status.width + " of " + status.parent.width)
            // A wide bar gives every status its line.
            if (data.width >= 1920)
                compare(status.lineCount, 1, "\"" + status.text + "\" wraps in a room " + status.width + " px wide")
            if (status.implicitWidth <= status.width)
                compare(status.lineCount, 1, "\"" + status.text + "\" wraps in a room " + status.width + " px wide")
        }
        // Where the bar has the room, the breadcrumb stands in its middle: on a wide one, and
        // with a short name on one of the least width a normal screen gives.
        if (data.width >= 1920 || (data.width >= 1024 && data.withoutProfile)) {
            const crumb = Helpers.part(testCase, bar, "breadcrumb")
            const middle = crumb.x + crumb.width / 2
            verify(Math.abs(middle - bar.width / 2) <= 1, "the breadcrumb's middle is at " + middle + " of "
                   + bar.width + " px")
        }
    }

    function luminance(c) {
        const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
    }

    // The text colour laid over the fill with its own alpha, as it is drawn.
    function contrast(text, fill) {
        const over = Qt.rgba(text.r * text.a + fill.r * (1 - text.a), text.g * text.a + fill.g * (1 - text.a),
                             text.b * text.a + fill.b * (1 - text.a), 1)
        const a = luminance(over)
        const b = luminance(fill)
        return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
    }

    function test_startButtonReadable_data() {
        return [
            { tag: "light", theme: Material.Light },
            { tag: "dark", theme: Material.Dark },
        ]
    }

    function test_startButtonReadable(data) {
        const host = createTemporaryObject(barComponent, testCase)
        verify(host)
        host.Material.theme = data.theme
        const button = findChild(host.bar, "startStopButton")
        verify(button)
        verify(button.visible)
        const ratio = contrast(button.contentItem.color, button.background.color)
        verify(ratio >= 3, "contrast " + ratio.toFixed(2) + " of " + button.contentItem.color
               + " on " + button.background.color)
    }
}
