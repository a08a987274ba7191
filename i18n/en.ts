<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>klarVis</source>
        <translation>klarVis</translation>
    </message>
    <message>
        <source>Orvantis — präzise Kamerakollimation</source>
        <translation>Orvantis — precise camera collimation</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>Commit:</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Build:</translation>
    </message>
    <message>
        <source>Was ist neu?</source>
        <translation>What’s new?</translation>
    </message>
    <message>
        <source>Nutzungsbedingungen</source>
        <translation>Terms of use</translation>
    </message>
    <message>
        <source>Datenschutz</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>AppearanceColumn</name>
    <message>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Dunkles Design (Dark Mode)</source>
        <translation>Dark theme (Dark Mode)</translation>
    </message>
    <message>
        <source>Sprache / Language</source>
        <translation>Language / Sprache</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>Kamera-Einstellungen (links)</source>
        <translation>Camera settings (left)</translation>
    </message>
    <message>
        <source>Bestimmt nur den Zustand beim App-Start. Während der Session lässt sich das Panel weiter per Pfeil ein-/ausklappen.</source>
        <translation>Only affects the state at app start. The panel can still be toggled with the arrow handle during the session.</translation>
    </message>
    <message>
        <source>Ein-/Ausklappen merken</source>
        <translation>Remember expand/collapse</translation>
    </message>
    <message>
        <source>Parametergruppen mit einem Pfeil vor der Überschrift lassen sich ein- und ausklappen. Ist die Option an, bleibt dieser Zustand beim Beenden erhalten; ist sie aus, starten alle Gruppen wieder im Vorgabezustand.</source>
        <translation>Parameter groups with an arrow before the heading can be expanded and collapsed. When enabled, that state is kept on exit; when disabled, all groups start in their default state again.</translation>
    </message>
    <message>
        <source>Markierungen (rechts)</source>
        <translation>Markings (right)</translation>
    </message>
    <message>
        <source>Tooltips anzeigen</source>
        <translation>Show tooltips</translation>
    </message>
    <message>
        <source>Zoom-Regler anzeigen</source>
        <translation>Show zoom slider</translation>
    </message>
    <message>
        <source>Blendet den Zoom-Regler unten mittig über dem Bild ein/aus.</source>
        <translation>Shows/hides the zoom slider at the bottom center over the image.</translation>
    </message>
</context>
<context>
    <name>Authenticode</name>
    <message>
        <source>Datei ist nicht signiert</source>
        <translation>file is not signed</translation>
    </message>
    <message>
        <source>Signaturpruefung fehlgeschlagen (0x%1)</source>
        <translation>signature check failed (0x%1)</translation>
    </message>
    <message>
        <source>Zertifikat ist abgelaufen</source>
        <translation>certificate has expired</translation>
    </message>
    <message>
        <source>Zertifikatskette endet nicht bei einer vertrauten Stelle</source>
        <translation>certificate chain does not end at a trusted authority</translation>
    </message>
    <message>
        <source>Signatur passt nicht zum Inhalt der Datei</source>
        <translation>signature does not match the file’s content</translation>
    </message>
    <message>
        <source>Aussteller der Signatur nicht lesbar</source>
        <translation>signer of the signature could not be read</translation>
    </message>
    <message>
        <source>signiert von &quot;%1&quot;, erwartet wird &quot;%2&quot;</source>
        <translation>signed by &quot;%1&quot;, expected &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>BlobParameterSection</name>
    <message>
        <source>Blob-Parameter</source>
        <translation>Blob parameters</translation>
    </message>
    <message>
        <source>Min Threshold</source>
        <translation>Min Threshold</translation>
    </message>
    <message>
        <source>Untere Helligkeits-Grenze für die Punkt-Erkennung. Pixel darunter werden ignoriert.</source>
        <translation>Lower brightness limit for point detection. Pixels below are ignored.</translation>
    </message>
    <message>
        <source>Max Threshold</source>
        <translation>Max Threshold</translation>
    </message>
    <message>
        <source>Obere Helligkeits-Grenze für die Punkt-Erkennung. Pixel darüber werden ignoriert.</source>
        <translation>Upper brightness limit for point detection. Pixels above are ignored.</translation>
    </message>
    <message>
        <source>Filter Area</source>
        <translation>Filter Area</translation>
    </message>
    <message>
        <source>Filtert erkannte Punkte nach Größe. Schließt zu kleine oder zu große Flecken aus.</source>
        <translation>Filters detected points by size. Excludes spots that are too small or too large.</translation>
    </message>
    <message>
        <source>Min Area</source>
        <translation>Min Area</translation>
    </message>
    <message>
        <source>Kleinste bzw. größte erlaubte Pixelfläche eines erkannten Punkts.</source>
        <translation>Smallest or largest pixel area allowed for a detected point.</translation>
    </message>
    <message>
        <source>Max Area</source>
        <translation>Max Area</translation>
    </message>
    <message>
        <source>Filter Circularity</source>
        <translation>Filter Circularity</translation>
    </message>
    <message>
        <source>Filtert nach Rundheit. Verhindert dass kantige oder unförmige Flecken erkannt werden.</source>
        <translation>Filters by roundness. Prevents jagged or irregular spots from being detected.</translation>
    </message>
    <message>
        <source>Min Circularity</source>
        <translation>Min Circularity</translation>
    </message>
    <message>
        <source>Wie rund ein Punkt mindestens sein muss. 0 = beliebig, 100 = perfekt rund. Falls keine Zentriermarken erkannt werden, kann dieser Regler etwas verkleinert werden — z.B. auf 80.</source>
        <translation>How round a point must be. 0 = anything, 100 = perfectly round. If center marks aren&apos;t detected, lower this slider a bit — e.g. to 80.</translation>
    </message>
    <message>
        <source>Filter Inertia</source>
        <translation>Filter Inertia</translation>
    </message>
    <message>
        <source>Filtert nach Form-Symmetrie. Schließt langgestreckte oder elliptische Flecken aus.</source>
        <translation>Filters by shape symmetry. Excludes elongated or elliptical spots.</translation>
    </message>
    <message>
        <source>Min Inertia</source>
        <translation>Min Inertia</translation>
    </message>
    <message>
        <source>Wie symmetrisch ein Punkt mindestens sein muss. 0 = beliebig, 100 = perfekt symmetrisch.</source>
        <translation>How symmetric a point must be. 0 = anything, 100 = perfectly symmetric.</translation>
    </message>
    <message>
        <source>Auf Standard zurücksetzen</source>
        <translation>Reset to defaults</translation>
    </message>
    <message>
        <source>Setzt alle Blob-Parameter auf die Werksvorgaben zurück.</source>
        <translation>Resets all blob parameters to their factory defaults.</translation>
    </message>
