<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>klarVis</source>
        <translation>klarVis</translation>
    </message>
    <message>
        <source>Orvantis — präzise Kamerakollimation</source>
        <translation>Orvantis — collimazione precisa con fotocamera</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>Commit:</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Build:</translation>
    </message>
    <message>
        <source>Was ist neu?</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Nutzungsbedingungen</source>
        <translation>Condizioni d’uso</translation>
    </message>
    <message>
        <source>Datenschutz</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CalibrationPane</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Messpositionen</source>
        <translation>Posizioni di misura</translation>
    </message>
    <message>
        <source>Anzahl Mess-Punkte für die Sensor-Kalibrierung (3–15). Mehr Punkte = robusteres Ergebnis. Bei genau 3 Punkten lässt sich die Standardabweichung nicht bewerten; ab 5 Punkten bestimmt klarVis zusätzlich die Rundheitsform.</source>
        <translation>Numero di punti di misura per la calibrazione del sensore (3–15). Più punti = risultato più robusto. Con esattamente 3 punti la deviazione standard non è valutabile; da 5 punti klarVis determina anche la forma di rotondità.</translation>
    </message>
    <message>
        <source>Weniger als 6 Messpunkte: Formabweichungen wie ein Dreikant sind dann nicht erkennbar und verschieben den berechneten Mittelpunkt. Die angezeigte Genauigkeit ist in diesem Fall zu optimistisch. Klicken für Details im Handbuch.</source>
        <translation>Meno di 6 punti di misura: deviazioni di forma come una forma trilobata non sono rilevabili e spostano il centro calcolato. La precisione mostrata è in questo caso troppo ottimistica. Fare clic per i dettagli nel manuale.</translation>
    </message>
    <message>
        <source>Frames / Position</source>
        <translation>Fotogrammi / posizione</translation>
    </message>
    <message>
        <source>Wie viele Bilder pro Mess-Punkt gemittelt werden. Mehr Frames glätten das Rauschen, dauert aber länger.</source>
        <translation>Quante immagini vengono mediate per punto di misura. Più fotogrammi riducono il rumore ma richiedono più tempo.</translation>
    </message>
    <message>
        <source>Kalibrierung läuft…</source>
        <translation>Calibrazione in corso…</translation>
    </message>
    <message>
        <source>Kalibrierung starten</source>
        <translation>Avvia calibrazione</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Blob-Parameter</source>
        <translation>Parametri blob</translation>
    </message>
    <message>
        <source>Min Threshold</source>
        <translation>Soglia min</translation>
    </message>
    <message>
        <source>Untere Helligkeits-Grenze für die Punkt-Erkennung. Pixel darunter werden ignoriert.</source>
        <translation>Limite inferiore di luminosità per il rilevamento dei punti. I pixel al di sotto vengono ignorati.</translation>
    </message>
    <message>
        <source>Max Threshold</source>
        <translation>Soglia max</translation>
    </message>
    <message>
        <source>Obere Helligkeits-Grenze für die Punkt-Erkennung. Pixel darüber werden ignoriert.</source>
        <translation>Limite superiore di luminosità per il rilevamento dei punti. I pixel al di sopra vengono ignorati.</translation>
    </message>
    <message>
        <source>Filter Area</source>
        <translation>Filtra area</translation>
    </message>
    <message>
        <source>Filtert erkannte Punkte nach Größe. Schließt zu kleine oder zu große Flecken aus.</source>
        <translation>Filtra i punti rilevati per dimensione. Esclude macchie troppo piccole o troppo grandi.</translation>
    </message>
    <message>
        <source>Min Area</source>
        <translation>Area min</translation>
    </message>
    <message>
        <source>Kleinste bzw. größte erlaubte Pixelfläche eines erkannten Punkts.</source>
        <translation>Area minima o massima in pixel consentita per un punto rilevato.</translation>
    </message>
    <message>
        <source>Max Area</source>
        <translation>Area max</translation>
    </message>
    <message>
        <source>Filter Circularity</source>
        <translation>Filtra circolarità</translation>
    </message>
    <message>
        <source>Filtert nach Rundheit. Verhindert dass kantige oder unförmige Flecken erkannt werden.</source>
        <translation>Filtra per rotondità. Impedisce il rilevamento di macchie spigolose o irregolari.</translation>
    </message>
    <message>
        <source>Min Circularity</source>
        <translation>Circolarità min</translation>
    </message>
    <message>
        <source>Wie rund ein Punkt mindestens sein muss. 0 = beliebig, 100 = perfekt rund. Falls keine Zentriermarken erkannt werden, kann dieser Regler etwas verkleinert werden — z.B. auf 80.</source>
        <translation>Quanto deve essere rotondo un punto come minimo. 0 = qualsiasi, 100 = perfettamente rotondo. Se i segni di centratura non vengono rilevati, abbassare un po’ questo cursore — ad es. a 80.</translation>
    </message>
    <message>
        <source>Filter Inertia</source>
        <translation>Filtra inerzia</translation>
    </message>
    <message>
        <source>Filtert nach Form-Symmetrie. Schließt langgestreckte oder elliptische Flecken aus.</source>
        <translation>Filtra per simmetria della forma. Esclude macchie allungate o ellittiche.</translation>
    </message>
    <message>
        <source>Min Inertia</source>
        <translation>Inerzia min</translation>
    </message>
    <message>
        <source>Wie symmetrisch ein Punkt mindestens sein muss. 0 = beliebig, 100 = perfekt symmetrisch.</source>
        <translation>Quanto deve essere simmetrico un punto come minimo. 0 = qualsiasi, 100 = perfettamente simmetrico.</translation>
    </message>
    <message>
        <source>Auf Standard zurücksetzen</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Setzt alle Blob-Parameter auf die Werksvorgaben zurück.</source>
        <translation>Ripristina tutti i parametri blob ai valori di fabbrica.</translation>
    </message>
    <message>
        <source>Gemessene Punkte</source>
        <translation>Punti misurati</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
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
        <source>Std-Abw.</source>
        <translation>Dev. std.</translation>
    </message>
    <message>
        <source>Messgüte</source>
        <translation>Qualità della misura</translation>
    </message>
    <message>
        <source>Zentrum ±</source>
        <translation>Centro ±</translation>
    </message>
    <message>
        <source>Winkelabdeckung</source>
        <translation>Copertura angolare</translation>
    </message>
    <message>
        <source>Rundheit</source>
        <translation>Rotondità</translation>
    </message>
    <message>
        <source>Detailauswertung</source>
        <translation>Analisi dettagliata</translation>
    </message>
    <message>
        <source>n. def.</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>exzellent</source>
        <translation>eccellente</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>buono</translation>
    </message>
    <message>
        <source>brauchbar</source>
        <translation>utilizzabile</translation>
    </message>
    <message>
        <source>ungenau</source>
        <translation>impreciso</translation>
    </message>
    <message>
        <source>größte Lücke %1°</source>
        <translation>lacuna massima %1°</translation>
    </message>
    <message>
        <source>oval</source>
        <translation>ovale</translation>
    </message>
    <message>
        <source>Dreikant</source>
        <translation>trilobato</translation>
    </message>
    <message>
        <source>Vierkant</source>
        <translation>quadrilobato</translation>
    </message>
    <message>
        <source>%1-Kant</source>
        <translation>%1 lobi</translation>
    </message>
    <message>
        <source>Die Bahn ist oval (2. Ordnung). Typische Ursachen: gekippte Rotationsachse oder unrunde Passung.</source>
        <translation>La traiettoria è ovale (2° ordine). Cause tipiche: asse di rotazione inclinato o accoppiamento non rotondo.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt einen Dreikant (3. Ordnung) — die klassische Signatur eines Bauteils, das im Dreibacken-Futter gespannt und gedreht wurde.</source>
        <translation>La traiettoria mostra una forma trilobata (3° ordine) — la firma classica di un pezzo serrato e tornito in un mandrino a tre griffe.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt einen Vierkant (4. Ordnung) — typisch für ein Vierbacken-Futter oder eine geschlitzte Spannzange.</source>
        <translation>La traiettoria mostra una forma quadrilobata (4° ordine) — tipica di un mandrino a quattro griffe o di una pinza scanalata.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt einen %1-Kant (%1. Ordnung) — meist von der Spannvorrichtung, etwa einer Spannzange mit %1 Schlitzen.</source>
        <translation>La traiettoria mostra una forma a %1 lobi (ordine %1) — di solito dal dispositivo di serraggio, ad es. una pinza con %1 tagli.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt eine Welligkeit %1. Ordnung — bei so hohen Ordnungen meist Rattermarken aus der Bearbeitung.</source>
        <translation>La traiettoria mostra un’ondulazione di ordine %1 — a ordini così alti di solito segni di vibrazione della lavorazione.</translation>
    </message>
    <message>
        <source>Mit weniger als fünf Messpunkten lässt sich die Genauigkeit nicht beziffern: Formabweichungen sind nicht von Messrauschen zu trennen und verschieben den Mittelpunkt unbemerkt. Das Zentrum ist als Näherung verwendbar.</source>
        <translation>Con meno di cinque punti di misura la precisione non è quantificabile: le deviazioni di forma non sono separabili dal rumore di misura e spostano il centro senza che ce ne si accorga. Il centro è utilizzabile come approssimazione.</translation>
    </message>
    <message>
        <source>Die Messpunkte decken den Umlauf nicht gleichmäßig ab — bitte über den vollen Kreis verteilen. Formfehler mitteln sich sonst nicht heraus.</source>
        <translation>I punti di misura non coprono il giro in modo uniforme — distribuirli sull’intero cerchio. Altrimenti gli errori di forma non si compensano.</translation>
    </message>
    <message>
        <source>Die Streuung ist zufällig verteilt — mehr Frames pro Position oder mehr Messpunkte verbessern das Ergebnis.</source>
        <translation>La dispersione è casuale — più fotogrammi per posizione o più punti di misura migliorano il risultato.</translation>
    </message>
    <message>
        <source>Das ist Form, kein Messfehler: neu messen ändert daran nichts, und der Mittelpunkt bleibt davon unberührt.</source>
        <translation>È forma, non un errore di misura: misurare di nuovo non cambia nulla e il centro non ne è influenzato.</translation>
    </message>
    <message>
        <source>Position %1 von %2</source>
        <translation>Posizione %1 di %2</translation>
    </message>
    <message>
        <source>⚠ Kein Zentrum berechenbar – bitte abbrechen und neu starten</source>
        <translation>⚠ Impossibile calcolare il centro – annullare e ricominciare</translation>
    </message>
    <message>
        <source>✓ Blob im Sektor – bereit zum Messen</source>
        <translation>✓ Blob nel settore – pronto per misurare</translation>
    </message>
    <message>
        <source>⟳ Kamera auf Sektor drehen</source>
        <translation>⟳ Ruotare la fotocamera sul settore</translation>
    </message>
    <message>
        <source>⚠ Kein Blob sichtbar</source>
        <translation>⚠ Nessun blob visibile</translation>
    </message>
    <message>
        <source>%1 Blobs – bitte einen wählen</source>
        <translation>%1 blob – sceglierne uno</translation>
    </message>
    <message>
        <source>Position messen</source>
        <translation>Misura posizione</translation>
    </message>
    <message>
        <source>Messe… %1 / %2</source>
        <translation>Misurazione… %1 / %2</translation>
    </message>
