<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>Authenticode</name>
    <message>
        <source>Datei ist nicht signiert</source>
        <translation>el archivo no está firmado</translation>
    </message>
    <message>
        <source>Signaturpruefung fehlgeschlagen (0x%1)</source>
        <translation>la comprobación de la firma ha fallado (0x%1)</translation>
    </message>
    <message>
        <source>Zertifikat ist abgelaufen</source>
        <translation>el certificado ha caducado</translation>
    </message>
    <message>
        <source>Zertifikatskette endet nicht bei einer vertrauten Stelle</source>
        <translation>la cadena de certificados no termina en una autoridad de confianza</translation>
    </message>
    <message>
        <source>Signatur passt nicht zum Inhalt der Datei</source>
        <translation>la firma no coincide con el contenido del archivo</translation>
    </message>
    <message>
        <source>Aussteller der Signatur nicht lesbar</source>
        <translation>no se pudo leer el firmante de la firma</translation>
    </message>
    <message>
        <source>signiert von &quot;%1&quot;, erwartet wird &quot;%2&quot;</source>
        <translation>firmado por &quot;%1&quot;, se esperaba &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>CatalogSelector</name>
    <message>
        <source>Eintrag anlegen</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Bezeichnung *</source>
        <translation>Nombre *</translation>
    </message>
    <message>
        <source>Diesen Eintrag gibt es bereits.</source>
        <translation>Esta entrada ya existe.</translation>
    </message>
    <message>
        <source>Ähnlich wie „%1“. Wenn das dasselbe Gerät ist, nimm den vorhandenen Eintrag — Ergebnisse unter zwei Schreibweisen lassen sich später nicht gemeinsam auswerten.</source>
        <translation>Parecido a «%1». Si es el mismo aparato, usa la entrada existente: los resultados con dos grafías no se podrán evaluar juntos más adelante.</translation>
    </message>
    <message>
        <source>Brennweiten-Faktor</source>
        <translation>Factor de focal</translation>
    </message>
    <message>
        <source>leer lassen, wenn unbekannt</source>
        <translation>dejar vacío si se desconoce</translation>
    </message>
    <message>
        <source>Ein reiner Komakorrektor hat 1,0 — er ändert die Brennweite nicht. Bleibt das Feld leer, wird beim Auswählen nichts vorgegeben.</source>
        <translation>Un corrector de coma puro tiene 1,0: no cambia la focal. Si el campo queda vacío, al elegirlo no se propone nada.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Anlegen</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>CrashRecoveryDialog</name>
    <message>
        <source>klarVis ist beim letzten Mal abgestürzt</source>
        <translation>klarVis se cerró inesperadamente la última vez</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Neues Teleskop</source>
        <translation>Nuevo telescopio</translation>
    </message>
    <message>
        <source>Ohne Profil kollimieren</source>
        <translation>Colimar sin perfil</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Teleskope</source>
        <translation>Telescopios</translation>
    </message>
    <message>
        <source>Kollimieren</source>
        <translation>Colimar</translation>
    </message>
    <message>
        <source>Ohne Profil</source>
        <translation>Sin perfil</translation>
    </message>
    <message>
        <source>Neues Teleskop</source>
        <translation>Nuevo telescopio</translation>
    </message>
    <message>
        <source>Güte nicht bewertbar</source>
        <translation>No se puede evaluar la calidad</translation>
    </message>
    <message>
        <source>Zentrum exzellent bestimmt</source>
        <translation>Centro determinado de forma excelente</translation>
    </message>
    <message>
        <source>Zentrum gut bestimmt</source>
        <translation>Centro bien determinado</translation>
    </message>
    <message>
        <source>Zentrum brauchbar — mehr Positionen empfohlen</source>
        <translation>Centro utilizable — se recomiendan más posiciones</translation>
    </message>
    <message>
        <source>Zentrum ungenau — bitte neu messen</source>
        <translation>Centro impreciso — vuelve a medir</translation>
    </message>
    <message>
        <source>Kalibrierung abgeschlossen</source>
        <translation>Calibración completada</translation>
    </message>
    <message>
        <source>Gemessenes Zentrum übernehmen?</source>
        <translation>¿Aceptar el centro medido?</translation>
    </message>
    <message>
        <source>Taubin-Fit (%1 Punkte)</source>
        <translation>Ajuste de Taubin (%1 puntos)</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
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
        <translation>Desv. est.</translation>
    </message>
    <message>
        <source>Mit drei oder vier Messpunkten schmiegt sich der Kreis so eng an die Punkte, dass Streuung und Genauigkeit nicht mehr aussagekräftig sind — eine Formabweichung verschiebt den Mittelpunkt dann unbemerkt. Das Zentrum ist als Näherung verwendbar. Für eine belastbare Bewertung bitte mit mindestens sechs Positionen messen.</source>
        <translation>Con tres o cuatro puntos de medición, el círculo se ajusta tanto a los puntos que la dispersión y la precisión dejan de ser significativas — una desviación de forma desplaza entonces el centro sin que se note. El centro puede usarse como aproximación. Para una evaluación fiable, mide con al menos seis posiciones.</translation>
    </message>
    <message>
        <source>Profil aktualisieren</source>
        <translation>Actualizar perfil</translation>
    </message>
    <message>
        <source>Bildmitte ins Kamera-Profil speichern und beim nächsten Verbinden wiederherstellen.</source>
        <translation>Guarda el centro de la imagen en el perfil de la cámara y lo restaura en la próxima conexión.</translation>
    </message>
    <message>
        <source>Fokussiere…</source>
        <translation>Enfocando…</translation>
    </message>
    <message>
        <source>Kalibriert</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>Nicht kalibriert</source>
        <translation>No calibrado</translation>
    </message>
    <message>
        <source>Screenshot-Ordner wählen</source>
        <translation>Elegir carpeta de capturas</translation>
    </message>
    <message>
        <source>Keine fokussierbare Struktur gefunden.</source>
        <translation>No se encontró ninguna estructura enfocable.</translation>
    </message>
    <message>
        <source>Fokus dieser Kamera ist nicht steuerbar.</source>
        <translation>El enfoque de esta cámara no se puede controlar.</translation>
    </message>
    <message>
        <source>Fokusbereich wird noch ermittelt — bitte kurz warten.</source>
        <translation>Aún se está determinando el rango de enfoque — espera un momento.</translation>
    </message>
    <message>
        <source>Screenshot — Zielordner erst in den Einstellungen wählen</source>
        <translation>Captura — primero elige una carpeta de destino en los ajustes</translation>
    </message>
    <message>
        <source>Screenshot mit Markierungen speichern
