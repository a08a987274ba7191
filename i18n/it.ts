<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>CameraSettingsPane</name>
    <message>
        <source>Kamera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Bildgröße und Bildrate aus den von der Kamera unterstützten Modi. Nur im gestoppten Zustand änderbar. Die Kalibrierung wird pro Auflösung gespeichert und beim Verbinden dieser Auflösung wiederhergestellt.</source>
        <translation>Dimensione dell’immagine e frequenza dei fotogrammi tra le modalità supportate dalla fotocamera. Modificabile solo a fotocamera ferma. La calibrazione viene salvata per risoluzione e ripristinata alla connessione con quella risoluzione.</translation>
    </message>
    <message>
        <source>Kamera-Eigenschaften</source>
        <translation>Proprietà della fotocamera</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Wie lange der Sensor pro Frame Licht sammelt. Länger = heller, aber empfindlicher für Bewegung. AUTO = Treiber wählt selbst.</source>
        <translation>Per quanto tempo il sensore raccoglie luce per fotogramma. Più lungo = più luminoso, ma più mosso. AUTO = decide il driver.</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Verschiebt das ganze Bild heller oder dunkler, ohne die Belichtung zu ändern. Praktisch um Schatten anzuheben.</source>
        <translation>Schiarisce o scurisce l’intera immagine senza cambiare l’esposizione. Utile per sollevare le ombre.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Spreizt helle und dunkle Bereiche auseinander. Feine Strukturen werden sichtbarer, das Rauschen aber auch.</source>
        <translation>Separa le zone chiare da quelle scure. I dettagli fini diventano più visibili, ma anche il rumore.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Wie kräftig die Farben sind. 0 = Schwarz-Weiß, hoch = bunter. Hat keinen Effekt auf Mono-Kameras.</source>
        <translation>Intensità dei colori. 0 = bianco e nero, alto = più saturo. Nessun effetto sulle fotocamere monocromatiche.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Verstärkt das Sensorsignal nach der Belichtung. Heller bei kurzer Belichtung, dafür mehr Rauschen — entspricht &apos;ISO&apos; bei Astrokameras.</source>
        <translation>Amplifica il segnale del sensore dopo l’esposizione. Più luminoso con pose brevi, ma più rumore — equivale all’&apos;ISO&apos; delle camere astronomiche.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Stellt die Linse manuell ein. Bei den meisten USB-Webcams: Wert 0 = Autofokus.</source>
        <translation>Posizione manuale dell’obiettivo. Sulla maggior parte delle webcam USB: valore 0 = autofocus.</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Zentrum &amp; Ansicht</source>
        <translation>Centro e vista</translation>
    </message>
    <message>
        <source>Zentrum gesperrt – klicken zum Entsperren</source>
        <translation>Centro bloccato – fai clic per sbloccare</translation>
    </message>
    <message>
        <source>Zentrum entsperrt – klicken zum Sperren</source>
        <translation>Centro sbloccato – fai clic per bloccare</translation>
    </message>
    <message>
        <source>Zentrum X</source>
        <translation>Centro X</translation>
    </message>
    <message>
        <source>X-Position des Bildmittelpunkts in Pixeln. Bezugspunkt für alle Overlay-Kreise und das Fadenkreuz. Hier können auch Zentrierwerte anderer Hersteller eingegeben werden (bspw. OCAL).</source>
        <translation>Posizione X del centro dell’immagine in pixel. Punto di riferimento per tutti i cerchi e il reticolo. Qui si possono inserire anche valori di centratura di altri strumenti (ad es. OCAL).</translation>
    </message>
    <message>
        <source>Zentrum Y</source>
        <translation>Centro Y</translation>
    </message>
    <message>
        <source>Y-Position des Bildmittelpunkts in Pixeln. Bezugspunkt für alle Overlay-Kreise und das Fadenkreuz. Hier können auch Zentrierwerte anderer Hersteller eingegeben werden (bspw. OCAL).</source>
        <translation>Posizione Y del centro dell’immagine in pixel. Punto di riferimento per tutti i cerchi e il reticolo. Qui si possono inserire anche valori di centratura di altri strumenti (ad es. OCAL).</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Scostamento</translation>
    </message>
    <message>
        <source>Verschiebt die Overlays relativ zum Bildmittelpunkt — z.B. wenn die Optik nicht zentriert auf dem Sensor sitzt. Nicht nötig wenn die Kamera mit Optik kalibriert wurde — dann sollten die Werte 0 sein.</source>
        <translation>Sposta le sovrapposizioni rispetto al centro dell’immagine — ad es. quando l’ottica non è centrata sul sensore. Non serve se la fotocamera è stata calibrata con l’ottica; in tal caso i valori dovrebbero essere 0.</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Scostamento X</translation>
    </message>
    <message>
        <source>Horizontale bzw. vertikale Verschiebung der Overlays gegen das Zentrum, in Pixeln.</source>
        <translation>Spostamento orizzontale o verticale delle sovrapposizioni rispetto al centro, in pixel.</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Scostamento Y</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Bildvergrößerung in der Anzeige. 0 = volle Höhe ohne Beschneidung, 100 = maximaler Zoom. Mausrad und Pinch zoomen parallel.</source>
        <translation>Ingrandimento della vista. 0 = altezza piena senza ritaglio, 100 = zoom massimo. Anche la rotella del mouse e il pizzico zoomano.</translation>
    </message>
    <message>
        <source>Bildmitte übernehmen?</source>
        <translation>Salvare il centro dell’immagine?</translation>
    </message>
    <message>
        <source>Nicht speichern</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Die eingestellte Bildmitte gilt zunächst nur für diese Sitzung. Soll sie gespeichert und beim nächsten Verbinden dieser Kamera wiederhergestellt werden?</source>
        <translation>Il centro dell’immagine impostato vale solo per questa sessione. Salvarlo e ripristinarlo alla prossima connessione di questa fotocamera?</translation>
    </message>
    <message>
        <source>Die eingestellte Bildmitte gilt zunächst nur für diese Sitzung. Soll sie zu „%1“ gespeichert und beim nächsten Verbinden dieser Kamera wiederhergestellt werden?</source>
        <translation>Il centro dell’immagine impostato vale solo per questa sessione. Salvarlo in «%1» e ripristinarlo alla prossima connessione di questa fotocamera?</translation>
    </message>
    <message>
        <source>Zentrum %1 / %2  ·  %3</source>
        <translation>Centro %1 / %2  ·  %3</translation>
    </message>
    <message>
        <source>Von Hand eingestellt — der Wert gilt weiterhin nicht als kalibriert.</source>
        <translation>Impostato a mano — il valore continua a non contare come calibrato.</translation>
    </message>
