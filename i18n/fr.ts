<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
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
        <translation>Avec trois ou quatre points de mesure, le cercle épouse les points de si près que la dispersion et la précision ne sont plus significatives — un écart de forme décale alors le centre sans que l'on s'en aperçoive. Le centre est utilisable comme approximation. Pour une évaluation fiable, veuillez mesurer avec au moins six positions.</translation>
    </message>
    <message>
        <source>Profil aktualisieren</source>
        <translation>Mettre à jour le profil</translation>
    </message>
    <message>
        <source>Bildmitte ins Kamera-Profil speichern und beim nächsten Verbinden wiederherstellen.</source>
        <translation>Enregistre le centre de l'image dans le profil de la caméra et le restaure à la prochaine connexion.</translation>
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
        <translation>Choisir le dossier des captures d'écran</translation>
    </message>
    <message>
        <source>Keine fokussierbare Struktur gefunden.</source>
        <translation>Aucune structure permettant la mise au point n'a été trouvée.</translation>
    </message>
    <message>
        <source>Fokus dieser Kamera ist nicht steuerbar.</source>
        <translation>La mise au point de cette caméra n'est pas pilotable.</translation>
    </message>
    <message>
        <source>Fokusbereich wird noch ermittelt — bitte kurz warten.</source>
        <translation>La plage de mise au point est encore en cours de détermination — veuillez patienter un instant.</translation>
    </message>
    <message>
        <source>Screenshot — Zielordner erst in den Einstellungen wählen</source>
        <translation>Capture d'écran — choisissez d'abord un dossier de destination dans les réglages</translation>
    </message>
    <message>
        <source>Screenshot mit Markierungen speichern
%1</source>
        <translation>Enregistrer la capture d'écran avec les repères
%1</translation>
    </message>
    <message>
        <source>Screenshot ohne Markierungen speichern
%1</source>
        <translation>Enregistrer la capture d'écran sans les repères
%1</translation>
    </message>
    <message>
        <source>Screenshot: zuerst in den Einstellungen einen Ordner wählen</source>
        <translation>Capture d'écran : choisissez d'abord un dossier dans les réglages</translation>
    </message>
    <message>
        <source>Screenshot fehlgeschlagen — siehe Log</source>
        <translation>Échec de la capture d'écran — voir le journal</translation>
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
        <translation>Le titre n'est pas valide (200 caractères max.).</translation>
    </message>
    <message>
        <source>Beschreibung ist ungültig (max. 8000 Zeichen).</source>
        <translation>La description n'est pas valide (8000 caractères max.).</translation>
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
        <translation>Capture d'écran trop volumineuse (5 Mo max.).</translation>
    </message>
    <message>
        <source>Nur PNG / JPEG erlaubt.</source>
        <translation>Seuls PNG / JPEG sont autorisés.</translation>
    </message>
    <message>
        <source>Screenshot konnte nicht gelesen werden.</source>
        <translation>Impossible de lire la capture d'écran.</translation>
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
        <translation>Le serveur n'a pas pu enregistrer le message. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Rechtstexte konnten nicht geladen werden. Bitte erneut versuchen.</source>
        <translation>Impossible de charger les textes juridiques. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Server nicht erreichbar. Bitte später erneut versuchen.</source>
        <translation>Serveur injoignable. Veuillez réessayer plus tard.</translation>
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
        <translation>Restaurer l'étalonnage</translation>
    </message>
    <message>
        <source>Gespeicherte Bildmitte:</source>
        <translation>Centre d'image enregistré :</translation>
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
        <translation>Ne détermine que l'état au démarrage de l'application. Pendant la session, le panneau reste repliable avec la flèche.</translation>
    </message>
    <message>
        <source>Ein-/Ausklappen merken</source>
        <translation>Mémoriser replié/déplié</translation>
    </message>
    <message>
        <source>Parametergruppen mit einem Pfeil vor der Überschrift lassen sich ein- und ausklappen. Ist die Option an, bleibt dieser Zustand beim Beenden erhalten; ist sie aus, starten alle Gruppen wieder im Vorgabezustand.</source>
        <translation>Les groupes de paramètres précédés d'une flèche peuvent être repliés et dépliés. Option activée, cet état est conservé à la fermeture ; désactivée, tous les groupes redémarrent dans leur état par défaut.</translation>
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
        <translation>Affiche ou masque le curseur de zoom en bas au centre de l'image.</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d'écran</translation>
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
        <translation>À la création d'un préréglage, les cercles et le réticule sont enregistrés avec lui
et restaurés à l'application. Désactivé = seule la valeur de mise au point est appliquée.</translation>
    </message>
    <message>
        <source>Fokuswert mit anzeigen</source>
        <translation>Afficher la valeur de mise au point</translation>
    </message>
    <message>
        <source>Im Overlay-Chip wird der gespeicherte Fokuswert (f=NNN) eingeblendet.</source>
        <translation>La valeur de mise au point enregistrée (f=NNN) s'affiche sur la puce de l'incrustation.</translation>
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
        <translation>Vous êtes activé comme bêta-testeur — merci de tester !</translation>
    </message>
    <message>
        <source>Probleme? Feedback? Wir hören zu — schick uns einen Bug-Report.</source>
        <translation>Des problèmes ? Des remarques ? Nous vous écoutons — envoyez-nous un rapport de bug.</translation>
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
        <translation>Erreur de caméra – veuillez vérifier l'appareil et la connexion.</translation>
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
    <name>klarvis::SupportApiClient</name>
    <message>
        <source>Adresse nicht erlaubt (nur HTTPS): %1</source>
        <translation>Adresse non autorisée (HTTPS uniquement) : %1</translation>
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
</TS>
