<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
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
</TS>
