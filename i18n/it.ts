<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>klarvis::AppContext</name>
    <message>
        <source>Einstellungen werden geladen …</source>
        <translation>Caricamento impostazioni …</translation>
    </message>
    <message>
        <source>Teleskop-Profile werden geladen …</source>
        <translation>Caricamento profili telescopio …</translation>
    </message>
    <message>
        <source>Kameras werden gesucht …</source>
        <translation>Ricerca fotocamere …</translation>
    </message>
</context>
<context>
    <name>ServerError</name>
    <message>
        <source>Zu viele Anfragen — bitte versuche es später erneut.</source>
        <translation>Troppe richieste — riprova più tardi.</translation>
    </message>
    <message>
        <source>Das Produkt wurde auf dem Server nicht gefunden. Bitte wende dich an %1.</source>
        <translation>Il prodotto non è stato trovato sul server. Contatta %1.</translation>
    </message>
    <message>
        <source>Maximal 10 Bug-Reports pro 24h. Bitte später erneut.</source>
        <translation>Al massimo 10 segnalazioni di bug ogni 24 h. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Max. 5 Feature-Vorschläge pro 24h. Bitte später erneut.</source>
        <translation>Al massimo 5 suggerimenti ogni 24 h. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Du hast in den letzten 24h schon Feedback gesendet — danke! Bitte etwas warten.</source>
        <translation>Hai già inviato un feedback nelle ultime 24 h — grazie! Attendi un po'.</translation>
    </message>
    <message>
        <source>Titel ist ungültig (max. 200 Zeichen).</source>
        <translation>Titolo non valido (max. 200 caratteri).</translation>
    </message>
    <message>
        <source>Beschreibung ist ungültig (max. 8000 Zeichen).</source>
        <translation>Descrizione non valida (max. 8000 caratteri).</translation>
    </message>
    <message>
        <source>Bewertung muss zwischen 1 und 5 liegen.</source>
        <translation>La valutazione deve essere tra 1 e 5.</translation>
    </message>
    <message>
        <source>Kommentar zu lang (max. 4000 Zeichen).</source>
        <translation>Commento troppo lungo (max. 4000 caratteri).</translation>
    </message>
    <message>
        <source>Screenshot zu groß (max. 5 MB).</source>
        <translation>Screenshot troppo grande (max. 5 MB).</translation>
    </message>
    <message>
        <source>Nur PNG / JPEG erlaubt.</source>
        <translation>Solo PNG / JPEG consentiti.</translation>
    </message>
    <message>
        <source>Screenshot konnte nicht gelesen werden.</source>
        <translation>Impossibile leggere lo screenshot.</translation>
    </message>
    <message>
        <source>Der Datei-Inhalt passt nicht zum Bildformat. Bitte ein anderes PNG oder JPEG wählen.</source>
        <translation>Il contenuto del file non corrisponde al formato. Scegli un altro PNG o JPEG.</translation>
    </message>
    <message>
        <source>Bug-Reports sind für dein Konto deaktiviert. Bitte wende dich an %1.</source>
        <translation>Le segnalazioni di bug sono disattivate per il tuo account. Contatta %1.</translation>
    </message>
    <message>
        <source>Feature-Vorschläge sind für dein Konto deaktiviert. Bitte wende dich an %1.</source>
        <translation>I suggerimenti sono disattivati per il tuo account. Contatta %1.</translation>
    </message>
    <message>
        <source>Der Server konnte die Meldung nicht speichern. Bitte später erneut versuchen.</source>
        <translation>Il server non ha potuto salvare il messaggio. Riprova più tardi.</translation>
    </message>
</context>
</TS>