</context>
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
    <name>LegalTextDialog</name>
    <message>
        <source>Nutzungsbedingungen</source>
        <translation>Condizioni d’uso</translation>
    </message>
    <message>
        <source>Datenschutzerklärung</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Dieser Rechtstext ist noch nicht auf diesem Rechner gespeichert. Bitte verbinde klarVis einmal mit dem Internet, damit er geladen wird.</source>
        <translation>Questo testo legale non è ancora salvato su questo computer. Collega klarVis a Internet una volta perché possa essere caricato.</translation>
    </message>
    <message>
        <source>%1 (v%2)</source>
        <translation>%1 (v%2)</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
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
    <name>ResidualPlot</name>
    <message>
        <source>Detailauswertung</source>
        <translation>Analisi dettagliata</translation>
    </message>
    <message>
        <source>Rundheit der Bahn</source>
        <translation>Rotondità della traiettoria</translation>
    </message>
    <message>
        <source>Skala</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Auto (±%1 px)</source>
        <translation>Auto (±%1 px)</translation>
    </message>
    <message>
        <source>fest ±%1 px</source>
        <translation>fissa ±%1 px</translation>
    </message>
    <message>
        <source>Sollkreis</source>
        <translation>Cerchio nominale</translation>
    </message>
    <message>
        <source>Messpunkte</source>
        <translation>Punti di misura</translation>
    </message>
    <message>
        <source>Messunsicherheit ±%1 px</source>
        <translation>Incertezza di misura ±%1 px</translation>
    </message>
    <message>
        <source>Messunsicherheit n. def.</source>
        <translation>Incertezza di misura n/d</translation>
    </message>
    <message>
        <source>Mittelpunkt</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Lage des Zentrums</source>
        <translation>Posizione del centro</translation>
    </message>
    <message>
        <source>geometrische Sensormitte</source>
        <translation>centro geometrico del sensore</translation>
    </message>
    <message>
        <source>gemessenes Zentrum</source>
        <translation>centro misurato</translation>
    </message>
    <message>
        <source>Versatz %1 px   (x %2 / y %3)</source>
        <translation>Scostamento %1 px   (x %2 / y %3)</translation>
    </message>
    <message>
        <source>Rot markierte Punkte liegen außerhalb der festen Skala — für die vollständige Ansicht auf Auto umschalten.</source>
        <translation>I punti segnati in rosso sono fuori dalla scala fissa — passare ad Auto per la vista completa.</translation>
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
