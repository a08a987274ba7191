<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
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
    <name>CrashRecoveryDialog</name>
    <message>
        <source>klarVis ist beim letzten Mal abgestürzt</source>
        <translation>klarVis a planté la dernière fois</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Supprimer</translation>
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
        <translation>Mise au point par clic active — cliquez sur une structure de l’image pour y faire la mise au point.
Cliquez ici pour désactiver.</translation>
    </message>
    <message>
        <source>Fokus-Antippen aktivieren – danach ins Bild auf eine Struktur klicken, um dort scharfzustellen.</source>
        <translation>Activer la mise au point par clic — cliquez ensuite sur une structure de l’image pour y faire la mise au point.</translation>
    </message>
    <message>
        <source>Name (Enter)</source>
        <translation>Nom (Entrée)</translation>
    </message>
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
    <name>HomeScreen</name>
    <message>
        <source>Neues Teleskop</source>
        <translation>Nouveau télescope</translation>
    </message>
    <message>
        <source>Ohne Profil kollimieren</source>
        <translation>Collimater sans profil</translation>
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
        <translation>Centre imprécis — veuillez mesurer à nouveau</translation>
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
        <translation>Avec trois ou quatre points de mesure, le cercle épouse les points de si près que la dispersion et la précision ne sont plus significatives — un écart de forme décale alors le centre sans que l&apos;on s&apos;en aperçoive. Le centre est utilisable comme approximation. Pour une évaluation fiable, veuillez mesurer avec au moins six positions.</translation>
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
        <translation>La plage de mise au point est encore en cours de détermination — veuillez patienter un instant.</translation>
    </message>
    <message>
        <source>Screenshot — Zielordner erst in den Einstellungen wählen</source>
        <translation>Capture d&apos;écran — choisissez d&apos;abord un dossier de destination dans les réglages</translation>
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
        <translation>Capture d&apos;écran : choisissez d&apos;abord un dossier dans les réglages</translation>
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
    <name>RightOverlayPanel</name>
    <message>
        <source>Einblendungen</source>
        <translation>Superpositions</translation>
    </message>
</context>
<context>
    <name>ServerError</name>
    <message>
        <source>Zu viele Anfragen — bitte versuche es später erneut.</source>
        <translation>Trop de requêtes — veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Das Produkt wurde auf dem Server nicht gefunden. Bitte wende dich an %1.</source>
        <translation>Le produit est introuvable sur le serveur. Veuillez contacter %1.</translation>
    </message>
    <message>
        <source>Maximal 10 Bug-Reports pro 24h. Bitte später erneut.</source>
        <translation>10 rapports de bogue maximum par 24 h. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Max. 5 Feature-Vorschläge pro 24h. Bitte später erneut.</source>
        <translation>5 suggestions maximum par 24 h. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Du hast in den letzten 24h schon Feedback gesendet — danke! Bitte etwas warten.</source>
        <translation>Vous avez déjà envoyé un avis ces dernières 24 h — merci ! Veuillez patienter.</translation>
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
        <translation>Le contenu du fichier ne correspond pas au format. Veuillez choisir un autre PNG ou JPEG.</translation>
    </message>
    <message>
        <source>Bug-Reports sind für dein Konto deaktiviert. Bitte wende dich an %1.</source>
        <translation>Les rapports de bogue sont désactivés pour votre compte. Veuillez contacter %1.</translation>
    </message>
    <message>
        <source>Feature-Vorschläge sind für dein Konto deaktiviert. Bitte wende dich an %1.</source>
        <translation>Les suggestions sont désactivées pour votre compte. Veuillez contacter %1.</translation>
    </message>
    <message>
        <source>Der Server konnte die Meldung nicht speichern. Bitte später erneut versuchen.</source>
        <translation>Le serveur n&apos;a pas pu enregistrer le message. Veuillez réessayer plus tard.</translation>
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
        <translation>Mode auto actif — déplacez le curseur pour une valeur manuelle</translation>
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
    <name>TelescopeScreen</name>
    <message>
        <source>Kollimieren</source>
        <translation>Collimater</translation>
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
    <name>klarvis::CameraController</name>
    <message>
        <source>Kalibrierungszentrum konnte nicht berechnet werden.</source>
        <translation>Impossible de calculer le centre de calibration.</translation>
    </message>
    <message>
        <source>Kamerafehler – bitte Gerät und Verbindung prüfen.</source>
        <translation>Erreur de caméra – veuillez vérifier l&apos;appareil et la connexion.</translation>
    </message>
</context>
<context>
    <name>klarvis::CollimationController</name>
    <message>
        <source>Preset %1</source>
        <translation>Préréglage %1</translation>
    </message>
</context>
</TS>
