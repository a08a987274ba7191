<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>CatalogSelector</name>
    <message>
        <source>Eintrag anlegen</source>
        <translation>Aggiungi voce</translation>
    </message>
    <message>
        <source>Bezeichnung *</source>
        <translation>Nome *</translation>
    </message>
    <message>
        <source>Diesen Eintrag gibt es bereits.</source>
        <translation>Questa voce esiste già.</translation>
    </message>
    <message>
        <source>Ähnlich wie „%1“. Wenn das dasselbe Gerät ist, nimm den vorhandenen Eintrag — Ergebnisse unter zwei Schreibweisen lassen sich später nicht gemeinsam auswerten.</source>
        <translation>Simile a «%1». Se è lo stesso dispositivo, usa la voce esistente: i risultati con due grafie non si potranno poi valutare insieme.</translation>
    </message>
    <message>
        <source>Brennweiten-Faktor</source>
        <translation>Fattore di focale</translation>
    </message>
    <message>
        <source>leer lassen, wenn unbekannt</source>
        <translation>lasciare vuoto se sconosciuto</translation>
    </message>
    <message>
        <source>Ein reiner Komakorrektor hat 1,0 — er ändert die Brennweite nicht. Bleibt das Feld leer, wird beim Auswählen nichts vorgegeben.</source>
        <translation>Un correttore di coma puro ha 1,0: non cambia la focale. Se il campo resta vuoto, alla scelta non viene proposto nulla.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Anlegen</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>CrashRecoveryDialog</name>
    <message>
        <source>klarVis ist beim letzten Mal abgestürzt</source>
        <translation>klarVis si è chiuso in modo anomalo l'ultima volta</translation>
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
        <translation>Salva il centro dell'immagine nel profilo della fotocamera e lo ripristina alla prossima connessione.</translation>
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
        <translation>L'intervallo di messa a fuoco è ancora in fase di determinazione — attendi un momento.</translation>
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
    <name>PhotoFramingDialog</name>
    <message>
        <source>Ausschnitt einrichten</source>
        <translation>Inquadra la foto</translation>
    </message>
    <message>
        <source>Ziehen verschiebt, der Regler holt näher heran. Das Foto selbst bleibt unverändert.</source>
        <translation>Trascina per spostare, il cursore avvicina. La foto stessa resta invariata.</translation>
    </message>
    <message>
        <source>Foto wird geladen …</source>
        <translation>Caricamento della foto …</translation>
    </message>
    <message>
        <source>Ausschnitt</source>
        <translation>Ritaglio</translation>
    </message>
    <message>
        <source>Nach links drehen</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Nach rechts drehen</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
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
    <message>
        <source>Rechtstexte konnten nicht geladen werden. Bitte erneut versuchen.</source>
        <translation>Impossibile caricare i testi legali. Riprova.</translation>
    </message>
    <message>
        <source>Server nicht erreichbar. Bitte später erneut versuchen.</source>
        <translation>Server non raggiungibile. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Handbuch</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Online-Dokumentation im Browser öffnen</source>
        <translation>Apri la documentazione online nel browser</translation>
    </message>
    <message>
        <source>Über klarVis — Build-Info anzeigen</source>
        <translation>Informazioni su klarVis — mostra le info di build</translation>
    </message>
    <message>
        <source>Kamera-Profil</source>
        <translation>Profilo fotocamera</translation>
    </message>
    <message>
        <source>Keine Kamera ausgewählt</source>
        <translation>Nessuna fotocamera selezionata</translation>
    </message>
    <message>
        <source>ohne Teleskop</source>
        <translation>senza telescopio</translation>
    </message>
    <message>
        <source>Kameraeinstellungen wiederherstellen</source>
        <translation>Ripristina impostazioni fotocamera</translation>
    </message>
    <message>
        <source>Kalibrierung wiederherstellen</source>
        <translation>Ripristina calibrazione</translation>
    </message>
    <message>
        <source>Gespeicherte Bildmitte:</source>
        <translation>Centro immagine salvato:</translation>
    </message>
    <message>
        <source>noch nicht gespeichert</source>
        <translation>non ancora salvato</translation>
    </message>
    <message>
        <source>Profil aktualisieren</source>
        <translation>Aggiorna profilo</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Dunkles Design (Dark Mode)</source>
        <translation>Tema scuro (Dark Mode)</translation>
    </message>
    <message>
        <source>Sprache / Language</source>
        <translation>Lingua / Sprache</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Pannelli</translation>
    </message>
    <message>
        <source>Kamera-Einstellungen (links)</source>
        <translation>Impostazioni fotocamera (sinistra)</translation>
    </message>
    <message>
        <source>Bestimmt nur den Zustand beim App-Start. Während der Session lässt sich das Panel weiter per Pfeil ein-/ausklappen.</source>
        <translation>Determina solo lo stato all'avvio dell'app. Durante la sessione il pannello si può ancora aprire e chiudere con la freccia.</translation>
    </message>
    <message>
        <source>Ein-/Ausklappen merken</source>
        <translation>Ricorda apertura/chiusura</translation>
    </message>
    <message>
        <source>Parametergruppen mit einem Pfeil vor der Überschrift lassen sich ein- und ausklappen. Ist die Option an, bleibt dieser Zustand beim Beenden erhalten; ist sie aus, starten alle Gruppen wieder im Vorgabezustand.</source>
        <translation>I gruppi di parametri con una freccia prima del titolo si possono aprire e chiudere. Con l'opzione attiva questo stato viene mantenuto all'uscita; disattivata, tutti i gruppi ripartono nello stato predefinito.</translation>
    </message>
    <message>
        <source>Markierungen (rechts)</source>
        <translation>Marcature (destra)</translation>
    </message>
    <message>
        <source>Tooltips anzeigen</source>
        <translation>Mostra suggerimenti</translation>
    </message>
    <message>
        <source>Zoom-Regler anzeigen</source>
        <translation>Mostra cursore zoom</translation>
    </message>
    <message>
        <source>Blendet den Zoom-Regler unten mittig über dem Bild ein/aus.</source>
        <translation>Mostra/nasconde il cursore zoom in basso al centro sopra l'immagine.</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Zielordner</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Nicht festgelegt</source>
        <translation>Non impostata</translation>
    </message>
    <message>
        <source>Ordner wählen…</source>
        <translation>Scegli cartella…</translation>
    </message>
    <message>
        <source>Markierungen einschließen</source>
        <translation>Includi marcature</translation>
    </message>
    <message>
        <source>Fadenkreuz und Messkreise im Screenshot mit aufnehmen.</source>
        <translation>Includi mirino e cerchi di misura nello screenshot.</translation>
    </message>
    <message>
        <source>Fokus-Presets</source>
        <translation>Preset di messa a fuoco</translation>
    </message>
    <message>
        <source>Markierungen mit speichern</source>
        <translation>Salva anche le marcature</translation>
    </message>
    <message>
        <source>Beim Anlegen eines Fokus-Preset werden Kreise und Fadenkreuz mit gespeichert
