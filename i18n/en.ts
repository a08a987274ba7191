<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
</TS>
