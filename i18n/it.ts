<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>CrashRecoveryDialog</name>
    <message>
        <source>klarVis ist beim letzten Mal abgestürzt</source>
        <translation>klarVis si è chiuso in modo anomalo l&apos;ultima volta</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Scarta</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Neues Teleskop</source>
        <translation>Nuovo telescopio</translation>
    </message>
    <message>
        <source>Ohne Profil kollimieren</source>
        <translation>Collima senza profilo</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Teleskope</source>
        <translation>Telescopi</translation>
    </message>
    <message>
        <source>Kollimieren</source>
        <translation>Collima</translation>
    </message>
    <message>
        <source>Ohne Profil</source>
        <translation>Senza profilo</translation>
    </message>
    <message>
        <source>Neues Teleskop</source>
        <translation>Nuovo telescopio</translation>
    </message>
    <message>
        <source>Güte nicht bewertbar</source>
        <translation>Qualità non valutabile</translation>
    </message>
    <message>
        <source>Zentrum exzellent bestimmt</source>
        <translation>Centro determinato in modo eccellente</translation>
    </message>
    <message>
        <source>Zentrum gut bestimmt</source>
        <translation>Centro determinato bene</translation>
    </message>
    <message>
        <source>Zentrum brauchbar — mehr Positionen empfohlen</source>
        <translation>Centro utilizzabile — si consigliano più posizioni</translation>
    </message>
    <message>
        <source>Zentrum ungenau — bitte neu messen</source>
        <translation>Centro impreciso — ripeti la misura</translation>
    </message>
    <message>
        <source>Kalibrierung abgeschlossen</source>
        <translation>Calibrazione completata</translation>
    </message>
    <message>
        <source>Gemessenes Zentrum übernehmen?</source>
        <translation>Accettare il centro misurato?</translation>
    </message>
    <message>
        <source>Taubin-Fit (%1 Punkte)</source>
        <translation>Fit di Taubin (%1 punti)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Zentrum ±</source>
        <translation>Centro ±</translation>
    </message>
    <message>
        <source>n. def.</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Std-Abw.</source>
        <translation>Dev. std.</translation>
    </message>
    <message>
        <source>Mit drei oder vier Messpunkten schmiegt sich der Kreis so eng an die Punkte, dass Streuung und Genauigkeit nicht mehr aussagekräftig sind — eine Formabweichung verschiebt den Mittelpunkt dann unbemerkt. Das Zentrum ist als Näherung verwendbar. Für eine belastbare Bewertung bitte mit mindestens sechs Positionen messen.</source>
        <translation>Con tre o quattro punti di misura il cerchio aderisce ai punti così strettamente che dispersione e precisione non sono più significative — uno scostamento di forma sposta allora il centro senza che ce ne si accorga. Il centro è utilizzabile come approssimazione. Per una valutazione affidabile misura con almeno sei posizioni.</translation>
    </message>
    <message>
        <source>Profil aktualisieren</source>
        <translation>Aggiorna profilo</translation>
    </message>
    <message>
        <source>Bildmitte ins Kamera-Profil speichern und beim nächsten Verbinden wiederherstellen.</source>
        <translation>Salva il centro dell&apos;immagine nel profilo della fotocamera e lo ripristina alla prossima connessione.</translation>
    </message>
    <message>
        <source>Fokussiere…</source>
        <translation>Messa a fuoco…</translation>
    </message>
    <message>
        <source>Kalibriert</source>
        <translation>Calibrato</translation>
    </message>
    <message>
        <source>Nicht kalibriert</source>
        <translation>Non calibrato</translation>
    </message>
    <message>
        <source>Screenshot-Ordner wählen</source>
        <translation>Scegli la cartella degli screenshot</translation>
    </message>
    <message>
        <source>Keine fokussierbare Struktur gefunden.</source>
        <translation>Nessuna struttura da mettere a fuoco trovata.</translation>
    </message>
    <message>
        <source>Fokus dieser Kamera ist nicht steuerbar.</source>
        <translation>La messa a fuoco di questa fotocamera non è controllabile.</translation>
    </message>
    <message>
        <source>Fokusbereich wird noch ermittelt — bitte kurz warten.</source>
        <translation>L&apos;intervallo di messa a fuoco è ancora in fase di determinazione — attendi un momento.</translation>
    </message>
    <message>
        <source>Screenshot — Zielordner erst in den Einstellungen wählen</source>
        <translation>Screenshot — scegli prima una cartella di destinazione nelle impostazioni</translation>
    </message>
    <message>
        <source>Screenshot mit Markierungen speichern