und beim Anfahren wiederhergestellt. Aus = nur Fokuswert wird angefahren.</source>
        <translation>Creando un preset di messa a fuoco vengono salvati anche cerchi e mirino
e ripristinati all'applicazione. Disattivato = viene applicato solo il valore di fuoco.</translation>
    </message>
    <message>
        <source>Fokuswert mit anzeigen</source>
        <translation>Mostra valore di fuoco</translation>
    </message>
    <message>
        <source>Im Overlay-Chip wird der gespeicherte Fokuswert (f=NNN) eingeblendet.</source>
        <translation>Il valore di fuoco salvato (f=NNN) viene mostrato sul chip in sovraimpressione.</translation>
    </message>
    <message>
        <source>Presets beim Start wiederherstellen</source>
        <translation>Ripristina i preset all'avvio</translation>
    </message>
    <message>
        <source>Fokus-Presets bleiben über das Beenden hinaus erhalten, getrennt je Teleskop-Profil.
Aus = die Presets gelten nur für die laufende Sitzung und werden beim
Abschalten von der Platte entfernt.</source>
        <translation>I preset di messa a fuoco restano salvati dopo la chiusura, separati per ogni profilo di telescopio.
Disattivato = i preset valgono solo per la sessione corrente e vengono rimossi
dal disco quando si disattiva l'opzione.</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Supporto e feedback</translation>
    </message>
    <message>
        <source>BETA-TESTER</source>
        <translation>BETA TESTER</translation>
    </message>
    <message>
        <source>Du bist als Beta-Tester freigeschaltet — danke fürs Testen!</source>
        <translation>Sei abilitato come beta tester — grazie per i test!</translation>
    </message>
    <message>
        <source>Probleme? Feedback? Wir hören zu — schick uns einen Bug-Report.</source>
        <translation>Problemi? Feedback? Ti ascoltiamo — inviaci una segnalazione di bug.</translation>
    </message>
    <message>
        <source>Aktuell installierte Version: %1 (Beta).</source>
        <translation>Versione attualmente installata: %1 (Beta).</translation>
    </message>
    <message>
        <source>Aktuell installierte Version: %1.</source>
        <translation>Versione attualmente installata: %1.</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Bug</translation>
    </message>
    <message>
        <source>Bug-Reports sind serverseitig vorübergehend deaktiviert.</source>
        <translation>Le segnalazioni di bug sono temporaneamente disattivate sul server.</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>Feature-Vorschläge sind serverseitig vorübergehend deaktiviert.</source>
        <translation>I suggerimenti di funzioni sono temporaneamente disattivati sul server.</translation>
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
<context>
    <name>klarvis::SupportApiClient</name>
    <message>
        <source>Adresse nicht erlaubt (nur HTTPS): %1</source>
        <translation>Indirizzo non consentito (solo HTTPS): %1</translation>
    </message>
</context>
<context>
    <name>klarvis::SupportController</name>
    <message>
        <source>Datei nicht gefunden: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Datei zu groß (max. 5 MB).</source>
        <translation>File troppo grande (max. 5 MB).</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>Nur PNG / JPEG erlaubt (erkannt: %1).</source>
        <translation>Sono consentiti solo PNG / JPEG (rilevato: %1).</translation>
    </message>
</context>
</TS>
