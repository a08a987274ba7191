<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
    <name>CrashRecoveryDialog</name>
    <message>
        <source>klarVis ist beim letzten Mal abgestürzt</source>
        <translation>klarVis crashed last time</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Neues Teleskop</source>
        <translation>New telescope</translation>
    </message>
    <message>
        <source>Ohne Profil kollimieren</source>
        <translation>Collimate without a profile</translation>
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
        <translation>This camera's focus cannot be controlled.</translation>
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
        <translation>You're unlocked as a beta tester — thanks for testing!</translation>
    </message>
    <message>
        <source>Probleme? Feedback? Wir hören zu — schick uns einen Bug-Report.</source>
        <translation>Problems? Feedback? We're listening — send us a bug report.</translation>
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
    <name>TelescopeScreen</name>
    <message>
        <source>Kollimieren</source>
        <translation>Collimate</translation>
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
    <name>klarvis::CameraController</name>
    <message>
        <source>Kalibrierungszentrum konnte nicht berechnet werden.</source>
        <translation>Calibration center could not be computed.</translation>
    </message>
    <message>
        <source>Kamerafehler – bitte Gerät und Verbindung prüfen.</source>
        <translation>Camera error – please check the device and connection.</translation>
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
    <name>klarvis::SupportApiClient</name>
    <message>
        <source>Adresse nicht erlaubt (nur HTTPS): %1</source>
        <translation>Address not allowed (HTTPS only): %1</translation>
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
</TS>