%1</source>
        <translation>Salva screenshot con i contrassegni
%1</translation>
    </message>
    <message>
        <source>Screenshot ohne Markierungen speichern
%1</source>
        <translation>Salva screenshot senza contrassegni
%1</translation>
    </message>
    <message>
        <source>Screenshot: zuerst in den Einstellungen einen Ordner wählen</source>
        <translation>Screenshot: scegli prima una cartella nelle impostazioni</translation>
    </message>
    <message>
        <source>Screenshot fehlgeschlagen — siehe Log</source>
        <translation>Screenshot non riuscito — vedi il log</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Kamera verbunden</source>
        <translation>Fotocamera collegata</translation>
    </message>
    <message>
        <source>Kamera nicht verbunden</source>
        <translation>Fotocamera non collegata</translation>
    </message>
    <message>
        <source>1 Blob ✓</source>
        <translation>1 blob ✓</translation>
    </message>
    <message>
        <source>%1 Blobs</source>
        <translation>%1 blob</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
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
        <translation>Hai già inviato un feedback nelle ultime 24 h — grazie! Attendi un po&apos;.</translation>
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
<context>
    <name>SettingsSlider</name>
    <message>
        <source>Doppelklick zum Bearbeiten</source>
        <translation>Doppio clic per modificare</translation>
    </message>
    <message>
        <source>Auto-Modus aktiv — Slider bewegen für manuellen Wert</source>
        <translation>Modalità automatica attiva — sposta il cursore per un valore manuale</translation>
    </message>
    <message>
        <source>Doppelklick: manuellen Wert eingeben</source>
        <translation>Doppio clic: inserisci un valore manuale</translation>
    </message>
    <message>
        <source>Bereich %1 – %2  ·  Punkt (.) als Dezimaltrennzeichen</source>
        <translation>Intervallo %1 – %2  ·  Punto (.) come separatore decimale</translation>
    </message>
    <message>
        <source>Komma → Punkt umgewandelt</source>
        <translation>Virgola → punto convertita</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Wird gestartet …</source>
        <translation>Avvio in corso …</translation>
    </message>
</context>
<context>
    <name>StartupErrorWindow</name>
    <message>
        <source>KlarVis kann nicht starten</source>
        <translation>KlarVis non può avviarsi</translation>
    </message>
    <message>
        <source>Der Datenordner „%1“ ist nicht beschreibbar (%2). Einstellungen und Profile können dort nicht gespeichert werden.</source>
        <translation>La cartella dei dati «%1» non è scrivibile (%2). Impostazioni e profili non possono essere salvati lì.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>TelescopeScreen</name>
    <message>
        <source>Kollimieren</source>
        <translation>Collima</translation>
    </message>
</context>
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
    <name>klarvis::AppMain</name>
    <message>
        <source>KlarVis kann nicht starten: Der Datenordner „%1“ ist nicht beschreibbar (%2).</source>
        <translation>KlarVis non può avviarsi: la cartella dei dati «%1» non è scrivibile (%2).</translation>
    </message>
</context>
<context>
    <name>klarvis::CameraController</name>
    <message>
        <source>Kalibrierungszentrum konnte nicht berechnet werden.</source>
        <translation>Impossibile calcolare il centro di calibrazione.</translation>
    </message>
    <message>
        <source>Kamerafehler – bitte Gerät und Verbindung prüfen.</source>
        <translation>Errore della fotocamera – controlla il dispositivo e la connessione.</translation>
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