%1</source>
        <translation>Guardar captura con marcas
%1</translation>
    </message>
    <message>
        <source>Screenshot ohne Markierungen speichern
%1</source>
        <translation>Guardar captura sin marcas
%1</translation>
    </message>
    <message>
        <source>Screenshot: zuerst in den Einstellungen einen Ordner wählen</source>
        <translation>Captura: primero elige una carpeta en los ajustes</translation>
    </message>
    <message>
        <source>Screenshot fehlgeschlagen — siehe Log</source>
        <translation>Error en la captura — consulta el registro</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Kamera verbunden</source>
        <translation>Cámara conectada</translation>
    </message>
    <message>
        <source>Kamera nicht verbunden</source>
        <translation>Cámara no conectada</translation>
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
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>PhotoFramingDialog</name>
    <message>
        <source>Ausschnitt einrichten</source>
        <translation>Ajustar el encuadre</translation>
    </message>
    <message>
        <source>Ziehen verschiebt, der Regler holt näher heran. Das Foto selbst bleibt unverändert.</source>
        <translation>Arrastra para mover; el control acerca la imagen. La foto en sí no cambia.</translation>
    </message>
    <message>
        <source>Foto wird geladen …</source>
        <translation>Cargando la foto …</translation>
    </message>
    <message>
        <source>Ausschnitt</source>
        <translation>Encuadre</translation>
    </message>
    <message>
        <source>Nach links drehen</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Nach rechts drehen</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>ServerError</name>
    <message>
        <source>Zu viele Anfragen — bitte versuche es später erneut.</source>
        <translation>Demasiadas solicitudes — inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Das Produkt wurde auf dem Server nicht gefunden. Bitte wende dich an %1.</source>
        <translation>No se encontró el producto en el servidor. Ponte en contacto con %1.</translation>
    </message>
    <message>
        <source>Maximal 10 Bug-Reports pro 24h. Bitte später erneut.</source>
        <translation>Máximo 10 informes de errores cada 24 h. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Max. 5 Feature-Vorschläge pro 24h. Bitte später erneut.</source>
        <translation>Máximo 5 sugerencias cada 24 h. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Du hast in den letzten 24h schon Feedback gesendet — danke! Bitte etwas warten.</source>
        <translation>Ya enviaste comentarios en las últimas 24 h — ¡gracias! Espera un poco.</translation>
    </message>
    <message>
        <source>Titel ist ungültig (max. 200 Zeichen).</source>
        <translation>El título no es válido (máx. 200 caracteres).</translation>
    </message>
    <message>
        <source>Beschreibung ist ungültig (max. 8000 Zeichen).</source>
        <translation>La descripción no es válida (máx. 8000 caracteres).</translation>
    </message>
    <message>
        <source>Bewertung muss zwischen 1 und 5 liegen.</source>
        <translation>La valoración debe estar entre 1 y 5.</translation>
    </message>
    <message>
        <source>Kommentar zu lang (max. 4000 Zeichen).</source>
        <translation>Comentario demasiado largo (máx. 4000 caracteres).</translation>
    </message>
    <message>
        <source>Screenshot zu groß (max. 5 MB).</source>
        <translation>Captura demasiado grande (máx. 5 MB).</translation>
    </message>
    <message>
        <source>Nur PNG / JPEG erlaubt.</source>
        <translation>Solo se permite PNG / JPEG.</translation>
    </message>
    <message>
        <source>Screenshot konnte nicht gelesen werden.</source>
        <translation>No se pudo leer la captura.</translation>
    </message>
    <message>
        <source>Der Datei-Inhalt passt nicht zum Bildformat. Bitte ein anderes PNG oder JPEG wählen.</source>
        <translation>El contenido del archivo no coincide con el formato. Elige otro PNG o JPEG.</translation>
    </message>
    <message>
        <source>Bug-Reports sind für dein Konto deaktiviert. Bitte wende dich an %1.</source>
        <translation>Los informes de errores están desactivados para tu cuenta. Ponte en contacto con %1.</translation>
    </message>
    <message>
        <source>Feature-Vorschläge sind für dein Konto deaktiviert. Bitte wende dich an %1.</source>
        <translation>Las sugerencias están desactivadas para tu cuenta. Ponte en contacto con %1.</translation>
    </message>
    <message>
        <source>Der Server konnte die Meldung nicht speichern. Bitte später erneut versuchen.</source>
        <translation>El servidor no pudo guardar el mensaje. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Rechtstexte konnten nicht geladen werden. Bitte erneut versuchen.</source>
        <translation>No se pudieron cargar los textos legales. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Server nicht erreichbar. Bitte später erneut versuchen.</source>
        <translation>Servidor no disponible. Inténtalo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>SettingsSlider</name>
    <message>
        <source>Doppelklick zum Bearbeiten</source>
        <translation>Doble clic para editar</translation>
    </message>
    <message>
        <source>Auto-Modus aktiv — Slider bewegen für manuellen Wert</source>
        <translation>Modo automático activo — mueve el control deslizante para un valor manual</translation>
    </message>
    <message>
        <source>Doppelklick: manuellen Wert eingeben</source>
        <translation>Doble clic: introducir un valor manual</translation>
    </message>
    <message>
        <source>Bereich %1 – %2  ·  Punkt (.) als Dezimaltrennzeichen</source>
        <translation>Rango %1 – %2  ·  Punto (.) como separador decimal</translation>
    </message>
    <message>
        <source>Komma → Punkt umgewandelt</source>
        <translation>Coma → punto convertida</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Wird gestartet …</source>
        <translation>Iniciando …</translation>
    </message>
