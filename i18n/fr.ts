<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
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
        <translation>la chaîne de certificats n'aboutit pas à une autorité de confiance</translation>
    </message>
    <message>
        <source>Signatur passt nicht zum Inhalt der Datei</source>
        <translation>la signature ne correspond pas au contenu du fichier</translation>
    </message>
    <message>
        <source>Aussteller der Signatur nicht lesbar</source>
        <translation>le signataire de la signature n'a pas pu être lu</translation>
    </message>
    <message>
        <source>signiert von &quot;%1&quot;, erwartet wird &quot;%2&quot;</source>
        <translation>signé par &quot;%1&quot;, attendu &quot;%2&quot;</translation>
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
    <name>TelescopeScreen</name>
    <message>
        <source>Kollimieren</source>
        <translation>Collimater</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>Adresse ist ungültig</source>
        <translation>l'adresse n'est pas valide</translation>
    </message>
    <message>
        <source>kein Download-Host konfiguriert</source>
        <translation>aucun hôte de téléchargement configuré</translation>
    </message>
    <message>
        <source>nur https erlaubt, Adresse nutzt &quot;%1&quot;</source>
        <translation>seul https est autorisé, l'adresse utilise &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Adresse enthält Benutzerangaben</source>
        <translation>l'adresse contient des informations d'utilisateur</translation>
    </message>
    <message>
        <source>Host weicht ab: &quot;%1&quot; statt &quot;%2&quot;</source>
        <translation>l'hôte diffère : &quot;%1&quot; au lieu de &quot;%2&quot;</translation>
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
        <translation>le serveur n'a pas fourni de somme de contrôle valide</translation>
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
<context>
    <name>klarvis::UpdateController</name>
    <message>
        <source>Das Update wird im Browser geladen (%1).</source>
        <translation>La mise à jour sera téléchargée dans votre navigateur (%1).</translation>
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
        <translation>Le serveur n&apos;a pas fourni le fichier (HTTP %1). Veuillez réessayer plus tard.</translation>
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
        <translation>Le fichier téléchargé n&apos;est plus disponible. Veuillez télécharger à nouveau la mise à jour.</translation>
    </message>
    <message>
        <source>Die Signatur der Datei ist nicht mehr in Ordnung (%1). Bitte lade das Update erneut.</source>
        <translation>La signature du fichier n&apos;est plus valide (%1). Veuillez télécharger à nouveau la mise à jour.</translation>
    </message>
    <message>
        <source>Das Setup ließ sich nicht starten. Die Datei liegt unter %1.</source>
        <translation>L&apos;installation n&apos;a pas pu être lancée. Le fichier se trouve dans %1.</translation>
    </message>
</context>
</TS>
