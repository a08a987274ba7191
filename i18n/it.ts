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
    <name>AppearanceColumn</name>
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
        <translation>Determina solo lo stato all&apos;avvio dell&apos;app. Durante la sessione il pannello si può ancora aprire e chiudere con la freccia.</translation>
    </message>
    <message>
        <source>Ein-/Ausklappen merken</source>
        <translation>Ricorda apertura/chiusura</translation>
    </message>
    <message>
        <source>Parametergruppen mit einem Pfeil vor der Überschrift lassen sich ein- und ausklappen. Ist die Option an, bleibt dieser Zustand beim Beenden erhalten; ist sie aus, starten alle Gruppen wieder im Vorgabezustand.</source>
        <translation>I gruppi di parametri con una freccia prima del titolo si possono aprire e chiudere. Con l&apos;opzione attiva questo stato viene mantenuto all&apos;uscita; disattivata, tutti i gruppi ripartono nello stato predefinito.</translation>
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
        <translation>Mostra/nasconde il cursore zoom in basso al centro sopra l&apos;immagine.</translation>
    </message>
</context>
<context>
    <name>Authenticode</name>
    <message>
        <source>Datei ist nicht signiert</source>
        <translation>il file non è firmato</translation>
    </message>
    <message>
        <source>Signaturpruefung fehlgeschlagen (0x%1)</source>
        <translation>verifica della firma non riuscita (0x%1)</translation>
    </message>
    <message>
        <source>Zertifikat ist abgelaufen</source>
        <translation>il certificato è scaduto</translation>
    </message>
    <message>
        <source>Zertifikatskette endet nicht bei einer vertrauten Stelle</source>
        <translation>la catena di certificati non termina presso un&apos;autorità attendibile</translation>
    </message>
    <message>
        <source>Signatur passt nicht zum Inhalt der Datei</source>
        <translation>la firma non corrisponde al contenuto del file</translation>
    </message>
    <message>
        <source>Aussteller der Signatur nicht lesbar</source>
        <translation>impossibile leggere il firmatario della firma</translation>
    </message>
    <message>
        <source>signiert von &quot;%1&quot;, erwartet wird &quot;%2&quot;</source>
        <translation>firmato da &quot;%1&quot;, previsto &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>BlobParameterSection</name>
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
</context>
<context>
    <name>BugReportDialog</name>
    <message>
        <source>Bug melden</source>
        <translation>Segnala un bug</translation>
    </message>
    <message>
        <source>Vielen Dank fürs Helfen! Der Report geht direkt an den Support.</source>
        <translation>Grazie per l&apos;aiuto! La segnalazione va direttamente al supporto.</translation>
    </message>
    <message>
        <source>Kurz: was ist passiert?</source>
        <translation>In breve: cosa è successo?</translation>
    </message>
    <message>
        <source>Reproschritte, erwartetes vs. tatsächliches Verhalten …</source>
        <translation>Passi per riprodurlo, comportamento atteso e reale…</translation>
    </message>
    <message>
        <source>Feature vorschlagen</source>
        <translation>Suggerisci una funzione</translation>
    </message>
    <message>
        <source>Welche Funktion wünschst du dir? Erzähl uns von deiner Idee.</source>
        <translation>Quale funzione desideri? Raccontaci la tua idea.</translation>
    </message>
    <message>
        <source>Kurz: was soll klarVis können?</source>
        <translation>In breve: cosa dovrebbe saper fare klarVis?</translation>
    </message>
    <message>
        <source>Was würdest du gerne tun? Wie würde es deinem Workflow helfen?</source>
        <translation>Cosa vorresti fare? Come aiuterebbe il tuo flusso di lavoro?</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Crash</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Installazione</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>Flusso di lavoro</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Impossibile caricare il file.</translation>
    </message>
    <message>
        <source>Screenshot auswählen</source>
        <translation>Scegli screenshot</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg)</source>
        <translation>Immagini (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bitte keine sensiblen Daten (Passwörter, persönliche Adressen) in der Beschreibung. Der Report wird vom Support gelesen + ggf. lange aufbewahrt.</source>
        <translation>Non inserire dati sensibili (password, indirizzi personali) nella descrizione. La segnalazione viene letta dal supporto e può essere conservata a lungo.</translation>
    </message>
    <message>
        <source>Titel *</source>
        <translation>Titolo *</translation>
    </message>
    <message>
        <source>Kategorie *</source>
        <translation>Categoria *</translation>
    </message>
    <message>
        <source>(bitte wählen)</source>
        <translation>(scegli)</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>min. %1 Zeichen (noch %2)</source>
        <translation>min. %1 caratteri (ne mancano %2)</translation>
    </message>
    <message>
        <source>Screenshot (optional, max. 5 MB, PNG/JPEG)</source>
        <translation>Screenshot (facoltativo, max. 5 MB, PNG/JPEG)</translation>
    </message>
    <message>
        <source>Anderen Screenshot wählen</source>
        <translation>Scegli un altro screenshot</translation>
    </message>
    <message>
        <source>Datei auswählen…</source>
        <translation>Scegli file…</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Aktuelles Log mitschicken (anonymisiert)</source>
        <translation>Allega il log attuale (anonimizzato)</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Vielen Dank! Dein Feature-Vorschlag wurde erfasst.</source>
        <translation>Grazie! Il tuo suggerimento è stato registrato.</translation>
    </message>
    <message>
        <source>Vielen Dank! Der Bug-Report wurde erfasst.</source>
        <translation>Grazie! La segnalazione del bug è stata registrata.</translation>
    </message>
</context>
<context>
    <name>CalibrationPane</name>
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
        <translation>È forma, non un errore di misura: ripetere la misura non cambia nulla e il centro non ne è influenzato.</translation>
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
        <translation>⟳ Ruota la fotocamera sul settore</translation>
    </message>
    <message>
        <source>⚠ Kein Bild von der Kamera</source>
        <translation>⚠ Nessuna immagine dalla fotocamera</translation>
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
    <name>CalibrationResultSection</name>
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
</context>
<context>
    <name>CalibrationRunControls</name>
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
        <translation>Meno di 6 punti di misura: deviazioni di forma come una forma trilobata non sono rilevabili e spostano il centro calcolato. La precisione mostrata è in questo caso troppo ottimistica. Fai clic per i dettagli nel manuale.</translation>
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
</context>
<context>
    <name>CameraProfileColumn</name>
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
</context>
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
    <name>ColorButton</name>
    <message>
        <source>Farbe</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>ColorInputs</name>
    <message>
        <source>Hex</source>
        <translation>Esadecimale</translation>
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
    <message>
        <source>Hilf uns das zu fixen — schick uns die Crash-Info.</source>
        <translation>Aiutaci a risolverlo — inviaci le informazioni sul crash.</translation>
    </message>
    <message>
        <source>Wir haben einen Crash-Bericht gespeichert. Der Bericht enthält:

• Was schiefgegangen ist (Fehlercode + Modul)
• Die letzten Log-Zeilen vor dem Absturz (anonymisiert)
• App-Version und Build-Info

E-Mail-Adressen und dein Benutzerordner werden vor dem Senden unkenntlich gemacht.</source>
        <translation>Abbiamo salvato un rapporto del crash. Il rapporto contiene:

• Cosa è andato storto (codice di errore + modulo)
• Le ultime righe del log prima del crash (anonimizzate)
• Versione dell&apos;app e informazioni sulla build

Gli indirizzi e-mail e la tua cartella utente vengono mascherati prima dell&apos;invio.</translation>
    </message>
    <message>
        <source>Crash-Details anzeigen</source>
        <translation>Mostra i dettagli del crash</translation>
    </message>
    <message>
        <source>Mit Beschreibung</source>
        <translation>Con descrizione</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>DataNoticeBanner</name>
    <message>
        <source>Deine Einstellungen ließen sich nicht lesen. Es gilt der Stand aus der Sicherungskopie vom %1.</source>
        <translation>Non è stato possibile leggere le tue impostazioni. Vale lo stato della copia di sicurezza del %1.</translation>
    </message>
    <message>
        <source>Deine Einstellungen ließen sich nicht lesen. Es gilt der Stand aus der Sicherungskopie.</source>
        <translation>Non è stato possibile leggere le tue impostazioni. Vale lo stato della copia di sicurezza.</translation>
    </message>
    <message>
        <source>Die Datei deiner Einstellungen fehlte. Sie wurden aus der Sicherungskopie vom %1 wiederhergestellt.</source>
        <translation>Il file delle tue impostazioni mancava. Sono state ripristinate dalla copia di sicurezza del %1.</translation>
    </message>
    <message>
        <source>Die Datei deiner Einstellungen fehlte. Sie wurden aus der Sicherungskopie wiederhergestellt.</source>
        <translation>Il file delle tue impostazioni mancava. Sono state ripristinate dalla copia di sicurezza.</translation>
    </message>
    <message>
        <source>Deine Einstellungen und ihre Sicherungskopie ließen sich nicht lesen. Es gelten die Vorgabewerte.</source>
        <translation>Non è stato possibile leggere né le tue impostazioni né la loro copia di sicurezza. Valgono i valori predefiniti.</translation>
    </message>
    <message>
        <source>Deine Einstellungen ließen sich nur teilweise lesen. Was nicht lesbar war, hat seinen Vorgabewert.</source>
        <translation>Le tue impostazioni sono state lette solo in parte. Ciò che non era leggibile ha il suo valore predefinito.</translation>
    </message>
    <message>
        <source>Die Sicherungskopie deiner Einstellungen ließ sich nicht lesen. Deine Einstellungen selbst sind vollständig und gelten weiter.</source>
        <translation>Non è stato possibile leggere la copia di sicurezza delle tue impostazioni. Le impostazioni stesse sono complete e restano valide.</translation>
    </message>
    <message>
        <source>Die Liste deiner Teleskope ließ sich nur teilweise lesen. Was nicht lesbar war, fehlt in der Liste.</source>
        <translation>L&apos;elenco dei tuoi telescopi è stato letto solo in parte. Ciò che non era leggibile manca nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Die Liste deiner eigenen Bauarten ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Auswahl.</source>
        <translation>L&apos;elenco dei tuoi tipi di telescopio non è stato letto per intero. Ciò che non era leggibile manca nella scelta.</translation>
    </message>
    <message>
        <source>Die Liste deiner eigenen Korrektoren ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Auswahl.</source>
        <translation>L&apos;elenco dei tuoi correttori non è stato letto per intero. Ciò che non era leggibile manca nella scelta.</translation>
    </message>
    <message>
        <source>Eine Datei deiner Fokus-Presets ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Liste.</source>
        <translation>Un file dei tuoi preset di messa a fuoco non è stato letto per intero. Ciò che non era leggibile manca nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Eine Kopie der Datei liegt unter:</source>
        <translation>Una copia del file si trova in:</translation>
    </message>
    <message>
        <source>Kopien der Dateien liegen unter:</source>
        <translation>Le copie dei file si trovano in:</translation>
    </message>
    <message>
        <source>Es ließ sich keine Kopie anlegen. Die Datei bleibt unverändert, bis sie beiseitegelegt werden kann:</source>
        <translation>Non è stato possibile creare una copia. Il file resta invariato finché non potrà essere messo da parte:</translation>
    </message>
    <message>
        <source>Verstanden</source>
        <translation>Capito</translation>
    </message>
    <message>
        <source>Die andere Fassung liegt unter:</source>
        <translation>L&apos;altra versione si trova in:</translation>
    </message>
    <message>
        <source>Die Datei „crash.txt“ ist kein Absturzbericht, den das Programm anbieten darf: Sie hat einen zweiten Namen, ist eine Verknüpfung oder enthält keinen Bericht. Sie wurde beiseitegelegt und wird nicht gesendet.</source>
        <translation>Il file «crash.txt» non è un rapporto di crash che il programma può proporre: ha un secondo nome, è un collegamento o non contiene alcun rapporto. È stato messo da parte e non verrà inviato.</translation>
    </message>
    <message>
        <source>Die Datei liegt jetzt unter:</source>
        <translation>Il file ora si trova in:</translation>
    </message>
    <message>
        <source>Wo KlarVis %1 speichert, lag keine gewöhnliche Datei, sondern eine Verknüpfung oder ein anderer Eintrag. KlarVis hat ihn beiseitegelegt, ohne ihm zu folgen, und die Datei neu gespeichert.</source>
        <translation>Dove KlarVis salva %1 non c’era un file normale, ma un collegamento o un’altra voce. KlarVis l’ha messa da parte senza seguirla e ha salvato di nuovo il file.</translation>
    </message>
    <message>
        <source>deine Einstellungen</source>
        <translation>le tue impostazioni</translation>
    </message>
    <message>
        <source>die Liste deiner Teleskope</source>
        <translation>l’elenco dei tuoi telescopi</translation>
    </message>
    <message>
        <source>die Liste deiner eigenen Korrektoren</source>
        <translation>l’elenco dei tuoi correttori</translation>
    </message>
    <message>
        <source>die Liste deiner eigenen Bauarten</source>
        <translation>l’elenco dei tuoi tipi costruttivi</translation>
    </message>
    <message>
        <source>deine Fokus-Presets</source>
        <translation>i tuoi preset di messa a fuoco</translation>
    </message>
    <message>
        <source>eine Datei</source>
        <translation>un file</translation>
    </message>
    <message>
        <source>Der Eintrag liegt jetzt unter:</source>
        <translation>La voce si trova ora in:</translation>
    </message>
    <message>
        <source>Ein anderes Programm hat %1 geändert, während KlarVis lief. KlarVis hat seinen Stand gespeichert und die Fassung des anderen Programms aufbewahrt. Sie zeigt die Datei so, wie das andere Programm sie hinterlassen hat, ohne das, was du zuletzt in KlarVis geändert hast. Um eine Änderung daraus zu übernehmen, nimm sie in KlarVis selbst vor. Kopiere die Fassung nicht an die Stelle der Datei: Was du zuletzt in KlarVis geändert hast, ginge verloren.</source>
        <translation>Un altro programma ha modificato %1 mentre KlarVis era in esecuzione. KlarVis ha salvato il proprio stato e conservato la versione dell’altro programma. Essa mostra il file come l’ha lasciato l’altro programma, senza ciò che hai modificato per ultimo in KlarVis. Per riprendere una modifica da essa, falla in KlarVis stesso. Non copiare la versione conservata al posto del file: ciò che hai modificato per ultimo in KlarVis andrebbe perso.</translation>
    </message>
    <message>
        <source>Beim Abschalten von „Presets beim Start wiederherstellen“ hat KlarVis die Datei deiner Fokus-Presets entfernt. Ein anderes Programm hatte sie geändert; seine Fassung ist aufbewahrt. Solange das Wiederherstellen abgeschaltet ist, liest KlarVis keine Preset-Datei, auch keine zurückkopierte. Um ihre Presets zu übernehmen, kopiere die Fassung unter dem Namen der entfernten Datei zurück und schalte das Wiederherstellen wieder ein: KlarVis liest sie dann ein und behält die Presets, die es gerade zeigt.</source>
        <translation>Disattivando «Ripristina i preset all’avvio», KlarVis ha rimosso il file dei tuoi preset di messa a fuoco. Un altro programma lo aveva modificato; la sua versione è stata conservata. Finché il ripristino è disattivato, KlarVis non legge alcun file di preset, nemmeno uno ricopiato. Per riprendere i suoi preset, ricopia la versione conservata con il nome del file rimosso e riattiva il ripristino: KlarVis la legge e mantiene i preset che mostra ora.</translation>
    </message>
    <message>
        <source>Beim Abschalten von „Presets beim Start wiederherstellen“ lag an der Stelle der Datei deiner Fokus-Presets keine gewöhnliche Datei, sondern eine Verknüpfung oder ein anderer Eintrag. KlarVis hat ihn beiseitegelegt, ohne ihm zu folgen; worauf er zeigt, bleibt unberührt.</source>
        <translation>Disattivando «Ripristina i preset all’avvio», dove sono conservati i tuoi preset di messa a fuoco non c’era un file normale, ma un collegamento o un’altra voce. KlarVis l’ha messa da parte senza seguirla; ciò a cui punta resta intatto.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es %1 speicherte, und die Datei fehlte danach. KlarVis hat die Fassung davor wieder an ihren Platz gelegt: Was du zuletzt vor dem Beenden geändert hattest, fehlt darin.</source>
        <translation>KlarVis è stato chiuso mentre salvava %1, e poi il file mancava. KlarVis ha rimesso al suo posto la versione precedente: ciò che avevi modificato per ultimo prima della chiusura non c’è.</translation>
    </message>
    <message>
        <source>Der Ordner deiner KlarVis-Daten liegt auf einem Dateisystem, auf dem KlarVis deine Listen nicht vor einem anderen Programm schützen kann: Legt ein anderes Programm eine eigene Fassung einer Liste ab, während KlarVis sie speichert, kann diese Fassung ohne Hinweis verloren gehen. Ändere die Dateien in diesem Ordner nicht mit anderen Programmen, solange KlarVis läuft.</source>
        <translation>La cartella dei tuoi dati di KlarVis si trova su un file system sul quale KlarVis non può proteggere i tuoi elenchi da un altro programma: se un altro programma vi deposita una propria versione di un elenco mentre KlarVis lo salva, quella versione può andare persa senza avviso. Non modificare i file di questa cartella con altri programmi finché KlarVis è aperto.</translation>
    </message>
    <message>
        <source>Der Ordner:</source>
        <translation>La cartella:</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es %1 speicherte, und die Datei fehlte danach. KlarVis hat die Fassung, die es schon vollständig geschrieben hatte, an ihren Platz gelegt.</source>
        <translation>KlarVis è stato chiuso mentre salvava %1, e poi il file mancava. KlarVis ha messo al suo posto la versione che aveva già scritto per intero.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei %2 Fassungen für %1 gefunden, die es nicht als seine eigenen nachweisen kann: seine eigenen aus einem abgebrochenen Speichern, Kopien von dir oder Fassungen eines anderen Programms. Sie bleiben, wo sie liegen.</source>
        <translation>All’avvio KlarVis ha trovato accanto al file %2 versioni per %1 che non ha potuto dimostrare come sue: sue di un salvataggio interrotto, tue copie o versioni di un altro programma. Restano dove sono.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei eine Fassung für %1 gefunden, die es nicht als seine eigene nachweisen kann: seine eigene aus einem abgebrochenen Speichern, eine Kopie von dir oder die Fassung eines anderen Programms. Sie bleibt, wo sie liegt.</source>
        <translation>All’avvio KlarVis ha trovato accanto al file una versione per %1 che non ha potuto dimostrare come sua: sua di un salvataggio interrotto, una tua copia o la versione di un altro programma. Resta dov’è.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei für %1 %2 Verknüpfungen oder andere Einträge unter Namen gefunden, unter denen es Fassungen aufbewahrt. KlarVis ist ihnen nicht gefolgt; sie bleiben, wo sie liegen.</source>
        <translation>All’avvio KlarVis ha trovato accanto al file per %1 %2 collegamenti o altre voci con nomi con cui conserva delle versioni. KlarVis non li ha seguiti; restano dove sono.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei für %1 eine Verknüpfung oder einen anderen Eintrag unter einem Namen gefunden, unter dem es Fassungen aufbewahrt. KlarVis ist ihm nicht gefolgt; er bleibt, wo er liegt.</source>
        <translation>All’avvio KlarVis ha trovato accanto al file per %1 un collegamento o un’altra voce con un nome con cui conserva delle versioni. KlarVis non l’ha seguito; resta dov’è.</translation>
    </message>
    <message>
        <source>Die Fassungen liegen unter:</source>
        <translation>Le versioni si trovano in:</translation>
    </message>
    <message>
        <source>Die Fassung liegt unter:</source>
        <translation>La versione si trova in:</translation>
    </message>
    <message>
        <source>Die Einträge liegen unter:</source>
        <translation>Le voci si trovano in:</translation>
    </message>
    <message>
        <source>Der Eintrag liegt unter:</source>
        <translation>La voce si trova in:</translation>
    </message>
    <message>
        <source>Beim Entfernen eines Teleskops hat KlarVis die Datei seiner Fokus-Presets gelöscht. Ein anderes Programm hatte sie geändert; seine Fassung ist im Ordner des entfernten Teleskops aufbewahrt. KlarVis liest sie nicht mehr, denn sie gehört zu keinem Teleskop in deiner Liste. Brauchst du sie nicht, kannst du sie mit dem Ordner löschen.</source>
        <translation>Rimuovendo un telescopio, KlarVis ha eliminato il file dei suoi preset di messa a fuoco. Un altro programma lo aveva modificato; la sua versione è conservata nella cartella del telescopio rimosso. KlarVis non la legge più, perché non appartiene a nessun telescopio del tuo elenco. Se non ti serve, puoi eliminarla insieme alla cartella.</translation>
    </message>
    <message>
        <source>Beim Entfernen eines Teleskops lag an der Stelle der Datei seiner Fokus-Presets keine gewöhnliche Datei, sondern eine Verknüpfung oder ein anderer Eintrag. KlarVis hat ihn im Ordner des entfernten Teleskops beiseitegelegt, ohne ihm zu folgen; worauf er zeigt, bleibt unberührt.</source>
        <translation>Rimuovendo un telescopio, al posto del file dei suoi preset di messa a fuoco non c’era un file normale, ma un collegamento o un’altra voce. KlarVis l’ha messa da parte nella cartella del telescopio rimosso senza seguirla; ciò a cui punta resta intatto.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es das Teleskop „%1“ entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste, sein Bild und seine Fokus-Presets sind gelöscht.</source>
        <translation>KlarVis è stato chiuso mentre rimuoveva il telescopio «%1». All’avvio ha completato la rimozione: il telescopio non è più nell’elenco, e la sua immagine e i suoi preset di messa a fuoco sono eliminati.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es ein Teleskop entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste, sein Bild und seine Fokus-Presets sind gelöscht.</source>
        <translation>KlarVis è stato chiuso mentre rimuoveva un telescopio. All’avvio ha completato la rimozione: il telescopio non è più nell’elenco, e la sua immagine e i suoi preset di messa a fuoco sono eliminati.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es das Teleskop „%1“ entfernte, bevor es aus der Liste genommen war. Das Teleskop ist mit Bild und Fokus-Presets noch da. Entferne es erneut, wenn du es nicht mehr brauchst.</source>
        <translation>KlarVis è stato chiuso mentre rimuoveva il telescopio «%1», prima di toglierlo dall’elenco. Il telescopio è ancora lì, con la sua immagine e i suoi preset di messa a fuoco. Rimuovilo di nuovo se non ti serve più.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es ein Teleskop entfernte, bevor es aus der Liste genommen war. Das Teleskop ist mit Bild und Fokus-Presets noch da. Entferne es erneut, wenn du es nicht mehr brauchst.</source>
        <translation>KlarVis è stato chiuso mentre rimuoveva un telescopio, prima di toglierlo dall’elenco. Il telescopio è ancora lì, con la sua immagine e i suoi preset di messa a fuoco. Rimuovilo di nuovo se non ti serve più.</translation>
    </message>
    <message>
        <source>Was KlarVis nicht als sein eigenes erkennt, bleibt in seinem Ordner:</source>
        <translation>Ciò che KlarVis non riconosce come suo resta nella sua cartella:</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es das Teleskop „%1“ entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste. Fokus-Presets, die KlarVis nicht als seine eigenen erkennt (etwa aus einem kopierten Datenordner oder von einem anderen Programm geändert), hat es nicht gelöscht: Sie bleiben im Ordner des Teleskops, bis du ihn löschst.</source>
        <translation>KlarVis è stato chiuso mentre rimuoveva il telescopio «%1». All’avvio ha completato la rimozione: il telescopio non è più nell’elenco. I preset di messa a fuoco che KlarVis non riconosce come suoi (per esempio da una cartella dati copiata o modificati da un altro programma) non sono stati eliminati: restano nella cartella del telescopio finché non la elimini.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es ein Teleskop entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste. Fokus-Presets, die KlarVis nicht als seine eigenen erkennt (etwa aus einem kopierten Datenordner oder von einem anderen Programm geändert), hat es nicht gelöscht: Sie bleiben im Ordner des Teleskops, bis du ihn löschst.</source>
        <translation>KlarVis è stato chiuso mentre rimuoveva un telescopio. All’avvio ha completato la rimozione: il telescopio non è più nell’elenco. I preset di messa a fuoco che KlarVis non riconosce come suoi (per esempio da una cartella dati copiata o modificati da un altro programma) non sono stati eliminati: restano nella cartella del telescopio finché non la elimini.</translation>
    </message>
    <message>
        <source>KlarVis hat das Teleskop „%1“ entfernt. Fokus-Presets, die KlarVis nicht als seine eigenen erkennt (etwa von einem anderen Programm geändert oder von dir kopiert), hat es nicht gelöscht: Sie bleiben im Ordner des Teleskops, bis du ihn löschst.</source>
        <translation>KlarVis ha rimosso il telescopio «%1». I preset di messa a fuoco che KlarVis non riconosce come suoi (per esempio modificati da un altro programma o copiati da te) non sono stati eliminati: restano nella cartella del telescopio finché non la elimini.</translation>
    </message>
    <message>
        <source>KlarVis hat das Teleskop „%1“ entfernt, sein Bild und seine Fokus-Presets sind gelöscht. Sein Ordner bleibt, denn darin liegt, was KlarVis nicht als sein eigenes erkennt, etwa eine Kopie von dir. Brauchst du es nicht, kannst du den Ordner löschen.</source>
        <translation>KlarVis ha rimosso il telescopio «%1», e la sua immagine e i suoi preset di messa a fuoco sono eliminati. La sua cartella resta, perché contiene ciò che KlarVis non riconosce come suo, per esempio una tua copia. Se non ti serve, puoi eliminare la cartella.</translation>
    </message>
    <message>
        <source>Der Ordner des entfernten Teleskops:</source>
        <translation>La cartella del telescopio rimosso:</translation>
    </message>
</context>
<context>
    <name>DeleteTelescopeDialog</name>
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
    <name>FeedbackDialog</name>
    <message>
        <source>Sehr unzufrieden</source>
        <translation>Molto insoddisfatto</translation>
    </message>
    <message>
        <source>Unzufrieden</source>
        <translation>Insoddisfatto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Discreto</translation>
    </message>
    <message>
        <source>Gut</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>Begeistert</source>
        <translation>Entusiasta</translation>
    </message>
    <message>
        <source>Schade — was können wir besser machen?</source>
        <translation>Peccato — cosa possiamo fare meglio?</translation>
    </message>
    <message>
        <source>Danke fürs ehrliche Feedback.</source>
        <translation>Grazie per il feedback sincero.</translation>
    </message>
    <message>
        <source>OK — wo siehst du Luft nach oben?</source>
        <translation>Discreto — cosa miglioreresti?</translation>
    </message>
    <message>
        <source>Schön zu hören!</source>
        <translation>Che bello sentirlo!</translation>
    </message>
    <message>
        <source>Wow — danke!</source>
        <translation>Wow — grazie!</translation>
    </message>
    <message>
        <source>Feedback senden</source>
        <translation>Invia feedback</translation>
    </message>
    <message>
        <source>Wie gefällt dir klarVis? Deine Bewertung hilft uns weiter.</source>
        <translation>Ti piace klarVis? La tua valutazione ci aiuta a migliorare.</translation>
    </message>
    <message>
        <source>Deine Bewertung</source>
        <translation>La tua valutazione</translation>
    </message>
    <message>
        <source>Kommentar (optional)</source>
        <translation>Commento (facoltativo)</translation>
    </message>
    <message>
        <source>Was gefällt dir? Was würdest du anders machen?</source>
        <translation>Cosa ti piace? Cosa cambieresti?</translation>
    </message>
    <message>
        <source>Vielen Dank für dein Feedback!</source>
        <translation>Grazie mille per il tuo feedback!</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>FocusPresetChip</name>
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
        <source>Teleskopliste nicht lesbar</source>
        <translation>Elenco dei telescopi non leggibile</translation>
    </message>
    <message>
        <source>Die Liste deiner Teleskope konnte nicht gelesen werden. Sie wurde unverändert beiseitegelegt unter:</source>
        <translation>Non è stato possibile leggere l’elenco dei tuoi telescopi. È stato messo da parte, invariato, in:</translation>
    </message>
    <message>
        <source>Die Liste deiner Teleskope konnte nicht gelesen werden und ließ sich nicht beiseitelegen. Sie wird nicht überschrieben.</source>
        <translation>Non è stato possibile leggere né mettere da parte l’elenco dei tuoi telescopi. Non verrà sovrascritto.</translation>
    </message>
    <message>
        <source>Ein neu angelegtes Teleskop beginnt eine neue Liste.</source>
        <translation>Un telescopio appena creato inizia un nuovo elenco.</translation>
    </message>
    <message>
        <source>Neues Teleskop anlegen</source>
        <translation>Crea un nuovo telescopio</translation>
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
    <name>LogPreviewDialog</name>
    <message>
        <source>Log-Vorschau (so geht es an den Server)</source>
        <translation>Anteprima del log (così arriva al server)</translation>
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
    <message>
        <source>Bild steht still – Kamera liefert unregelmäßig</source>
        <translation>Immagine ferma – flusso della fotocamera irregolare</translation>
    </message>
    <message>
        <source>Kamera liefert unregelmäßig</source>
        <translation>Flusso della fotocamera irregolare</translation>
    </message>
    <message>
        <source>Kamera liefert kein Bild – neuer Versuch läuft</source>
        <translation>La fotocamera non fornisce immagini – nuovo tentativo in corso</translation>
    </message>
    <message>
        <source>Kamera hat sich abgeschaltet – neuer Versuch läuft</source>
        <translation>La fotocamera si è spenta – nuovo tentativo in corso</translation>
    </message>
    <message>
        <source>Bild verzögert – Rechner ausgelastet</source>
        <translation>Immagine in ritardo – computer sovraccarico</translation>
    </message>
    <message>
        <source>Warte auf das erste Bild der Kamera</source>
        <translation>In attesa della prima immagine della fotocamera</translation>
    </message>
    <message>
        <source>Kein Bild</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>Kamera schaltet sich immer wieder ab – bitte Kabel und Anschluss prüfen</source>
        <translation>La fotocamera continua a spegnersi – controlla il cavo e la porta</translation>
    </message>
</context>
<context>
    <name>MeasuredPointsSection</name>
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
</context>
<context>
    <name>ModeTile</name>
    <message>
        <source>BALD</source>
        <translation>PRESTO</translation>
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
    <message>
        <source>Das Foto lässt sich nicht lesen.</source>
        <translation>Impossibile leggere la foto.</translation>
    </message>
</context>
<context>
    <name>QtDialogHolder</name>
    <message>
        <source>Unter „%1“ gibt es keinen Ordner. Gib einen vorhandenen Ordner ein oder wähle einen in der Liste.</source>
        <translation>Non c’è nessuna cartella in «%1». Digita una cartella esistente o scegline una nell’elenco.</translation>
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
    <name>RightOverlayPanel</name>
    <message>
        <source>Einblendungen</source>
        <translation>Sovrapposizioni</translation>
    </message>
</context>
<context>
    <name>SaveFailureToast</name>
    <message>
        <source>Bitte prüfen, ob in den Ordner „%1“ geschrieben werden kann.</source>
        <translation>Controlla che nella cartella «%1» si possa scrivere.</translation>
    </message>
    <message>
        <source>Meldung ausblenden</source>
        <translation>Nascondi il messaggio</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>Die Teleskop-Profile konnten nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare i profili dei telescopi.</translation>
    </message>
    <message>
        <source>Die Korrektor-Liste konnte nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare l&apos;elenco dei correttori.</translation>
    </message>
    <message>
        <source>Die Liste der Bauarten konnte nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare l&apos;elenco dei tipi di telescopio.</translation>
    </message>
    <message>
        <source>Die Fokus-Presets konnten nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare i preset di messa a fuoco.</translation>
    </message>
    <message>
        <source>Die Rechtstexte konnten nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare i testi legali.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden: %1</source>
        <translation>Impossibile salvare le impostazioni: %1</translation>
    </message>
    <message>
        <source>Die Teleskop-Profile konnten nicht gespeichert werden: %1</source>
        <translation>Non è stato possibile salvare i profili dei telescopi: %1</translation>
    </message>
    <message>
        <source>Die Fokus-Presets konnten nicht gespeichert werden: %1</source>
        <translation>Non è stato possibile salvare i preset di messa a fuoco: %1</translation>
    </message>
    <message>
        <source>Die Liste der Bauarten konnte nicht gespeichert werden: %1</source>
        <translation>Non è stato possibile salvare l&apos;elenco dei tipi di telescopio: %1</translation>
    </message>
    <message>
        <source>Die Korrektor-Liste konnte nicht gespeichert werden: %1</source>
        <translation>Non è stato possibile salvare l&apos;elenco dei correttori: %1</translation>
    </message>
</context>
<context>
    <name>ScreenshotColumn</name>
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
e ripristinati all&apos;applicazione. Disattivato = viene applicato solo il valore di fuoco.</translation>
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
        <translation>Ripristina i preset all&apos;avvio</translation>
    </message>
    <message>
        <source>Fokus-Presets bleiben über das Beenden hinaus erhalten, getrennt je Teleskop-Profil.
Aus = die Presets gelten nur für die laufende Sitzung und werden beim
Abschalten von der Platte entfernt.</source>
        <translation>I preset di messa a fuoco restano salvati dopo la chiusura, separati per ogni profilo di telescopio.
Disattivato = i preset valgono solo per la sessione corrente e vengono rimossi
dal disco quando si disattiva l&apos;opzione.</translation>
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
    <message>
        <source>Rechtstexte konnten nicht geladen werden. Bitte erneut versuchen.</source>
        <translation>Impossibile caricare i testi legali. Riprova.</translation>
    </message>
    <message>
        <source>Server nicht erreichbar. Bitte später erneut versuchen.</source>
        <translation>Server non raggiungibile. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Der Proxy hat die Anmeldung abgelehnt. Bitte prüfe Benutzername und Passwort des Proxys.</source>
        <translation>Il proxy ha rifiutato l’accesso. Controlla nome utente e password del proxy.</translation>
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
    <message>
        <source>Die Sperrdatei „%1“ lässt sich nicht verwenden (%2). Sie verhindert, dass KlarVis zweimal läuft; entferne sie, während KlarVis nicht läuft.</source>
        <translation>Il file di blocco «%1» non è utilizzabile (%2). Impedisce che KlarVis venga eseguito due volte; eliminalo mentre KlarVis non è in esecuzione.</translation>
    </message>
</context>
<context>
    <name>SupportColumn</name>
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
    <name>SupportFormFooter</name>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei</source>
        <translation>Non c&apos;è più spazio libero sul disco</translation>
    </message>
    <message>
        <source>Dein Speicherkontingent auf dem Datenträger ist erschöpft</source>
        <translation>La tua quota del disco è esaurita</translation>
    </message>
    <message>
        <source>Die Datei wird größer, als das System erlaubt</source>
        <translation>Il file diventerebbe più grande di quanto il sistema consente</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt</source>
        <translation>Il file system è di sola lettura</translation>
    </message>
    <message>
        <source>Keine Berechtigung zum Schreiben</source>
        <translation>Nessun permesso di scrittura</translation>
    </message>
    <message>
        <source>Lese- oder Schreibfehler des Datenträgers</source>
        <translation>Errore di lettura o scrittura del disco</translation>
    </message>
    <message>
        <source>Der Ordner fehlt</source>
        <translation>La cartella manca</translation>
    </message>
    <message>
        <source>Im Pfad steht eine Datei, wo ein Ordner sein muss</source>
        <translation>Nel percorso c&apos;è un file dove deve esserci una cartella</translation>
    </message>
    <message>
        <source>An der Stelle der Datei liegt ein Ordner</source>
        <translation>Al posto del file c&apos;è una cartella</translation>
    </message>
    <message>
        <source>Der Pfad ist zu lang</source>
        <translation>Il percorso è troppo lungo</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>Die Datei ist gerade belegt</source>
        <translation>Il file è occupato in questo momento</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>Errore di sistema %1</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt dort fortwährend Dateien ab. Beende es und versuche es noch einmal</source>
        <translation>Un altro programma continua a depositare file lì. Chiudilo e riprova</translation>
    </message>
    <message>
        <source>Eine Verknüpfung im Pfad führt im Kreis. Ersetze sie durch den Ordner, auf den sie zeigen soll, und versuche es noch einmal</source>
        <translation>Un collegamento nel percorso gira in tondo. Sostituiscilo con la cartella a cui deve puntare e riprova</translation>
    </message>
    <message>
        <source>An der Stelle „%1“ liegt eine Datei eines anderen Kontos, die KlarVis nicht ersetzt</source>
        <translation>In «%1» c’è un file di un altro account, che KlarVis non sostituisce</translation>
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
    <name>TelescopeForm</name>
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
        <source>Öffnungsverhältnis</source>
        <translation>Rapporto focale</translation>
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
        <source>Korrektor</source>
        <translation>Correttore</translation>
    </message>
    <message>
        <source>Eigenen Korrektor anlegen</source>
        <translation>Crea un correttore personale</translation>
    </message>
    <message>
        <source>z. B. TS Wynne 3&quot; 0,95×</source>
        <translation>ad es. TS Wynne 3&quot; 0,95×</translation>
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
        <source>z. B. %1</source>
        <translation>ad es. %1</translation>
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
        <source>Angelegt</source>
        <translation>Creato</translation>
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
        <source>Nur Werte über 0 werden gespeichert.</source>
        <translation>Vengono salvati solo valori maggiori di 0.</translation>
    </message>
    <message>
        <source>Ohne Öffnung wird das Öffnungsverhältnis nicht gespeichert.</source>
        <translation>Senza apertura il rapporto focale non viene salvato.</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Gespeichert wird %1 mm (erlaubt sind %2 bis %3 mm).</source>
        <translation>Viene salvato %1 mm (consentiti da %2 a %3 mm).</translation>
    </message>
    <message>
        <source>Gespeichert wird der Faktor %1 (erlaubt sind %2 bis %3).</source>
        <translation>Viene salvato il fattore %1 (consentiti da %2 a %3).</translation>
    </message>
</context>
<context>
    <name>TelescopeSheetHead</name>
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
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifica</translation>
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
        <source>„%1“ ist kein lesbares Bild und wurde nicht übernommen.</source>
        <translation>«%1» non è un’immagine leggibile e non è stata adottata.</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Update verfügbar: %1</source>
        <translation>Aggiornamento disponibile: %1</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message>
        <source>Was ist neu?</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Prüfe Download …</source>
        <translation>Verifica del download …</translation>
    </message>
    <message>
        <source>Version %1 geladen und geprüft.</source>
        <translation>Versione %1 scaricata e verificata.</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Jetzt installieren</source>
        <translation>Installa ora</translation>
    </message>
    <message>
        <source>Erneut versuchen</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Im Browser laden</source>
        <translation>Scarica nel browser</translation>
    </message>
    <message>
        <source>Auf Stable wechseln</source>
        <translation>Passa a Stable</translation>
    </message>
    <message>
        <source>Paket abgelehnt</source>
        <translation>Pacchetto rifiutato</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>Adresse ist ungültig</source>
        <translation>l&apos;indirizzo non è valido</translation>
    </message>
    <message>
        <source>kein Download-Host konfiguriert</source>
        <translation>nessun host di download configurato</translation>
    </message>
    <message>
        <source>nur https erlaubt, Adresse nutzt &quot;%1&quot;</source>
        <translation>è consentito solo https, l&apos;indirizzo usa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Adresse enthält Benutzerangaben</source>
        <translation>l&apos;indirizzo contiene dati utente</translation>
    </message>
    <message>
        <source>Host weicht ab: &quot;%1&quot; statt &quot;%2&quot;</source>
        <translation>l&apos;host è diverso: &quot;%1&quot; invece di &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Port weicht ab: %1 statt %2</source>
        <translation>la porta è diversa: %1 invece di %2</translation>
    </message>
    <message>
        <source>Pfad enthält &quot;..&quot;</source>
        <translation>il percorso contiene &quot;..&quot;</translation>
    </message>
    <message>
        <source>Pfad enthält einen Backslash oder einen kodierten Schrägstrich</source>
        <translation>il percorso contiene una barra rovesciata o una barra codificata</translation>
    </message>
    <message>
        <source>Pfad liegt außerhalb von &quot;%1&quot;</source>
        <translation>il percorso è al di fuori di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Server hat keine gültige Prüfsumme geliefert</source>
        <translation>il server non ha fornito un checksum valido</translation>
    </message>
    <message>
        <source>Paketangaben nicht lesbar</source>
        <translation>impossibile leggere le informazioni del pacchetto</translation>
    </message>
    <message>
        <source>Paket &quot;%1&quot; statt &quot;%2&quot;</source>
        <translation>pacchetto &quot;%1&quot; invece di &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Version %1 statt %2</source>
        <translation>versione %1 invece di %2</translation>
    </message>
    <message>
        <source>Version %1 ist nicht neuer als die installierte %2</source>
        <translation>la versione %1 non è più recente di quella installata %2</translation>
    </message>
</context>
<context>
    <name>UpdateInstallDialog</name>
    <message>
        <source>klarVis wird jetzt beendet und das Programmabbild geöffnet. Ziehe klarVis darin in den Programme-Ordner.</source>
        <translation>klarVis verrà chiuso e si aprirà l’immagine disco. Trascina klarVis nella cartella Applicazioni.</translation>
    </message>
    <message>
        <source>klarVis wird jetzt beendet und der Installationsassistent gestartet.</source>
        <translation>klarVis verrà chiuso e verrà avviata l’installazione guidata.</translation>
    </message>
    <message>
        <source>klarVis wird jetzt beendet und das Paket an die Softwareinstallation deines Systems übergeben.</source>
        <translation>klarVis verrà chiuso e il pacchetto verrà passato al programma di installazione del sistema.</translation>
    </message>
    <message>
        <source>Update installieren</source>
        <translation>Installa aggiornamento</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Wenn du die Installation abbrichst, starte klarVis einfach neu — die geladene Datei bleibt erhalten.</source>
        <translation>Se annulli l’installazione, riavvia semplicemente klarVis — il file scaricato viene conservato.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Beenden und öffnen</source>
        <translation>Esci e apri</translation>
    </message>
    <message>
        <source>Beenden und installieren</source>
        <translation>Esci e installa</translation>
    </message>
</context>
<context>
    <name>WhatsNewDialog</name>
    <message>
        <source>Was ist neu in Version %1?</source>
        <translation>Novità della versione %1</translation>
    </message>
    <message>
        <source>Was ist neu?</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message>
        <source>Keine Release-Notes verfügbar.</source>
        <translation>Nessuna nota di rilascio disponibile.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Wird geladen …</source>
        <translation>Download in corso …</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>Scarica</translation>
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
    <message>
        <source>KlarVis kann nicht starten: Die Sperrdatei „%1“ lässt sich nicht verwenden (%2).</source>
        <translation>KlarVis non può avviarsi: il file di blocco «%1» non è utilizzabile (%2).</translation>
    </message>
    <message>
        <source>eine symbolische Verknüpfung statt einer Datei</source>
        <translation>un collegamento simbolico invece di un file</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>non un file normale</translation>
    </message>
    <message>
        <source>KlarVis läuft bereits (Prozess %1), sein Fenster ließ sich aber nicht nach vorn holen. Wechsle zum laufenden KlarVis.</source>
        <translation>KlarVis è già in esecuzione (processo %1), ma non è stato possibile portare la sua finestra in primo piano. Passa al KlarVis in esecuzione.</translation>
    </message>
    <message>
        <source>Die Verknüpfung „%1“ zeigt auf „%2“, das es nicht gibt, etwa ein Laufwerk, das nicht eingehängt ist</source>
        <translation>Il collegamento «%1» punta a «%2», che non esiste, per esempio un’unità non montata</translation>
    </message>
</context>
<context>
    <name>klarvis::AppSettingsStore</name>
    <message>
        <source>Der Ordner „%1“ lässt sich nicht anlegen</source>
        <translation>Impossibile creare la cartella «%1»</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ lässt sich nicht anlegen: %2</source>
        <translation>Impossibile creare la cartella «%1»: %2</translation>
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
    <message>
        <source>Keine passende Kamera gefunden.</source>
        <translation>Nessuna fotocamera adatta trovata.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: Die Kamera liefert keine Bilder. Bitte erneut messen.</source>
        <translation>Misurazione interrotta: la fotocamera non fornisce immagini. Ripeti la misura.</translation>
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
    <name>klarvis::HttpTransport</name>
    <message>
        <source>Netzwerkfehler: %1</source>
        <translation>Errore di rete: %1</translation>
    </message>
    <message>
        <source>Proxy hat die Verbindung abgelehnt (HTTP %1)</source>
        <translation>Il proxy ha rifiutato la connessione (HTTP %1)</translation>
    </message>
    <message>
        <source>Proxy nicht gefunden</source>
        <translation>Proxy non trovato</translation>
    </message>
    <message>
        <source>Server nicht gefunden</source>
        <translation>Server non trovato</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Server</source>
        <translation>Nessuna connessione al server</translation>
    </message>
    <message>
        <source>Zeitüberschreitung</source>
        <translation>Tempo scaduto</translation>
    </message>
    <message>
        <source>Sichere Verbindung fehlgeschlagen</source>
        <translation>Connessione sicura non riuscita</translation>
    </message>
    <message>
        <source>Umleitungsschleife: der Server verlangt die Anfrage samt Inhalt erneut (%1), sie wird nicht noch einmal gesendet</source>
        <translation>Ciclo di reindirizzamento: il server richiede di nuovo la richiesta con il suo contenuto (%1); non viene inviata un’altra volta</translation>
    </message>
    <message>
        <source>Zeitüberschreitung: %1 ms lang kamen keine Daten</source>
        <translation>Tempo scaduto: nessun dato per %1 ms</translation>
    </message>
    <message>
        <source>Nicht unterstützte Adresse: %1</source>
        <translation>Indirizzo non supportato: %1</translation>
    </message>
    <message>
        <source>Die Verbindung wurde vor dem Ende der Antwort geschlossen</source>
        <translation>La connessione è stata chiusa prima della fine della risposta</translation>
    </message>
    <message>
        <source>Der Antwortkopf des Servers ist zu groß</source>
        <translation>L&apos;intestazione della risposta del server è troppo grande</translation>
    </message>
    <message>
        <source>Ungültige Antwort des Servers</source>
        <translation>Risposta del server non valida</translation>
    </message>
    <message>
        <source>Zu viele Umleitungen</source>
        <translation>Troppi reindirizzamenti</translation>
    </message>
    <message>
        <source>Umleitung abgelehnt: %1</source>
        <translation>Reindirizzamento rifiutato: %1</translation>
    </message>
    <message>
        <source>Der Server antwortete mit %1 %2</source>
        <translation>Il server ha risposto con %1 %2</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Operazione annullata</translation>
    </message>
    <message>
        <source>Der Antwortkopf des Proxys ist zu groß</source>
        <translation>L&apos;intestazione della risposta del proxy è troppo grande</translation>
    </message>
    <message>
        <source>Ungültige Antwort des Proxys</source>
        <translation>Risposta del proxy non valida</translation>
    </message>
</context>
<context>
    <name>klarvis::SupportApiClient</name>
    <message>
        <source>Adresse nicht erlaubt (nur HTTPS): %1</source>
        <translation>Indirizzo non consentito (solo HTTPS): %1</translation>
    </message>
    <message>
        <source>Umleitung abgelehnt: %1</source>
        <translation>Reindirizzamento rifiutato: %1</translation>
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
<context>
    <name>klarvis::UpdateController</name>
    <message>
        <source>Das Update wird im Browser geladen (%1).</source>
        <translation>L&apos;aggiornamento verrà scaricato nel browser (%1).</translation>
    </message>
    <message>
        <source>Der Download wurde abgelehnt (%1).</source>
        <translation>Il download è stato rifiutato (%1).</translation>
    </message>
</context>
<context>
    <name>klarvis::UpdateDownloader</name>
    <message>
        <source>Der Download wurde abgelehnt: %1.</source>
        <translation>Il download è stato rifiutato: %1.</translation>
    </message>
    <message>
        <source>Die Versionsangabe des Servers ist unbrauchbar.</source>
        <translation>La versione indicata dal server non è utilizzabile.</translation>
    </message>
    <message>
        <source>Der Server meldet eine unplausible Dateigröße (%1).</source>
        <translation>Il server indica una dimensione del file non plausibile (%1).</translation>
    </message>
    <message>
        <source>Der Ordner für Updates ließ sich nicht anlegen: %1</source>
        <translation>Impossibile creare la cartella degli aggiornamenti: %1</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht anlegen: %1</source>
        <translation>Impossibile creare il file: %1</translation>
    </message>
    <message>
        <source>Die Signatur der geladenen Datei ist nicht in Ordnung (%1). Die Datei wurde verworfen.</source>
        <translation>La firma del file scaricato non è valida (%1). Il file è stato scartato.</translation>
    </message>
    <message>
        <source>Signaturdatei ist zu groß</source>
        <translation>il file di firma è troppo grande</translation>
    </message>
    <message>
        <source>Der Download ist größer als vom Server angekündigt.</source>
        <translation>Il download è più grande di quanto annunciato dal server.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben: %1</source>
        <translation>Impossibile scrivere il file: %1</translation>
    </message>
    <message>
        <source>Die Umleitung des Servers wurde abgelehnt: %1.</source>
        <translation>Il reindirizzamento del server è stato rifiutato: %1.</translation>
    </message>
    <message>
        <source>Der Server hat die Datei nicht geliefert (HTTP %1). Bitte später erneut versuchen.</source>
        <translation>Il server non ha fornito il file (HTTP %1). Riprova più tardi.</translation>
    </message>
    <message>
        <source>Der Download ist fehlgeschlagen: %1</source>
        <translation>Il download non è riuscito: %1</translation>
    </message>
    <message>
        <source>Der Download ist unvollständig (%1 von %2).</source>
        <translation>Il download è incompleto (%1 di %2).</translation>
    </message>
    <message>
        <source>Die Prüfsumme der geladenen Datei stimmt nicht mit der Angabe des Servers überein. Die Datei wurde verworfen.</source>
        <translation>Il checksum del file scaricato non corrisponde a quello indicato dal server. Il file è stato scartato.</translation>
    </message>
    <message>
        <source>Die geprüfte Datei ließ sich nicht ablegen: %1</source>
        <translation>Impossibile salvare il file verificato: %1</translation>
    </message>
    <message>
        <source>Die heruntergeladene Datei ist nicht mehr vorhanden. Bitte lade das Update erneut.</source>
        <translation>Il file scaricato non è più disponibile. Scarica di nuovo l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Die Signatur der Datei ist nicht mehr in Ordnung (%1). Bitte lade das Update erneut.</source>
        <translation>La firma del file non è più valida (%1). Scarica di nuovo l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Das Setup ließ sich nicht starten. Die Datei liegt unter %1.</source>
        <translation>Impossibile avviare l&apos;installazione. Il file si trova in %1.</translation>
    </message>
    <message>
        <source>Die angebotene Version %1 ist nicht neuer als die installierte Version %2.</source>
        <translation>La versione offerta %1 non è più recente della versione installata %2.</translation>
    </message>
    <message>
        <source>Das Paket ist nicht das angebotene Update (%1). Die Datei wurde verworfen.</source>
        <translation>Il pacchetto non è l&apos;aggiornamento offerto (%1). Il file è stato scartato.</translation>
    </message>
    <message>
        <source>weniger als %1 pro Sekunde über %2 Sekunden</source>
        <translation>meno di %1 al secondo per %2 secondi</translation>
    </message>
    <message>
        <source>ohne angekündigte Größe nach %1 Minuten nicht fertig</source>
        <translation>senza dimensione annunciata, non terminato dopo %1 minuti</translation>
    </message>
    <message>
        <source>Der Proxy hat die Anmeldung abgelehnt. Bitte prüfe Benutzername und Passwort des Proxys.</source>
        <translation>Il proxy ha rifiutato l’accesso. Controlla nome utente e password del proxy.</translation>
    </message>
    <message>
        <source>Unter dem Namen des Updates liegt eine Datei, die das Programm weder ersetzen noch löschen darf: %1. Bitte entferne sie und lade das Update erneut.</source>
        <translation>Un file che il programma non può né sostituire né eliminare ha il nome dell&apos;aggiornamento: %1. Rimuovilo e scarica di nuovo l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Der Ordner für Updates ist kein eigener Ordner des Programms (eine Verknüpfung oder der Ordner eines anderen Kontos): %1</source>
        <translation>La cartella degli aggiornamenti non è una cartella propria del programma (un collegamento o la cartella di un altro account): %1</translation>
    </message>
</context>
</TS>
