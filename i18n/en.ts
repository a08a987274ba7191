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
        <source>BALD</source>
        <translation>SOON</translation>
    </message>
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
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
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
        <source>Angelegt</source>
        <translation>Created</translation>
    </message>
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
        <source>Fangspiegel (mm)</source>
        <translation>Secondary mirror (mm)</translation>
    </message>
    <message>
        <source>kleine Achse, wie vom Hersteller angegeben</source>
        <translation>minor axis, as stated by the maker</translation>
    </message>
    <message>
        <source>Eigenen Korrektor anlegen</source>
        <translation>Create your own corrector</translation>
    </message>
    <message>
        <source>z. B. TS Wynne 3" 0,95×</source>
        <translation>e.g. TS Wynne 3" 0.95×</translation>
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
        <source>Foto ausrichten</source>
        <translation>Align photo</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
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
        <source>Teleskop entfernen?</source>
        <translation>Remove telescope?</translation>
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
