<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
    <name>TelescopeScreen</name>
    <message>
        <source>Kollimieren</source>
        <translation>Collimate</translation>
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
<context>
    <name>klarvis::UpdateController</name>
    <message>
        <source>Das Update wird im Browser geladen (%1).</source>
        <translation>The update will be downloaded in your browser (%1).</translation>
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
</context>
</TS>
