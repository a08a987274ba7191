<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>klarVis</source>
        <translation>klarVis</translation>
    </message>
    <message>
        <source>Orvantis — präzise Kamerakollimation</source>
        <translation>Orvantis — collimation précise par caméra</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>Commit :</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Build :</translation>
    </message>
    <message>
        <source>Was ist neu?</source>
        <translation>Quoi de neuf ?</translation>
    </message>
    <message>
        <source>Nutzungsbedingungen</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>Datenschutz</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AppearanceColumn</name>
    <message>
        <source>Darstellung</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Dunkles Design (Dark Mode)</source>
        <translation>Thème sombre (Dark Mode)</translation>
    </message>
    <message>
        <source>Sprache / Language</source>
        <translation>Langue / Sprache</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panneaux</translation>
    </message>
    <message>
        <source>Kamera-Einstellungen (links)</source>
        <translation>Réglages caméra (à gauche)</translation>
    </message>
    <message>
        <source>Bestimmt nur den Zustand beim App-Start. Während der Session lässt sich das Panel weiter per Pfeil ein-/ausklappen.</source>
        <translation>Ne détermine que l&apos;état au démarrage de l&apos;application. Pendant la session, le panneau reste repliable avec la flèche.</translation>
    </message>
    <message>
        <source>Ein-/Ausklappen merken</source>
        <translation>Mémoriser replié/déplié</translation>
    </message>
    <message>
        <source>Parametergruppen mit einem Pfeil vor der Überschrift lassen sich ein- und ausklappen. Ist die Option an, bleibt dieser Zustand beim Beenden erhalten; ist sie aus, starten alle Gruppen wieder im Vorgabezustand.</source>
        <translation>Les groupes de paramètres précédés d&apos;une flèche peuvent être repliés et dépliés. Option activée, cet état est conservé à la fermeture ; désactivée, tous les groupes redémarrent dans leur état par défaut.</translation>
    </message>
    <message>
        <source>Markierungen (rechts)</source>
        <translation>Repères (à droite)</translation>
    </message>
    <message>
        <source>Tooltips anzeigen</source>
        <translation>Afficher les info-bulles</translation>
    </message>
    <message>
        <source>Zoom-Regler anzeigen</source>
        <translation>Afficher le curseur de zoom</translation>
    </message>
    <message>
        <source>Blendet den Zoom-Regler unten mittig über dem Bild ein/aus.</source>
        <translation>Affiche ou masque le curseur de zoom en bas au centre de l&apos;image.</translation>
    </message>
</context>
<context>
    <name>Authenticode</name>
    <message>
        <source>Datei ist nicht signiert</source>
        <translation>le fichier n&apos;est pas signé</translation>
    </message>
    <message>
        <source>Signaturpruefung fehlgeschlagen (0x%1)</source>
        <translation>la vérification de la signature a échoué (0x%1)</translation>
    </message>
    <message>
        <source>Zertifikat ist abgelaufen</source>
        <translation>le certificat a expiré</translation>
    </message>
    <message>
        <source>Zertifikatskette endet nicht bei einer vertrauten Stelle</source>
        <translation>la chaîne de certificats n&apos;aboutit pas à une autorité de confiance</translation>
    </message>
    <message>
        <source>Signatur passt nicht zum Inhalt der Datei</source>
        <translation>la signature ne correspond pas au contenu du fichier</translation>
    </message>
    <message>
        <source>Aussteller der Signatur nicht lesbar</source>
        <translation>le signataire de la signature n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>signiert von &quot;%1&quot;, erwartet wird &quot;%2&quot;</source>
        <translation>signé par &quot;%1&quot;, attendu &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>BlobParameterSection</name>
    <message>
        <source>Blob-Parameter</source>
        <translation>Paramètres de blob</translation>
    </message>
    <message>
        <source>Min Threshold</source>
        <translation>Seuil min</translation>
    </message>
    <message>
        <source>Untere Helligkeits-Grenze für die Punkt-Erkennung. Pixel darunter werden ignoriert.</source>
        <translation>Limite inférieure de luminosité pour la détection des points. Les pixels en dessous sont ignorés.</translation>
    </message>
    <message>
        <source>Max Threshold</source>
        <translation>Seuil max</translation>
    </message>
    <message>
        <source>Obere Helligkeits-Grenze für die Punkt-Erkennung. Pixel darüber werden ignoriert.</source>
        <translation>Limite supérieure de luminosité pour la détection des points. Les pixels au-dessus sont ignorés.</translation>
    </message>
    <message>
        <source>Filter Area</source>
        <translation>Filtrer l’aire</translation>
    </message>
    <message>
        <source>Filtert erkannte Punkte nach Größe. Schließt zu kleine oder zu große Flecken aus.</source>
        <translation>Filtre les points détectés selon leur taille. Exclut les taches trop petites ou trop grandes.</translation>
    </message>
    <message>
        <source>Min Area</source>
        <translation>Aire min</translation>
    </message>
    <message>
        <source>Kleinste bzw. größte erlaubte Pixelfläche eines erkannten Punkts.</source>
        <translation>Aire minimale ou maximale en pixels autorisée pour un point détecté.</translation>
    </message>
    <message>
        <source>Max Area</source>
        <translation>Aire max</translation>
    </message>
    <message>
        <source>Filter Circularity</source>
        <translation>Filtrer la circularité</translation>
    </message>
    <message>
        <source>Filtert nach Rundheit. Verhindert dass kantige oder unförmige Flecken erkannt werden.</source>
        <translation>Filtre selon la rondeur. Empêche la détection de taches anguleuses ou irrégulières.</translation>
    </message>
    <message>
        <source>Min Circularity</source>
        <translation>Circularité min</translation>
    </message>
    <message>
        <source>Wie rund ein Punkt mindestens sein muss. 0 = beliebig, 100 = perfekt rund. Falls keine Zentriermarken erkannt werden, kann dieser Regler etwas verkleinert werden — z.B. auf 80.</source>
        <translation>Degré de rondeur minimal d’un point. 0 = quelconque, 100 = parfaitement rond. Si aucune marque de centrage n’est détectée, baisse un peu ce curseur — p. ex. à 80.</translation>
    </message>
    <message>
        <source>Filter Inertia</source>
        <translation>Filtrer l’inertie</translation>
    </message>
    <message>
        <source>Filtert nach Form-Symmetrie. Schließt langgestreckte oder elliptische Flecken aus.</source>
        <translation>Filtre selon la symétrie de forme. Exclut les taches allongées ou elliptiques.</translation>
    </message>
    <message>
        <source>Min Inertia</source>
        <translation>Inertie min</translation>
    </message>
    <message>
        <source>Wie symmetrisch ein Punkt mindestens sein muss. 0 = beliebig, 100 = perfekt symmetrisch.</source>
        <translation>Degré de symétrie minimal d’un point. 0 = quelconque, 100 = parfaitement symétrique.</translation>
    </message>
    <message>
        <source>Auf Standard zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Setzt alle Blob-Parameter auf die Werksvorgaben zurück.</source>
        <translation>Rétablit tous les paramètres de blob aux valeurs d’usine.</translation>
    </message>
