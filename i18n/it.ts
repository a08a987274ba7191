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
        <source>Ohne Profil kollimieren</source>
        <translation>Collima senza profilo</translation>
    </message>
    <message>
        <source>Meine Teleskope</source>
        <translation>I miei telescopi</translation>
    </message>
    <message>
        <source>Ein Teleskop</source>
        <translation>Un telescopio</translation>
    </message>
    <message>
        <source>%1 Teleskope</source>
        <translation>%1 telescopi</translation>
    </message>
    <message>
        <source>Willkommen bei klarVis</source>
        <translation>Benvenuto in klarVis</translation>
    </message>
    <message>
        <source>Lege zuerst dein Teleskop an. Daran hängen später deine Fokus-Presets und die gespeicherten Kollimationen — so bleibt getrennt, was zu verschiedenen Geräten gehört.</source>
        <translation>Crea prima il tuo telescopio. I tuoi preset di messa a fuoco e le collimazioni salvate vi saranno collegati, così resta separato ciò che appartiene a strumenti diversi.</translation>
    </message>
    <message>
        <source>Der Name genügt. Öffnung, Brennweite und Bauart kannst du jederzeit nachtragen.</source>
        <translation>Basta il nome. Apertura, focale e schema ottico puoi aggiungerli in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Teleskop anlegen</source>
        <translation>Crea telescopio</translation>
    </message>
    <message>
        <source>Fokus-Presets bleiben erhalten, getrennt von den Teleskopen. Messergebnisse, Bilder und Verlauf werden nicht gespeichert — öffne ein Teleskop, wenn du behalten willst, was du misst.</source>
        <translation>I preset di messa a fuoco restano, separati dai telescopi. Misure, immagini e cronologia non vengono salvate: apri un telescopio se vuoi conservare ciò che misuri.</translation>
    </message>
    <message>
        <source>Teleskop entfernen?</source>
        <translation>Rimuovere il telescopio?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>„%1“ wird entfernt.</source>
        <translation>«%1» verrà rimosso.</translation>
    </message>
    <message>
        <source>Mit dem Teleskop verschwinden auch die dazu gespeicherten Daten — Bild, Fokus-Presets und Kollimationen. Das lässt sich nicht rückgängig machen.</source>
        <translation>Sparisce anche tutto ciò che vi è salvato: immagine, preset di messa a fuoco e collimazioni. Non si può annullare.</translation>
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
    <name>TelescopeCard</name>
    <message>
        <source>Neues Teleskop</source>
        <translation>Nuovo telescopio</translation>
    </message>
    <message>
        <source>Noch keine Kollimation</source>
        <translation>Nessuna collimazione ancora</translation>
    </message>
    <message>
        <source>Öffnung %1 mm</source>
        <translation>Apertura %1 mm</translation>
    </message>
    <message>
        <source>Brennweite %1 mm</source>
        <translation>Focale %1 mm</translation>
    </message>
