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
        <source>BALD</source>
        <translation>BIENTÔT</translation>
    </message>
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
        <source>Bearbeiten</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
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
        <source>Angelegt</source>
        <translation>Créé</translation>
    </message>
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
        <source>Fangspiegel (mm)</source>
        <translation>Miroir secondaire (mm)</translation>
    </message>
    <message>
        <source>kleine Achse, wie vom Hersteller angegeben</source>
        <translation>petit axe, selon le fabricant</translation>
    </message>
    <message>
        <source>Eigenen Korrektor anlegen</source>
        <translation>Créer son propre correcteur</translation>
    </message>
    <message>
        <source>z. B. TS Wynne 3" 0,95×</source>
        <translation>p. ex. TS Wynne 3" 0,95×</translation>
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
        <source>Foto ausrichten</source>
        <translation>Cadrer la photo</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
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
        <source>Teleskop entfernen?</source>
        <translation>Supprimer le télescope ?</translation>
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