</context>
<context>
    <name>BugReportDialog</name>
    <message>
        <source>Bug melden</source>
        <translation>Signaler un bug</translation>
    </message>
    <message>
        <source>Vielen Dank fürs Helfen! Der Report geht direkt an den Support.</source>
        <translation>Merci de ton aide ! Le rapport est envoyé directement au support.</translation>
    </message>
    <message>
        <source>Kurz: was ist passiert?</source>
        <translation>En bref : que s&apos;est-il passé ?</translation>
    </message>
    <message>
        <source>Reproschritte, erwartetes vs. tatsächliches Verhalten …</source>
        <translation>Étapes pour reproduire, comportement attendu ou constaté…</translation>
    </message>
    <message>
        <source>Feature vorschlagen</source>
        <translation>Proposer une fonction</translation>
    </message>
    <message>
        <source>Welche Funktion wünschst du dir? Erzähl uns von deiner Idee.</source>
        <translation>Quelle fonction souhaites-tu ? Parle-nous de ton idée.</translation>
    </message>
    <message>
        <source>Kurz: was soll klarVis können?</source>
        <translation>En bref : que devrait savoir faire klarVis ?</translation>
    </message>
    <message>
        <source>Was würdest du gerne tun? Wie würde es deinem Workflow helfen?</source>
        <translation>Que voudrais-tu faire ? En quoi cela aiderait-il ta façon de travailler ?</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Plantage</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>Flux de travail</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Le fichier n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Screenshot auswählen</source>
        <translation>Choisir une capture d&apos;écran</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg)</source>
        <translation>Images (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bitte keine sensiblen Daten (Passwörter, persönliche Adressen) in der Beschreibung. Der Report wird vom Support gelesen + ggf. lange aufbewahrt.</source>
        <translation>N&apos;indique pas de données sensibles (mots de passe, adresses personnelles) dans la description. Le rapport est lu par le support et peut être conservé longtemps.</translation>
    </message>
    <message>
        <source>Titel *</source>
        <translation>Titre *</translation>
    </message>
    <message>
        <source>Kategorie *</source>
        <translation>Catégorie *</translation>
    </message>
    <message>
        <source>(bitte wählen)</source>
        <translation>(choisis)</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>min. %1 Zeichen (noch %2)</source>
        <translation>min. %1 caractères (encore %2)</translation>
    </message>
    <message>
        <source>Screenshot (optional, max. 5 MB, PNG/JPEG)</source>
        <translation>Capture d&apos;écran (facultative, 5 Mo max., PNG/JPEG)</translation>
    </message>
    <message>
        <source>Anderen Screenshot wählen</source>
        <translation>Choisir une autre capture</translation>
    </message>
    <message>
        <source>Datei auswählen…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Aktuelles Log mitschicken (anonymisiert)</source>
        <translation>Joindre le journal actuel (anonymisé)</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Vielen Dank! Dein Feature-Vorschlag wurde erfasst.</source>
        <translation>Merci ! Ta proposition a été enregistrée.</translation>
    </message>
    <message>
        <source>Vielen Dank! Der Bug-Report wurde erfasst.</source>
        <translation>Merci ! Le rapport de bug a été enregistré.</translation>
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
        <translation>excellent</translation>
    </message>
    <message>
        <source>gut</source>
        <translation>bon</translation>
    </message>
    <message>
        <source>brauchbar</source>
        <translation>utilisable</translation>
    </message>
    <message>
        <source>ungenau</source>
        <translation>imprécis</translation>
    </message>
    <message>
        <source>größte Lücke %1°</source>
        <translation>plus grand écart %1°</translation>
    </message>
    <message>
        <source>oval</source>
        <translation>ovale</translation>
    </message>
    <message>
        <source>Dreikant</source>
        <translation>trilobé</translation>
    </message>
    <message>
        <source>Vierkant</source>
        <translation>quadrilobé</translation>
    </message>
    <message>
        <source>%1-Kant</source>
        <translation>%1 lobes</translation>
    </message>
    <message>
        <source>Die Bahn ist oval (2. Ordnung). Typische Ursachen: gekippte Rotationsachse oder unrunde Passung.</source>
        <translation>La trajectoire est ovale (2e ordre). Causes typiques : axe de rotation incliné ou ajustement non rond.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt einen Dreikant (3. Ordnung) — die klassische Signatur eines Bauteils, das im Dreibacken-Futter gespannt und gedreht wurde.</source>
        <translation>La trajectoire présente une forme trilobée (3e ordre) — la signature classique d’une pièce serrée et tournée dans un mandrin à trois mors.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt einen Vierkant (4. Ordnung) — typisch für ein Vierbacken-Futter oder eine geschlitzte Spannzange.</source>
        <translation>La trajectoire présente une forme quadrilobée (4e ordre) — typique d’un mandrin à quatre mors ou d’une pince fendue.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt einen %1-Kant (%1. Ordnung) — meist von der Spannvorrichtung, etwa einer Spannzange mit %1 Schlitzen.</source>
        <translation>La trajectoire présente une forme à %1 lobes (ordre %1) — le plus souvent due au dispositif de serrage, p. ex. une pince à %1 fentes.</translation>
    </message>
    <message>
        <source>Die Bahn zeigt eine Welligkeit %1. Ordnung — bei so hohen Ordnungen meist Rattermarken aus der Bearbeitung.</source>
        <translation>La trajectoire présente une ondulation d’ordre %1 — à des ordres aussi élevés, le plus souvent des marques de broutage de l’usinage.</translation>
    </message>
    <message>
        <source>Mit weniger als fünf Messpunkten lässt sich die Genauigkeit nicht beziffern: Formabweichungen sind nicht von Messrauschen zu trennen und verschieben den Mittelpunkt unbemerkt. Das Zentrum ist als Näherung verwendbar.</source>
        <translation>Avec moins de cinq points de mesure, la précision ne peut pas être chiffrée : les écarts de forme ne se distinguent pas du bruit de mesure et décalent le centre sans qu’on le remarque. Le centre est utilisable comme approximation.</translation>
    </message>
    <message>
        <source>Die Messpunkte decken den Umlauf nicht gleichmäßig ab — bitte über den vollen Kreis verteilen. Formfehler mitteln sich sonst nicht heraus.</source>
        <translation>Les points de mesure ne couvrent pas le tour de façon régulière — répartis-les sur tout le cercle. Sinon, les erreurs de forme ne se compensent pas.</translation>
    </message>
    <message>
        <source>Die Streuung ist zufällig verteilt — mehr Frames pro Position oder mehr Messpunkte verbessern das Ergebnis.</source>
        <translation>La dispersion est aléatoire — plus d’images par position ou plus de points de mesure améliorent le résultat.</translation>
    </message>
    <message>
        <source>Das ist Form, kein Messfehler: neu messen ändert daran nichts, und der Mittelpunkt bleibt davon unberührt.</source>
        <translation>C’est la forme, pas une erreur de mesure : mesurer à nouveau n’y change rien, et le centre n’en est pas affecté.</translation>
    </message>
    <message>
        <source>Position %1 von %2</source>
        <translation>Position %1 sur %2</translation>
    </message>
    <message>
        <source>⚠ Kein Zentrum berechenbar – bitte abbrechen und neu starten</source>
        <translation>⚠ Aucun centre calculable – annule et recommence</translation>
    </message>
    <message>
        <source>✓ Blob im Sektor – bereit zum Messen</source>
        <translation>✓ Blob dans le secteur – prêt à mesurer</translation>
    </message>
    <message>
        <source>⟳ Kamera auf Sektor drehen</source>
        <translation>⟳ Tourne la caméra vers le secteur</translation>
    </message>
    <message>
        <source>⚠ Kein Bild von der Kamera</source>
        <translation>⚠ Aucune image de la caméra</translation>
    </message>
    <message>
        <source>⚠ Kein Blob sichtbar</source>
        <translation>⚠ Aucun blob visible</translation>
    </message>
    <message>
        <source>%1 Blobs – bitte einen wählen</source>
        <translation>%1 blobs – choisis-en un</translation>
    </message>
    <message>
        <source>Position messen</source>
        <translation>Mesurer la position</translation>
    </message>
    <message>
        <source>Messe… %1 / %2</source>
        <translation>Mesure… %1 / %2</translation>
    </message>
</context>
<context>
    <name>CalibrationResultSection</name>
    <message>
        <source>Taubin-Fit (%1 Punkte)</source>
        <translation>Ajustement de Taubin (%1 points)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Std-Abw.</source>
        <translation>Écart-type</translation>
    </message>
    <message>
        <source>Messgüte</source>
        <translation>Qualité de la mesure</translation>
    </message>
    <message>
        <source>Zentrum ±</source>
        <translation>Centre ±</translation>
    </message>
    <message>
        <source>Winkelabdeckung</source>
        <translation>Couverture angulaire</translation>
    </message>
    <message>
        <source>Rundheit</source>
        <translation>Circularité</translation>
    </message>
    <message>
        <source>Detailauswertung</source>
        <translation>Analyse détaillée</translation>
    </message>
</context>
<context>
    <name>CalibrationRunControls</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Messpositionen</source>
        <translation>Positions de mesure</translation>
    </message>
    <message>
        <source>Anzahl Mess-Punkte für die Sensor-Kalibrierung (3–15). Mehr Punkte = robusteres Ergebnis. Bei genau 3 Punkten lässt sich die Standardabweichung nicht bewerten; ab 5 Punkten bestimmt klarVis zusätzlich die Rundheitsform.</source>
        <translation>Nombre de points de mesure pour le calibrage du capteur (3–15). Plus de points = résultat plus robuste. Avec exactement 3 points, l’écart-type ne peut pas être évalué ; à partir de 5 points, klarVis détermine en plus la forme de circularité.</translation>
    </message>
    <message>
        <source>Weniger als 6 Messpunkte: Formabweichungen wie ein Dreikant sind dann nicht erkennbar und verschieben den berechneten Mittelpunkt. Die angezeigte Genauigkeit ist in diesem Fall zu optimistisch. Klicken für Details im Handbuch.</source>
        <translation>Moins de 6 points de mesure : les écarts de forme comme une forme trilobée ne sont pas détectables et décalent le centre calculé. La précision affichée est alors trop optimiste. Clique pour les détails dans le manuel.</translation>
    </message>
    <message>
        <source>Frames / Position</source>
        <translation>Images / position</translation>
    </message>
    <message>
        <source>Wie viele Bilder pro Mess-Punkt gemittelt werden. Mehr Frames glätten das Rauschen, dauert aber länger.</source>
        <translation>Nombre d’images moyennées par point de mesure. Plus d’images réduisent le bruit mais prennent plus de temps.</translation>
    </message>
    <message>
        <source>Kalibrierung läuft…</source>
        <translation>Calibration en cours…</translation>
    </message>
    <message>
        <source>Kalibrierung starten</source>
        <translation>Démarrer la calibration</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CameraProfileColumn</name>
    <message>
        <source>Kamera-Profil</source>
        <translation>Profil de caméra</translation>
    </message>
    <message>
        <source>Keine Kamera ausgewählt</source>
        <translation>Aucune caméra sélectionnée</translation>
    </message>
    <message>
        <source>ohne Teleskop</source>
        <translation>sans télescope</translation>
    </message>
    <message>
        <source>Kameraeinstellungen wiederherstellen</source>
        <translation>Restaurer les réglages de la caméra</translation>
    </message>
    <message>
        <source>Kalibrierung wiederherstellen</source>
        <translation>Restaurer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Gespeicherte Bildmitte:</source>
        <translation>Centre d&apos;image enregistré :</translation>
    </message>
    <message>
        <source>noch nicht gespeichert</source>
        <translation>pas encore enregistré</translation>
    </message>
    <message>
        <source>Profil aktualisieren</source>
        <translation>Mettre à jour le profil</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>CameraSettingsPane</name>
    <message>
        <source>Kamera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Bildgröße und Bildrate aus den von der Kamera unterstützten Modi. Nur im gestoppten Zustand änderbar. Die Kalibrierung wird pro Auflösung gespeichert und beim Verbinden dieser Auflösung wiederhergestellt.</source>
        <translation>Taille d’image et fréquence d’images parmi les modes pris en charge par la caméra. Modifiable uniquement à l’arrêt. La calibration est enregistrée par résolution et restaurée lors de la connexion à cette résolution.</translation>
    </message>
    <message>
        <source>Kamera-Eigenschaften</source>
        <translation>Propriétés de la caméra</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Wie lange der Sensor pro Frame Licht sammelt. Länger = heller, aber empfindlicher für Bewegung. AUTO = Treiber wählt selbst.</source>
        <translation>Durée pendant laquelle le capteur collecte la lumière par image. Plus long = plus clair, mais plus de flou de mouvement. AUTO = le pilote décide.</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Verschiebt das ganze Bild heller oder dunkler, ohne die Belichtung zu ändern. Praktisch um Schatten anzuheben.</source>
        <translation>Éclaircit ou assombrit toute l’image sans changer l’exposition. Pratique pour déboucher les ombres.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Spreizt helle und dunkle Bereiche auseinander. Feine Strukturen werden sichtbarer, das Rauschen aber auch.</source>
        <translation>Écarte les zones claires et sombres. Les détails fins deviennent plus visibles, mais le bruit aussi.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Wie kräftig die Farben sind. 0 = Schwarz-Weiß, hoch = bunter. Hat keinen Effekt auf Mono-Kameras.</source>
        <translation>Intensité des couleurs. 0 = noir et blanc, élevé = plus saturé. Sans effet sur les caméras monochromes.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Verstärkt das Sensorsignal nach der Belichtung. Heller bei kurzer Belichtung, dafür mehr Rauschen — entspricht &apos;ISO&apos; bei Astrokameras.</source>
        <translation>Amplifie le signal du capteur après l’exposition. Plus lumineux avec des poses courtes, mais plus de bruit — équivaut à l’« ISO » des caméras astro.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Stellt die Linse manuell ein. Bei den meisten USB-Webcams: Wert 0 = Autofokus.</source>
        <translation>Position manuelle de l’objectif. Sur la plupart des webcams USB : valeur 0 = autofocus.</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Zentrum &amp; Ansicht</source>
        <translation>Centre et affichage</translation>
    </message>
    <message>
        <source>Zentrum gesperrt – klicken zum Entsperren</source>
        <translation>Centre verrouillé – cliquer pour déverrouiller</translation>
    </message>
    <message>
        <source>Zentrum entsperrt – klicken zum Sperren</source>
        <translation>Centre déverrouillé – cliquer pour verrouiller</translation>
    </message>
    <message>
        <source>Zentrum X</source>
        <translation>Centre X</translation>
    </message>
    <message>
        <source>X-Position des Bildmittelpunkts in Pixeln. Bezugspunkt für alle Overlay-Kreise und das Fadenkreuz. Hier können auch Zentrierwerte anderer Hersteller eingegeben werden (bspw. OCAL).</source>
        <translation>Position X du centre de l’image en pixels. Point de référence de tous les cercles et du réticule. Des valeurs de centrage d’autres outils (p. ex. OCAL) peuvent aussi être saisies ici.</translation>
    </message>
    <message>
        <source>Zentrum Y</source>
        <translation>Centre Y</translation>
    </message>
    <message>
        <source>Y-Position des Bildmittelpunkts in Pixeln. Bezugspunkt für alle Overlay-Kreise und das Fadenkreuz. Hier können auch Zentrierwerte anderer Hersteller eingegeben werden (bspw. OCAL).</source>
        <translation>Position Y du centre de l’image en pixels. Point de référence de tous les cercles et du réticule. Des valeurs de centrage d’autres outils (p. ex. OCAL) peuvent aussi être saisies ici.</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Verschiebt die Overlays relativ zum Bildmittelpunkt — z.B. wenn die Optik nicht zentriert auf dem Sensor sitzt. Nicht nötig wenn die Kamera mit Optik kalibriert wurde — dann sollten die Werte 0 sein.</source>
        <translation>Décale les superpositions par rapport au centre de l’image — p. ex. lorsque l’optique n’est pas centrée sur le capteur. Inutile si la caméra a été calibrée avec l’optique ; les valeurs devraient alors être 0.</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Décalage X</translation>
    </message>
    <message>
        <source>Horizontale bzw. vertikale Verschiebung der Overlays gegen das Zentrum, in Pixeln.</source>
        <translation>Décalage horizontal ou vertical des superpositions par rapport au centre, en pixels.</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Décalage Y</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Bildvergrößerung in der Anzeige. 0 = volle Höhe ohne Beschneidung, 100 = maximaler Zoom. Mausrad und Pinch zoomen parallel.</source>
        <translation>Agrandissement de l’affichage. 0 = pleine hauteur sans recadrage, 100 = zoom maximal. La molette et le pincement zooment aussi.</translation>
    </message>
    <message>
        <source>Bildmitte übernehmen?</source>
        <translation>Enregistrer le centre de l’image ?</translation>
    </message>
    <message>
        <source>Nicht speichern</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Die eingestellte Bildmitte gilt zunächst nur für diese Sitzung. Soll sie gespeichert und beim nächsten Verbinden dieser Kamera wiederhergestellt werden?</source>
        <translation>Le centre d’image réglé ne vaut que pour cette session. L’enregistrer et le restaurer à la prochaine connexion de cette caméra ?</translation>
    </message>
    <message>
        <source>Die eingestellte Bildmitte gilt zunächst nur für diese Sitzung. Soll sie zu „%1“ gespeichert und beim nächsten Verbinden dieser Kamera wiederhergestellt werden?</source>
        <translation>Le centre d’image réglé ne vaut que pour cette session. L’enregistrer dans « %1 » et le restaurer à la prochaine connexion de cette caméra ?</translation>
    </message>
    <message>
        <source>Zentrum %1 / %2  ·  %3</source>
        <translation>Centre %1 / %2  ·  %3</translation>
    </message>
    <message>
        <source>Von Hand eingestellt — der Wert gilt weiterhin nicht als kalibriert.</source>
        <translation>Réglé à la main — la valeur ne compte toujours pas comme calibrée.</translation>
    </message>
</context>
<context>
    <name>CatalogSelector</name>
    <message>
        <source>Eintrag anlegen</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message>
        <source>Bezeichnung *</source>
        <translation>Nom *</translation>
    </message>
    <message>
        <source>Diesen Eintrag gibt es bereits.</source>
        <translation>Cette entrée existe déjà.</translation>
    </message>
    <message>
        <source>Ähnlich wie „%1“. Wenn das dasselbe Gerät ist, nimm den vorhandenen Eintrag — Ergebnisse unter zwei Schreibweisen lassen sich später nicht gemeinsam auswerten.</source>
        <translation>Semblable à « %1 ». S’il s’agit du même appareil, prends l’entrée existante — des résultats sous deux orthographes ne pourront plus être évalués ensemble.</translation>
    </message>
    <message>
        <source>Brennweiten-Faktor</source>
        <translation>Facteur de focale</translation>
    </message>
    <message>
        <source>leer lassen, wenn unbekannt</source>
        <translation>laisser vide si inconnu</translation>
    </message>
    <message>
        <source>Ein reiner Komakorrektor hat 1,0 — er ändert die Brennweite nicht. Bleibt das Feld leer, wird beim Auswählen nichts vorgegeben.</source>
        <translation>Un pur correcteur de coma a 1,0 — il ne change pas la focale. Si le champ reste vide, rien n’est proposé lors du choix.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Anlegen</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>CircleSettingsRow</name>
    <message>
        <source>Kreis %1</source>
        <translation>Cercle %1</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Stil</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Durchgehend</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Gestrichelt</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>Gepunktet</source>
        <translation>Pointillé</translation>
    </message>
    <message>
        <source>Strich-Punkt</source>
        <translation>Tiret-point</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>ColorInputs</name>
    <message>
        <source>Hex</source>
        <translation>Hexadécimal</translation>
    </message>
</context>
<context>
    <name>CrashRecoveryDialog</name>
    <message>
        <source>klarVis ist beim letzten Mal abgestürzt</source>
        <translation>klarVis a planté la dernière fois</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Hilf uns das zu fixen — schick uns die Crash-Info.</source>
        <translation>Aide-nous à corriger cela — envoie-nous les infos du plantage.</translation>
    </message>
    <message>
        <source>Wir haben einen Crash-Bericht gespeichert. Der Bericht enthält:

• Was schiefgegangen ist (Fehlercode + Modul)
• Die letzten Log-Zeilen vor dem Absturz (anonymisiert)
• App-Version und Build-Info

E-Mail-Adressen und dein Benutzerordner werden vor dem Senden unkenntlich gemacht.</source>
        <translation>Un rapport de plantage a été enregistré. Il contient :

• Ce qui s&apos;est mal passé (code d&apos;erreur + module)
• Les dernières lignes du journal avant le plantage (anonymisées)
• La version de l&apos;application et les infos de compilation

Les adresses e-mail et ton dossier personnel sont masqués avant l&apos;envoi.</translation>
    </message>
    <message>
        <source>Crash-Details anzeigen</source>
        <translation>Afficher les détails du plantage</translation>
    </message>
    <message>
        <source>Mit Beschreibung</source>
        <translation>Avec description</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>DataNoticeBanner</name>
    <message>
        <source>Deine Einstellungen ließen sich nicht lesen. Es gilt der Stand aus der Sicherungskopie vom %1.</source>
        <translation>Tes réglages n&apos;ont pas pu être lus. C&apos;est l&apos;état de la copie de sauvegarde du %1 qui s&apos;applique.</translation>
    </message>
    <message>
        <source>Deine Einstellungen ließen sich nicht lesen. Es gilt der Stand aus der Sicherungskopie.</source>
        <translation>Tes réglages n&apos;ont pas pu être lus. C&apos;est l&apos;état de la copie de sauvegarde qui s&apos;applique.</translation>
    </message>
    <message>
        <source>Die Datei deiner Einstellungen fehlte. Sie wurden aus der Sicherungskopie vom %1 wiederhergestellt.</source>
        <translation>Le fichier de tes réglages manquait. Ils ont été restaurés à partir de la copie de sauvegarde du %1.</translation>
    </message>
    <message>
        <source>Die Datei deiner Einstellungen fehlte. Sie wurden aus der Sicherungskopie wiederhergestellt.</source>
        <translation>Le fichier de tes réglages manquait. Ils ont été restaurés à partir de la copie de sauvegarde.</translation>
    </message>
    <message>
        <source>Deine Einstellungen und ihre Sicherungskopie ließen sich nicht lesen. Es gelten die Vorgabewerte.</source>
        <translation>Ni tes réglages ni leur copie de sauvegarde n&apos;ont pu être lus. Les valeurs par défaut s&apos;appliquent.</translation>
    </message>
    <message>
        <source>Deine Einstellungen ließen sich nur teilweise lesen. Was nicht lesbar war, hat seinen Vorgabewert.</source>
        <translation>Tes réglages n&apos;ont pu être lus qu&apos;en partie. Ce qui n&apos;était pas lisible a sa valeur par défaut.</translation>
    </message>
    <message>
        <source>Die Sicherungskopie deiner Einstellungen ließ sich nicht lesen. Deine Einstellungen selbst sind vollständig und gelten weiter.</source>
        <translation>La copie de sauvegarde de tes réglages n&apos;a pas pu être lue. Tes réglages eux-mêmes sont complets et s&apos;appliquent toujours.</translation>
    </message>
    <message>
        <source>Die Liste deiner Teleskope ließ sich nur teilweise lesen. Was nicht lesbar war, fehlt in der Liste.</source>
        <translation>La liste de tes télescopes n&apos;a pu être lue qu&apos;en partie. Ce qui n&apos;était pas lisible manque dans la liste.</translation>
    </message>
    <message>
        <source>Die Liste deiner eigenen Bauarten ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Auswahl.</source>
        <translation>La liste de tes propres types de télescope n&apos;a pas pu être lue entièrement. Ce qui n&apos;était pas lisible manque dans le choix.</translation>
    </message>
    <message>
        <source>Die Liste deiner eigenen Korrektoren ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Auswahl.</source>
        <translation>La liste de tes propres correcteurs n&apos;a pas pu être lue entièrement. Ce qui n&apos;était pas lisible manque dans le choix.</translation>
    </message>
    <message>
        <source>Eine Datei deiner Fokus-Presets ließ sich nicht ganz lesen. Was nicht lesbar war, fehlt in der Liste.</source>
        <translation>Un fichier de tes préréglages de mise au point n&apos;a pas pu être lu entièrement. Ce qui n&apos;était pas lisible manque dans la liste.</translation>
    </message>
    <message>
        <source>Eine Kopie der Datei liegt unter:</source>
        <translation>Une copie du fichier se trouve ici :</translation>
    </message>
    <message>
        <source>Kopien der Dateien liegen unter:</source>
        <translation>Des copies des fichiers se trouvent ici :</translation>
    </message>
    <message>
        <source>Es ließ sich keine Kopie anlegen. Die Datei bleibt unverändert, bis sie beiseitegelegt werden kann:</source>
        <translation>Aucune copie n&apos;a pu être créée. Le fichier reste inchangé jusqu&apos;à ce qu&apos;il puisse être mis de côté :</translation>
    </message>
    <message>
        <source>Verstanden</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>Die andere Fassung liegt unter:</source>
        <translation>L&apos;autre version se trouve ici :</translation>
    </message>
    <message>
        <source>Die Datei „crash.txt“ ist kein Absturzbericht, den das Programm anbieten darf: Sie hat einen zweiten Namen, ist eine Verknüpfung oder enthält keinen Bericht. Sie wurde beiseitegelegt und wird nicht gesendet.</source>
        <translation>Le fichier « crash.txt » n&apos;est pas un rapport de plantage que le programme peut proposer : il a un second nom, est un lien ou ne contient aucun rapport. Il a été mis de côté et ne sera pas envoyé.</translation>
    </message>
    <message>
        <source>Die Datei liegt jetzt unter:</source>
        <translation>Le fichier se trouve maintenant ici :</translation>
    </message>
    <message>
        <source>Wo KlarVis %1 speichert, lag keine gewöhnliche Datei, sondern eine Verknüpfung oder ein anderer Eintrag. KlarVis hat ihn beiseitegelegt, ohne ihm zu folgen, und die Datei neu gespeichert.</source>
        <translation>Là où KlarVis enregistre %1, il n’y avait pas de fichier ordinaire, mais un lien ou une autre entrée. KlarVis l’a mise de côté sans la suivre et a enregistré le fichier à nouveau.</translation>
    </message>
    <message>
        <source>deine Einstellungen</source>
        <translation>tes réglages</translation>
    </message>
    <message>
        <source>die Liste deiner Teleskope</source>
        <translation>la liste de tes télescopes</translation>
    </message>
    <message>
        <source>die Liste deiner eigenen Korrektoren</source>
        <translation>la liste de tes propres correcteurs</translation>
    </message>
    <message>
        <source>die Liste deiner eigenen Bauarten</source>
        <translation>la liste de tes propres types de construction</translation>
    </message>
    <message>
        <source>deine Fokus-Presets</source>
        <translation>tes préréglages de mise au point</translation>
    </message>
    <message>
        <source>eine Datei</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>Der Eintrag liegt jetzt unter:</source>
        <translation>L’entrée se trouve maintenant sous :</translation>
    </message>
    <message>
        <source>Ein anderes Programm hat %1 geändert, während KlarVis lief. KlarVis hat seinen Stand gespeichert und die Fassung des anderen Programms aufbewahrt. Sie zeigt die Datei so, wie das andere Programm sie hinterlassen hat, ohne das, was du zuletzt in KlarVis geändert hast. Um eine Änderung daraus zu übernehmen, nimm sie in KlarVis selbst vor. Kopiere die Fassung nicht an die Stelle der Datei: Was du zuletzt in KlarVis geändert hast, ginge verloren.</source>
        <translation>Un autre programme a modifié %1 pendant que KlarVis tournait. KlarVis a enregistré son propre état et conservé la version de l’autre programme. Elle montre le fichier tel que l’autre programme l’a laissé, sans ce que tu as modifié en dernier dans KlarVis. Pour reprendre une modification de cette version, fais-la dans KlarVis même. Ne copie pas la version conservée à la place du fichier : ce que tu as modifié en dernier dans KlarVis serait perdu.</translation>
    </message>
    <message>
        <source>Beim Abschalten von „Presets beim Start wiederherstellen“ hat KlarVis die Datei deiner Fokus-Presets entfernt. Ein anderes Programm hatte sie geändert; seine Fassung ist aufbewahrt. Solange das Wiederherstellen abgeschaltet ist, liest KlarVis keine Preset-Datei, auch keine zurückkopierte. Um ihre Presets zu übernehmen, kopiere die Fassung unter dem Namen der entfernten Datei zurück und schalte das Wiederherstellen wieder ein: KlarVis liest sie dann ein und behält die Presets, die es gerade zeigt.</source>
        <translation>En désactivant « Restaurer les préréglages au démarrage », KlarVis a supprimé le fichier de tes préréglages de mise au point. Un autre programme l’avait modifié ; sa version a été conservée. Tant que la restauration est désactivée, KlarVis ne lit aucun fichier de préréglages, pas même un fichier recopié. Pour reprendre ses préréglages, recopie la version conservée sous le nom du fichier supprimé et réactive la restauration : KlarVis la lit alors et garde les préréglages qu’il affiche maintenant.</translation>
    </message>
    <message>
        <source>Beim Abschalten von „Presets beim Start wiederherstellen“ lag an der Stelle der Datei deiner Fokus-Presets keine gewöhnliche Datei, sondern eine Verknüpfung oder ein anderer Eintrag. KlarVis hat ihn beiseitegelegt, ohne ihm zu folgen; worauf er zeigt, bleibt unberührt.</source>
        <translation>En désactivant « Restaurer les préréglages au démarrage », il n’y avait pas de fichier ordinaire là où sont gardés tes préréglages de mise au point, mais un lien ou une autre entrée. KlarVis l’a mise de côté sans la suivre ; ce vers quoi elle pointe reste intact.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es %1 speicherte, und die Datei fehlte danach. KlarVis hat die Fassung davor wieder an ihren Platz gelegt: Was du zuletzt vor dem Beenden geändert hattest, fehlt darin.</source>
        <translation>KlarVis a été arrêté pendant qu’il enregistrait %1, et le fichier manquait ensuite. KlarVis a remis la version précédente à sa place : ce que tu avais modifié en dernier avant l’arrêt n’y figure pas.</translation>
    </message>
    <message>
        <source>Der Ordner deiner KlarVis-Daten liegt auf einem Dateisystem, auf dem KlarVis deine Listen nicht vor einem anderen Programm schützen kann: Legt ein anderes Programm eine eigene Fassung einer Liste ab, während KlarVis sie speichert, kann diese Fassung ohne Hinweis verloren gehen. Ändere die Dateien in diesem Ordner nicht mit anderen Programmen, solange KlarVis läuft.</source>
        <translation>Le dossier de tes données KlarVis se trouve sur un système de fichiers sur lequel KlarVis ne peut pas protéger tes listes d’un autre programme : si un autre programme y dépose sa propre version d’une liste pendant que KlarVis l’enregistre, cette version peut être perdue sans avertissement. Ne modifie pas les fichiers de ce dossier avec d’autres programmes tant que KlarVis est ouvert.</translation>
    </message>
    <message>
        <source>Der Ordner:</source>
        <translation>Le dossier :</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es %1 speicherte, und die Datei fehlte danach. KlarVis hat die Fassung, die es schon vollständig geschrieben hatte, an ihren Platz gelegt.</source>
        <translation>KlarVis a été arrêté pendant qu’il enregistrait %1, et le fichier manquait ensuite. KlarVis a mis à sa place la version qu’il avait déjà entièrement écrite.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei %2 Fassungen für %1 gefunden, die es nicht als seine eigenen nachweisen kann: seine eigenen aus einem abgebrochenen Speichern, Kopien von dir oder Fassungen eines anderen Programms. Sie bleiben, wo sie liegen.</source>
        <translation>Au démarrage, KlarVis a trouvé à côté du fichier %2 versions pour %1 dont il n’a pas pu prouver qu’elles sont les siennes : les siennes d’un enregistrement interrompu, des copies de toi ou des versions d’un autre programme. Elles restent où elles sont.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei eine Fassung für %1 gefunden, die es nicht als seine eigene nachweisen kann: seine eigene aus einem abgebrochenen Speichern, eine Kopie von dir oder die Fassung eines anderen Programms. Sie bleibt, wo sie liegt.</source>
        <translation>Au démarrage, KlarVis a trouvé à côté du fichier une version pour %1 dont il n’a pas pu prouver qu’elle est la sienne : la sienne d’un enregistrement interrompu, une copie de toi ou la version d’un autre programme. Elle reste où elle est.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei für %1 %2 Verknüpfungen oder andere Einträge unter Namen gefunden, unter denen es Fassungen aufbewahrt. KlarVis ist ihnen nicht gefolgt; sie bleiben, wo sie liegen.</source>
        <translation>Au démarrage, KlarVis a trouvé à côté du fichier pour %1 %2 liens ou autres entrées sous des noms sous lesquels il conserve des versions. KlarVis ne les a pas suivis ; ils restent où ils sont.</translation>
    </message>
    <message>
        <source>KlarVis hat beim Start neben der Datei für %1 eine Verknüpfung oder einen anderen Eintrag unter einem Namen gefunden, unter dem es Fassungen aufbewahrt. KlarVis ist ihm nicht gefolgt; er bleibt, wo er liegt.</source>
        <translation>Au démarrage, KlarVis a trouvé à côté du fichier pour %1 un lien ou une autre entrée sous un nom sous lequel il conserve des versions. KlarVis ne l’a pas suivi ; il reste où il est.</translation>
    </message>
    <message>
        <source>Die Fassungen liegen unter:</source>
        <translation>Les versions se trouvent sous :</translation>
    </message>
    <message>
        <source>Die Fassung liegt unter:</source>
        <translation>La version se trouve sous :</translation>
    </message>
    <message>
        <source>Die Einträge liegen unter:</source>
        <translation>Les entrées se trouvent sous :</translation>
    </message>
    <message>
        <source>Der Eintrag liegt unter:</source>
        <translation>L’entrée se trouve sous :</translation>
    </message>
    <message>
        <source>Beim Entfernen eines Teleskops hat KlarVis die Datei seiner Fokus-Presets gelöscht. Ein anderes Programm hatte sie geändert; seine Fassung ist im Ordner des entfernten Teleskops aufbewahrt. KlarVis liest sie nicht mehr, denn sie gehört zu keinem Teleskop in deiner Liste. Brauchst du sie nicht, kannst du sie mit dem Ordner löschen.</source>
        <translation>En supprimant un télescope, KlarVis a effacé le fichier de ses préréglages de mise au point. Un autre programme l’avait modifié ; sa version est conservée dans le dossier du télescope supprimé. KlarVis ne la lit plus, car elle n’appartient à aucun télescope de ta liste. Si tu n’en as pas besoin, tu peux la supprimer avec le dossier.</translation>
    </message>
    <message>
        <source>Beim Entfernen eines Teleskops lag an der Stelle der Datei seiner Fokus-Presets keine gewöhnliche Datei, sondern eine Verknüpfung oder ein anderer Eintrag. KlarVis hat ihn im Ordner des entfernten Teleskops beiseitegelegt, ohne ihm zu folgen; worauf er zeigt, bleibt unberührt.</source>
        <translation>En supprimant un télescope, l’emplacement du fichier de ses préréglages de mise au point ne contenait pas un fichier ordinaire, mais un lien ou une autre entrée. KlarVis l’a mise de côté dans le dossier du télescope supprimé sans la suivre ; ce vers quoi elle pointe reste intact.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es das Teleskop „%1“ entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste, sein Bild und seine Fokus-Presets sind gelöscht.</source>
        <translation>KlarVis a été arrêté pendant qu’il supprimait le télescope « %1 ». Au démarrage, il a terminé la suppression : le télescope ne figure plus dans la liste, et son image et ses préréglages de mise au point sont effacés.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es ein Teleskop entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste, sein Bild und seine Fokus-Presets sind gelöscht.</source>
        <translation>KlarVis a été arrêté pendant qu’il supprimait un télescope. Au démarrage, il a terminé la suppression : le télescope ne figure plus dans la liste, et son image et ses préréglages de mise au point sont effacés.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es das Teleskop „%1“ entfernte, bevor es aus der Liste genommen war. Das Teleskop ist mit Bild und Fokus-Presets noch da. Entferne es erneut, wenn du es nicht mehr brauchst.</source>
        <translation>KlarVis a été arrêté pendant qu’il supprimait le télescope « %1 », avant de le retirer de la liste. Le télescope est toujours là, avec son image et ses préréglages de mise au point. Supprime-le de nouveau si tu n’en as plus besoin.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es ein Teleskop entfernte, bevor es aus der Liste genommen war. Das Teleskop ist mit Bild und Fokus-Presets noch da. Entferne es erneut, wenn du es nicht mehr brauchst.</source>
        <translation>KlarVis a été arrêté pendant qu’il supprimait un télescope, avant de le retirer de la liste. Le télescope est toujours là, avec son image et ses préréglages de mise au point. Supprime-le de nouveau si tu n’en as plus besoin.</translation>
    </message>
    <message>
        <source>Was KlarVis nicht als sein eigenes erkennt, bleibt in seinem Ordner:</source>
        <translation>Ce que KlarVis ne reconnaît pas comme sien reste dans son dossier :</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es das Teleskop „%1“ entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste. Fokus-Presets, die KlarVis nicht als seine eigenen erkennt (etwa aus einem kopierten Datenordner oder von einem anderen Programm geändert), hat es nicht gelöscht: Sie bleiben im Ordner des Teleskops, bis du ihn löschst.</source>
        <translation>KlarVis a été arrêté pendant qu’il supprimait le télescope « %1 ». Au démarrage, il a terminé la suppression : le télescope ne figure plus dans la liste. Les préréglages de mise au point que KlarVis ne reconnaît pas comme les siens (par exemple d’un dossier de données copié, ou modifiés par un autre programme) n’ont pas été effacés : ils restent dans le dossier du télescope jusqu’à ce que tu le supprimes.</translation>
    </message>
    <message>
        <source>KlarVis wurde beendet, während es ein Teleskop entfernte. Beim Start hat es das Entfernen abgeschlossen: Das Teleskop ist nicht mehr in der Liste. Fokus-Presets, die KlarVis nicht als seine eigenen erkennt (etwa aus einem kopierten Datenordner oder von einem anderen Programm geändert), hat es nicht gelöscht: Sie bleiben im Ordner des Teleskops, bis du ihn löschst.</source>
        <translation>KlarVis a été arrêté pendant qu’il supprimait un télescope. Au démarrage, il a terminé la suppression : le télescope ne figure plus dans la liste. Les préréglages de mise au point que KlarVis ne reconnaît pas comme les siens (par exemple d’un dossier de données copié, ou modifiés par un autre programme) n’ont pas été effacés : ils restent dans le dossier du télescope jusqu’à ce que tu le supprimes.</translation>
    </message>
    <message>
        <source>KlarVis hat das Teleskop „%1“ entfernt. Fokus-Presets, die KlarVis nicht als seine eigenen erkennt (etwa von einem anderen Programm geändert oder von dir kopiert), hat es nicht gelöscht: Sie bleiben im Ordner des Teleskops, bis du ihn löschst.</source>
        <translation>KlarVis a supprimé le télescope « %1 ». Les préréglages de mise au point que KlarVis ne reconnaît pas comme les siens (par exemple modifiés par un autre programme ou copiés par toi) n’ont pas été effacés : ils restent dans le dossier du télescope jusqu’à ce que tu le supprimes.</translation>
    </message>
    <message>
        <source>KlarVis hat das Teleskop „%1“ entfernt, sein Bild und seine Fokus-Presets sind gelöscht. Sein Ordner bleibt, denn darin liegt, was KlarVis nicht als sein eigenes erkennt, etwa eine Kopie von dir. Brauchst du es nicht, kannst du den Ordner löschen.</source>
        <translation>KlarVis a supprimé le télescope « %1 », et son image et ses préréglages de mise au point sont effacés. Son dossier reste, car il contient ce que KlarVis ne reconnaît pas comme sien, par exemple une copie de toi. Si tu n’en as pas besoin, tu peux supprimer le dossier.</translation>
    </message>
    <message>
        <source>Der Ordner des entfernten Teleskops:</source>
        <translation>Le dossier du télescope supprimé :</translation>
    </message>
</context>
<context>
    <name>DeleteTelescopeDialog</name>
    <message>
        <source>Teleskop entfernen?</source>
        <translation>Supprimer le télescope ?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>„%1“ wird entfernt.</source>
        <translation>« %1 » sera supprimé.</translation>
    </message>
    <message>
        <source>Mit dem Teleskop verschwinden auch die dazu gespeicherten Daten — Bild, Fokus-Presets und Kollimationen. Das lässt sich nicht rückgängig machen.</source>
        <translation>Tout ce qui y est enregistré disparaît aussi — image, préréglages de mise au point et collimations. Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>Sehr unzufrieden</source>
        <translation>Très insatisfait</translation>
    </message>
    <message>
        <source>Unzufrieden</source>
        <translation>Insatisfait</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Gut</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Begeistert</source>
        <translation>Ravi</translation>
    </message>
    <message>
        <source>Schade — was können wir besser machen?</source>
        <translation>Dommage — que pouvons-nous améliorer ?</translation>
    </message>
    <message>
        <source>Danke fürs ehrliche Feedback.</source>
        <translation>Merci pour ce retour honnête.</translation>
    </message>
    <message>
        <source>OK — wo siehst du Luft nach oben?</source>
        <translation>Correct — que faudrait-il améliorer ?</translation>
    </message>
    <message>
        <source>Schön zu hören!</source>
        <translation>Ravis de l&apos;entendre !</translation>
    </message>
    <message>
        <source>Wow — danke!</source>
        <translation>Waouh — merci !</translation>
    </message>
    <message>
        <source>Feedback senden</source>
        <translation>Envoyer un avis</translation>
    </message>
    <message>
        <source>Wie gefällt dir klarVis? Deine Bewertung hilft uns weiter.</source>
        <translation>Comment trouves-tu klarVis ? Ta note nous aide à progresser.</translation>
    </message>
    <message>
        <source>Deine Bewertung</source>
        <translation>Ta note</translation>
    </message>
    <message>
        <source>Kommentar (optional)</source>
        <translation>Commentaire (facultatif)</translation>
    </message>
    <message>
        <source>Was gefällt dir? Was würdest du anders machen?</source>
        <translation>Qu&apos;est-ce qui te plaît ? Que changerais-tu ?</translation>
    </message>
    <message>
        <source>Vielen Dank für dein Feedback!</source>
        <translation>Merci beaucoup pour ton avis !</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
</context>
<context>
    <name>FocusPresetChip</name>
    <message>
        <source>Klick: Fokus + Markierungen anfahren
Doppelklick: umbenennen</source>
        <translation>Clic : appliquer la mise au point + les superpositions
Double-clic : renommer</translation>
    </message>
    <message>
        <source>Klick: nur Fokus anfahren
Doppelklick: umbenennen</source>
        <translation>Clic : appliquer seulement la mise au point
Double-clic : renommer</translation>
    </message>
    <message>
        <source>Preset entfernen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Preset mit aktuellem Stand aktualisieren</source>
        <translation>Mettre à jour le préréglage avec les réglages actuels</translation>
    </message>
</context>
<context>
    <name>FocusPresetOverlay</name>
    <message>
        <source>Fokus-Preset anlegen</source>
        <translation>Créer un préréglage de mise au point</translation>
    </message>
    <message>
        <source>Fokus-Antippen aktiv – ins Bild auf eine Struktur klicken stellt dort scharf.
Klick hier zum Deaktivieren.</source>
        <translation>Mise au point par clic active — clique sur une structure de l’image pour y faire la mise au point.
Clique ici pour désactiver.</translation>
    </message>
    <message>
        <source>Fokus-Antippen aktivieren – danach ins Bild auf eine Struktur klicken, um dort scharfzustellen.</source>
        <translation>Activer la mise au point par clic — clique ensuite sur une structure de l’image pour y faire la mise au point.</translation>
    </message>
    <message>
        <source>Name (Enter)</source>
        <translation>Nom (Entrée)</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Ohne Profil kollimieren</source>
        <translation>Collimater sans profil</translation>
    </message>
    <message>
        <source>Meine Teleskope</source>
        <translation>Mes télescopes</translation>
    </message>
    <message>
        <source>Ein Teleskop</source>
        <translation>Un télescope</translation>
    </message>
    <message>
        <source>%1 Teleskope</source>
        <translation>%1 télescopes</translation>
    </message>
    <message>
        <source>Willkommen bei klarVis</source>
        <translation>Bienvenue dans klarVis</translation>
    </message>
    <message>
        <source>Lege zuerst dein Teleskop an. Daran hängen später deine Fokus-Presets und die gespeicherten Kollimationen — so bleibt getrennt, was zu verschiedenen Geräten gehört.</source>
        <translation>Crée d’abord ton télescope. Tes préréglages de mise au point et les collimations enregistrées y seront rattachés — ce qui appartient à des instruments différents reste séparé.</translation>
    </message>
    <message>
        <source>Der Name genügt. Öffnung, Brennweite und Bauart kannst du jederzeit nachtragen.</source>
        <translation>Le nom suffit. Tu peux ajouter l’ouverture, la focale et la formule optique à tout moment.</translation>
    </message>
    <message>
        <source>Teleskop anlegen</source>
        <translation>Créer un télescope</translation>
    </message>
    <message>
        <source>Fokus-Presets bleiben erhalten, getrennt von den Teleskopen. Messergebnisse, Bilder und Verlauf werden nicht gespeichert — öffne ein Teleskop, wenn du behalten willst, was du misst.</source>
        <translation>Les préréglages de mise au point sont conservés, à part des télescopes. Mesures, images et historique ne sont pas enregistrés — ouvre un télescope si tu veux garder ce que tu mesures.</translation>
    </message>
    <message>
        <source>Teleskopliste nicht lesbar</source>
        <translation>Liste des télescopes illisible</translation>
    </message>
    <message>
        <source>Die Liste deiner Teleskope konnte nicht gelesen werden. Sie wurde unverändert beiseitegelegt unter:</source>
        <translation>La liste de tes télescopes n’a pas pu être lue. Elle a été mise de côté, inchangée, sous :</translation>
    </message>
    <message>
        <source>Die Liste deiner Teleskope konnte nicht gelesen werden und ließ sich nicht beiseitelegen. Sie wird nicht überschrieben.</source>
        <translation>La liste de tes télescopes n’a pas pu être lue ni mise de côté. Elle ne sera pas écrasée.</translation>
    </message>
    <message>
        <source>Ein neu angelegtes Teleskop beginnt eine neue Liste.</source>
        <translation>Un télescope nouvellement créé commence une nouvelle liste.</translation>
    </message>
    <message>
        <source>Neues Teleskop anlegen</source>
        <translation>Créer un nouveau télescope</translation>
    </message>
</context>
<context>
    <name>LeftSettingsPanel</name>
    <message>
        <source>Kamera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibration</translation>
    </message>
</context>
<context>
    <name>LegalTextDialog</name>
    <message>
        <source>Nutzungsbedingungen</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>Datenschutzerklärung</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Dieser Rechtstext ist noch nicht auf diesem Rechner gespeichert. Bitte verbinde klarVis einmal mit dem Internet, damit er geladen wird.</source>
        <translation>Ce texte juridique n’est pas encore enregistré sur cet ordinateur. Connecte klarVis une fois à Internet pour qu’il soit chargé.</translation>
    </message>
    <message>
        <source>%1 (v%2)</source>
        <translation>%1 (v%2)</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>LogPreviewDialog</name>
    <message>
        <source>Log-Vorschau (so geht es an den Server)</source>
        <translation>Aperçu du journal (tel qu&apos;il part vers le serveur)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Teleskope</source>
        <translation>Télescopes</translation>
    </message>
    <message>
        <source>Kollimieren</source>
        <translation>Collimater</translation>
    </message>
    <message>
        <source>Ohne Profil</source>
        <translation>Sans profil</translation>
    </message>
    <message>
        <source>Neues Teleskop</source>
        <translation>Nouveau télescope</translation>
    </message>
    <message>
        <source>Güte nicht bewertbar</source>
        <translation>Qualité non évaluable</translation>
    </message>
    <message>
        <source>Zentrum exzellent bestimmt</source>
        <translation>Centre déterminé de façon excellente</translation>
    </message>
    <message>
        <source>Zentrum gut bestimmt</source>
        <translation>Centre bien déterminé</translation>
    </message>
    <message>
        <source>Zentrum brauchbar — mehr Positionen empfohlen</source>
        <translation>Centre utilisable — davantage de positions recommandées</translation>
    </message>
    <message>
        <source>Zentrum ungenau — bitte neu messen</source>
        <translation>Centre imprécis — mesure à nouveau</translation>
    </message>
    <message>
        <source>Kalibrierung abgeschlossen</source>
        <translation>Calibration terminée</translation>
    </message>
    <message>
        <source>Gemessenes Zentrum übernehmen?</source>
        <translation>Accepter le centre mesuré ?</translation>
    </message>
    <message>
        <source>Taubin-Fit (%1 Punkte)</source>
        <translation>Ajustement de Taubin (%1 points)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Zentrum ±</source>
        <translation>Centre ±</translation>
    </message>
    <message>
        <source>n. def.</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Std-Abw.</source>
        <translation>Écart-type</translation>
    </message>
    <message>
        <source>Mit drei oder vier Messpunkten schmiegt sich der Kreis so eng an die Punkte, dass Streuung und Genauigkeit nicht mehr aussagekräftig sind — eine Formabweichung verschiebt den Mittelpunkt dann unbemerkt. Das Zentrum ist als Näherung verwendbar. Für eine belastbare Bewertung bitte mit mindestens sechs Positionen messen.</source>
        <translation>Avec trois ou quatre points de mesure, le cercle épouse les points de si près que la dispersion et la précision ne sont plus significatives — un écart de forme décale alors le centre sans que l&apos;on s&apos;en aperçoive. Le centre est utilisable comme approximation. Pour une évaluation fiable, mesure avec au moins six positions.</translation>
    </message>
    <message>
        <source>Profil aktualisieren</source>
        <translation>Mettre à jour le profil</translation>
    </message>
    <message>
        <source>Bildmitte ins Kamera-Profil speichern und beim nächsten Verbinden wiederherstellen.</source>
        <translation>Enregistre le centre de l&apos;image dans le profil de la caméra et le restaure à la prochaine connexion.</translation>
    </message>
    <message>
        <source>Fokussiere…</source>
        <translation>Mise au point…</translation>
    </message>
    <message>
        <source>Kalibriert</source>
        <translation>Calibré</translation>
    </message>
    <message>
        <source>Nicht kalibriert</source>
        <translation>Non calibré</translation>
    </message>
    <message>
        <source>Screenshot-Ordner wählen</source>
        <translation>Choisir le dossier des captures d&apos;écran</translation>
    </message>
    <message>
        <source>Keine fokussierbare Struktur gefunden.</source>
        <translation>Aucune structure permettant la mise au point n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>Fokus dieser Kamera ist nicht steuerbar.</source>
        <translation>La mise au point de cette caméra n&apos;est pas pilotable.</translation>
    </message>
    <message>
        <source>Fokusbereich wird noch ermittelt — bitte kurz warten.</source>
        <translation>La plage de mise au point est encore en cours de détermination — patiente un instant.</translation>
    </message>
    <message>
        <source>Screenshot — Zielordner erst in den Einstellungen wählen</source>
        <translation>Capture d&apos;écran — choisis d&apos;abord un dossier de destination dans les réglages</translation>
    </message>
    <message>
        <source>Screenshot mit Markierungen speichern
%1</source>
        <translation>Enregistrer la capture d&apos;écran avec les repères
%1</translation>
    </message>
    <message>
        <source>Screenshot ohne Markierungen speichern
%1</source>
        <translation>Enregistrer la capture d&apos;écran sans les repères
%1</translation>
    </message>
    <message>
        <source>Screenshot: zuerst in den Einstellungen einen Ordner wählen</source>
        <translation>Capture d&apos;écran : choisis d&apos;abord un dossier dans les réglages</translation>
    </message>
    <message>
        <source>Screenshot fehlgeschlagen — siehe Log</source>
        <translation>Échec de la capture d&apos;écran — voir le journal</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Kamera verbunden</source>
        <translation>Caméra connectée</translation>
    </message>
    <message>
        <source>Kamera nicht verbunden</source>
        <translation>Caméra non connectée</translation>
    </message>
    <message>
        <source>1 Blob ✓</source>
        <translation>1 blob ✓</translation>
    </message>
    <message>
        <source>%1 Blobs</source>
        <translation>%1 blobs</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Bild steht still – Kamera liefert unregelmäßig</source>
        <translation>Image figée – flux de la caméra irrégulier</translation>
    </message>
    <message>
        <source>Kamera liefert unregelmäßig</source>
        <translation>Flux de la caméra irrégulier</translation>
    </message>
    <message>
        <source>Kamera liefert kein Bild – neuer Versuch läuft</source>
        <translation>La caméra ne fournit aucune image – nouvelle tentative en cours</translation>
    </message>
    <message>
        <source>Kamera hat sich abgeschaltet – neuer Versuch läuft</source>
        <translation>La caméra s’est arrêtée – nouvelle tentative en cours</translation>
    </message>
    <message>
        <source>Bild verzögert – Rechner ausgelastet</source>
        <translation>Image retardée – ordinateur surchargé</translation>
    </message>
    <message>
        <source>Warte auf das erste Bild der Kamera</source>
        <translation>En attente de la première image de la caméra</translation>
    </message>
    <message>
        <source>Kein Bild</source>
        <translation>Pas d’image</translation>
    </message>
    <message>
        <source>Kamera schaltet sich immer wieder ab – bitte Kabel und Anschluss prüfen</source>
        <translation>La caméra s’arrête sans cesse – vérifie le câble et le port</translation>
    </message>
</context>
<context>
    <name>MeasuredPointsSection</name>
    <message>
        <source>Gemessene Punkte</source>
        <translation>Points mesurés</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Étape</translation>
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
        <translation>BIENTÔT</translation>
    </message>
</context>
<context>
    <name>OverlaySettingsPane</name>
    <message>
        <source>Messkreise</source>
        <translation>Cercles de mesure</translation>
    </message>
    <message>
        <source>Fadenkreuz</source>
        <translation>Réticule</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Lines (3)</source>
        <translation>Lignes (3)</translation>
    </message>
    <message>
        <source>Kreuz (4)</source>
        <translation>Croix (4)</translation>
    </message>
    <message>
        <source>Stil</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Durchgehend</source>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Gestrichelt</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>Gepunktet</source>
        <translation>Pointillé</translation>
    </message>
    <message>
        <source>Strich-Punkt</source>
        <translation>Tiret-point</translation>
    </message>
</context>
<context>
    <name>PhotoFramingDialog</name>
    <message>
        <source>Ausschnitt einrichten</source>
        <translation>Cadrer la photo</translation>
    </message>
    <message>
        <source>Ziehen verschiebt, der Regler holt näher heran. Das Foto selbst bleibt unverändert.</source>
        <translation>Glisser déplace, le curseur rapproche. La photo elle-même reste inchangée.</translation>
    </message>
    <message>
        <source>Foto wird geladen …</source>
        <translation>Chargement de la photo …</translation>
    </message>
    <message>
        <source>Ausschnitt</source>
        <translation>Cadrage</translation>
    </message>
    <message>
        <source>Nach links drehen</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Nach rechts drehen</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Das Foto lässt sich nicht lesen.</source>
        <translation>Impossible de lire la photo.</translation>
    </message>
</context>
<context>
    <name>QtDialogHolder</name>
    <message>
        <source>Unter „%1“ gibt es keinen Ordner. Gib einen vorhandenen Ordner ein oder wähle einen in der Liste.</source>
        <translation>Il n’y a pas de dossier à « %1 ». Saisis un dossier existant ou choisis-en un dans la liste.</translation>
    </message>
</context>
<context>
    <name>ResidualPlot</name>
    <message>
        <source>Detailauswertung</source>
        <translation>Analyse détaillée</translation>
    </message>
    <message>
        <source>Rundheit der Bahn</source>
        <translation>Circularité de la trajectoire</translation>
    </message>
    <message>
        <source>Skala</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Auto (±%1 px)</source>
        <translation>Auto (±%1 px)</translation>
    </message>
    <message>
        <source>fest ±%1 px</source>
        <translation>fixe ±%1 px</translation>
    </message>
    <message>
        <source>Sollkreis</source>
        <translation>Cercle cible</translation>
    </message>
    <message>
        <source>Messpunkte</source>
        <translation>Points de mesure</translation>
    </message>
    <message>
        <source>Messunsicherheit ±%1 px</source>
        <translation>Incertitude de mesure ±%1 px</translation>
    </message>
    <message>
        <source>Messunsicherheit n. def.</source>
        <translation>Incertitude de mesure n/d</translation>
    </message>
    <message>
        <source>Mittelpunkt</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Lage des Zentrums</source>
        <translation>Position du centre</translation>
    </message>
    <message>
        <source>geometrische Sensormitte</source>
        <translation>centre géométrique du capteur</translation>
    </message>
    <message>
        <source>gemessenes Zentrum</source>
        <translation>centre mesuré</translation>
    </message>
    <message>
        <source>Versatz %1 px   (x %2 / y %3)</source>
        <translation>Décalage %1 px   (x %2 / y %3)</translation>
    </message>
    <message>
        <source>Rot markierte Punkte liegen außerhalb der festen Skala — für die vollständige Ansicht auf Auto umschalten.</source>
        <translation>Les points marqués en rouge sont hors de l’échelle fixe — passe en Auto pour la vue complète.</translation>
    </message>
</context>
<context>
    <name>RightOverlayPanel</name>
    <message>
        <source>Einblendungen</source>
        <translation>Superpositions</translation>
    </message>
</context>
<context>
    <name>SaveFailureToast</name>
    <message>
        <source>Bitte prüfen, ob in den Ordner „%1“ geschrieben werden kann.</source>
        <translation>Vérifie que le dossier « %1 » est accessible en écriture.</translation>
    </message>
    <message>
        <source>Meldung ausblenden</source>
        <translation>Masquer le message</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Die Teleskop-Profile konnten nicht gespeichert werden.</source>
        <translation>Les profils de télescope n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Die Korrektor-Liste konnte nicht gespeichert werden.</source>
        <translation>La liste des correcteurs n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Die Liste der Bauarten konnte nicht gespeichert werden.</source>
        <translation>La liste des types de télescope n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Die Fokus-Presets konnten nicht gespeichert werden.</source>
        <translation>Les préréglages de mise au point n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Die Rechtstexte konnten nicht gespeichert werden.</source>
        <translation>Les textes juridiques n’ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden: %1</source>
        <translation>Les paramètres n’ont pas pu être enregistrés : %1</translation>
    </message>
    <message>
        <source>Die Teleskop-Profile konnten nicht gespeichert werden: %1</source>
        <translation>Les profils de télescope n&apos;ont pas pu être enregistrés : %1</translation>
    </message>
    <message>
        <source>Die Fokus-Presets konnten nicht gespeichert werden: %1</source>
        <translation>Les préréglages de mise au point n&apos;ont pas pu être enregistrés : %1</translation>
    </message>
    <message>
        <source>Die Liste der Bauarten konnte nicht gespeichert werden: %1</source>
        <translation>La liste des types de télescope n&apos;a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>Die Korrektor-Liste konnte nicht gespeichert werden: %1</source>
        <translation>La liste des correcteurs n&apos;a pas pu être enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>ScreenshotColumn</name>
    <message>
        <source>Screenshots</source>
        <translation>Captures d&apos;écran</translation>
    </message>
    <message>
        <source>Zielordner</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Nicht festgelegt</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Ordner wählen…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>Markierungen einschließen</source>
        <translation>Inclure les repères</translation>
    </message>
    <message>
        <source>Fadenkreuz und Messkreise im Screenshot mit aufnehmen.</source>
        <translation>Inclure le réticule et les cercles de mesure dans la capture.</translation>
    </message>
    <message>
        <source>Fokus-Presets</source>
        <translation>Préréglages de mise au point</translation>
    </message>
    <message>
        <source>Markierungen mit speichern</source>
        <translation>Enregistrer aussi les repères</translation>
    </message>
    <message>
        <source>Beim Anlegen eines Fokus-Preset werden Kreise und Fadenkreuz mit gespeichert
und beim Anfahren wiederhergestellt. Aus = nur Fokuswert wird angefahren.</source>
        <translation>À la création d&apos;un préréglage, les cercles et le réticule sont enregistrés avec lui
et restaurés à l&apos;application. Désactivé = seule la valeur de mise au point est appliquée.</translation>
    </message>
    <message>
        <source>Fokuswert mit anzeigen</source>
        <translation>Afficher la valeur de mise au point</translation>
    </message>
    <message>
        <source>Im Overlay-Chip wird der gespeicherte Fokuswert (f=NNN) eingeblendet.</source>
        <translation>La valeur de mise au point enregistrée (f=NNN) s&apos;affiche sur la puce de l&apos;incrustation.</translation>
    </message>
    <message>
        <source>Presets beim Start wiederherstellen</source>
        <translation>Restaurer les préréglages au démarrage</translation>
    </message>
    <message>
        <source>Fokus-Presets bleiben über das Beenden hinaus erhalten, getrennt je Teleskop-Profil.
Aus = die Presets gelten nur für die laufende Sitzung und werden beim
Abschalten von der Platte entfernt.</source>
        <translation>Les préréglages de mise au point sont conservés après la fermeture, séparément pour chaque profil de télescope.
Désactivé = les préréglages ne valent que pour la session en cours et sont supprimés
du disque à la désactivation.</translation>
    </message>
</context>
<context>
    <name>ServerError</name>
    <message>
        <source>Zu viele Anfragen — bitte versuche es später erneut.</source>
        <translation>Trop de requêtes — réessaie plus tard.</translation>
    </message>
    <message>
        <source>Das Produkt wurde auf dem Server nicht gefunden. Bitte wende dich an %1.</source>
        <translation>Le produit est introuvable sur le serveur. Contacte %1.</translation>
    </message>
    <message>
        <source>Maximal 10 Bug-Reports pro 24h. Bitte später erneut.</source>
        <translation>10 rapports de bogue maximum par 24 h. Réessaie plus tard.</translation>
    </message>
    <message>
        <source>Max. 5 Feature-Vorschläge pro 24h. Bitte später erneut.</source>
        <translation>5 suggestions maximum par 24 h. Réessaie plus tard.</translation>
    </message>
    <message>
        <source>Du hast in den letzten 24h schon Feedback gesendet — danke! Bitte etwas warten.</source>
        <translation>Tu as déjà envoyé un avis ces dernières 24 h — merci ! Patiente encore un peu.</translation>
    </message>
    <message>
        <source>Titel ist ungültig (max. 200 Zeichen).</source>
        <translation>Le titre n&apos;est pas valide (200 caractères max.).</translation>
    </message>
    <message>
        <source>Beschreibung ist ungültig (max. 8000 Zeichen).</source>
        <translation>La description n&apos;est pas valide (8000 caractères max.).</translation>
    </message>
    <message>
        <source>Bewertung muss zwischen 1 und 5 liegen.</source>
        <translation>La note doit être comprise entre 1 et 5.</translation>
    </message>
    <message>
        <source>Kommentar zu lang (max. 4000 Zeichen).</source>
        <translation>Commentaire trop long (4000 caractères max.).</translation>
    </message>
    <message>
        <source>Screenshot zu groß (max. 5 MB).</source>
        <translation>Capture d&apos;écran trop volumineuse (5 Mo max.).</translation>
    </message>
    <message>
        <source>Nur PNG / JPEG erlaubt.</source>
        <translation>Seuls PNG / JPEG sont autorisés.</translation>
    </message>
    <message>
        <source>Screenshot konnte nicht gelesen werden.</source>
        <translation>Impossible de lire la capture d&apos;écran.</translation>
    </message>
    <message>
        <source>Der Datei-Inhalt passt nicht zum Bildformat. Bitte ein anderes PNG oder JPEG wählen.</source>
        <translation>Le contenu du fichier ne correspond pas au format. Choisis un autre PNG ou JPEG.</translation>
    </message>
    <message>
        <source>Bug-Reports sind für dein Konto deaktiviert. Bitte wende dich an %1.</source>
        <translation>Les rapports de bogue sont désactivés pour ton compte. Contacte %1.</translation>
    </message>
    <message>
        <source>Feature-Vorschläge sind für dein Konto deaktiviert. Bitte wende dich an %1.</source>
        <translation>Les suggestions sont désactivées pour ton compte. Contacte %1.</translation>
    </message>
    <message>
        <source>Der Server konnte die Meldung nicht speichern. Bitte später erneut versuchen.</source>
        <translation>Le serveur n&apos;a pas pu enregistrer le message. Réessaie plus tard.</translation>
    </message>
    <message>
        <source>Rechtstexte konnten nicht geladen werden. Bitte erneut versuchen.</source>
        <translation>Impossible de charger les textes juridiques. Réessaie.</translation>
    </message>
    <message>
        <source>Server nicht erreichbar. Bitte später erneut versuchen.</source>
        <translation>Serveur injoignable. Réessaie plus tard.</translation>
    </message>
    <message>
        <source>Der Proxy hat die Anmeldung abgelehnt. Bitte prüfe Benutzername und Passwort des Proxys.</source>
        <translation>Le proxy a refusé l’authentification. Vérifie le nom d’utilisateur et le mot de passe du proxy.</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Handbuch</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Online-Dokumentation im Browser öffnen</source>
        <translation>Ouvrir la documentation en ligne dans le navigateur</translation>
    </message>
    <message>
        <source>Über klarVis — Build-Info anzeigen</source>
        <translation>À propos de klarVis — afficher les infos de build</translation>
    </message>
</context>
<context>
    <name>SettingsSlider</name>
    <message>
        <source>Doppelklick zum Bearbeiten</source>
        <translation>Double-cliquer pour modifier</translation>
    </message>
    <message>
        <source>Auto-Modus aktiv — Slider bewegen für manuellen Wert</source>
        <translation>Mode auto actif — déplace le curseur pour une valeur manuelle</translation>
    </message>
    <message>
        <source>Doppelklick: manuellen Wert eingeben</source>
        <translation>Double-clic : saisir une valeur manuelle</translation>
    </message>
    <message>
        <source>Bereich %1 – %2  ·  Punkt (.) als Dezimaltrennzeichen</source>
        <translation>Plage %1 – %2  ·  Point (.) comme séparateur décimal</translation>
    </message>
    <message>
        <source>Komma → Punkt umgewandelt</source>
        <translation>Virgule → point convertie</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Wird gestartet …</source>
        <translation>Démarrage …</translation>
    </message>
</context>
<context>
    <name>StartupErrorWindow</name>
    <message>
        <source>KlarVis kann nicht starten</source>
        <translation>KlarVis ne peut pas démarrer</translation>
    </message>
    <message>
        <source>Der Datenordner „%1“ ist nicht beschreibbar (%2). Einstellungen und Profile können dort nicht gespeichert werden.</source>
        <translation>Le dossier de données « %1 » n’est pas accessible en écriture (%2). Les réglages et les profils ne peuvent pas y être enregistrés.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Die Sperrdatei „%1“ lässt sich nicht verwenden (%2). Sie verhindert, dass KlarVis zweimal läuft; entferne sie, während KlarVis nicht läuft.</source>
        <translation>Le fichier de verrouillage « %1 » est inutilisable (%2). Il empêche KlarVis de s&apos;exécuter deux fois ; supprime-le pendant que KlarVis n&apos;est pas en cours d&apos;exécution.</translation>
    </message>
</context>
<context>
    <name>SupportColumn</name>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Support et retours</translation>
    </message>
    <message>
        <source>BETA-TESTER</source>
        <translation>BÊTA-TESTEUR</translation>
    </message>
    <message>
        <source>Du bist als Beta-Tester freigeschaltet — danke fürs Testen!</source>
        <translation>Tu es activé comme bêta-testeur — merci de tester !</translation>
    </message>
    <message>
        <source>Probleme? Feedback? Wir hören zu — schick uns einen Bug-Report.</source>
        <translation>Des problèmes ? Des remarques ? Nous t’écoutons — envoie-nous un rapport de bug.</translation>
    </message>
    <message>
        <source>Aktuell installierte Version: %1 (Beta).</source>
        <translation>Version actuellement installée : %1 (Bêta).</translation>
    </message>
    <message>
        <source>Aktuell installierte Version: %1.</source>
        <translation>Version actuellement installée : %1.</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Bug</translation>
    </message>
    <message>
        <source>Bug-Reports sind serverseitig vorübergehend deaktiviert.</source>
        <translation>Les rapports de bug sont temporairement désactivés côté serveur.</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>Feature-Vorschläge sind serverseitig vorübergehend deaktiviert.</source>
        <translation>Les suggestions de fonctions sont temporairement désactivées côté serveur.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Avis</translation>
    </message>
</context>
<context>
    <name>SupportFormFooter</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei</source>
        <translation>Il n&apos;y a plus d&apos;espace libre sur le disque</translation>
    </message>
    <message>
        <source>Dein Speicherkontingent auf dem Datenträger ist erschöpft</source>
        <translation>Ton quota de disque est épuisé</translation>
    </message>
    <message>
        <source>Die Datei wird größer, als das System erlaubt</source>
        <translation>Le fichier deviendrait plus grand que ce que le système permet</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt</source>
        <translation>Le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>Keine Berechtigung zum Schreiben</source>
        <translation>Pas d&apos;autorisation d&apos;écriture</translation>
    </message>
    <message>
        <source>Lese- oder Schreibfehler des Datenträgers</source>
        <translation>Erreur de lecture ou d&apos;écriture du disque</translation>
    </message>
    <message>
        <source>Der Ordner fehlt</source>
        <translation>Le dossier est introuvable</translation>
    </message>
    <message>
        <source>Im Pfad steht eine Datei, wo ein Ordner sein muss</source>
        <translation>Le chemin contient un fichier là où doit se trouver un dossier</translation>
    </message>
    <message>
        <source>An der Stelle der Datei liegt ein Ordner</source>
        <translation>Un dossier se trouve à la place du fichier</translation>
    </message>
    <message>
        <source>Der Pfad ist zu lang</source>
        <translation>Le chemin est trop long</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Die Datei ist gerade belegt</source>
        <translation>Le fichier est occupé en ce moment</translation>
    </message>
    <message>
        <source>Systemfehler %1</source>
        <translation>Erreur système %1</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt dort fortwährend Dateien ab. Beende es und versuche es noch einmal</source>
        <translation>Un autre programme y dépose sans cesse des fichiers. Ferme-le et réessaie</translation>
    </message>
    <message>
        <source>Eine Verknüpfung im Pfad führt im Kreis. Ersetze sie durch den Ordner, auf den sie zeigen soll, und versuche es noch einmal</source>
        <translation>Un lien du chemin tourne en rond. Remplace-le par le dossier vers lequel il doit pointer et réessaie</translation>
    </message>
    <message>
        <source>An der Stelle „%1“ liegt eine Datei eines anderen Kontos, die KlarVis nicht ersetzt</source>
        <translation>À l’emplacement « %1 » se trouve un fichier d’un autre compte, que KlarVis ne remplace pas</translation>
    </message>
</context>
<context>
    <name>TelescopeCard</name>
    <message>
        <source>Neues Teleskop</source>
        <translation>Nouveau télescope</translation>
    </message>
    <message>
        <source>Noch keine Kollimation</source>
        <translation>Pas encore de collimation</translation>
    </message>
    <message>
        <source>Öffnung %1 mm</source>
        <translation>Ouverture %1 mm</translation>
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
        <translation>Formule optique</translation>
    </message>
    <message>
        <source>Eigene Bauart anlegen</source>
        <translation>Créer sa propre formule</translation>
    </message>
    <message>
        <source>Steht danach bei jedem Teleskop zur Auswahl.</source>
        <translation>Sera ensuite proposé pour chaque télescope.</translation>
    </message>
    <message>
        <source>z. B. Refraktor mit justierbarer Fassung</source>
        <translation>p. ex. lunette à barillet réglable</translation>
    </message>
    <message>
        <source>Öffnung (mm)</source>
        <translation>Ouverture (mm)</translation>
    </message>
    <message>
        <source>Brennweite (mm)</source>
        <translation>Focale (mm)</translation>
    </message>
    <message>
        <source>Öffnungsverhältnis</source>
        <translation>Rapport F/D</translation>
    </message>
    <message>
        <source>Fangspiegel (mm)</source>
        <translation>Miroir secondaire (mm)</translation>
    </message>
    <message>
        <source>kleine Achse, wie vom Hersteller angegeben</source>
        <translation>petit axe, selon le fabricant</translation>
    </message>
    <message>
        <source>Korrektor</source>
        <translation>Correcteur</translation>
    </message>
    <message>
        <source>Eigenen Korrektor anlegen</source>
        <translation>Créer son propre correcteur</translation>
    </message>
    <message>
        <source>z. B. TS Wynne 3&quot; 0,95×</source>
        <translation>p. ex. TS Wynne 3&quot; 0,95×</translation>
    </message>
    <message>
        <source>Brennweiten-Faktor</source>
        <translation>Facteur de focale</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>z. B. Seriennummer oder Umbauten</source>
        <translation>p. ex. numéro de série ou modifications</translation>
    </message>
    <message>
        <source>z. B. %1</source>
        <translation>p. ex. %1</translation>
    </message>
</context>
<context>
    <name>TelescopeScreen</name>
    <message>
        <source>Kollimieren</source>
        <translation>Collimater</translation>
    </message>
    <message>
        <source>vorhanden</source>
        <translation>présent</translation>
    </message>
    <message>
        <source>Öffnung</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>nativ %1 mm</source>
        <translation>native %1 mm</translation>
    </message>
    <message>
        <source>Öffnungsverhältnis</source>
        <translation>Rapport F/D</translation>
    </message>
    <message>
        <source>nativ f/%1</source>
        <translation>native f/%1</translation>
    </message>
    <message>
        <source>Fangspiegel</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>kleine Achse</source>
        <translation>petit axe</translation>
    </message>
    <message>
        <source>Korrektor</source>
        <translation>Correcteur</translation>
    </message>
    <message>
        <source>Faktor %1</source>
        <translation>facteur %1</translation>
    </message>
    <message>
        <source>kein Korrektor im Strahlengang</source>
        <translation>pas de correcteur sur le trajet optique</translation>
    </message>
    <message>
        <source>wirksam: %1 mm  ·  f/%2</source>
        <translation>effective : %1 mm  ·  f/%2</translation>
    </message>
    <message>
        <source>1,0 = ändert die Brennweite nicht</source>
        <translation>1,0 = ne modifie pas la focale</translation>
    </message>
    <message>
        <source>Angelegt</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Arbeitsbereiche</source>
        <translation>Espaces de travail</translation>
    </message>
    <message>
        <source>Sekundär- und Hauptspiegel ausrichten</source>
        <translation>Aligner miroir secondaire et primaire</translation>
    </message>
    <message>
        <source>Flats prüfen</source>
        <translation>Vérifier les flats</translation>
    </message>
    <message>
        <source>Helligkeitsverteilung im Bild</source>
        <translation>Répartition de la luminosité dans l’image</translation>
    </message>
    <message>
        <source>Sterne prüfen</source>
        <translation>Vérifier les étoiles</translation>
    </message>
    <message>
        <source>Sternabbildung und Kippung des Sensors</source>
        <translation>Forme des étoiles et inclinaison du capteur</translation>
    </message>
    <message>
        <source>Foto des Teleskops wählen</source>
        <translation>Choisir une photo du télescope</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Vorhandene Fokus-Presets</source>
        <translation>Préréglages de mise au point existants</translation>
    </message>
    <message>
        <source>Ohne Zuordnung lassen</source>
        <translation>Laisser sans attribution</translation>
    </message>
    <message>
        <source>Ja, zuordnen</source>
        <translation>Oui, attribuer</translation>
    </message>
    <message>
        <source>Es gibt Fokus-Presets aus der Zeit, in der es noch keine Teleskope gab. Sollen sie zu „%1“ gehören?</source>
        <translation>Il existe des préréglages de mise au point datant d’avant les télescopes. Doivent-ils appartenir à « %1 » ?</translation>
    </message>
    <message>
        <source>Verloren geht nichts: Bleiben sie ohne Zuordnung, findest du sie weiterhin unter „Ohne Profil kollimieren“.</source>
        <translation>Rien n’est perdu : s’ils restent sans attribution, tu les retrouveras sous « Collimater sans profil ».</translation>
    </message>
    <message>
        <source>Nur Werte über 0 werden gespeichert.</source>
        <translation>Seules les valeurs supérieures à 0 sont enregistrées.</translation>
    </message>
    <message>
        <source>Ohne Öffnung wird das Öffnungsverhältnis nicht gespeichert.</source>
        <translation>Sans ouverture, le rapport F/D n’est pas enregistré.</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Gespeichert wird %1 mm (erlaubt sind %2 bis %3 mm).</source>
        <translation>%1 mm sera enregistré (valeurs admises : %2 à %3 mm).</translation>
    </message>
    <message>
        <source>Gespeichert wird der Faktor %1 (erlaubt sind %2 bis %3).</source>
        <translation>Le facteur %1 sera enregistré (valeurs admises : %2 à %3).</translation>
    </message>
</context>
<context>
    <name>TelescopeSheetHead</name>
    <message>
        <source>Foto vom Aufbau wählen</source>
        <translation>Choisir une photo du montage</translation>
    </message>
    <message>
        <source>Kein Foto hinterlegt</source>
        <translation>Aucune photo enregistrée</translation>
    </message>
    <message>
        <source>Ausrichten …</source>
        <translation>Cadrer …</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Das Foto ließ sich nicht lesen oder speichern und wurde nicht übernommen.</source>
        <translation>La photo n’a pas pu être lue ou enregistrée et n’a pas été reprise.</translation>
    </message>
    <message>
        <source>Name des Teleskops</source>
        <translation>Nom du télescope</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Anlegen</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Ein Teleskop mit diesem Namen gibt es bereits.</source>
        <translation>Un télescope portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>„%1“ ist kein lesbares Bild und wurde nicht übernommen.</source>
        <translation>« %1 » n’est pas une image lisible et n’a pas été reprise.</translation>
    </message>
</context>
<context>
    <name>UpdateBanner</name>
    <message>
        <source>Update verfügbar: %1</source>
        <translation>Mise à jour disponible : %1</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message>
        <source>Was ist neu?</source>
        <translation>Quoi de neuf ?</translation>
    </message>
    <message>
        <source>Prüfe Download …</source>
        <translation>Vérification du téléchargement …</translation>
    </message>
    <message>
        <source>Version %1 geladen und geprüft.</source>
        <translation>Version %1 téléchargée et vérifiée.</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Jetzt installieren</source>
        <translation>Installer maintenant</translation>
    </message>
    <message>
        <source>Erneut versuchen</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Im Browser laden</source>
        <translation>Télécharger dans le navigateur</translation>
    </message>
    <message>
        <source>Auf Stable wechseln</source>
        <translation>Passer à Stable</translation>
    </message>
    <message>
        <source>Paket abgelehnt</source>
        <translation>Paquet refusé</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>Adresse ist ungültig</source>
        <translation>l&apos;adresse n&apos;est pas valide</translation>
    </message>
    <message>
        <source>kein Download-Host konfiguriert</source>
        <translation>aucun hôte de téléchargement configuré</translation>
    </message>
    <message>
        <source>nur https erlaubt, Adresse nutzt &quot;%1&quot;</source>
        <translation>seul https est autorisé, l&apos;adresse utilise &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Adresse enthält Benutzerangaben</source>
        <translation>l&apos;adresse contient des informations d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Host weicht ab: &quot;%1&quot; statt &quot;%2&quot;</source>
        <translation>l&apos;hôte diffère : &quot;%1&quot; au lieu de &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Port weicht ab: %1 statt %2</source>
        <translation>le port diffère : %1 au lieu de %2</translation>
    </message>
    <message>
        <source>Pfad enthält &quot;..&quot;</source>
        <translation>le chemin contient &quot;..&quot;</translation>
    </message>
    <message>
        <source>Pfad enthält einen Backslash oder einen kodierten Schrägstrich</source>
        <translation>le chemin contient une barre oblique inverse ou une barre oblique encodée</translation>
    </message>
    <message>
        <source>Pfad liegt außerhalb von &quot;%1&quot;</source>
        <translation>le chemin est en dehors de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Server hat keine gültige Prüfsumme geliefert</source>
        <translation>le serveur n&apos;a pas fourni de somme de contrôle valide</translation>
    </message>
    <message>
        <source>Paketangaben nicht lesbar</source>
        <translation>les informations du paquet sont illisibles</translation>
    </message>
    <message>
        <source>Paket &quot;%1&quot; statt &quot;%2&quot;</source>
        <translation>paquet &quot;%1&quot; au lieu de &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Version %1 statt %2</source>
        <translation>version %1 au lieu de %2</translation>
    </message>
    <message>
        <source>Version %1 ist nicht neuer als die installierte %2</source>
        <translation>la version %1 n&apos;est pas plus récente que la version installée %2</translation>
    </message>
</context>
<context>
    <name>UpdateInstallDialog</name>
    <message>
        <source>klarVis wird jetzt beendet und das Programmabbild geöffnet. Ziehe klarVis darin in den Programme-Ordner.</source>
        <translation>klarVis va se fermer et l’image disque va s’ouvrir. Faites glisser klarVis dans le dossier Applications.</translation>
    </message>
    <message>
        <source>klarVis wird jetzt beendet und der Installationsassistent gestartet.</source>
        <translation>klarVis va se fermer et l’assistant d’installation va démarrer.</translation>
    </message>
    <message>
        <source>klarVis wird jetzt beendet und das Paket an die Softwareinstallation deines Systems übergeben.</source>
        <translation>klarVis va se fermer et transmettre le paquet à l’installateur de logiciels de ton système.</translation>
    </message>
    <message>
        <source>Update installieren</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Wenn du die Installation abbrichst, starte klarVis einfach neu — die geladene Datei bleibt erhalten.</source>
        <translation>Si tu annules l’installation, relance simplement klarVis — le fichier téléchargé est conservé.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Beenden und öffnen</source>
        <translation>Quitter et ouvrir</translation>
    </message>
    <message>
        <source>Beenden und installieren</source>
        <translation>Quitter et installer</translation>
    </message>
</context>
<context>
    <name>WhatsNewDialog</name>
    <message>
        <source>Was ist neu in Version %1?</source>
        <translation>Quoi de neuf dans la version %1 ?</translation>
    </message>
    <message>
        <source>Was ist neu?</source>
        <translation>Quoi de neuf ?</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message>
        <source>Keine Release-Notes verfügbar.</source>
        <translation>Aucune note de version disponible.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Wird geladen …</source>
        <translation>Téléchargement …</translation>
    </message>
    <message>
        <source>Herunterladen</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>klarvis::AppContext</name>
    <message>
        <source>Einstellungen werden geladen …</source>
        <translation>Chargement des réglages …</translation>
    </message>
    <message>
        <source>Teleskop-Profile werden geladen …</source>
        <translation>Chargement des profils de télescope …</translation>
    </message>
    <message>
        <source>Kameras werden gesucht …</source>
        <translation>Recherche des caméras …</translation>
    </message>
</context>
<context>
    <name>klarvis::AppMain</name>
    <message>
        <source>KlarVis kann nicht starten: Der Datenordner „%1“ ist nicht beschreibbar (%2).</source>
        <translation>KlarVis ne peut pas démarrer : le dossier de données « %1 » n’est pas accessible en écriture (%2).</translation>
    </message>
    <message>
        <source>KlarVis kann nicht starten: Die Sperrdatei „%1“ lässt sich nicht verwenden (%2).</source>
        <translation>KlarVis ne peut pas démarrer : le fichier de verrouillage « %1 » est inutilisable (%2).</translation>
    </message>
    <message>
        <source>eine symbolische Verknüpfung statt einer Datei</source>
        <translation>un lien symbolique au lieu d’un fichier</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>KlarVis läuft bereits (Prozess %1), sein Fenster ließ sich aber nicht nach vorn holen. Wechsle zum laufenden KlarVis.</source>
        <translation>KlarVis est déjà en cours d&apos;exécution (processus %1), mais sa fenêtre n&apos;a pas pu être mise au premier plan. Passe au KlarVis en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Die Verknüpfung „%1“ zeigt auf „%2“, das es nicht gibt, etwa ein Laufwerk, das nicht eingehängt ist</source>
        <translation>Le lien « %1 » pointe vers « %2 », qui n’existe pas, par exemple un lecteur qui n’est pas monté</translation>
    </message>
</context>
<context>
    <name>klarvis::AppSettingsStore</name>
    <message>
        <source>Der Ordner „%1“ lässt sich nicht anlegen</source>
        <translation>Le dossier « %1 » ne peut pas être créé</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ lässt sich nicht anlegen: %2</source>
        <translation>Le dossier « %1 » ne peut pas être créé : %2</translation>
    </message>
</context>
<context>
    <name>klarvis::CameraController</name>
    <message>
        <source>Kalibrierungszentrum konnte nicht berechnet werden.</source>
        <translation>Impossible de calculer le centre de calibration.</translation>
    </message>
    <message>
        <source>Kamerafehler – bitte Gerät und Verbindung prüfen.</source>
        <translation>Erreur de caméra – vérifie l&apos;appareil et la connexion.</translation>
    </message>
    <message>
        <source>Keine passende Kamera gefunden.</source>
        <translation>Aucune caméra appropriée n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>Messung abgebrochen: Die Kamera liefert keine Bilder. Bitte erneut messen.</source>
        <translation>Mesure interrompue : la caméra ne fournit aucune image. Relance la mesure.</translation>
    </message>
</context>
<context>
    <name>klarvis::CollimationController</name>
    <message>
        <source>Preset %1</source>
        <translation>Préréglage %1</translation>
    </message>
</context>
<context>
    <name>klarvis::HttpTransport</name>
    <message>
        <source>Netzwerkfehler: %1</source>
        <translation>Erreur réseau : %1</translation>
    </message>
    <message>
        <source>Proxy hat die Verbindung abgelehnt (HTTP %1)</source>
        <translation>Le proxy a refusé la connexion (HTTP %1)</translation>
    </message>
    <message>
        <source>Proxy nicht gefunden</source>
        <translation>Proxy introuvable</translation>
    </message>
    <message>
        <source>Server nicht gefunden</source>
        <translation>Serveur introuvable</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Server</source>
        <translation>Aucune connexion au serveur</translation>
    </message>
    <message>
        <source>Zeitüberschreitung</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Sichere Verbindung fehlgeschlagen</source>
        <translation>La connexion sécurisée a échoué</translation>
    </message>
    <message>
        <source>Umleitungsschleife: der Server verlangt die Anfrage samt Inhalt erneut (%1), sie wird nicht noch einmal gesendet</source>
        <translation>Boucle de redirection : le serveur redemande la requête avec son contenu (%1) ; elle n’est pas renvoyée une nouvelle fois</translation>
    </message>
    <message>
        <source>Zeitüberschreitung: %1 ms lang kamen keine Daten</source>
        <translation>Délai dépassé : aucune donnée pendant %1 ms</translation>
    </message>
    <message>
        <source>Nicht unterstützte Adresse: %1</source>
        <translation>Adresse non prise en charge : %1</translation>
    </message>
    <message>
        <source>Die Verbindung wurde vor dem Ende der Antwort geschlossen</source>
        <translation>La connexion a été fermée avant la fin de la réponse</translation>
    </message>
    <message>
        <source>Der Antwortkopf des Servers ist zu groß</source>
        <translation>L&apos;en-tête de la réponse du serveur est trop volumineux</translation>
    </message>
    <message>
        <source>Ungültige Antwort des Servers</source>
        <translation>Réponse du serveur non valide</translation>
    </message>
    <message>
        <source>Zu viele Umleitungen</source>
        <translation>Trop de redirections</translation>
    </message>
    <message>
        <source>Umleitung abgelehnt: %1</source>
        <translation>Redirection refusée : %1</translation>
    </message>
    <message>
        <source>Der Server antwortete mit %1 %2</source>
        <translation>Le serveur a répondu par %1 %2</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen</source>
        <translation>Opération annulée</translation>
    </message>
    <message>
        <source>Der Antwortkopf des Proxys ist zu groß</source>
        <translation>L&apos;en-tête de la réponse du proxy est trop volumineux</translation>
    </message>
    <message>
        <source>Ungültige Antwort des Proxys</source>
        <translation>Réponse du proxy non valide</translation>
    </message>
</context>
<context>
    <name>klarvis::SupportApiClient</name>
    <message>
        <source>Adresse nicht erlaubt (nur HTTPS): %1</source>
        <translation>Adresse non autorisée (HTTPS uniquement) : %1</translation>
    </message>
    <message>
        <source>Umleitung abgelehnt: %1</source>
        <translation>Redirection refusée : %1</translation>
    </message>
</context>
<context>
    <name>klarvis::SupportController</name>
    <message>
        <source>Datei nicht gefunden: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>Datei zu groß (max. 5 MB).</source>
        <translation>Fichier trop volumineux (max. 5 Mo).</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden: %1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>Nur PNG / JPEG erlaubt (erkannt: %1).</source>
        <translation>Seuls PNG / JPEG sont autorisés (détecté : %1).</translation>
    </message>
</context>
<context>
    <name>klarvis::UpdateController</name>
    <message>
        <source>Das Update wird im Browser geladen (%1).</source>
        <translation>La mise à jour sera téléchargée dans ton navigateur (%1).</translation>
    </message>
    <message>
        <source>Der Download wurde abgelehnt (%1).</source>
        <translation>Le téléchargement a été refusé (%1).</translation>
    </message>
</context>
<context>
    <name>klarvis::UpdateDownloader</name>
    <message>
        <source>Der Download wurde abgelehnt: %1.</source>
        <translation>Le téléchargement a été refusé : %1.</translation>
    </message>
    <message>
        <source>Die Versionsangabe des Servers ist unbrauchbar.</source>
        <translation>La version indiquée par le serveur est inutilisable.</translation>
    </message>
    <message>
        <source>Der Server meldet eine unplausible Dateigröße (%1).</source>
        <translation>Le serveur indique une taille de fichier invraisemblable (%1).</translation>
    </message>
    <message>
        <source>Der Ordner für Updates ließ sich nicht anlegen: %1</source>
        <translation>Le dossier des mises à jour n&apos;a pas pu être créé : %1</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht anlegen: %1</source>
        <translation>Le fichier n&apos;a pas pu être créé : %1</translation>
    </message>
    <message>
        <source>Die Signatur der geladenen Datei ist nicht in Ordnung (%1). Die Datei wurde verworfen.</source>
        <translation>La signature du fichier téléchargé n&apos;est pas valide (%1). Le fichier a été supprimé.</translation>
    </message>
    <message>
        <source>Signaturdatei ist zu groß</source>
        <translation>le fichier de signature est trop volumineux</translation>
    </message>
    <message>
        <source>Der Download ist größer als vom Server angekündigt.</source>
        <translation>Le téléchargement est plus volumineux que ce qu&apos;a annoncé le serveur.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben: %1</source>
        <translation>Le fichier n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>Die Umleitung des Servers wurde abgelehnt: %1.</source>
        <translation>La redirection du serveur a été refusée : %1.</translation>
    </message>
    <message>
        <source>Der Server hat die Datei nicht geliefert (HTTP %1). Bitte später erneut versuchen.</source>
        <translation>Le serveur n&apos;a pas fourni le fichier (HTTP %1). Réessaie plus tard.</translation>
    </message>
    <message>
        <source>Der Download ist fehlgeschlagen: %1</source>
        <translation>Le téléchargement a échoué : %1</translation>
    </message>
    <message>
        <source>Der Download ist unvollständig (%1 von %2).</source>
        <translation>Le téléchargement est incomplet (%1 sur %2).</translation>
    </message>
    <message>
        <source>Die Prüfsumme der geladenen Datei stimmt nicht mit der Angabe des Servers überein. Die Datei wurde verworfen.</source>
        <translation>La somme de contrôle du fichier téléchargé ne correspond pas à celle indiquée par le serveur. Le fichier a été supprimé.</translation>
    </message>
    <message>
        <source>Die geprüfte Datei ließ sich nicht ablegen: %1</source>
        <translation>Le fichier vérifié n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>Die heruntergeladene Datei ist nicht mehr vorhanden. Bitte lade das Update erneut.</source>
        <translation>Le fichier téléchargé n&apos;est plus disponible. Télécharge à nouveau la mise à jour.</translation>
    </message>
    <message>
        <source>Die Signatur der Datei ist nicht mehr in Ordnung (%1). Bitte lade das Update erneut.</source>
        <translation>La signature du fichier n&apos;est plus valide (%1). Télécharge à nouveau la mise à jour.</translation>
    </message>
    <message>
        <source>Das Setup ließ sich nicht starten. Die Datei liegt unter %1.</source>
        <translation>L&apos;installation n&apos;a pas pu être lancée. Le fichier se trouve dans %1.</translation>
    </message>
    <message>
        <source>Die angebotene Version %1 ist nicht neuer als die installierte Version %2.</source>
        <translation>La version proposée %1 n’est pas plus récente que la version installée %2.</translation>
    </message>
    <message>
        <source>Das Paket ist nicht das angebotene Update (%1). Die Datei wurde verworfen.</source>
        <translation>Le paquet n&apos;est pas la mise à jour proposée (%1). Le fichier a été supprimé.</translation>
    </message>
    <message>
        <source>weniger als %1 pro Sekunde über %2 Sekunden</source>
        <translation>moins de %1 par seconde pendant %2 secondes</translation>
    </message>
    <message>
        <source>ohne angekündigte Größe nach %1 Minuten nicht fertig</source>
        <translation>sans taille annoncée, pas terminé après %1 minutes</translation>
    </message>
    <message>
        <source>Der Proxy hat die Anmeldung abgelehnt. Bitte prüfe Benutzername und Passwort des Proxys.</source>
        <translation>Le proxy a refusé l’authentification. Vérifie le nom d’utilisateur et le mot de passe du proxy.</translation>
    </message>
    <message>
        <source>Unter dem Namen des Updates liegt eine Datei, die das Programm weder ersetzen noch löschen darf: %1. Bitte entferne sie und lade das Update erneut.</source>
        <translation>Un fichier que le programme ne peut ni remplacer ni supprimer porte le nom de la mise à jour : %1. Supprime-le et télécharge à nouveau la mise à jour.</translation>
    </message>
    <message>
        <source>Der Ordner für Updates ist kein eigener Ordner des Programms (eine Verknüpfung oder der Ordner eines anderen Kontos): %1</source>
        <translation>Le dossier des mises à jour n’est pas un dossier propre au programme (un lien ou le dossier d’un autre compte) : %1</translation>
    </message>
</context>
</TS>