</context>
<context>
    <name>CircleSettingsRow</name>
    <message>
        <source>Kreis %1</source>
        <translation>Cerchio %1</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Stil</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Durchgehend</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Gestrichelt</source>
        <translation>Tratteggiata</translation>
    </message>
    <message>
        <source>Gepunktet</source>
        <translation>Punteggiata</translation>
    </message>
    <message>
        <source>Strich-Punkt</source>
        <translation>Tratto-punto</translation>
    </message>
</context>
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
    <name>FocusPresetOverlay</name>
    <message>
        <source>Fokus-Preset anlegen</source>
        <translation>Crea preimpostazione di messa a fuoco</translation>
    </message>
    <message>
        <source>Fokus-Antippen aktiv – ins Bild auf eine Struktur klicken stellt dort scharf.
Klick hier zum Deaktivieren.</source>
        <translation>Messa a fuoco al tocco attiva — fai clic su una struttura nell’immagine per mettere a fuoco lì.
Fai clic qui per disattivarla.</translation>
    </message>
    <message>
        <source>Fokus-Antippen aktivieren – danach ins Bild auf eine Struktur klicken, um dort scharfzustellen.</source>
        <translation>Attiva la messa a fuoco al tocco — poi fai clic su una struttura nell’immagine per mettere a fuoco lì.</translation>
    </message>
    <message>
        <source>Name (Enter)</source>
        <translation>Nome (Invio)</translation>
    </message>
    <message>
        <source>Klick: Fokus + Markierungen anfahren
Doppelklick: umbenennen</source>
        <translation>Clic: applica messa a fuoco + sovrapposizioni
Doppio clic: rinomina</translation>
    </message>
    <message>
        <source>Klick: nur Fokus anfahren
Doppelklick: umbenennen</source>
        <translation>Clic: applica solo la messa a fuoco
Doppio clic: rinomina</translation>
    </message>
    <message>
        <source>Preset entfernen</source>
        <translation>Rimuovi preimpostazione</translation>
    </message>
    <message>
        <source>Preset mit aktuellem Stand aktualisieren</source>
        <translation>Aggiorna la preimpostazione con le impostazioni attuali</translation>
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
    <name>LeftSettingsPanel</name>
    <message>
        <source>Kamera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibrazione</translation>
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
    <name>OverlaySettingsPane</name>
    <message>
        <source>Messkreise</source>
        <translation>Cerchi di misura</translation>
    </message>
    <message>
        <source>Fadenkreuz</source>
        <translation>Reticolo</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Lines (3)</source>
        <translation>Linee (3)</translation>
    </message>
    <message>
        <source>Kreuz (4)</source>
        <translation>Croce (4)</translation>
    </message>
    <message>
        <source>Stil</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Durchgehend</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Gestrichelt</source>
        <translation>Tratteggiata</translation>
    </message>
    <message>
        <source>Gepunktet</source>
        <translation>Punteggiata</translation>
    </message>
    <message>
        <source>Strich-Punkt</source>
        <translation>Tratto-punto</translation>
    </message>
</context>
<context>
    <name>RightOverlayPanel</name>
    <message>
        <source>Einblendungen</source>
        <translation>Sovrapposizioni</translation>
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
</TS>