</context>
<context>
    <name>TelescopeScreen</name>
    <message>
        <source>Kollimieren</source>
        <translation>Collima</translation>
    </message>
    <message>
        <source>vorhanden</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>Öffnung</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>nativ %1 mm</source>
        <translation>nativa %1 mm</translation>
    </message>
    <message>
        <source>Öffnungsverhältnis</source>
        <translation>Rapporto focale</translation>
    </message>
    <message>
        <source>nativ f/%1</source>
        <translation>nativa f/%1</translation>
    </message>
    <message>
        <source>Fangspiegel</source>
        <translation>Secondario</translation>
    </message>
    <message>
        <source>kleine Achse</source>
        <translation>asse minore</translation>
    </message>
    <message>
        <source>Korrektor</source>
        <translation>Correttore</translation>
    </message>
    <message>
        <source>Faktor %1</source>
        <translation>fattore %1</translation>
    </message>
    <message>
        <source>kein Korrektor im Strahlengang</source>
        <translation>nessun correttore nel percorso ottico</translation>
    </message>
    <message>
        <source>wirksam: %1 mm  ·  f/%2</source>
        <translation>effettiva: %1 mm  ·  f/%2</translation>
    </message>
    <message>
        <source>1,0 = ändert die Brennweite nicht</source>
        <translation>1,0 = non cambia la focale</translation>
    </message>
    <message>
        <source>BALD</source>
        <translation>PRESTO</translation>
    </message>
    <message>
        <source>Foto vom Aufbau wählen</source>
        <translation>Scegli una foto della configurazione</translation>
    </message>
    <message>
        <source>Kein Foto hinterlegt</source>
        <translation>Nessuna foto salvata</translation>
    </message>
    <message>
        <source>Ausrichten …</source>
        <translation>Inquadra …</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Das Foto ließ sich nicht lesen oder speichern und wurde nicht übernommen.</source>
        <translation>Non è stato possibile leggere o salvare la foto; non è stata adottata.</translation>
    </message>
    <message>
        <source>Name des Teleskops</source>
        <translation>Nome del telescopio</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Anlegen</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Ein Teleskop mit diesem Namen gibt es bereits.</source>
        <translation>Esiste già un telescopio con questo nome.</translation>
    </message>
    <message>
        <source>Angelegt</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Bauart</source>
        <translation>Schema ottico</translation>
    </message>
    <message>
        <source>Eigene Bauart anlegen</source>
        <translation>Crea uno schema personale</translation>
    </message>
    <message>
        <source>Steht danach bei jedem Teleskop zur Auswahl.</source>
        <translation>Sarà poi disponibile per ogni telescopio.</translation>
    </message>
    <message>
        <source>z. B. Refraktor mit justierbarer Fassung</source>
        <translation>ad es. rifrattore con cella regolabile</translation>
    </message>
    <message>
        <source>Öffnung (mm)</source>
        <translation>Apertura (mm)</translation>
    </message>
    <message>
        <source>Brennweite (mm)</source>
        <translation>Focale (mm)</translation>
    </message>
    <message>
        <source>Fangspiegel (mm)</source>
        <translation>Specchio secondario (mm)</translation>
    </message>
    <message>
        <source>kleine Achse, wie vom Hersteller angegeben</source>
        <translation>asse minore, come indicato dal produttore</translation>
    </message>
    <message>
        <source>Eigenen Korrektor anlegen</source>
        <translation>Crea un correttore personale</translation>
    </message>
    <message>
        <source>z. B. TS Wynne 3" 0,95×</source>
        <translation>ad es. TS Wynne 3" 0,95×</translation>
    </message>
    <message>
        <source>Brennweiten-Faktor</source>
        <translation>Fattore di focale</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>z. B. Seriennummer oder Umbauten</source>
        <translation>ad es. numero di serie o modifiche</translation>
    </message>
    <message>
        <source>Arbeitsbereiche</source>
        <translation>Aree di lavoro</translation>
    </message>
    <message>
        <source>Sekundär- und Hauptspiegel ausrichten</source>
        <translation>Allinea specchio secondario e primario</translation>
    </message>
    <message>
        <source>Flats prüfen</source>
        <translation>Controlla i flat</translation>
    </message>
    <message>
        <source>Helligkeitsverteilung im Bild</source>
        <translation>Distribuzione della luminosità nell’immagine</translation>
    </message>
    <message>
        <source>Sterne prüfen</source>
        <translation>Controlla le stelle</translation>
    </message>
    <message>
        <source>Sternabbildung und Kippung des Sensors</source>
        <translation>Forma delle stelle e inclinazione del sensore</translation>
    </message>
    <message>
        <source>Foto des Teleskops wählen</source>
        <translation>Scegli una foto del telescopio</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Foto ausrichten</source>
        <translation>Inquadra foto</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Vorhandene Fokus-Presets</source>
        <translation>Preset di messa a fuoco esistenti</translation>
    </message>
    <message>
        <source>Ohne Zuordnung lassen</source>
        <translation>Lascia senza assegnazione</translation>
    </message>
    <message>
        <source>Ja, zuordnen</source>
        <translation>Sì, assegna</translation>
    </message>
    <message>
        <source>Es gibt Fokus-Presets aus der Zeit, in der es noch keine Teleskope gab. Sollen sie zu „%1“ gehören?</source>
        <translation>Ci sono preset di messa a fuoco di quando non esistevano ancora i telescopi. Devono appartenere a «%1»?</translation>
    </message>
    <message>
        <source>Verloren geht nichts: Bleiben sie ohne Zuordnung, findest du sie weiterhin unter „Ohne Profil kollimieren“.</source>
        <translation>Non si perde nulla: se restano senza assegnazione, li trovi ancora in «Collima senza profilo».</translation>
    </message>
    <message>
        <source>Teleskop entfernen?</source>
        <translation>Rimuovere il telescopio?</translation>
    </message>
    <message>
        <source>„%1“ wird entfernt.</source>
        <translation>«%1» verrà rimosso.</translation>
    </message>
    <message>
        <source>Mit dem Teleskop verschwinden auch die dazu gespeicherten Daten — Bild, Fokus-Presets und Kollimationen. Das lässt sich nicht rückgängig machen.</source>
        <translation>Sparisce anche tutto ciò che vi è salvato: immagine, preset di messa a fuoco e collimazioni. Non si può annullare.</translation>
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
