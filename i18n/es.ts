<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>CrashRecoveryDialog</name>
    <message>
        <source>klarVis ist beim letzten Mal abgestürzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Neues Teleskop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Profil kollimieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Teleskope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kollimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Profil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Teleskop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Güte nicht bewertbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrum exzellent bestimmt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrum gut bestimmt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrum brauchbar — mehr Positionen empfohlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrum ungenau — bitte neu messen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemessenes Zentrum übernehmen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taubin-Fit (%1 Punkte)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrum ±</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n. def.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std-Abw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit drei oder vier Messpunkten schmiegt sich der Kreis so eng an die Punkte, dass Streuung und Genauigkeit nicht mehr aussagekräftig sind — eine Formabweichung verschiebt den Mittelpunkt dann unbemerkt. Das Zentrum ist als Näherung verwendbar. Für eine belastbare Bewertung bitte mit mindestens sechs Positionen messen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildmitte ins Kamera-Profil speichern und beim nächsten Verbinden wiederherstellen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fokussiere…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht kalibriert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot-Ordner wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine fokussierbare Struktur gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fokus dieser Kamera ist nicht steuerbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fokusbereich wird noch ermittelt — bitte kurz warten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot — Zielordner erst in den Einstellungen wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot mit Markierungen speichern
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot ohne Markierungen speichern
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot: zuerst in den Einstellungen einen Ordner wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot fehlgeschlagen — siehe Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamera verbunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamera nicht verbunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Blob ✓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Blobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerError</name>
    <message>
        <source>Zu viele Anfragen — bitte versuche es später erneut.</source>
        <translation>Demasiadas solicitudes — inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Das Produkt wurde auf dem Server nicht gefunden. Bitte wende dich an %1.</source>
        <translation>No se encontró el producto en el servidor. Ponte en contacto con %1.</translation>
    </message>
    <message>
        <source>Maximal 10 Bug-Reports pro 24h. Bitte später erneut.</source>
        <translation>Máximo 10 informes de errores cada 24 h. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Max. 5 Feature-Vorschläge pro 24h. Bitte später erneut.</source>
        <translation>Máximo 5 sugerencias cada 24 h. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Du hast in den letzten 24h schon Feedback gesendet — danke! Bitte etwas warten.</source>
        <translation>Ya enviaste comentarios en las últimas 24 h — ¡gracias! Espera un poco.</translation>
    </message>
    <message>
        <source>Titel ist ungültig (max. 200 Zeichen).</source>
        <translation>El título no es válido (máx. 200 caracteres).</translation>
    </message>
    <message>
        <source>Beschreibung ist ungültig (max. 8000 Zeichen).</source>
        <translation>La descripción no es válida (máx. 8000 caracteres).</translation>
    </message>
    <message>
        <source>Bewertung muss zwischen 1 und 5 liegen.</source>
        <translation>La valoración debe estar entre 1 y 5.</translation>
    </message>
    <message>
        <source>Kommentar zu lang (max. 4000 Zeichen).</source>
        <translation>Comentario demasiado largo (máx. 4000 caracteres).</translation>
    </message>
    <message>
        <source>Screenshot zu groß (max. 5 MB).</source>
        <translation>Captura demasiado grande (máx. 5 MB).</translation>
    </message>
    <message>
        <source>Nur PNG / JPEG erlaubt.</source>
        <translation>Solo se permite PNG / JPEG.</translation>
    </message>
    <message>
        <source>Screenshot konnte nicht gelesen werden.</source>
        <translation>No se pudo leer la captura.</translation>
    </message>
    <message>
        <source>Der Datei-Inhalt passt nicht zum Bildformat. Bitte ein anderes PNG oder JPEG wählen.</source>
        <translation>El contenido del archivo no coincide con el formato. Elige otro PNG o JPEG.</translation>
    </message>
    <message>
        <source>Bug-Reports sind für dein Konto deaktiviert. Bitte wende dich an %1.</source>
        <translation>Los informes de errores están desactivados para tu cuenta. Ponte en contacto con %1.</translation>
    </message>
    <message>
        <source>Feature-Vorschläge sind für dein Konto deaktiviert. Bitte wende dich an %1.</source>
        <translation>Las sugerencias están desactivadas para tu cuenta. Ponte en contacto con %1.</translation>
    </message>
    <message>
        <source>Der Server konnte die Meldung nicht speichern. Bitte später erneut versuchen.</source>
        <translation>El servidor no pudo guardar el mensaje. Inténtalo más tarde.</translation>
    </message>
</context>
<context>
    <name>SettingsSlider</name>
    <message>
        <source>Doppelklick zum Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Modus aktiv — Slider bewegen für manuellen Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppelklick: manuellen Wert eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich %1 – %2  ·  Punkt (.) als Dezimaltrennzeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komma → Punkt umgewandelt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Wird gestartet …</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelescopeScreen</name>
    <message>
        <source>Kollimieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>klarvis::AppContext</name>
    <message>
        <source>Einstellungen werden geladen …</source>
        <translation>Cargando ajustes …</translation>
    </message>
    <message>
        <source>Teleskop-Profile werden geladen …</source>
        <translation>Cargando perfiles de telescopio …</translation>
    </message>
    <message>
        <source>Kameras werden gesucht …</source>
        <translation>Buscando cámaras …</translation>
    </message>
</context>
<context>
    <name>klarvis::CameraController</name>
    <message>
        <source>Kalibrierungszentrum konnte nicht berechnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamerafehler – bitte Gerät und Verbindung prüfen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>klarvis::CollimationController</name>
    <message>
        <source>Preset %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
