<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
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
</context>
</TS>