</context>
<context>
    <name>TelescopeScreen</name>
    <message>
        <source>Kollimieren</source>
        <translation>Colimar</translation>
    </message>
</context>
<context>
    <name>UpdateDownload</name>
    <message>
        <source>Adresse ist ungültig</source>
        <translation>la dirección no es válida</translation>
    </message>
    <message>
        <source>kein Download-Host konfiguriert</source>
        <translation>no hay ningún servidor de descarga configurado</translation>
    </message>
    <message>
        <source>nur https erlaubt, Adresse nutzt &quot;%1&quot;</source>
        <translation>solo se permite https, la dirección usa &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Adresse enthält Benutzerangaben</source>
        <translation>la dirección contiene datos de usuario</translation>
    </message>
    <message>
        <source>Host weicht ab: &quot;%1&quot; statt &quot;%2&quot;</source>
        <translation>el servidor difiere: &quot;%1&quot; en lugar de &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Port weicht ab: %1 statt %2</source>
        <translation>el puerto difiere: %1 en lugar de %2</translation>
    </message>
    <message>
        <source>Pfad enthält &quot;..&quot;</source>
        <translation>la ruta contiene &quot;..&quot;</translation>
    </message>
    <message>
        <source>Pfad enthält einen Backslash oder einen kodierten Schrägstrich</source>
        <translation>la ruta contiene una barra invertida o una barra codificada</translation>
    </message>
    <message>
        <source>Pfad liegt außerhalb von &quot;%1&quot;</source>
        <translation>la ruta está fuera de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Server hat keine gültige Prüfsumme geliefert</source>
        <translation>el servidor no proporcionó una suma de comprobación válida</translation>
    </message>
</context>
<context>
    <name>klarvis::AppContext</name>
    <message>
        <source>Einstellungen werden geladen …</source>
        <translation>Cargando ajustes …</translation>
    </message>
    <message>
        <source>Teleskop-Profile werden geladen …</source>
        <translation>Cargando perfiles de telescopio …</translation>
    </message>
    <message>
        <source>Kameras werden gesucht …</source>
        <translation>Buscando cámaras …</translation>
    </message>
