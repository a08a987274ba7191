<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
    <name>klarvis::AppMain</name>
    <message>
        <source>KlarVis kann nicht starten: Der Datenordner „%1“ ist nicht beschreibbar (%2).</source>
        <translation>KlarVis cannot start: the data folder “%1” is not writable (%2).</translation>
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
</TS>