</context>
<context>
    <name>BugReportDialog</name>
    <message>
        <source>Bug melden</source>
        <translation>Report a bug</translation>
    </message>
    <message>
        <source>Vielen Dank fürs Helfen! Der Report geht direkt an den Support.</source>
        <translation>Thanks for helping! The report goes straight to support.</translation>
    </message>
    <message>
        <source>Kurz: was ist passiert?</source>
        <translation>Briefly: what happened?</translation>
    </message>
    <message>
        <source>Reproschritte, erwartetes vs. tatsächliches Verhalten …</source>
        <translation>Steps to reproduce, expected vs. actual behavior…</translation>
    </message>
    <message>
        <source>Feature vorschlagen</source>
        <translation>Suggest a feature</translation>
    </message>
    <message>
        <source>Welche Funktion wünschst du dir? Erzähl uns von deiner Idee.</source>
        <translation>Which feature do you wish for? Tell us about your idea.</translation>
    </message>
    <message>
        <source>Kurz: was soll klarVis können?</source>
        <translation>Briefly: what should klarVis do?</translation>
    </message>
    <message>
        <source>Was würdest du gerne tun? Wie würde es deinem Workflow helfen?</source>
        <translation>What would you like to do? How would it help your workflow?</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Crash</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>Workflow</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>GUI</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>File could not be loaded.</translation>
    </message>
    <message>
        <source>Screenshot auswählen</source>
        <translation>Choose screenshot</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg)</source>
        <translation>Images (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bitte keine sensiblen Daten (Passwörter, persönliche Adressen) in der Beschreibung. Der Report wird vom Support gelesen + ggf. lange aufbewahrt.</source>
        <translation>Please do not include sensitive data (passwords, personal addresses) in the description. The report is read by support and may be kept long-term.</translation>
    </message>
    <message>
        <source>Titel *</source>
        <translation>Title *</translation>
    </message>
    <message>
        <source>Kategorie *</source>
        <translation>Category *</translation>
    </message>
    <message>
        <source>(bitte wählen)</source>
        <translation>(please select)</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>min. %1 Zeichen (noch %2)</source>
        <translation>min. %1 characters (%2 to go)</translation>
    </message>
    <message>
        <source>Screenshot (optional, max. 5 MB, PNG/JPEG)</source>
        <translation>Screenshot (optional, max. 5 MB, PNG/JPEG)</translation>
    </message>
    <message>
        <source>Anderen Screenshot wählen</source>
        <translation>Choose another screenshot</translation>
    </message>
    <message>
        <source>Datei auswählen…</source>
        <translation>Choose file…</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Aktuelles Log mitschicken (anonymisiert)</source>
        <translation>Include current log (anonymized)</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Vielen Dank! Dein Feature-Vorschlag wurde erfasst.</source>
        <translation>Thank you! Your feature suggestion has been recorded.</translation>
    </message>
    <message>
        <source>Vielen Dank! Der Bug-Report wurde erfasst.</source>
        <translation>Thank you! The bug report has been recorded.</translation>
    </message>
</context>
<context>
    <name>CalibrationPane</name>
    <message>
        <source>n. def.</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>exzellent</source>
        <translation>excellent</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>good</translation>
    </message>
    <message>
        <source>brauchbar</source>
        <translation>usable</translation>
    </message>
    <message>
        <source>ungenau</source>
        <translation>inaccurate</translation>
    </message>
    <message>
        <source>größte Lücke %1°</source>
        <translation>largest gap %1°</translation>
    </message>
    <message>
        <source>oval</source>
        <translation>oval</translation>
    </message>
    <message>
        <source>Dreikant</source>
        <translation>three-lobed</translation>
    </message>
    <message>
        <source>Vierkant</source>
        <translation>four-lobed</translation>
    </message>
    <message>
        <source>%1-Kant</source>
        <translation>%1-lobed</translation>
    </message>
    <message>
        <source>Die Bahn ist oval (2. Ordnung). Typische Ursachen: gekippte Rotationsachse oder unrunde Passung.</source>
        <translation>The path is oval (2nd order). Typical causes: tilted rotation axis or an out-of-round fit.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt einen Dreikant (3. Ordnung) — die klassische Signatur eines Bauteils, das im Dreibacken-Futter gespannt und gedreht wurde.</source>
        <translation>The path shows a three-lobed form (3rd order) — the classic signature of a part clamped and turned in a three-jaw chuck.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt einen Vierkant (4. Ordnung) — typisch für ein Vierbacken-Futter oder eine geschlitzte Spannzange.</source>
        <translation>The path shows a four-lobed form (4th order) — typical of a four-jaw chuck or a slotted collet.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt einen %1-Kant (%1. Ordnung) — meist von der Spannvorrichtung, etwa einer Spannzange mit %1 Schlitzen.</source>
        <translation>The path shows a %1-lobed form (order %1) — usually from the clamping device, e.g. a collet with %1 slots.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt eine Welligkeit %1. Ordnung — bei so hohen Ordnungen meist Rattermarken aus der Bearbeitung.</source>
        <translation>The path shows waviness of order %1 — at such high orders usually chatter marks from machining.</translation>
    </message>
    <message>
        <source>Mit weniger als fünf Messpunkten lässt sich die Genauigkeit nicht beziffern: Formabweichungen sind nicht von Messrauschen zu trennen und verschieben den Mittelpunkt unbemerkt. Das Zentrum ist als Näherung verwendbar.</source>
        <translation>With fewer than five measurement points the accuracy cannot be quantified: form deviations cannot be separated from measurement noise and shift the center unnoticed. The center is usable as an approximation.</translation>
    </message>
    <message>
        <source>Die Messpunkte decken den Umlauf nicht gleichmäßig ab — bitte über den vollen Kreis verteilen. Formfehler mitteln sich sonst nicht heraus.</source>
        <translation>The measurement points do not cover the revolution evenly — please distribute them over the full circle. Otherwise form errors do not average out.</translation>
    </message>
    <message>
        <source>Die Streuung ist zufällig verteilt — mehr Frames pro Position oder mehr Messpunkte verbessern das Ergebnis.</source>
        <translation>The scatter is randomly distributed — more frames per position or more measurement points improve the result.</translation>
    </message>
    <message>
        <source>Das ist Form, kein Messfehler: neu messen ändert daran nichts, und der Mittelpunkt bleibt davon unberührt.</source>
        <translation>This is form, not a measurement error: re-measuring changes nothing, and the center remains unaffected.</translation>
    </message>
    <message>
        <source>Position %1 von %2</source>
        <translation>Position %1 of %2</translation>
    </message>
    <message>
        <source>⚠ Kein Zentrum berechenbar – bitte abbrechen und neu starten</source>
        <translation>⚠ No center could be computed – please cancel and start again</translation>
    </message>
    <message>
        <source>✓ Blob im Sektor – bereit zum Messen</source>
        <translation>✓ Blob in sector – ready to measure</translation>
    </message>
    <message>
        <source>⟳ Kamera auf Sektor drehen</source>
        <translation>⟳ Rotate camera onto sector</translation>
    </message>
    <message>
        <source>⚠ Kein Bild von der Kamera</source>
        <translation>⚠ No picture from the camera</translation>
    </message>
    <message>
        <source>⚠ Kein Blob sichtbar</source>
        <translation>⚠ No blob visible</translation>
    </message>
    <message>
        <source>%1 Blobs – bitte einen wählen</source>
        <translation>%1 blobs – please select one</translation>
    </message>
    <message>
        <source>Position messen</source>
        <translation>Measure position</translation>
    </message>
    <message>
        <source>Messe… %1 / %2</source>
        <translation>Measuring… %1 / %2</translation>
    </message>
</context>
<context>
    <name>CalibrationResultSection</name>
    <message>
        <source>Taubin-Fit (%1 Punkte)</source>
        <translation>Taubin fit (%1 points)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Std-Abw.</source>
        <translation>Std-dev</translation>
    </message>
    <message>
        <source>Messgüte</source>
        <translation>Measurement quality</translation>
    </message>
    <message>
        <source>Zentrum ±</source>
        <translation>Center ±</translation>
    </message>
    <message>
        <source>Winkelabdeckung</source>
        <translation>Angular coverage</translation>
    </message>
    <message>
        <source>Rundheit</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>Detailauswertung</source>
        <translation>Detailed analysis</translation>
    </message>
</context>
<context>
    <name>CalibrationRunControls</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Messpositionen</source>
        <translation>Measurement positions</translation>
    </message>
    <message>
        <source>Anzahl Mess-Punkte für die Sensor-Kalibrierung (3–15). Mehr Punkte = robusteres Ergebnis. Bei genau 3 Punkten lässt sich die Standardabweichung nicht bewerten; ab 5 Punkten bestimmt klarVis zusätzlich die Rundheitsform.</source>
        <translation>Number of measurement points for sensor calibration (3–15). More points = more robust result. With exactly 3 points the standard deviation cannot be assessed; from 5 points on klarVis also determines the roundness form.</translation>
    </message>
    <message>
        <source>Weniger als 6 Messpunkte: Formabweichungen wie ein Dreikant sind dann nicht erkennbar und verschieben den berechneten Mittelpunkt. Die angezeigte Genauigkeit ist in diesem Fall zu optimistisch. Klicken für Details im Handbuch.</source>
        <translation>Fewer than 6 measurement points: form deviations such as a three-lobed shape cannot be detected and will shift the computed center. The accuracy shown is too optimistic in this case. Click for details in the manual.</translation>
    </message>
    <message>
        <source>Frames / Position</source>
        <translation>Frames / position</translation>
    </message>
    <message>
        <source>Wie viele Bilder pro Mess-Punkt gemittelt werden. Mehr Frames glätten das Rauschen, dauert aber länger.</source>
        <translation>How many frames are averaged per measurement point. More frames reduce noise but take longer.</translation>
    </message>
    <message>
        <source>Kalibrierung läuft…</source>
        <translation>Calibration running…</translation>
    </message>
    <message>
        <source>Kalibrierung starten</source>
        <translation>Start calibration</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CameraProfileColumn</name>
    <message>
        <source>Kamera-Profil</source>
        <translation>Camera profile</translation>
    </message>
    <message>
        <source>Keine Kamera ausgewählt</source>
        <translation>No camera selected</translation>
    </message>
    <message>
        <source>ohne Teleskop</source>
        <translation>no telescope</translation>
    </message>
    <message>
        <source>Kameraeinstellungen wiederherstellen</source>
        <translation>Restore camera settings</translation>
    </message>
    <message>
        <source>Kalibrierung wiederherstellen</source>
        <translation>Restore calibration</translation>
    </message>
    <message>
        <source>Gespeicherte Bildmitte:</source>
        <translation>Saved image center:</translation>
    </message>
    <message>
        <source>noch nicht gespeichert</source>
        <translation>not saved yet</translation>
    </message>
    <message>
        <source>Profil aktualisieren</source>
        <translation>Update profile</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>CameraSettingsPane</name>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Bildgröße und Bildrate aus den von der Kamera unterstützten Modi. Nur im gestoppten Zustand änderbar. Die Kalibrierung wird pro Auflösung gespeichert und beim Verbinden dieser Auflösung wiederhergestellt.</source>
        <translation>Image size and frame rate from the modes the camera supports. Can only be changed while stopped. The calibration is saved per resolution and restored when connecting at that resolution.</translation>
    </message>
    <message>
        <source>Kamera-Eigenschaften</source>
        <translation>Camera properties</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Wie lange der Sensor pro Frame Licht sammelt. Länger = heller, aber empfindlicher für Bewegung. AUTO = Treiber wählt selbst.</source>
        <translation>How long the sensor collects light per frame. Longer = brighter, but more motion blur. AUTO = the driver decides.</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Verschiebt das ganze Bild heller oder dunkler, ohne die Belichtung zu ändern. Praktisch um Schatten anzuheben.</source>
        <translation>Shifts the whole image brighter or darker without changing exposure. Useful for lifting shadows.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Spreizt helle und dunkle Bereiche auseinander. Feine Strukturen werden sichtbarer, das Rauschen aber auch.</source>
        <translation>Stretches bright and dark areas apart. Makes fine details more visible, but also the noise.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Wie kräftig die Farben sind. 0 = Schwarz-Weiß, hoch = bunter. Hat keinen Effekt auf Mono-Kameras.</source>
        <translation>How vivid the colors are. 0 = grayscale, high = saturated. No effect on mono cameras.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Verstärkt das Sensorsignal nach der Belichtung. Heller bei kurzer Belichtung, dafür mehr Rauschen — entspricht &apos;ISO&apos; bei Astrokameras.</source>
        <translation>Amplifies the sensor signal after exposure. Brighter at short exposures, but more noise — equivalent to &apos;ISO&apos; on astro cameras.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Stellt die Linse manuell ein. Bei den meisten USB-Webcams: Wert 0 = Autofokus.</source>
        <translation>Manual lens position. On most USB webcams: value 0 = autofocus.</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Zentrum &amp; Ansicht</source>
        <translation>Center &amp; View</translation>
    </message>
    <message>
        <source>Zentrum gesperrt – klicken zum Entsperren</source>
        <translation>Center locked – click to unlock</translation>
    </message>
    <message>
        <source>Zentrum entsperrt – klicken zum Sperren</source>
        <translation>Center unlocked – click to lock</translation>
    </message>
    <message>
        <source>Zentrum X</source>
        <translation>Center X</translation>
    </message>
    <message>
        <source>X-Position des Bildmittelpunkts in Pixeln. Bezugspunkt für alle Overlay-Kreise und das Fadenkreuz. Hier können auch Zentrierwerte anderer Hersteller eingegeben werden (bspw. OCAL).</source>
        <translation>X position of the image center in pixels. Reference point for all overlay rings and the crosshair. Center values from other tools (e.g. OCAL) can also be entered here.</translation>
    </message>
    <message>
        <source>Zentrum Y</source>
        <translation>Center Y</translation>
    </message>
    <message>
        <source>Y-Position des Bildmittelpunkts in Pixeln. Bezugspunkt für alle Overlay-Kreise und das Fadenkreuz. Hier können auch Zentrierwerte anderer Hersteller eingegeben werden (bspw. OCAL).</source>
        <translation>Y position of the image center in pixels. Reference point for all overlay rings and the crosshair. Center values from other tools (e.g. OCAL) can also be entered here.</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Verschiebt die Overlays relativ zum Bildmittelpunkt — z.B. wenn die Optik nicht zentriert auf dem Sensor sitzt. Nicht nötig wenn die Kamera mit Optik kalibriert wurde — dann sollten die Werte 0 sein.</source>
        <translation>Shifts the overlays relative to the image center — e.g. when the optics aren&apos;t centered on the sensor. Not needed if camera-with-optics was calibrated; values should be 0 then.</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <source>Horizontale bzw. vertikale Verschiebung der Overlays gegen das Zentrum, in Pixeln.</source>
        <translation>Horizontal or vertical shift of the overlays relative to the center, in pixels.</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Offset Y</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Bildvergrößerung in der Anzeige. 0 = volle Höhe ohne Beschneidung, 100 = maximaler Zoom. Mausrad und Pinch zoomen parallel.</source>
        <translation>View zoom. 0 = full height without cropping, 100 = max zoom. Mouse wheel and pinch also zoom.</translation>
    </message>
    <message>
        <source>Bildmitte übernehmen?</source>
        <translation>Save image center?</translation>
    </message>
    <message>
        <source>Nicht speichern</source>
        <translation>Don’t save</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Die eingestellte Bildmitte gilt zunächst nur für diese Sitzung. Soll sie gespeichert und beim nächsten Verbinden dieser Kamera wiederhergestellt werden?</source>
        <translation>The image center you set applies to this session only. Save it and restore it the next time this camera connects?</translation>
    </message>
    <message>
        <source>Die eingestellte Bildmitte gilt zunächst nur für diese Sitzung. Soll sie zu „%1“ gespeichert und beim nächsten Verbinden dieser Kamera wiederhergestellt werden?</source>
        <translation>The image center you set applies to this session only. Save it to “%1” and restore it the next time this camera connects?</translation>
    </message>
    <message>
        <source>Zentrum %1 / %2  ·  %3</source>
        <translation>Center %1 / %2  ·  %3</translation>
    </message>
    <message>
        <source>Von Hand eingestellt — der Wert gilt weiterhin nicht als kalibriert.</source>
        <translation>Set by hand — the value still does not count as calibrated.</translation>
    </message>
</context>
<context>
    <name>CatalogSelector</name>
    <message>
        <source>Eintrag anlegen</source>
        <translation>Add entry</translation>
    </message>
    <message>
        <source>Bezeichnung *</source>
        <translation>Name *</translation>
    </message>
    <message>
        <source>Diesen Eintrag gibt es bereits.</source>
        <translation>This entry already exists.</translation>
    </message>
    <message>
        <source>Ähnlich wie „%1“. Wenn das dasselbe Gerät ist, nimm den vorhandenen Eintrag — Ergebnisse unter zwei Schreibweisen lassen sich später nicht gemeinsam auswerten.</source>
        <translation>Similar to “%1”. If this is the same device, use the existing entry — results under two spellings cannot be evaluated together later.</translation>
    </message>
    <message>
        <source>Brennweiten-Faktor</source>
        <translation>Focal length factor</translation>
    </message>
    <message>
        <source>leer lassen, wenn unbekannt</source>
        <translation>leave empty if unknown</translation>
    </message>
    <message>
        <source>Ein reiner Komakorrektor hat 1,0 — er ändert die Brennweite nicht. Bleibt das Feld leer, wird beim Auswählen nichts vorgegeben.</source>
        <translation>A pure coma corrector has 1.0 — it does not change the focal length. If the field is left empty, nothing is filled in when the entry is chosen.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Anlegen</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>CircleSettingsRow</name>
    <message>
        <source>Kreis %1</source>
        <translation>Circle %1</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Stil</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Durchgehend</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Gestrichelt</source>
        <translation>Dashed</translation>
    </message>
    <message>
        <source>Gepunktet</source>
        <translation>Dotted</translation>
    </message>
    <message>
        <source>Strich-Punkt</source>
        <translation>Dash-dot</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>ColorInputs</name>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
</context>
<context>
    <name>CrashRecoveryDialog</name>
    <message>
        <source>klarVis ist beim letzten Mal abgestürzt</source>
        <translation>klarVis crashed last time</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Hilf uns das zu fixen — schick uns die Crash-Info.</source>
        <translation>Help us fix this — send us the crash info.</translation>
    </message>
    <message>
        <source>Wir haben einen Crash-Bericht gespeichert. Der Bericht enthält:

• Was schiefgegangen ist (Fehlercode + Modul)
• Die letzten Log-Zeilen vor dem Absturz (anonymisiert)
• App-Version und Build-Info

E-Mail-Adressen und dein Benutzerordner werden vor dem Senden unkenntlich gemacht.</source>
        <translation>A crash report was saved. The report contains:

• What went wrong (error code + module)
• The last log lines before the crash (anonymized)
• App version and build info

E-mail addresses and your home folder are masked before sending.</translation>
    </message>
    <message>
        <source>Crash-Details anzeigen</source>
        <translation>Show crash details</translation>
    </message>
    <message>
        <source>Mit Beschreibung</source>
        <translation>With description</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>DataNoticeBanner</name>
    <message>
        <source>Deine Einstellungen ließen sich nicht lesen. Es gilt der Stand aus der Sicherungskopie vom %1.</source>
        <translation>Your settings could not be read. The state from the backup copy of %1 applies.</translation>
    </message>
    <message>
        <source>Deine Einstellungen ließen sich nicht lesen. Es gilt der Stand aus der Sicherungskopie.</source>
        <translation>Your settings could not be read. The state from the backup copy applies.</translation>
    </message>
    <message>
        <source>Die Datei deiner Einstellungen fehlte. Sie wurden aus der Sicherungskopie vom %1 wiederhergestellt.</source>
        <translation>The file of your settings was missing. They were restored from the backup copy of %1.</translation>
    </message>
    <message>
        <source>Die Datei deiner Einstellungen fehlte. Sie wurden aus der Sicherungskopie wiederhergestellt.</source>
        <translation>The file of your settings was missing. They were restored from the backup copy.</translation>
    </message>
    <message>
        <source>Deine Einstellungen und ihre Sicherungskopie ließen sich nicht lesen. Es gelten die Vorgabewerte.</source>
        <translation>Neither your settings nor their backup copy could be read. The default values apply.</translation>
    </message>
    <message>
        <source>Deine Einstellungen ließen sich nur teilweise lesen. Was nicht lesbar war, hat seinen Vorgabewert.</source>
        <translation>Your settings could only be read in part. What could not be read has its default value.</translation>
    </message>
    <message>
        <source>Die Sicherungskopie deiner Einstellungen ließ sich nicht lesen. Deine Einstellungen selbst sind vollständig und gelten weiter.</source>
        <translation>The backup copy of your settings could not be read. Your settings themselves are complete and still apply.</translation>
    </message>
    <message>
        <source>Die Liste deiner Teleskope ließ sich nur teilweise lesen. Was nicht lesbar war, fehlt in der Liste.</source>
        <translation>The list of your telescopes could only be read in part. What could not be read is missing from the list.</translation>
    </message>
    <message>
        <source>Die Liste deiner eigenen Bauarten ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Auswahl.</source>
        <translation>The list of your own telescope designs could not be read in full. What could not be read is missing from the choice.</translation>
    </message>
    <message>
        <source>Die Liste deiner eigenen Korrektoren ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Auswahl.</source>
        <translation>The list of your own correctors could not be read in full. What could not be read is missing from the choice.</translation>
    </message>
    <message>
        <source>Eine Datei deiner Fokus-Presets ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Liste.</source>
        <translation>A file of your focus presets could not be read in full. What could not be read is missing from the list.</translation>
    </message>
    <message>
        <source>Eine Kopie der Datei liegt unter:</source>
        <translation>A copy of the file is at:</translation>
    </message>
    <message>
        <source>Kopien der Dateien liegen unter:</source>
        <translation>Copies of the files are at:</translation>
    </message>
    <message>
        <source>Es ließ sich keine Kopie anlegen. Die Datei bleibt unverändert, bis sie beiseitegelegt werden kann:</source>
        <translation>No copy could be made. The file stays unchanged until it can be set aside:</translation>
    </message>
    <message>
        <source>Verstanden</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Die andere Fassung liegt unter:</source>
        <translation>The other version is at:</translation>
    </message>
    <message>
        <source>Die Datei „crash.txt“ ist kein Absturzbericht, den das Programm anbieten darf: Sie hat einen zweiten Namen, ist eine Verknüpfung oder enthält keinen Bericht. Sie wurde beiseitegelegt und wird nicht gesendet.</source>
        <translation>The file “crash.txt” is not a crash report the program may offer: it has a second name, is a link or holds no report. It was set aside and will not be sent.</translation>
    </message>
    <message>
        <source>Die Datei liegt jetzt unter:</source>
        <translation>The file is now at:</translation>
    </message>
    <message>
        <source>Wo KlarVis %1 speichert, lag keine gewöhnliche Datei, sondern eine Verknüpfung oder ein anderer Eintrag. KlarVis hat ihn beiseitegelegt, ohne ihm zu folgen, und die Datei neu gespeichert.</source>
        <translation>Where KlarVis saves %1, there was no ordinary file but a link or another entry. KlarVis moved it aside without following it and saved the file anew.</translation>
    </message>
    <message>
        <source>deine Einstellungen</source>
        <translation>your settings</translation>
    </message>
    <message>
        <source>die Liste deiner Teleskope</source>
        <translation>the list of your telescopes</translation>
    </message>
    <message>
        <source>die Liste deiner eigenen Korrektoren</source>
        <translation>the list of your own correctors</translation>
    </message>
    <message>
        <source>die Liste deiner eigenen Bauarten</source>
        <translation>the list of your own designs</translation>
    </message>
    <message>
        <source>deine Fokus-Presets</source>
        <translation>your focus presets</translation>
    </message>
    <message>
        <source>eine Datei</source>
        <translation>a file</translation>
    </message>
    <message>
        <source>Der Eintrag liegt jetzt unter:</source>
        <translation>The entry is now at:</translation>
    </message>
    <message>
        <source>Ein anderes Programm hat %1 geändert, während KlarVis lief. KlarVis hat seinen Stand gespeichert und die Fassung des anderen Programms aufbewahrt. Sie zeigt die Datei so, wie das andere Programm sie hinterlassen hat, ohne das, was du zuletzt in KlarVis geändert hast. Um eine Änderung daraus zu übernehmen, nimm sie in KlarVis selbst vor. Kopiere die Fassung nicht an die Stelle der Datei: Was du zuletzt in KlarVis geändert hast, ginge verloren.</source>
        <translation>Another program changed %1 while KlarVis was running. KlarVis saved its own state and kept the other program’s version. It shows the file as the other program left it, without what you changed last in KlarVis. To take over a change from it, make that change in KlarVis itself. Do not copy the kept version over the file: what you changed last in KlarVis would be lost.</translation>
    </message>
    <message>
        <source>Beim Abschalten von „Presets beim Start wiederherstellen“ hat KlarVis die Datei deiner Fokus-Presets entfernt. Ein anderes Programm hatte sie geändert; seine Fassung ist aufbewahrt. Solange das Wiederherstellen abgeschaltet ist, liest KlarVis keine Preset-Datei, auch keine zurückkopierte. Um ihre Presets zu übernehmen, kopiere die Fassung unter dem Namen der entfernten Datei zurück und schalte das Wiederherstellen wieder ein: KlarVis liest sie dann ein und behält die Presets, die es gerade zeigt.</source>
        <translation>When “Restore presets on startup” was switched off, KlarVis removed the file of your focus presets. Another program had changed it; its version was kept. While restoring is off, KlarVis reads no preset file, not even one copied back. To take over its presets, copy the kept version back under the removed file’s name and switch restoring on again: KlarVis then reads it and keeps the presets it shows now.</translation>
    </message>
    <message>
        <source>Beim Abschalten von „Presets beim Start wiederherstellen“ lag an der Stelle der Datei deiner Fokus-Presets keine gewöhnliche Datei, sondern eine Verknüpfung oder ein anderer Eintrag. KlarVis hat ihn beiseitegelegt, ohne ihm zu folgen; worauf er zeigt, bleibt unberührt.</source>
        <translation>When “Restore presets on startup” was switched off, there was no ordinary file where your focus presets are kept, but a link or another entry. KlarVis moved it aside without following it; what it points to stays untouched.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es %1 speicherte, und die Datei fehlte danach. KlarVis hat die Fassung davor wieder an ihren Platz gelegt: Was du zuletzt vor dem Beenden geändert hattest, fehlt darin.</source>
        <translation>KlarVis was ended while it was saving %1, and the file was missing afterwards. KlarVis has put the version from before back in its place: what you changed last before the end is not in it.</translation>
    </message>
    <message>
        <source>Der Ordner deiner KlarVis-Daten liegt auf einem Dateisystem, auf dem KlarVis deine Listen nicht vor einem anderen Programm schützen kann: Legt ein anderes Programm eine eigene Fassung einer Liste ab, während KlarVis sie speichert, kann diese Fassung ohne Hinweis verloren gehen. Ändere die Dateien in diesem Ordner nicht mit anderen Programmen, solange KlarVis läuft.</source>
        <translation>The folder of your KlarVis data lies on a file system on which KlarVis cannot protect your lists from another program: if another program puts its own version of a list there while KlarVis is saving it, that version can be lost without a word. Do not change the files in this folder with other programs while KlarVis is running.</translation>
    </message>
    <message>
        <source>Der Ordner:</source>
        <translation>The folder:</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es %1 speicherte, und die Datei fehlte danach. KlarVis hat die Fassung, die es schon vollständig geschrieben hatte, an ihren Platz gelegt.</source>
        <translation>KlarVis was ended while it was saving %1, and the file was missing afterwards. KlarVis has put the version it had already written in full in its place.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei %2 Fassungen für %1 gefunden, die es nicht als seine eigenen nachweisen kann: seine eigenen aus einem abgebrochenen Speichern, Kopien von dir oder Fassungen eines anderen Programms. Sie bleiben, wo sie liegen.</source>
        <translation>At start, KlarVis found %2 versions for %1 beside the file that it could not prove to be its own: its own from an interrupted save, copies of yours or versions of another program. They stay where they are.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei eine Fassung für %1 gefunden, die es nicht als seine eigene nachweisen kann: seine eigene aus einem abgebrochenen Speichern, eine Kopie von dir oder die Fassung eines anderen Programms. Sie bleibt, wo sie liegt.</source>
        <translation>At start, KlarVis found a version for %1 beside the file that it could not prove to be its own: its own from an interrupted save, a copy of yours or another program’s version. It stays where it is.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei für %1 %2 Verknüpfungen oder andere Einträge unter Namen gefunden, unter denen es Fassungen aufbewahrt. KlarVis ist ihnen nicht gefolgt; sie bleiben, wo sie liegen.</source>
        <translation>At start, KlarVis found %2 links or other entries beside the file for %1, under names under which it keeps versions. KlarVis did not follow them; they stay where they are.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei für %1 eine Verknüpfung oder einen anderen Eintrag unter einem Namen gefunden, unter dem es Fassungen aufbewahrt. KlarVis ist ihm nicht gefolgt; er bleibt, wo er liegt.</source>
        <translation>At start, KlarVis found a link or another entry beside the file for %1, under a name under which it keeps versions. KlarVis did not follow it; it stays where it is.</translation>
    </message>
    <message>
        <source>Die Fassungen liegen unter:</source>
        <translation>The versions are at:</translation>
    </message>
    <message>
        <source>Die Fassung liegt unter:</source>
        <translation>The version is at:</translation>
    </message>
    <message>
        <source>Die Einträge liegen unter:</source>
        <translation>The entries are at:</translation>
    </message>
    <message>
        <source>Der Eintrag liegt unter:</source>
        <translation>The entry is at:</translation>
    </message>
    <message>
        <source>Beim Entfernen eines Teleskops hat KlarVis die Datei seiner Fokus-Presets gelöscht. Ein anderes Programm hatte sie geändert; seine Fassung ist im Ordner des entfernten Teleskops aufbewahrt. KlarVis liest sie nicht mehr, denn sie gehört zu keinem Teleskop in deiner Liste. Brauchst du sie nicht, kannst du sie mit dem Ordner löschen.</source>
        <translation>When a telescope was removed, KlarVis deleted the file of its focus presets. Another program had changed it; its version is kept in the removed telescope’s folder. KlarVis no longer reads it, as it belongs to no telescope in your list. If you do not need it, you can delete it together with the folder.</translation>
    </message>
    <message>
        <source>Beim Entfernen eines Teleskops lag an der Stelle der Datei seiner Fokus-Presets keine gewöhnliche Datei, sondern eine Verknüpfung oder ein anderer Eintrag. KlarVis hat ihn im Ordner des entfernten Teleskops beiseitegelegt, ohne ihm zu folgen; worauf er zeigt, bleibt unberührt.</source>
        <translation>When a telescope was removed, the place of its focus presets file held no ordinary file but a link or another entry. KlarVis set it aside in the removed telescope’s folder without following it; what it points to stays untouched.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es das Teleskop „%1“ entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste, sein Bild und seine Fokus-Presets sind gelöscht.</source>
        <translation>KlarVis was ended while it was removing the telescope “%1”. At this start it finished the removal: the telescope is no longer in the list, and its image and focus presets are deleted.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es ein Teleskop entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste, sein Bild und seine Fokus-Presets sind gelöscht.</source>
        <translation>KlarVis was ended while it was removing a telescope. At this start it finished the removal: the telescope is no longer in the list, and its image and focus presets are deleted.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es das Teleskop „%1“ entfernte, bevor es aus der Liste genommen war. Das Teleskop ist mit Bild und Fokus-Presets noch da. Entferne es erneut, wenn du es nicht mehr brauchst.</source>
        <translation>KlarVis was ended while it was removing the telescope “%1”, before it was taken out of the list. The telescope is still there, with its image and focus presets. Remove it again if you no longer need it.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es ein Teleskop entfernte, bevor es aus der Liste genommen war. Das Teleskop ist mit Bild und Fokus-Presets noch da. Entferne es erneut, wenn du es nicht mehr brauchst.</source>
        <translation>KlarVis was ended while it was removing a telescope, before it was taken out of the list. The telescope is still there, with its image and focus presets. Remove it again if you no longer need it.</translation>
    </message>
    <message>
        <source>Was KlarVis nicht als sein eigenes erkennt, bleibt in seinem Ordner:</source>
        <translation>What KlarVis does not recognise as its own stays in its folder:</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es das Teleskop „%1“ entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste. Fokus-Presets, die KlarVis nicht als seine eigenen erkennt (etwa aus einem kopierten Datenordner oder von einem anderen Programm geändert), hat es nicht gelöscht: Sie bleiben im Ordner des Teleskops, bis du ihn löschst.</source>
        <translation>KlarVis was ended while it was removing the telescope “%1”. At this start it finished the removal: the telescope is no longer in the list. Focus presets that KlarVis does not recognise as its own (from a copied data folder, say, or changed by another program) were not deleted: they stay in the telescope’s folder until you delete it.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es ein Teleskop entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste. Fokus-Presets, die KlarVis nicht als seine eigenen erkennt (etwa aus einem kopierten Datenordner oder von einem anderen Programm geändert), hat es nicht gelöscht: Sie bleiben im Ordner des Teleskops, bis du ihn löschst.</source>
        <translation>KlarVis was ended while it was removing a telescope. At this start it finished the removal: the telescope is no longer in the list. Focus presets that KlarVis does not recognise as its own (from a copied data folder, say, or changed by another program) were not deleted: they stay in the telescope’s folder until you delete it.</translation>
    </message>
    <message>
        <source>KlarVis hat das Teleskop „%1“ entfernt. Fokus-Presets, die KlarVis nicht als seine eigenen erkennt (etwa von einem anderen Programm geändert oder von dir kopiert), hat es nicht gelöscht: Sie bleiben im Ordner des Teleskops, bis du ihn löschst.</source>
        <translation>KlarVis removed the telescope “%1”. Focus presets that KlarVis does not recognise as its own (changed by another program, say, or copied by you) were not deleted: they stay in the telescope’s folder until you delete it.</translation>
    </message>
    <message>
        <source>KlarVis hat das Teleskop „%1“ entfernt, sein Bild und seine Fokus-Presets sind gelöscht. Sein Ordner bleibt, denn darin liegt, was KlarVis nicht als sein eigenes erkennt, etwa eine Kopie von dir. Brauchst du es nicht, kannst du den Ordner löschen.</source>
        <translation>KlarVis removed the telescope “%1”, and its image and focus presets are deleted. Its folder stays, as it holds what KlarVis does not recognise as its own, such as a copy of yours. If you do not need it, you can delete the folder.</translation>
    </message>
    <message>
        <source>Der Ordner des entfernten Teleskops:</source>
        <translation>The removed telescope’s folder:</translation>
    </message>
</context>
<context>
    <name>DeleteTelescopeDialog</name>
    <message>
        <source>Teleskop entfernen?</source>
        <translation>Remove telescope?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>„%1“ wird entfernt.</source>
        <translation>“%1” will be removed.</translation>
    </message>
    <message>
        <source>Mit dem Teleskop verschwinden auch die dazu gespeicherten Daten — Bild, Fokus-Presets und Kollimationen. Das lässt sich nicht rückgängig machen.</source>
        <translation>Everything stored with it goes too — image, focus presets and collimations. This cannot be undone.</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Sehr unzufrieden</source>
        <translation>Very dissatisfied</translation>
    </message>
    <message>
        <source>Unzufrieden</source>
        <translation>Dissatisfied</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Gut</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Begeistert</source>
        <translation>Delighted</translation>
    </message>
    <message>
        <source>Schade — was können wir besser machen?</source>
        <translation>Sorry to hear — what can we do better?</translation>
    </message>
    <message>
        <source>Danke fürs ehrliche Feedback.</source>
        <translation>Thanks for the honest feedback.</translation>
    </message>
    <message>
        <source>OK — wo siehst du Luft nach oben?</source>
        <translation>OK — what would you improve?</translation>
    </message>
    <message>
        <source>Schön zu hören!</source>
        <translation>Glad to hear!</translation>
    </message>
    <message>
        <source>Wow — danke!</source>
        <translation>Wow — thanks!</translation>
    </message>
    <message>
        <source>Feedback senden</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>Wie gefällt dir klarVis? Deine Bewertung hilft uns weiter.</source>
        <translation>How do you like klarVis? Your rating helps us improve.</translation>
    </message>
    <message>
        <source>Deine Bewertung</source>
        <translation>Your rating</translation>
    </message>
    <message>
        <source>Kommentar (optional)</source>
        <translation>Comment (optional)</translation>
    </message>
    <message>
        <source>Was gefällt dir? Was würdest du anders machen?</source>
        <translation>What do you like? What would you change?</translation>
    </message>
    <message>
        <source>Vielen Dank für dein Feedback!</source>
        <translation>Thank you for your feedback!</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>FocusPresetChip</name>
    <message>
        <source>Klick: Fokus + Markierungen anfahren
Doppelklick: umbenennen</source>
        <translation>Click: apply focus + overlays
Double-click: rename</translation>
    </message>
    <message>
        <source>Klick: nur Fokus anfahren
Doppelklick: umbenennen</source>
        <translation>Click: apply focus only
Double-click: rename</translation>
    </message>
    <message>
        <source>Preset entfernen</source>
        <translation>Remove preset</translation>
    </message>
    <message>
        <source>Preset mit aktuellem Stand aktualisieren</source>
        <translation>Update preset with current settings</translation>
    </message>
</context>
<context>
    <name>FocusPresetOverlay</name>
    <message>
        <source>Fokus-Preset anlegen</source>
        <translation>Create focus preset</translation>
    </message>
    <message>
        <source>Fokus-Antippen aktiv – ins Bild auf eine Struktur klicken stellt dort scharf.
Klick hier zum Deaktivieren.</source>
        <translation>Tap-to-focus active — click a structure in the image to focus there.
Click here to deactivate.</translation>
    </message>
    <message>
        <source>Fokus-Antippen aktivieren – danach ins Bild auf eine Struktur klicken, um dort scharfzustellen.</source>
        <translation>Activate tap-to-focus — then click a structure in the image to focus there.</translation>
    </message>
    <message>
        <source>Name (Enter)</source>
        <translation>Name (Enter)</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Ohne Profil kollimieren</source>
        <translation>Collimate without a profile</translation>
    </message>
    <message>
        <source>Meine Teleskope</source>
        <translation>My telescopes</translation>
    </message>
    <message>
        <source>Ein Teleskop</source>
        <translation>One telescope</translation>
    </message>
    <message>
        <source>%1 Teleskope</source>
        <translation>%1 telescopes</translation>
    </message>
    <message>
        <source>Willkommen bei klarVis</source>
        <translation>Welcome to klarVis</translation>
    </message>
    <message>
        <source>Lege zuerst dein Teleskop an. Daran hängen später deine Fokus-Presets und die gespeicherten Kollimationen — so bleibt getrennt, was zu verschiedenen Geräten gehört.</source>
        <translation>First create your telescope. Your focus presets and saved collimations will belong to it — so what belongs to different instruments stays apart.</translation>
    </message>
    <message>
        <source>Der Name genügt. Öffnung, Brennweite und Bauart kannst du jederzeit nachtragen.</source>
        <translation>The name is enough. You can add aperture, focal length and design at any time.</translation>
    </message>
    <message>
        <source>Teleskop anlegen</source>
        <translation>Create telescope</translation>
    </message>
    <message>
        <source>Fokus-Presets bleiben erhalten, getrennt von den Teleskopen. Messergebnisse, Bilder und Verlauf werden nicht gespeichert — öffne ein Teleskop, wenn du behalten willst, was du misst.</source>
        <translation>Focus presets are kept, apart from the telescopes. Measurements, images and history are not saved — open a telescope if you want to keep what you measure.</translation>
    </message>
    <message>
        <source>Teleskopliste nicht lesbar</source>
        <translation>Telescope list not readable</translation>
    </message>
    <message>
        <source>Die Liste deiner Teleskope konnte nicht gelesen werden. Sie wurde unverändert beiseitegelegt unter:</source>
        <translation>The list of your telescopes could not be read. It was set aside unchanged at:</translation>
    </message>
    <message>
        <source>Die Liste deiner Teleskope konnte nicht gelesen werden und ließ sich nicht beiseitelegen. Sie wird nicht überschrieben.</source>
        <translation>The list of your telescopes could not be read and could not be set aside. It will not be overwritten.</translation>
    </message>
    <message>
        <source>Ein neu angelegtes Teleskop beginnt eine neue Liste.</source>
        <translation>A newly created telescope starts a new list.</translation>
    </message>
    <message>
        <source>Neues Teleskop anlegen</source>
        <translation>Create a new telescope</translation>
    </message>
</context>
<context>
    <name>LeftSettingsPanel</name>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibration</translation>
    </message>
</context>
<context>
    <name>LegalTextDialog</name>
    <message>
        <source>Nutzungsbedingungen</source>
        <translation>Terms of use</translation>
    </message>
    <message>
        <source>Datenschutzerklärung</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Dieser Rechtstext ist noch nicht auf diesem Rechner gespeichert. Bitte verbinde klarVis einmal mit dem Internet, damit er geladen wird.</source>
        <translation>This legal text has not been stored on this computer yet. Please connect klarVis to the internet once so that it can be loaded.</translation>
    </message>
    <message>
        <source>%1 (v%2)</source>
        <translation>%1 (v%2)</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LogPreviewDialog</name>
    <message>
        <source>Log-Vorschau (so geht es an den Server)</source>
        <translation>Log preview (this is what goes to the server)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Teleskope</source>
        <translation>Telescopes</translation>
    </message>
    <message>
        <source>Kollimieren</source>
        <translation>Collimate</translation>
    </message>
    <message>
        <source>Ohne Profil</source>
        <translation>No profile</translation>
    </message>
    <message>
        <source>Neues Teleskop</source>
        <translation>New telescope</translation>
    </message>
    <message>
        <source>Güte nicht bewertbar</source>
        <translation>Quality cannot be assessed</translation>
    </message>
    <message>
        <source>Zentrum exzellent bestimmt</source>
        <translation>Center determined excellently</translation>
    </message>
    <message>
        <source>Zentrum gut bestimmt</source>
        <translation>Center determined well</translation>
    </message>
    <message>
        <source>Zentrum brauchbar — mehr Positionen empfohlen</source>
        <translation>Center usable — more positions recommended</translation>
    </message>
    <message>
        <source>Zentrum ungenau — bitte neu messen</source>
        <translation>Center inaccurate — please re-measure</translation>
    </message>
    <message>
        <source>Kalibrierung abgeschlossen</source>
        <translation>Calibration complete</translation>
    </message>
    <message>
        <source>Gemessenes Zentrum übernehmen?</source>
        <translation>Accept measured center?</translation>
    </message>
    <message>
        <source>Taubin-Fit (%1 Punkte)</source>
        <translation>Taubin fit (%1 points)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Zentrum ±</source>
        <translation>Center ±</translation>
    </message>
    <message>
        <source>n. def.</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>Std-Abw.</source>
        <translation>Std-dev</translation>
    </message>
    <message>
        <source>Mit drei oder vier Messpunkten schmiegt sich der Kreis so eng an die Punkte, dass Streuung und Genauigkeit nicht mehr aussagekräftig sind — eine Formabweichung verschiebt den Mittelpunkt dann unbemerkt. Das Zentrum ist als Näherung verwendbar. Für eine belastbare Bewertung bitte mit mindestens sechs Positionen messen.</source>
        <translation>With three or four measurement points the circle hugs the points so closely that scatter and accuracy are no longer meaningful — a form deviation then shifts the center unnoticed. The center is usable as an approximation. For a meaningful assessment please measure with at least six positions.</translation>
    </message>
    <message>
        <source>Profil aktualisieren</source>
        <translation>Update profile</translation>
    </message>
    <message>
        <source>Bildmitte ins Kamera-Profil speichern und beim nächsten Verbinden wiederherstellen.</source>
        <translation>Save the image center to the camera profile and restore it on the next connection.</translation>
    </message>
    <message>
        <source>Fokussiere…</source>
        <translation>Focusing…</translation>
    </message>
    <message>
        <source>Kalibriert</source>
        <translation>Calibrated</translation>
    </message>
    <message>
        <source>Nicht kalibriert</source>
        <translation>Not calibrated</translation>
    </message>
    <message>
        <source>Screenshot-Ordner wählen</source>
        <translation>Choose screenshot folder</translation>
    </message>
    <message>
        <source>Keine fokussierbare Struktur gefunden.</source>
        <translation>No focusable structure found.</translation>
    </message>
    <message>
        <source>Fokus dieser Kamera ist nicht steuerbar.</source>
        <translation>This camera&apos;s focus cannot be controlled.</translation>
    </message>
    <message>
        <source>Fokusbereich wird noch ermittelt — bitte kurz warten.</source>
        <translation>Focus range is still being determined — please wait a moment.</translation>
    </message>
    <message>
        <source>Screenshot — Zielordner erst in den Einstellungen wählen</source>
        <translation>Screenshot — choose a target folder in the settings first</translation>
    </message>
    <message>
        <source>Screenshot mit Markierungen speichern
%1</source>
        <translation>Save screenshot with markings
%1</translation>
    </message>
    <message>
        <source>Screenshot ohne Markierungen speichern
%1</source>
        <translation>Save screenshot without markings
%1</translation>
    </message>
    <message>
        <source>Screenshot: zuerst in den Einstellungen einen Ordner wählen</source>
        <translation>Screenshot: choose a folder in the settings first</translation>
    </message>
    <message>
        <source>Screenshot fehlgeschlagen — siehe Log</source>
        <translation>Screenshot failed — see log</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Kamera verbunden</source>
        <translation>Camera connected</translation>
    </message>
    <message>
        <source>Kamera nicht verbunden</source>
        <translation>Camera not connected</translation>
    </message>
    <message>
        <source>1 Blob ✓</source>
        <translation>1 Blob ✓</translation>
    </message>
    <message>
        <source>%1 Blobs</source>
        <translation>%1 Blobs</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Bild steht still – Kamera liefert unregelmäßig</source>
        <translation>Picture frozen – camera delivers irregularly</translation>
    </message>
    <message>
        <source>Kamera liefert unregelmäßig</source>
        <translation>Camera delivers irregularly</translation>
    </message>
    <message>
        <source>Kamera liefert kein Bild – neuer Versuch läuft</source>
        <translation>Camera delivers no picture – retrying</translation>
    </message>
    <message>
        <source>Kamera hat sich abgeschaltet – neuer Versuch läuft</source>
        <translation>Camera switched off – retrying</translation>
    </message>
    <message>
        <source>Bild verzögert – Rechner ausgelastet</source>
        <translation>Picture delayed – computer busy</translation>
    </message>
    <message>
        <source>Warte auf das erste Bild der Kamera</source>
        <translation>Waiting for the camera’s first picture</translation>
    </message>
    <message>
        <source>Kein Bild</source>
        <translation>No picture</translation>
    </message>
    <message>
        <source>Kamera schaltet sich immer wieder ab – bitte Kabel und Anschluss prüfen</source>
        <translation>Camera keeps switching off – please check the cable and port</translation>
    </message>
</context>
<context>
    <name>MeasuredPointsSection</name>
    <message>
        <source>Gemessene Punkte</source>
        <translation>Measured points</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>ModeTile</name>
    <message>
        <source>BALD</source>
        <translation>SOON</translation>
    </message>
</context>
<context>
    <name>OverlaySettingsPane</name>
    <message>
        <source>Messkreise</source>
        <translation>Measurement circles</translation>
    </message>
    <message>
        <source>Fadenkreuz</source>
        <translation>Crosshair</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Lines (3)</source>
        <translation>Lines (3)</translation>
    </message>
    <message>
        <source>Kreuz (4)</source>
        <translation>Cross (4)</translation>
    </message>
    <message>
        <source>Stil</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Durchgehend</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Gestrichelt</source>
        <translation>Dashed</translation>
    </message>
    <message>
        <source>Gepunktet</source>
        <translation>Dotted</translation>
    </message>
    <message>
        <source>Strich-Punkt</source>
        <translation>Dash-dot</translation>
    </message>
</context>
<context>
    <name>PhotoFramingDialog</name>
    <message>
        <source>Ausschnitt einrichten</source>
        <translation>Frame the photo</translation>
    </message>
    <message>
        <source>Ziehen verschiebt, der Regler holt näher heran. Das Foto selbst bleibt unverändert.</source>
        <translation>Drag to move, the slider zooms in. The photo itself stays unchanged.</translation>
    </message>
    <message>
        <source>Foto wird geladen …</source>
        <translation>Loading photo …</translation>
    </message>
    <message>
        <source>Ausschnitt</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Nach links drehen</source>
        <translation>Rotate left</translation>
    </message>
    <message>
        <source>Nach rechts drehen</source>
        <translation>Rotate right</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Das Foto lässt sich nicht lesen.</source>
        <translation>The photo cannot be read.</translation>
    </message>
</context>
<context>
    <name>QtDialogHolder</name>
    <message>
        <source>Unter „%1“ gibt es keinen Ordner. Gib einen vorhandenen Ordner ein oder wähle einen in der Liste.</source>
        <translation>There is no folder at “%1”. Type an existing folder or choose one in the list.</translation>
    </message>
</context>
<context>
    <name>ResidualPlot</name>
    <message>
        <source>Detailauswertung</source>
        <translation>Detailed analysis</translation>
    </message>
    <message>
        <source>Rundheit der Bahn</source>
        <translation>Roundness of the path</translation>
    </message>
    <message>
        <source>Skala</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Auto (±%1 px)</source>
        <translation>Auto (±%1 px)</translation>
    </message>
    <message>
        <source>fest ±%1 px</source>
        <translation>fixed ±%1 px</translation>
    </message>
    <message>
        <source>Sollkreis</source>
        <translation>Target circle</translation>
    </message>
    <message>
        <source>Messpunkte</source>
        <translation>Measurement points</translation>
    </message>
    <message>
        <source>Messunsicherheit ±%1 px</source>
        <translation>Measurement uncertainty ±%1 px</translation>
    </message>
    <message>
        <source>Messunsicherheit n. def.</source>
        <translation>Measurement uncertainty n/a</translation>
    </message>
    <message>
        <source>Mittelpunkt</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Lage des Zentrums</source>
        <translation>Center position</translation>
    </message>
    <message>
        <source>geometrische Sensormitte</source>
        <translation>geometric sensor center</translation>
    </message>
    <message>
        <source>gemessenes Zentrum</source>
        <translation>measured center</translation>
    </message>
    <message>
        <source>Versatz %1 px   (x %2 / y %3)</source>
        <translation>Offset %1 px   (x %2 / y %3)</translation>
    </message>
    <message>
        <source>Rot markierte Punkte liegen außerhalb der festen Skala — für die vollständige Ansicht auf Auto umschalten.</source>
        <translation>Points marked red lie outside the fixed scale — switch to Auto for the full view.</translation>
    </message>
</context>
<context>
    <name>RightOverlayPanel</name>
    <message>
        <source>Einblendungen</source>
        <translation>Overlays</translation>
    </message>
</context>
<context>
    <name>SaveFailureToast</name>
    <message>
        <source>Bitte prüfen, ob in den Ordner „%1“ geschrieben werden kann.</source>
        <translation>Please check that the folder “%1” can be written to.</translation>
    </message>
    <message>
        <source>Meldung ausblenden</source>
        <translation>Dismiss message</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>The settings could not be saved.</translation>
    </message>
    <message>
        <source>Die Teleskop-Profile konnten nicht gespeichert werden.</source>
        <translation>The telescope profiles could not be saved.</translation>
    </message>
    <message>
        <source>Die Korrektor-Liste konnte nicht gespeichert werden.</source>
        <translation>The corrector list could not be saved.</translation>
    </message>
    <message>
        <source>Die Liste der Bauarten konnte nicht gespeichert werden.</source>
        <translation>The list of telescope designs could not be saved.</translation>
    </message>
    <message>
        <source>Die Fokus-Presets konnten nicht gespeichert werden.</source>
        <translation>The focus presets could not be saved.</translation>
    </message>
    <message>
        <source>Die Rechtstexte konnten nicht gespeichert werden.</source>
        <translation>The legal texts could not be saved.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden: %1</source>
        <translation>The settings could not be saved: %1</translation>
    </message>
    <message>
        <source>Die Teleskop-Profile konnten nicht gespeichert werden: %1</source>
        <translation>The telescope profiles could not be saved: %1</translation>
    </message>
    <message>
        <source>Die Fokus-Presets konnten nicht gespeichert werden: %1</source>
        <translation>The focus presets could not be saved: %1</translation>
    </message>
    <message>
        <source>Die Liste der Bauarten konnte nicht gespeichert werden: %1</source>
        <translation>The list of telescope designs could not be saved: %1</translation>
    </message>
    <message>
        <source>Die Korrektor-Liste konnte nicht gespeichert werden: %1</source>
        <translation>The corrector list could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>ScreenshotColumn</name>
    <message>
        <source>Screenshots</source>
        <translation>Screenshots</translation>
    </message>
    <message>
        <source>Zielordner</source>
        <translation>Destination folder</translation>
    </message>
    <message>
        <source>Nicht festgelegt</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>Ordner wählen…</source>
        <translation>Choose folder…</translation>
    </message>
    <message>
        <source>Markierungen einschließen</source>
        <translation>Include overlays</translation>
    </message>
    <message>
        <source>Fadenkreuz und Messkreise im Screenshot mit aufnehmen.</source>
        <translation>Include crosshair and measurement circles in the screenshot.</translation>
    </message>
    <message>
        <source>Fokus-Presets</source>
        <translation>Focus presets</translation>
    </message>
    <message>
        <source>Markierungen mit speichern</source>
        <translation>Save overlays as well</translation>
    </message>
    <message>
        <source>Beim Anlegen eines Fokus-Preset werden Kreise und Fadenkreuz mit gespeichert
und beim Anfahren wiederhergestellt. Aus = nur Fokuswert wird angefahren.</source>
        <translation>When creating a focus preset, circles and crosshair are saved with it
and restored on apply. Off = only the focus value is applied.</translation>
    </message>
    <message>
        <source>Fokuswert mit anzeigen</source>
        <translation>Show focus value</translation>
    </message>
    <message>
        <source>Im Overlay-Chip wird der gespeicherte Fokuswert (f=NNN) eingeblendet.</source>
        <translation>The stored focus value (f=NNN) is shown on the overlay chip.</translation>
    </message>
    <message>
        <source>Presets beim Start wiederherstellen</source>
        <translation>Restore presets on startup</translation>
    </message>
    <message>
        <source>Fokus-Presets bleiben über das Beenden hinaus erhalten, getrennt je Teleskop-Profil.
Aus = die Presets gelten nur für die laufende Sitzung und werden beim
Abschalten von der Platte entfernt.</source>
        <translation>Focus presets survive closing the app, kept separately per telescope profile.
Off = presets apply to the current session only and are removed from
disk when you switch this off.</translation>
    </message>
</context>
<context>
    <name>ServerError</name>
    <message>
        <source>Zu viele Anfragen — bitte versuche es später erneut.</source>
        <translation>Too many requests — please try again later.</translation>
    </message>
    <message>
        <source>Das Produkt wurde auf dem Server nicht gefunden. Bitte wende dich an %1.</source>
        <translation>The product was not found on the server. Please contact %1.</translation>
    </message>
    <message>
        <source>Maximal 10 Bug-Reports pro 24h. Bitte später erneut.</source>
        <translation>At most 10 bug reports per 24 h. Please try again later.</translation>
    </message>
    <message>
        <source>Max. 5 Feature-Vorschläge pro 24h. Bitte später erneut.</source>
        <translation>At most 5 feature suggestions per 24 h. Please try again later.</translation>
    </message>
    <message>
        <source>Du hast in den letzten 24h schon Feedback gesendet — danke! Bitte etwas warten.</source>
        <translation>You already sent feedback in the last 24 h — thank you! Please wait a little.</translation>
    </message>
    <message>
        <source>Titel ist ungültig (max. 200 Zeichen).</source>
        <translation>Title is invalid (max. 200 characters).</translation>
    </message>
    <message>
        <source>Beschreibung ist ungültig (max. 8000 Zeichen).</source>
        <translation>Description is invalid (max. 8000 characters).</translation>
    </message>
    <message>
        <source>Bewertung muss zwischen 1 und 5 liegen.</source>
        <translation>Rating must be between 1 and 5.</translation>
    </message>
    <message>
        <source>Kommentar zu lang (max. 4000 Zeichen).</source>
        <translation>Comment too long (max. 4000 characters).</translation>
    </message>
    <message>
        <source>Screenshot zu groß (max. 5 MB).</source>
        <translation>Screenshot too large (max. 5 MB).</translation>
    </message>
    <message>
        <source>Nur PNG / JPEG erlaubt.</source>
        <translation>Only PNG / JPEG allowed.</translation>
    </message>
    <message>
        <source>Screenshot konnte nicht gelesen werden.</source>
        <translation>Screenshot could not be read.</translation>
    </message>
    <message>
        <source>Der Datei-Inhalt passt nicht zum Bildformat. Bitte ein anderes PNG oder JPEG wählen.</source>
        <translation>The file content does not match the image format. Please choose another PNG or JPEG.</translation>
    </message>
    <message>
        <source>Bug-Reports sind für dein Konto deaktiviert. Bitte wende dich an %1.</source>
        <translation>Bug reports are disabled for your account. Please contact %1.</translation>
    </message>
    <message>
        <source>Feature-Vorschläge sind für dein Konto deaktiviert. Bitte wende dich an %1.</source>
        <translation>Feature suggestions are disabled for your account. Please contact %1.</translation>
    </message>
    <message>
        <source>Der Server konnte die Meldung nicht speichern. Bitte später erneut versuchen.</source>
        <translation>The server could not store the message. Please try again later.</translation>
    </message>
    <message>
        <source>Rechtstexte konnten nicht geladen werden. Bitte erneut versuchen.</source>
        <translation>Legal texts could not be loaded. Please try again.</translation>
    </message>
    <message>
        <source>Server nicht erreichbar. Bitte später erneut versuchen.</source>
        <translation>Server unreachable. Please try again later.</translation>
    </message>
    <message>
        <source>Der Proxy hat die Anmeldung abgelehnt. Bitte prüfe Benutzername und Passwort des Proxys.</source>
        <translation>The proxy refused the sign-in. Please check the proxy’s user name and password.</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Handbuch</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Online-Dokumentation im Browser öffnen</source>
        <translation>Open the online documentation in the browser</translation>
    </message>
    <message>
        <source>Über klarVis — Build-Info anzeigen</source>
        <translation>About klarVis — show build info</translation>
    </message>
</context>
<context>
    <name>SettingsSlider</name>
    <message>
        <source>Doppelklick zum Bearbeiten</source>
        <translation>Double-click to edit</translation>
    </message>
    <message>
        <source>Auto-Modus aktiv — Slider bewegen für manuellen Wert</source>
        <translation>Auto mode active — move slider for a manual value</translation>
    </message>
    <message>
        <source>Doppelklick: manuellen Wert eingeben</source>
        <translation>Double-click: enter value manually</translation>
    </message>
    <message>
        <source>Bereich %1 – %2  ·  Punkt (.) als Dezimaltrennzeichen</source>
        <translation>Range %1 – %2  ·  Use period (.) as decimal separator</translation>
    </message>
    <message>
        <source>Komma → Punkt umgewandelt</source>
        <translation>Comma → period converted</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Wird gestartet …</source>
        <translation>Starting …</translation>
    </message>
</context>
<context>
    <name>StartupErrorWindow</name>
    <message>
        <source>KlarVis kann nicht starten</source>
        <translation>KlarVis cannot start</translation>
    </message>
    <message>
        <source>Der Datenordner „%1“ ist nicht beschreibbar (%2). Einstellungen und Profile können dort nicht gespeichert werden.</source>
        <translation>The data folder “%1” is not writable (%2). Settings and profiles cannot be saved there.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Die Sperrdatei „%1“ lässt sich nicht verwenden (%2). Sie verhindert, dass KlarVis zweimal läuft; entferne sie, während KlarVis nicht läuft.</source>
        <translation>The lock file “%1” cannot be used (%2). It keeps KlarVis from running twice; remove it while KlarVis is not running.</translation>
    </message>
</context>
<context>
    <name>SupportColumn</name>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Support &amp; Feedback</translation>
    </message>
    <message>
        <source>BETA-TESTER</source>
        <translation>BETA TESTER</translation>
    </message>
    <message>
        <source>Du bist als Beta-Tester freigeschaltet — danke fürs Testen!</source>
        <translation>You&apos;re unlocked as a beta tester — thanks for testing!</translation>
    </message>
    <message>
        <source>Probleme? Feedback? Wir hören zu — schick uns einen Bug-Report.</source>
        <translation>Problems? Feedback? We&apos;re listening — send us a bug report.</translation>
    </message>
    <message>
        <source>Aktuell installierte Version: %1 (Beta).</source>
        <translation>Currently installed version: %1 (Beta).</translation>
    </message>
    <message>
        <source>Aktuell installierte Version: %1.</source>
        <translation>Currently installed version: %1.</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Bug</translation>
    </message>
    <message>
        <source>Bug-Reports sind serverseitig vorübergehend deaktiviert.</source>
        <translation>Bug reports are temporarily disabled on the server.</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>Feature</translation>
    </message>
    <message>
        <source>Feature-Vorschläge sind serverseitig vorübergehend deaktiviert.</source>
        <translation>Feature suggestions are temporarily disabled on the server.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
</context>
<context>
    <name>SupportFormFooter</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei</source>
        <translation>There is no space left on the disk</translation>
    </message>
    <message>
        <source>Dein Speicherkontingent auf dem Datenträger ist erschöpft</source>
        <translation>Your disk quota is used up</translation>
    </message>
    <message>
        <source>Die Datei wird größer, als das System erlaubt</source>
        <translation>The file would grow larger than the system allows</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt</source>
        <translation>The file system is read-only</translation>
    </message>
    <message>
        <source>Keine Berechtigung zum Schreiben</source>
        <translation>No permission to write</translation>
    </message>
    <message>
        <source>Lese- oder Schreibfehler des Datenträgers</source>
        <translation>Read or write error of the disk</translation>
    </message>
    <message>
        <source>Der Ordner fehlt</source>
        <translation>The folder is missing</translation>
    </message>
    <message>
        <source>Im Pfad steht eine Datei, wo ein Ordner sein muss</source>
        <translation>The path has a file where a folder must be</translation>
    </message>
    <message>
        <source>An der Stelle der Datei liegt ein Ordner</source>
        <translation>There is a folder in place of the file</translation>
    </message>
    <message>
        <source>Der Pfad ist zu lang</source>
        <translation>The path is too long</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Die Datei ist gerade belegt</source>
        <translation>The file is busy right now</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>System error %1</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt dort fortwährend Dateien ab. Beende es und versuche es noch einmal</source>
        <translation>Another program keeps putting files there. Close it and try again</translation>
    </message>
    <message>
        <source>Eine Verknüpfung im Pfad führt im Kreis. Ersetze sie durch den Ordner, auf den sie zeigen soll, und versuche es noch einmal</source>
        <translation>A link in the path leads in a circle. Replace it with the folder it should point to and try again</translation>
    </message>
    <message>
        <source>An der Stelle „%1“ liegt eine Datei eines anderen Kontos, die KlarVis nicht ersetzt</source>
        <translation>A file of another account lies at “%1”; KlarVis does not replace it</translation>
    </message>
</context>
<context>
    <name>TelescopeCard</name>
    <message>
        <source>Neues Teleskop</source>
        <translation>New telescope</translation>
    </message>
    <message>
        <source>Noch keine Kollimation</source>
        <translation>No collimation yet</translation>
    </message>
    <message>
        <source>Öffnung %1 mm</source>
        <translation>Aperture %1 mm</translation>
    </message>
    <message>
        <source>Brennweite %1 mm</source>
        <translation>Focal length %1 mm</translation>
    </message>
</context>
<context>
    <name>TelescopeForm</name>
    <message>
        <source>Bauart</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Eigene Bauart anlegen</source>
        <translation>Create your own design</translation>
    </message>
    <message>
        <source>Steht danach bei jedem Teleskop zur Auswahl.</source>
        <translation>Afterwards available for every telescope.</translation>
    </message>
    <message>
        <source>z. B. Refraktor mit justierbarer Fassung</source>
        <translation>e.g. refractor with adjustable cell</translation>
    </message>
    <message>
        <source>Öffnung (mm)</source>
        <translation>Aperture (mm)</translation>
    </message>
    <message>
        <source>Brennweite (mm)</source>
        <translation>Focal length (mm)</translation>
    </message>
    <message>
        <source>Öffnungsverhältnis</source>
        <translation>Focal ratio</translation>
    </message>
    <message>
        <source>Fangspiegel (mm)</source>
        <translation>Secondary mirror (mm)</translation>
    </message>
    <message>
        <source>kleine Achse, wie vom Hersteller angegeben</source>
        <translation>minor axis, as stated by the maker</translation>
    </message>
    <message>
        <source>Korrektor</source>
        <translation>Corrector</translation>
    </message>
    <message>
        <source>Eigenen Korrektor anlegen</source>
        <translation>Create your own corrector</translation>
    </message>
    <message>
        <source>z. B. TS Wynne 3&quot; 0,95×</source>
        <translation>e.g. TS Wynne 3&quot; 0.95×</translation>
    </message>
    <message>
        <source>Brennweiten-Faktor</source>
        <translation>Focal-length factor</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>z. B. Seriennummer oder Umbauten</source>
        <translation>e.g. serial number or modifications</translation>
    </message>
    <message>
        <source>z. B. %1</source>
        <translation>e.g. %1</translation>
    </message>
</context>
<context>
    <name>TelescopeScreen</name>
    <message>
        <source>Kollimieren</source>
        <translation>Collimate</translation>
    </message>
    <message>
        <source>vorhanden</source>
        <translation>present</translation>
    </message>
    <message>
        <source>Öffnung</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Focal length</translation>
    </message>
    <message>
        <source>nativ %1 mm</source>
        <translation>native %1 mm</translation>
    </message>
    <message>
        <source>Öffnungsverhältnis</source>
        <translation>Focal ratio</translation>
    </message>
    <message>
        <source>nativ f/%1</source>
        <translation>native f/%1</translation>
    </message>
    <message>
        <source>Fangspiegel</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <source>kleine Achse</source>
        <translation>minor axis</translation>
    </message>
    <message>
        <source>Korrektor</source>
        <translation>Corrector</translation>
    </message>
    <message>
        <source>Faktor %1</source>
        <translation>factor %1</translation>
    </message>
    <message>
        <source>kein Korrektor im Strahlengang</source>
        <translation>no corrector in the light path</translation>
    </message>
    <message>
        <source>wirksam: %1 mm  ·  f/%2</source>
        <translation>effective: %1 mm  ·  f/%2</translation>
    </message>
    <message>
        <source>1,0 = ändert die Brennweite nicht</source>
        <translation>1.0 = does not change the focal length</translation>
    </message>
    <message>
        <source>Angelegt</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Arbeitsbereiche</source>
        <translation>Work areas</translation>
    </message>
    <message>
        <source>Sekundär- und Hauptspiegel ausrichten</source>
        <translation>Align secondary and primary mirror</translation>
    </message>
    <message>
        <source>Flats prüfen</source>
        <translation>Check flats</translation>
    </message>
    <message>
        <source>Helligkeitsverteilung im Bild</source>
        <translation>Brightness distribution in the image</translation>
    </message>
    <message>
        <source>Sterne prüfen</source>
        <translation>Check stars</translation>
    </message>
    <message>
        <source>Sternabbildung und Kippung des Sensors</source>
        <translation>Star shapes and sensor tilt</translation>
    </message>
    <message>
        <source>Foto des Teleskops wählen</source>
        <translation>Choose a photo of the telescope</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Vorhandene Fokus-Presets</source>
        <translation>Existing focus presets</translation>
    </message>
    <message>
        <source>Ohne Zuordnung lassen</source>
        <translation>Leave unassigned</translation>
    </message>
    <message>
        <source>Ja, zuordnen</source>
        <translation>Yes, assign</translation>
    </message>
    <message>
        <source>Es gibt Fokus-Presets aus der Zeit, in der es noch keine Teleskope gab. Sollen sie zu „%1“ gehören?</source>
        <translation>There are focus presets from before telescopes existed. Should they belong to “%1”?</translation>
    </message>
    <message>
        <source>Verloren geht nichts: Bleiben sie ohne Zuordnung, findest du sie weiterhin unter „Ohne Profil kollimieren“.</source>
        <translation>Nothing is lost: if they stay unassigned, you will still find them under “Collimate without profile”.</translation>
    </message>
    <message>
        <source>Nur Werte über 0 werden gespeichert.</source>
        <translation>Only values above 0 are saved.</translation>
    </message>
    <message>
        <source>Ohne Öffnung wird das Öffnungsverhältnis nicht gespeichert.</source>
        <translation>Without an aperture the focal ratio is not saved.</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Gespeichert wird %1 mm (erlaubt sind %2 bis %3 mm).</source>
        <translation>%1 mm is saved (allowed: %2 to %3 mm).</translation>
    </message>
    <message>
        <source>Gespeichert wird der Faktor %1 (erlaubt sind %2 bis %3).</source>
        <translation>The factor %1 is saved (allowed: %2 to %3).</translation>
    </message>
</context>
<context>
    <name>TelescopeSheetHead</name>
    <message>
        <source>Foto vom Aufbau wählen</source>
        <translation>Choose a photo of the setup</translation>
    </message>
    <message>
        <source>Kein Foto hinterlegt</source>
        <translation>No photo stored</translation>
    </message>
    <message>
        <source>Ausrichten …</source>
        <translation>Align …</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Das Foto ließ sich nicht lesen oder speichern und wurde nicht übernommen.</source>
        <translation>The photo could not be read or stored and was not taken over.</translation>
    </message>
    <message>
        <source>Name des Teleskops</source>
        <translation>Telescope name</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Anlegen</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ein Teleskop mit diesem Namen gibt es bereits.</source>
        <translation>A telescope with this name already exists.</translation>
    </message>
    <message>
        <source>„%1“ ist kein lesbares Bild und wurde nicht übernommen.</source>
        <translation>“%1” is not a readable picture and was not taken.</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Update verfügbar: %1</source>
        <translation>Update available: %1</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message>
        <source>Was ist neu?</source>
        <translation>What’s new?</translation>
    </message>
    <message>
        <source>Prüfe Download …</source>
        <translation>Checking download …</translation>
    </message>
    <message>
        <source>Version %1 geladen und geprüft.</source>
        <translation>Version %1 downloaded and verified.</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Jetzt installieren</source>
        <translation>Install now</translation>
    </message>
    <message>
        <source>Erneut versuchen</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Im Browser laden</source>
        <translation>Download in browser</translation>
    </message>
    <message>
        <source>Auf Stable wechseln</source>
        <translation>Switch to Stable</translation>
    </message>
    <message>
        <source>Paket abgelehnt</source>
        <translation>Package refused</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>Adresse ist ungültig</source>
        <translation>address is invalid</translation>
    </message>
    <message>
        <source>kein Download-Host konfiguriert</source>
        <translation>no download host configured</translation>
    </message>
    <message>
        <source>nur https erlaubt, Adresse nutzt &quot;%1&quot;</source>
        <translation>only https is allowed, address uses &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Adresse enthält Benutzerangaben</source>
        <translation>address contains user information</translation>
    </message>
    <message>
        <source>Host weicht ab: &quot;%1&quot; statt &quot;%2&quot;</source>
        <translation>host differs: &quot;%1&quot; instead of &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Port weicht ab: %1 statt %2</source>
        <translation>port differs: %1 instead of %2</translation>
    </message>
    <message>
        <source>Pfad enthält &quot;..&quot;</source>
        <translation>path contains &quot;..&quot;</translation>
    </message>
    <message>
        <source>Pfad enthält einen Backslash oder einen kodierten Schrägstrich</source>
        <translation>path contains a backslash or an encoded slash</translation>
    </message>
    <message>
        <source>Pfad liegt außerhalb von &quot;%1&quot;</source>
        <translation>path is outside of &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Server hat keine gültige Prüfsumme geliefert</source>
        <translation>server did not provide a valid checksum</translation>
    </message>
    <message>
        <source>Paketangaben nicht lesbar</source>
        <translation>package information could not be read</translation>
    </message>
    <message>
        <source>Paket &quot;%1&quot; statt &quot;%2&quot;</source>
        <translation>package &quot;%1&quot; instead of &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Version %1 statt %2</source>
        <translation>version %1 instead of %2</translation>
    </message>
    <message>
        <source>Version %1 ist nicht neuer als die installierte %2</source>
        <translation>version %1 is not newer than the installed %2</translation>
    </message>
</context>
<context>
    <name>UpdateInstallDialog</name>
    <message>
        <source>klarVis wird jetzt beendet und das Programmabbild geöffnet. Ziehe klarVis darin in den Programme-Ordner.</source>
        <translation>klarVis will now close and the disk image will open. Drag klarVis from there into your Applications folder.</translation>
    </message>
    <message>
        <source>klarVis wird jetzt beendet und der Installationsassistent gestartet.</source>
        <translation>klarVis will now close and the setup wizard will start.</translation>
    </message>
    <message>
        <source>klarVis wird jetzt beendet und das Paket an die Softwareinstallation deines Systems übergeben.</source>
        <translation>klarVis will now close and hand the package to your system’s software installer.</translation>
    </message>
    <message>
        <source>Update installieren</source>
        <translation>Install update</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Wenn du die Installation abbrichst, starte klarVis einfach neu — die geladene Datei bleibt erhalten.</source>
        <translation>If you cancel the installation, just start klarVis again — the downloaded file is kept.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Beenden und öffnen</source>
        <translation>Quit and open</translation>
    </message>
    <message>
        <source>Beenden und installieren</source>
        <translation>Quit and install</translation>
    </message>
</context>
<context>
    <name>WhatsNewDialog</name>
    <message>
        <source>Was ist neu in Version %1?</source>
        <translation>What’s new in version %1?</translation>
    </message>
    <message>
        <source>Was ist neu?</source>
        <translation>What’s new?</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message>
        <source>Keine Release-Notes verfügbar.</source>
        <translation>No release notes available.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Wird geladen …</source>
        <translation>Downloading …</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>klarvis::AppContext</name>
    <message>
        <source>Einstellungen werden geladen …</source>
        <translation>Loading settings …</translation>
    </message>
    <message>
        <source>Teleskop-Profile werden geladen …</source>
        <translation>Loading telescope profiles …</translation>
    </message>
    <message>
        <source>Kameras werden gesucht …</source>
        <translation>Searching for cameras …</translation>
    </message>
</context>
<context>
    <name>klarvis::AppMain</name>
    <message>
        <source>KlarVis kann nicht starten: Der Datenordner „%1“ ist nicht beschreibbar (%2).</source>
        <translation>KlarVis cannot start: the data folder “%1” is not writable (%2).</translation>
    </message>
    <message>
        <source>KlarVis kann nicht starten: Die Sperrdatei „%1“ lässt sich nicht verwenden (%2).</source>
        <translation>KlarVis cannot start: the lock file “%1” cannot be used (%2).</translation>
    </message>
    <message>
        <source>eine symbolische Verknüpfung statt einer Datei</source>
        <translation>a symbolic link instead of a file</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>KlarVis läuft bereits (Prozess %1), sein Fenster ließ sich aber nicht nach vorn holen. Wechsle zum laufenden KlarVis.</source>
        <translation>KlarVis is already running (process %1), but its window could not be brought to the front. Switch to the running KlarVis.</translation>
    </message>
    <message>
        <source>Die Verknüpfung „%1“ zeigt auf „%2“, das es nicht gibt, etwa ein Laufwerk, das nicht eingehängt ist</source>
        <translation>The link “%1” points to “%2”, which does not exist, for example a drive that is not mounted</translation>
    </message>
</context>
<context>
    <name>klarvis::AppSettingsStore</name>
    <message>
        <source>Der Ordner „%1“ lässt sich nicht anlegen</source>
        <translation>The folder “%1” cannot be created</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ lässt sich nicht anlegen: %2</source>
        <translation>The folder “%1” cannot be created: %2</translation>
    </message>
</context>
<context>
    <name>klarvis::CameraController</name>
    <message>
        <source>Kalibrierungszentrum konnte nicht berechnet werden.</source>
        <translation>Calibration center could not be computed.</translation>
    </message>
    <message>
        <source>Kamerafehler – bitte Gerät und Verbindung prüfen.</source>
        <translation>Camera error – please check the device and connection.</translation>
    </message>
    <message>
        <source>Keine passende Kamera gefunden.</source>
        <translation>No suitable camera found.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: Die Kamera liefert keine Bilder. Bitte erneut messen.</source>
        <translation>Measurement stopped: the camera delivers no pictures. Please measure again.</translation>
    </message>
</context>
<context>
    <name>klarvis::CollimationController</name>
    <message>
        <source>Preset %1</source>
        <translation>Preset %1</translation>
    </message>
</context>
<context>
    <name>klarvis::HttpTransport</name>
    <message>
        <source>Netzwerkfehler: %1</source>
        <translation>Network error: %1</translation>
    </message>
    <message>
        <source>Proxy hat die Verbindung abgelehnt (HTTP %1)</source>
        <translation>The proxy refused the connection (HTTP %1)</translation>
    </message>
    <message>
        <source>Proxy nicht gefunden</source>
        <translation>Proxy not found</translation>
    </message>
    <message>
        <source>Server nicht gefunden</source>
        <translation>Server not found</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Server</source>
        <translation>No connection to the server</translation>
    </message>
    <message>
        <source>Zeitüberschreitung</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>Sichere Verbindung fehlgeschlagen</source>
        <translation>Secure connection failed</translation>
    </message>
    <message>
        <source>Umleitungsschleife: der Server verlangt die Anfrage samt Inhalt erneut (%1), sie wird nicht noch einmal gesendet</source>
        <translation>Redirect loop: the server asks for the request and its content again (%1); it is not sent once more</translation>
    </message>
    <message>
        <source>Zeitüberschreitung: %1 ms lang kamen keine Daten</source>
        <translation>Timed out: no data for %1 ms</translation>
    </message>
    <message>
        <source>Nicht unterstützte Adresse: %1</source>
        <translation>Unsupported address: %1</translation>
    </message>
    <message>
        <source>Die Verbindung wurde vor dem Ende der Antwort geschlossen</source>
        <translation>The connection was closed before the end of the reply</translation>
    </message>
    <message>
        <source>Der Antwortkopf des Servers ist zu groß</source>
        <translation>The server&apos;s reply header is too large</translation>
    </message>
    <message>
        <source>Ungültige Antwort des Servers</source>
        <translation>Invalid reply from the server</translation>
    </message>
    <message>
        <source>Zu viele Umleitungen</source>
        <translation>Too many redirects</translation>
    </message>
    <message>
        <source>Umleitung abgelehnt: %1</source>
        <translation>Redirect refused: %1</translation>
    </message>
    <message>
        <source>Der Server antwortete mit %1 %2</source>
        <translation>The server replied with %1 %2</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Operation cancelled</translation>
    </message>
    <message>
        <source>Der Antwortkopf des Proxys ist zu groß</source>
        <translation>The proxy&apos;s reply header is too large</translation>
    </message>
    <message>
        <source>Ungültige Antwort des Proxys</source>
        <translation>Invalid reply from the proxy</translation>
    </message>
</context>
<context>
    <name>klarvis::SupportApiClient</name>
    <message>
        <source>Adresse nicht erlaubt (nur HTTPS): %1</source>
        <translation>Address not allowed (HTTPS only): %1</translation>
    </message>
    <message>
        <source>Umleitung abgelehnt: %1</source>
        <translation>Redirect refused: %1</translation>
    </message>
</context>
<context>
    <name>klarvis::SupportController</name>
    <message>
        <source>Datei nicht gefunden: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Datei zu groß (max. 5 MB).</source>
        <translation>File too large (max. 5 MB).</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden: %1</source>
        <translation>Cannot read file: %1</translation>
    </message>
    <message>
        <source>Nur PNG / JPEG erlaubt (erkannt: %1).</source>
        <translation>Only PNG / JPEG allowed (detected: %1).</translation>
    </message>
</context>
<context>
    <name>klarvis::UpdateController</name>
    <message>
        <source>Das Update wird im Browser geladen (%1).</source>
        <translation>The update will be downloaded in your browser (%1).</translation>
    </message>
    <message>
        <source>Der Download wurde abgelehnt (%1).</source>
        <translation>The download was rejected (%1).</translation>
    </message>
</context>
<context>
    <name>klarvis::UpdateDownloader</name>
    <message>
        <source>Der Download wurde abgelehnt: %1.</source>
        <translation>The download was rejected: %1.</translation>
    </message>
    <message>
        <source>Die Versionsangabe des Servers ist unbrauchbar.</source>
        <translation>The version reported by the server is unusable.</translation>
    </message>
    <message>
        <source>Der Server meldet eine unplausible Dateigröße (%1).</source>
        <translation>The server reports an implausible file size (%1).</translation>
    </message>
    <message>
        <source>Der Ordner für Updates ließ sich nicht anlegen: %1</source>
        <translation>The updates folder could not be created: %1</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht anlegen: %1</source>
        <translation>The file could not be created: %1</translation>
    </message>
    <message>
        <source>Die Signatur der geladenen Datei ist nicht in Ordnung (%1). Die Datei wurde verworfen.</source>
        <translation>The signature of the downloaded file is not valid (%1). The file was discarded.</translation>
    </message>
    <message>
        <source>Signaturdatei ist zu groß</source>
        <translation>signature file is too large</translation>
    </message>
    <message>
        <source>Der Download ist größer als vom Server angekündigt.</source>
        <translation>The download is larger than the server announced.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben: %1</source>
        <translation>The file could not be written: %1</translation>
    </message>
    <message>
        <source>Die Umleitung des Servers wurde abgelehnt: %1.</source>
        <translation>The server’s redirect was rejected: %1.</translation>
    </message>
    <message>
        <source>Der Server hat die Datei nicht geliefert (HTTP %1). Bitte später erneut versuchen.</source>
        <translation>The server did not deliver the file (HTTP %1). Please try again later.</translation>
    </message>
    <message>
        <source>Der Download ist fehlgeschlagen: %1</source>
        <translation>The download failed: %1</translation>
    </message>
    <message>
        <source>Der Download ist unvollständig (%1 von %2).</source>
        <translation>The download is incomplete (%1 of %2).</translation>
    </message>
    <message>
        <source>Die Prüfsumme der geladenen Datei stimmt nicht mit der Angabe des Servers überein. Die Datei wurde verworfen.</source>
        <translation>The checksum of the downloaded file does not match the server’s information. The file was discarded.</translation>
    </message>
    <message>
        <source>Die geprüfte Datei ließ sich nicht ablegen: %1</source>
        <translation>The verified file could not be saved: %1</translation>
    </message>
    <message>
        <source>Die heruntergeladene Datei ist nicht mehr vorhanden. Bitte lade das Update erneut.</source>
        <translation>The downloaded file is no longer available. Please download the update again.</translation>
    </message>
    <message>
        <source>Die Signatur der Datei ist nicht mehr in Ordnung (%1). Bitte lade das Update erneut.</source>
        <translation>The file’s signature is no longer valid (%1). Please download the update again.</translation>
    </message>
    <message>
        <source>Das Setup ließ sich nicht starten. Die Datei liegt unter %1.</source>
        <translation>The setup could not be started. The file is located at %1.</translation>
    </message>
    <message>
        <source>Die angebotene Version %1 ist nicht neuer als die installierte Version %2.</source>
        <translation>The offered version %1 is not newer than the installed version %2.</translation>
    </message>
    <message>
        <source>Das Paket ist nicht das angebotene Update (%1). Die Datei wurde verworfen.</source>
        <translation>The package is not the offered update (%1). The file was discarded.</translation>
    </message>
    <message>
        <source>weniger als %1 pro Sekunde über %2 Sekunden</source>
        <translation>less than %1 per second for %2 seconds</translation>
    </message>
    <message>
        <source>ohne angekündigte Größe nach %1 Minuten nicht fertig</source>
        <translation>not finished after %1 minutes without an announced size</translation>
    </message>
    <message>
        <source>Der Proxy hat die Anmeldung abgelehnt. Bitte prüfe Benutzername und Passwort des Proxys.</source>
        <translation>The proxy refused the sign-in. Please check the proxy’s user name and password.</translation>
    </message>
    <message>
        <source>Unter dem Namen des Updates liegt eine Datei, die das Programm weder ersetzen noch löschen darf: %1. Bitte entferne sie und lade das Update erneut.</source>
        <translation>A file that the program may neither replace nor delete has the update’s name: %1. Please remove it and download the update again.</translation>
    </message>
    <message>
        <source>Der Ordner für Updates ist kein eigener Ordner des Programms (eine Verknüpfung oder der Ordner eines anderen Kontos): %1</source>
        <translation>The folder for updates is not the program&apos;s own folder (a link or another account&apos;s folder): %1</translation>
    </message>
</context>
</TS>