</context>
<context>
    <name>klarvis::CameraController</name>
    <message>
        <source>Kalibrierungszentrum konnte nicht berechnet werden.</source>
        <translation>No se pudo calcular el centro de calibración.</translation>
    </message>
    <message>
        <source>Kamerafehler – bitte Gerät und Verbindung prüfen.</source>
        <translation>Error de cámara – comprueba el dispositivo y la conexión.</translation>
    </message>
</context>
<context>
    <name>klarvis::CollimationController</name>
    <message>
        <source>Preset %1</source>
        <translation>Preajuste %1</translation>
    </message>
</context>
<context>
    <name>klarvis::SupportApiClient</name>
    <message>
        <source>Adresse nicht erlaubt (nur HTTPS): %1</source>
        <translation>Dirección no permitida (solo HTTPS): %1</translation>
    </message>
</context>
<context>
    <name>klarvis::SupportController</name>
    <message>
        <source>Datei nicht gefunden: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>Datei zu groß (max. 5 MB).</source>
        <translation>Archivo demasiado grande (máx. 5 MB).</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>Nur PNG / JPEG erlaubt (erkannt: %1).</source>
        <translation>Solo se permiten PNG / JPEG (detectado: %1).</translation>
    </message>
</context>
<context>
    <name>klarvis::UpdateController</name>
    <message>
        <source>Das Update wird im Browser geladen (%1).</source>
        <translation>La actualización se descargará en tu navegador (%1).</translation>
    </message>
</context>
<context>
    <name>klarvis::UpdateDownloader</name>
    <message>
        <source>Der Download wurde abgelehnt: %1.</source>
        <translation>La descarga fue rechazada: %1.</translation>
    </message>
    <message>
        <source>Die Versionsangabe des Servers ist unbrauchbar.</source>
        <translation>La versión indicada por el servidor no es utilizable.</translation>
    </message>
    <message>
        <source>Der Server meldet eine unplausible Dateigröße (%1).</source>
        <translation>El servidor indica un tamaño de archivo inverosímil (%1).</translation>
    </message>
    <message>
        <source>Der Ordner für Updates ließ sich nicht anlegen: %1</source>
        <translation>No se pudo crear la carpeta de actualizaciones: %1</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht anlegen: %1</source>
        <translation>No se pudo crear el archivo: %1</translation>
    </message>
    <message>
        <source>Die Signatur der geladenen Datei ist nicht in Ordnung (%1). Die Datei wurde verworfen.</source>
        <translation>La firma del archivo descargado no es válida (%1). El archivo se ha descartado.</translation>
    </message>
    <message>
        <source>Signaturdatei ist zu groß</source>
        <translation>el archivo de firma es demasiado grande</translation>
    </message>
    <message>
        <source>Der Download ist größer als vom Server angekündigt.</source>
        <translation>La descarga es mayor de lo que anunció el servidor.</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht schreiben: %1</source>
        <translation>No se pudo escribir el archivo: %1</translation>
    </message>
    <message>
        <source>Die Umleitung des Servers wurde abgelehnt: %1.</source>
        <translation>Se rechazó la redirección del servidor: %1.</translation>
    </message>
    <message>
        <source>Der Server hat die Datei nicht geliefert (HTTP %1). Bitte später erneut versuchen.</source>
        <translation>El servidor no entregó el archivo (HTTP %1). Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Der Download ist fehlgeschlagen: %1</source>
        <translation>La descarga ha fallado: %1</translation>
    </message>
    <message>
        <source>Der Download ist unvollständig (%1 von %2).</source>
        <translation>La descarga está incompleta (%1 de %2).</translation>
    </message>
    <message>
        <source>Die Prüfsumme der geladenen Datei stimmt nicht mit der Angabe des Servers überein. Die Datei wurde verworfen.</source>
        <translation>La suma de comprobación del archivo descargado no coincide con la indicada por el servidor. El archivo se ha descartado.</translation>
    </message>
    <message>
        <source>Die geprüfte Datei ließ sich nicht ablegen: %1</source>
        <translation>No se pudo guardar el archivo verificado: %1</translation>
    </message>
    <message>
        <source>Die heruntergeladene Datei ist nicht mehr vorhanden. Bitte lade das Update erneut.</source>
        <translation>El archivo descargado ya no está disponible. Descarga de nuevo la actualización.</translation>
    </message>
    <message>
        <source>Die Signatur der Datei ist nicht mehr in Ordnung (%1). Bitte lade das Update erneut.</source>
        <translation>La firma del archivo ya no es válida (%1). Descarga de nuevo la actualización.</translation>
    </message>
    <message>
        <source>Das Setup ließ sich nicht starten. Die Datei liegt unter %1.</source>
        <translation>No se pudo iniciar la instalación. El archivo se encuentra en %1.</translation>
    </message>
</context>
</TS>
